/*
 * Runs the window's commands for PDF, image export and import, clipboard, printing, preview and
 * page setup, and judges them by what they leave behind: bytes of files, pixels, items on the
 * floor, message boxes and the modified flag. Most tests trigger the menu action itself. Catcher
 * objects created beforehand supply file names, answer dialogs and record messages, so they must
 * be alive when the action fires. The page size and preview margin calculations are also called
 * directly with plain numbers. Tests build their own window, but the clipboard is shared by the
 * whole application, so those that read it set or clear it first.
 */
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QGraphicsPixmapItem>
#include <QGraphicsRectItem>
#include <QImageReader>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTemporaryDir>
#include <QUndoStack>

#include "app/mainwindow.h"
#include "app/stampafoglio.h"
#include "catturadialoghi.h"
#include "catturadialoghifile.h"
#include "catturamessaggi.h"
#include "editor/scene.h"
#include "model/customgraphicfloor.h"
#include "model/gridrect.h"
#include "testmain.h"
#include "ui_mainwindow.h"

class TestStampa : public QObject
{
    Q_OBJECT

private slots:
    void paginaPdf_data();
    void paginaPdf();
    void pdfDelFoglio_data();
    void pdfDelFoglio();
    void pdfAnnullatoONonValido();
    void esportaImmagine_data();
    void esportaImmagine();
    void esportaImmagineAnnullataONonScritta();
    void importaImmagine_data();
    void importaImmagine();
    void importaNonLeggibile_data();
    void importaNonLeggibile();
    void incolla();
    void senzaPianoVivo_data();
    void senzaPianoVivo();
    void copia();
    void stampa();
    void anteprima();
    void impostaPagina();
};

namespace {

// Direct children of the floor come in stacking order, so among pictures of equal z value the
// newest is last.
QList<QGraphicsPixmapItem*> figure(const CustomGraphicFloor* piano)
{
    QList<QGraphicsPixmapItem*> trovate;
    for (QGraphicsItem* figlio : piano->childItems())
        if (auto* f = qgraphicsitem_cast<QGraphicsPixmapItem*>(figlio))
            trovate.append(f);
    return trovate;
}

// The page size of a one-page PDF in points, from its media box.
QSizeF mediaBox(const QString& nome)
{
    QFile f(nome);
    if (!f.open(QIODevice::ReadOnly))
        return QSizeF();
    // The file holds binary streams: search the bytes, not a string.
    const QByteArray dati = f.readAll();
    const QByteArray chiave("/MediaBox [");
    const int inizio = dati.indexOf(chiave);
    // When the key is missing, inizio is -1 and this search has no meaning; the check that follows
    // rejects the case either way.
    const int fine = dati.indexOf(']', inizio);
    if (inizio < 0 || fine < 0)
        return QSizeF();
    // From "/MediaBox [0 0 842 595]" this cuts out "0 0 842 595" and splits it into four numbers.
    const QList<QByteArray> numeri = dati.mid(inizio + chiave.size(), fine - inizio - chiave.size()).simplified().split(' ');
    // With the origin at 0 0, the last two numbers are the width and height. Otherwise the result
    // is QSizeF(), which is -1 by -1 and cannot come within a point of an expected page.
    if (numeri.size() != 4 || numeri.at(0) != "0" || numeri.at(1) != "0")
        return QSizeF();
    return QSizeF(numeri.at(2).toDouble(), numeri.at(3).toDouble());
}

// Gives an empty array when the file cannot be opened, so comparing with "%PDF" checks both that
// the file exists and that it is a PDF.
QByteArray inizio(const QString& nome, int n)
{
    QFile f(nome);
    return f.open(QIODevice::ReadOnly) ? f.read(n) : QByteArray();
}

// A red square in the plan, to find where the export puts scene points.
void quadratoRosso(MainWindow& w, const QRectF& r)
{
    auto* q = new QGraphicsRectItem(r);
    q->setBrush(Qt::red);
    // An outline would colour pixels beyond the rectangle, and the pixel checks count on its exact
    // edges.
    q->setPen(Qt::NoPen);
    w.scene->addItem(q);
}

// The margins absorb the colour loss of JPEG. White fails on its green and blue, although its red
// is 255.
bool quasiRosso(QRgb c)
{
    return qRed(c) > 200 && qGreen(c) < 60 && qBlue(c) < 60;
}

}  // namespace

