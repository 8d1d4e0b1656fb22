// Global safety indicators of the building and its "Sisma Bonus" seismic
// risk certification, at the end of the seismic report bodies.
#include "report/reportwindow.h"
#include "ui_reportwindow.h"

#include <cmath>

#include "app/mainwindow.h"
#include "engine/pxcalcoliordinaria.h"
#include "model/formatter.h"
#include "report/impaginazione.h"
#include "report/rischiosismico.h"

namespace {

using Ruolo = Impaginazione::Ruolo;

// A capacity still at the engine's "nothing found" value, or a ratio built
// on it, would print as a number a hundred digits long that reads as
// boundless safety: the shared marker, aligned like the number it stands
// for, says there is no value instead.
QString numeroOMarcatore(const Formatter& f, double valore, int larghezza, int decimali)
{
    // The test is negated on purpose: a NaN fails every comparison, so it takes the marker
    // together with infinities and huge values. Written as "greater than the limit", it would let
    // a NaN through to the number format.
    if (!(std::fabs(valore) <= Impaginazione::sogliaValoreEnorme))
        return Impaginazione::marcatoreValoreEnorme.rightJustified(larghezza);
    return f.formatReal(valore, larghezza, decimali);
}

// One label and one number per row. Width and decimals reach numeroOMarcatore together, so a
// missing value fills the same column as a number. Classes, being text, go to rigaValore directly.
void rigaIndicatore(Impaginazione& testo, const QString& etichetta, const Formatter& f, double valore,
                    int larghezza = 10, int decimali = 3)
{
    testo.rigaValore(etichetta, numeroOMarcatore(f, valore, larghezza, decimali));
}

// Gives the sentence printed under "non disponibile". The caller asks for it only when the
// classification has failed.
QString rigaMotivo(RischioNonDisponibile motivo)
{
    switch (motivo) {
    case RischioNonDisponibile::CapacitaNonTrovata:
        return QStringLiteral("il calcolo non ha determinato la PGA clv dell'edificio\n");
    case RischioNonDisponibile::EsponenteNonValido:
        return QStringLiteral("il calcolo non ha determinato l'esponente del periodo di ritorno\n");
    case RischioNonDisponibile::AccelerazioneNonValida:
        return QStringLiteral("accelerazione di progetto SLV o SLD non positiva\n");
    // No reason means no sentence: control falls to the empty string at the end. With no default
    // case, a compiler that checks enum switches can point out a reason added later without its
    // text.
    case RischioNonDisponibile::Nessuno:
        break;
    }
    return {};
}

} // namespace

// Prints the demand and capacity accelerations with their ratio, then the pushover resistances
// where there are any, and last the risk certification if the user's data ask for it. The engine
// is only read here; the certification is the part that writes to it.
void ReportWindow::StampaIndicatoriSicurezza()
{
    MainWindow* w = finestraPrincipale();
    if (!w || !w->calcoliOrdinaria)
        return;
    const PXcalcoli& m = *w->calcoliOrdinaria;
    // This is the divisor of the Zeta-E ratio below. A PGAclv of 0.12 against 0.15 prints 0.800.
    // With agMax at zero the division gives an infinity or a NaN, and the row shows the marker.
    const double agMax = m.datiGenerali.agMax;
    // Only the pushover of ordinary masonry yields the building's
    // resistances; the reinforced kinds are always linear.
    const bool nonLineare = w->tipoStruttura > 1 && m.datiGenerali.tipoCalcolo != 1;
    const Formatter coefficienti = w->FormatCoefficienti();
    const Formatter forze = w->FormatForze();

    Impaginazione testo(ui->textBrowser);
    testo.scrivi(QStringLiteral("\n"));
    // After a pushover this block is set as a section; in the other cases it carries the larger
    // role of a title.
    testo.titolo(nonLineare ? Ruolo::Sezione : Ruolo::Titolo,
                 QStringLiteral("INDICATORI GLOBALI DI SICUREZZA DELL'EDIFICIO\n"));
    testo.scrivi(QStringLiteral("\n"));
    rigaIndicatore(testo, QStringLiteral("PGA dlv edificio ...................: "), coefficienti, agMax);
    rigaIndicatore(testo, QStringLiteral("PGA clv edificio ...................: "), coefficienti, m.PGAclv);
    rigaIndicatore(testo, QStringLiteral("PGA clv/PGA dlv  (Zeta-E) ..........: "), coefficienti,
                   m.PGAclv / agMax);
    testo.scrivi(QStringLiteral("\n"));

    if (nonLineare) {
        const PXcalcoli::PushoverEdificio& p = m.RisultatiPushoverEdificio;
        // The base action of load condition 1 in every group.
        const double base = m.totaliSismici.taglioBase[0];
        for (int d = 0; d < 2; ++d) {
            const QString asse = d == 0 ? QStringLiteral("X") : QStringLiteral("Y");
            // The resistances are kept as multiples of the base shear, so they become forces only
            // here: a factor of 1.4 on a base of 250 prints 350. The sign is dropped, since only
            // the size matters in the report.
            rigaIndicatore(testo, QStringLiteral("Resistenza elastica direzione ") + asse + QStringLiteral(" ....: "),
                           forze, std::fabs(p.resistenzaElastica[d] * base));
            rigaIndicatore(testo, QStringLiteral("Resistenza ultima direzione ") + asse + QStringLiteral(" ......: "),
                           forze, std::fabs(p.resistenzaUltima[d] * base));
        }
        rigaIndicatore(testo, QStringLiteral("Rapporto Alfa_u/Alfa_1 .............: "), coefficienti,
                       std::fabs(p.rapportoAlfa));
        testo.scrivi(QStringLiteral("\n"));
    }

    if (w->sismaBonus)
        ClassificazioneRischioSismico();
}

