#pragma once

#include <QString>

// Seismic risk classification of a building for the "Sisma Bonus" incentive
// (DM 58/2017, Allegato A, conventional method, with its amendments), over
// plain numbers: the report hands the capacities in and writes the outcome
// into the engine.

// What the classification starts from; accelerations as fractions of g.
struct DatiRischioSismico {
    double agSLV = 0.0;   // design ground acceleration of the life-safety spectrum
    double agSLD = 0.0;   // design ground acceleration of the serviceability spectrum
    double PGAclv = 0.0;  // capacity at the life-safety limit
    double PGAcld = 0.0;  // capacity at the damage limit
    double esponenteTR = 0.0;  // exponent of the return-period law
};

// Why no class can be given.
enum class RischioNonDisponibile {
    Nessuno,
    // The calculation found no life-safety capacity (the 1e99 start value is
    // still there, as when no rigid floor was analysed).
    CapacitaNonTrovata,
    // The return-period exponent was never set, or is no usable number.
    EsponenteNonValido,
    // A design acceleration is not positive: there is nothing to compare the
    // capacities with.
    AccelerazioneNonValida,
};

struct EsitoRischioSismico {
    RischioNonDisponibile motivo = RischioNonDisponibile::Nessuno;
    bool disponibile() const { return motivo == RischioNonDisponibile::Nessuno; }

    double PGAclv = 0.0;  // as used: a negative rounding residue of the search is 0
    double PGAcld = 0.0;  // lowered to PGAclv when it was larger
    double periodoRitornoClv = 0.0;  // years
    double periodoRitornoCld = 0.0;
    double lambdaSLR = 0.0;  // 1/year
    double lambdaSLC = 0.0;
    double lambdaSLV = 0.0;
    double lambdaSLD = 0.0;
    double lambdaSLO = 0.0;
    double valorePAM = 0.0;  // %
    double indiceISV = 0.0;  // %
    QString classePAM;
    QString classeISV;
    QString classeRischio;
};

// Annual frequency at which the onset of damage is reached (SLID), where the
// loss curve starts from nothing.
constexpr double lambdaSLID = 0.1;

// Return period (years) of a capacity, from the reference period of the
// design acceleration and the return-period law T = Tref (capacita /
// progetto)^esponente.
double periodoRitornoCapacita(double periodoRiferimento, double capacita, double progetto, double esponente);

// Expected annual loss PAM (%): the area under the curve of the repair cost
// CR against the annual frequency, through (0.1, 0%) SLID, (lambdaSLO, 7%),
// (lambdaSLD, 15%), (lambdaSLV, 50%), (lambdaSLC, 80%) and (lambdaSLR,
// 100%), with lambdaSLR = lambdaSLC, plus the rarer events at full loss,
// lambdaSLC x 100%.
double valorePAM(double lambdaSLO, double lambdaSLD, double lambdaSLV, double lambdaSLC);

// Life-safety index IS-V (%) of the capacity over the design acceleration.
double indiceISV(double PGAclv, double agSLV);

// Class of a PAM: "A+" up to 0.5 %, then "A" to "F", "G" above 7.5 % and
// for a value that is no number.
QString classePAM(double pam);
// Class of an IS-V: "A+" above 100 %, then "A" to "E", "F" from 15 % down
// and for a value that is no number.
QString classeISV(double isv);
// The building takes the worse of its two classes.
QString classeRischio(const QString& classePam, const QString& classeIsv);

// The whole classification; with a reason set, nothing beyond `motivo` is
// meaningful. Every number of an available outcome is finite.
EsitoRischioSismico classificaRischioSismico(const DatiRischioSismico& dati);
