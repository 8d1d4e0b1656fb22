// One load-transfer pass over generated buildings, with the supports found
// from scratch and with the support map of the recalculation.
#include <QApplication>
#include <QMessageBox>
#include <QStandardPaths>

#include <benchmark/benchmark.h>

#include <cstdio>

#include "app/mainwindow.h"
#include "app/messaggi.h"
#include "edificio.h"
#include "engine/ambitoricalcolo.h"
#include "engine/pxcalcoliordinaria.h"

namespace {

// The offscreen platform's remark about size hints, once per window.
void filtraMessaggi(QtMsgType tipo, const QMessageLogContext& contesto, const QString& testo)
{
    if (tipo == QtDebugMsg || testo.contains(QLatin1String("propagateSizeHints")))
        return;
    fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(tipo, contesto, testo)));
}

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
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pilastrix"));
    QApplication::setOrganizationName(QStringLiteral("Valtorbanca"));
    // The model's own traces would drown the timings.
    qInstallMessageHandler(filtraMessaggi);
    // Walls with nothing below raise their box once; answer it.
    Messaggi::impostaRisponditore([](QMessageBox&) { return int(QMessageBox::Ok); });

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
