#pragma once

#include <cmath>
#include <optional>

#include "engine/ambitoricalcolo.h"
#include "engine/condizionesismica.h"
#include "engine/istantaneaedificio.h"

class PXcalcoliArmata;
class PXcalcoliBlocchi;

// The analyses of reinforced masonry and of formwork-block walls: one
// seismic and one non-seismic algorithm for both engines. The stages are
// called on the static type `Motore`, so each engine's reset and storey
// shear distribution hide the base ones; what else differs is below, one
// overload per engine.

// --- What differs between the engines ------------------------------------
// Set up for a seismic run: the formwork blocks amplify their shear by
// (q + 1) / 2; reinforced masonry has nothing to set.
void preparaAnalisiSismica(PXcalcoliArmata& m);
void preparaAnalisiSismica(PXcalcoliBlocchi& m);
// The checks of the live walls of floor `piano`, in child order, for
// condition `cond`: the seismic ones, and those of the vertical loads.
void verifichePianoSismiche(PXcalcoliArmata& m, const IstantaneaEdificio& ed, int piano);
void verifichePianoSismiche(PXcalcoliBlocchi& m, const IstantaneaEdificio& ed, int piano);
void verifichePianoVerticali(PXcalcoliArmata& m, const IstantaneaEdificio& ed, int piano);
void verifichePianoVerticali(PXcalcoliBlocchi& m, const IstantaneaEdificio& ed, int piano);

// --- Shared by both engines -----------------------------------------------
// The general data of the project: those of calcoliOrdinaria.
TGeneraliOrdNTE& generaliProgetto(PXcalcoli& m);
// A soil category that has no spectrum: false, with a message and
// annullaCalcolo set, before the run changes anything.
bool suoloConSpettro(PXcalcoli& m);
// Inside a recalculation scope open on m: takes the run's snapshot and puts
// back the values these runs read that only ordinary-masonry runs write,
// with the engine's flag of an underground first floor taken from the
// project. Null when the run cannot start (a wall without a material also
// sets annullaCalcolo).
const IstantaneaEdificio* iniziaAnalisiArmata(PXcalcoli& m);
// The seismic preparation that both engines share: the damage-limit
// acceleration, load factors and flags, lambda, the building's size and
// the spectra at Ti.
void preparaSismicaArmata(PXcalcoli& m, const IstantaneaEdificio& ed);
// Centroid and second moments of the foundation plan; true when there is
// one to load.
bool preparaFondazioni(PXcalcoli& m);
// Drift of floor `piano` in condition c, scaled to the serviceability
// spectrum by `scalaSLE`, and the damage-limit acceleration it allows.
void derivaPiano(PXcalcoli& m, const IstantaneaEdificio& ed, int piano, int c, double scalaSLE);

// The floors whose walls these engines check: live rigid floors with walls.
bool pianoVerificato(const IstantaneaEdificio& ed, int i);
// A run starts verified: the flag of the engine and the shared one of
// calcoliOrdinaria, which the recalculation and the report read.
void segnaTuttoVerificato(PXcalcoli& m);

