/*
 * Feeds the window oversized and well-formed pictures and checks which are refused, with what
 * message, and what stays on the floor. The helpers at the top build picture files byte by byte or
 * encode real images, and a temporary folder holds them. The tests then trigger the import action
 * with the file dialog answered in advance, paste, send a drop event to the scene, or call the
 * reader directly with a byte budget. The outcome is read from the captured messages and from the
 * pixmap items that are children of the first floor. One test also saves and reloads a project to
 * compare the bytes charged on both paths.
 */
#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDataStream>
#include <QElapsedTimer>
#include <QFile>
#include <QGraphicsPixmapItem>
#include <QGraphicsSceneDragDropEvent>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

#include "app/mainwindow.h"
#include "catturadialoghifile.h"
#include "catturamessaggi.h"
#include "editor/scene.h"
#include "model/cserialize.h"
#include "model/customgraphicfloor.h"
#include "model/letturacontrollata.h"
#include "model/limitiimmagini.h"
#include "testmain.h"
#include "ui_mainwindow.h"

// The one picture budget of import, drop, paste and the project reader.
class TestImmagini : public QObject
{
    Q_OBJECT

private slots:
    void oltreIlLimite_data();
    void oltreIlLimite();
    void iconaOnesta();
    void bilancioDisponibile();
    void salvatoSiRiapre();
    void rilascioOltreIlLimite();
};

namespace {

// CRC-32 as PNG wants it, bit by bit with the reflected polynomial. The factor 0u - (c & 1u) is
// all ones when the low bit is set and zero otherwise, so the polynomial is applied without a
// branch.
quint32 crc32(const QByteArray& dati)
{
    quint32 c = 0xffffffffu;
    for (const char b : dati) {
        c ^= quint8(b);
        for (int k = 0; k < 8; ++k)
            c = (c >> 1) ^ (0xedb88320u & (0u - (c & 1u)));
    }
    return ~c;
}

// Writes one PNG chunk. The length counts the content alone, while the checksum covers the type
// and the content. The stream must be big-endian, which is QDataStream's default.
void pezzo(QDataStream& s, const char* tipo, const QByteArray& contenuto)
{
    const QByteArray marcato = QByteArray(tipo) + contenuto;
    s << quint32(contenuto.size());
    s.writeRawData(marcato.constData(), marcato.size());
    s << crc32(marcato);
}

QByteArray intestazionePng(quint32 larghezza, quint32 altezza, quint8 profondita)
{
    // Signature, header, the start of the data and the end, no pixels:
    // enough for any reader that looks at the header, and nothing a decoder
    // could fill.
    QByteArray testa;
    QDataStream t(&testa, QIODevice::WriteOnly);
    // Colour type 6 is RGB with alpha, four channels: 4 bytes a pixel at depth 8, 8 bytes at depth
    // 16.
    t << larghezza << altezza << profondita << quint8(6) << quint8(0) << quint8(0) << quint8(0);
    QByteArray dati("\x89PNG\r\n\x1a\n", 8);
    // Append keeps the eight signature bytes already in the array; WriteOnly would truncate them.
    QDataStream s(&dati, QIODevice::Append);
    pezzo(s, "IHDR", testa);
    pezzo(s, "IDAT", QByteArray("\x78\x9c", 2));
    pezzo(s, "IEND", QByteArray());
    return dati;
}

// An icon file whose one entry announces `lato` pixels a side and holds `png`.
QByteArray icona(quint8 lato, const QByteArray& png)
{
    QByteArray dati;
    QDataStream s(&dati, QIODevice::WriteOnly);
    s.setByteOrder(QDataStream::LittleEndian);
    s << quint16(0) << quint16(1) << quint16(1);
    // The picture starts at byte 22: 6 bytes of file header plus this one 16-byte entry. The
    // append below must therefore follow directly.
    s << lato << lato << quint8(0) << quint8(0) << quint16(1) << quint16(32) << quint32(png.size()) << quint32(22);
    dati.append(png);
    return dati;
}

// PNG keeps 16-bit channels, so an RGBA64 image is still 8 bytes a pixel when read back;
// bilancioDisponibile counts on it.
QByteArray png(const QImage& immagine)
{
    QByteArray dati;
    QBuffer b(&dati);
    b.open(QIODevice::WriteOnly);
    immagine.save(&b, "PNG");
    return dati;
}

// Returns an empty path if the file can't be opened or is written short. The file is closed on
// return, so the caller can read it at once.
QString scrivi(const QTemporaryDir& dir, const QString& nome, const QByteArray& dati)
{
    const QString percorso = dir.filePath(nome);
    QFile f(percorso);
    if (!f.open(QIODevice::WriteOnly) || f.write(dati) != dati.size())
        return QString();
    return percorso;
}

QList<QGraphicsPixmapItem*> figure(const CustomGraphicFloor* piano)
{
    QList<QGraphicsPixmapItem*> trovate;
    for (QGraphicsItem* figlio : piano->childItems())
        if (auto* f = qgraphicsitem_cast<QGraphicsPixmapItem*>(figlio))
            trovate.append(f);
    return trovate;
}

}  // namespace

