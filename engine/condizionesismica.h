#pragma once

#include "engine/pxcalcoli.h"

// Number of entries of the engine's window's piani, deleted floors
// included; 0 without a window.
int numeroPianiDi(const PXcalcoli& motore);

// The stages of one seismic load condition that every analysis driver runs
// once it has set the signs of the spectral ordinates: loads and their
// transfer, storey forces, stiffness and mass centres, the storey shear to
// the walls with their base actions and the moments handed down, the
// per-floor actions and the eccentricities. The stages are called on the
// static type `Motore`, so a variant's reset and shear distribution hide the
// base ones.
template <class Motore>
void eseguiCondizioneSismica(Motore& m, int c)
{
    m.cond = c;
    m.Azzerasolai();
    m.SommaCaricoPol();
    if (m.CercaPianoSuperiore(-1) >= 0)
        m.Distribuiscicarichi();

    m.CalAzOrizzNTE(m.cond);
    m.CalcAzOrizzPianoNTE();
    m.CalcRigidSetto();
    m.BarRigid();
    m.BarMasseNTE();
    m.CalcForzaOrizzSettoNTE();
    m.CalAzSettiNTE();
    m.DistribuisciMomenti();

    for (int i = m.CercaPianoInferiore(numeroPianiDi(m)); i >= 0; i = m.CercaPianoInferiore(i)) {
        m.assegnaSONTE(i);
        m.AzioniRibaltanti(i);
        m.AzioniOrtogonali(i);
    }
    m.CalcoloEccentricita();
}
