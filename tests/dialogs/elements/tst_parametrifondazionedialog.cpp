/*
 * Tests the dialog that edits a foundation strip, on one strip in a document window made for the
 * test. initDialog fills the dialog from the strip, fields are set by object name, and OK or
 * Cancel is pressed without showing the dialog. The tests then compare the strip, the two document
 * flags, the close signal and the captured message boxes. OK writes the fields together or not at
 * all, and the line it writes starts at the centre plus half the length along the typed angle, so
 * a strip may come back with its ends swapped.
 */
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

#include "app/mainwindow.h"
#include "catturamessaggi.h"
#include "dialogs/elements/parametrifondazionedialog.h"
#include "editor/brushcombobox.h"
#include "editor/listaretini.h"
#include "model/customgraphicfloor.h"
#include "model/tfondrec.h"
#include "model/tmateriale.h"
#include "testmain.h"

// Each test builds its own Finestra, so there is no init or cleanup here. A slot ending in _data
// feeds its rows to the slot of the same name without the suffix.
class TestParametriFondazioneDialog : public QObject
{
    Q_OBJECT

private slots:
    void valoriMostrati();
    void angoloMostrato_data();
    void angoloMostrato();
    void okScriveLaFondazione();
    void okSuCampiInvariati_data();
    void okSuCampiInvariati();
    void campoRifiutatoNonScriveNulla_data();
    void campoRifiutatoNonScriveNulla();
    void annullaNonScriveNulla();
    void controlliDeiCampiPiuStrettiDiOk_data();
    void controlliDeiCampiPiuStrettiDiOk();
    void materiale_data();
    void materiale();
};

namespace {

// A document window with one strip under its foundation floor, outline
// rebuilt at the strip's own width, and the document clean.
struct Finestra {
    MainWindow w;
    Tfondrec* fondazione = nullptr;
    // With the default line and position the strip's centre lies at scene (250, -200) cm, shown as
    // X0 2.50 and Y0 2.00 m.
    explicit Finestra(QLineF asse = QLineF(0, 0, 400, 0), QPointF posizione = QPointF(50, -200))
    {
        fondazione = new Tfondrec(asse, w.pianoFondazioni);
        fondazione->setPos(posizione);
        fondazione->updateSelectionPolygon();
        // Reset last, so that the flags read later tell what the dialog did and not what building
        // the strip did.
        w.setWindowModified(false);
        w.daRicalcolare = false;
    }
};

QLineEdit* campo(QDialog& d, const char* nome)
{
    // Names are matched exactly, capitals included: spessore but Altezza. An unknown name gives
    // null, which the callers dereference.
    return d.findChild<QLineEdit*>(QLatin1String(nome));
}

void premi(QDialog& d, QDialogButtonBox::StandardButton pulsante)
{
    // click() moves no focus, so pressing a button this way does not fire a field's
    // editingFinished. Tests that need that check emit the signal themselves.
    d.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(pulsante)->click();
}

// Everything the dialog may write into a strip.
QVector<double> stato(const Tfondrec* s)
{
    // The ends are in the strip's own coordinates. NumMat is turned into a double so that one
    // vector comparison covers the whole state.
    const QLineF l = s->line();
    return {l.x1(), l.y1(), l.x2(), l.y2(), s->semiLarghezza, s->Lx, s->Ly, s->Lz,
            s->Xg, s->Yg, s->angolo, double(s->NumMat)};
}

bool vicino(QPointF a, QPointF b, double tolleranza = 1e-6)
{
    return qAbs(a.x() - b.x()) <= tolleranza && qAbs(a.y() - b.y()) <= tolleranza;
}

// Object names of the text fields. A new numeric field has to be added here, or the tests of
// refusal and Cancel leave it out.
const char* const campiNumerici[] = {"spessore", "lunghezza", "Altezza", "Angolo", "X0", "Y0"};

}  // namespace

