// What the engineer waits for around a recalculation of a big project:
// saving it, opening the saved file, importing a JSON description of a
// building of the same size, "Vedi i dati", the DXF export, painting the
// current floor into an image, closing the window, "Relazione" and
// "Ricalcola". The project timed is the generated building as it comes back
// from a file, labels included (grips wait for the pointer), recalculated. Every operation runs
// at 2,000 and at 20,000 walls and must stay linear: the larger building at
// most 12 times the smaller.
//
// Opening must give back the project saved: after a recalculation of both,
// every result bit and the number of items of the scene must agree. At the
// end the processor times (the machines these run on are shared, and wall
// time follows the neighbours' load) are set against saving, and opening
// the big building against opening the ordinary one. Each operation runs
// once untimed first: what is timed is a program that has held a project
// of that size before, not one still taking its memory from the system.

#include <benchmark/benchmark.h>

#include <QAction>
#include <QByteArray>
#include <QFile>
#include <QGraphicsScene>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QAbstractTextDocumentLayout>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextDocument>

#include <csignal>
#include <cstdio>
#include <malloc.h>
#include <unistd.h>
#include <memory>
#include <string>

#include "app/mainwindow.h"
#include "app/stampafoglio.h"
#include "bench/avviobenchmark.h"
#include "bench/edificioregolare.h"
#include "bench/improntarisultati.h"
#include "bench/rapporti.h"
#include "editor/scene.h"
#include "engine/pxcalcoliordinaria.h"
#include "exchange/esportazionedxf.h"
#include "listing/datiwindow.h"
#include "model/cserialize.h"
#include "model/customgraphicfloor.h"
#include "model/gridrect.h"
#include "model/importexportjson.h"
#include "model/tgeneraliordnte.h"
#include "model/tmateriale.h"
#include "model/tpolcar.h"
#include "model/tsetto.h"
#include "report/reportwindow.h"

namespace {

void ricalcola(MainWindow& w)
{
    w.daRicalcolare = true;
    w.FaiCalcoliNecessari();
}

struct Conteggio {
    int setti = 0;
    int carichi = 0;
};

Conteggio contaElementi(const MainWindow& w)
{
    Conteggio c;
    for (const CustomGraphicFloor* p : w.piani) {
        if (p->cancellato)
            continue;
        for (const QGraphicsItem* f : p->childItems()) {
            if (!eDiTipo(f, TipoElemento::Tsetto) || eCancellato(f))
                continue;
            ++c.setti;
            for (const QGraphicsItem* g : f->childItems())
                c.carichi += eDiTipo(g, TipoElemento::TPolCar) && !eCancellato(g) ? 1 : 0;
        }
    }
    return c;
}

// The building of `piani` floors of `setti` walls (seismic site, linear
// analysis, NTC 2018) saved once and opened again, so that the window holds
// what a user's window holds after opening a project.
struct Progetto {
    QTemporaryDir cartella;
    QString file;
    std::unique_ptr<MainWindow> finestra;