void TestStampa::paginaPdf_data()
{
    QTest::addColumn<QRectF>("foglio");
    QTest::addColumn<double>("scala");
    QTest::addColumn<QSizeF>("attesa");

    // One sheet unit is 10 mm before scaling: 2970 * 10 / 100 gives 297 mm, and at 1:50 the same
    // sheet gives 594 mm.
    const QRectF a4(0, -2100, 2970, 2100);
    QTest::newRow("1:100") << a4 << 100.0 << QSizeF(297, 210);
    QTest::newRow("1:50 doubles the page") << a4 << 50.0 << QSizeF(594, 420);
    // 2979 units make 297.9 mm and 2109 make 210.9 mm; both lose the fraction.
    QTest::newRow("millimetres truncated") << QRectF(0, -2109, 2979, 2109) << 100.0 << QSizeF(297, 210);
    // The corners round to 0, -2100, 2971 and 0, so the page is 297.1 by 210 mm before truncation.
    QTest::newRow("corners rounded first") << QRectF(0.4, -2100.4, 2970.2, 2100.0) << 100.0 << QSizeF(297, 210);
    // From this row on, the expected answer is an invalid size, meaning that there is no page to
    // print.
    QTest::newRow("scale zero") << a4 << 0.0 << QSizeF();
    QTest::newRow("negative scale") << a4 << -100.0 << QSizeF();
    // NaN makes every ordered comparison false, so a plain check for a scale of zero or less would
    // let it through.
    QTest::newRow("not a number") << a4 << qQNaN() << QSizeF();
    // 5 * 10 / 100 is half a millimetre, which truncates to zero.
    QTest::newRow("under a millimetre") << QRectF(0, -5, 5, 5) << 100.0 << QSizeF();
    // The side would be 1e13 mm, far beyond what a 32-bit integer can hold.
    QTest::newRow("sheet beyond any paper") << QRectF(0, -1e12, 1e12, 1e12) << 1.0 << QSizeF();
}

void TestStampa::paginaPdf()
{
    QFETCH(QRectF, foglio);
    QFETCH(double, scala);
    QFETCH(QSizeF, attesa);
    QCOMPARE(paginaPdfMm(foglio, scala), attesa);
}

void TestStampa::pdfDelFoglio_data()
{
    QTest::addColumn<double>("scala");
    QTest::addColumn<QString>("risposta");
    QTest::addColumn<QString>("scritto");
    QTest::addColumn<QSizeF>("cartaMm");

    QTest::newRow("1:100") << 100.0 << "foglio.pdf" << "foglio.pdf" << QSizeF(297, 210);
    QTest::newRow("1:50") << 50.0 << "foglio.pdf" << "foglio.pdf" << QSizeF(594, 420);
    // The suffix is added to a name that has none. In the next row ".dat" stays, although the
    // dialog's filter is "*.pdf".
    QTest::newRow("suffix added") << 100.0 << "foglio" << "foglio.pdf" << QSizeF(297, 210);
    QTest::newRow("any suffix kept") << 100.0 << "foglio.dat" << "foglio.dat" << QSizeF(297, 210);
}