// The expected figures are in MB of 1048576 bytes, rounded up: 576000000 bytes make 549.3, shown
// as 550. The 16-bit row would take 309 MB at 4 bytes a pixel and pass the 512 MB limit; it is
// refused because its real depth is counted.
void TestImmagini::oltreIlLimite_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QByteArray>("contenuto");
    QTest::addColumn<QString>("motivo");

    // 576 MB at 4 bytes a pixel.
    QTest::newRow("12000 x 12000") << QStringLiteral("grande.png") << intestazionePng(12000, 12000, 8)
                                   << QStringLiteral("L'immagine occupa 550 MB");
    // 324 MB at 4 bytes a pixel, 648 MB at the 8 that 16-bit channels take.
    QTest::newRow("9000 x 9000 a 16 bit") << QStringLiteral("profonda.png") << intestazionePng(9000, 9000, 16)
                                          << QStringLiteral("L'immagine occupa 618 MB");
    QTest::newRow("icona che mente") << QStringLiteral("icona.ico") << icona(16, intestazionePng(20000, 20000, 8))
                                     << QStringLiteral("L'icona dichiara 16 × 16 pixel e ne contiene 20000 × 20000");
}

void TestImmagini::oltreIlLimite()
{
    QFETCH(QString, nome);
    QFETCH(QByteArray, contenuto);
    QFETCH(QString, motivo);

    QTemporaryDir dir;
    const QString percorso = scrivi(dir, nome, contenuto);
    MainWindow w;
    CatturaDialoghiFile dialoghi({percorso});
    CatturaMessaggi messaggi;
    QElapsedTimer tempo;
    // Started after the window is built, so the second allowed covers the import alone.
    tempo.start();
    w.ui->actionImmagine->trigger();
    QVERIFY2(tempo.elapsed() < 1000, qPrintable(QString::number(tempo.elapsed())));

    QCOMPARE(messaggi.quanti(), 1);
    const QString testo = messaggi.boxes().first().testo;
    QVERIFY2(testo.startsWith(QStringLiteral("Cannot load %1.\n").arg(QDir::toNativeSeparators(percorso))),
             qPrintable(testo));
    QVERIFY2(testo.contains(motivo), qPrintable(testo));
    // The icon is refused because its entry and its content disagree, so its message need not
    // quote the limits.
    if (!nome.endsWith(QLatin1String(".ico")))
        QVERIFY2(testo.contains(QStringLiteral("al massimo 512 MB")) && testo.contains(QStringLiteral("insieme 1024 MB")),
                 qPrintable(testo));
    QVERIFY(figure(w.piano(0)).isEmpty());
    QVERIFY(!w.isWindowModified());
}

