/*
 * Drives the colour-parameters dialog through its own table and buttons, and compares the table,
 * the window's scalaColori and the settings file on disk. A window reads the file while it is
 * being built, initTable() fills the table, and OK or Save carries the table back to the window,
 * Save writing the file too. A test about loading therefore writes the file before it builds the
 * window, and a message catcher must exist before the step whose boxes it counts. The tests share
 * the file at percorsoFile() and the responder of SceltaColore, which init() and cleanup() reset
 * around each test.
 */
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTableWidget>

#include "app/mainwindow.h"
#include "app/sceltacolore.h"
#include "catturadialoghi.h"
#include "catturamessaggi.h"
#include "dialogs/project/dialogparametricolori.h"
#include "dialogs/project/fileimpostazioni.h"
#include "dialogs/project/filepredefiniti.h"
#include "engine/pxcalcoliordinaria.h"
#include "model/customgraphicfloor.h"
#include "model/tsetto.h"
#include "testmain.h"
#include "ui_mainwindow.h"

// Qt Test runs init() before and cleanup() after each slot, once per data row, and pairs a slot
// with the table of the same name ending in _data. A failed check returns from the slot at once,
// so shared state is reset in those two and not at the end of a test.
class TestDialogParametriColori : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void tabella();
    void soglie_data();
    void soglie();
    void sogliaRifiutataAlCampo_data();
    void sogliaRifiutataAlCampo();
    void rilascioNellaTabella_data();
    void rilascioNellaTabella();
    void colore_data();
    void colore();
    void ricoloraISetti();
    void fileByteEPoiNuovaFinestra();
    void fileDanneggiato_data();
    void fileDanneggiato();
    void ripristinaRicolora();
    void salvataggioFallito();
};

namespace {

// Column indexes of the dialog's table. They must follow the order in which the dialog lays out
// its columns.
enum { Colore, Segno, Soglia };

QString percorsoFile()
{
    return FilePredefiniti::percorsoScrittura(FileImpostazioni::nomeColori);
}

void scriviFile(const QByteArray& dati)
{
    // Opening a QFile for writing does not create missing folders, so the parent folder is made
    // first.
    QDir().mkpath(QFileInfo(percorsoFile()).absolutePath());
    QFile f(percorsoFile());
    // QVERIFY returns from this helper only, and the calling test goes on. The local QFile closes
    // on return, so the bytes are on disk before a window reads them.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(dati);
}

QTableWidget* tabellaDi(QDialog& d)
{
    // The lookup goes by object name and gives null when nothing matches. The callers use the
    // result unchecked, so the name must stay equal to the one in the dialog's form.
    return d.findChild<QTableWidget*>(QStringLiteral("tableWidget"));
}

void premi(QDialog& d, QDialogButtonBox::StandardButton b)
{
    // click() runs the connected slots before it returns, so result, window and messages can be
    // checked straight away. The button must exist in the box, since button() gives null
    // otherwise.
    d.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(b)->click();
}

QVector<double> soglieDi(const MainWindow& w)
{
    // Thresholds in the order of scalaColori, as a plain vector that one QCOMPARE can check whole,
    // including its length.
    QVector<double> v;
    for (const auto& voce : w.calcoliOrdinaria->scalaColori)
        v << voce.soglia;
    return v;
}

// The thresholds expected of a window that has loaded no usable file. They also serve as the good
// values from which the damaged files are built.
const QVector<double> predefinite = {0.6, 0.8, 1.0, 1.5, 2.0, 3.0};

// Builds the bytes of a colour file with red in each entry, a colour that differs from the default
// first one. An entry is a QColor of 11 bytes (one for the spec, five 16-bit values) and a double
// of 8, with no header or count, so six entries make 6 x 19 = 114 bytes.
QByteArray fileColori(const QVector<double>& soglie, QColor::Spec spec = QColor::Rgb)
{
    QByteArray b;
    QDataStream s(&b, QIODevice::WriteOnly);
    for (double soglia : soglie)
        s << QColor(Qt::red).convertTo(spec) << soglia;
    return b;
}

struct Finestra {
    MainWindow w;
    // Clears the modified flag after construction, so that a flag found set later comes from the
    // steps of the test.
    Finestra() { w.setWindowModified(false); }
};

}  // namespace

void TestDialogParametriColori::init()
{
    // Without the file a new window starts from the default scale, whatever an earlier test saved.
    // A missing file just makes remove() return false.
    QFile::remove(percorsoFile());
}