void TestStampa::pdfDelFoglio()
{
    QFETCH(double, scala);
    QFETCH(QString, risposta);
    QFETCH(QString, scritto);
    QFETCH(QSizeF, cartaMm);

    QTemporaryDir cartella;
    MainWindow w;
    w.foglio->setRect(0, -2100, 2970, 2100);
    w.scalaDisegno = scala;
    // The catcher returns this path as the user's choice and keeps the request, whose title,
    // folder and filter are checked below.
    CatturaDialoghiFile dialoghi({cartella.filePath(risposta)});
    CatturaMessaggi messaggi;

    w.ui->actionPDF_2->trigger();

    QCOMPARE(dialoghi.quante(), 1);
    const DialoghiFile::Richiesta& r = dialoghi.richieste().first();
    QVERIFY(r.salvataggio);
    QVERIFY(r.parent == nullptr);
    QCOMPARE(r.titolo, QStringLiteral("Esporta PDF"));
    QCOMPARE(r.cartella, QString());
    QCOMPARE(r.filtro, QStringLiteral("*.pdf"));
    QCOMPARE(messaggi.quanti(), 0);

    const QString nome = cartella.filePath(scritto);
    QCOMPARE(inizio(nome, 4), QByteArray("%PDF"));
    // Where a suffix was added, no second file may remain under the bare name.
    if (scritto != risposta)
        QVERIFY(!QFile::exists(cartella.filePath(risposta)));
    const QSizeF punti = mediaBox(nome);
    // Millimetres become points at 72 per 25.4 mm: 297 mm is 841.9 points and 594 mm is 1683.8.
    // The tolerance of one point allows for a media box in whole points.
    QVERIFY2(qAbs(punti.width() - cartaMm.width() * 72.0 / 25.4) < 1.0, qPrintable(QString::number(punti.width())));
    QVERIFY2(qAbs(punti.height() - cartaMm.height() * 72.0 / 25.4) < 1.0, qPrintable(QString::number(punti.height())));
    // Exporting must not mark the project as changed.
    QVERIFY(!w.isWindowModified());
}

void TestStampa::pdfAnnullatoONonValido()
{
    QTemporaryDir cartella;
    MainWindow w;
    CatturaMessaggi messaggi;
    {
        // Without a file name the catcher stands for a cancelled dialog. Cancelling the PDF is
        // silent, unlike the image export, which shows a message.
        CatturaDialoghiFile annullato;
        w.ui->actionPDF_2->trigger();
        QCOMPARE(annullato.quante(), 1);
        QCOMPARE(messaggi.quanti(), 0);
    }
    QVERIFY(QDir(cartella.path()).entryList(QDir::Files).isEmpty());

    // A scale that gives no page is refused before anything is written.
    w.scalaDisegno = 0.0;
    {
        // The block ends this catcher's life before the next one is made.
        CatturaDialoghiFile dialoghi({cartella.filePath("zero.pdf")});
        w.ui->actionPDF_2->trigger();
    }
    QCOMPARE(messaggi.quanti(), 1);
    QVERIFY(!QFile::exists(cartella.filePath("zero.pdf")));

    // A file that cannot be written is reported, not passed over.
    w.scalaDisegno = 100.0;
    // Empties the record so that the next count starts from zero again.
    messaggi.svuota();
    {
        // The folder "manca" is never created, so opening the file for writing fails.
        CatturaDialoghiFile dialoghi({cartella.filePath("manca/foglio.pdf")});
        w.ui->actionPDF_2->trigger();
    }
    QCOMPARE(messaggi.quanti(), 1);
    QVERIFY(messaggi.boxes().first().testo.startsWith(QStringLiteral("Cannot write file ")));
}

void TestStampa::esportaImmagine_data()
{
    QTest::addColumn<QString>("formato");
    // Largest accepted difference in dots per metre between the resolution read back and the one
    // expected.
    QTest::addColumn<int>("tolleranzaDpm");
    QTest::newRow("png") << "png" << 1;
    QTest::newRow("bmp") << "bmp" << 1;
    // JPEG keeps whole dots per inch.
    QTest::newRow("jpg") << "jpg" << 40;
}

