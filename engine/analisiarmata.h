#pragma once

#include <optional>

#include "engine/ambitoricalcolo.h"
#include "engine/condizionesismica.h"
#include "engine/istantaneaedificio.h"
#include "engine/preparazionesismica.h"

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
// The damage-limit acceleration of the project: that of calcoliOrdinaria,
// which the recalculation and the report read.
double& PGAcldProgetto(PXcalcoli& m);

// The floors whose walls these engines check: live rigid floors with walls.
bool pianoVerificato(const IstantaneaEdificio& ed, int i);
// The walls of a live flexible floor with walls, in condition `cond`:
// these engines check walls on rigid floors only, so each is left with no
// resistance and counted as failed (results, colours and the run's
// verdict), as the report marks them.
void segnaPianoNonVerificabile(PXcalcoli& m, const IstantaneaEdificio& ed, int piano, int cond);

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
    if (!suoloConSpettro(m, generaliProgetto(m)))
        return;
    const IstantaneaEdificio* ed = iniziaAnalisiArmata(m);
    if (!ed)
        return;
    preparaSismicaArmata(m, *ed);
    preparaAnalisiSismica(m);
    TGeneraliOrdNTE& g = generaliProgetto(m);
    const OrdinateSpettro ordinate = ordinateAssolute(g);
    const int condPrima = m.cond;
    const bool fondazioni = preparaFondazioni(m);

    for (int c = 1; c <= 4; ++c) {
        // Once a wall has been found without support the run is void.
        if (m.annullaCalcolo)
            continue;
        segnaCondizione(g, ordinate, c);
        // Its per-floor actions run on every live floor: on a floor without
        // walls they have nothing to act on, so this is the same as taking
        // the floors with walls only.
        eseguiCondizioneSismica(m, c);

        const double scala = scalaSLE(g);
        for (int i = ed->numeroPiani() - 1; i >= 0; --i) {
            // The checks of these walls hold on rigid floors only.
            if (!pianoVerificato(*ed, i)) {
                segnaPianoNonVerificabile(m, *ed, i, c);
                continue;
            }
            verifichePianoSismiche(m, *ed, i);
            m.memorizzacolori2(i);
            derivaPiano(m, *ed, i, c, scala, g.agMaxSLE, PGAcldProgetto(m));
        }
        if (fondazioni) {
            m.calcolaAzTotali();
            m.CalcolaPressioniMaxMin();
        }
    }

    ripristinaOrdinate(g, ordinate);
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
            if (!pianoVerificato(*ed, i)) {
                segnaPianoNonVerificabile(m, *ed, i, 2);
                continue;
            }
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
