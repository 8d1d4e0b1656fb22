/*
 * Checks that scale, sheet, grid and display flags agree between the graphic-parameters dialog,
 * the main window and the settings file. InitDialog() fills the fields from the window, leaving a
 * field runs one check, OK runs another over the whole dialog before it applies anything, and Save
 * also writes the file. A new window reads that file in its constructor, so tests about loading
 * write it first. The sheet is kept in scene centimetres while the fields hold paper centimetres
 * and metres, and many expected numbers come from that conversion. init() removes the shared file
 * and cleanup() the page-setup responder.
 */
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPageSize>
#include <QPrinter>
#include <QPushButton>
#include <QtEndian>

#include "app/impostapagina.h"
#include "app/mainwindow.h"
#include "catturadialoghi.h"
#include "catturamessaggi.h"
#include "dialogs/project/dialogparametrigrafico.h"
#include "dialogs/project/fileimpostazioni.h"
#include "dialogs/project/filepredefiniti.h"
#include "model/customgraphicfloor.h"
#include "model/gridrect.h"
#include "testmain.h"
#include "ui_mainwindow.h"

// The tests reach the fields and boxes by object name, so renaming a widget in the form breaks
// them at run time and not when they are compiled.
class TestDialogParametriGrafico : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void esempioDelFoglio();
    void limiti_data();
    void limiti();
    void flagApplicati();
    void impostaPagina_data();
    void impostaPagina();
    void fileByteEPoiNuovaFinestra();
    void fileDanneggiato_data();
    void fileDanneggiato();
    void ripristinaPoiAnnulla();
    void salvataggioFallito();
    void azioneApreIlDialogo();
};

namespace {

QString percorsoFile()
{
    return FilePredefiniti::percorsoScrittura(FileImpostazioni::nomeGrafico);
}

void scriviFile(const QByteArray& dati)
{
    // The settings folder may not exist yet, and QFile would not create it.
    QDir().mkpath(QFileInfo(percorsoFile()).absolutePath());
    QFile f(percorsoFile());
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(dati);
}

QLineEdit* campo(QDialog& d, const char* nome)
{
    // Gives null for an unknown name, which the callers do not check. The same holds for
    // casella().
    return d.findChild<QLineEdit*>(QLatin1String(nome));
}

QCheckBox* casella(QDialog& d, const char* nome)
{
    return d.findChild<QCheckBox*>(QLatin1String(nome));
}

void premi(QDialog& d, QDialogButtonBox::StandardButton b)
{
    d.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(b)->click();
}

void scriviELascia(QDialog& d, const char* nome, const QString& testo)
{
    // setText() does not emit editingFinished, so the signal is emitted by hand to run the check
    // made on leaving the field. A test that calls setText() alone leaves the value to be judged
    // by OK.
    campo(d, nome)->setText(testo);
    emit campo(d, nome)->editingFinished();
}

struct Finestra {
    MainWindow w;
    // The sheet's rectangle as it was when the window was built, kept as a copy to compare with
    // after the dialog has acted.
    QRectF foglio;
    Finestra()
    {
        w.setWindowModified(false);
        foglio = w.foglio->rect();
    }
};

// A graphic-parameters file: the block of a new window, then the sheet.
QByteArray fileGrafico(double scala, QRectF rettangolo, double intervallo = 100, double scalaFoglio = 1)
{
    QByteArray b;
    // QDataStream writes doubles in 8 bytes and a bool in one. The total is 8 for the scale, 10
    // flags, 16 for the position, 32 for the rectangle and 8 + 8 for the last two: 82 bytes.
    QDataStream s(&b, QIODevice::WriteOnly);
    s << scala;
    for (int i = 0; i < 10; ++i)
        s << bool(i == 1 ? false : true);  // vediFondazioni off, the rest on
    // The position differs from the (0, 0) of a new window, as does the flag that is off, so a
    // file taken over in part can be noticed.
    s << QPointF(10, -20) << rettangolo << intervallo << scalaFoglio;
    return b;
}

}  // namespace

void TestDialogParametriGrafico::init()
{
    QFile::remove(percorsoFile());
}

