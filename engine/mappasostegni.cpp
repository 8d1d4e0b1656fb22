/*
 * Works out once what carries each wall of a live floor on the live floor below, and stores the
 * answers in flat arrays. costruisci goes down the floors, adds one entry per wall to voci and
 * appends that wall's intervals, lengths and candidates to shared vectors, where the entry keeps
 * start and count. Tables per floor, filled in the same pass, let the lookups return a contiguous
 * range of voci without searching. Those ranges are plain pointers into voci, so they hold only
 * while voci is left unchanged.
 */
#include "engine/mappasostegni.h"

#include "engine/ambitoricalcolo.h"
#include "engine/dimensioniedificio.h"
#include "engine/istantaneaedificio.h"
#include "engine/listaintervalli.h"

#include <algorithm>

void intervalliSuCandidati(const AsseSetto& aum, bool lungoY, const int* candidati, int numCandidati,
                           const SettoCalcolo* setti, const SagomaSetto* sagome, Tinters* lista, int& n)
{
    // The caller's n is ignored on entry. A candidate that gives no interval adds nothing, so n
    // can end below numCandidati, even at 0.
    n = 0;
    for (int k = 0; k < numCandidati; ++k) {
        const int i = candidati[k];
        Tinters t;
        t.setto = setti[i].setto;
        if (intervalloSuSostegno(aum.sin, aum.des, sagome[i].contorno, lungoY, t.inizio, t.fine))
            aggiungiListaInt(lista, n, t);
    }
    // Runs after the last insertion because it compares neighbours in the sorted list: of [0, 100]
    // and [20, 60] only the first stays.
    eliminaInclusi(lista, n);
}

MappaSostegni MappaSostegni::costruisci(const IstantaneaEdificio& ed)
{
    MappaSostegni m;
    const int numPiani = ed.numeroPiani();
    // A floor skipped in the loop below keeps a count of 0, and that count marks it as empty: a
    // start of 0 is also what the first floor stored gets.
    m.inizioPiano.assign(size_t(numPiani), 0);
    m.vociPiano.assign(size_t(numPiani), 0);
    m.primoSettoPiano.assign(size_t(numPiani), 0);
    // The shortened axes of the walls that take part in a transfer, each
    // computed (and warned about) once.
    std::vector<AsseSetto> ridotti(ed.setti.size());
    std::vector<bool> pronto(size_t(numPiani), false);
    auto prepara = [&](int p) {
        if (pronto[size_t(p)])
            return;
        // A floor can be the lower one in one step and the upper one in a later step; the flag
        // keeps its axes from being computed and warned about twice.
        pronto[size_t(p)] = true;
        const PianoCalcolo& pc = ed.piani[size_t(p)];
        for (int i = pc.primoSetto; i < pc.primoSetto + pc.numSetti; ++i) {
            ridotti[size_t(i)] = asseRidotto(ed.sagome[size_t(i)]);
            avvisaAsseRidotto(ridotti[size_t(i)]);
        }
    };
    // One entry per wall above another floor: at most one per wall.
    m.voci.reserve(ed.setti.size());
    std::vector<int> candidati;
    Tinters lista[capacitaIntervalli];
    double lunghezze[capacitaIntervalli];

    for (int u = numPiani - 1; u >= 1; --u) {
        const int l = cercaPianoSotto(numPiani, u, [&ed](int j) { return ed.pianoVivo(j); });
        // Without a live floor below, the walls of u get no entry at all, whereas a wall that
        // merely finds no support gets one with Caso::Nessuno.
        if (l < 0 || !ed.pianoVivo(u))
            continue;
        const PianoCalcolo& sup = ed.piani[size_t(u)];
        const PianoCalcolo& inf = ed.piani[size_t(l)];
        if (sup.numSetti == 0)
            continue;
        prepara(u);
        prepara(l);
        // Room for every wall of the lower floor as a candidate, and at least one element so that
        // data() is a real buffer when that floor has no walls.
        candidati.resize(size_t(std::max(inf.numSetti, 1)));
        // The index is given only the lower floor's slice, so the positions it returns count from
        // inf.primoSetto: position 2 with primoSetto 10 is setti[12].
        const IndiceSostegni indice(&ed.sagome[size_t(inf.primoSetto)], &ridotti[size_t(inf.primoSetto)],
                                    inf.numSetti);
        // Taken before the walls are added. The wall loop pushes exactly one entry per wall,
        // whatever the case, so the count is known here; skipping a wall there would shift the
        // later lookups.
        m.inizioPiano[size_t(u)] = int(m.voci.size());
        m.vociPiano[size_t(u)] = sup.numSetti;
        m.primoSettoPiano[size_t(u)] = sup.primoSetto;
        for (int s = sup.primoSetto; s < sup.primoSetto + sup.numSetti; ++s) {
            Voce v;
            v.superiore = ed.setti[size_t(s)].setto;
            v.pianoSuperiore = u;
            int numCand = 0;
            const int unico = indice.cerca(ed.sagome[size_t(s)], ridotti[size_t(s)], candidati.data(), numCand);
            if (unico >= 0 || numCand == 1) {
                v.caso = Caso::Unico;
                const int i = unico >= 0 ? unico : candidati[0];
                v.sostegno = ed.setti[size_t(inf.primoSetto + i)].setto;
            } else if (numCand >= 2) {
                v.caso = Caso::Intervalli;
                const AsseSetto aum = asseAumentato(ed.sagome[size_t(s)]);
                avvisaAsseAumentato(aum);
                v.lungoY = misuraLungoY(ed.sagome[size_t(s)].angolo);
                v.aAumentato = aum.sin;
                v.bAumentato = aum.des;
                int n = 0;
                intervalliSuCandidati(aum, v.lungoY, candidati.data(), numCand, &ed.setti[size_t(inf.primoSetto)],
                                      &ed.sagome[size_t(inf.primoSetto)], lista, n);
                const double sa = coordinataLungo(aum.sin, v.lungoY);
                const double sb = coordinataLungo(aum.des, v.lungoY);
                // The two ends can come in either order: 300 and 100 give min 100, max 300 and a
                // length of 200.
                const double max = std::max(sa, sb), min = std::min(sa, sb);
                v.lunghezza = max - min;
                // The split needs two neighbours. A lone interval gets 0.0 below, which keeps
                // lunghezzeCaricate parallel to intervalli.
                if (n >= 2)
                    lunghezzeTributarie(lista, n, min, max, lunghezze);
                // Kept as an index, not a pointer, because later appends may move the vector's
                // storage.
                v.primoIntervallo = int(m.intervalli.size());
                v.numIntervalli = n;
                for (int k = 0; k < n; ++k) {
                    m.intervalli.push_back(lista[k]);
                    m.lunghezzeCaricate.push_back(n >= 2 ? lunghezze[k] : 0.0);
                }
                v.primoCandidato = int(m.candidati.size());
                v.numCandidati = numCand;
                for (int k = 0; k < numCand; ++k)
                    m.candidati.push_back(ed.setti[size_t(inf.primoSetto + candidati[size_t(k)])].setto);
            }
            m.voci.push_back(v);
        }
    }
    return m;
}

