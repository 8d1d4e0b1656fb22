// The base moments of every wall handed down to the walls that carry it,
// on the supports found for the load transfer.
#include "engine/pxcalcoli.h"

#include <algorithm>
#include <iterator>

#include "app/mainwindow.h"
#include "engine/ambitoricalcolo.h"
#include "engine/istantaneaedificio.h"
#include "engine/mappasostegni.h"
#include "engine/tracciacalcolo.h"
#include "model/tsetto.h"

namespace {

// Adds to what the support already holds, so several walls standing on one support sum their
// moments: 12 there and 30 from above give 42. Passing the same pair twice for one condition would
// count the moment twice. `c` is the condition's index from 0.
void aggiungiMomenti(Tsetto* sostegno, const Tsetto* superiore, int c)
{
    sostegno->risultati.MX[c] += superiore->risultati.MX[c];
    sostegno->risultati.MY[c] += superiore->risultati.MY[c];
}

// A wall without supports hands nothing on: its moments stay as they are and only a trace line is
// written.
void tracciaSenzaSostegni(const Tsetto* s, int piano)
{
    qCDebug(tracciaCalcolo) << "il Setto n" << s->nome << "del piano " << piano << " non ha setti sottostanti";
}

} // namespace

// Within a recalculation the map is built at the first request and shared by later ones. Otherwise
// `propria` owns it, so the caller must keep that pointer alive as long as it uses the reference.
const MappaSostegni& PXcalcoli::mappaSostegni(const IstantaneaEdificio& ed, std::unique_ptr<MappaSostegni>& propria)
{
    if (ambitoRicalcolo) {
        if (!ambitoRicalcolo->mappa)
            ambitoRicalcolo->mappa = std::make_unique<MappaSostegni>(MappaSostegni::costruisci(ed));
        return *ambitoRicalcolo->mappa;
    }
    propria = std::make_unique<MappaSostegni>(MappaSostegni::costruisci(ed));
    return *propria;
}

// Works on the half-open range from `prima` to `fine`, in order, changing the supports' moments in
// place.
void PXcalcoli::distribuisciMomentiVoci(const MappaSostegni& mappa, size_t prima, size_t fine, int c)
{
    for (size_t i = prima; i < fine; ++i) {
        // The look-ahead stops at the end of the range: with a distance of 8 and `fine` at 20, the
        // last one is made from entry 11.
        if (i + IstantaneaEdificio::anticipoSetti < fine) {
            const MappaSostegni::Voce& avanti = mappa.voci[i + IstantaneaEdificio::anticipoSetti];
            anticipa(avanti.superiore->vincolo, avanti.superiore->risultati.MX[c], avanti.superiore->risultati.MY[c]);
            // Stays null when the entry has no support or several intervals; then only the upper
            // wall is announced.
            const Tsetto* sostegno = nullptr;
            if (avanti.caso == MappaSostegni::Caso::Unico)
                sostegno = avanti.sostegno;
            else if (avanti.caso == MappaSostegni::Caso::Intervalli && avanti.numIntervalli == 1)
                sostegno = mappa.intervalli[size_t(avanti.primoIntervallo)].setto;
            if (sostegno)
                anticipa(sostegno->vincolo, sostegno->risultati.MX[c], sostegno->risultati.MY[c]);
        }
        const MappaSostegni::Voce& v = mappa.voci[i];
        Tsetto* superiore = v.superiore;
        switch (v.caso) {
        case MappaSostegni::Caso::Nessuno:
            tracciaSenzaSostegni(superiore, v.pianoSuperiore);
            break;
        case MappaSostegni::Caso::Unico:
            // Only a cantilever below takes the moment at its top down to
            // its base; a wall fixed at both ends stops it there.
            if (v.sostegno->vincolo == 1)
                aggiungiMomenti(v.sostegno, superiore, c);
            break;
        case MappaSostegni::Caso::Intervalli:
            if (v.numIntervalli == 0) {
                tracciaSenzaSostegni(superiore, v.pianoSuperiore);
            } else if (v.numIntervalli == 1) {
                if (superiore->vincolo == 1)
                    aggiungiMomenti(mappa.intervalli[size_t(v.primoIntervallo)].setto, superiore, c);
            } else {
                // RipartizioneMomenti is not passed the intervals, so the member list and its
                // count must be filled before the call.
                mappa.copiaIntervalli(v, listaIntersezioni, numIntersezioni);
                RipartizioneMomenti(v.lungoY, superiore, v.aAumentato, v.bAumentato);
            }
            break;
        }
    }

    // The list is scratch: it keeps no wall once the transfer is over.
    std::fill(std::begin(listaIntersezioni), std::end(listaIntersezioni), Tinters());
    numIntersezioni = 0;
}

void PXcalcoli::DistribuisciMomenti()
{
    MainWindow* w = finestra();
    // `cond` runs from 1 to 4 and becomes the index 0 to 3 below; a single floor has nothing
    // beneath it to load.
    if (!w || w->piani.size() < 2 || cond < 1 || cond > 4)
        return;
    std::unique_ptr<IstantaneaEdificio> proprio;
    const IstantaneaEdificio* ed = edificio(proprio);
    if (!ed || !ed->materialiValidi())
        return;
    std::unique_ptr<MappaSostegni> propria;
    const MappaSostegni& mappa = mappaSostegni(*ed, propria);
    // The entries run from the top floor down, so a wall hands on what the
    // walls above have already handed to it.
    distribuisciMomentiVoci(mappa, 0, mappa.voci.size(), cond - 1);
}

// Hands down the moments of one floor's walls for the current condition. The floor above must
// already have handed its own down, and the receiving walls must already have their own actions,
// since the transfer adds to them.
void PXcalcoli::DistribuisciMomentiPiano(int piano)
{
    MainWindow* w = finestra();
    if (!w || w->piani.size() < 2 || cond < 1 || cond > 4)
        return;
    std::unique_ptr<IstantaneaEdificio> proprio;
    const IstantaneaEdificio* ed = edificio(proprio);
    if (!ed || !ed->materialiValidi() || !ed->pianoVivo(piano))
        return;
    std::unique_ptr<MappaSostegni> propria;
    const MappaSostegni& mappa = mappaSostegni(*ed, propria);
    const MappaSostegni::Voce* prima = nullptr;
    const MappaSostegni::Voce* fine = nullptr;
    mappa.vociDeiSetti(*ed, piano, prima, fine);
    // With no entries for these walls there is no position to compute.
    if (!prima)
        return;
    // Turns the pointers back into indices of the whole list: entries 40 up to but excluding 55
    // give `inizio` 40 and an end of 55.
    const size_t inizio = size_t(prima - mappa.voci.data());
    distribuisciMomentiVoci(mappa, inizio, inizio + size_t(fine - prima), cond - 1);
}
