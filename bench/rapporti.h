#pragma once

// The console report of a benchmark, then each measure of the run set
// against its reference of the same run, with the most it may be: the
// larger building against the smaller, or an operation against saving.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace rapporti {

// Operation and arguments of the measure and of its reference, as the
// console names them ("salva", "piani:10/setti:200").
struct Rapporto {
    const char* misura;
    const char* edificio;
    const char* riferimento;
    const char* edificioRiferimento;
    double massimo;
    bool memoria = false;  // the runs' "byte" counters rather than their times
};

// The name of the statistic minimoDiRipetizioni adds.
inline const char* const minimo = "min";

// `n` repetitions of every measure of `b`, the console showing their least
// (and their mean, median and spread), which the report then takes.
inline void minimoDiRipetizioni(benchmark::internal::Benchmark* b, int n)
{
    b->Repetitions(n)->DisplayAggregatesOnly(true)->ComputeStatistics(minimo, [](const std::vector<double>& v) {
        return v.empty() ? 0.0 : *std::min_element(v.begin(), v.end());
    });
}

// Processor time where the machine is shared and wall time follows the
// neighbours' load; wall time where the work runs in other threads (Qt 3D).
enum class Tempo { Processore, Reale };

class ReportRapporti : public benchmark::ConsoleReporter
{
public:
    ReportRapporti(std::vector<Rapporto> rapporti, Tempo tempo)
        : ConsoleReporter(isatty(fileno(stdout)) ? OO_ColorTabular : OO_Tabular)
        , rapporti(std::move(rapporti))
        , tempo(tempo)
    {
    }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            errori = errori || r.error_occurred;
            // A run, or the least of a measure's repetitions, which the
            // library reports after them.
            const bool minima = r.run_type == Run::RT_Aggregate && r.aggregate_name == minimo;
            if (r.error_occurred || !(r.run_type == Run::RT_Iteration || minima))
                continue;
            const std::string chiave = r.run_name.function_name + '/' + r.run_name.args;
            tempi[chiave] = tempo == Tempo::Processore ? r.GetAdjustedCPUTime() : r.GetAdjustedRealTime();
            const auto b = r.counters.find("byte");
            if (b != r.counters.end())
                byte[chiave] = b->second;
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        for (const Rapporto& r : rapporti) {
            const std::map<std::string, double>& valori = r.memoria ? byte : tempi;
            const auto a = valori.find(std::string(r.misura) + '/' + r.edificio);
            const auto b = valori.find(std::string(r.riferimento) + '/' + r.edificioRiferimento);
            if (a == valori.end() || b == valori.end() || b->second <= 0.0)
                continue;
            const double x = a->second / b->second;
            const bool entro = x <= r.massimo;
            superati = superati || !entro;
            std::printf("%s/%s%s : %s/%s = %.2f (al massimo %.0f) %s\n", r.misura, r.edificio,
                        r.memoria ? " (memoria)" : "", r.riferimento, r.edificioRiferimento, x, r.massimo,
                        entro ? "ok" : "OLTRE");
        }
    }

    bool errori = false;
    bool superati = false;

private:
    std::vector<Rapporto> rapporti;
    Tempo tempo;
    std::map<std::string, double> tempi;
    std::map<std::string, double> byte;
};

}  // namespace rapporti
