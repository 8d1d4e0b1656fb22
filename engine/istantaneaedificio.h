#pragma once

#include <QStringList>

#include <vector>

#include "engine/geometriasostegni.h"
#include "model/tsetto.h"

class CustomGraphicFloor;
class MainWindow;
class Tfondrec;
class Tmateriale;
class Tsetto;

// One wall as the stages of a run read it.
struct SettoCalcolo {
    Tsetto* setto = nullptr;  // live for the run
    int piano = 0;            // index in the window's piani
    double lunghezza = 0.0;   // m
    double spessore = 0.0;    // m
    double altezza = 0.0;     // m
    double prPermanente = 0.0;  // t/m2
    double prEsercizio = 0.0;   // t/m2
    double densita = 0.0;       // t/m3; 0 when the material is missing
    const Tmateriale* materiale = nullptr;  // null when the index names none
    int primoCarico = 0;  // its load polygons in IstantaneaEdificio::carichi
    int numCarichi = 0;
};

// One live load polygon of a wall.
struct CaricoCalcolo {
    double area = 0.0;  // m2
    double G1 = 0.0;    // t/m2
    double G2 = 0.0;
    double Q = 0.0;
    double psiSisma = 0.0;
    double psiVento = 0.0;
    QPointF baricentro;  // plan cm, y down: which side of its wall it bears on
};

// One live foundation strip of the foundation floor.
struct FondazioneCalcolo {
    Tfondrec* striscia = nullptr;
    double lunghezza = 0.0;  // m
    double larghezza = 0.0;  // m
    double altezza = 0.0;    // m
    double Xg = 0.0;         // m, Y up
    double Yg = 0.0;
    double angolo = 0.0;     // rad, as the model measures it (y down)
    double prPermanente = 0.0;  // t/m2
    double prEsercizio = 0.0;
    double densita = 0.0;       // t/m3; 0 when the material is missing
    QPolygonF contorno;         // four corners, m, Y up
};

// One entry of the window's piani, deleted floors included so that indices
// match the list.
struct PianoCalcolo {
    CustomGraphicFloor* piano = nullptr;
    bool vivo = false;
    int primoSetto = 0;  // its live walls in IstantaneaEdificio::setti, child order
    int numSetti = 0;
    // m, the diagonal of the plan box of its walls' outlines: what tells a
    // lever arm from rounding, the same in every run and condition.
    double diagonale = 0.0;
};

// The live building as a run reads it: one walk over the items, with the
// outlines mapped to plan coordinates and the materials checked. Taken at
// the start of a run; its pointers are valid while the model is unchanged.
class IstantaneaEdificio
{
public:
    // Walks the window's floors, walls and load polygons, and the strips
    // of the foundation floor.
    static IstantaneaEdificio prendi(const MainWindow& finestra);

    bool materialiValidi() const { return settiSenzaMateriale.isEmpty(); }
    int numeroPiani() const { return int(piani.size()); }
    bool pianoVivo(int i) const { return i >= 0 && i < numeroPiani() && piani[size_t(i)].vivo; }

    std::vector<PianoCalcolo> piani;
    std::vector<SettoCalcolo> setti;
    std::vector<SagomaSetto> sagome;  // parallel to setti
    std::vector<CaricoCalcolo> carichi;
    std::vector<FondazioneCalcolo> fondazioni;
    // "name (floor)" of each live wall whose material index names no material.
    QStringList settiSenzaMateriale;

    // The wall a stage walking the walls in order reaches `anticipoSetti`
    // places after k, or null past the last. The wall twice as far ahead has
    // the way to its results fetched, so that the stage can name their
    // fields when it gets there without waiting for it.
    const Tsetto* settoAvanti(size_t k) const
    {
        if (k + 2 * anticipoSetti < setti.size())
            __builtin_prefetch(setti[k + 2 * anticipoSetti].setto->indirizzoRisultati());
        return k + anticipoSetti < setti.size() ? setti[k + anticipoSetti].setto : nullptr;
    }
    static constexpr size_t anticipoSetti = 8;
};

// While it lives, floor `piano` of a snapshot shows only its walls
// [primo, primo + numero): the stages that walk a floor's walls then walk
// that part alone. Restores the whole floor when it goes.
class TrattoDiPiano
{
public:
    TrattoDiPiano(IstantaneaEdificio& ed, int piano, int primo, int numero)
        : pc(ed.piani[size_t(piano)])
        , primoIntero(pc.primoSetto)
        , numeroIntero(pc.numSetti)
    {
        pc.primoSetto = primo;
        pc.numSetti = numero;
    }
    ~TrattoDiPiano()
    {
        pc.primoSetto = primoIntero;
        pc.numSetti = numeroIntero;
    }
    TrattoDiPiano(const TrattoDiPiano&) = delete;
    TrattoDiPiano& operator=(const TrattoDiPiano&) = delete;

private:
    PianoCalcolo& pc;
    const int primoIntero;
    const int numeroIntero;
};

// Each wall's data and results live in its own item, a few kilobytes from
// the next wall's: over a large building every field a stage reads is a wait
// on memory that the processor cannot foresee, and a stage's work per wall
// is too long for it to run ahead to the next. A stage names the fields it
// will read of the wall a few places ahead (settoAvanti) so that those waits
// overlap its work on the current one; the values read are the same.
template <class... Campi>
inline void anticipa(const Campi&... campi)
{
    (__builtin_prefetch(static_cast<const void*>(&campi)), ...);
}

// The wall's outline in plan coordinates: its four corners mapped with its
// position; the centred outline of its line when it has none.
SagomaSetto sagomaDi(const Tsetto* setto);

// The direction (rad, y down) of a wall's or strip's line, from its first
// end to its second, as the calculation reads it. The stored angle of a
// wall the JSON import built points the other way, and one read from a
// project file carries the rounding of another formula: read from the line,
// the same building gives the same numbers to the bit however it came. A
// line of no length keeps the stored angle.
double angoloAsse(const Tsetto* setto);
