// "Importa DWG-DXF" of large generated drawings, through the window's own
// entry point with the options dialog accepted (metres): 100,000 lines and
// 10,000 texts as a program of today writes them, 10,000 lines against
// 100,000, 20,000 inserts of a block, 100,000 lines over 3,000 layers, a
// spline of 200,000 control points, and a file of 200 MB, which the budget
// refuses before reading it.
//
// Each drawing prints the processor time of the import and the peak of the
// memory it took over what the window held before, and fails when a bound is
// passed: 4 s and 4 times the file for the lines and texts, 12 times the
// 10,000 lines for the 100,000, 4 s for the inserts and the layers, 2 s for
// the spline, 1 s for the refusal. Processor time, since the machines these
// run on are shared.

#include <benchmark/benchmark.h>

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <ctime>
#include <functional>
#include <map>
#include <string>

#include "app/mainwindow.h"
#include "bench/avviobenchmark.h"
#include "catturadialoghi.h"
#include "model/customgraphicfloor.h"
#include "model/tipoelemento.h"

namespace {

double tempoProcessore()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// A field of /proc/self/status, in bytes.
qint64 memoria(const char* campo)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& riga : f.readAll().split('\n'))
        if (riga.startsWith(campo))
            return riga.mid(int(qstrlen(campo))).trimmed().split(' ').value(0).toLongLong() * 1024;
    return 0;
}

// The peak of the resident memory starts again from what is held now.
void azzeraPicco()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

// Writes the drawing a piece at a time, so that even 200 MB never sit whole
// in memory.
class Scrittore
{
public:
    explicit Scrittore(const QString& percorso) : m_f(percorso) { m_f.open(QIODevice::WriteOnly); }
    ~Scrittore() { svuota(); }
    void operator<<(const QByteArray& b)
    {
        m_buffer += b;
        if (m_buffer.size() > (1 << 20))
            svuota();
    }
    void svuota()
    {
        m_f.write(m_buffer);
        m_buffer.clear();
    }

private:
    QFile m_f;
    QByteArray m_buffer;
};

QByteArray numero(double v)
{
    return QByteArray::number(v, 'f', 3);
}

void intestazione(Scrittore& s, int layer)
{
    s << "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1027\n9\n$INSUNITS\n70\n6\n0\nENDSEC\n"
         "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLAYER\n5\n2\n330\n0\n100\nAcDbSymbolTable\n70\n"
      + QByteArray::number(layer) + "\n";
    for (int i = 0; i < layer; ++i)
        s << "0\nLAYER\n5\n" + QByteArray::number(0x100 + i, 16).toUpper()
                 + "\n330\n2\n100\nAcDbSymbolTableRecord\n100\nAcDbLayerTableRecord\n2\n"
                 + (i == 0 ? QByteArray("0") : "L" + QByteArray::number(i)) + "\n70\n0\n62\n"
                 + QByteArray::number(1 + i % 250) + "\n6\nContinuous\n";
    s << "0\nENDTAB\n0\nENDSEC\n";
}

void linea(Scrittore& s, int i, int layer)
{
    const double x = (i % 1000) * 1.25, y = (i / 1000) * 1.25;
    s << "0\nLINE\n5\n" + QByteArray::number(0x10000 + i, 16).toUpper()
             + "\n330\n1F\n100\nAcDbEntity\n8\n" + (layer == 0 ? QByteArray("0") : "L" + QByteArray::number(layer))
             + "\n100\nAcDbLine\n10\n" + numero(x) + "\n20\n" + numero(y) + "\n30\n0.0\n11\n" + numero(x + 0.8)
             + "\n21\n" + numero(y + 0.55) + "\n31\n0.0\n";
}

void testo(Scrittore& s, int i)
{
    s << "0\nTEXT\n5\n" + QByteArray::number(0x800000 + i, 16).toUpper()
             + "\n330\n1F\n100\nAcDbEntity\n8\n0\n100\nAcDbText\n10\n" + numero((i % 100) * 12.5) + "\n20\n"
             + numero((i / 100) * 12.5) + "\n30\n0.0\n40\n0.25\n1\nVano " + QByteArray::number(i)
             + "\n100\nAcDbText\n";
}

