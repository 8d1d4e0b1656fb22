#pragma once

#include <QPointF>

#include <vector>

#include "engine/geometriasostegni.h"
#include "engine/tinters.h"

class IstantaneaEdificio;
struct SettoCalcolo;
class Tsetto;

// Intervals of an upper wall's lengthened axis on its candidate supports:
// measured along the wall's own axis, sorted by start, contained ones
// removed. `lista` has room for 50 entries.
void intervalliSuCandidati(const AsseSetto& aumentato, bool lungoY, const int* candidati, int numCandidati,
                           const SettoCalcolo* settiInferiori, const SagomaSetto* sagomeInferiori,
                           Tinters* lista, int& n);

// How every live wall rests on the floor below, found once per
// recalculation: the supports depend on the plan geometry alone, and the
// load transfer runs once per load condition of every run. Each entry keeps
// the case the search ended in, so that the transfer makes exactly the
// computation it would make from scratch.
class MappaSostegni
{
public:
    enum class Caso : unsigned char {
        Nessuno,     // no wall below: the run stops
        Unico,       // one support found by the search
        Intervalli,  // two or more candidates: the intervals that remain
    };

    struct Voce {
        Tsetto* superiore = nullptr;
        int pianoSuperiore = 0;  // index in piani
        Caso caso = Caso::Nessuno;
        Tsetto* sostegno = nullptr;  // Unico
        // Intervalli: the entries after the removal of contained ones...
        int primoIntervallo = 0;
        int numIntervalli = 0;
        // ...the candidates, which take the load when no interval remains...
        int primoCandidato = 0;
        int numCandidati = 0;
        // ...and the lengthened axis over which the load spreads.
        bool lungoY = false;
        QPointF aAumentato;
        QPointF bAumentato;
        double lunghezza = 0.0;  // cm, max - min of the axis coordinates
    };

    // Walks the snapshot's floors from the top; raises the axis warnings.
    static MappaSostegni costruisci(const IstantaneaEdificio& edificio);

    // A copy of an entry's intervals into `lista`, for a split that moves
    // the end entries.
    void copiaIntervalli(const Voce& voce, Tinters* lista, int& n) const;

    // The entries of the walls of floor `piano` (index in piani): one
    // contiguous run of voci, empty for a floor with none.
    const Voce* primaVoceDelPiano(int piano) const;
    const Voce* fineVociDelPiano(int piano) const;
    // The entries of the walls of floor `piano` that the snapshot shows:
    // all of them, or the part a TrattoDiPiano leaves. [prima, fine), both
    // null for none.
    void vociDeiSetti(const IstantaneaEdificio& ed, int piano, const Voce*& prima, const Voce*& fine) const;

    int conta(Caso caso) const;
    // Entries with candidates but no interval left.
    int senzaIntervalli() const;

    std::vector<Voce> voci;  // floors from the top, walls in child order
    std::vector<Tinters> intervalli;
    std::vector<double> lunghezzeCaricate;  // cm, parallel to intervalli
    std::vector<Tsetto*> candidati;

private:
    // Per floor of piani, where its entries start in voci and how many.
    std::vector<int> inizioPiano;
    std::vector<int> vociPiano;
    // The snapshot's index of the floor's first wall, whose entry comes first.
    std::vector<int> primoSettoPiano;
};
