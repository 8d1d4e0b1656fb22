#pragma once

// The start-up every benchmark of the engine shares: an offscreen
// application in test mode whose boxes answer themselves, so that a timed
// building never waits for a click.

#include <QApplication>
#include <QMessageBox>
#include <QStandardPaths>

#include <benchmark/benchmark.h>

#include <cstdio>

#include "app/memoriaprocesso.h"
#include "app/messaggi.h"

namespace avviobenchmark {

// The model's own traces would drown the timings.
inline void filtraMessaggi(QtMsgType tipo, const QMessageLogContext& contesto, const QString& testo)
{
    if (tipo == QtDebugMsg || testo.contains(QLatin1String("propagateSizeHints"))
        || testo.contains(QLatin1String("does not support raise()")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(tipo, contesto, testo)));
}

// `report`, when given, takes the results in place of the console's own.
inline int esegui(int argc, char** argv, benchmark::BenchmarkReporter* report = nullptr)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    // As the program starts: what is timed is the program's own heap.
    MemoriaProcesso::trattieniMemoriaLiberata();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pilastrix"));
    QApplication::setOrganizationName(QStringLiteral("Valtorbanca"));
    qInstallMessageHandler(filtraMessaggi);
    Messaggi::impostaRisponditore([](QMessageBox&) { return int(QMessageBox::Ok); });

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    if (report)
        benchmark::RunSpecifiedBenchmarks(report);
    else
        benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace avviobenchmark