void righe(const QString& percorso, int linee, int testi, int layer = 1)
{
    Scrittore s(percorso);
    intestazione(s, layer);
    s << "0\nSECTION\n2\nENTITIES\n";
    for (int i = 0; i < linee; ++i)
        linea(s, i, i % layer);
    for (int i = 0; i < testi; ++i)
        testo(s, i);
    s << "0\nENDSEC\n0\nEOF\n";
}

void inserti(const QString& percorso, int n)
{
    Scrittore s(percorso);
    intestazione(s, 1);
    s << "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n8\n0\n2\nFINESTRA\n70\n0\n10\n0.0\n20\n0.0\n30\n0.0\n";
    const char* lati[] = {"10\n0\n20\n0\n11\n1.2\n21\n0\n", "10\n1.2\n20\n0\n11\n1.2\n21\n0.3\n",
                          "10\n1.2\n20\n0.3\n11\n0\n21\n0.3\n", "10\n0\n20\n0.3\n11\n0\n21\n0\n"};
    for (const char* l : lati)
        s << QByteArray("0\nLINE\n8\n0\n") + l;
    s << "0\nENDBLK\n8\n0\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n";
    for (int i = 0; i < n; ++i)
        s << "0\nINSERT\n8\n0\n2\nFINESTRA\n10\n" + numero((i % 200) * 2.0) + "\n20\n" + numero((i / 200) * 2.0)
                 + "\n30\n0.0\n50\n" + QByteArray::number((i * 15) % 360) + "\n";
    s << "0\nENDSEC\n0\nEOF\n";
}

void spline(const QString& percorso, int n)
{
    Scrittore s(percorso);
    intestazione(s, 1);
    s << "0\nSECTION\n2\nENTITIES\n0\nSPLINE\n8\n0\n70\n8\n71\n3\n72\n" + QByteArray::number(n + 4) + "\n73\n"
             + QByteArray::number(n) + "\n74\n0\n";
    for (int k = 0; k < n + 4; ++k)
        s << "40\n" + QByteArray::number(qBound(0, k - 3, n - 3)) + "\n";
    for (int i = 0; i < n; ++i)
        s << "10\n" + numero(i * 0.5) + "\n20\n" + numero((i * 7 % 13) * 0.25) + "\n30\n0.0\n";
    s << "0\nENDSEC\n0\nEOF\n";
}

void grande(const QString& percorso, qint64 byte)
{
    Scrittore s(percorso);
    intestazione(s, 1);
    s << "0\nSECTION\n2\nENTITIES\n";
    qint64 scritti = 0;
    for (int i = 0; scritti < byte; ++i) {
        const QByteArray r = "0\nLINE\n8\n0\n10\n" + numero(i % 1000) + "\n20\n" + numero(i / 1000)
                             + "\n11\n0.0\n21\n0.0\n";
        scritti += r.size();
        s << r;
    }
    s << "0\nENDSEC\n0\nEOF\n";
}

struct Esito {
    double secondi = 0;
    double piccoMB = 0;
    double fileMB = 0;
    bool importato = false;
};

int livelli(const MainWindow& w)
{
    int n = 0;
    for (const QGraphicsItem* f : w.piani.at(w.pianoCorrente - 1)->childItems())
        n += eDiTipo(f, TipoElemento::DXFGraphicsItem);
    return n;
}

// The import in a process of its own, so that the peak of its memory is
// not hidden by what an earlier import left to the allocator.
Esito importaInProcesso(const QString& percorso)
{
    QProcess p;
    p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--importa"), percorso});
    p.waitForFinished(-1);
    const QList<QByteArray> v = p.readAllStandardOutput().trimmed().split('\n').last().split(' ');
    Esito e;
    if (v.size() == 4) {
        e.secondi = v[0].toDouble();
        e.piccoMB = v[1].toDouble();
        e.fileMB = v[2].toDouble();
        e.importato = v[3] == "1";
    }
    return e;
}

Esito importa(const QString& percorso)
{
    MainWindow w;
    CatturaDialoghi dialoghi;
    const int prima = livelli(w);
    Esito e;
    e.fileMB = double(QFileInfo(percorso).size()) / (1 << 20);
    azzeraPicco();
    const qint64 residente = memoria("VmRSS:");
    const double t0 = tempoProcessore();
    w.importaDWGDXF(percorso);
    e.secondi = tempoProcessore() - t0;
    e.piccoMB = double(memoria("VmHWM:") - residente) / (1 << 20);
    e.importato = livelli(w) > prima;
    return e;
}