void TestStampa::esportaImmagine()
{
    QFETCH(QString, formato);
    QFETCH(int, tolleranzaDpm);

    QTemporaryDir cartella;
    MainWindow w;
    // The scene rectangle decides the image: 400 by 300 units become as many pixels, with (-100,
    // -300) at pixel (0, 0).
    w.scene->setSceneRect(-100, -300, 400, 300);
    // Subtracting the corner puts the square on pixels 200 to 250 across and 100 to 150 down. That
    // makes (225, 125) its middle, while (190, 125) lies to its left and (225, 160) below it.
    quadratoRosso(w, QRectF(100, -200, 50, 50));
    const QString nome = cartella.filePath(QStringLiteral("pianta.") + formato);
    CatturaDialoghiFile dialoghi({nome});
    CatturaMessaggi messaggi;

    w.ui->actionImmagine_2->trigger();

    QCOMPARE(messaggi.quanti(), 0);
    QCOMPARE(dialoghi.quante(), 1);
    const DialoghiFile::Richiesta& r = dialoghi.richieste().first();
    QVERIFY(r.salvataggio);
    QVERIFY(r.parent == &w);
    QCOMPARE(r.titolo, QStringLiteral("Esporta come"));
    QCOMPARE(r.cartella, QStringLiteral("./untitled"));
    QCOMPARE(r.filtroScelto, QStringLiteral("jpg (*.jpg)"));
    QVERIFY(r.filtro.startsWith(QStringLiteral("All files (*.*);;")));
    QVERIFY(r.filtro.contains(QStringLiteral(";;png (*.png);")));
    QVERIFY(r.filtro.endsWith(QStringLiteral(");")));

    QImageReader lettore(nome);
    // Qt reports the format of a .jpg file as "jpeg"; the other two names match their suffix.
    QCOMPARE(lettore.format(), formato == "jpg" ? QByteArray("jpeg") : formato.toLatin1());
    const QImage letta = lettore.read();
    QCOMPARE(letta.size(), QSize(400, 300));
    // The default resolution over 0.2835: 10000 dots per metre where the
    // default is 72 dots per inch.
    const int dpm = qRound(QImage(1, 1, QImage::Format_RGB32).dotsPerMeterX() / 0.2835);
    // One dot per inch is about 39.4 dots per metre, so the tolerance of 40 in the JPEG row covers
    // rounding to a whole inch value. The expected figure follows the default of the machine: at
    // 96 dots per inch it would be 3780 / 0.2835, or 13333.
    QVERIFY2(qAbs(letta.dotsPerMeterX() - dpm) <= tolleranzaDpm, qPrintable(QString::number(letta.dotsPerMeterX())));
    QVERIFY(qAbs(letta.dotsPerMeterY() - dpm) <= tolleranzaDpm);
    // One pixel per scene centimetre, from the scene rectangle's corner.
    QVERIFY(quasiRosso(letta.pixel(225, 125)));
    QVERIFY(!quasiRosso(letta.pixel(190, 125)));
    QVERIFY(!quasiRosso(letta.pixel(225, 160)));
}