const MappaSostegni::Voce* MappaSostegni::primaVoceDelPiano(int piano) const
{
    if (piano < 0 || piano >= int(inizioPiano.size()) || vociPiano[size_t(piano)] == 0)
        return nullptr;
    return voci.data() + inizioPiano[size_t(piano)];
}

const MappaSostegni::Voce* MappaSostegni::fineVociDelPiano(int piano) const
{
    const Voce* prima = primaVoceDelPiano(piano);
    // A null start gives a null end, so a loop from one to the other runs zero times.
    return prima ? prima + vociPiano[size_t(piano)] : nullptr;
}

void MappaSostegni::vociDeiSetti(const IstantaneaEdificio& ed, int piano, const Voce*& prima,
                                 const Voce*& fine) const
{
    prima = fine = nullptr;
    const Voce* tutte = primaVoceDelPiano(piano);
    if (!tutte || !ed.pianoVivo(piano))
        return;
    // One entry per wall of the floor, in the snapshot's order.
    const PianoCalcolo& pc = ed.piani[size_t(piano)];
    // How far the snapshot's first wall lies past the first one stored. With 6 entries stored from
    // wall 10, a snapshot showing 3 walls from 12 gives scarto 2 and numero min(3, 4) = 3: the
    // third to the fifth entry.
    const int scarto = pc.primoSetto - primoSettoPiano[size_t(piano)];
    const int numero = std::min(pc.numSetti, vociPiano[size_t(piano)] - scarto);
    if (scarto < 0 || numero <= 0)
        return;
    prima = tutte + scarto;
    fine = prima + numero;
}

void MappaSostegni::copiaIntervalli(const Voce& v, Tinters* lista, int& n) const
{
    // Bounded by the room in the caller's array.
    n = std::min(v.numIntervalli, capacitaIntervalli);
    for (int k = 0; k < n; ++k)
        lista[k] = intervalli[size_t(v.primoIntervallo + k)];
}

int MappaSostegni::conta(Caso caso) const
{
    return int(std::count_if(voci.begin(), voci.end(), [caso](const Voce& v) { return v.caso == caso; }));
}

int MappaSostegni::senzaIntervalli() const
{
    // These entries are counted by conta(Caso::Intervalli) too.
    return int(std::count_if(voci.begin(), voci.end(), [](const Voce& v) {
        return v.caso == Caso::Intervalli && v.numIntervalli == 0;
    }));
}
