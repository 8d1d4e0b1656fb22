// The load transfer from floor to floor and the overlap machinery it shares
// with the transfers of moments and of overturning actions.
#include "engine/pxcalcoli.h"

#include <algorithm>

#include "app/mainwindow.h"
#include "engine/ambitoricalcolo.h"
#include "engine/dimensioniedificio.h"
#include "engine/istantaneaedificio.h"
#include "engine/listaintervalli.h"
#include "engine/mappasostegni.h"
#include "engine/tracciacalcolo.h"
#include "model/customgraphicfloor.h"
#include "model/tsetto.h"

namespace {

// A transfer adds to the totals and replaces the share of the latest one.
void trasferisci(Tsetto* s, double g, double q)
{
    RisultatiSetto& r = s->risultati;
    // A wall with 1000 of its own that receives 300 and then 200 ends with a total of 1500 and a
    // latest share of 200. Running the transfer twice without restoring the starting loads would
    // count the upper floors twice.
    r.caricoPermanente += g;
    r.caricoVariabile += q;
    r.caricoPermanenteSuperiore = g;
    r.caricoVariabileSuperiore = q;
}

// The tributary split: (G / L) l for each entry. An axis of no length
// (a wall of no length and no thickness) shares the load equally instead.
void ripartisci(const Tsetto* superiore, const Tinters* e, const double* l, int n, double L)
{
    const double G = superiore->risultati.caricoPermanente;
    const double Q = superiore->risultati.caricoVariabile;
    // Written as a negation so that a length that is not a number also takes the equal split,
    // instead of spreading through the loads.
    if (!(L > 0.0)) {
        for (int k = 0; k < n; ++k)
            trasferisci(e[k].setto, G / n, Q / n);
        return;
    }
    // With a load of 1200 on a length of 400, tributary lengths of 100 and 300 receive 300 and
    // 900. The whole load goes down only if the lengths add up to L.
    const double gG = G / L;
    const double gQ = Q / L;
    for (int k = 0; k < n; ++k)
        trasferisci(e[k].setto, gG * l[k], gQ * l[k]);
}

// A wall whose candidates leave no interval (walls under its thickness but
// not under its axis) still rests on them: their share is equal, so that no
// load is lost on the way down.
template <class Sostegno>
void dividiTraCandidati(const Tsetto* superiore, int n, Sostegno sostegno)
{
    // A load of 900 over three candidates gives 300 each. The count must be positive; the simple
    // transfer gets here only with at least two candidates.
    const double G = superiore->risultati.caricoPermanente;
    const double Q = superiore->risultati.caricoVariabile;
    for (int k = 0; k < n; ++k)
        trasferisci(sostegno(k), G / n, Q / n);
}

void tracciaSenzaIntervalli(const Tsetto* s, int piano)
{
    qCDebug(tracciaCalcolo) << "setto" << s->nome << "piano" << piano << "non ha setti sottostanti"
                            << "(nessun intervallo: carico diviso tra i setti trovati)";
}

} // namespace

// Works on the outline sagomaDi gives for the wall, whereas the simple transfer applies the same
// reduction to the outlines stored in the snapshot.
void PXcalcoli::CalcolaRiduzione(Tsetto* w, QPointF& estremoSin, QPointF& estremoDes)
{
    const AsseSetto a = asseRidotto(sagomaDi(w));
    avvisaAsseRidotto(a);
    estremoSin = a.sin;
    estremoDes = a.des;
}

void PXcalcoli::CalcolaAumento(Tsetto* w, QPointF& estremoSin, QPointF& estremoDes)
{
    const AsseSetto a = asseAumentato(sagomaDi(w));
    avvisaAsseAumentato(a);
    estremoSin = a.sin;
    estremoDes = a.des;
}

bool PXcalcoli::Destra2(const double& x, const double& y, const double& x1, const double& y1, const double& x2,
                        const double& y2)
{
    return destra2(x, y, x1, y1, x2, y2);
}

