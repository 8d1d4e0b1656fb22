/*
 * Checks opening a project into a window and the settings that go with it. Projects are saved from
 * one window and loaded into another, where the tests look at the undo history, the scene's
 * pointers, the floors, the framing of the sheet and the repainting. Drawing settings and colour
 * scales make the same trip through byte blocks in memory, which are then cut short or given
 * unusable values to show that damaged input leaves the values in force. The last tests cover the
 * choice of building code, which sets the displacement limits, and the menu's checks.
 */
#include <QAction>
#include <QComboBox>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QGraphicsRectItem>
#include <QGraphicsView>
#include <QMessageBox>
#include <QRegion>
#include <QTemporaryDir>
#include <QUndoStack>

#include <cstring>

#include "app/mainwindow.h"
#include "catturamessaggi.h"
#include "editor/addcommand.h"
#include "editor/scene.h"
#include "engine/pxcalcoliarmata.h"
#include "engine/pxcalcoliblocchi.h"
#include "engine/pxcalcoliordinaria.h"
#include "model/cameraitem.h"
#include "model/cserialize.h"
#include "model/customgraphicfloor.h"
#include "model/gridrect.h"
#include "model/tpolcar.h"
#include "model/tipoelemento.h"
#include "model/tsetto.h"
#include "testmain.h"
#include "ui_mainwindow.h"

// Every test builds its own windows and temporary folders, so none depends on what an earlier one
// left behind.
class TestApertura : public QObject
{
    Q_OBJECT

private slots:
    void apreEAzzeraLaStoria();
    void foglioInquadrato();
    void estensioneERidisegno();
    void fileNonAperto_data();
    void fileNonAperto();
    void parametriGraficiAndataERitorno();
    void flagConByteDue();
    void sbloccoDelFoglio();
    void parametriTroncati_data();
    void parametriTroncati();
    void scalaInutilizzabile_data();
    void scalaInutilizzabile();
    void coloriAndataERitorno();
    void coloriTroncati_data();
    void coloriTroncati();
    void sogliaNonFinita();
    void normativa();
    void setNormativaLasciaIlMenu();
    void aggiustaMenu_data();
    void aggiustaMenu();
};

