// A whole "Ricalcola" of generated buildings (ordinary masonry, NTC 2018,
// linear analysis, seismic site): the five period rounds, the capacity
// search and the final run, plain and quick. After timing, the quick
// recalculation must leave every result bit for bit as the plain one.

#include <benchmark/benchmark.h>

#include "app/mainwindow.h"
#include "bench/avviobenchmark.h"
#include "bench/edificioregolare.h"
#include "bench/improntarisultati.h"
#include "engine/pxcalcoliordinaria.h"
#include "model/tsetto.h"

namespace {

using edificioregolare::edificioRegolare;

// 0 every run in full, supports found in every transfer; 1 with the support
// map; 2 also the values that do not depend on the seismic intensity found
// once and the search runs read for their verdict alone.
void impostaLivello(MainWindow& w, int livello)
{
    w.calcoliOrdinaria->usaMappaSostegni = livello >= 1;
    w.calcoliOrdinaria->ricalcoloRapido = livello >= 2;
}

void ricalcola(MainWindow& w)
{
    w.daRicalcolare = true;
    w.FaiCalcoliNecessari();
}

// state.range(0) floors of state.range(1) walls; state.range(2) the level
// of impostaLivello.
void ricalcolaEdificio(benchmark::State& state)
{
    MainWindow w;
    edificioRegolare(w, int(state.range(0)), int(state.range(1)));
    w.calcoliOrdinaria->datiGenerali.zona = 2;
    w.calcoliOrdinaria->datiGenerali.tipoCalcolo = 1;
    w.setNormativa(0);
    const int livello = int(state.range(2));
    impostaLivello(w, livello);
    for (auto _ : state)
        ricalcola(w);
    state.SetLabel(livello == 0 ? "semplice" : livello == 1 ? "mappa dei sostegni" : "rapido");
    state.counters["PGAclv"] = w.calcoliOrdinaria->PGAclv;
    state.counters["esecuzioni"] = double(w.esecuzioniCalcolo.size());

    // Every way must agree with the plain one on every bit of every result.
    const ImprontaRisultati questa = improntaRisultati(w);
    impostaLivello(w, livello == 0 ? 2 : 0);
    ricalcola(w);
    const QString diverse = questa.differenze(improntaRisultati(w));
    if (!diverse.isEmpty())
        state.SkipWithError(qPrintable(QStringLiteral("risultati diversi: ") + diverse));
    if (w.daRicalcolare || w.calcoliOrdinaria->annullaCalcolo)
        state.SkipWithError("il calcolo si è fermato");
}

} // namespace

BENCHMARK(ricalcolaEdificio)
    ->ArgNames({"piani", "setti", "livello"})
    ->Args({4, 50, 0})
    ->Args({4, 50, 1})
    ->Args({4, 50, 2})
    ->Args({10, 200, 0})
    ->Args({10, 200, 1})
    ->Args({10, 200, 2})
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return avviobenchmark::esegui(argc, argv);
}
