#include "report/rischiosismico.h"

#include <cmath>

#include "engine/numerisicuri.h"

namespace {

// A capacity at or above this is the engine's "nothing found" start value
// (1e99), not an acceleration.
constexpr double capacitaNonTrovata = 1e30;

// Return periods (years) of the design accelerations: NTC §3.2.1, 10 % and
// 63 % probability of exceedance in a reference period of 50 years.
constexpr double periodoRiferimentoSLV = 475.0;
constexpr double periodoRiferimentoSLD = 50.0;

// Conventional method: the collapse and operational limit states follow
// from the life-safety and damage ones.
constexpr double rapportoSLC = 0.49;
constexpr double rapportoSLO = 1.67;

// IS-V is taken on the capacity reduced by 1.25.
constexpr double riduzioneISV = 1.25;

// Classes from the safest to the least safe.
const char* const classi[] = {"A+", "A", "B", "C", "D", "E", "F", "G"};
constexpr int numeroClassi = int(sizeof(classi) / sizeof(classi[0]));

int gradoClasse(const QString& classe)
{
    for (int i = 0; i < numeroClassi; ++i)
        if (classe == QLatin1String(classi[i]))
            return i;
    // A text that is no class cannot vouch for anything.
    return numeroClassi;
}

bool positivoFinito(double x)
{
    return std::isfinite(x) && x > 0.0;
}

} // namespace

double periodoRitornoCapacita(double periodoRiferimento, double capacita, double progetto, double esponente)
{
    return periodoRiferimento * std::pow(capacita / progetto, esponente);
}

double valorePAM(double lambdaSLO, double lambdaSLD, double lambdaSLV, double lambdaSLC)
{
    // DM 58/2017 Allegato A: repair cost CR (%) reached at each limit state,
    // from the most frequent to the rarest; SLR coincides with SLC.
    const double lambdaSLR = lambdaSLC;
    const double lambda[] = {lambdaSLID, lambdaSLO, lambdaSLD, lambdaSLV, lambdaSLC, lambdaSLR};
    const double costo[] = {0.0, 7.0, 15.0, 50.0, 80.0, 100.0};
    double pam = 0.0;
    for (int i = 0; i + 1 < 6; ++i)
        pam += (lambda[i] - lambda[i + 1]) * (costo[i] + costo[i + 1]) / 2.0;
    return pam + lambdaSLR * 100.0;
}

double indiceISV(double PGAclv, double agSLV)
{
    return (PGAclv / agSLV) / riduzioneISV * 100.0;
}

QString classePAM(double pam)
{
    const double soglie[] = {0.5, 1.0, 1.5, 2.5, 3.5, 4.5, 7.5};
    for (int i = 0; i < 7; ++i)
        if (pam <= soglie[i])
            return QLatin1String(classi[i]);
    return QStringLiteral("G");
}

QString classeISV(double isv)
{
    const double soglie[] = {100.0, 80.0, 60.0, 45.0, 30.0, 15.0};
    for (int i = 0; i < 6; ++i)
        if (isv > soglie[i])
            return QLatin1String(classi[i]);
    return QStringLiteral("F");
}

QString classeRischio(const QString& classePam, const QString& classeIsv)
{
    const int gradoPam = gradoClasse(classePam);
    const int gradoIsv = gradoClasse(classeIsv);
    if (gradoPam >= numeroClassi || gradoIsv >= numeroClassi)
        return QStringLiteral("G");
    return QLatin1String(classi[gradoPam > gradoIsv ? gradoPam : gradoIsv]);
}

EsitoRischioSismico classificaRischioSismico(const DatiRischioSismico& dati)
{
    EsitoRischioSismico esito;
    if (!(dati.PGAclv < capacitaNonTrovata) || std::isnan(dati.PGAcld)) {
        esito.motivo = RischioNonDisponibile::CapacitaNonTrovata;
        return esito;
    }
    if (!positivoFinito(dati.esponenteTR)) {
        esito.motivo = RischioNonDisponibile::EsponenteNonValido;
        return esito;
    }
    if (!positivoFinito(dati.agSLV) || !positivoFinito(dati.agSLD)) {
        esito.motivo = RischioNonDisponibile::AccelerazioneNonValida;
        return esito;
    }

    // The capacity search steps down in thousandths and may stop a rounding
    // residue below zero: no capacity at all.
    esito.PGAclv = dati.PGAclv > 0.0 ? dati.PGAclv : 0.0;
    // Damage cannot wait for a stronger shaking than collapse.
    double cld = dati.PGAcld > esito.PGAclv ? esito.PGAclv : dati.PGAcld;
    esito.PGAcld = cld > 0.0 ? cld : 0.0;

    const double eta = dati.esponenteTR;
    esito.periodoRitornoClv =
        limitaFinito(periodoRitornoCapacita(periodoRiferimentoSLV, esito.PGAclv, dati.agSLV, eta));
    esito.periodoRitornoCld =
        limitaFinito(periodoRitornoCapacita(periodoRiferimentoSLD, esito.PGAcld, dati.agSLD, eta));

    // A capacity of nothing is exceeded every moment: a frequency without
    // bound, kept as the engine's "no limit".
    esito.lambdaSLV = rapportoLimitato(1.0, esito.periodoRitornoClv);
    esito.lambdaSLD = rapportoLimitato(1.0, esito.periodoRitornoCld);
    esito.lambdaSLC = limitaFinito(rapportoSLC * esito.lambdaSLV);
    esito.lambdaSLO = limitaFinito(rapportoSLO * esito.lambdaSLD);
    esito.lambdaSLR = esito.lambdaSLC;

    esito.valorePAM = limitaFinito(valorePAM(esito.lambdaSLO, esito.lambdaSLD, esito.lambdaSLV, esito.lambdaSLC));
    esito.indiceISV = limitaFinito(indiceISV(esito.PGAclv, dati.agSLV));
    esito.classePAM = classePAM(esito.valorePAM);
    esito.classeISV = classeISV(esito.indiceISV);
    esito.classeRischio = classeRischio(esito.classePAM, esito.classeISV);
    return esito;
}