    Progetto(int piani, int setti)
    {
        file = cartella.filePath(QStringLiteral("edificio.pltw"));
        {
            MainWindow origine;
            edificioregolare::edificioRegolare(origine, piani, setti);
            origine.calcoliOrdinaria->datiGenerali.zona = 2;
            origine.calcoliOrdinaria->datiGenerali.tipoCalcolo = 1;
            origine.setNormativa(0);
            CSerialize::saveGraphics(file, &origine);
        }
        finestra = std::make_unique<MainWindow>();
        finestra->loadFile(file);
        ricalcola(*finestra);
    }
    bool valido() const { return finestra && !finestra->piani.isEmpty() && !finestra->daRicalcolare; }
};

// The window's building in the JSON import format.
QByteArray comeJson(const MainWindow& w)
{
    const TGeneraliOrdNTE& g = w.calcoliOrdinaria->datiGenerali;
    QJsonObject generali{{QStringLiteral("Descriz"), g.zona + 1},
                         {QStringLiteral("Ti"), g.Ti},
                         {QStringLiteral("catSuolo"), g.catSuolo},
                         {QStringLiteral("fs"), g.fs},
                         {QStringLiteral("psi"), g.psi},
                         {QStringLiteral("rappBH"), g.rappBH},
                         {QStringLiteral("gammaEOrd"), g.gammaEOrd},
                         {QStringLiteral("gammaMord"), g.gammaMord},
                         {QStringLiteral("Copriferro"), g.Copriferro},
                         {QStringLiteral("Snellezza"), g.Snellezza},
                         {QStringLiteral("tensioneCalcolo"), g.tensioneCalcolo},
                         {QStringLiteral("moduloElastico"), g.moduloElastico},
                         {QStringLiteral("psiVento"), g.psiVento},
                         {QStringLiteral("viscosita"), g.viscosita},
                         {QStringLiteral("PresVento"), g.PresVento},
                         {QStringLiteral("tipoMalta"), 3},
                         {QStringLiteral("C1"), g.C1},
                         {QStringLiteral("C2"), g.C2},
                         {QStringLiteral("agMax"), g.agMax},
                         {QStringLiteral("f0"), g.f0},
                         {QStringLiteral("tcInizio"), g.tcInizio},
                         {QStringLiteral("st"), g.st},
                         {QStringLiteral("agMaxSLE"), g.agMaxSLE},
                         {QStringLiteral("f0SLE"), g.f0SLE},
                         {QStringLiteral("tcInizioSLE"), g.tcInizioSLE},
                         {QStringLiteral("sismaVerticale"), g.sismaVerticale},
                         {QStringLiteral("tipoCalcolo"), g.tipoCalcolo}};

    const QRectF foglio = w.foglio->rect();
    QJsonObject grafico{{QStringLiteral("Scaladis"), w.scalaDisegno},
                        {QStringLiteral("LargFoglio"), foglio.width() / w.scalaDisegno},
                        {QStringLiteral("AltFoglio"), foglio.height() / w.scalaDisegno},
                        {QStringLiteral("XFoglio"), w.foglio->pos().x()},
                        {QStringLiteral("YFoglio"), -w.foglio->pos().y()},
                        {QStringLiteral("Intgriglia"), w.foglio->intervallo / 100.0}};

    QJsonArray materiali;
    for (const Tmateriale* m : w.materiali)
        materiali.append(QJsonObject{{QStringLiteral("G"), m->G},
                                     {QStringLiteral("E"), m->E},
                                     {QStringLiteral("fbk"), m->fbk},
                                     {QStringLiteral("ftk"), m->fvk},
                                     {QStringLiteral("fmk"), m->fk},
                                     {QStringLiteral("Pesospec"), m->Pesospec},
                                     {QStringLiteral("nome"), m->nome},
                                     {QStringLiteral("duttil"), m->duttil},
                                     {QStringLiteral("gammaEmme"), m->gammaEmme},
                                     {QStringLiteral("tipoMuratura"), m->tipoMuratura},
                                     {QStringLiteral("retino"), m->retino}});

    QJsonArray piani;
    for (const CustomGraphicFloor* p : w.piani) {
        if (p->cancellato)
            continue;
        QJsonArray setti;
        for (const QGraphicsItem* f : p->childItems()) {
            if (!eDiTipo(f, TipoElemento::Tsetto) || eCancellato(f))
                continue;
            const auto* s = static_cast<const Tsetto*>(f);
            QJsonArray carichi;
            for (const QGraphicsItem* c : s->childItems()) {
                if (!eDiTipo(c, TipoElemento::TPolCar) || eCancellato(c))
                    continue;
                const auto* car = static_cast<const TPolCar*>(c);
                QJsonArray vertici;
                for (const QPointF& v : car->mapToScene(car->polygon()))
                    vertici.append(
                        QJsonObject{{QStringLiteral("x"), v.x() / 100.0}, {QStringLiteral("y"), -v.y() / 100.0}});
                carichi.append(QJsonObject{{QStringLiteral("PesoProprio"), car->PesoProprio},
                                           {QStringLiteral("CarichiPerm"), car->CarichiPerm},
                                           {QStringLiteral("CarichiEser"), car->CarichiEser},
                                           {QStringLiteral("colore.r"), car->colore.red()},
                                           {QStringLiteral("colore.g"), car->colore.green()},
                                           {QStringLiteral("colore.b"), car->colore.blue()},
                                           {QStringLiteral("psiVento"), car->psiVento},
                                           {QStringLiteral("psiSisma"), car->psiSisma},
                                           {QStringLiteral("Descrizione"), car->Descrizione},
                                           {QStringLiteral("ArrayVertici"), vertici}});
            }
            setti.append(QJsonObject{{QStringLiteral("Lx"), s->Lx},
                                     {QStringLiteral("Ly"), s->Ly},
                                     {QStringLiteral("Lz"), s->Lz},
                                     {QStringLiteral("angolo"), -s->angolo},
                                     {QStringLiteral("Xg"), s->Xg},
                                     {QStringLiteral("Yg"), s->Yg},
                                     {QStringLiteral("risega"), s->risega},
                                     {QStringLiteral("PrPermanente"), s->PrPermanente},
                                     {QStringLiteral("PrEsercizio"), s->PrEsercizio},
                                     {QStringLiteral("ForzaSuperioreSpingente"), s->ForzaSuperioreSpingente},
                                     {QStringLiteral("ForzaSuperioreResistente"), s->ForzaSuperioreResistente},
                                     {QStringLiteral("NumMat"), s->NumMat},
                                     {QStringLiteral("vincolo"), s->vincolo == 1 ? 1 : 2},
                                     {QStringLiteral("esterno"), s->esterno ? QStringLiteral("true")
                                                                           : QStringLiteral("false")},
                                     {QStringLiteral("ArrayCarichi"), carichi}});
        }
        piani.append(QJsonObject{{QStringLiteral("descriz"), p->nome},
                                 {QStringLiteral("quota"), p->quota},
                                 {QStringLiteral("ArraySetti"), setti}});
    }

    const QJsonObject radice{{QStringLiteral("MurArm"), QStringLiteral("false")},
                             {QStringLiteral("MurDebArm"), QStringLiteral("false")},
                             {QStringLiteral("GenOrdNTE"), generali},
                             {QStringLiteral("ParametriGrafico"), grafico},
                             {QStringLiteral("ArrayMateriali"), materiali},
                             {QStringLiteral("ArrayFondazioni"), QJsonArray()},
                             {QStringLiteral("ArrayPiani"), piani}};
    return QJsonDocument(radice).toJson(QJsonDocument::Compact);
}

bool scriviFile(const QString& nome, const QByteArray& dati)
{
    QFile f(nome);
    return f.open(QIODevice::WriteOnly) && f.write(dati) == dati.size() && f.flush();
}

void salva(benchmark::State& state)
{
    Progetto p(int(state.range(0)), int(state.range(1)));
    if (!p.valido()) {
        state.SkipWithError("edificio non preparato");
        return;
    }
    const QString file = p.cartella.filePath(QStringLiteral("salvato.pltw"));
    bool salvato = true;
    for (auto _ : state)
        salvato = CSerialize::saveGraphics(file, p.finestra.get()) && salvato;
    if (!salvato)
        state.SkipWithError("salvataggio non riuscito");
    state.counters["byte"] = double(QFile(file).size());
    state.counters["setti"] = contaElementi(*p.finestra).setti;
}

void apri(benchmark::State& state)
{
    Progetto p(int(state.range(0)), int(state.range(1)));
    const QString file = p.cartella.filePath(QStringLiteral("salvato.pltw"));
    if (!p.valido() || !CSerialize::saveGraphics(file, p.finestra.get())) {
        state.SkipWithError("edificio non preparato");
        return;
    }
    // A program that has held a project of this size before: the first
    // opening of a process would time the system handing it fresh pages.
    MainWindow().loadFile(file);
    std::unique_ptr<MainWindow> aperta;
    bool letto = true;
    for (auto _ : state) {
        state.PauseTiming();
        aperta.reset();
        aperta = std::make_unique<MainWindow>();
        state.ResumeTiming();
        letto = aperta->loadFile(file) && letto;
    }
    if (!letto) {
        state.SkipWithError("apertura non riuscita");
        return;
    }
    state.counters["setti"] = contaElementi(*aperta).setti;

    // The project opened is the project saved.
    const int elementi = p.finestra->scene->items().size();
    ricalcola(*aperta);
    const int elementiAperti = aperta->scene->items().size();
    if (elementiAperti != elementi) {
        state.SkipWithError(
            qPrintable(QStringLiteral("elementi: %1 salvati, %2 aperti").arg(elementi).arg(elementiAperti)));
        return;
    }
    const QString diverse = improntaRisultati(*p.finestra).differenze(improntaRisultati(*aperta));
    if (!diverse.isEmpty())
        state.SkipWithError(qPrintable(QStringLiteral("risultati diversi: ") + diverse));
}

void importaJson(benchmark::State& state)
{
    Progetto p(int(state.range(0)), int(state.range(1)));
    const QString file = p.cartella.filePath(QStringLiteral("edificio.json"));
    if (!p.valido() || !scriviFile(file, comeJson(*p.finestra))) {
        state.SkipWithError("edificio non preparato");
        return;
    }
    {
        // As for opening: not the first import of the process.
        MainWindow prima;
        ImportExportJSON(&prima).importa(file);
    }
    std::unique_ptr<MainWindow> w;
    bool importato = true;
    for (auto _ : state) {
        state.PauseTiming();
        w.reset();
        w = std::make_unique<MainWindow>();
        state.ResumeTiming();
        ImportExportJSON importatore(w.get());
        importato = importatore.importa(file) && importato;
    }
    if (!importato) {
        state.SkipWithError("importazione non riuscita");
        return;
    }
    const Conteggio attesi = contaElementi(*p.finestra);
    const Conteggio letti = contaElementi(*w);
    state.counters["setti"] = letti.setti;
    state.counters["byte"] = double(QFile(file).size());
    if (letti.setti != attesi.setti || letti.carichi != attesi.carichi)
        state.SkipWithError(qPrintable(QStringLiteral("importati %1 setti e %2 carichi su %3 e %4")
                                           .arg(letti.setti)
                                           .arg(letti.carichi)
                                           .arg(attesi.setti)
                                           .arg(attesi.carichi)));
}

// A report that never comes back fails the run instead of hanging it.
void relazioneNonTerminata(int)
{
    const char testo[] = "relazione: non terminata in 10 minuti\n";
    (void)!write(STDERR_FILENO, testo, sizeof testo - 1);
    _exit(2);
}

// The height of the text laid out whole, as scrolling to its end asks for
// it; the action itself lays out the first page and leaves the rest to
// Qt's steps in the event loop.
double altezzaTesto(QTextBrowser* testo)
{
    return testo ? testo->document()->documentLayout()->documentSize().height() : 0.0;
}

void relazione(benchmark::State& state)
{
    Progetto p(int(state.range(0)), int(state.range(1)));
    QAction* azione = p.finestra->findChild<QAction*>(QStringLiteral("actionRelazione"));
    if (!p.valido() || !azione) {
        state.SkipWithError("edificio non preparato");
        return;
    }
    std::signal(SIGALRM, relazioneNonTerminata);
    alarm(600);
    // The first report also shows its window.
    azione->trigger();
    auto* testo = p.finestra->finestraRelazione
                      ? p.finestra->finestraRelazione->findChild<QTextBrowser*>(QStringLiteral("textBrowser"))
                      : nullptr;
    for (auto _ : state)
        azione->trigger();
    const double altezza = altezzaTesto(testo);
    alarm(0);
    if (!testo || p.finestra->daRicalcolare || altezza <= 0.0) {
        state.SkipWithError("relazione non scritta");
        return;
    }
    state.counters["caratteri"] = testo->document()->characterCount();
    state.counters["altezza_px"] = altezza;
}

void vediDati(benchmark::State& state)
{
    Progetto p(int(state.range(0)), int(state.range(1)));
    QAction* azione = p.finestra->findChild<QAction*>(QStringLiteral("actionVedi_i_dati"));
    if (!p.valido() || !azione) {
        state.SkipWithError("edificio non preparato");
        return;
    }
    azione->trigger();
    auto* testo = p.finestra->finestraDati
                      ? p.finestra->finestraDati->findChild<QTextBrowser*>(QStringLiteral("textBrowser"))
                      : nullptr;
    for (auto _ : state)
        azione->trigger();
    const double altezza = altezzaTesto(testo);
    if (!testo || altezza <= 0.0) {
        state.SkipWithError("dati non scritti");
        return;
    }
    state.counters["caratteri"] = testo->document()->characterCount();
}

void esportaDxf(benchmark::State& state)
{
    Progetto p(int(state.range(0)), int(state.range(1)));
    if (!p.valido()) {
        state.SkipWithError("edificio non preparato");
        return;
    }
    const QString file = p.cartella.filePath(QStringLiteral("edificio.dxf"));
    const QDateTime data(QDate(2024, 1, 1), QTime(12, 0));
    QString errore = EsportazioneDxf::esporta(p.finestra.get(), 1, 7, file, data);
    for (auto _ : state)
        errore += EsportazioneDxf::esporta(p.finestra.get(), 1, 7, file, data);
    if (!errore.isEmpty()) {
        state.SkipWithError(qPrintable(QStringLiteral("esportazione non riuscita: ") + errore));
        return;
    }
    state.counters["byte"] = double(QFile(file).size());
}

// The whole recalculation the user asks for, quick levels included.
void ricalcolaProgetto(benchmark::State& state)
{
    Progetto p(int(state.range(0)), int(state.range(1)));
    if (!p.valido()) {
        state.SkipWithError("edificio non preparato");
        return;
    }
    const ImprontaRisultati prima = improntaRisultati(*p.finestra);
    for (auto _ : state)
        ricalcola(*p.finestra);
    // The runs of one recalculation (period rounds, capacity search, final
    // run): the two buildings are compared per run as well as whole.
    state.counters["esecuzioni"] = double(p.finestra->esecuzioniCalcolo.size());
    const QString diverse = prima.differenze(improntaRisultati(*p.finestra));
    if (p.finestra->daRicalcolare || !diverse.isEmpty())
        state.SkipWithError(qPrintable(QStringLiteral("ricalcolo diverso: ") + diverse));
}

// Heap in use, mapped blocks included.
double memoriaInUso()
{
    const struct mallinfo2 m = mallinfo2();
    return double(m.uordblks) + double(m.hblkhd);
}

// Closing a window that holds the opened project; what closing gives back
// is the memory the project held, per wall.
void chiudi(benchmark::State& state)
{
    Progetto p(int(state.range(0)), int(state.range(1)));
    const QString file = p.cartella.filePath(QStringLiteral("salvato.pltw"));
    if (!p.valido() || !CSerialize::saveGraphics(file, p.finestra.get())) {
        state.SkipWithError("edificio non preparato");
        return;
    }
    const int setti = contaElementi(*p.finestra).setti;
    p.finestra.reset();
    MainWindow().loadFile(file);
    double liberata = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        auto aperta = std::make_unique<MainWindow>();
        aperta->loadFile(file);
        // The events the window's scene gets once the user sees it (the
        // polish of its new items, without which each item removed is
        // looked for among all those not yet polished).
        QCoreApplication::processEvents();
        const double prima = memoriaInUso();
        state.ResumeTiming();
        aperta.reset();
        state.PauseTiming();
        liberata = prima - memoriaInUso();
        state.ResumeTiming();
    }
    state.counters["setti"] = setti;
    state.counters["kB_per_setto"] = setti > 0 ? liberata / setti / 1024.0 : 0.0;
}