bool PXcalcoli::Interseca(const double& x1, const double& y1, const double& x2, const double& y2,
                          const double& x3, const double& y3, const double& x4, const double& y4)
{
    return interseca(QPointF(x1, y1), QPointF(x2, y2), QPointF(x3, y3), QPointF(x4, y4));
}

bool PXcalcoli::Intersezione(QPointF p1, QPointF p2, QPointF p3, QPointF p4, QPointF& punto)
{
    return intersezione(p1, p2, p3, p4, punto);
}

// The list has a fixed capacity and numIntersezioni tells how many entries are in use, so the two
// must be changed together.
void PXcalcoli::AggiungiListaInt(const Tinters& t)
{
    aggiungiListaInt(listaIntersezioni, numIntersezioni, t);
}

void PXcalcoli::EliminaInclusi()
{
    eliminaInclusi(listaIntersezioni, numIntersezioni);
}

// Shares the load of the upper wall among the intervals already in the list. The length is
// returned in any case, but with fewer than two intervals nothing is transferred: the caller hands
// a single interval the whole load itself.
void PXcalcoli::RipartizioneCarichi(bool lungoY, Tsetto* superiore, QPointF a, QPointF b, double& lunghezza)
{
    const double sa = coordinataLungo(a, lungoY);
    const double sb = coordinataLungo(b, lungoY);
    // The ends may come in either order: coordinates 400 and 100 give a range from 100 to 400 and
    // a length of 300.
    const double max = std::max(sa, sb);
    const double min = std::min(sa, sb);
    lunghezza = max - min;
    if (numIntersezioni < 2)
        return;
    // One tributary length for each interval, in the order of the list, since ripartisci pairs
    // them by index.
    double l[capacitaIntervalli];
    lunghezzeTributarie(listaIntersezioni, numIntersezioni, min, max, l);
    ripartisci(superiore, listaIntersezioni, l, numIntersezioni, lunghezza);
}

void PXcalcoli::CalcolaBaric()
{
    baricentroIntervalli = baricentroDegliIntervalli(listaIntersezioni, numIntersezioni);
}

// Measured about baricentroIntervalli, so CalcolaBaric must have run on the same list.
void PXcalcoli::CalcolaMomentoInerzia()
{
    inerziaIntervalli = inerziaDegliIntervalli(listaIntersezioni, numIntersezioni, baricentroIntervalli);
}

// Adds to the walls below their part of the upper wall's moments, using the centroid and inertia
// left in the members by the two methods above.
void PXcalcoli::CalcolaTensioni(Tsetto* superiore)
{
    if (cond < 1 || cond > 4)
        return;
    const int c = cond - 1;
    const double MX = superiore->risultati.MX[c];
    const double MY = superiore->risultati.MY[c];
    for (int k = 0; k < numIntersezioni; ++k) {
        const Tinters& e = listaIntersezioni[k];
        RisultatiSetto& r = e.setto->risultati;
        // Each moment gives an interval an axial part and a moment part. The axial parts of MX and
        // MY go into the same N, while the moment parts stay in their own direction.
        const QuotaMomento qx = quotaMomento(MX, baricentroIntervalli, inerziaIntervalli, e.inizio, e.fine);
        r.N[c] += qx.N;
        r.MX[c] += qx.M;
        const QuotaMomento qy = quotaMomento(MY, baricentroIntervalli, inerziaIntervalli, e.inizio, e.fine);
        r.N[c] += qy.N;
        r.MY[c] += qy.M;
    }
}

void PXcalcoli::RipartizioneMomenti(bool lungoY, Tsetto* superiore, QPointF a, QPointF b)
{
    if (numIntersezioni < 1)
        return;
    // The order is binding: the end intervals are extended first, then come the centroid, the
    // inertia about it and finally the shares. Any other order would use values from an earlier
    // list. One interval is enough here, unlike in RipartizioneCarichi.
    estendiEstremi(listaIntersezioni, numIntersezioni, coordinataLungo(a, lungoY), coordinataLungo(b, lungoY));
    CalcolaBaric();
    CalcolaMomentoInerzia();
    CalcolaTensioni(superiore);
}