void TestDialogParametriColori::cleanup()
{
    // The responder set in colore() captures that function's locals by reference, so it has to be
    // dropped once the test has returned, also after a failed check.
    SceltaColore::impostaRisponditore({});
}

void TestDialogParametriColori::tabella()
{
    Finestra f;
    DialogParametriColori d(&f.w);
    // The constructor alone is not enough: the tests call initTable() before they touch any item.
    d.initTable();
    QTableWidget* t = tabellaDi(d);
    QCOMPARE(t->rowCount(), 6);
    QCOMPARE(t->item(0, Soglia)->text(), QStringLiteral("0.600"));
    QCOMPARE(t->item(5, Soglia)->text(), QStringLiteral("3.000"));
    // Row 4 and row 5 differ in their sign: the last row is the one marked as above its threshold.
    QCOMPARE(t->item(4, Segno)->text(), QStringLiteral("<"));
    QCOMPARE(t->item(5, Segno)->text(), QStringLiteral(">"));
    QCOMPARE(t->item(0, Colore)->background().color(), QColor(186, 8, 3));
    QCOMPARE(t->horizontalHeaderItem(2)->text(), QStringLiteral("Coefficiente sicurezza"));
}

void TestDialogParametriColori::soglie_data()
{
    QTest::addColumn<QStringList>("testi");
    QTest::addColumn<bool>("accettate");
    QTest::addColumn<QString>("messaggio");
    // "1,2" checks that a decimal comma is read as 1.2. The next row uses the lowest and highest
    // thresholds allowed, 0.01 and 10.
    QTest::newRow("crescenti") << QStringList{"0.5", "0.7", "1", "1,2", "2.5", "4"} << true << "";
    QTest::newRow("estremi") << QStringList{"0.01", "0.8", "1", "1.5", "2", "10"} << true << "";
    // In the refused rows each value is within range by itself, so only the comparison with its
    // neighbour can fail: 1 after 1 here, 1.9 after 2 in the next row. Equal neighbours count as
    // wrong because the scale must rise strictly.
    QTest::newRow("vicine uguali") << QStringList{"0.6", "0.8", "1", "1", "2", "3"} << false
                                   << "Coefficienti errati";
    QTest::newRow("decrescenti") << QStringList{"0.6", "0.8", "1", "1.5", "2", "1.9"} << false
                                 << "Coefficienti errati";
}

// OK writes all six entries or none.
void TestDialogParametriColori::soglie()
{
    QFETCH(QStringList, testi);
    QFETCH(bool, accettate);
    QFETCH(QString, messaggio);
    Finestra f;
    DialogParametriColori d(&f.w);
    d.initTable();
    CatturaMessaggi messaggi;
    for (int i = 0; i < 6; ++i)
        tabellaDi(d)->item(i, Soglia)->setText(testi[i]);
    // No box yet, even with the thresholds out of order: committing a cell checks that cell alone,
    // and the order is judged on OK. Otherwise retyping the scale row by row would raise messages
    // on the way.
    QCOMPARE(messaggi.quanti(), 0);
    premi(d, QDialogButtonBox::Ok);

    QCOMPARE(d.result() == QDialog::Accepted, accettate);
    if (accettate) {
        QVector<double> attese;
        for (QString t : testi)
            attese << t.replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
        QCOMPARE(soglieDi(f.w), attese);
        QVERIFY(f.w.isWindowModified());
    } else {
        QCOMPARE(messaggi.quanti(), 1);
        QCOMPARE(messaggi.boxes().first().testo, messaggio);
        QCOMPARE(messaggi.boxes().first().informativo, QStringLiteral("I coefficienti devono essere crescenti"));
        QCOMPARE(messaggi.boxes().first().pulsanti, QMessageBox::StandardButtons(QMessageBox::Cancel));
        QCOMPARE(soglieDi(f.w), predefinite);
        // A refusal must leave the modified flag alone as well as the values, since nothing in the
        // project has changed.
        QVERIFY(!f.w.isWindowModified());
    }
}

void TestDialogParametriColori::sogliaRifiutataAlCampo_data()
{
    // Both limits and the parser are tried on the fourth threshold. The message counts rows from
    // 1, so item row 3 is "riga 4".
    QTest::addColumn<QString>("testo");
    QTest::addColumn<QString>("messaggio");
    // The box names the cell: its column and its row.
    QTest::newRow("0.005") << "0.005" << "Coefficiente sicurezza, riga 4: Valore troppo piccolo";
    QTest::newRow("12") << "12" << "Coefficiente sicurezza, riga 4: Valore troppo grande";
    QTest::newRow("parola") << "alto" << "Coefficiente sicurezza, riga 4: errore espressione algebrica";
}