void TestDialogParametriGrafico::cleanup()
{
    // Drops the page-setup answer of one test before the next one runs.
    ImpostaPagina::impostaRisponditore({});
}

void TestDialogParametriGrafico::esempioDelFoglio()
{
    Finestra f;
    {
        DialogParametriGrafico d(&f.w);
        d.InitDialog();
        // The fields are filled without leaving them, so OK has to read and check them all by
        // itself.
        campo(d, "scala")->setText(QStringLiteral("100"));
        campo(d, "larghezzaFoglio")->setText(QStringLiteral("21"));
        campo(d, "altezzaFoglio")->setText(QStringLiteral("29.7"));
        campo(d, "xfoglio")->setText(QStringLiteral("5"));
        campo(d, "yfoglio")->setText(QStringLiteral("3"));
        premi(d, QDialogButtonBox::Ok);
        QCOMPARE(d.result(), int(QDialog::Accepted));
    }
    // Paper centimetres times the scale: 21 x 100 = 2100 and 29.7 x 100 = 2970. The top is at
    // -2970 because the scene's y axis points down and the sheet rises from its origin.
    QCOMPARE(f.w.foglio->rect(), QRectF(0, -2970, 2100, 2970));
    // The position is typed in metres and kept in centimetres with y turned over: 5 becomes 500
    // and 3 becomes -300.
    QCOMPARE(f.w.foglio->pos(), QPointF(500, -300));
    QVERIFY(f.w.isWindowModified());

    DialogParametriGrafico d(&f.w);
    // A second dialog reads the values back from the window, which checks the conversion in the
    // other direction.
    d.InitDialog();
    // Without decimals, which an Italian would read as thousands.
    QCOMPARE(campo(d, "scala")->text(), QStringLiteral("100"));
    QCOMPARE(campo(d, "larghezzaFoglio")->text(), QStringLiteral("21.000"));
    QCOMPARE(campo(d, "altezzaFoglio")->text(), QStringLiteral("29.700"));
    QCOMPARE(campo(d, "xfoglio")->text(), QStringLiteral("5.00"));
    QCOMPARE(campo(d, "yfoglio")->text(), QStringLiteral("3.00"));
    // Not typed in this test: the grid step of a new window, 100 cm, is shown in metres.
    QCOMPARE(campo(d, "intervalloGriglia")->text(), QStringLiteral("1.00"));
}

void TestDialogParametriGrafico::limiti_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("testo");
    // Two verdicts for each text, because leaving the field and pressing OK apply different
    // limits. A width of 5 is refused on leaving but passes OK, while a grid of 0.005 m passes on
    // leaving and is refused by OK.
    QTest::addColumn<bool>("alCampo");
    QTest::addColumn<bool>("allOk");
    QTest::newRow("larghezza 5") << "larghezzaFoglio" << "5" << false << true;
    QTest::newRow("larghezza 20000") << "larghezzaFoglio" << "20000" << false << false;
    QTest::newRow("griglia 0.005 m") << "intervalloGriglia" << "0.005" << true << false;
    QTest::newRow("griglia 0.01 m") << "intervalloGriglia" << "0.01" << true << true;
    QTest::newRow("scala nulla") << "scala" << "0" << false << false;
    // The field takes expressions, so a division by zero can produce a value that is not finite.
    // It has to be refused like a plain 0.
    QTest::newRow("scala non finita") << "scala" << "1/0" << false << false;
    QTest::newRow("x non numero") << "xfoglio" << "est" << false << false;
    QTest::newRow("x a 10000 km") << "xfoglio" << "1e7" << true << false;
}