namespace {

// The drawing settings as a window writes them, in memory. Writer and reader both use the default
// QDataStream format, big-endian with doubles in eight bytes, which the expected sizes and hex
// digits rely on.
QByteArray bloccoParametri(MainWindow& w)
{
    QByteArray b;
    QDataStream s(&b, QIODevice::WriteOnly);
    w.saveParametriGrafico(s);
    return b;
}

QByteArray bloccoColori(MainWindow& w)
{
    QByteArray b;
    QDataStream s(&b, QIODevice::WriteOnly);
    w.saveColors(s);
    return b;
}

void leggiParametri(MainWindow& w, const QByteArray& b)
{
    QDataStream s(b);
    w.loadParametriGrafico(s);
}

void leggiColori(MainWindow& w, const QByteArray& b)
{
    QDataStream s(b);
    w.loadColors(s);
}

// The ten flags in one list, so that a single comparison covers them all. A flag added to the
// settings has to be added here as well, or the tests will not notice it being lost.
QVector<bool> flagDi(const MainWindow& w)
{
    return {w.vediGriglia,       w.vediFondazioni,    w.vediNumeriSetti,       w.vediNumeriCarichi,
            w.vediNumeriFondazioni, w.vediRetiniSetti, w.vediRetiniCarichi,     w.bloccoElementiGrafici,
            w.bloccoFondazioni,  w.bloccoFoglio};
}

// The bit pattern of a double. QCOMPARE on two doubles is approximate, so a threshold altered in
// its last digits would pass; comparing the bits demands the very same number.
quint64 bit(double v)
{
    quint64 b;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

}  // namespace

void TestApertura::apreEAzzeraLaStoria()
{
    QTemporaryDir dir;
    const QString percorso = dir.filePath(QStringLiteral("due piani.pltw"));
    {
        MainWindow a;
        a.piani.first()->nome = QStringLiteral("Terra");
        // A floor marked as deleted between two live ones: the file is saved from three floors,
        // but the list of the opened project must show two, with "Primo" directly after "Terra".
        auto* cancellato = new CustomGraphicFloor;
        cancellato->cancellato = true;
        a.scene->addItem(cancellato);
        a.piani.append(cancellato);
        auto* primo = new CustomGraphicFloor;
        primo->nome = QStringLiteral("Primo");
        a.scene->addItem(primo);
        a.piani.append(primo);
        // The wall belongs to the floor passed as its parent, as usual for graphics items, so
        // nothing here deletes it.
        new Tsetto(QLineF(0, 0, 300, 0), a.piani.first());
        QVERIFY(CSerialize::saveGraphics(percorso, &a));
    }

    // A window in the middle of its work: edits on the undo stack, a
    // gesture under way.
    MainWindow w;
    auto* setto = new Tsetto(QLineF(0, 0, 400, 0), w.piani.first());
    w.undoStack->push(new AddCommand(setto, w.scene, w.piani.first()));
    // The load is a child of the wall, so the history holds a command on an item inside another
    // command's item.
    auto* carico = new TPolCar(QPolygonF({QPointF(0, 0), QPointF(50, 0), QPointF(50, 50)}), setto);
    w.undoStack->push(new AddCommand(carico, w.scene, setto));
    // These pointers refer to items that opening the project destroys. Left set, they would dangle
    // and the next mouse event could follow them.
    w.scene->settoCorrente = setto;
    w.scene->lineaCorrente = setto;
    w.scene->poligonoCorrente = carico;
    w.scene->rettangoloSelezione = w.scene->addRect(QRectF(0, 0, 10, 10));
    w.scene->setMode(Scene::Setti);
    w.ui->actionIntroduzione_setti->setChecked(true);
    // Cleared so that finding it set afterwards proves that opening the file asked for a new
    // calculation.
    w.daRicalcolare = false;

    CatturaMessaggi messaggi;
    QVERIFY(w.loadFile(percorso));
    QCOMPARE(messaggi.quanti(), 0);

    // The history referred to destroyed items: it is gone, and undo is a
    // no-op.
    QCOMPARE(w.undoStack->count(), 0);
    // Opening must clear the stack rather than undo it: its commands point to items that no longer
    // exist.
    QVERIFY(!w.undoStack->canUndo());
    w.undoStack->undo();
    QVERIFY(!w.scene->settoCorrente);
    QVERIFY(!w.scene->lineaCorrente);
    QVERIFY(!w.scene->poligonoCorrente);
    QVERIFY(!w.scene->rettangoloSelezione);

    QCOMPARE(w.comboPiani->count(), 2);
    QCOMPARE(w.comboPiani->itemText(0), QStringLiteral("Terra"));
    QCOMPARE(w.comboPiani->itemText(1), QStringLiteral("Primo"));
    QCOMPARE(w.pianoCorrente, 1);
    QCOMPARE(w.scene->mode, Scene::Selezione);
    QVERIFY(w.ui->selectAction->isChecked());
    QVERIFY(!w.isWindowModified());
    QCOMPARE(w.windowFilePath(), percorso);
    QCOMPARE(w.nomeFile, percorso);
    QVERIFY(w.daRicalcolare);
    QCOMPARE(w.versioneFile, 103);
    // Exactly the wall saved with the file: the one drawn in this window before opening is gone.
    QCOMPARE(w.piani.first()->NumOfElements(), 1);
    QVERIFY(w.foglio && w.camera && w.luce && w.pianoFondazioni);
}

namespace {

// The sheet as the view shows it, in viewport pixels.
QRect foglioNellaVista(const MainWindow& w)
{
    // Goes from the item to the scene and on to the viewport. Mapping to the view rounds to whole
    // pixels, which is why the checks on the result allow two or three pixels.
    return w.graphicsView->mapFromScene(w.foglio->mapRectToScene(w.foglio->rect())).boundingRect();
}

}  // namespace

// At start-up the sheet stands in the middle of the view at the drawing
// scale; a project opened into a window that then takes its final size
// (as a new window does when it is maximised) has its whole sheet fitted
// into the view, centred.
void TestApertura::foglioInquadrato()
{
    QTemporaryDir cartella;
    const QString percorso = cartella.filePath(QStringLiteral("foglio.pltw"));
    {
        MainWindow a;
        QVERIFY(CSerialize::saveGraphics(percorso, &a));
    }

    MainWindow w;
    w.show();
    // Sizes and scroll positions are settled only once the window is exposed and the resize events
    // are delivered, so both steps come before any measuring.
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.resize(900, 700);
    QCoreApplication::processEvents();
    const QPoint centroVista = w.graphicsView->viewport()->rect().center();
    // Centred where the view can scroll; where the whole scene fits across,
    // the view centres the scene, and the sheet lies within it.
    const QRect iniziale = foglioNellaVista(w);
    QVERIFY2(qAbs(iniziale.center().y() - centroVista.y()) <= 3, qPrintable(QString::number(iniziale.center().y())));
    // The rectangle is one pixel high and lies on the view's middle row, so only the sheet's left
    // and right edges are tested; it may be taller than the view.
    QVERIFY(iniziale.width() > w.graphicsView->viewport()->width()
            || w.graphicsView->viewport()->rect().adjusted(-2, -2, 2, 2).contains(QRect(iniziale.left(), centroVista.y(), iniziale.width(), 1)));

    w.resize(640, 480);
    QVERIFY(w.loadFile(percorso));
    // The size changes after loading on purpose: a fit worked out for the 640 x 480 window would
    // be wrong here, so the framing has to be done again.
    w.resize(1000, 760);
    QCoreApplication::processEvents();
    const QRect vista = w.graphicsView->viewport()->rect();
    const QRect foglio = foglioNellaVista(w);
    QVERIFY2(vista.adjusted(-2, -2, 2, 2).contains(foglio),
             qPrintable(QStringLiteral("%1 %2").arg(foglio.width()).arg(foglio.height())));
    // Fitted: as high or as wide as the view allows.
    QVERIFY(qAbs(foglio.height() - vista.height()) <= 3 || qAbs(foglio.width() - vista.width()) <= 3);
    // Centred along the side it fills (across, the view centres the scene).
    QVERIFY(qAbs(foglio.height() - vista.height()) <= 3 ? qAbs(foglio.center().y() - vista.center().y()) <= 3
                                                         : qAbs(foglio.center().x() - vista.center().x()) <= 3);

    // Once the user zooms, a resize leaves the view alone.
    w.graphicsView->scale(2, 2);
    // Taken after the manual zoom and compared as a whole, so a new fit or any change of scale by
    // the next resize would show.
    const QTransform zoom = w.graphicsView->transform();
    w.resize(900, 700);
    QCoreApplication::processEvents();
    QCOMPARE(w.graphicsView->transform(), zoom);
}

// A project opened into a window not yet painted, as "Apri" gives a window
// of its own: the scene's extent takes in every element read, also one far
// off the sheet, and once the file is read (or refused) a change of the
// results' state repaints every wall again.
void TestApertura::estensioneERidisegno()
{
    QTemporaryDir cartella;
    const QString percorso = cartella.filePath(QStringLiteral("lontano.pltw"));
    {
        MainWindow a;
        new Tsetto(QLineF(0, 0, 300, 0), a.piani.first());
        // Far from the other wall, so a scene extent taken from the sheet alone could not contain
        // it.
        new Tsetto(QLineF(80000, 60000, 80400, 60000), a.piani.first());
        QVERIFY(CSerialize::saveGraphics(percorso, &a));
    }
    // A file that exists but holds no project, for the refused opening in the second pass below.
    const QString rotto = cartella.filePath(QStringLiteral("rotto.pltw"));
    {
        QFile f(rotto);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("non un progetto");
    }

    CatturaMessaggi messaggi(QMessageBox::Ok);
    MainWindow w;
    w.show();
    QVERIFY(w.loadFile(percorso));
    QList<Tsetto*> setti;
    for (QGraphicsItem* figlio : w.piani.first()->childItems())
        if (eDiTipo(figlio, TipoElemento::Tsetto))
            setti.append(static_cast<Tsetto*>(figlio));
    QCOMPARE(setti.size(), 2);
    for (Tsetto* s : setti)
        QVERIFY(w.scene->sceneRect().contains(s->sceneBoundingRect()));
    QVERIFY(QTest::qWaitForWindowExposed(&w));

    // The first pass, with an empty path, tests the state after the successful opening; the second
    // tries the unreadable file first. The wall pointers gathered above serve both, because a
    // refused file leaves the project's items in place.
    for (const QString& poi : {QString(), rotto}) {
        if (!poi.isEmpty())
            QVERIFY(!w.loadFile(poi));
        QCoreApplication::processEvents();
        w.daRicalcolare = false;
        // Delivers the repaints caused by clearing the flag before the connection is made;
        // otherwise they would be counted as the result of setting it.
        QCoreApplication::processEvents();
        QRegion ridisegnato;
        // The scene reports its changes from the event loop, not at once, so events have to be
        // processed between setting the flag and disconnecting.
        const auto connessione = QObject::connect(w.scene, &QGraphicsScene::changed, [&](const QList<QRectF>& aree) {
            for (const QRectF& a : aree)
                ridisegnato += a.toAlignedRect();
        });
        w.daRicalcolare = true;
        QCoreApplication::processEvents();
        // The lambda writes to a region local to this pass, so the connection must not outlive it.
        QObject::disconnect(connessione);
        for (Tsetto* s : setti) {
            const QRect area = s->sceneBoundingRect().toAlignedRect();
            // The whole rectangle of the wall must be covered, though several reported areas may
            // cover it together; a partial repaint fails.
            QVERIFY2(ridisegnato.intersected(area) == QRegion(area), qPrintable(poi));
        }
    }
}

void TestApertura::fileNonAperto_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QByteArray>("contenuto");
    // Empty contents mean that no file is created at all.
    QTest::newRow("file che non esiste") << QStringLiteral("manca.pltw") << QByteArray();
    QTest::newRow("testo qualsiasi") << QStringLiteral("appunti.pltw") << QByteArray("Appunti del cantiere\n");
    // Here the contents are only a marker: the test makes a directory of that name instead of a
    // file.
    QTest::newRow("cartella") << QStringLiteral("cartella.pltw") << QByteArray("cartella");
}

