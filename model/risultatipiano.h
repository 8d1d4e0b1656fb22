#pragma once

class Tsetto;

// What the calculation leaves on a floor. Lives in memory only.
//
// Indices as on the walls: [c] element c - 1 holds load condition c;
// [f] phase, element f - 1 (1 elastic, 2 ultimate, the third stays 0);
// [d] direction of the pushover, 0 X and 1 Y. Units t, t m, m with Y up.

// The smallest safety factor of each check on the floor and the wall that
// has it; each check starts its minimum at 1e99 when it runs. A wall
// reference is null while no wall has a factor below 1e99;
// it never outlives its wall: the engine drops a reference to a wall that
// is no longer a child of the floor before a run reads it.
struct MinimiPiano {
    double minOrtogonale[4] = {};
    const Tsetto* settoMinOrtogonale[4] = {};
    double minPressoflessione[4] = {};
    const Tsetto* settoMinPressoflessione[4] = {};
    double minRibaltamento[4] = {};
    const Tsetto* settoMinRibaltamento[4] = {};
};

// The floor's state in the non-linear analysis.
struct DatiPushoverPiano {
    double XRfase[3] = {};  // m
    double YRfase[3] = {};
    double momentoInerziaX[3] = {};  // t m, working value of the pushover
    double momentoInerziaY[3] = {};
    // The same as each condition's pushover of the floor left them, [c][f]:
    // the working value holds only the last condition's.
    double momentoInerziaXCondizione[4][3] = {};
    double momentoInerziaYCondizione[4][3] = {};
    double rigidezzaTotaleX[4][3] = {};  // t/m
    double rigidezzaTotaleY[4][3] = {};
    double exFase[3] = {};  // m
    double eyFase[3] = {};
    double forzaReattivaX[4][3] = {};  // t
    double forzaReattivaY[4][3] = {};
    double Dxrmin = 0.0;  // m
    double Dyrmin = 0.0;
    bool verificatoPiano[4][2] = {};
    int faseAzione[4][2] = {};  // 1 elastic, 2 plastic
    bool verificatoSLE[4][2] = {};
    double forzaReattivaPiano[4][2] = {};  // t
    double spostamentoPianoX = 0.0;  // m
    double spostamentoPianoY = 0.0;
    bool collassoX = false;
    bool collassoY = false;
    bool superamentoDrift = false;
    double spostamentoMaxSetto = 0.0;  // m, with its sign
    double spostamentoAzione[4][2] = {};  // m
};

struct RisultatiPiano {
    double pesoPiano[4] = {};  // t
    double pesoTotalePiano[4] = {};
    double forzaInerziale[4] = {};
    double forzaInerzialeSLE[4] = {};
    double forzaPiano[4] = {};
    double forzaPianoSLE[4] = {};
    double taglioPiano[4] = {};  // seismic storey shear, summed from the top
    double taglioPianoSLE[4] = {};
    double taglioInerziale = 0.0;
    double taglioInerzialeSLE = 0.0;
    double XmassaCond[4] = {};  // m
    double YmassaCond[4] = {};
    double Xmassa = 0.0;  // the M marker stands here
    double Ymassa = 0.0;
    double Xrigid = 0.0;  // the R marker stands here
    double Yrigid = 0.0;
    double Ex[4] = {};
    double Ey[4] = {};
    double Jr[4] = {};  // t m
    double superficieVentoX = 0.0;  // m2
    double superficieVentoY = 0.0;
    double VX = 0.0;  // t, storey wind shear
    double VY = 0.0;
    double deformazionePiano[4] = {};  // m
    double deformazionePianoX[4] = {};
    double deformazionePianoY[4] = {};
    MinimiPiano minimiPiano;
    DatiPushoverPiano datiPushoverPiano;
};

#include "model/risultatisetto.h"

#define PILASTRIX_NUMERO(campo) visitaNumeri(#campo, r.campo, f)

// Calls f(nome, valore) for every double of a floor's results, so that a
// check over all of them (no NaN, no infinity) is one loop.
template <class F>
void perOgniNumero(const RisultatiPiano& r, F&& f)
{
    PILASTRIX_NUMERO(pesoPiano);
    PILASTRIX_NUMERO(pesoTotalePiano);
    PILASTRIX_NUMERO(forzaInerziale);
    PILASTRIX_NUMERO(forzaInerzialeSLE);
    PILASTRIX_NUMERO(forzaPiano);
    PILASTRIX_NUMERO(forzaPianoSLE);
    PILASTRIX_NUMERO(taglioPiano);
    PILASTRIX_NUMERO(taglioPianoSLE);
    PILASTRIX_NUMERO(taglioInerziale);
    PILASTRIX_NUMERO(taglioInerzialeSLE);
    PILASTRIX_NUMERO(XmassaCond);
    PILASTRIX_NUMERO(YmassaCond);
    PILASTRIX_NUMERO(Xmassa);
    PILASTRIX_NUMERO(Ymassa);
    PILASTRIX_NUMERO(Xrigid);
    PILASTRIX_NUMERO(Yrigid);
    PILASTRIX_NUMERO(Ex);
    PILASTRIX_NUMERO(Ey);
    PILASTRIX_NUMERO(Jr);
    PILASTRIX_NUMERO(superficieVentoX);
    PILASTRIX_NUMERO(superficieVentoY);
    PILASTRIX_NUMERO(VX);
    PILASTRIX_NUMERO(VY);
    PILASTRIX_NUMERO(deformazionePiano);
    PILASTRIX_NUMERO(deformazionePianoX);
    PILASTRIX_NUMERO(deformazionePianoY);
    PILASTRIX_NUMERO(minimiPiano.minOrtogonale);
    PILASTRIX_NUMERO(minimiPiano.minPressoflessione);
    PILASTRIX_NUMERO(minimiPiano.minRibaltamento);
    PILASTRIX_NUMERO(datiPushoverPiano.XRfase);
    PILASTRIX_NUMERO(datiPushoverPiano.YRfase);
    PILASTRIX_NUMERO(datiPushoverPiano.momentoInerziaX);
    PILASTRIX_NUMERO(datiPushoverPiano.momentoInerziaY);
    PILASTRIX_NUMERO(datiPushoverPiano.momentoInerziaXCondizione);
    PILASTRIX_NUMERO(datiPushoverPiano.momentoInerziaYCondizione);
    PILASTRIX_NUMERO(datiPushoverPiano.rigidezzaTotaleX);
    PILASTRIX_NUMERO(datiPushoverPiano.rigidezzaTotaleY);
    PILASTRIX_NUMERO(datiPushoverPiano.exFase);
    PILASTRIX_NUMERO(datiPushoverPiano.eyFase);
    PILASTRIX_NUMERO(datiPushoverPiano.forzaReattivaX);
    PILASTRIX_NUMERO(datiPushoverPiano.forzaReattivaY);
    PILASTRIX_NUMERO(datiPushoverPiano.Dxrmin);
    PILASTRIX_NUMERO(datiPushoverPiano.Dyrmin);
    PILASTRIX_NUMERO(datiPushoverPiano.forzaReattivaPiano);
    PILASTRIX_NUMERO(datiPushoverPiano.spostamentoPianoX);
    PILASTRIX_NUMERO(datiPushoverPiano.spostamentoPianoY);
    PILASTRIX_NUMERO(datiPushoverPiano.spostamentoMaxSetto);
    PILASTRIX_NUMERO(datiPushoverPiano.spostamentoAzione);
}

#undef PILASTRIX_NUMERO