// A threshold out of range is refused when the cell is committed; OK then
// writes nothing and keeps the dialog open.
void TestDialogParametriColori::sogliaRifiutataAlCampo()
{
    QFETCH(QString, testo);
    QFETCH(QString, messaggio);
    Finestra f;
    DialogParametriColori d(&f.w);
    d.initTable();
    // A valid edit in another row and column, made before the bad one. It shows whether a refused
    // OK still writes part of the table.
    tabellaDi(d)->item(0, Colore)->setBackground(Qt::black);
    CatturaMessaggi messaggi;
    tabellaDi(d)->item(3, Soglia)->setText(testo);
    // The box is already there when setText() returns, so the check on commit runs without an
    // editor being open.
    QCOMPARE(messaggi.quanti(), 1);
    QCOMPARE(messaggi.boxes().first().testo, messaggio);
    premi(d, QDialogButtonBox::Ok);
    // A QDialog starts with the result Rejected, so this shows that OK did not accept. The two
    // checks after it show that neither thresholds nor colours were written.
    QCOMPARE(d.result(), int(QDialog::Rejected));
    QCOMPARE(soglieDi(f.w), predefinite);
    QCOMPARE(f.w.calcoliOrdinaria->scalaColori[0].colore, QColor(186, 8, 3));

    // The same dialog goes on after the refusal. 1.4 fits between its neighbours 1.0 and 2.0, so
    // OK now writes it together with the black set earlier.
    tabellaDi(d)->item(3, Soglia)->setText(QStringLiteral("1.4"));
    premi(d, QDialogButtonBox::Ok);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(f.w.calcoliOrdinaria->scalaColori[3].soglia, 1.4);
    QCOMPARE(f.w.calcoliOrdinaria->scalaColori[0].colore, QColor(Qt::black));
}

void TestDialogParametriColori::rilascioNellaTabella_data()
{
    // The bad threshold is typed in row 3 and the click lands on row 1. The selection must end on
    // row 3 when the value was refused and on row 1 when it was accepted.
    QTest::addColumn<QString>("soglia3");
    QTest::addColumn<int>("rigaScelta");
    // A refused threshold holds the selection wherever the user clicks.
    QTest::newRow("soglia rifiutata") << QStringLiteral("0.005") << 3;
    QTest::newRow("soglie valide") << QStringLiteral("1.4") << 1;
}

// A click (press and release) on another threshold cell of the table, as a
// user makes it on the table's viewport.
void TestDialogParametriColori::rilascioNellaTabella()
{
    QFETCH(QString, soglia3);
    QFETCH(int, rigaScelta);
    Finestra f;
    DialogParametriColori d(&f.w);
    d.initTable();
    // The cell's rectangle and the mouse events need a table that has been laid out, so the dialog
    // is shown and waited for.
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    QTableWidget* t = tabellaDi(d);
    CatturaMessaggi messaggi;
    t->item(3, Soglia)->setText(soglia3);
    // rigaScelta also tells the two cases apart: 3 means that the threshold was refused, with one
    // message.
    QCOMPARE(messaggi.quanti(), rigaScelta == 3 ? 1 : 0);

    const QPoint cella = t->visualItemRect(t->item(1, Soglia)).center();
    // visualItemRect() gives viewport coordinates, so the events go to the viewport and not to the
    // table itself.
    QTest::mousePress(t->viewport(), Qt::LeftButton, Qt::NoModifier, cella);
    QTest::mouseRelease(t->viewport(), Qt::LeftButton, Qt::NoModifier, cella);
    // Lets anything the click has posted run before the selection is read, so that the final state
    // is checked and not a passing one.
    QCoreApplication::processEvents();
    const QList<QTableWidgetItem*> scelte = t->selectedItems();
    QCOMPARE(scelte.size(), 1);
    QCOMPARE(scelte.first(), t->item(rigaScelta, Soglia));
    // The current item and the selection are separate in Qt and can disagree, so both are checked.
    QCOMPARE(t->currentItem(), t->item(rigaScelta, Soglia));
}