void TestApertura::fileNonAperto()
{
    QFETCH(QString, nome);
    QFETCH(QByteArray, contenuto);
    QTemporaryDir dir;
    const QString percorso = dir.filePath(nome);
    if (contenuto == "cartella") {
        QVERIFY(QDir(dir.path()).mkdir(nome));
    } else if (!contenuto.isEmpty()) {
        QFile f(percorso);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(contenuto);
    }

    MainWindow w;
    auto* setto = new Tsetto(QLineF(0, 0, 400, 0), w.piani.first());
    // Gives the window a history and unsaved work, which a refused file must leave untouched.
    w.undoStack->push(new AddCommand(setto, w.scene, w.piani.first()));
    w.nomeFile = QStringLiteral("mio.pltw");
    // Pointers, not copies of the floors: finding the same ones afterwards shows that the project
    // was kept, not cleared and rebuilt.
    const auto piani = w.piani;
    GridRect* foglio = w.foglio;
    const int elementi = w.scene->items().size();

    CatturaMessaggi messaggi;
    QVERIFY(!w.loadFile(percorso));
    QCOMPARE(messaggi.quanti(), 1);
    QCOMPARE(messaggi.boxes().first().testo,
             QStringLiteral("Impossibile aprire il file %1: non è un progetto Pilastrix leggibile.").arg(percorso));
    QCOMPARE(w.piani, piani);
    QCOMPARE(w.foglio, foglio);
    QCOMPARE(w.scene->items().size(), elementi);
    QCOMPARE(w.undoStack->count(), 1);
    QVERIFY(w.isWindowModified());
    QCOMPARE(w.nomeFile, QStringLiteral("mio.pltw"));
    QCOMPARE(setto->parentItem(), w.piani.first());
}