void PXcalcoli::mancaSostegno(Tsetto* setto, const CustomGraphicFloor* piano)
{
    AmbitoRicalcolo::avvisa(QStringLiteral("Mancanza di setti sottostanti"),
                            QStringLiteral("Il setto ") + setto->nome + QStringLiteral(" del piano ") + piano->nome
                                + QStringLiteral(" non ha setti sottostanti"));
    // The flag does not interrupt the transfer: both variants go on to the next wall, so each
    // unsupported wall gets its own warning and its load is passed to nobody.
    annullaCalcolo = true;
}

// Brings the wall loads down through the building, either by searching the supports on the spot or
// by following a prepared map. With fewer than two floors there is nothing to transfer.
void PXcalcoli::Distribuiscicarichi()
{
    MainWindow* w = finestra();
    if (!w || w->piani.size() < 2)
        return;
    std::unique_ptr<IstantaneaEdificio> proprio;
    const IstantaneaEdificio* ed = edificio(proprio);
    if (!ed || !ed->materialiValidi())
        return;

    if (!usaMappaSostegni) {
        trasferimentoSemplice(*ed);
    } else if (ambitoRicalcolo) {
        // Within a recalculation scope the map is built once and then reused by later transfers.
        // It can be kept because the loads are read from the walls during the transfer; it holds
        // only who rests on whom and over what length.
        if (!ambitoRicalcolo->mappa)
            ambitoRicalcolo->mappa = std::make_unique<MappaSostegni>(MappaSostegni::costruisci(*ed));
        trasferimentoConMappa(*ambitoRicalcolo->mappa);
    } else {
        // Outside such a scope the map is temporary and lasts just for this call.
        trasferimentoConMappa(MappaSostegni::costruisci(*ed));
    }

    // The list is scratch: it keeps no wall once the transfer is over.
    std::fill(std::begin(listaIntersezioni), std::end(listaIntersezioni), Tinters());
    // The count goes back to zero with the list, so that a later call finds no entries with empty
    // walls.
    numIntersezioni = 0;
}