void TestImmagini::iconaOnesta()
{
    QImage sorgente(16, 16, QImage::Format_ARGB32);
    sorgente.fill(Qt::red);
    QTemporaryDir dir;
    const QString percorso = scrivi(dir, QStringLiteral("icona.ico"), icona(16, png(sorgente)));
    MainWindow w;
    CatturaDialoghiFile dialoghi({percorso});
    CatturaMessaggi messaggi;
    w.ui->actionImmagine->trigger();
    QCOMPARE(messaggi.quanti(), 0);
    const QList<QGraphicsPixmapItem*> trovate = figure(w.piano(0));
    QCOMPARE(trovate.size(), 1);
    QCOMPARE(trovate.first()->pixmap().toImage().pixel(3, 3), QColor(Qt::red).rgba());
}

void TestImmagini::bilancioDisponibile()
{
    QImage sorgente(30, 20, QImage::Format_RGBA64);
    sorgente.fill(Qt::green);
    QTemporaryDir dir;
    const QString percorso = scrivi(dir, QStringLiteral("profonda.png"), png(sorgente));
    // 4800 bytes: a budget of exactly that much is enough, and 4799 is refused with 0 whole MB
    // left.
    const qint64 byte = 30 * 20 * 8;

    const LimitiImmagini::Lettura giusta = LimitiImmagini::leggi(percorso, byte);
    QCOMPARE(giusta.immagine.size(), QSize(30, 20));
    QVERIFY(!giusta.rifiutata);

    const LimitiImmagini::Lettura stretta = LimitiImmagini::leggi(percorso, byte - 1);
    QVERIFY(stretta.immagine.isNull());
    QVERIFY(stretta.rifiutata);
    QVERIFY2(stretta.motivo.contains(QStringLiteral("restano 0 MB")), qPrintable(stretta.motivo));

    // A file that can't be read also gives a null image, but without the refused flag: the flag is
    // what tells a budget refusal from a plain failure.
    const LimitiImmagini::Lettura nessuna = LimitiImmagini::leggi(dir.filePath(QStringLiteral("manca.png")), byte);
    QVERIFY(nessuna.immagine.isNull());
    QVERIFY(!nessuna.rifiutata);
}

