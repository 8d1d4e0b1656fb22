#pragma once

// What the calculation leaves on a wall. Results live in memory only and
// every run rewrites what it produces; a new wall starts with all of them
// at zero (its colour class is the wall's own field).
//
// Indices: [c] load condition, element c - 1 holds condition c (1 to 4);
// [k] section, element k - 1 (1 top, 2 middle, 3 base); [f] phase of the
// non-linear analysis, element f - 1 (1 elastic, 2 ultimate, the third
// stays 0). Units: t, t m, m with Y up, t/m2, t/m, unless a field says kg.

// In-plane compression with bending.
struct DatiPressoflessione {
    double MPressoflessione[4] = {};        // t m; non-seismic run: m = 6e/t
    double sigmaPressoflessione[4] = {};    // t/m2
    double MUltimoPressoflessione[4] = {};  // t m
};

// One condition's in-plane shear block: seven slots and the verdict. What
// each slot holds depends on the engine that wrote it (slot n at n - 1).
struct DatiTaglio {
    double slot[7] = {};
    bool verificato = false;
};

// Out-of-plane actions and check.
struct DatiOrtogonale {
    double sforzoNormaleOrt[4] = {};    // t
    double accelerazioneOrt[4] = {};    // g
    double momentoVerificaOrt[4] = {};  // t m
    double momentoOrt[4] = {};          // t m, own plus handed down
    double taglioOrt[4] = {};           // t, own plus handed down
    double sigmaMediaOrt[4] = {};       // t/m2
    double sforzoUltimoOrt[4] = {};     // t
};

// Overturning of the wall about its base.
struct DatiRibaltamento {
    double momentoRibaltante[4] = {};  // t m
    double momentoResistente[4] = {};  // t m
    double forzaSommita = 0.0;         // t
    double forzaResistente = 0.0;      // t
};

// Non-linear analysis of ordinary masonry.
struct DatiPushoverSetto {
    double Kox = 0.0;  // t/m
    double Koy = 0.0;
    double dox = 0.0;  // m
    double Fu = 0.0;   // t
    double doy = 0.0;
    double dxr = 0.0;
    double dyr = 0.0;
    double Kx[4][3] = {};
    double Ky[4][3] = {};
    int PLX[4][3] = {};
    int PLY[4][3] = {};
    double dx[4][3] = {};
    double dy[4][3] = {};
    double rox[4][3] = {};
    double roy[4][3] = {};
    double Fxr[4][3] = {};
    double Fyr[4][3] = {};
    double fix[4][3] = {};
    double fiy[4][3] = {};
};

// Reinforcement of reinforced masonry and formwork-block walls.
struct DatiArmatura {
    double numeroFerriEstremita[4] = {};
    double areaFerriEstremita[4] = {};  // cm2
    double NUltimo[4] = {};             // kg
    double MUltimo[4] = {};             // kg cm
    double MUltimoOrtogonale[4] = {};   // kg cm
    double NUltimoOrtogonale[4] = {};   // kg
    bool verificatoOrtogonale[4] = {};
    int numeroFerriDiffusi = 0;
    double areaFerriDiffusi = 0.0;      // cm2
};

// Instability of formwork-block walls.
struct DatiInstabilita {
    double rapportoNAfcd[4] = {};
    double snellezzaLimite[4] = {};
    double raggioInerzia = 0.0;    // m
    double lunghezzaLibera = 0.0;  // m
    double snellezza[4] = {};
    double CsInstabilita[4] = {};
};

struct RisultatiSetto {
    // Vertical loads (t). `...Superiore` hold the share of the latest
    // transfer from a wall above, not the sum of all of them.
    double caricoPermanente = 0.0;
    double caricoVariabile = 0.0;
    double caricoPermanenteProprio = 0.0;
    double caricoVariabileProprio = 0.0;
    double caricoPermanenteSuperiore = 0.0;
    double caricoVariabileSuperiore = 0.0;

    // Stiffness and actions.
    double RigidX = 0.0;  // t/m
    double RigidY = 0.0;
    double TX[4] = {};  // t
    double TY[4] = {};
    double MX[4] = {};  // t m
    double MY[4] = {};
    double N[4] = {};   // t
    double sigma0 = 0.0;  // t/m2, mean vertical stress
    double rapportoGE = 0.0;

    // Section loads and eccentricities.
    bool solaioSx = false;
    bool solaioDx = false;
    double carichiSolaioSx[4] = {};
    double carichiSolaioDx[4] = {};
    double N1Sup[4] = {};
    double NSezione[4][3] = {};
    double Es[4][3] = {};  // m
    double Ea[4][3] = {};
    double Ev[4][3] = {};
    double Eb[4][3] = {};

    DatiPressoflessione datiPressoflessione;
    double CsPressoflessione[4] = {};

    double CsTaglio[4] = {};
    DatiTaglio datiTaglio[4];

    DatiOrtogonale datiOrtogonale;
    double CsOrtogonale[4] = {};

    DatiRibaltamento datiRibaltamento;
    double CsRibaltamento[4] = {};

    DatiPushoverSetto datiPushoverSetto;
    // The X-direction values kept while the Y direction runs.
    DatiPushoverSetto risultatiX;

    DatiArmatura datiArmatura;
    DatiInstabilita datiInstabilita;
};
