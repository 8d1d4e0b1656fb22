// What the engineer waits for around the 3D view of a big project: "Aggiorna
// Vista 3D" (the old scene goes, the new one is built and reaches the
// renderer), closing the document while the view is open, and the view of
// a load polygon with a long concave outline.
//
// Qt 3D draws through OpenGL, which the offscreen platform lacks: run it on
// a virtual display,
//     xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/bench_vista3d
// Times are wall-clock (the renderer works on threads of its own). At the end
// the rebuild and the close of 20,000 walls are set against those of 2,000,
// and the tessellator's memory and the time of a view with a polygon of
// 100,000 vertices against 10,000; the benchmark fails when a ratio passes
// 12. The peak of resident memory of that view is shown beside it.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QImage>
#include <QPolygonF>
#include <QWidget>
#include <Qt3DCore/QEntity>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <cstdio>
#include <memory>
#include <string>
#include <unistd.h>

#include "app/mainwindow.h"
#include "bench/avviobenchmark.h"
#include "bench/edificioregolare.h"
#include "bench/rapporti.h"
#include "edificio.h"
#include "view3d/gl3dwindow.h"
#include "view3d/mesh3d.h"
#include "view3d/scenemodifier.h"

namespace {

int settiTotali(const benchmark::State& state)
{
    return int(state.range(0) * state.range(1));
}

// The frame after a change: Qt 3D has taken the scene and drawn it.
bool disegnata(gl3DWindow* f)
{
    return f && !f->catturaFotogramma(120000).isNull();
}

std::unique_ptr<MainWindow> documentoConVista(int piani, int setti)
{
    auto w = std::make_unique<MainWindow>();
    edificioregolare::edificioRegolare(*w, piani, setti);
    w->on_actionVista_3D_2_triggered();
    return w;
}

void aggiorna(MainWindow& w)
{
    w.on_actionAggiorna_Vista_3D_2_triggered();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// "Aggiorna Vista 3D" on a view that has drawn its scene, until the next frame.
void ricostruisci(benchmark::State& state)
{
    std::unique_ptr<MainWindow> w = documentoConVista(int(state.range(0)), int(state.range(1)));
    if (!disegnata(w->finestra3D)) {
        state.SkipWithError("vista 3D non disegnata");
        return;
    }
    aggiorna(*w);
    bool ok = disegnata(w->finestra3D);
    for (auto _ : state) {
        aggiorna(*w);
        ok = disegnata(w->finestra3D) && ok;
    }
    if (!ok)
        state.SkipWithError("vista 3D non disegnata");
    state.counters["setti"] = settiTotali(state);
}

// Closing the document window, the 3D view open and drawn.
void chiudi(benchmark::State& state)
{
    bool ok = true;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<MainWindow> w = documentoConVista(int(state.range(0)), int(state.range(1)));
        ok = disegnata(w->finestra3D) && ok;
        state.ResumeTiming();
        w->close();
        w.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    if (!ok)
        state.SkipWithError("vista 3D non disegnata");
    state.counters["setti"] = settiTotali(state);
}

// The same close without the 3D view: what the plan alone takes.
void chiudiSenzaVista(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto w = std::make_unique<MainWindow>();
        edificioregolare::edificioRegolare(*w, int(state.range(0)), int(state.range(1)));
        state.ResumeTiming();
        w->close();
        w.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    state.counters["setti"] = settiTotali(state);
}

// A comb of `vertici` vertices: a base 1 m deep under teeth 3 m long, each
// tooth 40 cm wide at its root, so that every line across the teeth meets
// most of the outline.
QPolygonF pettine(int vertici)
{
    const int denti = std::max(1, (vertici - 2) / 2);
    const double passo = 40.0;
    QPolygonF p;
    p.reserve(2 * denti + 2);
    p << QPointF(0.0, 100.0) << QPointF(denti * passo, 100.0);
    for (int i = denti - 1; i >= 0; --i)
        p << QPointF((i + 1) * passo - 1.0, -300.0) << QPointF(i * passo, 0.0);
    return p;
}

// The mesh of one concave load polygon: tessellation and fan.
void poligonoConcavo(benchmark::State& state)
{
    const QPolygonF p = pettine(int(state.range(0)));
    mesh3d::Tessellazione t;
    long long indici = 0;
    for (auto _ : state) {
        if (!mesh3d::tessella(p, 300.0, t)) {
            state.SkipWithError("poligono rifiutato");
            return;
        }
        indici = mesh3d::ventaglio(t).conteggioIndici;
    }
    state.counters["vertici"] = p.size();
    state.counters["triangoli"] = double(indici / 3);
    state.counters["byte"] = double(t.byteTessellatore);
    state.counters["byte/vertice"] = double(t.byteTessellatore) / p.size();
}

// Resident memory of the process, kB: now and its peak since the last reset.
long memoria(const char* campo)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& riga : f.readAll().split('\n')) {
        if (riga.startsWith(campo))
            return riga.mid(int(std::strlen(campo))).trimmed().split(' ').first().toLong();
    }
    return -1;
}