void riporta(benchmark::State& state, const Esito& e)
{
    state.counters["cpu_s"] = e.secondi;
    state.counters["picco_MB"] = e.piccoMB;
    state.counters["file_MB"] = e.fileMB;
}

void controlla(benchmark::State& state, bool entro, const QString& cosa)
{
    if (!entro) {
        std::printf("OLTRE: %s\n", qPrintable(cosa));
        state.SkipWithError(qPrintable(cosa));
    }
}

void BM_RigheETesti(benchmark::State& state)
{
    QTemporaryDir cartella;
    const QString p = cartella.filePath(QStringLiteral("righe_testi.dxf"));
    righe(p, 100000, 10000);
        for (auto _ : state) {
        const Esito e = importaInProcesso(p);
        riporta(state, e);
        controlla(state, e.importato, QStringLiteral("non importato"));
        controlla(state, e.secondi <= 4.0, QStringLiteral("%1 s oltre 4 s").arg(e.secondi));
        controlla(state, e.piccoMB <= 4.0 * e.fileMB,
                  QStringLiteral("%1 MB oltre 4 volte il file (%2 MB)").arg(e.piccoMB).arg(e.fileMB));
    }
}

void BM_RigheLineari(benchmark::State& state)
{
    QTemporaryDir cartella;
    const QString piccolo = cartella.filePath(QStringLiteral("righe10k.dxf"));
    const QString grande_ = cartella.filePath(QStringLiteral("righe100k.dxf"));
    righe(piccolo, 10000, 0);
    righe(grande_, 100000, 0);
    for (auto _ : state) {
        const Esito a = importaInProcesso(piccolo);
        const Esito b = importaInProcesso(grande_);
        riporta(state, b);
        const double rapporto = b.secondi / std::max(a.secondi, 1e-3);
        state.counters["rapporto"] = rapporto;
        state.counters["cpu_10k_s"] = a.secondi;
        controlla(state, rapporto <= 12.0,
                  QStringLiteral("100.000 linee %1 volte 10.000 (%2 s, %3 s)").arg(rapporto).arg(b.secondi).arg(a.secondi));
    }
}

void BM_Semplice(benchmark::State& state, const std::function<void(const QString&)>& genera, double massimo,
                 bool atteso)
{
    QTemporaryDir cartella;
    const QString p = cartella.filePath(QStringLiteral("disegno.dxf"));
    genera(p);
    for (auto _ : state) {
        const Esito e = importaInProcesso(p);
        riporta(state, e);
        controlla(state, e.importato == atteso, atteso ? QStringLiteral("non importato") : QStringLiteral("importato"));
        controlla(state, e.secondi <= massimo, QStringLiteral("%1 s oltre %2 s").arg(e.secondi).arg(massimo));
    }
}

}  // namespace

BENCHMARK(BM_RigheETesti)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RigheLineari)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Semplice, inserti_20000, [](const QString& p) { inserti(p, 20000); }, 4.0, true)
    ->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Semplice, layer_3000, [](const QString& p) { righe(p, 100000, 0, 3000); }, 4.0, true)
    ->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Semplice, spline_200000, [](const QString& p) { spline(p, 200000); }, 2.0, true)
    ->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Semplice, file_200MB, [](const QString& p) { grande(p, qint64(200) << 20); }, 1.0, false)
    ->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    if (argc == 3 && qstrcmp(argv[1], "--importa") == 0) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication app(argc, argv);
        qInstallMessageHandler(avviobenchmark::filtraMessaggi);
        Messaggi::impostaRisponditore([](QMessageBox&) { return int(QMessageBox::Ok); });
        const Esito e = importa(QString::fromLocal8Bit(argv[2]));
        std::printf("\n%f %f %f %d\n", e.secondi, e.piccoMB, e.fileMB, e.importato ? 1 : 0);
        return 0;
    }
    struct Report : benchmark::ConsoleReporter {
        void ReportRuns(const std::vector<Run>& runs) override
        {
            ConsoleReporter::ReportRuns(runs);
            for (const Run& r : runs)
                errori = errori || r.error_occurred;
        }
        bool errori = false;
    } report;
    const int esito = avviobenchmark::esegui(argc, argv, &report);
    return esito != 0 || report.errori ? 1 : 0;
}