// The current floor (the first) as the view shows it, into an image of
// about a screen's size.
void dipingiPiano(benchmark::State& state)
{
    Progetto p(int(state.range(0)), int(state.range(1)));
    if (!p.valido()) {
        state.SkipWithError("edificio non preparato");
        return;
    }
    MainWindow& w = *p.finestra;
    const CustomGraphicFloor* piano = w.piani.first();
    const QRectF sorgente = piano->mapRectToScene(piano->childrenBoundingRect()).adjusted(-100, -100, 100, 100);
    QImage immagine(1600, 1200, QImage::Format_ARGB32_Premultiplied);
    bool dipinto = true;
    for (auto _ : state) {
        immagine.fill(Qt::white);
        dipinto = disegnaScena(&immagine, w.scene, QRectF(immagine.rect()), sorgente) && dipinto;
    }
    if (!dipinto)
        state.SkipWithError("disegno non riuscito");
}

// The ordinary building of 2,000 walls and the one ten times larger. Each
// measure is the least of three repetitions: on a shared machine the
// neighbours' load only ever adds to a time, and most to the larger
// building's, whose data the processor's caches cannot hold.
void edifici(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"piani", "setti"})->Args({10, 200})->Args({10, 2000})->Unit(benchmark::kMillisecond)->MinTime(1.0);
    rapporti::minimoDiRipetizioni(b, 3);
}