// Collects the engine's accelerations and exponent, has classificaRischioSismico work out the
// class, then stores the result in the engine and prints it. The storing comes after the
// availability test, so a failed classification changes nothing in the engine.
void ReportWindow::ClassificazioneRischioSismico()
{
    MainWindow* w = finestraPrincipale();
    if (!w || !w->calcoliOrdinaria)
        return;
    // Not const, unlike the reference in StampaIndicatoriSicurezza, because the results are
    // written back through it.
    PXcalcoli& m = *w->calcoliOrdinaria;
    const Formatter f = w->FormatCoefficienti();

    DatiRischioSismico dati;
    dati.agSLV = m.datiGenerali.agMax;
    dati.agSLD = m.datiGenerali.ParametriSpettro.agSLE;
    dati.PGAclv = m.PGAclv;
    // PGAcld is both input and output: it is read here and replaced below by the value from esito.
    // Keep this read ahead of that assignment.
    dati.PGAcld = m.PGAcld;
    dati.esponenteTR = m.RisultatiRischioSismico.esponenteTR;
    const EsitoRischioSismico esito = classificaRischioSismico(dati);

    Impaginazione testo(ui->textBrowser);
    testo.titolo(Ruolo::Sezione, QStringLiteral("CERTIFICAZIONE DEL RISCHIO SISMICO\n"));
    testo.scrivi(QStringLiteral("\n"));

    if (!esito.disponibile()) {
        // A class printed from no capacity would certify the building as
        // safe: say so instead, and leave the engine's fields as they are.
        rigaIndicatore(testo, QStringLiteral("PGA clv edificio ...................: "), f, m.PGAclv);
        testo.scrivi(QStringLiteral("Classificazione del rischio sismico non disponibile:\n"));
        testo.scrivi(rigaMotivo(esito.motivo));
        testo.scrivi(QStringLiteral("\n"));
        // Uses the same label and role as the final line of a successful classification, so the
        // reader finds the answer in the same form either way.
        testo.titolo(Ruolo::Titolo, QStringLiteral("Classe rischio sismico edificio.....: non disponibile\n"));
        testo.scrivi(QStringLiteral("\n"));
        return;
    }

    m.PGAcld = esito.PGAcld;
    // A reference, not a copy: the assignments below land in the engine itself.
    PXcalcoli::RischioSismico& r = m.RisultatiRischioSismico;
    r.periodoRitornoClv = esito.periodoRitornoClv;
    r.periodoRitornoCld = esito.periodoRitornoCld;
    r.lambdaSLV = esito.lambdaSLV;
    r.lambdaSLD = esito.lambdaSLD;
    r.lambdaSLC = esito.lambdaSLC;
    r.lambdaSLO = esito.lambdaSLO;
    r.lambdaSLR = esito.lambdaSLR;
    r.valorePAM = esito.valorePAM;
    r.classePAM = esito.classePAM;
    r.classeISV = esito.classeISV;
    r.classeRischio = esito.classeRischio;

    // From here the figures come from esito rather than from the engine, so the accelerations,
    // periods and rates shown are those the printed class goes with.
    rigaIndicatore(testo, QStringLiteral("PGA clv edificio ...................: "), f, esito.PGAclv);
    rigaIndicatore(testo, QStringLiteral("PGA cld edificio ...................: "), f, esito.PGAcld);
    rigaIndicatore(testo, QStringLiteral("Periodo di ritorno clv (anni).......: "), f, esito.periodoRitornoClv);
    rigaIndicatore(testo, QStringLiteral("Periodo di ritorno cld (anni).......: "), f, esito.periodoRitornoCld);
    // Annual rates of exceedance, from the reconstruction limit state down
    // to the onset of damage, whose rate is fixed.
    const struct {
        // The labels are plain ASCII, so fromLatin1 in the loop below converts them exactly.
        const char* etichetta;
        double lambda;
    } frequenze[] = {
        {"Lambda slr .........................: ", esito.lambdaSLR},
        {"Lambda slc .........................: ", esito.lambdaSLC},
        {"Lambda slv .........................: ", esito.lambdaSLV},
        {"Lambda sld .........................: ", esito.lambdaSLD},
        {"Lambda slo .........................: ", esito.lambdaSLO},
        {"Lambda sldi ........................: ", lambdaSLID},
    };
    // The rates are small, so they get a fourth decimal: 0.0021 would otherwise shorten to 0.002.
    // Widening the field from 10 to 11 at the same time keeps the decimal point in line with the
    // rows that use the defaults. Change both numbers together.
    for (const auto& riga : frequenze)
        rigaIndicatore(testo, QString::fromLatin1(riga.etichetta), f, riga.lambda, 11, 4);
    rigaIndicatore(testo, QStringLiteral("PAM % ..............................: "), f, esito.valorePAM);
    testo.rigaValore(QStringLiteral("Classe PAM..........................: "), esito.classePAM);
    rigaIndicatore(testo, QStringLiteral("Indice di sicurezza IS-V %.......,..: "), f, esito.indiceISV);
    testo.rigaValore(QStringLiteral("Classe IS-V.........................: "), esito.classeISV);
    testo.scrivi(QStringLiteral("\n"));
    // The class closes the certification as a title, after the two partial classes, PAM and IS-V,
    // printed above it.
    testo.titolo(Ruolo::Titolo,
                 QStringLiteral("Classe rischio sismico edificio.....: ") + esito.classeRischio + QLatin1Char('\n'));
    testo.scrivi(QStringLiteral("\n"));
}