void TestParametriFondazioneDialog::valoriMostrati()
{
    Finestra f;
    Tfondrec* s = f.fondazione;
    s->Lz = 1.2;
    s->NumMat = 2;
    s->nome = QStringLiteral("f-4");
    // Wrong on purpose: initDialog has to replace these with figures derived from the strip's
    // geometry, and it writes them into the strip itself, before any OK.
    s->Lx = s->Ly = s->Xg = s->Yg = 99;

    ParametriFondazioneDialog d(&f.w);
    d.initDialog(s);

    QCOMPARE(s->Ly, 0.8);
    QCOMPARE(s->Lx, 4.0);
    QCOMPARE(s->Xg, 2.5);
    QCOMPARE(s->Yg, 2.0);
    QCOMPARE(campo(d, "spessore")->text(), QStringLiteral("0.80"));
    QCOMPARE(campo(d, "lunghezza")->text(), QStringLiteral("4.00"));
    QCOMPARE(campo(d, "Altezza")->text(), QStringLiteral("1.20"));
    QCOMPARE(campo(d, "Angolo")->text(), QStringLiteral("0.0000"));
    QCOMPARE(campo(d, "X0")->text(), QStringLiteral("2.50"));
    QCOMPARE(campo(d, "Y0")->text(), QStringLiteral("2.00"));
    QCOMPARE(d.findChild<QLabel*>(QStringLiteral("numfondazione"))->text(), QStringLiteral("f-4"));
    auto* combo = d.findChild<QComboBox*>(QStringLiteral("comboBox"));
    QCOMPARE(combo->count(), f.w.materiali.size());
    QCOMPARE(combo->currentIndex(), 2);
    QCOMPARE(d.findChild<QWidget*>(QStringLiteral("retino"))->palette().brush(QPalette::Window),
             brushMateriale(f.w.comboRetini, f.w.materiali.at(2)));
    QCOMPARE(d.windowTitle(), QStringLiteral("Dati fondazione"));
}

void TestParametriFondazioneDialog::angoloMostrato_data()
{
    QTest::addColumn<QLineF>("asse");
    QTest::addColumn<QString>("testo");
    // A strip's angle is folded into [-90, 90], whichever way its line runs.
    QTest::newRow("verso destra") << QLineF(0, 0, 100, 0) << "0.0000";
    QTest::newRow("verso sinistra") << QLineF(100, 0, 0, 0) << "0.0000";
    QTest::newRow("giu sullo schermo") << QLineF(0, 0, 0, 100) << "90.0000";
    QTest::newRow("su sullo schermo") << QLineF(0, 100, 0, 0) << "-90.0000";
    // With y pointing down the screen this line lies at 135 degrees; taking away 180 folds it to
    // -45.
    QTest::newRow("in basso a sinistra") << QLineF(0, 0, -100, 100) << "-45.0000";
}

void TestParametriFondazioneDialog::angoloMostrato()
{
    QFETCH(QLineF, asse);
    QFETCH(QString, testo);
    Finestra f(asse);
    ParametriFondazioneDialog d(&f.w);
    d.initDialog(f.fondazione);
    QCOMPARE(campo(d, "Angolo")->text(), testo);
}

void TestParametriFondazioneDialog::okScriveLaFondazione()
{
    Finestra f;
    ParametriFondazioneDialog d(&f.w);
    d.initDialog(f.fondazione);
    QSignalSpy chiuso(&d, &QDialog::finished);
    // Fields take a decimal comma and arithmetic: 0,5 is read as 0.5 and 1+1 as 2.
    campo(d, "spessore")->setText(QStringLiteral("0,5"));
    campo(d, "lunghezza")->setText(QStringLiteral("1+1"));
    campo(d, "Altezza")->setText(QStringLiteral("1.2"));
    campo(d, "Angolo")->setText(QStringLiteral("90"));
    campo(d, "X0")->setText(QStringLiteral("1"));
    campo(d, "Y0")->setText(QStringLiteral("-1"));
    d.findChild<QComboBox*>(QStringLiteral("comboBox"))->setCurrentIndex(2);

    CatturaMessaggi cattura;
    premi(d, QDialogButtonBox::Ok);

    QCOMPARE(cattura.quanti(), 0);
    QCOMPARE(chiuso.count(), 1);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    const Tfondrec* s = f.fondazione;
    QCOMPARE(s->Ly, 0.5);
    QCOMPARE(s->semiLarghezza, 25.0);
    QCOMPARE(s->Lx, 2.0);
    QCOMPARE(s->Lz, 1.2);
    // Typed in degrees, stored in radians.
    QCOMPARE(s->angolo, M_PI / 2);
    QCOMPARE(s->Xg, 1.0);
    QCOMPARE(s->Yg, -1.0);
    QCOMPARE(s->NumMat, 2);
    // The strip's line runs against the typed angle: from centre + h d.
    QVERIFY(vicino(s->mapToScene(s->line().p1()), QPointF(100, 200)));
    // Centre (1, -1) m is scene (100, 100) cm. Half of 2 m along +90 degrees, which is down the
    // screen, puts the first end at (100, 200) and the second at (100, 0). mapToScene adds the
    // strip's own position.
    QVERIFY(vicino(s->mapToScene(s->line().p2()), QPointF(100, 0)));
    QVERIFY(f.w.isWindowModified());
    QVERIFY(f.w.daRicalcolare);
}