void conPiccolo(benchmark::internal::Benchmark* b)
{
    b->Args({4, 50});
    edifici(b);
}

// Each time against its reference of the same run, and the target it must
// keep: operation and building, reference and building, most times the
// reference.
std::vector<rapporti::Rapporto> rapportiProgetto()
{
    constexpr const char* piccolo = "piani:4/setti:50";
    constexpr const char* ordinario = "piani:10/setti:200";
    constexpr const char* grande = "piani:10/setti:2000";
    return {
        {"apri", piccolo, "salva", piccolo, 5.0},
        {"apri", ordinario, "salva", ordinario, 5.0},
        {"importaJson", piccolo, "salva", piccolo, 6.0},
        {"importaJson", ordinario, "salva", ordinario, 6.0},
        {"relazione", piccolo, "salva", piccolo, 15.0},
        {"relazione", ordinario, "salva", ordinario, 15.0},
        // 20,000 walls against 2,000.
        {"salva", grande, "salva", ordinario, 12.0},
        {"apri", grande, "apri", ordinario, 12.0},
        {"importaJson", grande, "importaJson", ordinario, 12.0},
        {"vediDati", grande, "vediDati", ordinario, 12.0},
        {"esportaDxf", grande, "esportaDxf", ordinario, 12.0},
        {"dipingiPiano", grande, "dipingiPiano", ordinario, 12.0},
        {"chiudi", grande, "chiudi", ordinario, 12.0},
        {"relazione", grande, "relazione", ordinario, 12.0},
        {"ricalcolaProgetto", grande, "ricalcolaProgetto", ordinario, 12.0},
    };
}

} // namespace

BENCHMARK(salva)->Apply(conPiccolo);
BENCHMARK(apri)->Apply(conPiccolo);
BENCHMARK(importaJson)->Apply(conPiccolo);
BENCHMARK(vediDati)->Apply(edifici);
BENCHMARK(esportaDxf)->Apply(edifici);
BENCHMARK(dipingiPiano)->Apply(edifici);
BENCHMARK(chiudi)->Apply(edifici);
BENCHMARK(relazione)->Apply(conPiccolo);
BENCHMARK(ricalcolaProgetto)->Apply(edifici);

int main(int argc, char** argv)
{
    rapporti::ReportRapporti report(rapportiProgetto(), rapporti::Tempo::Processore);
    const int esito = avviobenchmark::esegui(argc, argv, &report);
    return esito != 0 || report.errori || report.superati ? 1 : 0;
}
