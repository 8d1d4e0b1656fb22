#pragma once

#include <QSet>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

#include "engine/ripartizionetaglio.h"

class IstantaneaEdificio;
class MappaSostegni;
class PXcalcoli;
struct AsseSetto;

// One recalculation of the document window: opened by the recalculation
// around every run it makes (the period rounds and the capacity search run
// the analysis up to about a thousand times), closed when it ends.
//
// While it is open:
// - each distinct message a stage raises shows once, not once per run and
//   load condition;
// - the engine keeps the snapshot of the building taken at the start of a
//   run (PXcalcoli::PrendiIstantanea) instead of walking the items in every
//   stage;
// - the supports of every wall on the floor below, which depend on the
//   geometry only, are found once and reused by every load transfer.
// The model must not change while it is open. Closing it drops everything it
// held, so no pointer to an item outlives the recalculation.
class AmbitoRicalcolo
{
public:
    explicit AmbitoRicalcolo(PXcalcoli& motore);
    ~AmbitoRicalcolo();
    AmbitoRicalcolo(const AmbitoRicalcolo&) = delete;
    AmbitoRicalcolo& operator=(const AmbitoRicalcolo&) = delete;

    // The innermost open recalculation, or null.
    static AmbitoRicalcolo* corrente();

    // A modal box with the single button Ok, through the message seam: once
    // per open recalculation for each distinct text, every time when none
    // is open.
    static void avvisa(const QString& testo, const QString& informativo);

    PXcalcoli& motore;
    std::unique_ptr<IstantaneaEdificio> istantanea;
    std::unique_ptr<MappaSostegni> mappa;
    // Set by the recalculation while it searches the capacity acceleration:
    // the runs are read for tuttoVerificato and annullaCalcolo alone.
    bool ricercaCapacita = false;
    // The values of the walls and floors that do not depend on the seismic
    // intensity (loads, stiffnesses, centres, mean stresses, section forces,
    // Es, Ea, Ev, the building's and the foundations' geometry) stand in the
    // model as the last full linear run of ordinary masonry left them: the
    // next linear run need not compute them again. Set by that run only,
    // cleared by any other driver run in the recalculation.
    bool invariantiLineari = false;
    // The weight of each floor of piani (t) under those values, and the
    // stiffness sums of its walls about its stiffness centre, found by the
    // first linear run that reads them; emptied by every full run.
    std::vector<double> pesiPiani;
    std::vector<std::optional<RipartizionePiano>> ripartizioniPiani;

private:
    QSet<QString> mostrati;
    AmbitoRicalcolo* precedente = nullptr;
    AmbitoRicalcolo* precedenteDelMotore = nullptr;
};

// The warnings of a shortened axis longer than its wall, or a lengthened
// axis shorter, with the trace of both ends.
void avvisaAsseRidotto(const AsseSetto& asse);
void avvisaAsseAumentato(const AsseSetto& asse);
