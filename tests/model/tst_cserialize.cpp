/*
 * Checks how project files are written by CSerialize and read by MainWindow::loadFile. One helper
 * fills a window with items of many kinds for the tests that start from a saved file; others write
 * files field by field, for old versions and damaged input, without using the writer. For
 * refusals, an open project is reduced to a fingerprint before the load and compared after it: a
 * refused file must change nothing and show one message. A trailing block with its own marker and
 * length follows the plain layout and may be absent. The helpers and the reader must agree on
 * stream version 17.
 */
#include <memory>
#include <QRandomGenerator>
#include <QAction>
#include <QBuffer>
#include <QDataStream>
#include <QElapsedTimer>
#include <QFile>
#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsPathItem>
#include <QGraphicsPixmapItem>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QLinearGradient>
#include <QPainter>
#include <QTextDocument>
#include <QPainterPath>
#include <QPen>
#include <QTemporaryDir>
#include <QUndoStack>

#include <functional>

#include "app/mainwindow.h"
#include "catturamessaggi.h"
#include "editor/scene.h"
#include "engine/pxcalcoliarmata.h"
#include "engine/pxcalcoliblocchi.h"
#include "engine/pxcalcoliordinaria.h"
#include "model/cameraitem.h"
#include "model/cserialize.h"
#include "model/customgraphicfloor.h"
#include "model/customluceitem.h"
#include "model/documentosenzarisorse.h"
#include "model/dxfgraphicsitem.h"
#include "model/gridrect.h"
#include "model/tfondrec.h"
#include "model/tipoelemento.h"
#include "model/tmateriale.h"
#include "model/tpolcar.h"
#include "model/tsetto.h"
#include "lineedisegno.h"
#include "testmain.h"
#include "ui_mainwindow.h"

class TestCSerialize : public QObject
{
    Q_OBJECT

private slots:
    void andataERitorno();
    void byteDiRiferimento();
    void versioniPrecedenti_data();
    void versioniPrecedenti();
    void fileSenzaCoda();
    void codaDiUnaVersioneSuccessiva();
    void figliSalvati();
    void fileDanneggiati_data();
    void fileDanneggiati();
    void troncamenti();
    void bitInvertiti();
    void testiSenzaRisorse_data();
    void testiSenzaRisorse();
};