void TestApertura::parametriGraficiAndataERitorno()
{
    MainWindow a;
    a.scalaDisegno = 250;
    a.vediNumeriCarichi = false;
    a.bloccoElementiGrafici = true;
    const QByteArray blocco = bloccoParametri(a);
    // Eight bytes of scale and one for each of the ten flags.
    QCOMPARE(blocco.size(), 18);
    // The first eight bytes are 250 as a big-endian double: 250 = 1.953125 x 2^7, so the exponent
    // field is 1023 + 7 = 0x406 and the fraction 0.953125 = 0xf4/0x100. The zero in fourth place
    // among the flags is vediNumeriCarichi, turned off above, and the eighth flag is
    // bloccoElementiGrafici, turned on.
    QCOMPARE(blocco.toHex(), QByteArray("406f400000000000" "01010100010101" "01" "0001"));

    MainWindow b;
    leggiParametri(b, blocco);
    QCOMPARE(b.scalaDisegno, 250.0);
    QCOMPARE(flagDi(b), flagDi(a));
    QCOMPARE(bloccoParametri(b), blocco);
}

void TestApertura::flagConByteDue()
{
    MainWindow w;
    QByteArray blocco = bloccoParametri(w);
    // Index 8 is the first byte after the scale. A value other than 0 and 1 has to be read as true
    // and written back as 1, not carried along as it is.
    blocco[8] = 2;  // vediGriglia
    w.vediGriglia = false;
    leggiParametri(w, blocco);
    QVERIFY(w.vediGriglia);
    QCOMPARE(bloccoParametri(w).at(8), char(1));
}