// On a refused entry OK applies nothing at all, not even a good new scale
// typed before it, and the dialog stays open.
void TestDialogParametriGrafico::limiti()
{
    QFETCH(QString, nome);
    QFETCH(QString, testo);
    QFETCH(bool, alCampo);
    QFETCH(bool, allOk);
    Finestra f;
    DialogParametriGrafico d(&f.w);
    d.InitDialog();
    CatturaMessaggi messaggi;
    // Gives OK a good change that it must hold back when another field is refused. It is skipped
    // when the scale itself is the field under test.
    if (nome != QLatin1String("scala"))
        scriviELascia(d, "scala", QStringLiteral("50"));
    // A second pending change, this time a flag, to show that a refusal holds back the boxes as
    // well as the numbers.
    casella(d, "okgriglia")->setChecked(false);
    // qPrintable() points into a temporary that lives until the end of this statement, which is
    // long enough for the call.
    scriviELascia(d, qPrintable(nome), testo);
    QCOMPARE(messaggi.quanti(), alCampo ? 0 : 1);
    emit campo(d, "yfoglio")->editingFinished();  // a good check clears the flag
    // Drops the box raised on leaving the field, so that the count further down is that of OK
    // alone.
    messaggi.svuota();
    premi(d, QDialogButtonBox::Ok);

    QCOMPARE(d.result() == QDialog::Accepted, allOk);
    QCOMPARE(messaggi.quanti(), allOk ? 0 : 1);
    // The grid starts visible and its box was cleared above, so it goes off exactly when OK has
    // been applied.
    QCOMPARE(f.w.vediGriglia, !allOk);
    if (!allOk) {
        // Still the initial scale and not the 50 typed before the refused field.
        QCOMPARE(f.w.scalaDisegno, 100.0);
        QCOMPARE(f.w.foglio->rect(), f.foglio);
        QVERIFY(!f.w.isWindowModified());
    }
}

void TestDialogParametriGrafico::flagApplicati()
{
    Finestra f;
    // The sheet starts locked, which the window shows as a disabled item. The box checked below
    // must agree with it.
    QVERIFY(!f.w.foglio->isEnabled());
    DialogParametriGrafico d(&f.w);
    d.InitDialog();
    QVERIFY(casella(d, "okFoglioBloccato")->isChecked());
    casella(d, "okFoglioBloccato")->setChecked(false);
    casella(d, "okFondazioni")->setChecked(false);
    casella(d, "FondazioniBloccate")->setChecked(true);
    casella(d, "okretiniSetti")->setChecked(false);
    premi(d, QDialogButtonBox::Ok);

    QVERIFY(!f.w.bloccoFoglio);
    QVERIFY(f.w.foglio->isEnabled());
    // An unlocked sheet must also take the left button, or it could not be dragged although
    // enabled.
    QVERIFY(f.w.foglio->acceptedMouseButtons() & Qt::LeftButton);
    QVERIFY(!f.w.vediFondazioni);
    // Hiding and locking are separate settings with an effect each: the first makes the foundation
    // floor invisible, the second disables it.
    QVERIFY(!f.w.pianoFondazioni->isVisible());
    QVERIFY(!f.w.pianoFondazioni->isEnabled());
    QVERIFY(!f.w.vediRetiniSetti);
    // An untouched sheet keeps its sides exactly.
    QCOMPARE(f.w.foglio->rect(), f.foglio);
}

void TestDialogParametriGrafico::impostaPagina_data()
{
    QTest::addColumn<int>("risposta");
    QTest::newRow("accettata") << int(QDialog::Accepted);
    QTest::newRow("annullata") << int(QDialog::Rejected);
}

// The sheet takes the paper's size, A4 210 x 297 mm, not its printable part;
// a cancelled page setup leaves the fields alone.
void TestDialogParametriGrafico::impostaPagina()
{
    QFETCH(int, risposta);
    Finestra f;
    // Starts from a paper other than A4, so that the expected size can come only from the page
    // setup.
    f.w.printer->setPageSize(QPageSize(QPageSize::A3));
    // The printer is changed in both cases and only the returned value differs, so the dialog must
    // go by that value and not by the state of the printer.
    ImpostaPagina::impostaRisponditore([risposta](QPrinter& p) {
        p.setPageSize(QPageSize(QPageSize::A4));
        // With margins of 3.53 mm the printable width would be 210 - 7.06 = 202.94 mm. Reading it
        // in place of the paper's width would show 20.294 and not 21.000.
        p.setPageMargins(QMarginsF(3.53, 3.53, 3.53, 3.53), QPageLayout::Millimeter);
        return risposta;
    });
    DialogParametriGrafico d(&f.w);
    d.InitDialog();
    const QString larghezza = campo(d, "larghezzaFoglio")->text();
    d.findChild<QPushButton*>(QStringLiteral("impostapagina"))->click();
    if (risposta == QDialog::Accepted) {
        QCOMPARE(campo(d, "larghezzaFoglio")->text(), QStringLiteral("21.000"));
        QCOMPARE(campo(d, "altezzaFoglio")->text(), QStringLiteral("29.700"));
    } else {
        QCOMPARE(campo(d, "larghezzaFoglio")->text(), larghezza);
    }
    // Nothing reaches the sheet before OK.
    QCOMPARE(f.w.foglio->rect(), f.foglio);
}