// Whatever the pictures of a project cost where import, drop and paste count
// them, reading the saved file charges the same: a project that the budget
// lets the user build always opens again, and one byte less refuses it.
void TestImmagini::salvatoSiRiapre()
{
    QTemporaryDir dir;
    QStringList nomi;
    QImage rgb(21, 13, QImage::Format_RGB32);
    rgb.fill(Qt::blue);
    QImage alfa(7, 9, QImage::Format_ARGB32);
    alfa.fill(QColor(10, 20, 30, 40));
    QImage profonda(11, 5, QImage::Format_RGBA64);
    profonda.fill(Qt::yellow);
    QImage grigia(6, 6, QImage::Format_Grayscale8);
    grigia.fill(128);
    QImage indicizzata = rgb.convertToFormat(QImage::Format_Indexed8);
    nomi << scrivi(dir, "rgb.png", png(rgb)) << scrivi(dir, "alfa.png", png(alfa))
         << scrivi(dir, "profonda.png", png(profonda)) << scrivi(dir, "grigia.png", png(grigia))
         << scrivi(dir, "indicizzata.png", png(indicizzata));
    {
        // The inner block closes both files, flushing them to disk before the import reads them.
        QFile jpg(dir.filePath("grigia.jpg"));
        QVERIFY(jpg.open(QIODevice::WriteOnly));
        QVERIFY(grigia.save(&jpg, "JPEG"));
        nomi << jpg.fileName();
        QFile gif(dir.filePath("rgb.bmp"));
        QVERIFY(gif.open(QIODevice::WriteOnly));
        QVERIFY(rgb.save(&gif, "BMP"));
        nomi << gif.fileName();
    }

    MainWindow w;
    CatturaMessaggi messaggi;
    CatturaDialoghiFile dialoghi(nomi);
    for (int i = 0; i < nomi.size(); ++i)
        w.ui->actionImmagine->trigger();
    // The clipboard picture is the eighth, hence the + 1 in the counts below.
    QApplication::clipboard()->setImage(profonda);
    w.ui->actionPaste->trigger();
    QCOMPARE(messaggi.quanti(), 0);
    QCOMPARE(figure(w.piano(0)).size(), nomi.size() + 1);

    const qint64 usati = LimitiImmagini::byteScena(w.scene);
    // 1064 pixels, 4256 bytes. In the scene every picture counts 4 bytes a pixel, whatever its
    // source depth: the grey, indexed and 16-bit ones too.
    QCOMPARE(usati, qint64(4 * (21 * 13 + 7 * 9 + 11 * 5 + 6 * 6 + 21 * 13 + 6 * 6 + 21 * 13 + 11 * 5)));
    const QString progetto = dir.filePath("figure.pltw");
    QVERIFY(CSerialize::saveGraphics(progetto, &w));

    {
        // loadFile takes no budget argument, so this object has to be alive around the call. Its
        // block ends before the next budget is set up.
        LetturaControllata::BilancioImmagini stretto(usati - 1);
        QVERIFY(!w.loadFile(progetto));
        QCOMPARE(messaggi.quanti(), 1);
        // A refused project leaves the pictures already in the window as they were.
        QCOMPARE(figure(w.piano(0)).size(), nomi.size() + 1);
    }
    LetturaControllata::BilancioImmagini giusto(usati);
    QVERIFY(w.loadFile(progetto));
    // Reading spends the budget to the last byte, so both sides count alike. The count below stays
    // at eight, not sixteen: the loaded project replaces the open one.
    QCOMPARE(giusto.restanti(), 0);
    QCOMPARE(LimitiImmagini::byteScena(w.scene), usati);
    QCOMPARE(figure(w.piano(0)).size(), nomi.size() + 1);
}

// Drops three files at once, with the oversized one between two small ones.
void TestImmagini::rilascioOltreIlLimite()
{
    QTemporaryDir dir;
    QImage piccola(4, 4, QImage::Format_RGB32);
    piccola.fill(Qt::red);
    const QList<QUrl> indirizzi{QUrl::fromLocalFile(scrivi(dir, "a.png", png(piccola))),
                                QUrl::fromLocalFile(scrivi(dir, "b.png", intestazionePng(12000, 12000, 8))),
                                QUrl::fromLocalFile(scrivi(dir, "c.png", png(piccola)))};
    MainWindow w;
    CatturaMessaggi messaggi;
    auto* dati = new QMimeData;
    dati->setUrls(indirizzi);
    QGraphicsSceneDragDropEvent e(QEvent::GraphicsSceneDrop);
    e.setMimeData(dati);
    e.setScenePos(QPointF(50, 50));
    e.setPossibleActions(Qt::CopyAction);
    e.setProposedAction(Qt::CopyAction);
    // Qt events start out accepted; clearing the flag lets the check below show that the scene did
    // not accept the drop.
    e.setAccepted(false);
    QCoreApplication::sendEvent(w.scene, &e);
    // The event doesn't own the mime data. sendEvent returns after the drop has been handled, so
    // it can be deleted here.
    delete dati;

    QVERIFY(!e.isAccepted());
    // One figure for two good pictures: the refused file is not simply skipped.
    QCOMPARE(figure(w.piano(0)).size(), 1);
    QCOMPARE(messaggi.quanti(), 1);
    // Here the message opens with the reason itself, without the "Cannot load" line that the
    // import puts first.
    QVERIFY(messaggi.boxes().first().testo.startsWith(QStringLiteral("L'immagine occupa 550 MB")));
}

PILASTRIX_TEST_MAIN(TestImmagini)
#include "tst_immagini.moc"