void TestApertura::sbloccoDelFoglio()
{
    MainWindow w;
    QVERIFY(w.bloccoFoglio);
    QVERIFY(!w.foglio->isEnabled());
    QCOMPARE(w.foglio->acceptedMouseButtons(), Qt::NoButton);
    w.bloccoFoglio = false;
    const QByteArray blocco = bloccoParametri(w);
    // Locked again before reading, so that the unlocking can come only from the block, and must
    // reach the sheet item as well as the flag.
    w.bloccoFoglio = true;
    leggiParametri(w, blocco);
    QVERIFY(!w.bloccoFoglio);
    QVERIFY(w.foglio->isEnabled());
    QVERIFY(w.foglio->acceptedMouseButtons() & Qt::LeftButton);
    QVERIFY(w.foglio->acceptedMouseButtons() & Qt::RightButton);
}

void TestApertura::parametriTroncati_data()
{
    QTest::addColumn<int>("lunghezza");
    // Cuts before the scale, inside it, right after it, among the flags and one byte short of the
    // full 18.
    for (int n : {0, 4, 8, 12, 17})
        QTest::newRow(qPrintable(QStringLiteral("%1 byte").arg(n))) << n;
}

void TestApertura::parametriTroncati()
{
    QFETCH(int, lunghezza);
    MainWindow a;
    // All three differ from a new window's values, so any part of the cut block that was applied
    // would show.
    a.scalaDisegno = 500;
    a.bloccoFoglio = false;
    a.vediGriglia = false;
    const QByteArray blocco = bloccoParametri(a).left(lunghezza);

    MainWindow w;
    const QVector<bool> prima = flagDi(w);
    leggiParametri(w, blocco);
    // Holds also for 8 bytes and more, where the scale itself is complete: the block is taken
    // whole or not at all.
    QCOMPARE(w.scalaDisegno, 100.0);
    QCOMPARE(flagDi(w), prima);
    QVERIFY(!w.foglio->isEnabled());
}

void TestApertura::scalaInutilizzabile_data()
{
    QTest::addColumn<double>("scala");
    QTest::newRow("zero") << 0.0;
    QTest::newRow("negativa") << -100.0;
    QTest::newRow("NaN") << qQNaN();
    QTest::newRow("infinita") << qInf();
}

void TestApertura::scalaInutilizzabile()
{
    // A settings file written while a damaged one was in force may hold a
    // scale no drawing can have: the flags are taken, the scale is not.
    QFETCH(double, scala);
    MainWindow w;
    w.scalaDisegno = scala;
    w.vediGriglia = false;
    const QByteArray blocco = bloccoParametri(w);
    w.scalaDisegno = 100;
    // Scale and flag are both changed back before reading, so the next two checks tell what was
    // taken from the block and what was left out.
    w.vediGriglia = true;
    leggiParametri(w, blocco);
    QCOMPARE(w.scalaDisegno, 100.0);
    QVERIFY(!w.vediGriglia);
}

