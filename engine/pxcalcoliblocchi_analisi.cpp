// The analyses of formwork-block walls: those of reinforced masonry with
// this engine's reset, distribution and checks.
#include "engine/analisiarmata.h"

#include "engine/pxcalcoliblocchi.h"

void preparaAnalisiSismica(PXcalcoliBlocchi& m)
{
    // Capacity design of concrete walls: the in-plane shear of the analysis
    // is amplified by (q + 1) / 2.
    m.amplificazioneTaglio = (generaliProgetto(m).fs + 1.0) / 2.0;
}

void verifichePianoSismiche(PXcalcoliBlocchi& m, const IstantaneaEdificio& ed, int piano)
{
    const PianoCalcolo& pc = ed.piani[size_t(piano)];
    const int fine = pc.primoSetto + pc.numSetti;
    for (int k = pc.primoSetto; k < fine; ++k)
        m.VerificaPressFlessNTE2005(piano, ed.setti[size_t(k)].setto);
    for (int k = pc.primoSetto; k < fine; ++k) {
        Tsetto* setto = ed.setti[size_t(k)].setto;
        m.VerificaTaglioNTE_CA(piano, setto);
        m.VerificaInstabilitaNTEArm(piano, setto);
    }
    for (int k = pc.primoSetto; k < fine; ++k)
        m.VerificaOrtogonaleNTEArm(piano, ed.setti[size_t(k)].setto);
}

void verifichePianoVerticali(PXcalcoliBlocchi& m, const IstantaneaEdificio& ed, int piano)
{
    const PianoCalcolo& pc = ed.piani[size_t(piano)];
    for (int k = pc.primoSetto; k < pc.primoSetto + pc.numSetti; ++k) {
        Tsetto* setto = ed.setti[size_t(k)].setto;
        m.VerificaPressFlessNTE2005(piano, setto);
        m.VerificaInstabilitaNTEArm(piano, setto);
    }
}

void PXcalcoliBlocchi::CalcolaNTE2005Arm()
{
    analisiSismicaArmata(*this);
}

void PXcalcoliBlocchi::CalcolaNTE2005ArmVerticale()
{
    analisiVerticaleArmata(*this);
}
