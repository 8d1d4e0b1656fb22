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
    double momentoInerziaX[3] = {};  // t m
    double momentoInerziaY[3] = {};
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