void TestParametriFondazioneDialog::okSuCampiInvariati_data()
{
    QTest::addColumn<QLineF>("asse");
    QTest::addColumn<QLineF>("dopoIlPrimo");
    QTest::addColumn<QLineF>("dopoIlSecondo");
    // Angle 0 and centre (50, 0) put the first end at 50 + 50 = 100, so the line turns round once.
    // It then points left, is still shown as 0, and the second OK leaves it alone.
    QTest::newRow("verso destra") << QLineF(0, 0, 100, 0) << QLineF(100, 0, 0, 0) << QLineF(100, 0, 0, 0);
    QTest::newRow("verso sinistra") << QLineF(100, 0, 0, 0) << QLineF(100, 0, 0, 0) << QLineF(100, 0, 0, 0);
    // A vertical strip is shown at +-90 degrees by its direction, so every OK
    // swaps its ends.
    QTest::newRow("verticale") << QLineF(0, 0, 0, 100) << QLineF(0, 100, 0, 0) << QLineF(0, 0, 0, 100);
}

// The body stays where it was; only the direction of the line may turn.
void TestParametriFondazioneDialog::okSuCampiInvariati()
{
    QFETCH(QLineF, asse);
    QFETCH(QLineF, dopoIlPrimo);
    QFETCH(QLineF, dopoIlSecondo);
    Finestra f(asse);
    for (const QLineF& atteso : {dopoIlPrimo, dopoIlSecondo}) {
        // A new dialog in each round reads the angle from the line that the previous OK left.
        ParametriFondazioneDialog d(&f.w);
        d.initDialog(f.fondazione);
        premi(d, QDialogButtonBox::Ok);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QVERIFY(vicino(f.fondazione->line().p1(), atteso.p1()));
        QVERIFY(vicino(f.fondazione->line().p2(), atteso.p2()));
    }
    // OK marks the document modified even when no field was touched.
    QVERIFY(f.w.isWindowModified());
}

void TestParametriFondazioneDialog::campoRifiutatoNonScriveNulla_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("testo");
    QTest::addColumn<QString>("messaggio");
    QTest::newRow("spessore nullo") << "spessore" << "0" << "Valore troppo piccolo";
    QTest::newRow("lunghezza oltre il massimo") << "lunghezza" << "2000000" << "Valore troppo grande";
    QTest::newRow("altezza oltre il massimo") << "Altezza" << "10001" << "Valore troppo grande";
    QTest::newRow("angolo oltre un giro") << "Angolo" << "-361" << "Valore troppo piccolo";
    QTest::newRow("Y0 non numero") << "Y0" << "abc" << "errore espressione algebrica";
}

// Fields before the refused one are not written either.
void TestParametriFondazioneDialog::campoRifiutatoNonScriveNulla()
{
    QFETCH(QString, nome);
    QFETCH(QString, testo);
    QFETCH(QString, messaggio);
    Finestra f;
    ParametriFondazioneDialog d(&f.w);
    d.initDialog(f.fondazione);
    // Taken after initDialog, which itself writes derived sizes into the strip; an earlier
    // snapshot could differ without OK having written anything.
    const QVector<double> prima = stato(f.fondazione);
    QSignalSpy chiuso(&d, &QDialog::finished);
    // 0.7 is accepted in all six fields, so the one overwritten below is the sole cause of the
    // refusal.
    for (const char* c : campiNumerici)
        campo(d, c)->setText(QStringLiteral("0.7"));
    campo(d, qPrintable(nome))->setText(testo);
    d.findChild<QComboBox*>(QStringLiteral("comboBox"))->setCurrentIndex(0);

    CatturaMessaggi cattura;
    premi(d, QDialogButtonBox::Ok);

    QCOMPARE(cattura.quanti(), 1);
    QVERIFY2(cattura.boxes().at(0).testo.endsWith(messaggio), qPrintable(cattura.boxes().at(0).testo));  // named after its field
    // A refused OK leaves the dialog open. The spy is what tells this, as result() reads 0, the
    // value of Rejected, before a dialog has closed.
    QCOMPARE(chiuso.count(), 0);
    QCOMPARE(stato(f.fondazione), prima);
    QVERIFY(!f.w.isWindowModified());
    QVERIFY(!f.w.daRicalcolare);
}