void TestApertura::coloriAndataERitorno()
{
    MainWindow a;
    // One third has no exact binary form, so it would reveal a threshold that passed through
    // decimal text or a shorter number type.
    const double soglie[6] = {0.1, 0.7, 1.0 / 3.0, 1.5, 2.2, 9.99};
    for (int i = 0; i < 6; ++i)
        a.calcoliOrdinaria->scalaColori[i] = {QColor(QRgba64::fromRgba64(257 * i + 1, 1000 + i, 65535 - i, 30000 + i)),
                                              soglie[i]};
    const QByteArray blocco = bloccoColori(a);
    // Six entries of 19 bytes: QDataStream writes a QColor in 11 (one for the kind, five 16-bit
    // values) and the threshold takes 8.
    QCOMPARE(blocco.size(), 114);

    MainWindow b;
    leggiColori(b, blocco);
    for (int i = 0; i < 6; ++i) {
        const PXcalcoli::VoceScalaColori& voce = b.calcoliOrdinaria->scalaColori[i];
        QCOMPARE(voce.colore.rgba64(), a.calcoliOrdinaria->scalaColori[i].colore.rgba64());
        QCOMPARE(bit(voce.soglia), bit(soglie[i]));
    }
    QCOMPARE(bloccoColori(b), blocco);
}

void TestApertura::coloriTroncati_data()
{
    QTest::addColumn<int>("lunghezza");
    // With 19 bytes to an entry, 19 is exactly one, 60 is three and 3 bytes of the fourth, and 113
    // lacks only the last byte.
    for (int n : {0, 5, 11, 19, 60, 113})
        QTest::newRow(qPrintable(QStringLiteral("%1 byte").arg(n))) << n;
}

void TestApertura::coloriTroncati()
{
    QFETCH(int, lunghezza);
    MainWindow a;
    // Black and 7.0 everywhere, so an entry taken from the cut block would stand out.
    for (auto& voce : a.calcoliOrdinaria->scalaColori)
        voce = {QColor(Qt::black), 7.0};
    const QByteArray blocco = bloccoColori(a).left(lunghezza);

    MainWindow w;
    const PXcalcoli::ScalaColori prima = w.calcoliOrdinaria->scalaColori;
    leggiColori(w, blocco);
    for (int i = 0; i < 6; ++i) {
        // No entry may change, not even the five that are complete in 113 bytes: a scale half old
        // and half new would be the result.
        QCOMPARE(w.calcoliOrdinaria->scalaColori[i].colore, prima[i].colore);
        QCOMPARE(w.calcoliOrdinaria->scalaColori[i].soglia, prima[i].soglia);
        QVERIFY(w.calcoliOrdinaria->scalaColori[i].colore.isValid());
    }
}

void TestApertura::sogliaNonFinita()
{
    MainWindow a;
    // Only one of the six thresholds is spoiled, and the check below concerns that one: the window
    // keeps the number it had.
    a.calcoliOrdinaria->scalaColori[3].soglia = qQNaN();
    const QByteArray blocco = bloccoColori(a);
    MainWindow w;
    const double prima = w.calcoliOrdinaria->scalaColori[3].soglia;
    leggiColori(w, blocco);
    QCOMPARE(w.calcoliOrdinaria->scalaColori[3].soglia, prima);
}

void TestApertura::normativa()
{
    MainWindow w;
    w.daRicalcolare = false;
    // Both marks are cleared so that the action has to set them itself.
    w.setWindowModified(false);
    w.ui->actionNTC_2008->trigger();
    QCOMPARE(w.normativa, 1);
    QCOMPARE(w.calcoliOrdinaria->limiteSpostamento, 0.003);
    QCOMPARE(w.calcoliBlocchi->limiteSpostamento, 0.003);
    // Reinforced masonry has its own limit, larger than the one shared by the ordinary and block
    // calculations under either edition: 0.005 against 0.003 here, 0.003 against 0.002 below.
    QCOMPARE(w.calcoliArmata->limiteSpostamento, 0.005);
    QVERIFY(w.ui->actionNTC_2008->isChecked());
    QVERIFY(!w.ui->actionNTC_2018->isChecked());
    QVERIFY(w.daRicalcolare);
    QVERIFY(w.isWindowModified());

    w.daRicalcolare = false;
    w.ui->actionNTC_2018->trigger();
    QCOMPARE(w.normativa, 0);
    QCOMPARE(w.calcoliOrdinaria->limiteSpostamento, 0.002);
    QCOMPARE(w.calcoliBlocchi->limiteSpostamento, 0.002);
    QCOMPARE(w.calcoliArmata->limiteSpostamento, 0.003);
    QVERIFY(w.ui->actionNTC_2018->isChecked());
    QVERIFY(!w.ui->actionNTC_2008->isChecked());
    QVERIFY(w.daRicalcolare);

    // Choosing the edition already in force keeps it checked.
    w.ui->actionNTC_2018->trigger();
    QVERIFY(w.ui->actionNTC_2018->isChecked());
    QVERIFY(!w.ui->actionNTC_2008->isChecked());
}