void TestDialogParametriGrafico::fileByteEPoiNuovaFinestra()
{
    {
        Finestra f;
        DialogParametriGrafico d(&f.w);
        d.InitDialog();
        campo(d, "scala")->setText(QStringLiteral("100"));
        campo(d, "larghezzaFoglio")->setText(QStringLiteral("21"));
        campo(d, "altezzaFoglio")->setText(QStringLiteral("29.7"));
        campo(d, "xfoglio")->setText(QStringLiteral("5"));
        campo(d, "yfoglio")->setText(QStringLiteral("3"));
        campo(d, "intervalloGriglia")->setText(QStringLiteral("0.5"));
        // One flag is changed so that its place among the flag bytes can be checked.
        casella(d, "okNumCarichi")->setChecked(false);
        premi(d, QDialogButtonBox::Save);
        QCOMPARE(d.result(), int(QDialog::Accepted));
    }
    QFile file(percorsoFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray dati = file.readAll();
    // Eight bytes of scale, ten flags, 16 of position, 32 of rectangle, and 8 each for grid step
    // and item scale.
    QCOMPARE(dati.size(), 82);
    QCOMPARE(dati.left(8), QByteArray::fromHex("4059000000000000"));
    // vediGriglia, vediFondazioni, vediNumeriSetti, vediNumeriCarichi, ...
    QCOMPARE(dati.mid(8, 10), QByteArray::fromHex("01010100010101000001"));
    QCOMPARE(dati.mid(18, 16), QByteArray::fromHex("407f400000000000c072c00000000000"));  // (500, -300)
    // Bytes 34 to 65 hold the rectangle. They are not compared here but through the new window
    // below.
    QCOMPARE(dati.mid(66, 8), QByteArray::fromHex("4049000000000000"));                  // 50 cm
    QCOMPARE(dati.mid(74, 8), QByteArray::fromHex("3ff0000000000000"));                  // item scale 1

    MainWindow nuova;
    QCOMPARE(nuova.foglio->rect(), QRectF(0, -2970, 2100, 2970));
    QCOMPARE(nuova.foglio->pos(), QPointF(500, -300));
    QCOMPARE(nuova.foglio->intervallo, 50.0);
    QVERIFY(!nuova.vediNumeriCarichi);
    QVERIFY(nuova.vediNumeriSetti);
    // Taking the saved parameters into a new window is not a change to the project, so the window
    // must not ask to be saved.
    QVERIFY(!nuova.isWindowModified());
}

void TestDialogParametriGrafico::fileDanneggiato_data()
{
    QTest::addColumn<QByteArray>("dati");
    const QRectF r(0, -2970, 2100, 2970);
    // A file that would be accepted. The rows below cut it, lengthen it or replace one value, so
    // each has a single reason to be refused.
    const QByteArray buono = fileGrafico(100, r);
    QTest::newRow("vuoto") << QByteArray();
    QTest::newRow("corto") << buono.left(81);
    QTest::newRow("lungo") << buono + QByteArray(1, '\0');
    QTest::newRow("scala nulla") << fileGrafico(0, r);
    QTest::newRow("scala non finita") << fileGrafico(qInf(), r);
    QTest::newRow("foglio senza larghezza") << fileGrafico(100, QRectF(0, 0, 0, 10));
    QTest::newRow("griglia nulla") << fileGrafico(100, r, 0);
    QTest::newRow("scala del foglio nan") << fileGrafico(100, r, 100, qQNaN());
    QTest::newRow("griglia sotto 1 cm") << fileGrafico(100, r, 0.5);
    // Lengths in the file are in centimetres, so 1e5 is one kilometre. The row above it, 0.5, is
    // half a centimetre.
    QTest::newRow("griglia di un chilometro") << fileGrafico(100, r, 1e5);
    QTest::newRow("foglio largo 1e20") << fileGrafico(100, QRectF(0, -2970, 1e20, 2970));
    // Rectangle and factor are judged together: 2100 cm x 1e5 = 2.1e8 cm, or 2100 km, although the
    // rectangle alone is an ordinary one.
    QTest::newRow("foglio ingrandito oltre 1000 km") << fileGrafico(100, r, 100, 1e5);
}

// A damaged file changes nothing of a new window and says so once.
void TestDialogParametriGrafico::fileDanneggiato()
{
    QFETCH(QByteArray, dati);
    scriviFile(dati);
    // Has to be in place before the window, whose constructor reads the file and raises the box.
    CatturaMessaggi messaggi;
    MainWindow w;
    QCOMPARE(messaggi.quanti(), 1);
    QCOMPARE(messaggi.boxes().first().testo, QStringLiteral("Impossibile leggere i parametri del grafico"));
    QCOMPARE(w.scalaDisegno, 100.0);
    // The file has this flag off and the sheet at (10, -20), so these checks fail if the reader
    // assigns values before it has accepted the whole file.
    QVERIFY(w.vediFondazioni);
    QCOMPARE(w.foglio->pos(), QPointF(0, 0));
    QCOMPARE(w.foglio->intervallo, 100.0);
}

void TestDialogParametriGrafico::ripristinaPoiAnnulla()
{
    scriviFile(fileGrafico(50, QRectF(0, -1000, 1500, 1000)));
    Finestra f;
    QCOMPARE(f.w.scalaDisegno, 50.0);
    // The flag read from the file must reach the floor itself, not just the window's variable.
    QVERIFY(!f.w.pianoFondazioni->isVisible());
    // Moves the window away from the saved value without the dialog, so that RestoreDefaults has
    // something to bring back.
    f.w.scalaDisegno = 200;
    DialogParametriGrafico d(&f.w);
    d.InitDialog();
    premi(d, QDialogButtonBox::RestoreDefaults);
    QCOMPARE(campo(d, "scala")->text(), QStringLiteral("50"));
    premi(d, QDialogButtonBox::Cancel);
    // The restore has already been applied to the window, so Cancel closes the dialog without
    // returning to 200.
    QCOMPARE(f.w.scalaDisegno, 50.0);
    QCOMPARE(f.w.foglio->rect(), QRectF(0, -1000, 1500, 1000));
    QVERIFY(f.w.isWindowModified());
}

void TestDialogParametriGrafico::salvataggioFallito()
{
    // A folder in place of the file makes the save fail when the file is opened.
    QVERIFY(QDir().mkpath(percorsoFile()));
    Finestra f;
    DialogParametriGrafico d(&f.w);
    d.InitDialog();
    CatturaMessaggi messaggi;
    premi(d, QDialogButtonBox::Save);
    // A failed save does not accept the dialog, so the user can still press OK or try again.
    QCOMPARE(d.result(), int(QDialog::Rejected));
    QCOMPARE(messaggi.quanti(), 1);
    QCOMPARE(messaggi.boxes().first().testo, QStringLiteral("Impossibile salvare i parametri del grafico"));
    // Removed here because init() deletes files, not folders.
    QVERIFY(QDir().rmdir(percorsoFile()));
}

void TestDialogParametriGrafico::azioneApreIlDialogo()
{
    Finestra f;
    CatturaDialoghi dialoghi([](QDialog& d) {
        d.findChild<QLineEdit*>(QStringLiteral("scala"))->setText(QStringLiteral("200"));
        return CatturaDialoghi::premiOk(d);
    });
    f.w.ui->actionParametri_grafico->trigger();
    QCOMPARE(dialoghi.classi(), QStringList{"DialogParametriGrafico"});
    QCOMPARE(f.w.scalaDisegno, 200.0);
    // The paper keeps its size: the sheet grows with the scale.
    QVERIFY(qAbs(f.w.foglio->rect().width() - f.foglio.width() * 2) < 1e-9);
}

PILASTRIX_TEST_MAIN(TestDialogParametriGrafico)
#include "tst_dialogparametrigrafico.moc"