void TestDialogParametriColori::colore_data()
{
    QTest::addColumn<QColor>("scelto");
    QTest::addColumn<QColor>("atteso");
    QTest::newRow("scelto") << QColor(10, 20, 30) << QColor(10, 20, 30);
    // An invalid QColor is what a cancelled choice gives back. Row 1 must then keep its default
    // colour.
    QTest::newRow("annullato") << QColor() << QColor(255, 12, 2);
}

void TestDialogParametriColori::colore()
{
    QFETCH(QColor, scelto);
    QFETCH(QColor, atteso);
    Finestra f;
    QColor iniziale;
    // Takes the place of the user's choice: it records the colour offered as the starting one and
    // answers with the colour of the data row.
    SceltaColore::impostaRisponditore([&](const QColor& c) {
        iniziale = c;
        return scelto;
    });
    DialogParametriColori d(&f.w);
    d.initTable();
    QTableWidget* t = tabellaDi(d);
    // Emitting the table's signal takes the place of a mouse press, so the dialog need not be
    // shown. The chooser must start from the colour that row 1 has now.
    emit t->itemPressed(t->item(1, Colore));
    QCOMPARE(iniziale, QColor(255, 12, 2));
    emit t->itemPressed(t->item(1, Soglia));  // only the colour column opens the dialog
    premi(d, QDialogButtonBox::Ok);
    QCOMPARE(f.w.calcoliOrdinaria->scalaColori[1].colore, atteso);
}

// New thresholds move a wall to another colour class at once.
void TestDialogParametriColori::ricoloraISetti()
{
    Finestra f;
    auto* s = new Tsetto(QLineF(0, 0, 400, 0), f.w.piano(0));
    // All the coefficients set here are 1.2, so the wall's class does not depend on which of them
    // is the lowest.
    for (int c = 0; c < 4; ++c) {
        s->risultati.CsTaglio[c] = 1.2;
        s->risultati.CsOrtogonale[c] = 1.2;
        s->risultati.CsPressoflessione[c] = 1.2;
        s->risultati.CsRibaltamento[c] = 1.2;
    }
    // Gives the wall its class under the default scale. Without this call there would be no sound
    // value to compare with after OK.
    f.w.calcoliOrdinaria->AggiornaColori();
    const int prima = s->classeColore;

    DialogParametriColori d(&f.w);
    d.initTable();
    // 1.2 lies between 1.0 and 1.5 in the default scale but above the highest of these thresholds,
    // 0.6, so the class has to change. The test does not call AggiornaColori() again: the
    // recolouring must come from OK.
    const QStringList basse = {"0.1", "0.2", "0.3", "0.4", "0.5", "0.6"};
    for (int i = 0; i < 6; ++i)
        tabellaDi(d)->item(i, Soglia)->setText(basse[i]);
    premi(d, QDialogButtonBox::Ok);
    QVERIFY(s->classeColore != prima);
}