void PXcalcoli::trasferimentoSemplice(const IstantaneaEdificio& ed)
{
    const int numPiani = ed.numeroPiani();
    // The floors are taken from the highest index down, so a wall has received everything from
    // above before it passes its own total on. With three aligned walls of 1000, the middle one
    // reaches 2000 and the lowest 3000.
    for (int u = numPiani - 1; u >= 1; --u) {
        // The floor below is searched among the live ones, so a floor that is not live is stepped
        // over; a negative result means there is none.
        const int l = cercaPianoSotto(numPiani, u, [&ed](int j) { return ed.pianoVivo(j); });
        if (l < 0 || !ed.pianoVivo(u))
            continue;
        const PianoCalcolo& sup = ed.piani[size_t(u)];
        const PianoCalcolo& inf = ed.piani[size_t(l)];
        // From here on the lower walls are numbered from the start of their floor, as are the
        // indices cercaSostegni gives back.
        const SettoCalcolo* settiInf = ed.setti.data() + inf.primoSetto;
        const SagomaSetto* sagomeInf = ed.sagome.data() + inf.primoSetto;
        ridottiInferiori.resize(size_t(inf.numSetti));
        // Room for at least one candidate is kept even when the floor below has no walls.
        candidatiSostegno.resize(size_t(std::max(inf.numSetti, 1)));

        for (int s = sup.primoSetto; s < sup.primoSetto + sup.numSetti; ++s) {
            Tsetto* superiore = ed.setti[size_t(s)].setto;
            const SagomaSetto& sagoma = ed.sagome[size_t(s)];
            const AsseSetto ridotto = asseRidotto(sagoma);
            avvisaAsseRidotto(ridotto);
            for (int i = 0; i < inf.numSetti; ++i) {
                ridottiInferiori[size_t(i)] = asseRidotto(sagomeInf[i]);
                avvisaAsseRidotto(ridottiInferiori[size_t(i)]);
            }
            int numCandidati = 0;
            // A result of zero or more names a single support; a negative one leaves the answer to
            // the candidate list and its count.
            const int unico = cercaSostegni(sagoma, ridotto, sagomeInf, ridottiInferiori.data(), inf.numSetti,
                                            candidatiSostegno.data(), numCandidati);
            if (unico < 0 && numCandidati == 0) {
                mancaSostegno(superiore, sup.piano);
                continue;
            }
            // With one support there is nothing to divide: it takes the whole load, and the
            // overlap lengths are not computed.
            if (unico >= 0 || numCandidati == 1) {
                const int i = unico >= 0 ? unico : candidatiSostegno[0];
                trasferisci(settiInf[i].setto, superiore->risultati.caricoPermanente,
                            superiore->risultati.caricoVariabile);
                continue;
            }
            // The supports were searched with the reduced axis, but the load is divided along the
            // enlarged one. The same enlarged ends must also go to RipartizioneCarichi, so that
            // intervals and total length refer to one axis.
            const AsseSetto aumentato = asseAumentato(sagoma);
            avvisaAsseAumentato(aumentato);
            const bool lungoY = misuraLungoY(sagoma.angolo);
            intervalliSuCandidati(aumentato, lungoY, candidatiSostegno.data(), numCandidati, settiInf, sagomeInf,
                                  listaIntersezioni, numIntersezioni);
            if (numIntersezioni == 0) {
                tracciaSenzaIntervalli(superiore, u);
                dividiTraCandidati(superiore, numCandidati,
                                   [&](int k) { return settiInf[candidatiSostegno[size_t(k)]].setto; });
            } else if (numIntersezioni == 1) {
                // A single interval takes the full load however short it is, so nothing is lost
                // where the wall overhangs.
                trasferisci(listaIntersezioni[0].setto, superiore->risultati.caricoPermanente,
                            superiore->risultati.caricoVariabile);
            } else {
                double lunghezza = 0.0;
                RipartizioneCarichi(lungoY, superiore, aumentato.sin, aumentato.des, lunghezza);
            }
        }
    }
}

// Repeats the outcomes of trasferimentoSemplice without any geometry. The loads are read when each
// entry is reached, so the entries must run from the top floor down.
void PXcalcoli::trasferimentoConMappa(const MappaSostegni& m)
{
    MainWindow* w = finestra();
    for (const MappaSostegni::Voce& v : m.voci) {
        Tsetto* superiore = v.superiore;
        switch (v.caso) {
        case MappaSostegni::Caso::Nessuno:
            // The window is not tested here: Distribuiscicarichi has already returned if there is
            // none.
            mancaSostegno(superiore, w->piani[v.pianoSuperiore]);
            break;
        case MappaSostegni::Caso::Unico:
            trasferisci(v.sostegno, superiore->risultati.caricoPermanente, superiore->risultati.caricoVariabile);
            break;
        case MappaSostegni::Caso::Intervalli:
            if (v.numIntervalli == 0) {
                tracciaSenzaIntervalli(superiore, v.pianoSuperiore);
                // The candidates of all entries share one array, and each entry owns a stretch of
                // it: with primoCandidato 5 and three candidates, positions 5 to 7 are used.
                dividiTraCandidati(superiore, v.numCandidati,
                                   [&](int k) { return m.candidati[size_t(v.primoCandidato + k)]; });
            } else if (v.numIntervalli == 1) {
                const Tinters& e = m.intervalli[size_t(v.primoIntervallo)];
                trasferisci(e.setto, superiore->risultati.caricoPermanente, superiore->risultati.caricoVariabile);
            } else {
                // Intervals and tributary lengths are parallel arrays, so both start from the same
                // index.
                ripartisci(superiore, &m.intervalli[size_t(v.primoIntervallo)],
                           &m.lunghezzeCaricate[size_t(v.primoIntervallo)], v.numIntervalli, v.lunghezza);
            }
            break;
        }
    }
}
