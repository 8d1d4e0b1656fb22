// A whole "Ricalcola" of generated buildings (ordinary masonry, NTC 2018,
// linear analysis, seismic site): the five period rounds, the capacity
// search and the final run, plain and quick. After timing, the quick
// recalculation must leave every result bit for bit as the plain one.

#include <benchmark/benchmark.h>

#include "app/mainwindow.h"
#include "bench/avviobenchmark.h"
#include "bench/improntarisultati.h"
#include "edificio.h"
#include "engine/pxcalcoliordinaria.h"
#include "model/tmateriale.h"
#include "model/tsetto.h"

namespace {

constexpr double passo = 400.0;  // cm between wall lines

// `piani` floors 3 m apart, each the same grid of walls one bay (4 m) long,
// so that every wall stands on the one below it; the outer walls are
// external, and every other wall carries the floor slab of the bay beside it.
void edificioRegolare(MainWindow& w, int piani, int settiPerPiano)
{
    int nodi = 2;
    while (2 * nodi * (nodi - 1) < settiPerPiano)
        ++nodi;
    // Blocks of fired clay in cement mortar; the lower half of the storeys
    // has thicker walls.
    Tmateriale& m = *w.materiali[0];
    m.fk = 600.0;
    m.fvk0 = 40.0;
    m.fvk = m.fvk0;
    m.E = 450000.0;
    m.G = 150000.0;
    Edificio e(w);
    for (int p = 0; p < piani; ++p) {
        e.piano(3.0 * (p + 1));
        const double spessore = p < piani / 2 ? 45.0 : 30.0;
        int k = 0;
        for (int verso = 0; verso < 2 && k < settiPerPiano; ++verso) {
            for (int r = 0; r < nodi && k < settiPerPiano; ++r) {
                for (int j = 0; j + 1 < nodi && k < settiPerPiano; ++j, ++k) {
                    const QPointF a = verso == 0 ? QPointF(j * passo, r * passo) : QPointF(r * passo, j * passo);
                    const QPointF b = verso == 0 ? QPointF((j + 1) * passo, r * passo)
                                                 : QPointF(r * passo, (j + 1) * passo);
                    e.setto(a, b, spessore, 3.0, 0).pressioni(0.2, 0.1);
                    if (r == 0 || r == nodi - 1)
                        e.esterno();
                    if (k % 2 == 0) {
                        // The half bay on the inner side of the wall.
                        const double rientro = r == nodi - 1 ? -passo / 2 : 0.0;
                        const QPolygonF campata = verso == 0
                            ? Edificio::rettangolo(a.x(), a.y() + rientro, passo, passo / 2)
                            : Edificio::rettangolo(a.x() + rientro, a.y(), passo / 2, passo);
                        e.carico(campata, 0.30, 0.15, 0.20, 0.3, 0.6);
                    }
                }
            }
        }
    }
}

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