void TestDialogParametriColori::fileByteEPoiNuovaFinestra()
{
    {
        // The inner block destroys the first window and its dialog before the file is read back,
        // so what follows depends on the disk alone.
        Finestra f;
        DialogParametriColori d(&f.w);
        d.initTable();
        tabellaDi(d)->item(5, Soglia)->setText(QStringLiteral("4"));
        premi(d, QDialogButtonBox::Save);
        QCOMPARE(d.result(), int(QDialog::Accepted));
    }
    QFile file(percorsoFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray dati = file.readAll();
    // Six entries of 19 bytes. Size and bytes are compared literally because files already saved
    // must stay readable.
    QCOMPARE(dati.size(), 114);
    QCOMPARE(dati.left(19), QByteArray::fromHex("01ffffbaba0808030300003fe3333333333333"));
    // Five entries take 95 bytes and the sixth colour 11 more, so the last threshold, entered as
    // 4, starts at byte 106.
    QCOMPARE(dati.mid(5 * 19 + 11), QByteArray::fromHex("4010000000000000"));

    MainWindow nuova;
    QCOMPARE(soglieDi(nuova), (QVector<double>{0.6, 0.8, 1.0, 1.5, 2.0, 4.0}));
    QCOMPARE(nuova.calcoliOrdinaria->scalaColori[0].colore, QColor(186, 8, 3));
}

void TestDialogParametriColori::fileDanneggiato_data()
{
    QTest::addColumn<QByteArray>("dati");
    // Length is tried first: nothing, one byte less than 114 and one byte more. The rows after
    // these have the right length and fail on their content.
    QTest::newRow("vuoto") << QByteArray();
    QTest::newRow("corto") << fileColori(predefinite).left(113);
    QTest::newRow("lungo") << fileColori(predefinite) + QByteArray(1, '\0');
    QTest::newRow("colore non RGB") << fileColori(predefinite, QColor::Hsv);
    QTest::newRow("soglie uguali") << fileColori({0.6, 0.8, 0.8, 1.5, 2.0, 3.0});
    QTest::newRow("soglia nulla") << fileColori({0, 0.8, 1.0, 1.5, 2.0, 3.0});
    QTest::newRow("soglia oltre 10") << fileColori({0.6, 0.8, 1.0, 1.5, 2.0, 30.0});
    // Comparisons with NaN are false, so a check that looks only for values too small or too large
    // would let it through.
    QTest::newRow("soglia nan") << fileColori({0.6, 0.8, 1.0, 1.5, 2.0, qQNaN()});
}

void TestDialogParametriColori::fileDanneggiato()
{
    QFETCH(QByteArray, dati);
    scriviFile(dati);
    // The catcher comes before the window because the file is read, and the message raised, inside
    // the window's constructor.
    CatturaMessaggi messaggi;
    MainWindow w;
    QCOMPARE(messaggi.quanti(), 1);
    QCOMPARE(messaggi.boxes().first().testo, QStringLiteral("Impossibile leggere la scala dei colori"));
    QCOMPARE(soglieDi(w), predefinite);
    // The files written here hold red in every entry, so this default colour shows that none of
    // the file was taken over, even where most thresholds equal the default ones.
    QCOMPARE(w.calcoliOrdinaria->scalaColori[0].colore, QColor(186, 8, 3));
}

void TestDialogParametriColori::ripristinaRicolora()
{
    Finestra f;
    auto* s = new Tsetto(QLineF(0, 0, 400, 0), f.w.piano(0));
    for (int c = 0; c < 4; ++c)
        s->risultati.CsTaglio[c] = s->risultati.CsOrtogonale[c] = s->risultati.CsPressoflessione[c] = 1.2;
    f.w.calcoliOrdinaria->AggiornaColori();
    const int prima = s->classeColore;
    // Written after the window was built, so the window still has the default scale and only
    // RestoreDefaults can bring these values in.
    scriviFile(fileColori({0.1, 0.2, 0.3, 0.4, 0.5, 0.6}));
    // Forgets any change made while the wall was set up, so that the last check speaks of the
    // restore.
    f.w.setWindowModified(false);

    DialogParametriColori d(&f.w);
    d.initTable();
    premi(d, QDialogButtonBox::RestoreDefaults);
    QCOMPARE(tabellaDi(d)->item(5, Soglia)->text(), QStringLiteral("0.600"));
    // RestoreDefaults changes the window at once, not on OK, so Cancel does not take it back:
    // thresholds, wall class and modified flag stay changed.
    premi(d, QDialogButtonBox::Cancel);
    QCOMPARE(soglieDi(f.w), (QVector<double>{0.1, 0.2, 0.3, 0.4, 0.5, 0.6}));
    QVERIFY(s->classeColore != prima);
    QVERIFY(f.w.isWindowModified());
}

void TestDialogParametriColori::salvataggioFallito()
{
    // A folder with the file's own name makes opening it for writing fail, without any need to
    // change access rights.
    QVERIFY(QDir().mkpath(percorsoFile()));
    Finestra f;
    // The callback gets the dialog that the menu action opens and presses Save in it, so the test
    // goes through the action and not through a dialog of its own.
    CatturaDialoghi dialoghi([](QDialog& d) {
        d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save)->click();
        return d.result();
    });
    CatturaMessaggi messaggi;
    f.w.ui->actionParametri_colori->trigger();
    QCOMPARE(dialoghi.classi(), QStringList{"DialogParametriColori"});
    QCOMPARE(messaggi.quanti(), 1);
    QCOMPARE(messaggi.boxes().first().testo, QStringLiteral("Impossibile salvare la scala dei colori"));
    // QFile::remove() in init() does not delete a folder, so it has to be taken away here for the
    // tests that follow.
    QVERIFY(QDir().rmdir(percorsoFile()));
}

// The moc file is included below because the Q_OBJECT class is declared in this .cpp and not in a
// header.
PILASTRIX_TEST_MAIN(TestDialogParametriColori)
#include "tst_dialogparametricolori.moc"
