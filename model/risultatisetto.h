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

// One condition's in-plane shear block: nine slots and the verdict. What
// each slot holds depends on the engine that wrote it (slot n at n - 1);
// the last two only the formwork-block check fills: the resistance of its
// bars and that of its concrete strut.
struct DatiTaglio {
    double slot[9] = {};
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
    // Outcome of the non-seismic vertical-load check with the wind normal to
    // the wall (combination 1): the checks that follow overwrite the values
    // it shares with them, so it keeps its own verdict.
    bool verificatoVentoNormale = false;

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

#include <initializer_list>
#include <type_traits>

// Calls f(nome, valore) for each double of a field, scalar or array.
template <class T, class F>
void visitaNumeri(const char* nome, const T& campo, F& f)
{
    if constexpr (std::is_array_v<T>) {
        for (const auto& e : campo)
            visitaNumeri(nome, e, f);
    } else if constexpr (std::is_floating_point_v<T>) {
        f(nome, double(campo));
    }
}

#define PILASTRIX_NUMERO(campo) visitaNumeri(#campo, r.campo, f)

// Calls f(nome, valore) for every double of a wall's results, so that a
// check over all of them (no NaN, no infinity) is one loop.
template <class F>
void perOgniNumero(const RisultatiSetto& r, F&& f)
{
    PILASTRIX_NUMERO(caricoPermanente);
    PILASTRIX_NUMERO(caricoVariabile);
    PILASTRIX_NUMERO(caricoPermanenteProprio);
    PILASTRIX_NUMERO(caricoVariabileProprio);
    PILASTRIX_NUMERO(caricoPermanenteSuperiore);
    PILASTRIX_NUMERO(caricoVariabileSuperiore);
    PILASTRIX_NUMERO(RigidX);
    PILASTRIX_NUMERO(RigidY);
    PILASTRIX_NUMERO(TX);
    PILASTRIX_NUMERO(TY);
    PILASTRIX_NUMERO(MX);
    PILASTRIX_NUMERO(MY);
    PILASTRIX_NUMERO(N);
    PILASTRIX_NUMERO(sigma0);
    PILASTRIX_NUMERO(rapportoGE);
    PILASTRIX_NUMERO(carichiSolaioSx);
    PILASTRIX_NUMERO(carichiSolaioDx);
    PILASTRIX_NUMERO(N1Sup);
    PILASTRIX_NUMERO(NSezione);
    PILASTRIX_NUMERO(Es);
    PILASTRIX_NUMERO(Ea);
    PILASTRIX_NUMERO(Ev);
    PILASTRIX_NUMERO(Eb);
    PILASTRIX_NUMERO(datiPressoflessione.MPressoflessione);
    PILASTRIX_NUMERO(datiPressoflessione.sigmaPressoflessione);
    PILASTRIX_NUMERO(datiPressoflessione.MUltimoPressoflessione);
    PILASTRIX_NUMERO(CsPressoflessione);
    PILASTRIX_NUMERO(CsTaglio);
    for (const DatiTaglio& t : r.datiTaglio)
        visitaNumeri("datiTaglio.slot", t.slot, f);
    PILASTRIX_NUMERO(datiOrtogonale.sforzoNormaleOrt);
    PILASTRIX_NUMERO(datiOrtogonale.accelerazioneOrt);
    PILASTRIX_NUMERO(datiOrtogonale.momentoVerificaOrt);
    PILASTRIX_NUMERO(datiOrtogonale.momentoOrt);
    PILASTRIX_NUMERO(datiOrtogonale.taglioOrt);
    PILASTRIX_NUMERO(datiOrtogonale.sigmaMediaOrt);
    PILASTRIX_NUMERO(datiOrtogonale.sforzoUltimoOrt);
    PILASTRIX_NUMERO(CsOrtogonale);
    PILASTRIX_NUMERO(datiRibaltamento.momentoRibaltante);
    PILASTRIX_NUMERO(datiRibaltamento.momentoResistente);
    PILASTRIX_NUMERO(datiRibaltamento.forzaSommita);
    PILASTRIX_NUMERO(datiRibaltamento.forzaResistente);
    PILASTRIX_NUMERO(CsRibaltamento);
    for (const DatiPushoverSetto* p : {&r.datiPushoverSetto, &r.risultatiX}) {
        const DatiPushoverSetto& q = *p;
        for (double v : {q.Kox, q.Koy, q.dox, q.Fu, q.doy, q.dxr, q.dyr})
            f("datiPushoverSetto", v);
        visitaNumeri("datiPushoverSetto.Kx", q.Kx, f);
        visitaNumeri("datiPushoverSetto.Ky", q.Ky, f);
        visitaNumeri("datiPushoverSetto.dx", q.dx, f);
        visitaNumeri("datiPushoverSetto.dy", q.dy, f);
        visitaNumeri("datiPushoverSetto.rox", q.rox, f);
        visitaNumeri("datiPushoverSetto.roy", q.roy, f);
        visitaNumeri("datiPushoverSetto.Fxr", q.Fxr, f);
        visitaNumeri("datiPushoverSetto.Fyr", q.Fyr, f);
        visitaNumeri("datiPushoverSetto.fix", q.fix, f);
        visitaNumeri("datiPushoverSetto.fiy", q.fiy, f);
    }
    PILASTRIX_NUMERO(datiArmatura.numeroFerriEstremita);
    PILASTRIX_NUMERO(datiArmatura.areaFerriEstremita);
    PILASTRIX_NUMERO(datiArmatura.NUltimo);
    PILASTRIX_NUMERO(datiArmatura.MUltimo);
    PILASTRIX_NUMERO(datiArmatura.MUltimoOrtogonale);
    PILASTRIX_NUMERO(datiArmatura.NUltimoOrtogonale);
    PILASTRIX_NUMERO(datiArmatura.areaFerriDiffusi);
    PILASTRIX_NUMERO(datiInstabilita.rapportoNAfcd);
    PILASTRIX_NUMERO(datiInstabilita.snellezzaLimite);
    PILASTRIX_NUMERO(datiInstabilita.raggioInerzia);
    PILASTRIX_NUMERO(datiInstabilita.lunghezzaLibera);
    PILASTRIX_NUMERO(datiInstabilita.snellezza);
    PILASTRIX_NUMERO(datiInstabilita.CsInstabilita);
}

#undef PILASTRIX_NUMERO