namespace {

// %1 takes the path. fileDanneggiati compares the whole text, so a new wording in the program must
// be repeated here.
const QString messaggioRifiuto = QStringLiteral("Impossibile aprire il file %1: non è un progetto Pilastrix leggibile.");

// Looks at direct children only. T must be the class that carries this type number, as the cast is
// unchecked; callers that only count grips or labels pass QGraphicsItem as T.
template <class T>
QList<T*> figli(QGraphicsItem* item, int tipo)
{
    QList<T*> trovati;
    for (QGraphicsItem* f : item->childItems()) {
        if (f->type() == tipo)
            trovati.append(static_cast<T*>(f));
    }
    return trovati;
}

// Gives the type number as a plain int, the form needed both to compare with QGraphicsItem::type()
// and for the qint32 tags of the records written by hand.
int tipo(TipoElemento t)
{
    return tipoDi(t);
}

// The window's materials in place of its defaults; the template of new
// material rows stays the window's to free.
void sostituisciMateriali(MainWindow& w, const QVector<Tmateriale*>& nuovi)
{
    // The deleted pointers stay in the list until it is replaced below, so nothing may read it in
    // between.
    for (Tmateriale* m : qAsConst(w.materiali))
        if (m != w.materialeDefault)
            delete m;
    w.materiali = nuovi;
}

// An empty path reports that the file could not be opened. The data has been flushed when the
// caller gets the path, because the QFile closes as it goes out of scope.
QString scrivi(const QTemporaryDir& dir, const QString& nome, const QByteArray& dati)
{
    const QString percorso = dir.filePath(nome);
    QFile f(percorso);
    if (!f.open(QIODevice::WriteOnly))
        return QString();
    f.write(dati);
    return percorso;
}

// An unreadable file and an empty one both give an empty array, so a caller must know that there
// is content before two equal results mean anything.
QByteArray leggiFile(const QString& percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The hexadecimal text of a golden file, without its comments.
QByteArray leggiHex(const QString& percorso)
{
    // Cuts each line at its first '#' and drops the spaces: "41 42 # name" leaves 4142, which
    // makes two bytes.
    QByteArray hex;
    for (const QByteArray& riga : leggiFile(percorso).split('\n')) {
        const int commento = riga.indexOf('#');
        hex += (commento < 0 ? riga : riga.left(commento)).simplified().replace(' ', "");
    }
    return QByteArray::fromHex(hex);
}

// Offset of the first byte that differs, -1 for equal contents.
int primaDifferenza(const QByteArray& a, const QByteArray& b)
{
    // Compares the common length first. If one array is the beginning of the other, the answer is
    // the shorter length: "abc" against "abcd" gives 3. In a failure the offset says more than two
    // unequal arrays.
    for (int i = 0; i < qMin(a.size(), b.size()); ++i) {
        if (a[i] != b[i])
            return i;
    }
    return a.size() == b.size() ? -1 : qMin(a.size(), b.size());
}

// A project with something of every kind the file keeps.
struct Ricco {
    // Borrowed pointers: the wall belongs to the floor it is a child of and the load to the wall,
    // so they are valid only as long as the window.
    Tsetto* setto = nullptr;
    TPolCar* carico = nullptr;
};

// Expects a new window, whose first floor and foundation floor it changes in place. Deleted items
// are put in next to live ones so that andataERitorno can check that they are left out of the
// file.
Ricco costruisciProgettoRicco(MainWindow& w)
{
    Ricco r;
    w.foglio->setRect(QRectF(0, -2000, 3000, 2000));
    w.foglio->setPos(100, -50);
    w.foglio->intervallo = 50;

    w.camera->setLine(QLineF(100, 200, 300, 400));
    w.camera->setPos(5, 5);
    w.camera->quotaCamera = 2.5;
    w.camera->quotaOsservato = 1.25;
    w.camera->posizioneLuce = QPointF(-50, 60);
    w.camera->quotaLuce = 12;
    w.camera->angoloDiCampo = 45;
    w.camera->ampiezzaCampo = 20;
    w.camera->distanzaMinima = 0.1;
    w.camera->distanzaMassima = 800;
    w.camera->coloreSfondo = QColor(10, 20, 30, 40);

    TGeneraliOrdNTE& g = w.calcoliOrdinaria->datiGenerali;
    g.Descriz = QStringLiteral("Edificio di prova");
    g.agMax = 0.31;
    g.zona = 3;
    g.catSuolo = 4;
    g.classeMalta = QStringLiteral("M10");
    g.tipoCalcolo = 2;
    g.vincolati = false;
    g.sismaVerticale = 1;
    g.PresVento = 95;
    g.C1 = 0.7;
    g.C2 = 0.35;
    g.Copriferro = 0.2;
    g.tensioneCalcolo = 4100;
    g.moduloElastico = 2050000;
    g.gammaEOrd = 1.2;
    g.Snellezza = 12;
    w.calcoliOrdinaria->primoPianoInterrato = true;

    w.tipoStruttura = 1;
    // Goes through the menu action and does not touch normativa here; andataERitorno expects the
    // value 1 to come back from the file.
    w.ui->actionNTC_2008->trigger();
    w.sismaBonus = true;
    w.verificaTaglio = false;
    w.verificaRibaltamento = false;
    w.calcoliOrdinaria->scalaColori[2] = {QColor(1, 2, 3, 4), 1.1};
    w.scalaDisegno = 50;
    w.vediGriglia = false;
    w.vediNumeriCarichi = false;
    w.bloccoElementiGrafici = true;
    w.bloccoFoglio = false;
    w.calcoliArmata->generaliArmata.descrizione = QStringLiteral("Barre");
    w.calcoliArmata->generaliArmata.diam_prin = 20;
    w.calcoliArmata->generaliArmata.num_strati_vert = 1;

    auto* tufo = new Tmateriale;
    tufo->nome = QStringLiteral("Tufo");
    tufo->retino = 7;
    tufo->fk = 150;
    auto* mattoni = new Tmateriale;
    mattoni->nome = QStringLiteral("Mattoni");
    mattoni->retino = 12;
    mattoni->tipoMuratura = 1;
    sostituisciMateriali(w, {tufo, mattoni});

    auto* striscia = new Tfondrec(w.pianoFondazioni);
    striscia->setLine(QLineF(0, 0, 0, 600));
    // Half of the width in drawing units: the full 80 come back in andataERitorno as Ly 0.8, at
    // 100 units to one unit of Ly.
    striscia->semiLarghezza = 40;
    striscia->aggiornaGeometria();
    striscia->Lz = 1.2;
    striscia->NumMat = 1;
    striscia->nome = QStringLiteral("f-9");
    striscia->createSelectionPolygon();
    striscia->addHandles();
    auto* stricciaCancellata = new Tfondrec(w.pianoFondazioni);
    stricciaCancellata->setLine(QLineF(0, 0, 100, 0));
    // This flag is what keeps the strip out of the file; being hidden would not do it, as
    // figliSalvati shows for a wall.
    stricciaCancellata->cancellato = true;
    stricciaCancellata->hide();

    CustomGraphicFloor* terra = w.piani.first();
    terra->nome = QStringLiteral("Terra");
    terra->quota = 3.0;
    terra->rigido = false;
    terra->interrato = true;

    r.setto = new Tsetto(QLineF(0, 0, 500, 0), terra);
    r.setto->Lz = 3.2;
    r.setto->NumMat = 1;
    r.setto->vincolo = 1;
    r.setto->esterno = true;
    r.setto->PrPermanente = 1.5;
    r.setto->PrEsercizio = 0.75;
    r.setto->risega = 0.1;
    r.setto->ForzaSuperioreResistente = 2.5;
    r.setto->ForzaSuperioreSpingente = 0.5;
    r.setto->aggiornaGeometria();
    r.setto->addHandles();

    r.carico = new TPolCar(QPolygonF({QPointF(0, 0), QPointF(500, 0), QPointF(500, -300), QPointF(0, -300)}),
                           r.setto);
    r.carico->PesoProprio = 0.4;
    r.carico->CarichiPerm = 0.2;
    r.carico->CarichiEser = 0.3;
    r.carico->Descrizione = QStringLiteral("Solaio");
    r.carico->colore = QColor(12, 34, 56);
    r.carico->psiSisma = 0.3;
    r.carico->psiVento = 0.6;
    r.carico->createSelectionPolygon();
    r.carico->addHandles();
    auto* poligonoLibero = new CustomPolygonItem(QPolygonF({QPointF(10, 10), QPointF(60, 10), QPointF(10, 60)}),
                                                 r.setto);
    poligonoLibero->addHandles();

    auto* cancellato = new Tsetto(QLineF(0, 100, 300, 100), terra);
    cancellato->cancellato = true;
    cancellato->hide();

    auto* linea = new CustomLineItem(QLineF(0, 300, 200, 300), terra);
    linea->semiLarghezza = 12;
    linea->setPos(3, 4);
    linea->addHandles();

    auto* testo = new QGraphicsTextItem(terra);
    testo->setHtml(QStringLiteral("<p>Nota <b>importante</b></p>"));
    testo->setFont(QFont(QStringLiteral("Courier"), 14));
    testo->setRotation(15);
    testo->setScale(1.5);
    testo->setPos(50, 50);
    testo->setOpacity(0.75);

    QPixmap pm(4, 3);
    pm.fill(QColor(200, 100, 50));
    auto* immagine = new QGraphicsPixmapItem(pm, terra);
    immagine->setOffset(2, 3);
    immagine->setPos(10, -10);
    immagine->setOpacity(0.625);
    // A picture has no cancellato flag, so being hidden is what marks it as deleted.
    auto* immagineCancellata = new QGraphicsPixmapItem(pm, terra);
    immagineCancellata->hide();

    auto* livello = new DXFGraphicsItem(terra);
    livello->nome = QStringLiteral("disegno.dxf");
    livello->setOpacity(0.5);
    livello->setPos(-20, 30);
    // The tree is layer, root, group and items, with one rectangle straight under the layer. The
    // depth matters after loading: the children directly below the layer ignore the mouse, while
    // the line in the group accepts it.
    auto* radice = new CustomGraphicFloor(livello);
    radice->nome = QStringLiteral("DXFRoot");
    auto* gruppo = new CustomGraphicFloor(radice);
    gruppo->nome = QStringLiteral("0");
    auto* segmento = new QGraphicsLineItem(QLineF(0, 0, 100, 50), gruppo);
    QPen tratteggio(Qt::blue, 2);
    // Setting a pattern turns the pen style into CustomDashLine, so the style alone is not enough
    // to restore it: the numbers must be in the file.
    tratteggio.setDashPattern({3, 1, 1, 1});
    segmento->setPen(tratteggio);
    w.scene->dxfLineAddHandles(segmento);
    QPainterPath percorso;
    percorso.moveTo(0, 0);
    percorso.lineTo(50, 0);
    percorso.cubicTo(60, 10, 70, 20, 80, 0);
    // The path now has six elements: one move, one line, three for the curve and the closing line
    // back to (0, 0), which closeSubpath adds because the path stood at (80, 0).
    percorso.closeSubpath();
    auto* curva = new QGraphicsPathItem(percorso, gruppo);
    QLinearGradient sfumatura(0, 0, 1, 1);
    sfumatura.setColorAt(0, Qt::red);
    sfumatura.setColorAt(1, Qt::yellow);
    // A pen can carry a gradient as its brush; a reader that kept only a colour would lose the
    // pattern checked after loading.
    curva->setPen(QPen(QBrush(sfumatura), 1.5));
    w.scene->dxfGraphicsPathAddHndles(curva);
    auto* ellisse = new QGraphicsEllipseItem(QRectF(0, 0, 30, 20), gruppo);
    ellisse->setPen(QPen(Qt::green));
    auto* scritta = new QGraphicsSimpleTextItem(QStringLiteral("Quota 3.00"), gruppo);
    scritta->setBrush(QColor(9, 8, 7));
    scritta->setRotation(30);
    scritta->setTransformOriginPoint(5, 5);
    auto* cornice = new QGraphicsRectItem(QRectF(0, 0, 100, 50), livello);
    QPen ciano(Qt::cyan, 3, Qt::DashLine);
    ciano.setCosmetic(true);
    cornice->setPen(ciano);
    cornice->setRotation(10);

    auto* pianoCancellato = new CustomGraphicFloor;
    pianoCancellato->nome = QStringLiteral("Cancellato");
    pianoCancellato->cancellato = true;
    // The deleted floor stays in the window's list and scene. The file must skip it, so the three
    // floors here come back as two.
    w.piani.append(pianoCancellato);
    w.scene->addItem(pianoCancellato);

    auto* primo = new CustomGraphicFloor;
    primo->nome = QStringLiteral("Primo");
    primo->quota = 6.0;
    primo->visibile = false;
    primo->hide();
    // Hidden only through its floor and not by a call of its own, so it still counts as live.
    // andataERitorno finds it again under the hidden floor.
    auto* testoNascosto = new QGraphicsTextItem(QStringLiteral("Sul piano nascosto"), primo);
    Q_UNUSED(testoNascosto);
    w.piani.append(primo);
    w.scene->addItem(primo);
    w.aggiornaMenuPiani();
    // Numbering comes after the items exist. The wall got no name above; andataERitorno expects
    // "1-1" for it and "(1-1)" for its load.
    w.scene->NumeraCarichi();
    w.scene->NumeraSetti();
    return r;
}

// The blocks of a project file before its item trees, as version `v` lays
// them out: a sheet at (40, -60), reinforced masonry, NTC 2008, Sisma Bonus
// and three switches, a drawing scale of 200 and one material "Pietra".
void scriviTesta(QDataStream& s, int v, quint32 magico = CSerialize::numeroMagico)
{
    // Magic number and version are plain integers, the same in any stream format. From the next
    // line on, format 17, that of Qt 5.6, governs how fonts, pens and pictures are laid out. The
    // setting stays on the stream, so the records a caller adds afterwards follow it too.
    s << magico << qint32(v);
    s.setVersion(17);
    s << QRectF(0, -1500, 2500, 1500);
    if (v >= 102)
        s << QPointF(40, -60);
    s << 25.0;
    // The camera record holds the light position twice, (5, 6) in the middle and (7, 8) at the
    // end.
    s << QLineF(10, 20, 30, 40) << QPointF(0, 0) << 1.5 << 1.25 << QPointF(5, 6) << 20.0 << 45.0 << 10.0 << 0.25
      << 500.0 << QColor(1, 2, 3) << QPointF(7, 8);
    s << QStringLiteral("Generali");
    for (double v : {0.3, 0.1, 2.4, 2.3, 0.3, 0.25, 1.0, 2.0, 5.0, 0.3, 0.3, 1.0, 80.0, 0.6})
        s << v;
    s << qint32(2) << false << qint32(1) << qint32(3) << qint32(4) << QStringLiteral("M10");
    // The order in the file is not the order of the versions: structure kind from 101, code
    // edition from 102, then the switches from 101 again. Each field needs its own condition; in a
    // version 101 file the kind is directly followed by the five switches.
    if (v >= 101)
        s << qint32(1);
    if (v >= 102)
        s << qint32(1);
    if (v >= 101)
        s << true << false << true << false << true;
    for (int i = 0; i < 6; ++i)
        s << QColor(40 * i, 0, 0) << 0.5 * (i + 1);
    s << 200.0 << false << true << true << true << true << true << true << false << false << true;
    s << QStringLiteral("Arm") << 4400.0 << 14.0 << 6.0 << 3.0 << 0.3 << qint32(1) << 0.04 << 10.0 << 0.2 << 0.7;
    // After the count, one material takes 94 bytes: 4 + 12 for the length of the name and its six
    // UTF-16 characters, 2 for the short number, 72 for nine doubles and 4 for the last integer.
    // The row "1e9 materiali" counts back over them, so a change here must be made there too.
    s << qint32(1) << QStringLiteral("Pietra") << qint16(9);
    for (int i = 0; i < 9; ++i)
        s << 1.0 + i;
    s << qint32(1);
}

// Ends before the child count, which the caller must write next, even when it is 0. The interrato
// flag is not among these fields: it travels in the trailing block.
void scriviPiano(QDataStream& s, int v, const QString& nome, double quota, bool rigido = true)
{
    s << qint32(tipo(TipoElemento::CustomGraphicFloor)) << QPointF(0, 0) << true << false << false << false << nome
      << quota;
    if (v >= 103)
        s << rigido;
}

// A project of version `v` whose one floor holds `quanti` children written
// by `figliPiano`, and an empty foundation floor.
QByteArray progettoAMano(int v, int quanti, const std::function<void(QDataStream&)>& figliPiano,
                         quint32 magico = CSerialize::numeroMagico)
{
    QByteArray dati;
    QDataStream s(&dati, QIODevice::WriteOnly);
    scriviTesta(s, v, magico);
    scriviPiano(s, v, QStringLiteral("Fondazioni"), 0.0);
    s << qint32(0);
    s << qint32(1);
    scriviPiano(s, v, QStringLiteral("Terra"), 3.0, false);
    // The count is written as given and not compared with what figliPiano adds, which is how the
    // damaged rows can announce -5 children or more than they hold.
    s << qint32(quanti);
    // An empty function is allowed and stands for no records; calling it would throw.
    if (figliPiano)
        figliPiano(s);
    return dati;
}

QByteArray progettoConFigli(int quanti, const std::function<void(QDataStream&)>& figliPiano)
{
    return progettoAMano(103, quanti, figliPiano);
}

// What must not change when a file is refused.
struct Impronta {
    // Pointers are compared by address, so an object replaced by an equal copy counts as a change.
    QVector<CustomGraphicFloor*> piani;
    GridRect* foglio = nullptr;
    cameraItem* camera = nullptr;
    customLuceItem* luce = nullptr;
    CustomGraphicFloor* fondazioni = nullptr;
    QVector<Tmateriale*> materiali;
    int comandi = 0;
    bool modificato = false;
    QString nomeFile;
    int elementi = 0;
    double agMax = 0.0;
    double scala = 0.0;
    double sogliaColore = 0.0;
    int normativa = 0;
    int tipoStruttura = 0;
    QString nomeSetto;

    static Impronta di(MainWindow& w, Tsetto* setto)
    {
        Impronta i;
        i.piani = w.piani;
        i.foglio = w.foglio;
        i.camera = w.camera;
        i.luce = w.luce;
        i.fondazioni = w.pianoFondazioni;
        i.materiali = w.materiali;
        i.comandi = w.undoStack->count();
        i.modificato = w.isWindowModified();
        i.nomeFile = w.nomeFile;
        // Counts the items of the whole scene, which catches pieces of a refused file left behind
        // in it.
        i.elementi = w.scene->items().size();
        i.agMax = w.calcoliOrdinaria->datiGenerali.agMax;
        i.scala = w.scalaDisegno;
        i.sogliaColore = w.calcoliOrdinaria->scalaColori[0].soglia;
        i.normativa = w.normativa;
        i.tipoStruttura = w.tipoStruttura;
        // Reads the wall itself, so the wall must still be alive: a second print after a refusal
        // relies on the loader not having deleted it.
        i.nomeSetto = setto->nome;
        return i;
    }

    // All sixteen fields take part. A new one has to be added both in di() and here, or a change
    // to it goes unnoticed.
    bool operator==(const Impronta& o) const
    {
        return piani == o.piani && foglio == o.foglio && camera == o.camera && luce == o.luce
               && fondazioni == o.fondazioni && materiali == o.materiali && comandi == o.comandi
               && modificato == o.modificato && nomeFile == o.nomeFile && elementi == o.elementi
               && agMax == o.agMax && scala == o.scala && sogliaColore == o.sogliaColore && normativa == o.normativa
               && tipoStruttura == o.tipoStruttura && nomeSetto == o.nomeSetto;
    }
};

// A window with an open project that a refused file must leave alone: one
// wall with a name, an edit on the undo stack, the document modified.
struct ProgettoAperto {
    MainWindow w;
    Tsetto* setto = nullptr;

    ProgettoAperto()
    {
        // The floor owns the wall and the undo stack owns the command, so nothing needs to be
        // freed here.
        setto = new Tsetto(QLineF(0, 0, 400, 0), w.piani.first());
        setto->nome = QStringLiteral("1-1");
        w.undoStack->push(new QUndoCommand(QStringLiteral("modifica")));
        w.calcoliOrdinaria->datiGenerali.agMax = 0.2;
        w.setWindowModified(true);
        w.nomeFile = QStringLiteral("aperto.pltw");
    }
};

}  // namespace

void TestCSerialize::andataERitorno()
{
    QTemporaryDir dir;
    QString percorso;
    {
        // The writing window is destroyed at the end of this block, so what b shows can only come
        // from the file.
        MainWindow a;
        costruisciProgettoRicco(a);
        percorso = dir.filePath(QStringLiteral("ricco.pltw"));
        QVERIFY(CSerialize::saveGraphics(percorso, &a));
    }

    MainWindow b;
    // Remembered to check below that loading, which replaces the materials, neither replaces nor
    // frees the template.
    Tmateriale* modello = b.materialeDefault;
    CatturaMessaggi messaggi;
    QVERIFY(b.loadFile(percorso));
    QCOMPARE(messaggi.quanti(), 0);

    // Sheet, camera and light marker.
    QCOMPARE(b.foglio->rect(), QRectF(0, -2000, 3000, 2000));
    QCOMPARE(b.foglio->pos(), QPointF(100, -50));
    QCOMPARE(b.foglio->intervallo, 50.0);
    QVERIFY(b.foglio->isEnabled());
    QCOMPARE(b.camera->line(), QLineF(100, 200, 300, 400));
    QCOMPARE(b.camera->pos(), QPointF(5, 5));
    QCOMPARE(b.camera->quotaCamera, 2.5);
    QCOMPARE(b.camera->quotaOsservato, 1.25);
    QCOMPARE(b.camera->quotaLuce, 12.0);
    QCOMPARE(b.camera->angoloDiCampo, 45.0);
    QCOMPARE(b.camera->ampiezzaCampo, 20.0);
    QCOMPARE(b.camera->distanzaMinima, 0.1);
    QCOMPARE(b.camera->distanzaMassima, 800.0);
    QCOMPARE(b.camera->coloreSfondo, QColor(10, 20, 30, 40));
    QCOMPARE(b.camera->zValue(), 100000.0);
    // The saved posizioneLuce of (-50, 60) is checked through the marker, which must have moved
    // there.
    QCOMPARE(b.luce->pos(), QPointF(-50, 60));
    QCOMPARE(b.luce->scene(), b.scene);

    // General data, with the values of the trailing block.
    const TGeneraliOrdNTE& g = b.calcoliOrdinaria->datiGenerali;
    QCOMPARE(g.Descriz, QStringLiteral("Edificio di prova"));
    QCOMPARE(g.agMax, 0.31);
    QCOMPARE(g.zona, 3);
    QCOMPARE(g.catSuolo, 4);
    QCOMPARE(g.classeMalta, QStringLiteral("M10"));
    QCOMPARE(g.tipoCalcolo, 2);
    QVERIFY(!g.vincolati);
    QCOMPARE(g.sismaVerticale, 1);
    QCOMPARE(g.PresVento, 95.0);
    QCOMPARE(g.C1, 0.7);
    QCOMPARE(g.C2, 0.35);
    QCOMPARE(g.Copriferro, 0.2);
    QCOMPARE(g.tensioneCalcolo, 4100.0);
    QCOMPARE(g.moduloElastico, 2050000.0);
    QCOMPARE(g.gammaEOrd, 1.2);
    QCOMPARE(g.Snellezza, 12.0);
    QVERIFY(b.calcoliOrdinaria->primoPianoInterrato);

    // Structure kind, code edition and switches, with their menus.
    QCOMPARE(b.tipoStruttura, 1);
    QVERIFY(b.ui->actionMuratura_armata->isChecked());
    QVERIFY(!b.ui->actionMuratura_ordinaria->isChecked());
    QCOMPARE(b.normativa, 1);
    QVERIFY(b.ui->actionNTC_2008->isChecked());
    QVERIFY(!b.ui->actionNTC_2018->isChecked());
    // With the 2008 edition the ordinary and block calculations expect 0.003 and the reinforced
    // one 0.005. The limits follow from the edition: the header in scriviTesta has no field for
    // them.
    QCOMPARE(b.calcoliOrdinaria->limiteSpostamento, 0.003);
    QCOMPARE(b.calcoliBlocchi->limiteSpostamento, 0.003);
    QCOMPARE(b.calcoliArmata->limiteSpostamento, 0.005);
    QVERIFY(b.sismaBonus && b.ui->actionSisma_Bonus->isChecked());
    QVERIFY(!b.verificaTaglio && !b.ui->actionVerifica_a_taglio->isChecked());
    QVERIFY(!b.verificaRibaltamento && !b.ui->actionVerifica_ribaltamento->isChecked());
    QVERIFY(b.verificaOrtogonale && b.verificaPressoflessione);

    // Settings blocks and reinforcement.
    QCOMPARE(b.calcoliOrdinaria->scalaColori[2].colore, QColor(1, 2, 3, 4));
    QCOMPARE(b.calcoliOrdinaria->scalaColori[2].soglia, 1.1);
    QCOMPARE(b.scalaDisegno, 50.0);
    QVERIFY(!b.vediGriglia && !b.vediNumeriCarichi && b.bloccoElementiGrafici && !b.bloccoFoglio);
    QCOMPARE(b.calcoliArmata->generaliArmata.descrizione, QStringLiteral("Barre"));
    QCOMPARE(b.calcoliArmata->generaliArmata.diam_prin, 20.0);
    QCOMPARE(b.calcoliArmata->generaliArmata.num_strati_vert, 1);

    // Materials: exactly the file's, in its order; the template of new rows
    // survives.
    QCOMPARE(b.materiali.size(), 2);
    QCOMPARE(b.materiali[0]->nome, QStringLiteral("Tufo"));
    QCOMPARE(b.materiali[0]->retino, qint16(7));
    QCOMPARE(b.materiali[0]->fk, 150.0);
    QCOMPARE(b.materiali[1]->nome, QStringLiteral("Mattoni"));
    QCOMPARE(b.materiali[1]->tipoMuratura, 1);
    QCOMPARE(b.materialeDefault, modello);
    QCOMPARE(modello->nome, QStringLiteral("Materiale 1"));

    // Foundation floor: the live strip only, with its stored name.
    const auto strisce = figli<Tfondrec>(b.pianoFondazioni, tipo(TipoElemento::Tfondrec));
    QCOMPARE(strisce.size(), 1);
    QCOMPARE(strisce[0]->nome, QStringLiteral("f-9"));
    QCOMPARE(strisce[0]->Lz, 1.2);
    QCOMPARE(strisce[0]->Ly, 0.8);
    QCOMPARE(strisce[0]->semiLarghezza, 40.0);
    QCOMPARE(strisce[0]->selectionPolygon.size(), 4);

    // Floors: the deleted one is gone; flags and levels kept.
    QCOMPARE(b.piani.size(), 2);
    CustomGraphicFloor* terra = b.piani[0];
    CustomGraphicFloor* primo = b.piani[1];
    QCOMPARE(terra->nome, QStringLiteral("Terra"));
    QCOMPARE(terra->quota, 3.0);
    QVERIFY(!terra->rigido);
    QVERIFY(terra->interrato);
    QCOMPARE(primo->nome, QStringLiteral("Primo"));
    QCOMPARE(primo->quota, 6.0);
    QVERIFY(!primo->interrato);
    QVERIFY(!primo->visibile && !primo->isVisible());
    QCOMPARE(figli<QGraphicsTextItem>(primo, QGraphicsTextItem::Type).size(), 1);

    // The live wall with its data, renamed, outline and grips rebuilt.
    const auto setti = figli<Tsetto>(terra, tipo(TipoElemento::Tsetto));
    QCOMPARE(setti.size(), 1);
    Tsetto* setto = setti[0];
    QCOMPARE(setto->line(), QLineF(0, 0, 500, 0));
    QCOMPARE(setto->nome, QStringLiteral("1-1"));
    QCOMPARE(setto->Lx, 5.0);
    QCOMPARE(setto->Lz, 3.2);
    QCOMPARE(setto->Ly, 0.3);
    QCOMPARE(setto->NumMat, 1);
    QCOMPARE(setto->vincolo, 1);
    QVERIFY(setto->esterno);
    QCOMPARE(setto->PrPermanente, 1.5);
    QCOMPARE(setto->PrEsercizio, 0.75);
    QCOMPARE(setto->risega, 0.1);
    QCOMPARE(setto->ForzaSuperioreResistente, 2.5);
    QCOMPARE(setto->ForzaSuperioreSpingente, 0.5);
    QCOMPARE(setto->classeColore, 5);
    QCOMPARE(setto->selectionPolygon.size(), 4);
    // The grips come with the first selection.
    QCOMPARE(figli<QGraphicsItem>(setto, tipo(TipoElemento::rectHandle)).size(), 0);
    setto->setSelected(true);
    QCOMPARE(figli<QGraphicsItem>(setto, tipo(TipoElemento::rectHandle)).size(), 6);
    setto->setSelected(false);
    QCOMPARE(figli<QGraphicsItem>(setto, tipo(TipoElemento::LabelItem)).size(), 1);

    const auto carichi = figli<TPolCar>(setto, tipo(TipoElemento::TPolCar));
    QCOMPARE(carichi.size(), 1);
    TPolCar* carico = carichi[0];
    QCOMPARE(carico->polygon(), QPolygonF({QPointF(0, 0), QPointF(500, 0), QPointF(500, -300), QPointF(0, -300)}));
    QCOMPARE(carico->PesoProprio, 0.4);
    QCOMPARE(carico->CarichiPerm, 0.2);
    QCOMPARE(carico->CarichiEser, 0.3);
    QCOMPARE(carico->Descrizione, QStringLiteral("Solaio"));
    QCOMPARE(carico->colore, QColor(12, 34, 56));
    QCOMPARE(carico->psiSisma, 0.3);
    QCOMPARE(carico->psiVento, 0.6);
    QCOMPARE(carico->nome, QStringLiteral("(1-1)"));
    QCOMPARE(figli<CustomPolygonItem>(setto, tipo(TipoElemento::CustomPolygonItem)).size(), 1);

    const auto linee = figli<CustomLineItem>(terra, tipo(TipoElemento::CustomLineItem));
    QCOMPARE(linee.size(), 1);
    QCOMPARE(linee[0]->line(), QLineF(0, 300, 200, 300));
    QCOMPARE(linee[0]->pos(), QPointF(3, 4));
    QCOMPARE(linee[0]->semiLarghezza, 12.0);

    // Text: editable in place whatever it was, locked with the graphics.
    const auto testi = figli<QGraphicsTextItem>(terra, QGraphicsTextItem::Type);
    QCOMPARE(testi.size(), 1);
    QCOMPARE(testi[0]->toPlainText(), QStringLiteral("Nota importante"));
    QCOMPARE(testi[0]->font().family(), QStringLiteral("Courier"));
    QCOMPARE(testi[0]->font().pointSize(), 14);
    QCOMPARE(testi[0]->rotation(), 15.0);
    QCOMPARE(testi[0]->scale(), 1.5);
    QCOMPARE(testi[0]->pos(), QPointF(50, 50));
    QCOMPARE(testi[0]->opacity(), 0.75);
    QCOMPARE(testi[0]->textInteractionFlags(), Qt::TextEditorInteraction);
    QVERIFY(!testi[0]->isEnabled());

    // Picture: the deleted one is gone.
    const auto immagini = figli<QGraphicsPixmapItem>(terra, QGraphicsPixmapItem::Type);
    QCOMPARE(immagini.size(), 1);
    QCOMPARE(immagini[0]->pixmap().size(), QSize(4, 3));
    QCOMPARE(immagini[0]->pixmap().toImage().pixelColor(1, 1), QColor(200, 100, 50));
    QCOMPARE(immagini[0]->offset(), QPointF(2, 3));
    QCOMPARE(immagini[0]->pos(), QPointF(10, -10));
    QCOMPARE(immagini[0]->opacity(), 0.625);

    // Imported drawing with its whole tree.
    const auto livelli = figli<DXFGraphicsItem>(terra, tipo(TipoElemento::DXFGraphicsItem));
    QCOMPARE(livelli.size(), 1);
    DXFGraphicsItem* livello = livelli[0];
    QCOMPARE(livello->nome, QStringLiteral("disegno.dxf"));
    QCOMPARE(livello->opacity(), 0.5);
    QCOMPARE(livello->pos(), QPointF(-20, 30));
    QVERIFY(!livello->isEnabled());
    const auto radici = figli<CustomGraphicFloor>(livello, tipo(TipoElemento::CustomGraphicFloor));
    QCOMPARE(radici.size(), 1);
    QCOMPARE(radici[0]->nome, QStringLiteral("DXFRoot"));
    QCOMPARE(radici[0]->acceptedMouseButtons(), Qt::NoButton);
    const auto cornici = figli<QGraphicsRectItem>(livello, QGraphicsRectItem::Type);
    QCOMPARE(cornici.size(), 1);
    QCOMPARE(cornici[0]->acceptedMouseButtons(), Qt::NoButton);
    QCOMPARE(cornici[0]->rotation(), 10.0);
    QVERIFY(cornici[0]->pen().isCosmetic());
    QCOMPARE(cornici[0]->pen().style(), Qt::DashLine);
    const auto gruppi = figli<CustomGraphicFloor>(radici[0], tipo(TipoElemento::CustomGraphicFloor));
    QCOMPARE(gruppi.size(), 1);
    CustomGraphicFloor* gruppo = gruppi[0];
    const auto segmenti = lineeDisegno(gruppo);
    QCOMPARE(segmenti.size(), 1);
    QCOMPARE(segmenti[0].linea, QLineF(0, 0, 100, 50));
    QCOMPARE(segmenti[0].penna.dashPattern(), QVector<qreal>({3, 1, 1, 1}));
    QVERIFY(segmenti[0].item->acceptedMouseButtons() != Qt::NoButton);
    // The line's grips come when the pointer first needs them.
    QCOMPARE(figli<QGraphicsItem>(segmenti[0].item, tipo(TipoElemento::dxfHandle)).size(), 0);
    // The end of the line in scene coordinates. A point half a unit off on both axes must snap
    // onto it, and the search for it creates the line's three grips. The path's grips are there
    // without such a search.
    const QPointF fine = segmenti[0].inScena().p2();
    QCOMPARE(b.scene->aggiustaPunto(fine + QPointF(0.5, 0.5)), fine);
    QCOMPARE(figli<QGraphicsItem>(segmenti[0].item, tipo(TipoElemento::dxfHandle)).size(), 3);
    const auto curve = figli<QGraphicsPathItem>(gruppo, QGraphicsPathItem::Type);
    QCOMPARE(curve.size(), 1);
    QCOMPARE(curve[0]->path().elementCount(), 6);
    QCOMPARE(curve[0]->pen().brush().style(), Qt::LinearGradientPattern);
    QVERIFY(!figli<QGraphicsItem>(curve[0], tipo(TipoElemento::dxfHandle)).isEmpty());
    const auto ellissi = figli<QGraphicsEllipseItem>(gruppo, QGraphicsEllipseItem::Type);
    QCOMPARE(ellissi.size(), 1);
    QCOMPARE(ellissi[0]->rect(), QRectF(0, 0, 30, 20));
    const auto scritte = figli<QGraphicsSimpleTextItem>(gruppo, QGraphicsSimpleTextItem::Type);
    QCOMPARE(scritte.size(), 1);
    QCOMPARE(scritte[0]->text(), QStringLiteral("Quota 3.00"));
    QCOMPARE(scritte[0]->brush().color(), QColor(9, 8, 7));
    QCOMPARE(scritte[0]->rotation(), 30.0);
    QCOMPARE(scritte[0]->transformOriginPoint(), QPointF(5, 5));

    // Saving the project read gives the same file.
    const QString copia = dir.filePath(QStringLiteral("copia.pltw"));
    QVERIFY(CSerialize::saveGraphics(copia, &b));
    // The grips created on b since the load must not show up in the copy; otherwise the offset of
    // the first byte that differs would come back instead of -1.
    QCOMPARE(primaDifferenza(leggiFile(copia), leggiFile(percorso)), -1);
}

// Pins the file format to bytes kept outside the program. The fields are set by hand and not left
// at the window's defaults, so a changed default does not alter the bytes. A newly saved field
// needs a value here and its bytes in the hex file.
void TestCSerialize::byteDiRiferimento()
{
    MainWindow w;
    w.foglio->setRect(QRectF(0, -1000, 2000, 1000));
    w.foglio->setPos(0, 0);
    w.foglio->intervallo = 100;
    w.camera->setLine(QLineF(1000, 500, 1000, -500));
    w.camera->setPos(0, 0);
    w.camera->quotaCamera = 1.75;
    w.camera->quotaOsservato = 1.5;
    w.camera->posizioneLuce = QPointF(-100, 100);
    w.camera->quotaLuce = 30;
    w.camera->angoloDiCampo = 60;
    w.camera->ampiezzaCampo = 32;
    w.camera->distanzaMinima = 0.5;
    w.camera->distanzaMassima = 1024;
    w.camera->coloreSfondo = QColor(170, 170, 170);

    TGeneraliOrdNTE& g = w.calcoliOrdinaria->datiGenerali;
    g.Descriz = QStringLiteral("G");
    // Fractions such as 0.25, 0.375 and 2.25 are exact in binary and easy to write in the hex
    // file: 0.25 is 3fd0000000000000.
    g.agMax = 0.25;
    g.agMaxSLE = 0.125;
    g.f0 = 2.5;
    g.f0SLE = 2.25;
    g.tcInizio = 0.5;
    g.tcInizioSLE = 0.25;
    g.st = 1;
    g.fs = 2;
    g.viscosita = 5;
    g.psi = 0.25;
    g.rappBH = 0.375;
    g.gammaMord = 1;
    g.PresVento = 80;
    g.psiVento = 0.5;
    g.tipoCalcolo = 1;
    g.vincolati = true;
    g.sismaVerticale = 0;
    g.zona = 2;
    g.catSuolo = 3;
    g.classeMalta = QStringLiteral("M5");
    g.C1 = 0.75;
    g.C2 = 0.375;
    g.Copriferro = 0.125;
    g.tensioneCalcolo = 4000;
    g.moduloElastico = 2097152;
    g.gammaEOrd = 1.25;
    g.Snellezza = 10;
    w.calcoliOrdinaria->primoPianoInterrato = false;

    w.tipoStruttura = 2;
    w.normativa = 0;
    w.sismaBonus = false;
    w.verificaOrtogonale = true;
    w.verificaPressoflessione = true;
    w.verificaRibaltamento = false;
    w.verificaTaglio = true;
    const QColor colori[6] = {QColor(255, 0, 0), QColor(0, 255, 0),   QColor(0, 0, 255),
                              QColor(255, 255, 0), QColor(0, 255, 255), QColor(255, 0, 255)};
    for (int i = 0; i < 6; ++i)
        w.calcoliOrdinaria->scalaColori[i] = {colori[i], 0.5 * (i + 1)};
    w.scalaDisegno = 100;
    w.vediGriglia = w.vediFondazioni = w.vediNumeriSetti = true;
    w.vediNumeriCarichi = false;
    w.vediNumeriFondazioni = w.vediRetiniSetti = w.vediRetiniCarichi = true;
    w.bloccoElementiGrafici = w.bloccoFondazioni = false;
    w.bloccoFoglio = true;

    TGeneraliOrdNTC_MArm& a = w.calcoliArmata->generaliArmata;
    a.descrizione = QStringLiteral("A");
    a.tens_sner = 4500;
    a.diam_prin = 16;
    a.diam_oriz = 8;
    a.num_ferri = 2;
    a.dist_fra = 0.5;
    a.num_strati_vert = 2;
    a.copriferro_vert = 0.0625;
    a.diam_vert = 12;
    a.dist_vert = 0.25;
    a.coeffRidResistenza = 0.75;

    auto* m = new Tmateriale;
    m->nome = QStringLiteral("M");
    m->retino = 3;
    m->G = 40000;
    m->E = 120000;
    m->fbk = 600;
    m->fvk = 6;
    m->fvk0 = 6;
    m->fk = 240;
    m->Pesospec = 1.75;
    m->duttil = 1;
    m->gammaEmme = 2.5;
    m->tipoMuratura = 0;
    sostituisciMateriali(w, {m});

    w.pianoFondazioni->nome = QStringLiteral("F");
    w.pianoFondazioni->quota = 0;
    CustomGraphicFloor* p = w.piani.first();
    p->nome = QStringLiteral("P1");
    p->quota = 3;
    p->setPos(0, 0);
    p->visibile = true;
    p->attenuato = p->bloccato = p->cancellato = false;
    p->rigido = true;
    p->interrato = true;
    // A deleted floor must leave no trace in the bytes: the window that reads them back at the end
    // has one floor.
    auto* cancellato = new CustomGraphicFloor;
    cancellato->cancellato = true;
    w.piani.append(cancellato);
    w.scene->addItem(cancellato);

    // Built without a line, then given its measures one by one. Lx 4 and Xg 2 agree with the line
    // of 400: 400 / 100, and half of that.
    auto* setto = new Tsetto(p);
    setto->setLine(QLineF(0, 0, 400, 0));
    setto->NumMat = 0;
    setto->Lx = 4;
    setto->Lz = 3;
    setto->Ly = 0.25;
    setto->Xg = 2;
    setto->Yg = 0;
    setto->PrPermanente = 0.5;
    setto->PrEsercizio = 0.25;
    setto->risega = 0;
    setto->angolo = 0;
    setto->ForzaSuperioreResistente = 1;
    setto->ForzaSuperioreSpingente = 0.5;
    setto->vincolo = 2;
    setto->esterno = true;
    setto->nome = QStringLiteral("1-1");
    auto* carico = new TPolCar(setto);
    carico->setPolygon(QPolygonF({QPointF(0, 0), QPointF(400, 0), QPointF(400, -200)}));
    carico->createSelectionPolygon();
    carico->colore = QColor(0, 255, 0);
    carico->PesoProprio = 0.5;
    carico->CarichiPerm = 0.25;
    carico->CarichiEser = 0.125;
    carico->Descrizione = QStringLiteral("S");
    carico->psiSisma = 0.25;
    carico->psiVento = 0.5;

    QTemporaryDir dir;
    const QString percorso = dir.filePath(QStringLiteral("minimo.pltw"));
    QVERIFY(CSerialize::saveGraphics(percorso, &w));
    // If the golden file is not found, the path is empty and so are the bytes; the next check
    // reports that, before the comparison can blame the writer.
    const QByteArray attesi = leggiHex(QFINDTESTDATA("../data/progetto_minimo.hex"));
    QVERIFY(!attesi.isEmpty());
    QCOMPARE(primaDifferenza(leggiFile(percorso), attesi), -1);

    // The file written by hand reads back into a fresh window.
    MainWindow letta;
    QVERIFY(letta.loadFile(scrivi(dir, QStringLiteral("amano.pltw"), attesi)));
    QCOMPARE(letta.piani.size(), 1);
    QVERIFY(letta.piani[0]->interrato);
    QCOMPARE(letta.calcoliOrdinaria->datiGenerali.moduloElastico, 2097152.0);
    QCOMPARE(letta.calcoliOrdinaria->scalaColori[5].colore, QColor(255, 0, 255));
    const auto setti = figli<Tsetto>(letta.piani[0], tipo(TipoElemento::Tsetto));
    QCOMPARE(setti.size(), 1);
    // Half of Ly 0.25 at 100 units: 25 / 2 = 12.5. This test never sets semiLarghezza itself.
    QCOMPARE(setti[0]->semiLarghezza, 12.5);
    QCOMPARE(figli<TPolCar>(setti[0], tipo(TipoElemento::TPolCar)).first()->nome, QStringLiteral("(1-1)"));
}

void TestCSerialize::versioniPrecedenti_data()
{
    QTest::addColumn<int>("versione");
    QTest::newRow("100") << 100;
    QTest::newRow("101") << 101;
    QTest::newRow("102") << 102;
    QTest::newRow("103") << 103;
}

// Loads the same content in each of the four layouts: a picture, a text and an imported layer on
// one floor. Each of the three records ends with a child count of 0; the fields before it depend
// on the version.
void TestCSerialize::versioniPrecedenti()
{
    QFETCH(int, versione);
    const QByteArray dati = progettoAMano(versione, 3, [versione](QDataStream& s) {
        QPixmap pm(2, 2);
        pm.fill(Qt::red);
        s << qint32(QGraphicsPixmapItem::Type) << QPointF(1, 2) << pm << QPointF(3, 4) << QTransform();
        if (versione >= 101)
            s << 0.5;
        s << qint32(0);
        s << qint32(QGraphicsTextItem::Type) << QStringLiteral("ciao") << 0.0 << 1.0 << QPointF(0, 0) << QFont()
          << QTransform();
        if (versione >= 101)
            s << 0.5;
        s << qint32(0);
        s << qint32(tipo(TipoElemento::DXFGraphicsItem)) << QPointF(0, 0) << true << false << false << false
          << QStringLiteral("vecchio.dxf") << 0.0;
        // In a layer the rigid flag of 103 comes before the opacity of 101, so a version 101 layer
        // goes straight from the level to the opacity.
        if (versione >= 103)
            s << true;
        if (versione >= 101)
            s << 0.5;
        s << qint32(0);
    });

    MainWindow w;
    // A position that must not survive the load: files before 102 carry none and are expected to
    // give (0, 0), not (11, 22).
    w.foglio->setPos(11, 22);
    QTemporaryDir dir;
    QVERIFY(w.loadFile(scrivi(dir, QStringLiteral("vecchio.pltw"), dati)));
    QCOMPARE(w.versioneFile, versione);

    // Structure kind and switches from 101, code edition and sheet position
    // from 102, the rigid flag from 103; older files keep the window's.
    QCOMPARE(w.tipoStruttura, versione >= 101 ? 1 : 2);
    QCOMPARE(w.sismaBonus, versione >= 101);
    QCOMPARE(w.verificaOrtogonale, versione < 101);
    QCOMPARE(w.normativa, versione >= 102 ? 1 : 0);
    QCOMPARE(w.calcoliArmata->limiteSpostamento, versione >= 102 ? 0.005 : 0.003);
    QCOMPARE(w.foglio->pos(), versione >= 102 ? QPointF(40, -60) : QPointF(0, 0));
    QCOMPARE(w.foglio->intervallo, 25.0);
    QCOMPARE(w.scalaDisegno, 200.0);
    QCOMPARE(w.materiali.size(), 1);
    QCOMPARE(w.materiali[0]->nome, QStringLiteral("Pietra"));
    QCOMPARE(w.piani.size(), 1);
    // scriviPiano was given false for this floor. Before 103 the flag is not in the file and the
    // floor comes out rigid.
    QCOMPARE(w.piani[0]->rigido, versione < 103);

    // Opacity of pictures, texts and layers from 101.
    CustomGraphicFloor* terra = w.piani[0];
    const double opacita = versione >= 101 ? 0.5 : 1.0;
    QCOMPARE(figli<QGraphicsPixmapItem>(terra, QGraphicsPixmapItem::Type).first()->opacity(), opacita);
    QCOMPARE(figli<QGraphicsTextItem>(terra, QGraphicsTextItem::Type).first()->opacity(), opacita);
    // Without a stored opacity a layer comes out at 0.7, while pictures and texts get 1.0.
    QCOMPARE(figli<DXFGraphicsItem>(terra, tipo(TipoElemento::DXFGraphicsItem)).first()->opacity(),
             versione >= 101 ? 0.5 : 0.7);
}

void TestCSerialize::fileSenzaCoda()
{
    // A file in the plain layout opens with the record's defaults of the
    // settings it lacks, not with those of the project open before.
    MainWindow w;
    // Values unlike the defaults go in first; otherwise a load that forgot to reset them would
    // pass unnoticed.
    w.calcoliOrdinaria->datiGenerali.C1 = 0.1;
    w.calcoliOrdinaria->datiGenerali.Snellezza = 99;
    w.calcoliOrdinaria->primoPianoInterrato = true;
    w.piani[0]->interrato = true;
    QTemporaryDir dir;
    QVERIFY(w.loadFile(scrivi(dir, QStringLiteral("semplice.pltw"), progettoConFigli(0, {}))));
    const TGeneraliOrdNTE predefiniti;
    QCOMPARE(w.calcoliOrdinaria->datiGenerali.C1, predefiniti.C1);
    QCOMPARE(w.calcoliOrdinaria->datiGenerali.Snellezza, predefiniti.Snellezza);
    QVERIFY(!w.calcoliOrdinaria->primoPianoInterrato);
    QVERIFY(!w.piani[0]->interrato);
}

void TestCSerialize::codaDiUnaVersioneSuccessiva()
{
    // A later layout of the trailing block appends fields; this reader takes
    // the ones it knows and skips the rest.
    QByteArray dati = progettoConFigli(0, {});
    QDataStream s(&dati, QIODevice::Append);
    s.setVersion(17);
    // After the marker come the layout number and the length in bytes of what follows. 62 is seven
    // doubles (56), a bool, a 4-byte count of floors and one bool per floor, here one floor. The
    // other 16 are the two doubles this reader does not know, and the length tells it how much to
    // skip.
    s << CSerialize::marcaCoda << qint32(2) << qint32(62 + 16);
    s << 0.6 << 0.3 << 0.1 << 3800.0 << 2000000.0 << 1.1 << 8.0 << true << qint32(1) << true;
    s << 1.0 << 2.0;

    MainWindow w;
    QTemporaryDir dir;
    QVERIFY(w.loadFile(scrivi(dir, QStringLiteral("futuro.pltw"), dati)));
    QCOMPARE(w.calcoliOrdinaria->datiGenerali.C2, 0.3);
    QCOMPARE(w.calcoliOrdinaria->datiGenerali.Snellezza, 8.0);
    QVERIFY(w.calcoliOrdinaria->primoPianoInterrato);
    QVERIFY(w.piani[0]->interrato);
}

void TestCSerialize::figliSalvati()
{
    // Walls, strips and load polygons count by their deleted flag, anything
    // else by being hidden itself; hiding the parent hides nothing here.
    CustomGraphicFloor piano;
    auto* vivo = new Tsetto(&piano);
    auto* nascostoVivo = new Tsetto(&piano);
    nascostoVivo->hide();
    auto* cancellato = new Tsetto(&piano);
    cancellato->cancellato = true;
    auto* carico = new TPolCar(vivo);
    auto* caricoCancellato = new TPolCar(vivo);
    caricoCancellato->cancellato = true;
    auto* testo = new QGraphicsTextItem(&piano);
    auto* testoNascosto = new QGraphicsTextItem(&piano);
    testoNascosto->hide();
    // Hidden after its children were made, so Qt now reports them as invisible too. The expected
    // list still holds two of them that are not deleted, so isVisible() cannot be the criterion.
    piano.hide();
    Q_UNUSED(cancellato);

    const QList<QGraphicsItem*> salvati = CSerialize::childVisibleItems(&piano);
    // The order is part of the expectation: the children come back in the order they were created.
    QCOMPARE(salvati, QList<QGraphicsItem*>({vivo, nascostoVivo, testo}));
    QCOMPARE(CSerialize::childVisibleItems(vivo), QList<QGraphicsItem*>({carico}));
}

void TestCSerialize::fileDanneggiati_data()
{
    QTest::addColumn<QByteArray>("dati");

    // Each row made with it has one floor that announces one child, so the reader gets through a
    // valid header and two floors before it meets the damage.
    const auto figlio = [](const std::function<void(QDataStream&)>& f) { return progettoConFigli(1, f); };
    QByteArray valido = progettoConFigli(0, {});

    QTest::newRow("vuoto") << QByteArray();
    QTest::newRow("testo") << QByteArray("Questo non e' un progetto di Pilastrix.\n");
    QTest::newRow("magia errata") << progettoAMano(103, 0, {}, 0xA0B0C0D1u);
    // 99 and 104 lie just outside the range of 100 to 103 that versioniPrecedenti loads.
    QTest::newRow("versione 99") << progettoAMano(99, 0, {});
    QTest::newRow("versione 104") << progettoAMano(104, 0, {});
    // Eight bytes are the magic number and the version, both valid, with nothing behind them.
    QTest::newRow("solo intestazione") << valido.left(8);

    // Forged counts handed to Qt's own readers would allocate or loop.
    QTest::newRow("poligono da 2e8 vertici") << figlio([](QDataStream& s) {
        // A vertex takes 16 bytes, so this count announces 3.2 GB while the file holds a single
        // point.
        s << qint32(tipo(TipoElemento::CustomPolygonItem)) << quint32(200000000) << 1.0 << 2.0;
    });
    QTest::newRow("poligono di carico da 2e8 vertici") << figlio([](QDataStream& s) {
        s << qint32(tipo(TipoElemento::TPolCar)) << quint32(200000000);
    });
    QTest::newRow("penna con 1e9 trattini") << figlio([](QDataStream& s) {
        s << qint32(QGraphicsLineItem::Type) << QLineF(0, 0, 1, 1) << QPointF(0, 0);
        // Written field by field as Qt streams a pen: style, cap and join packed in 16 bits,
        // cosmetic flag, width, brush, miter limit, number of dashes. At 8 bytes a dash the count
        // asks for 8 GB.
        s << quint16(Qt::CustomDashLine | Qt::SquareCap | Qt::BevelJoin) << false << 1.0 << QBrush(Qt::black) << 2.0
          << quint32(1000000000) << 1.0;
    });
    // A path element takes 20 bytes, a 4-byte kind and two doubles, so the count promises 1 GB and
    // the file ends right after it.
    QTest::newRow("percorso da 5e7 elementi in 4 byte")
        << figlio([](QDataStream& s) { s << qint32(QGraphicsPathItem::Type) << qint32(50000000); });
    QTest::newRow("percorso con curva spezzata") << figlio([](QDataStream& s) {
        // Element kind 2 opens a cubic curve and must be followed by two data elements, but the
        // path ends with it. The number of elements is true, so only a check of their sequence can
        // tell.
        s << qint32(QGraphicsPathItem::Type) << qint32(2) << qint32(0) << 0.0 << 0.0 << qint32(2) << 1.0 << 1.0
          << qint32(0) << qint32(0) << QPointF() << QPen() << QTransform() << qint32(0);
    });
    QTest::newRow("percorso con inizio fuori dagli elementi") << figlio([](QDataStream& s) {
        // The 7 is the index at which the last subpath starts; with one element in the path only
        // index 0 exists.
        s << qint32(QGraphicsPathItem::Type) << qint32(1) << qint32(0) << 0.0 << 0.0 << qint32(7) << qint32(0)
          << QPointF() << QPen() << QTransform() << qint32(0);
    });
    QTest::newRow("brush con 1e9 fermate") << figlio([](QDataStream& s) {
        s << qint32(QGraphicsSimpleTextItem::Type) << QStringLiteral("x") << QPointF() << QPen() << QFont()
          << QPointF() << 0.0;
        // After style and colour, a gradient brush streams four integers, for its type, spread and
        // two modes, and then the number of its stops.
        s << quint8(Qt::LinearGradientPattern) << QColor(Qt::red) << qint32(0) << qint32(0) << qint32(0) << qint32(0)
          << quint32(1000000000);
    });
    QTest::newRow("stringa da 2 GB") << figlio([](QDataStream& s) {
        // The length 0x7ffffff0 is even, so a check for odd lengths lets it pass; it has to be
        // compared with the bytes that remain.
        s << qint32(tipo(TipoElemento::CustomGraphicFloor)) << QPointF() << true << false << false << false
          << quint32(0x7ffffff0);
    });
    QTest::newRow("stringa di lunghezza dispari") << figlio([](QDataStream& s) {
        // Qt streams a string as UTF-16, two bytes a unit, so a length of 3 bytes fits no string.
        s << qint32(tipo(TipoElemento::CustomGraphicFloor)) << QPointF() << true << false << false << false
          << quint32(3) << quint8(0) << quint8(65) << quint8(0) << 0.0 << true << qint32(0);
    });
    QTest::newRow("colore di specie ignota") << figlio([](QDataStream& s) {
        // The brush colour starts with a kind byte of 42, which is no QColor::Spec; the five
        // 16-bit values after it are all there.
        s << qint32(QGraphicsEllipseItem::Type) << QRectF(0, 0, 1, 1) << QPointF() << quint16(Qt::SolidLine)
          << false << 1.0 << quint8(Qt::SolidPattern) << qint8(42) << quint16(0) << quint16(0) << quint16(0)
          << quint16(0) << quint16(0);
    });
    QTest::newRow("immagine di 1e10 pixel") << figlio([](QDataStream& s) {
        // Qt streams a picture as an integer 1 and a PNG. This PNG is put together by hand: the
        // signature, a 13-byte IHDR chunk that announces 100000 by 100000 pixels, and an empty
        // IEND. writeRawData is needed because operator<< would put a length before the
        // characters.
        s << qint32(QGraphicsPixmapItem::Type) << QPointF() << qint32(1);
        s.writeRawData("\x89PNG\r\n\x1a\n", 8);
        s << quint32(13);
        s.writeRawData("IHDR", 4);
        s << quint32(100000) << quint32(100000) << quint8(8) << quint8(6) << quint8(0) << quint8(0) << quint8(0)
          << quint32(0);
        s << quint32(0);
        s.writeRawData("IEND", 4);
        s << quint32(0);
    });
    // 640 MB once decoded at the 8 bytes a pixel of 16-bit channels: within
    // the pixel count of old, beyond the limit of one picture.
    QTest::newRow("immagine a 16 bit di 640 MB") << figlio([](QDataStream& s) {
        s << qint32(QGraphicsPixmapItem::Type) << QPointF() << qint32(1);
        s.writeRawData("\x89PNG\r\n\x1a\n", 8);
        s << quint32(13);
        s.writeRawData("IHDR", 4);
        s << quint32(10000) << quint32(8000) << quint8(16) << quint8(6) << quint8(0) << quint8(0) << quint8(0)
          << quint32(0);
        s << quint32(0);
        s.writeRawData("IEND", 4);
        s << quint32(0);
    });
    QTest::newRow("immagine troncata") << figlio([](QDataStream& s) {
        QPixmap pm(8, 8);
        pm.fill(Qt::blue);
        QByteArray png;
        QDataStream t(&png, QIODevice::WriteOnly);
        t.setVersion(17);
        t << pm;
        s << qint32(QGraphicsPixmapItem::Type) << QPointF();
        // A PNG ends with a 12-byte IEND chunk, so dropping 20 bytes also takes the last 8 of the
        // chunk before it.
        s.writeRawData(png.constData(), png.size() - 20);
    });
    QTest::newRow("posizione non finita") << figlio([](QDataStream& s) {
        s << qint32(tipo(TipoElemento::CustomLineItem)) << QLineF(0, 0, 1, 1) << QPointF(qQNaN(), 0) << 1.0
          << qint32(0);
    });

    // Counts of records.
    QTest::newRow("2^31-1 figli") << figlio([](QDataStream& s) {
        s << qint32(tipo(TipoElemento::CustomGraphicFloor)) << QPointF() << true << false << false << false
          << QStringLiteral("g") << 0.0 << true << qint32(0x7fffffff);
    });
    QTest::newRow("figli negativi") << progettoConFigli(-5, {});
    QTest::newRow("annidamento senza fine") << figlio([](QDataStream& s) {
        // Each floor announces one child and the next floor is that child, 500 levels deep; the
        // innermost announces one that never comes. A reader that calls itself for each level
        // would go as deep as the file says.
        for (int i = 0; i < 500; ++i)
            s << qint32(tipo(TipoElemento::CustomGraphicFloor)) << QPointF() << true << false << false << false
              << QString() << 0.0 << true << qint32(1);
    });
    {
        QByteArray materiali;
        QDataStream s(&materiali, QIODevice::WriteOnly);
        scriviTesta(s, 103);
        // Walks back from the end over the one material, 94 bytes with the six letters of
        // "Pietra", and then over the 4 bytes of the count itself. The hex that replaces them is
        // 1000000000.
        const int conteggio = materiali.size() - (4 + 2 * 6 + 2 + 9 * 8 + 4) - 4;
        materiali.replace(conteggio, 4, QByteArray::fromHex("3b9aca00"));
        QTest::newRow("1e9 materiali") << materiali;
    }
    {
        QByteArray dati;
        QDataStream s(&dati, QIODevice::WriteOnly);
        scriviTesta(s, 103);
        scriviPiano(s, 103, QStringLiteral("F"), 0.0);
        // The foundation floor has no children; then comes the count of floors, with no floor
        // behind it.
        s << qint32(0) << qint32(1000000000);
        QTest::newRow("1e9 piani") << dati;
    }

    // Records that yield no floor where a floor must stand.
    const auto conFondazioni = [](const std::function<void(QDataStream&)>& f) {
        QByteArray dati;
        QDataStream s(&dati, QIODevice::WriteOnly);
        scriviTesta(s, 103);
        // f writes the record that stands where the foundation floor belongs, its child count
        // included; the 0 after it is the number of floors.
        f(s);
        s << qint32(0);
        return dati;
    };
    QTest::newRow("fondazioni di tipo ignoto")
        << conFondazioni([](QDataStream& s) { s << qint32(12345) << qint32(0); });
    QTest::newRow("fondazioni che sono una linea") << conFondazioni([](QDataStream& s) {
        // A complete line record, of a kind that andataERitorno reads back as a child of a floor.
        // What is wrong is its place.
        s << qint32(tipo(TipoElemento::CustomLineItem)) << QLineF(0, 0, 1, 0) << QPointF() << 1.0 << qint32(0);
    });
    {
        QByteArray dati;
        QDataStream s(&dati, QIODevice::WriteOnly);
        scriviTesta(s, 103);
        scriviPiano(s, 103, QStringLiteral("F"), 0.0);
        s << qint32(0) << qint32(1) << qint32(12345) << qint32(0);
        QTest::newRow("piano di tipo ignoto") << dati;
    }

    // Trailing block.
    {
        QByteArray dati = valido;
        QDataStream s(&dati, QIODevice::Append);
        s.setVersion(17);
        s << CSerialize::marcaCoda << qint32(1) << qint32(62);
        // The block counts 3 floors while the project has one. The length is still 62, so the
        // count has to be compared with the floors already read.
        s << 0.6 << 0.3 << 0.1 << 3800.0 << 2000000.0 << 1.1 << 8.0 << true << qint32(3) << true;
        QTest::newRow("coda con altri piani") << dati;
        // Ten bytes fewer leave 52 of the 62 that the block announces.
        QTest::newRow("coda troncata") << dati.left(dati.size() - 10);
    }
    {
        QByteArray dati = valido;
        QDataStream s(&dati, QIODevice::Append);
        s.setVersion(17);
        s << CSerialize::marcaCoda << qint32(1) << qint32(62);
        // The first double of the block is infinite; its length and count of floors are right.
        s << qInf() << 0.3 << 0.1 << 3800.0 << 2000000.0 << 1.1 << 8.0 << true << qint32(1) << true;
        QTest::newRow("coda con valore infinito") << dati;
    }
}

void TestCSerialize::fileDanneggiati()
{
    QFETCH(QByteArray, dati);
    ProgettoAperto aperto;
    MainWindow& w = aperto.w;
    // Taken before the load and from the same window as the later print, since both hold
    // addresses.
    const Impronta prima = Impronta::di(w, aperto.setto);

    QTemporaryDir dir;
    const QString percorso = scrivi(dir, QStringLiteral("danneggiato.pltw"), dati);
    // Created before the load, so that the refusal message is there to be counted.
    CatturaMessaggi messaggi;
    QElapsedTimer tempo;
    tempo.start();
    QVERIFY(!w.loadFile(percorso));
    // The limit catches a reader that works its way through a forged count before it gives up.
    QVERIFY2(tempo.elapsed() < 2000, qPrintable(QString::number(tempo.elapsed())));

    QCOMPARE(messaggi.quanti(), 1);
    QCOMPARE(messaggi.boxes().first().testo, messaggioRifiuto.arg(percorso));
    QVERIFY(Impronta::di(w, aperto.setto) == prima);
    QCOMPARE(aperto.setto->parentItem(), w.piani.first());
    QVERIFY(w.undoStack->canUndo());
}

void TestCSerialize::troncamenti()
{
    QByteArray dati;
    {
        MainWindow a;
        costruisciProgettoRicco(a);
        QTemporaryDir dir;
        const QString percorso = dir.filePath(QStringLiteral("ricco.pltw"));
        QVERIFY(CSerialize::saveGraphics(percorso, &a));
        dati = leggiFile(percorso);
    }
    // Searched from the end, because the same four bytes could also turn up inside an earlier
    // value.
    const int coda = dati.lastIndexOf(QByteArray::fromHex("504c5458"));
    QVERIFY(coda > 0);

    // The plain layout ends before the trailing block: a file cut there is
    // a whole project of the plain layout.
    {
        MainWindow b;
        QTemporaryDir dir;
        QVERIFY(b.loadFile(scrivi(dir, QStringLiteral("semplice.pltw"), dati.left(coda))));
        QCOMPARE(b.piani.size(), 2);
    }

    QVector<int> tagli;
    // Bytes 0 to 399 are cut one by one, the rest at every 37th and the trailing block again one
    // by one. As 37 is odd, the cuts drift through the 4 and 8 byte fields. The first range needs
    // a file of at least 400 bytes: left() past the end would give the whole file, which loads.
    for (int i = 0; i < 400; ++i)
        tagli.append(i);
    for (int i = 400; i < dati.size(); i += 37)
        tagli.append(i);
    for (int i = coda + 1; i < dati.size(); ++i)
        tagli.append(i);

    // One open project takes all the cuts in turn and is compared each time with the same first
    // print, so small changes left by several refusals cannot go unnoticed.
    ProgettoAperto aperto;
    MainWindow& w = aperto.w;
    const Impronta prima = Impronta::di(w, aperto.setto);
    QTemporaryDir dir;
    CatturaMessaggi messaggi;
    QElapsedTimer tempo;
    tempo.start();
    for (int taglio : qAsConst(tagli)) {
        // A cut exactly here loads, as shown above, and would replace the open project.
        if (taglio == coda)
            continue;
        const QString percorso = scrivi(dir, QStringLiteral("troncato.pltw"), dati.left(taglio));
        // Emptied for each cut, so that the count below is of this file alone.
        messaggi.svuota();
        QVERIFY2(!w.loadFile(percorso), qPrintable(QStringLiteral("taglio a %1 byte").arg(taglio)));
        QCOMPARE(messaggi.quanti(), 1);
        QVERIFY2(Impronta::di(w, aperto.setto) == prima, qPrintable(QStringLiteral("taglio a %1 byte").arg(taglio)));
    }
    QVERIFY2(tempo.elapsed() < 60000, qPrintable(QString::number(tempo.elapsed())));
}

void TestCSerialize::bitInvertiti()
{
    QByteArray dati;
    {
        MainWindow a;
        costruisciProgettoRicco(a);
        QTemporaryDir dir;
        const QString percorso = dir.filePath(QStringLiteral("ricco.pltw"));
        QVERIFY(CSerialize::saveGraphics(percorso, &a));
        dati = leggiFile(percorso);
    }

    // Damaged copies of a real project: a refused one leaves the open
    // project exactly as it was; an accepted one (a flipped bit inside a
    // value) is simply a project, and the next copy goes to a fresh window.
    QRandomGenerator casuale(20261217);
    auto aperto = std::make_unique<ProgettoAperto>();
    Impronta prima = Impronta::di(aperto->w, aperto->setto);
    QTemporaryDir dir;
    CatturaMessaggi messaggi;
    QElapsedTimer tempo;
    tempo.start();
    int rifiutati = 0;
    // The generator starts from a fixed seed, so each run makes the same damage and a failing
    // trial number can be repeated.
    for (int prova = 0; prova < 1000; ++prova) {
        QByteArray copia = dati;
        const int inversioni = 1 + int(casuale.bounded(4));
        for (int k = 0; k < inversioni; ++k) {
            const int posizione = int(casuale.bounded(copia.size()));
            // XOR with a single bit flips it: bit 3 turns 0x41 into 0x49. A bit drawn twice in one
            // trial is back as it was.
            copia[posizione] = char(copia[posizione] ^ char(1 << casuale.bounded(8)));
        }
        const QString percorso = scrivi(dir, QStringLiteral("invertito.pltw"), copia);
        messaggi.svuota();
        if (aperto->w.loadFile(percorso)) {
            // After an accepted file the window holds another project and the old wall may be
            // gone. The print has to be renewed together with the window, because it holds
            // addresses of the old one.
            aperto = std::make_unique<ProgettoAperto>();
            prima = Impronta::di(aperto->w, aperto->setto);
            continue;
        }
        ++rifiutati;
        QCOMPARE(messaggi.quanti(), 1);
        QVERIFY2(Impronta::di(aperto->w, aperto->setto) == prima, qPrintable(QStringLiteral("prova %1").arg(prova)));
    }
    // Without a single refusal the comparison in the loop would never have run.
    QVERIFY(rifiutati > 0);
    QVERIFY2(tempo.elapsed() < 120000, qPrintable(QString::number(tempo.elapsed())));
}

// The last two tests are defined below this point; their declarations in the class are enough for
// the list of slots.
PILASTRIX_TEST_MAIN(TestCSerialize)
#include "tst_cserialize.moc"

// A text item of a project names images and style sheets anywhere; opening
// the project loads none of them, drops the pictures held inline and keeps
// the text. The pictures named are red: were one loaded, the item would
// draw red.
void TestCSerialize::testiSenzaRisorse_data()
{
    QTest::addColumn<QString>("html");
    // /dev/zero never ends, so an attempt to read it to the end would not return.
    QTest::newRow("dispositivo senza fine") << QStringLiteral("<p>testo<img src=\"/dev/zero\"></p>");
    // A path, a file URL and a path with ".." all lead to the same device, so recognising one
    // spelling would not be enough.
    QTest::newRow("tre nomi dello stesso") << QStringLiteral(
        "<p>testo<img src=\"/dev/zero\"><img src=\"file:///dev/zero\"><img src=\"/dev/../dev/zero\"></p>");
    QTest::newRow("file locale") << QStringLiteral("<p>testo<img src=\"%1\" width=40 height=40></p>");
    QTest::newRow("file locale come indirizzo")
        << QStringLiteral("<p>testo<img src=\"file://%1\"></p>");
    QTest::newRow("sfondo e foglio di stile") << QStringLiteral(
        "<html><head><link rel=\"stylesheet\" href=\"/dev/zero\"></head>"
        "<body background=\"%1\"><table background=\"%1\"><tr><td>testo</td></tr></table></body></html>");
    QTest::newRow("immagine in linea") << QStringLiteral("<p>testo<img src=\"data:image/png;base64,%2\"></p>");
}

void TestCSerialize::testiSenzaRisorse()
{
    QFETCH(QString, html);
    QTemporaryDir dir;
    QImage rossa(40, 40, QImage::Format_RGB32);
    rossa.fill(Qt::red);
    const QString locale = dir.filePath(QStringLiteral("rossa.png"));
    QVERIFY(rossa.save(locale));
    // A 2000 x 2000 red picture inline, 2 MB of text or so.
    QImage grande(2000, 2000, QImage::Format_RGB32);
    // Green varies from pixel to pixel, so PNG cannot shrink the picture to almost nothing as it
    // would a plain red. Red 255 and blue 0 stay fixed, which is what the count of red pixels
    // looks for.
    for (int y = 0; y < grande.height(); ++y)
        for (int x = 0; x < grande.width(); ++x)
            grande.setPixel(x, y, qRgb(255, (x * 7 + y * 13) & 0xff, 0));
    QByteArray png;
    {
        QBuffer b(&png);
        b.open(QIODevice::WriteOnly);
        grande.save(&b, "PNG");
    }
    html = html.arg(locale, QString::fromLatin1(png.toBase64()));

    const QByteArray dati = progettoConFigli(1, [&html](QDataStream& s) {
        QFont font;
        font.setPointSize(12);
        // The same record as the text in versioniPrecedenti, with an opacity of 1.0 before the
        // child count.
        s << qint32(QGraphicsTextItem::Type) << html << 0.0 << 1.0 << QPointF(0, 0) << font << QTransform() << 1.0
          << qint32(0);
    });
    MainWindow w;
    const QString percorso = scrivi(dir, QStringLiteral("testo.pltw"), dati);
    CatturaMessaggi messaggi;
    QElapsedTimer tempo;
    tempo.start();
    QVERIFY(w.loadFile(percorso));
    const auto testi = figli<QGraphicsTextItem>(w.piani[0], QGraphicsTextItem::Type);
    QCOMPARE(testi.size(), 1);
    QGraphicsTextItem* testo = testi.first();
    QTextDocument* documento = testo->document();
    // The cast gives null for a plain QTextDocument, so this fails if the item was left with its
    // usual document.
    QVERIFY(qobject_cast<DocumentoSenzaRisorse*>(documento));
    QVERIFY(documento->toPlainText().contains(QStringLiteral("testo")));
    QVERIFY(!documento->toHtml().contains(QStringLiteral("data:")));

    // Lay the text out and draw it, as the view would.
    QImage disegno(400, 200, QImage::Format_RGB32);
    disegno.fill(Qt::white);
    {
        // Drawing forces the layout, the point at which a QTextDocument asks for its images; a
        // check made only after the load could miss such a late request.
        QPainter p(&disegno);
        documento->drawContents(&p);
    }
    QVERIFY2(tempo.elapsed() < 1000, qPrintable(QString::number(tempo.elapsed())));
    // The count matches both red pictures whatever their green; white paper has blue 255 and black
    // ink red 0.
    int rossi = 0;
    for (int y = 0; y < disegno.height(); ++y)
        for (int x = 0; x < disegno.width(); ++x)
            rossi += qRed(disegno.pixel(x, y)) == 255 && qBlue(disegno.pixel(x, y)) == 0;
    QCOMPARE(rossi, 0);
    QCOMPARE(messaggi.quanti(), 0);

    // Saved again, the text goes without the inline picture.
    QVERIFY(CSerialize::saveGraphics(percorso, &w));
    QFile salvato(percorso);
    QVERIFY(salvato.open(QIODevice::ReadOnly));
    QVERIFY(salvato.size() < 100000);
}