// The seismic analysis: the spectra, then the four load conditions, each
// with the checks, colour classes and drift of every rigid floor and the
// soil pressures.
template <class Motore>
void analisiSismicaArmata(Motore& m)
{
    // A run called on its own (not from a recalculation) is a recalculation
    // of its own: one walk of the model, each message once.
    std::optional<AmbitoRicalcolo> ambitoProprio;
    if (!m.ambitoRicalcolo)
        ambitoProprio.emplace(m);
    if (!suoloConSpettro(m))
        return;
    const IstantaneaEdificio* ed = iniziaAnalisiArmata(m);
    if (!ed)
        return;
    preparaSismicaArmata(m, *ed);
    preparaAnalisiSismica(m);
    TGeneraliOrdNTE& g = generaliProgetto(m);
    const double SeAssoluto = std::fabs(g.ParametriSpettro.Se);
    const double SveAssoluto = std::fabs(g.ParametriSpettro.Sve);
    const int condPrima = m.cond;
    const bool fondazioni = preparaFondazioni(m);

    for (int c = 1; c <= 4; ++c) {
        // Once a wall has been found without support the run is void.
        if (m.annullaCalcolo)
            continue;
        // Conditions 1 to 4: (+, +), (-, +), (+, -), (-, -) of the
        // horizontal and the vertical action.
        g.ParametriSpettro.Se = (c == 2 || c == 4) ? -SeAssoluto : SeAssoluto;
        g.ParametriSpettro.Sve = c >= 3 ? -SveAssoluto : SveAssoluto;
        // Its per-floor actions run on every live floor: on a floor without
        // walls they have nothing to act on, so this is the same as taking
        // the floors with walls only.
        eseguiCondizioneSismica(m, c);

        const double scalaSLE = g.ParametriSpettro.Se != 0.0
            ? std::fabs(g.ParametriSpettro.SeSLE / g.ParametriSpettro.Se)
            : 0.0;
        for (int i = ed->numeroPiani() - 1; i >= 0; --i) {
            // A flexible floor keeps what earlier runs left: the checks of
            // these walls hold on rigid floors only.
            if (!pianoVerificato(*ed, i))
                continue;
            verifichePianoSismiche(m, *ed, i);
            m.memorizzacolori2(i);
            derivaPiano(m, *ed, i, c, scalaSLE);
        }
        if (fondazioni) {
            m.calcolaAzTotali();
            m.CalcolaPressioniMaxMin();
        }
    }

    g.ParametriSpettro.Se = SeAssoluto;
    g.ParametriSpettro.Sve = SveAssoluto;
    m.cond = condPrima;
}

// One pass of the vertical loads under load condition 2. The first pass
// finds the storey shears, which are 0 on a non-seismic site; the second
// takes the centres of mass of the vertical loads and reuses those shears,
// so the walls get no horizontal force.
template <class Motore>
void passoVerticaleArmata(Motore& m, int pianiValidi, bool primo)
{
    m.Azzerasolai();
    m.SommaCaricoPol();
    if (pianiValidi > 1)
        m.Distribuiscicarichi();
    m.CalAzOrizzNTE(2);
    if (primo)
        m.CalcAzOrizzPianoNTE();
    m.CalcRigidSetto();
    m.BarRigid();
    if (primo)
        m.BarMasseNTE();
    else
        m.BarMasse();
    m.CalcForzaOrizzSettoNTE();
    m.CalAzSettiNTE();
    m.DistribuisciMomenti();
    m.CalcoloEccentricita();
}

// The non-seismic analysis: vertical loads alone, no wind, load condition
// 2, with the checks and colour classes of every rigid floor and the soil
// pressures. No drift, and the damage-limit acceleration stays as it was.
template <class Motore>
void analisiVerticaleArmata(Motore& m)
{
    std::optional<AmbitoRicalcolo> ambitoProprio;
    if (!m.ambitoRicalcolo)
        ambitoProprio.emplace(m);
    const IstantaneaEdificio* ed = iniziaAnalisiArmata(m);
    if (!ed)
        return;
    // The stages of the vertical loads read the flag of the engine they run
    // on: a non-seismic run is one whatever ran on this engine before.
    m.calcoloSismico = false;
    m.gammaQ = 1.5;
    m.gammaG = 1.3;
    segnaTuttoVerificato(m);
    const int condPrima = m.cond;
    const bool fondazioni = preparaFondazioni(m);
    m.CalcDimensioniFabbricato();

    int pianiValidi = 0;
    for (int i = 0; i < ed->numeroPiani(); ++i)
        pianiValidi += ed->pianoVivo(i) ? 1 : 0;

    m.cond = 2;
    passoVerticaleArmata(m, pianiValidi, true);
    // Once a wall has been found without support the run is void.
    if (!m.annullaCalcolo) {
        passoVerticaleArmata(m, pianiValidi, false);
        for (int i = ed->numeroPiani() - 1; i >= 0; --i) {
            if (!pianoVerificato(*ed, i))
                continue;
            verifichePianoVerticali(m, *ed, i);
            m.memorizzacolori2(i);
        }
        if (fondazioni) {
            m.calcolaAzTotali();
            m.CalcolaPressioniMaxMin();
        }
    }
    m.cond = condPrima;
}
