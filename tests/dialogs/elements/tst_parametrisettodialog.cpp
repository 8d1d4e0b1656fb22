/*
 * Tests the dialog that edits a wall, mostly by calling it directly and once through the scene.
 * initDialog derives the wall's sizes and centre from its geometry, writes them into the wall and
 * fills the fields; OK checks the fields, then writes them, rebuilds the line and sets the
 * document flags. Some fields have tighter limits when they are left than at OK, and a failed
 * check on leaving holds OK back until another field passes. Lengths are metres in the fields and
 * centimetres in the scene, with y reversed.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtMath>

#include "app/dialoghimodali.h"
#include "app/mainwindow.h"
#include "catturadialoghi.h"
#include "catturamessaggi.h"
#include "editor/scene.h"
#include "dialogs/elements/parametrisettodialog.h"
#include "editor/brushcombobox.h"
#include "editor/listaretini.h"
#include "model/customgraphicfloor.h"
#include "model/tmateriale.h"
#include "model/tsetto.h"
#include "testmain.h"

// A wall keeps the direction of its line, so angles cover the full circle here, and OK on
// unchanged fields must return the same ends in the same order.
class TestParametriSettoDialog : public QObject
{
    Q_OBJECT

private slots:
    void valoriMostrati();
    void angoloMostrato_data();
    void angoloMostrato();
    void centroDelCorpo();
    void okScriveIlSetto();
    void okSuCampiInvariati_data();
    void okSuCampiInvariati();
    void campoRifiutatoNonScriveNulla_data();
    void campoRifiutatoNonScriveNulla();
    void annullaDopoOkRifiutato();
    void annullaColMouseNonVerifica();
    void controlloDelCampoBloccaOk();
    void materiale_data();
    void materiale();
    void vincoloSconosciutoDiventaMensola();
};

namespace {

// A document window with one wall on its first floor, outline rebuilt at the
// wall's own thickness, and the document clean.
struct Finestra {
    MainWindow w;
    Tsetto* setto = nullptr;
    // By default the wall is horizontal, 4 m long, with its centre at scene (250, -200) cm, that
    // is X0 2.50 and Y0 2.00 m.
    explicit Finestra(QLineF asse = QLineF(0, 0, 400, 0), QPointF posizione = QPointF(50, -200))
    {
        setto = new Tsetto(asse, w.piano(0));
        setto->setPos(posizione);
        // The centre that the dialog shows is that of the body, as centroDelCorpo checks, so the
        // outline has to match the line and thickness before initDialog runs.
        setto->updateSelectionPolygon();
        // With both flags false from here on, a true found later comes from the dialog.
        w.setWindowModified(false);
        w.daRicalcolare = false;
    }
};

QLineEdit* campo(QDialog& d, const char* nome)
{
    // Gives null for a name the dialog lacks, and callers use the result at once, so the strings
    // in the tests have to follow the dialog's object names exactly.
    return d.findChild<QLineEdit*>(QLatin1String(nome));
}

void premi(QDialog& d, QDialogButtonBox::StandardButton pulsante)
{
    // Pressed in code, which works on a dialog that was never shown and leaves the focus where it
    // is. annullaColMouseNonVerifica uses mouse clicks instead, because focus is its subject.
    d.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(pulsante)->click();
}

// Everything the dialog may write into a wall.
QVector<double> stato(const Tsetto* s)
{
    // Integers and the flag go in as doubles, so one comparison covers the lot. A value that the
    // dialog starts to write has to be added here, or the tests that expect no change will miss
    // it.
    const QLineF l = s->line();
    return {l.x1(), l.y1(), l.x2(), l.y2(), s->semiLarghezza, s->Lx, s->Ly, s->Lz, s->Xg, s->Yg,
            s->angolo, s->risega, s->PrPermanente, s->PrEsercizio, s->ForzaSuperioreSpingente,
            s->ForzaSuperioreResistente, double(s->vincolo), double(s->esterno), double(s->NumMat)};
}

// Compares each axis on its own, in centimetres. okSuCampiInvariati passes a wider tolerance
// because the angle field is rounded.
bool vicino(QPointF a, QPointF b, double tolleranza = 1e-6)
{
    return qAbs(a.x() - b.x()) <= tolleranza && qAbs(a.y() - b.y()) <= tolleranza;
}

QBrush brushAnteprima(QDialog& d)
{
    // The Active group is named so that the answer does not depend on whether the dialog's window
    // is active.
    return d.findChild<QWidget*>(QStringLiteral("retino"))->palette().brush(QPalette::Active, QPalette::Window);
}

}  // namespace

void TestParametriSettoDialog::valoriMostrati()
{
    Finestra f;
    Tsetto* s = f.setto;
    s->Lz = 3.2;
    s->risega = 0.1;
    s->PrPermanente = 1.5;
    s->PrEsercizio = 0.75;
    s->ForzaSuperioreSpingente = 2;
    s->ForzaSuperioreResistente = 4;
    s->vincolo = 2;
    s->esterno = true;
    s->NumMat = 2;
    s->nome = QStringLiteral("1-3");
    // Stale stored values: the dialog derives them again from the geometry.
    s->Lx = s->Ly = s->Xg = s->Yg = 99;

    ParametriSettoDialog d(&f.w);
    d.initDialog(s);

    // initDialog has already written into the wall, before any OK: thickness 30 cm, length 400 cm
    // and centre (250, -200) become metres, with y reversed.
    QCOMPARE(s->Ly, 0.30);
    QCOMPARE(s->Lx, 4.0);
    QCOMPARE(s->Xg, 2.5);
    QCOMPARE(s->Yg, 2.0);
    // Texts as the fields format them: four decimals for the angle, two for the other figures.
    const QList<QPair<const char*, QString>> attesi = {
        {"spessore", "0.30"}, {"lunghezza", "4.00"}, {"Altezza", "3.20"}, {"Angolo", "0.0000"},
        {"X0", "2.50"}, {"Y0", "2.00"}, {"Risega", "0.10"}, {"Pressione_permanenti", "1.50"},
        {"Pressione_esercizio", "0.75"}, {"Forza_spingente", "2.00"}, {"Forza_resistente", "4.00"}};
    for (const auto& a : attesi)
        QCOMPARE(campo(d, a.first)->text(), a.second);
    QCOMPARE(d.findChild<QLabel*>(QStringLiteral("numsetto"))->text(), QStringLiteral("1-3"));
    // vincolo 2 checks Incastro; 1 is the value that OK writes for Mensola.
    QVERIFY(d.findChild<QRadioButton*>(QStringLiteral("radioButtonIncastro"))->isChecked());
    QVERIFY(d.findChild<QCheckBox*>(QStringLiteral("checkmuroesterno"))->isChecked());

    auto* combo = d.findChild<QComboBox*>(QStringLiteral("comboBox"));
    QCOMPARE(combo->count(), f.w.materiali.size());
    QCOMPARE(combo->itemText(1), f.w.materiali.at(1)->nome);
    QCOMPARE(combo->currentIndex(), 2);
    QCOMPARE(brushAnteprima(d), brushMateriale(f.w.comboRetini, f.w.materiali.at(2)));
    QVERIFY(d.findChild<QWidget*>(QStringLiteral("retino"))->autoFillBackground());
    QCOMPARE(d.windowTitle(), QStringLiteral("Dati del setto"));
}

void TestParametriSettoDialog::angoloMostrato_data()
{
    QTest::addColumn<QLineF>("asse");
    QTest::addColumn<QString>("testo");
    QTest::newRow("verso destra") << QLineF(0, 0, 100, 0) << "0.0000";
    // Not folded to 0, as it would be for a foundation strip: the field has to carry the direction
    // so that OK can give it back.
    QTest::newRow("verso sinistra") << QLineF(100, 0, 0, 0) << "180.0000";
    QTest::newRow("giu sullo schermo") << QLineF(0, 0, 0, 100) << "90.0000";
    QTest::newRow("su sullo schermo") << QLineF(0, 100, 0, 0) << "-90.0000";
    // The line goes 100 left and 100 down, which is 135 degrees measured clockwise on the screen,
    // since y points down.
    QTest::newRow("in basso a sinistra") << QLineF(0, 0, -100, 100) << "135.0000";
}

void TestParametriSettoDialog::angoloMostrato()
{
    QFETCH(QLineF, asse);
    QFETCH(QString, testo);
    Finestra f(asse);
    ParametriSettoDialog d(&f.w);
    d.initDialog(f.setto);
    QCOMPARE(campo(d, "Angolo")->text(), testo);
}

// A wall traced on one side of its line shows the centre of its body, and
// OK moves the line onto the body's axis.
void TestParametriSettoDialog::centroDelCorpo()
{
    MainWindow w;
    // Set before the wall is made, so that its body lies on one side of the line and not astride
    // it.
    w.tracciamento = 0;
    auto* s = new Tsetto(QLineF(0, 0, 400, 0), w.piano(0));
    s->updateSelectionPolygon();
    QPointF somma;
    // The average of the four corners is the centre of the body. It lies half the 30 cm thickness
    // away from the line, on a side that the test does not fix, hence the qAbs below.
    for (int i = 0; i < 4; ++i)
        somma += s->mapToScene(s->selectionPolygon.at(i));
    const QPointF corpo = somma / 4;
    QCOMPARE(qAbs(corpo.y()), 15.0);

    ParametriSettoDialog d(&w);
    d.initDialog(s);
    QCOMPARE(s->Xg, 2.0);
    QCOMPARE(s->Yg, -corpo.y() / 100);

    premi(d, QDialogButtonBox::Ok);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QVERIFY(vicino(s->mapToScene(s->line().p1()), QPointF(0, corpo.y())));
    // The line has moved sideways by those 15 cm and kept its length and direction.
    QVERIFY(vicino(s->mapToScene(s->line().p2()), QPointF(400, corpo.y())));
}

void TestParametriSettoDialog::okScriveIlSetto()
{
    Finestra f;
    ParametriSettoDialog d(&f.w);
    d.initDialog(f.setto);
    QSignalSpy chiuso(&d, &QDialog::finished);

    // A comma works as the decimal sign, and 3*1 is evaluated to 3.
    campo(d, "spessore")->setText(QStringLiteral("0,4"));
    campo(d, "lunghezza")->setText(QStringLiteral("3*1"));
    campo(d, "Altezza")->setText(QStringLiteral("2.75"));
    campo(d, "Angolo")->setText(QStringLiteral("90"));
    campo(d, "X0")->setText(QStringLiteral("1"));
    campo(d, "Y0")->setText(QStringLiteral("-2"));
    campo(d, "Risega")->setText(QStringLiteral("0.05"));
    campo(d, "Pressione_permanenti")->setText(QStringLiteral("2.5"));
    campo(d, "Pressione_esercizio")->setText(QStringLiteral("1.25"));
    campo(d, "Forza_spingente")->setText(QStringLiteral("3"));
    campo(d, "Forza_resistente")->setText(QStringLiteral("4"));
    d.findChild<QRadioButton*>(QStringLiteral("radioButtonMensola"))->setChecked(true);
    d.findChild<QCheckBox*>(QStringLiteral("checkmuroesterno"))->setChecked(true);
    d.findChild<QComboBox*>(QStringLiteral("comboBox"))->setCurrentIndex(0);

    CatturaMessaggi cattura;
    premi(d, QDialogButtonBox::Ok);

    QCOMPARE(cattura.quanti(), 0);
    QCOMPARE(chiuso.count(), 1);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    const Tsetto* s = f.setto;
    QCOMPARE(s->Ly, 0.4);
    // Half of 0.4 m, kept in centimetres, while Ly stays in metres.
    QCOMPARE(s->semiLarghezza, 20.0);
    QCOMPARE(s->Lx, 3.0);
    QCOMPARE(s->Lz, 2.75);
    QCOMPARE(s->angolo, M_PI / 2);
    QCOMPARE(s->Xg, 1.0);
    QCOMPARE(s->Yg, -2.0);
    QCOMPARE(s->risega, 0.05);
    QCOMPARE(s->PrPermanente, 2.5);
    QCOMPARE(s->PrEsercizio, 1.25);
    QCOMPARE(s->ForzaSuperioreSpingente, 3.0);
    QCOMPARE(s->ForzaSuperioreResistente, 4.0);
    QCOMPARE(s->vincolo, 1);
    QVERIFY(s->esterno);
    QCOMPARE(s->NumMat, 0);
    // Centre (100, 200) cm, half-length 150 cm, straight down the screen.
    QVERIFY(vicino(s->mapToScene(s->line().p1()), QPointF(100, 50)));
    // The first end is the centre minus half the length, 200 - 150 = 50, and the second is 200 +
    // 150 = 350. A foundation strip is written the other way round.
    QVERIFY(vicino(s->mapToScene(s->line().p2()), QPointF(100, 350)));
    QVERIFY(f.w.isWindowModified());
    QVERIFY(f.w.daRicalcolare);
}

void TestParametriSettoDialog::okSuCampiInvariati_data()
{
    QTest::addColumn<QLineF>("asse");
    QTest::newRow("verso destra") << QLineF(0, 0, 400, 0);
    QTest::newRow("verso sinistra") << QLineF(400, 0, 0, 0);
    QTest::newRow("verticale") << QLineF(0, 0, 0, 300);
    // Length 500 and centre are whole centimetres, so two decimals of a metre lose nothing, but
    // the angle, about 53.1301 degrees, is not exact in four decimals.
    QTest::newRow("obliquo") << QLineF(0, 0, 300, 400);
}

// The line comes back as it was: same ends, same direction.
void TestParametriSettoDialog::okSuCampiInvariati()
{
    QFETCH(QLineF, asse);
    Finestra f(asse);
    ParametriSettoDialog d(&f.w);
    d.initDialog(f.setto);
    premi(d, QDialogButtonBox::Ok);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    // The angle comes back with 4 decimals of a degree.
    QVERIFY(vicino(f.setto->line().p1(), asse.p1(), 1e-3));
    // Four decimals are off by at most 0.00005 degrees, about 8.7e-7 radians. Over the longest
    // half length here, 250 cm, that moves an end by some 0.0002 cm, well within 0.001.
    QVERIFY(vicino(f.setto->line().p2(), asse.p2(), 1e-3));
}

void TestParametriSettoDialog::campoRifiutatoNonScriveNulla_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("testo");
    QTest::addColumn<QString>("messaggio");
    QTest::addColumn<QString>("informativo");
    QTest::newRow("spessore nullo") << "spessore" << "0" << "Valore troppo piccolo"
                                    << "Deve essere maggiore di 0.01";
    QTest::newRow("lunghezza troppo corta") << "lunghezza" << "0.001" << "Valore troppo piccolo"
                                            << "Deve essere maggiore di 0.01";
    QTest::newRow("altezza troppo grande") << "Altezza" << "20000" << "Valore troppo grande"
                                           << "Deve essere minore di 10000.00";
    QTest::newRow("angolo oltre un giro") << "Angolo" << "400" << "Valore troppo grande"
                                          << "Deve essere minore di 360.0000";
    // Division by zero gives infinity, which is refused with the same message as text that is no
    // number.
    QTest::newRow("risega infinita") << "Risega" << "1/0" << "errore espressione algebrica"
                                     << "Non è un numero o è infinito";
    QTest::newRow("forza non numero") << "Forza_spingente" << "abc" << "errore espressione algebrica"
                                      << "Non è un numero o è infinito";
}

// Fields before the refused one are not written either.
void TestParametriSettoDialog::campoRifiutatoNonScriveNulla()
{
    QFETCH(QString, nome);
    QFETCH(QString, testo);
    QFETCH(QString, messaggio);
    QFETCH(QString, informativo);
    Finestra f;
    ParametriSettoDialog d(&f.w);
    d.initDialog(f.setto);
    // The snapshot comes after initDialog, because that call rewrites sizes and centre in the
    // wall; what changes from here on would be OK's doing.
    const QVector<double> prima = stato(f.setto);
    QSignalSpy chiuso(&d, &QDialog::finished);

    // 0.5 is within OK's limits for all eleven fields, so the single one spoiled next accounts for
    // the refusal.
    for (const char* c : {"spessore", "lunghezza", "Altezza", "Angolo", "X0", "Y0", "Risega",
                          "Pressione_permanenti", "Pressione_esercizio", "Forza_spingente", "Forza_resistente"})
        campo(d, c)->setText(QStringLiteral("0.5"));
    campo(d, qPrintable(nome))->setText(testo);
    d.findChild<QComboBox*>(QStringLiteral("comboBox"))->setCurrentIndex(0);
    // The combo and the radio button are changed too, so the comparison also catches a material or
    // a vincolo written before the refusal.
    d.findChild<QRadioButton*>(QStringLiteral("radioButtonMensola"))->setChecked(true);

    CatturaMessaggi cattura;
    premi(d, QDialogButtonBox::Ok);

    QCOMPARE(cattura.quanti(), 1);
    QVERIFY2(cattura.boxes().at(0).testo.endsWith(messaggio), qPrintable(cattura.boxes().at(0).testo));  // named after its field
    QCOMPARE(cattura.boxes().at(0).informativo, informativo);
    QCOMPARE(chiuso.count(), 0);
    QCOMPARE(stato(f.setto), prima);
    QVERIFY(!f.w.isWindowModified());
    QVERIFY(!f.w.daRicalcolare);
}

void TestParametriSettoDialog::annullaDopoOkRifiutato()
{
    Finestra f;
    ParametriSettoDialog d(&f.w);
    d.initDialog(f.setto);
    const QVector<double> prima = stato(f.setto);
    campo(d, "spessore")->setText(QStringLiteral("0.5"));
    campo(d, "Altezza")->setText(QStringLiteral("7"));
    // One bad field beside two good edits: OK is refused, and thickness and height must still be
    // unwritten once Cancel has closed the dialog.
    campo(d, "Forza_resistente")->setText(QStringLiteral("x"));
    CatturaMessaggi cattura;
    premi(d, QDialogButtonBox::Ok);
    QCOMPARE(cattura.quanti(), 1);

    premi(d, QDialogButtonBox::Cancel);
    QCOMPARE(d.result(), int(QDialog::Rejected));
    QCOMPARE(stato(f.setto), prima);
    QVERIFY(!f.w.isWindowModified());
}

// What a user does with the mouse in the dialog that a double click opens:
// a zero length, OK, then Annulla. OK's box names the field; Annulla takes
// no focus from the field, so nothing is checked again and the dialog
// closes with the wall as it was.
void TestParametriSettoDialog::annullaColMouseNonVerifica()
{
    Finestra f;
    f.setto->addHandles();
    // Read before the dialog exists, so the final comparison also covers what opening it writes
    // into the wall.
    const QVector<double> prima = stato(f.setto);
    CatturaMessaggi cattura;
    // Both start at -1, which neither a result nor a count can be here, so a callback that did not
    // run or gave up early fails the checks below.
    int esito = -1;
    int boxDopoOk = -1;
    CatturaDialoghi dialoghi([&](QDialog& d) {
        d.show();
        d.activateWindow();
        // Focus events depend on the window being active. Without that the clicks would show
        // nothing about focus, so the callback gives up and boxDopoOk stays at -1.
        if (!QTest::qWaitForWindowActive(&d))
            return int(QDialog::Rejected);
        QLineEdit* lunghezza = campo(d, "lunghezza");
        lunghezza->setFocus(Qt::MouseFocusReason);
        lunghezza->setText(QStringLiteral("0"));
        auto* pulsanti = d.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        QTest::mouseClick(pulsanti->button(QDialogButtonBox::Ok), Qt::LeftButton);
        // Counted between the two clicks, so that a box raised by Annulla would show up as a
        // second one.
        boxDopoOk = cattura.quanti();
        QTest::mouseClick(pulsanti->button(QDialogButtonBox::Cancel), Qt::LeftButton);
        esito = d.result();
        return esito;
    });
    // The callback runs inside this call, so the variables it captured by reference are set when
    // the call returns.
    f.w.scene->apriDialogo(f.setto);

    QCOMPARE(boxDopoOk, 1);
    QCOMPARE(cattura.boxes().first().testo, QStringLiteral("Lunghezza (m): Valore troppo piccolo"));
    QCOMPARE(cattura.boxes().first().informativo, QStringLiteral("Deve essere maggiore di 0.01"));
    QCOMPARE(cattura.quanti(), 1);  // none from Annulla
    QCOMPARE(esito, int(QDialog::Rejected));
    QCOMPARE(stato(f.setto), prima);
    QVERIFY(!f.w.isWindowModified());
    QVERIFY(!f.w.daRicalcolare);
}

// A negative force is refused when its field is left; OK then does nothing
// until another field's check passes, after which OK takes it.
void TestParametriSettoDialog::controlloDelCampoBloccaOk()
{
    Finestra f;
    ParametriSettoDialog d(&f.w);
    d.initDialog(f.setto);
    QSignalSpy chiuso(&d, &QDialog::finished);
    CatturaMessaggi cattura;

    // -1 is below the limit of 0 that applies when the field is left, but within what OK accepts,
    // as the end of the test shows.
    campo(d, "Forza_spingente")->setText(QStringLiteral("-1"));
    emit campo(d, "Forza_spingente")->editingFinished();
    QCOMPARE(cattura.quanti(), 1);
    QVERIFY2(cattura.boxes().at(0).testo.endsWith(QStringLiteral("Valore troppo piccolo")), qPrintable(cattura.boxes().at(0).testo));  // named after its field
    QCOMPARE(cattura.boxes().at(0).informativo, QStringLiteral("Deve essere maggiore di 0.00"));

    premi(d, QDialogButtonBox::Ok);
    QCOMPARE(cattura.quanti(), 1);
    QCOMPARE(chiuso.count(), 0);
    QCOMPARE(f.setto->ForzaSuperioreSpingente, 0.0);

    // Risega holds an acceptable value, so its passing check lifts the hold although the force
    // field still reads -1.
    emit campo(d, "Risega")->editingFinished();
    premi(d, QDialogButtonBox::Ok);
    QCOMPARE(chiuso.count(), 1);
    QCOMPARE(f.setto->ForzaSuperioreSpingente, -1.0);
}

void TestParametriSettoDialog::materiale_data()
{
    QTest::addColumn<int>("numMat");
    QTest::addColumn<int>("indiceCombo");
    QTest::addColumn<int>("scelta");  // -1: the combo is left alone
    QTest::addColumn<int>("scritto");
    QTest::newRow("scelto un altro") << 1 << 1 << 2 << 2;
    QTest::newRow("invariato") << 1 << 1 << -1 << 1;
    // 7 is past the end of the list, so the combo selects nothing and reports -1. OK must keep the
    // stored 7 and not replace it with that -1.
    QTest::newRow("indice oltre la lista") << 7 << -1 << -1 << 7;
    QTest::newRow("indice negativo") << -1 << -1 << -1 << -1;
    // Once an entry is chosen the stored index is replaced, even if it was out of range before.
    QTest::newRow("oltre la lista poi scelto") << 7 << -1 << 0 << 0;
}

void TestParametriSettoDialog::materiale()
{
    QFETCH(int, numMat);
    QFETCH(int, indiceCombo);
    QFETCH(int, scelta);
    QFETCH(int, scritto);
    Finestra f;
    f.setto->NumMat = numMat;
    ParametriSettoDialog d(&f.w);
    d.initDialog(f.setto);
    auto* combo = d.findChild<QComboBox*>(QStringLiteral("comboBox"));
    QCOMPARE(combo->currentIndex(), indiceCombo);
    // With no entry selected there is no material to draw, and the preview shows the reserve
    // pattern.
    if (indiceCombo < 0)
        QCOMPARE(brushAnteprima(d), brushRetino(f.w.comboRetini, RetinoDiRiserva));
    // Choosing an entry changes the preview at once, before OK writes anything into the wall.
    if (scelta >= 0) {
        combo->setCurrentIndex(scelta);
        QCOMPARE(brushAnteprima(d), brushMateriale(f.w.comboRetini, f.w.materiali.at(scelta)));
    }
    premi(d, QDialogButtonBox::Ok);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(f.setto->NumMat, scritto);
}

void TestParametriSettoDialog::vincoloSconosciutoDiventaMensola()
{
    Finestra f;
    f.setto->vincolo = 0;
    ParametriSettoDialog d(&f.w);
    d.initDialog(f.setto);
    // 0 is neither 1 nor 2, the values seen for Mensola and Incastro. Mensola is checked in its
    // place, and an otherwise untouched OK then stores 1 in the wall.
    QVERIFY(d.findChild<QRadioButton*>(QStringLiteral("radioButtonMensola"))->isChecked());
    premi(d, QDialogButtonBox::Ok);
    QCOMPARE(f.setto->vincolo, 1);
}

// The class uses Q_OBJECT inside a .cpp, so the .moc file named after it has to be included below
// the class.
PILASTRIX_TEST_MAIN(TestParametriSettoDialog)
#include "tst_parametrisettodialog.moc"
