// One load-transfer pass over generated buildings, with the supports found
// from scratch and with the support map of the recalculation.

#include <benchmark/benchmark.h>

#include "app/mainwindow.h"
#include "bench/avviobenchmark.h"
#include "edificio.h"
#include "engine/ambitoricalcolo.h"
#include "engine/pxcalcoliordinaria.h"

namespace {

// state.range(0) floors of state.range(1) walls; state.range(2) 1 uses the
// support map.
void trasferimentoCarichi(benchmark::State& state)
{
    MainWindow w;
    edificioGenerato(w, int(state.range(0)), int(state.range(1)), 7u);
    PXcalcoli* m = w.calcoliOrdinaria;
    m->usaMappaSostegni = state.range(2) != 0;
    m->cond = 1;
    m->calcoloSismico = true;
    m->gammaG = m->gammaQ = 1.0;

    // One recalculation: the snapshot and the map are taken before timing.
    AmbitoRicalcolo ricalcolo(*m);
    m->PrendiIstantanea();
    m->SommaCaricoPol();
    m->Distribuiscicarichi();
    for (auto _ : state) {
        state.PauseTiming();
        m->SommaCaricoPol();
        state.ResumeTiming();
        m->Distribuiscicarichi();
    }
    state.SetLabel(m->usaMappaSostegni ? "mappa dei sostegni" : "da capo");
}

} // namespace

BENCHMARK(trasferimentoCarichi)
    ->ArgNames({"piani", "setti", "mappa"})
    ->Args({4, 50, 0})
    ->Args({4, 50, 1})
    ->Args({10, 200, 0})
    ->Args({10, 200, 1})
    ->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    return avviobenchmark::esegui(argc, argv);
}