void azzeraPicco()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

// "Vista 3D" on one wall carrying a comb load polygon: the view built and
// drawn, with the peak of resident memory it took.
void scenaConPoligono(benchmark::State& state)
{
    MainWindow w;
    Edificio(w).piano(3.0).setto({0, 100}, {400, 100}).carico(pettine(int(state.range(0))), 0.5, 0.2, 0.3);
    w.on_actionVista_3D_2_triggered();
    bool ok = disegnata(w.finestra3D);
    long picco = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const long prima = memoria("VmRSS:");
        azzeraPicco();
        state.ResumeTiming();
        aggiorna(w);
        ok = disegnata(w.finestra3D) && ok;
        picco = std::max(picco, memoria("VmHWM:") - prima);
    }
    if (!ok || w.finestra3D->modificatore->modello->findChildren<Qt3DCore::QEntity*>().size() < 3)
        state.SkipWithError("vista 3D non disegnata");
    state.counters["vertici"] = double(state.range(0));
    state.counters["byte"] = double(picco) * 1024.0;
}

// The larger case against the smaller: wall time, as Qt 3D works in
// threads of its own; the tessellator's bytes as well as the time.
std::vector<rapporti::Rapporto> rapportiVista()
{
    constexpr const char* piccolo = "piani:10/setti:200";
    constexpr const char* grande = "piani:10/setti:2000";
    return {
        {"ricostruisci", grande, "ricostruisci", piccolo, 12.0},
        {"chiudi", grande, "chiudi", piccolo, 12.0},
        {"poligonoConcavo", "vertici:100000", "poligonoConcavo", "vertici:10000", 12.0, true},
        {"scenaConPoligono", "vertici:100000", "scenaConPoligono", "vertici:10000", 12.0},
        {"scenaConPoligono", "vertici:100000", "scenaConPoligono", "vertici:10000", 12.0, true},
    };
}

void edifici(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"piani", "setti"})->Args({10, 200})->Args({10, 2000})->Unit(benchmark::kMillisecond)->UseRealTime();
}

}  // namespace

BENCHMARK(ricostruisci)->Apply(edifici)->Iterations(3);
BENCHMARK(chiudi)->Apply(edifici)->Iterations(2);
BENCHMARK(chiudiSenzaVista)->Apply(edifici)->Iterations(2);
BENCHMARK(poligonoConcavo)->ArgName("vertici")->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(scenaConPoligono)->ArgName("vertici")->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

int main(int argc, char** argv)
{
    // The 3D view needs a display of its own: xvfb-run gives one.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    rapporti::ReportRapporti report(rapportiVista(), rapporti::Tempo::Reale);
    const int esito = avviobenchmark::esegui(argc, argv, &report);
    return esito != 0 || report.errori || report.superati ? 1 : 0;
}