void TestApertura::setNormativaLasciaIlMenu()
{
    MainWindow w;
    w.daRicalcolare = false;
    // Called directly, the function changes the limits and asks for a new calculation but does not
    // touch the menu, so the entries still show the previous edition. A caller that needs the menu
    // to agree must set it.
    w.setNormativa(1);
    QCOMPARE(w.normativa, 1);
    QCOMPARE(w.calcoliArmata->limiteSpostamento, 0.005);
    QVERIFY(w.daRicalcolare);
    QVERIFY(w.ui->actionNTC_2018->isChecked());
    QVERIFY(!w.ui->actionNTC_2008->isChecked());

    // Any edition but 1 takes the NTC 2018 limits.
    w.setNormativa(7);
    // The number is kept as given, even though the limits are those of edition 0.
    QCOMPARE(w.normativa, 7);
    QCOMPARE(w.calcoliOrdinaria->limiteSpostamento, 0.002);
    QCOMPARE(w.calcoliArmata->limiteSpostamento, 0.003);
}

void TestApertura::aggiustaMenu_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<bool>("accesi");
    QTest::newRow("blocchi cassero, tutto acceso") << 0 << true;
    QTest::newRow("muratura armata, tutto spento") << 1 << false;
    QTest::newRow("muratura ordinaria") << 2 << true;
    // A type with no entry of its own: all three must end up unchecked.
    QTest::newRow("tipo sconosciuto") << 7 << false;
}

void TestApertura::aggiustaMenu()
{
    QFETCH(int, tipo);
    QFETCH(bool, accesi);
    MainWindow w;
    // Checked beforehand, so that an entry not matching the type has to be cleared actively rather
    // than merely left alone.
    w.ui->actionMuratura_ordinaria->setChecked(true);
    w.ui->actionMuratura_armata->setChecked(true);
    w.ui->actionCA_debolmente_armato->setChecked(true);
    w.tipoStruttura = tipo;
    w.sismaBonus = accesi;
    // Two of the five flags are the reverse of the others, alternating with them, so an entry
    // wired to its neighbour's flag is found out in either kind of row.
    w.verificaOrtogonale = !accesi;
    w.verificaPressoflessione = accesi;
    w.verificaRibaltamento = !accesi;
    w.verificaTaglio = accesi;
    const double limite = w.calcoliOrdinaria->limiteSpostamento;

    // Setting a check from code emits toggled but not triggered, so the slots that react to a
    // user's choice do not run; the type and the limit compared at the end would show it if they
    // did.
    w.aggiustaMenu();
    QCOMPARE(w.ui->actionCA_debolmente_armato->isChecked(), tipo == 0);
    QCOMPARE(w.ui->actionMuratura_armata->isChecked(), tipo == 1);
    QCOMPARE(w.ui->actionMuratura_ordinaria->isChecked(), tipo == 2);
    QCOMPARE(w.ui->actionSisma_Bonus->isChecked(), accesi);
    QCOMPARE(w.ui->actionVerifica_ortogonale->isChecked(), !accesi);
    QCOMPARE(w.ui->actionVerifica_a_pressoflessione->isChecked(), accesi);
    QCOMPARE(w.ui->actionVerifica_ribaltamento->isChecked(), !accesi);
    QCOMPARE(w.ui->actionVerifica_a_taglio->isChecked(), accesi);
    // It triggers nothing.
    QCOMPARE(w.tipoStruttura, tipo);
    QCOMPARE(w.calcoliOrdinaria->limiteSpostamento, limite);
}

PILASTRIX_TEST_MAIN(TestApertura)
#include "tst_apertura.moc"