void TestParametriFondazioneDialog::annullaNonScriveNulla()
{
    Finestra f;
    ParametriFondazioneDialog d(&f.w);
    d.initDialog(f.fondazione);
    const QVector<double> prima = stato(f.fondazione);
    for (const char* c : campiNumerici)
        campo(d, c)->setText(QStringLiteral("0.7"));
    d.findChild<QComboBox*>(QStringLiteral("comboBox"))->setCurrentIndex(0);
    premi(d, QDialogButtonBox::Cancel);
    QCOMPARE(d.result(), int(QDialog::Rejected));
    QCOMPARE(stato(f.fondazione), prima);
    QVERIFY(!f.w.isWindowModified());
}

void TestParametriFondazioneDialog::controlliDeiCampiPiuStrettiDiOk_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("testo");
    QTest::addColumn<QString>("informativo");
    // 2000 m breaks the field's own limit of 1000 but not the wider one of OK, which refuses
    // 2000000 in campoRifiutatoNonScriveNulla.
    QTest::newRow("lunghezza") << "lunghezza" << "2000" << "Deve essere minore di 1000.00";
    QTest::newRow("angolo") << "Angolo" << "200" << "Deve essere minore di 180.0000";
}

// Refused when the field is left, yet taken by OK once another field's
// check has passed.
void TestParametriFondazioneDialog::controlliDeiCampiPiuStrettiDiOk()
{
    QFETCH(QString, nome);
    QFETCH(QString, testo);
    QFETCH(QString, informativo);
    Finestra f;
    ParametriFondazioneDialog d(&f.w);
    d.initDialog(f.fondazione);
    QSignalSpy chiuso(&d, &QDialog::finished);
    CatturaMessaggi cattura;

    QLineEdit* e = campo(d, qPrintable(nome));
    e->setText(testo);
    // setText does not emit editingFinished, so leaving the field is simulated here.
    emit e->editingFinished();
    QCOMPARE(cattura.quanti(), 1);
    QVERIFY2(cattura.boxes().at(0).testo.endsWith(QStringLiteral("Valore troppo grande")), qPrintable(cattura.boxes().at(0).testo));  // named after its field
    QCOMPARE(cattura.boxes().at(0).informativo, informativo);
    // This OK neither closes the dialog nor adds a box: the failed field check holds it back
    // silently.
    premi(d, QDialogButtonBox::Ok);
    QCOMPARE(chiuso.count(), 0);

    // X0 holds an acceptable value, so its check passes and lifts the hold, although the first
    // field still contains the refused text.
    emit campo(d, "X0")->editingFinished();
    premi(d, QDialogButtonBox::Ok);
    QCOMPARE(cattura.quanti(), 1);
    QCOMPARE(chiuso.count(), 1);
    QCOMPARE(d.result(), int(QDialog::Accepted));
}

void TestParametriFondazioneDialog::materiale_data()
{
    QTest::addColumn<int>("numMat");
    QTest::addColumn<int>("indiceCombo");
    QTest::addColumn<int>("scritto");
    QTest::newRow("nella lista") << 1 << 1 << 1;
    // Index 5 has no entry in the combo, which therefore shows -1. OK has to keep the stored 5 and
    // not write the combo's -1.
    QTest::newRow("oltre la lista") << 5 << -1 << 5;
}

void TestParametriFondazioneDialog::materiale()
{
    QFETCH(int, numMat);
    QFETCH(int, indiceCombo);
    QFETCH(int, scritto);
    Finestra f;
    f.fondazione->NumMat = numMat;
    ParametriFondazioneDialog d(&f.w);
    d.initDialog(f.fondazione);
    QCOMPARE(d.findChild<QComboBox*>(QStringLiteral("comboBox"))->currentIndex(), indiceCombo);
    premi(d, QDialogButtonBox::Ok);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(f.fondazione->NumMat, scritto);
}

PILASTRIX_TEST_MAIN(TestParametriFondazioneDialog)
#include "tst_parametrifondazionedialog.moc"