void TestStampa::esportaImmagineAnnullataONonScritta()
{
    QTemporaryDir cartella;
    MainWindow w;
    w.scene->setSceneRect(0, -100, 100, 100);
    CatturaMessaggi messaggi;
    {
        // Cancelling here goes on to the "File vuoto" message, and still no file may appear.
        CatturaDialoghiFile annullato;
        w.ui->actionImmagine_2->trigger();
    }
    QCOMPARE(messaggi.quanti(), 1);
    QCOMPARE(messaggi.boxes().first().testo, QStringLiteral("File vuoto"));
    QCOMPARE(messaggi.boxes().first().pulsanti, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(QDir(cartella.path()).entryList(QDir::Files).isEmpty());

    messaggi.svuota();
    {
        CatturaDialoghiFile dialoghi({cartella.filePath("manca/pianta.png")});
        w.ui->actionImmagine_2->trigger();
    }
    QCOMPARE(messaggi.quanti(), 1);
    QVERIFY(messaggi.boxes().first().testo.startsWith(QStringLiteral("Cannot write file ")));

    // A plan too large to hold as one image is refused before allocating it.
    messaggi.svuota();
    // That would be 900 million pixels, or 3.6 GB at four bytes each.
    w.scene->setSceneRect(0, 0, 30000, 30000);
    {
        CatturaDialoghiFile dialoghi({cartella.filePath("enorme.png")});
        w.ui->actionImmagine_2->trigger();
    }
    QCOMPARE(messaggi.quanti(), 1);
    // The message alone is not enough: a refused export must not leave an empty file behind.
    QVERIFY(!QFile::exists(cartella.filePath("enorme.png")));
}

void TestStampa::importaImmagine_data()
{
    QTest::addColumn<bool>("bloccati");
    QTest::newRow("free") << false;
    QTest::newRow("graphic elements locked") << true;
}

void TestStampa::importaImmagine()
{
    QFETCH(bool, bloccati);

    QTemporaryDir cartella;
    QImage sorgente(30, 20, QImage::Format_RGB32);
    sorgente.fill(Qt::blue);
    const QString nome = cartella.filePath("figura.png");
    QVERIFY(sorgente.save(nome));

    MainWindow w;
    // With the lock on, the picture is still imported but arrives disabled.
    w.bloccoElementiGrafici = bloccati;
    CustomGraphicFloor* piano = w.piano(0);
    CatturaDialoghiFile dialoghi({nome});
    CatturaMessaggi messaggi;

    w.ui->actionImmagine->trigger();

    QCOMPARE(messaggi.quanti(), 0);
    QCOMPARE(dialoghi.quante(), 1);
    const DialoghiFile::Richiesta& r = dialoghi.richieste().first();
    QVERIFY(!r.salvataggio);
    QVERIFY(r.parent == &w);
    QCOMPARE(r.titolo, QStringLiteral("Open File"));
    QCOMPARE(r.cartella, QDir::currentPath());
    QVERIFY(r.filtro.startsWith(QStringLiteral("All files (*.*);;Images (")));
    QVERIFY(r.filtroScelto.startsWith(QStringLiteral("Images (")));
    QVERIFY(r.filtroScelto.contains(QStringLiteral("*.png ")));
    // The preselected filter has to repeat an entry of the list exactly, since a file dialog
    // selects it by its text.
    QVERIFY(r.filtro.endsWith(r.filtroScelto));

    const QList<QGraphicsPixmapItem*> trovate = figure(piano);
    QCOMPARE(trovate.size(), 1);
    QGraphicsPixmapItem* f = trovate.first();
    QCOMPARE(f->pixmap().size(), QSize(30, 20));
    // PNG loses nothing, so the colour can be compared exactly.
    QCOMPARE(f->pixmap().toImage().pixel(5, 5), QColor(Qt::blue).rgb());
    // Lower-left corner on the floor's origin.
    QCOMPARE(f->pos(), QPointF(0, -20));
    QVERIFY(f->flags() & QGraphicsItem::ItemIsSelectable);
    QVERIFY(f->flags() & QGraphicsItem::ItemIsMovable);
    QCOMPARE(f->isEnabled(), !bloccati);
    QCOMPARE(f->transformationMode(), Qt::FastTransformation);
    QVERIFY(f->scene() == w.scene);
    // The import marks the project as changed but puts no command on the undo stack, so undo
    // cannot take it back.
    QVERIFY(w.isWindowModified());
    QCOMPARE(w.undoStack->count(), 0);
}

void TestStampa::importaNonLeggibile_data()
{
    QTest::addColumn<QByteArray>("contenuto");
    QTest::newRow("not an image") << QByteArray("questo non è un'immagine");
    // A bitmap header that claims 100000 x 100000 pixels and holds none.
    QByteArray bmp;
    QDataStream s(&bmp, QIODevice::WriteOnly);
    // Bitmap fields are little-endian, while QDataStream writes big-endian unless told otherwise.
    s.setByteOrder(QDataStream::LittleEndian);
    // Raw writing adds no length prefix; streaming the text with << would put one before the two
    // letters.
    s.writeRawData("BM", 2);
    // The file header takes 14 bytes and the next one 40, so 54 is both the file's length and the
    // offset of the pixels: none follow.
    s << quint32(54) << quint32(0) << quint32(54);
    // At 32 bits each, the claimed pixels would need 40 GB, so the import has to fail with a
    // message instead of trusting the header.
    s << quint32(40) << qint32(100000) << qint32(100000) << quint16(1) << quint16(32) << quint32(0)
      << quint32(0) << qint32(2835) << qint32(2835) << quint32(0) << quint32(0);
    QTest::newRow("header of a huge image") << bmp;
}

void TestStampa::importaNonLeggibile()
{
    QFETCH(QByteArray, contenuto);

    QTemporaryDir cartella;
    const QString nome = cartella.filePath("figura.bmp");
    QFile f(nome);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(contenuto);
    // Closing flushes the buffered bytes to disk before the import reads them.
    f.close();

    MainWindow w;
    CatturaDialoghiFile dialoghi({nome});
    CatturaMessaggi messaggi;
    w.ui->actionImmagine->trigger();

    QCOMPARE(messaggi.quanti(), 1);
    QCOMPARE(messaggi.boxes().first().testo, QStringLiteral("Cannot load %1.").arg(QDir::toNativeSeparators(nome)));
    QCOMPARE(messaggi.boxes().first().pulsanti, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(figure(w.piano(0)).isEmpty());
    // A failed import must leave the window unmodified.
    QVERIFY(!w.isWindowModified());
}

void TestStampa::incolla()
{
    MainWindow w;
    CatturaMessaggi messaggi;
    QImage immagine(10, 8, QImage::Format_RGB32);
    immagine.fill(Qt::green);
    // The paste command takes its picture from here and opens no file dialog.
    QApplication::clipboard()->setImage(immagine);

    w.ui->actionPaste->trigger();

    QCOMPARE(messaggi.quanti(), 0);
    QList<QGraphicsPixmapItem*> trovate = figure(w.piano(0));
    QCOMPARE(trovate.size(), 1);
    QCOMPARE(trovate.first()->pixmap().size(), QSize(10, 8));
    // Scene y grows downwards: a picture 8 high placed at -8 has its lower edge on the floor's
    // origin, by the same rule as an imported one.
    QCOMPARE(trovate.first()->pos(), QPointF(0, -8));
    // A pasted picture is scaled smoothly, whereas an imported one uses the fast transformation.
    QCOMPARE(trovate.first()->transformationMode(), Qt::SmoothTransformation);
    QVERIFY(trovate.first()->isEnabled());
    QVERIFY(w.isWindowModified());

    // An empty clipboard still gives a picture, an empty one.
    QApplication::clipboard()->clear();
    // The lock applies to pasting as well, which the disabled second picture shows.
    w.bloccoElementiGrafici = true;
    w.ui->actionPaste->trigger();
    trovate = figure(w.piano(0));
    QCOMPARE(trovate.size(), 2);
    QGraphicsPixmapItem* vuota = trovate.last();
    QVERIFY(vuota->pixmap().isNull());
    QVERIFY(!vuota->isEnabled());
}

void TestStampa::senzaPianoVivo_data()
{
    QTest::addColumn<int>("caso");
    QTest::addColumn<bool>("incolla");
    // Both commands go through the same three cases, because both need a living current floor to
    // receive the picture.
    for (bool incolla : {false, true}) {
        const char* azione = incolla ? "paste" : "import";
        QTest::newRow(qPrintable(QStringLiteral("%1: every floor deleted").arg(azione))) << 0 << incolla;
        QTest::newRow(qPrintable(QStringLiteral("%1: current floor deleted").arg(azione))) << 1 << incolla;
        QTest::newRow(qPrintable(QStringLiteral("%1: current past the end").arg(azione))) << 2 << incolla;
    }
}

void TestStampa::senzaPianoVivo()
{
    QFETCH(int, caso);
    QFETCH(bool, incolla);

    QTemporaryDir cartella;
    QImage sorgente(4, 4, QImage::Format_RGB32);
    sorgente.fill(Qt::red);
    const QString nome = cartella.filePath("figura.png");
    QVERIFY(sorgente.save(nome));
    QApplication::clipboard()->setImage(sorgente);

    MainWindow w;
    auto* secondo = new CustomGraphicFloor;
    secondo->quota = 6.0;
    // The floor goes into the window's list and into the scene, as two separate steps.
    w.piani.append(secondo);
    w.scene->addItem(secondo);
    if (caso == 0) {
        // The second call counts on index 1 still meaning the second floor after the first has
        // been deleted.
        w.cancellaPiano(0);
        w.cancellaPiano(1);
    } else if (caso == 1) {
        w.cancellaPiano(0);
        // pianoCorrente counts from 1 here, unlike the index given to cancellaPiano(): 1 is the
        // floor just deleted as 0. With two floors, the 3 of the last case is one past the end.
        w.pianoCorrente = 1;
    } else {
        w.pianoCorrente = 3;
    }
    // Clears whatever the preparation marked, so the final check concerns the command alone.
    w.setWindowModified(false);

    CatturaDialoghiFile dialoghi({nome});
    CatturaMessaggi messaggi;
    (incolla ? w.ui->actionPaste : w.ui->actionImmagine)->trigger();

    QCOMPARE(messaggi.quanti(), 1);
    // The floor is checked before a file is asked for, so the user never chooses a picture that
    // has nowhere to go.
    QCOMPARE(dialoghi.quante(), 0);
    for (const CustomGraphicFloor* p : w.piani)
        QVERIFY(figure(p).isEmpty());
    QVERIFY(!w.isWindowModified());
}

void TestStampa::copia()
{
    MainWindow w;
    // The fractions of 400.6 and 300.7 are dropped, not rounded, which gives an image of 400 by
    // 300.
    w.foglio->setRect(0, -300.7, 400.6, 300.7);
    w.foglio->setPos(-50, 0);
    quadratoRosso(w, QRectF(100, -200, 50, 50));
    // An image found afterwards can then come from this copy alone.
    QApplication::clipboard()->clear();

    w.ui->actionCopy->trigger();

    const QImage copiata = QApplication::clipboard()->image();
    QCOMPARE(copiata.size(), QSize(400, 300));
    QCOMPARE(copiata.dotsPerMeterX(), 20000);
    QCOMPARE(copiata.dotsPerMeterY(), 20000);
    // The sheet's corner at (-50, -300.7) of the plan is the image's corner.
    QVERIFY(quasiRosso(copiata.pixel(175, 125)));
    // Moving by the sheet's corner puts the square on pixels 150 to 200 across, so 140 is just
    // outside it.
    QVERIFY(!quasiRosso(copiata.pixel(140, 125)));
    QVERIFY(!w.isWindowModified());
}

void TestStampa::stampa()
{
    QTemporaryDir cartella;
    MainWindow w;
    QPageSize formatoAlDialogo;
    bool accetta = false;
    CatturaDialoghi dialoghi([&](QDialog& d) {
        auto* dialogo = qobject_cast<QPrintDialog*>(&d);
        if (!dialogo)
            return int(QDialog::Rejected);
        // Read before the handler changes the printer, so it is the size the dialog was opened
        // with.
        formatoAlDialogo = dialogo->printer()->pageLayout().pageSize();
        // Printing to a PDF file needs no real printer, and the two file names tell a cancelled
        // run from an accepted one.
        dialogo->printer()->setOutputFormat(QPrinter::PdfFormat);
        dialogo->printer()->setOutputFileName(cartella.filePath(accetta ? "stampa.pdf" : "annullata.pdf"));
        return int(accetta ? QDialog::Accepted : QDialog::Rejected);
    });

    w.ui->actionPrint->trigger();
    QCOMPARE(dialoghi.classi(), QStringList{"QPrintDialog"});
    // The dialog starts from a custom size that no paper has.
    QCOMPARE(formatoAlDialogo.id(), QPageSize::Custom);
    QCOMPARE(formatoAlDialogo.sizePoints(), QSize(100, 100));
    // The file name was already set on the printer, so its absence shows that rejecting the dialog
    // stops the printing.
    QVERIFY(!QFile::exists(cartella.filePath("annullata.pdf")));

    accetta = true;
    w.ui->actionPrint->trigger();
    QCOMPARE(inizio(cartella.filePath("stampa.pdf"), 4), QByteArray("%PDF"));
}

void TestStampa::anteprima()
{
    // Margins are a twentieth of each side: 1000 / 20 is 50 and 1400 / 20 is 70, taken off twice.
    // For 1019 by 39 they truncate to 50 and 1, leaving 919 by 37.
    QCOMPARE(rettangoloAnteprima(QRect(0, 0, 1000, 1400)), QRect(50, 70, 900, 1260));
    // Integer margins, rounded toward zero.
    QCOMPARE(rettangoloAnteprima(QRect(0, 0, 1019, 39)), QRect(50, 1, 919, 37));

    QTemporaryDir cartella;
    MainWindow w;
    QPrinter stampante(QPrinter::ScreenResolution);
    stampante.setOutputFormat(QPrinter::PdfFormat);
    stampante.setOutputFileName(cartella.filePath("anteprima.pdf"));
    // Calls the painting slot directly, with no dialog, so that its output lands in the PDF file.
    w.printPreview(&stampante);
    QCOMPARE(inizio(cartella.filePath("anteprima.pdf"), 4), QByteArray("%PDF"));

    // From the menu: a preview of the window's printer that the window paints.
    int pagine = -1;
    // These starting values remain if the handler meets another dialog, and then the comparisons
    // at the end fail.
    QPrinter* stampanteAnteprima = nullptr;
    CatturaDialoghi dialoghi([&](QDialog& d) {
        auto* dialogo = qobject_cast<QPrintPreviewDialog*>(&d);
        auto* vista = d.findChild<QPrintPreviewWidget*>();
        if (!dialogo || !vista)
            return int(QDialog::Rejected);
        stampanteAnteprima = dialogo->printer();
        // Regenerates the preview, so that the page count read next comes from the window's own
        // painting.
        vista->updatePreview();
        pagine = vista->pageCount();
        return int(QDialog::Accepted);
    });
    w.ui->actionPrint_Preview->trigger();
    QCOMPARE(dialoghi.classi(), QStringList{"QPrintPreviewDialog"});
    QCOMPARE(stampanteAnteprima, w.printer);
    QCOMPARE(pagine, 1);
}

void TestStampa::impostaPagina()
{
    MainWindow w;
    // The dialog does not exist until its first use.
    QVERIFY(!w.dialogoImpostaPagina);
    w.ui->actionPrint_Setup->trigger();
    QPageSetupDialog* dialogo = w.dialogoImpostaPagina;
    QVERIFY(dialogo);
    QVERIFY(dialogo->isVisible());
    // Being non-modal, it lets the trigger return while it is open, so no handler is needed to
    // answer it.
    QVERIFY(!dialogo->isModal());
    QVERIFY(!dialogo->parentWidget());
    // The window's printer is not the one the dialog works on.
    QVERIFY(dialogo->printer() != w.printer);

    // A second request must show the same dialog again, not build another.
    dialogo->hide();
    w.ui->actionPrint_Setup->trigger();
    QCOMPARE(w.dialogoImpostaPagina, dialogo);
    QVERIFY(dialogo->isVisible());
    dialogo->hide();
}

PILASTRIX_TEST_MAIN(TestStampa)
#include "tst_stampa.moc"
