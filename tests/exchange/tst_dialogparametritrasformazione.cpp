/*
 * Drives the transformation dialog against a real document window holding one underlay. Each test
 * prepares the item's matrix and opacity, calls InitDialog to load them into the fields, edits the
 * fields by object name, presses a button, and then compares the item, the document's modified
 * flag and the undo stack. Reference matrices come from one helper and are compared within a
 * tolerance, because the values pass through text and trigonometry. Message boxes and modal
 * dialogs are intercepted by capture objects, which are created before the click that raises them.
 */
#include <QDialogButtonBox>
#include <QGraphicsPixmapItem>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QUndoStack>

#include <cmath>

#include "app/mainwindow.h"
#include "catturadialoghi.h"
#include "catturamessaggi.h"
#include "editor/scene.h"
#include "exchange/dialogparametritrasformazione.h"
#include "model/customgraphicfloor.h"
#include "model/dxfgraphicsitem.h"
#include "puntatorescena.h"
#include "testmain.h"

// The transformation dialog of the plan's underlays: what it shows, what it
// writes back on OK, what it refuses, and how a double click opens it.
class TestDialogParametriTrasformazione : public QObject
{
    Q_OBJECT

private slots:
    void riempieEScrive_data();
    void riempieEScrive();
    void okInvariato_data();
    void okInvariato();
    void letturaDellaMatrice_data();
    void letturaDellaMatrice();
    void valoriApplicatiERiletti_data();
    void valoriApplicatiERiletti();
    void opacita_data();
    void opacita();
    void valoreRifiutatoTieneApertoIlDialogo_data();
    void valoreRifiutatoTieneApertoIlDialogo();
    void controlloDelCampoBloccaOk();
    void annullaNonCambiaNulla();
    void doppioClicApreIlDialogo_data();
    void doppioClicApreIlDialogo();
};

namespace {

// Table rows carry this as an int, and the tests cast it back with Tipo(tipo).
enum class Tipo { Figura, Testo, Disegno };

// A document window with one underlay of the given kind on its first floor,
// placed away from the floor's origin and already turned, scaled and faded.
struct Finestra {
    MainWindow w;
    QGraphicsItem* item = nullptr;

    explicit Finestra(Tipo tipo = Tipo::Figura)
    {
        // Drops the zoom the window may have set up, so that one scene unit is one view pixel.
        w.graphicsView->setTransform(QTransform());
        // The floor becomes the item's parent and, as with any graphics item, deletes it; the
        // pointer kept here does not own it.
        CustomGraphicFloor* piano = w.piano(0);
        switch (tipo) {
        case Tipo::Figura: {
            QPixmap pixmap(100, 60);
            pixmap.fill(Qt::darkGreen);
            item = new QGraphicsPixmapItem(pixmap, piano);
            break;
        }
        case Tipo::Testo:
            item = new QGraphicsTextItem(QStringLiteral("Pianta del rilievo"), piano);
            break;
        case Tipo::Disegno: item = new DXFGraphicsItem(piano); break;
        }
        // Only the position is set: matrix and opacity stay as the item was built, and a test that
        // needs others sets them itself. A position away from zero reveals any code that confuses
        // it with the transform.
        item->setPos(250, -120);
        // Cleared after the setup, so that a mark found later can only come from what the test
        // did.
        w.setWindowModified(false);
        w.daRicalcolare = false;
    }
};

// Gives null when no field has that object name, and callers use the result unchecked, so a
// renamed widget crashes the tests instead of failing a comparison.
QLineEdit* campo(QDialog& d, const char* nome)
{
    return d.findChild<QLineEdit*>(QLatin1String(nome));
}

QSlider* cursore(QDialog& d)
{
    return d.findChild<QSlider*>(QStringLiteral("trasparenza"));
}

void premi(QDialog& d, QDialogButtonBox::StandardButton pulsante)
{
    // Clicks the real button, so the dialog's own connections run, including any check that may
    // refuse to close it.
    d.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(pulsante)->click();
}

// With one factor for both axes the order of turning and scaling does not matter. For 30 degrees
// and 2 the first row is (1.732, 1.0) and the second (-1.0, 1.732).
QTransform rotoScala(double gradi, double fattore)
{
    QTransform t;
    t.rotate(gradi);
    t.scale(fattore, fattore);
    return t;
}

// Compares all nine elements, so a stray shift or projection fails too. The tolerance is absolute,
// not relative to the scale.
bool quasiUguali(const QTransform& a, const QTransform& b, double tolleranza = 1e-9)
{
    const double da[] = {a.m11(), a.m12(), a.m13(), a.m21(), a.m22(), a.m23(), a.m31(), a.m32(), a.m33()};
    const double db[] = {b.m11(), b.m12(), b.m13(), b.m21(), b.m22(), b.m23(), b.m31(), b.m32(), b.m33()};
    for (int i = 0; i < 9; ++i)
        if (std::abs(da[i] - db[i]) > tolleranza)
            return false;
    return true;
}

}  // namespace

void TestDialogParametriTrasformazione::riempieEScrive_data()
{
    QTest::addColumn<int>("tipo");
    QTest::newRow("figura") << int(Tipo::Figura);
    QTest::newRow("testo") << int(Tipo::Testo);
    QTest::newRow("disegno importato") << int(Tipo::Disegno);
}

// The fields show the item's state; OK writes the typed values back about
// the item's own origin, marks the document and records no step.
void TestDialogParametriTrasformazione::riempieEScrive()
{
    QFETCH(int, tipo);
    Finestra f{Tipo(tipo)};
    f.item->setTransform(rotoScala(30, 2));
    f.item->setOpacity(0.45);
    const int passi = f.w.undoStack->count();

    DialogParametriTrasformazione d(&f.w);
    // The fields are loaded here, not in the constructor call, which is given only the window.
    d.InitDialog(f.item);
    QCOMPARE(d.windowTitle(), QStringLiteral("Parametri trasformazione"));
    QCOMPARE(campo(d, "rotazione")->text(), QStringLiteral("30.0000"));
    QCOMPARE(campo(d, "scala")->text(), QStringLiteral("2.000"));
    // The slider counts hundredths of opacity: 0.45 shows as 45, and the 80 chosen below is
    // written as 0.8.
    QCOMPARE(cursore(d)->value(), 45);
    QCOMPARE(cursore(d)->minimum(), 0);
    QCOMPARE(cursore(d)->maximum(), 100);

    campo(d, "rotazione")->setText(QStringLiteral("-45"));
    // A field accepts a decimal comma and an arithmetic expression: this evaluates to 0.5.
    campo(d, "scala")->setText(QStringLiteral("0,25*2"));
    cursore(d)->setValue(80);
    // Nothing reaches the item before OK.
    QCOMPARE(f.item->opacity(), 0.45);

    QSignalSpy chiuso(&d, &QDialog::finished);
    CatturaMessaggi messaggi;
    premi(d, QDialogButtonBox::Ok);
    QCOMPARE(messaggi.quanti(), 0);
    QCOMPARE(chiuso.count(), 1);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QVERIFY(quasiUguali(f.item->transform(), rotoScala(-45, 0.5)));
    QCOMPARE(f.item->opacity(), 0.8);
    // The dialog changes the item's transform and leaves its position alone, so the underlay turns
    // and scales in place.
    QCOMPARE(f.item->pos(), QPointF(250, -120));
    // The item's origin stays where it was in the scene.
    QCOMPARE(f.item->mapToScene(QPointF(0, 0)), f.item->parentItem()->mapToScene(QPointF(250, -120)));
    QVERIFY(f.w.isWindowModified());
    // Editing an underlay marks the document as modified but does not ask for a new calculation.
    QVERIFY(!f.w.daRicalcolare);
    QCOMPARE(f.w.undoStack->count(), passi);
}

void TestDialogParametriTrasformazione::okInvariato_data()
{
    QTest::addColumn<double>("gradi");
    QTest::addColumn<double>("fattore");
    QTest::newRow("identita") << 0.0 << 1.0;
    QTest::newRow("ruotata e ingrandita") << 30.0 << 2.0;
    // The values here fit the decimals shown, four for the angle and three for the scale. A finer
    // one, such as a scale of 0.2504, would come back as 0.250 and fail the comparison.
    QTest::newRow("ruotata e ridotta") << -135.5 << 0.25;
    QTest::newRow("quasi mezzo giro") << 179.99 << 3.5;
}

// OK on untouched fields keeps rotation and scale to the shown decimals.
void TestDialogParametriTrasformazione::okInvariato()
{
    QFETCH(double, gradi);
    QFETCH(double, fattore);
    Finestra f;
    f.item->setTransform(rotoScala(gradi, fattore));
    f.item->setOpacity(0.6);
    DialogParametriTrasformazione d(&f.w);
    d.InitDialog(f.item);
    premi(d, QDialogButtonBox::Ok);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QVERIFY(quasiUguali(f.item->transform(), rotoScala(gradi, fattore), 1e-6));
    QCOMPARE(f.item->opacity(), 0.6);
}

void TestDialogParametriTrasformazione::letturaDellaMatrice_data()
{
    QTest::addColumn<QTransform>("matrice");
    QTest::addColumn<QString>("rotazione");
    QTest::addColumn<QString>("scala");
    // The angle is that of the matrix's first row and the scale is that row's length. For 270
    // degrees the row is (0, -1), which reads as -90. For (0.6, 0.8) in the last row the length is
    // 1 and the angle 53.1301.
    QTest::newRow("270 gradi") << rotoScala(270, 1) << "-90.0000" << "1.000";
    // A negative factor cannot be told from a half turn in the matrix, so it reads as 180 degrees
    // with a positive scale.
    QTest::newRow("specchiata") << rotoScala(0, -1) << "180.0000" << "1.000";
    // The arc tangent of a negative zero over a negative number is -180 degrees, so the sign of
    // the zero must not reach the displayed angle.
    QTest::newRow("mezzo giro con zero negativo") << QTransform(-2.0, -0.0, 0.0, -2.0, 0.0, 0.0) << "180.0000" << "2.000";
    QTest::newRow("ruotata e ridotta") << rotoScala(-120, 0.4) << "-120.0000" << "0.400";
    // Only the first row counts: shear, unequal scale and shift are not shown.
    QTest::newRow("taglio e traslazione") << QTransform(0.6, 0.8, 3.0, 7.0, 15.0, 25.0) << "53.1301" << "1.000";
}

void TestDialogParametriTrasformazione::letturaDellaMatrice()
{
    QFETCH(QTransform, matrice);
    QFETCH(QString, rotazione);
    QFETCH(QString, scala);
    Finestra f;
    f.item->setTransform(matrice);
    DialogParametriTrasformazione d(&f.w);
    d.InitDialog(f.item);
    QCOMPARE(campo(d, "rotazione")->text(), rotazione);
    QCOMPARE(campo(d, "scala")->text(), scala);

    // OK keeps only the rotation and the uniform scale that were shown.
    premi(d, QDialogButtonBox::Ok);
    const QTransform t = f.item->transform();
    // Whatever matrix came in, the one written back has no projection and no shift, and its form
    // is that of a rotation with one factor: equal diagonal elements and opposite off-diagonal
    // ones.
    QVERIFY(t.isAffine());
    QCOMPARE(t.dx(), 0.0);
    QCOMPARE(t.dy(), 0.0);
    QVERIFY(qFuzzyCompare(t.m11(), t.m22()));
    // qFuzzyCompare is relative and useless around zero, where these elements lie when there is no
    // rotation. Adding 1 to both sides gives it a usable magnitude.
    QVERIFY(qFuzzyCompare(1.0 + t.m12(), 1.0 - t.m21()));
}

void TestDialogParametriTrasformazione::valoriApplicatiERiletti_data()
{
    QTest::addColumn<QString>("rotazione");
    QTest::addColumn<QString>("scala");
    QTest::addColumn<QString>("rotazioneRiletta");
    QTest::addColumn<QString>("scalaRiletta");
    QTest::newRow("270 torna come -90") << "270" << "1" << "-90.0000" << "1.000";
    QTest::newRow("scala -1 torna come mezzo giro") << "0" << "-1" << "180.0000" << "1.000";
    // Both limits are themselves accepted, and a full turn reads back as zero.
    QTest::newRow("limiti superiori") << "360" << "100" << "0.0000" << "100.000";
    QTest::newRow("limite inferiore della rotazione") << "-360" << "2" << "0.0000" << "2.000";
    // The negative factor adds half a turn: 90 + 180 = 270, which is shown as -90, with the scale
    // positive again.
    QTest::newRow("scala -100") << "90" << "-100" << "-90.0000" << "100.000";
    QTest::newRow("scala minima") << "0" << "0.001" << "0.0000" << "0.001";
    // Here 180 + 180 makes a full turn, so the angle is zero. The limit of 0.001 holds for the
    // size of the factor, whatever its sign.
    QTest::newRow("scala minima negativa") << "180" << "-0.001" << "0.0000" << "0.001";
}

// Accepted values are applied, and the next opening reads them back from the
// item's matrix.
void TestDialogParametriTrasformazione::valoriApplicatiERiletti()
{
    QFETCH(QString, rotazione);
    QFETCH(QString, scala);
    QFETCH(QString, rotazioneRiletta);
    QFETCH(QString, scalaRiletta);
    Finestra f;
    {
        // The first dialog is gone before the second opens, so what the second shows can only come
        // from the item.
        DialogParametriTrasformazione d(&f.w);
        d.InitDialog(f.item);
        campo(d, "rotazione")->setText(rotazione);
        campo(d, "scala")->setText(scala);
        CatturaMessaggi messaggi;
        premi(d, QDialogButtonBox::Ok);
        QCOMPARE(messaggi.quanti(), 0);
        QCOMPARE(d.result(), int(QDialog::Accepted));
    }
    // The matrix must be that of the values as typed, sign included; only the reading back turns
    // them into the equivalent angle and positive scale.
    QVERIFY(quasiUguali(f.item->transform(), rotoScala(rotazione.toDouble(), scala.toDouble())));
    DialogParametriTrasformazione d(&f.w);
    d.InitDialog(f.item);
    // A negative zero would show as "-0.0000"; compare the value for it.
    QCOMPARE(campo(d, "rotazione")->text().toDouble(), rotazioneRiletta.toDouble());
    QCOMPARE(campo(d, "scala")->text(), scalaRiletta);
}

void TestDialogParametriTrasformazione::opacita_data()
{
    QTest::addColumn<double>("iniziale");
    QTest::addColumn<int>("cursoreMostrato");
    QTest::addColumn<int>("cursoreScelto");
    QTest::addColumn<double>("scritta");
    // The slider position is cut, not rounded: 99.9 gives 99. OK then writes the slider's value,
    // so the item goes from 0.999 to 0.99 even though nobody moved it.
    QTest::newRow("troncata al punto") << 0.999 << 99 << 99 << 0.99;
    // Opacity below 0.1 is shown as it is, at 5, but is written back as 0.1. The row with the
    // slider at zero meets the same floor, so an underlay cannot vanish through this dialog.
    QTest::newRow("alzata al minimo") << 0.05 << 5 << 5 << 0.1;
    // 0.29 * 100 falls a hair below 29 in binary arithmetic.
    QTest::newRow("scritta dal dialogo resta") << 0.29 << 29 << 29 << 0.29;
    // Uses the class's own starting opacity, so the row fails if that constant and the slider's 70
    // drift apart.
    QTest::newRow("disegno importato nuovo") << DXFGraphicsItem::opacitaIniziale << 70 << 70 << 0.7;
    QTest::newRow("cursore a zero") << 1.0 << 100 << 0 << 0.1;
    QTest::newRow("cursore a cento") << 0.3 << 30 << 100 << 1.0;
}

void TestDialogParametriTrasformazione::opacita()
{
    QFETCH(double, iniziale);
    QFETCH(int, cursoreMostrato);
    QFETCH(int, cursoreScelto);
    QFETCH(double, scritta);
    Finestra f;
    f.item->setOpacity(iniziale);
    DialogParametriTrasformazione d(&f.w);
    d.InitDialog(f.item);
    QCOMPARE(cursore(d)->value(), cursoreMostrato);
    cursore(d)->setValue(cursoreScelto);
    premi(d, QDialogButtonBox::Ok);
    QCOMPARE(f.item->opacity(), scritta);
}

void TestDialogParametriTrasformazione::valoreRifiutatoTieneApertoIlDialogo_data()
{
    QTest::addColumn<QString>("rotazione");
    QTest::addColumn<QString>("scala");
    QTest::addColumn<QString>("rifiutato");
    QTest::addColumn<QString>("testo");
    QTest::addColumn<QString>("informativo");
    const QString grande = QStringLiteral("Valore troppo grande");
    const QString piccolo = QStringLiteral("Valore troppo piccolo");
    const QString nonNumero = QStringLiteral("errore espressione algebrica");
    const QString infinito = QStringLiteral("Non è un numero o è infinito");
    // The limits are inclusive, so refusal starts just past them. The number in the message is
    // printed with the decimals of its field, four for the rotation and three for the scale.
    QTest::newRow("rotazione oltre 360") << "360.5" << "1" << "rotazione" << grande << "Deve essere minore di 360.0000";
    QTest::newRow("rotazione sotto -360") << "-360,5" << "1" << "rotazione" << piccolo << "Deve essere maggiore di -360.0000";
    QTest::newRow("rotazione non numero") << "abc" << "1" << "rotazione" << nonNumero << infinito;
    QTest::newRow("scala oltre 100") << "0" << "100.5" << "scala" << grande << "Deve essere minore di 100.000";
    QTest::newRow("scala sotto -100") << "0" << "-101" << "scala" << piccolo << "Deve essere maggiore di -100.000";
    // Zero lies inside the range from -100 to 100 but in the forbidden band around zero. A scale
    // in that band gets the same message on either side, as the row for -0,0005 shows.
    QTest::newRow("scala zero") << "0" << "0" << "scala" << piccolo << "Deve essere maggiore di 0.001";
    QTest::newRow("scala 0.0005") << "0" << "0.0005" << "scala" << piccolo << "Deve essere maggiore di 0.001";
    QTest::newRow("scala -0,0005") << "0" << "-0,0005" << "scala" << piccolo << "Deve essere maggiore di 0.001";
    QTest::newRow("scala non numero") << "0" << "due" << "scala" << nonNumero << infinito;
    // An expression that evaluates to infinity is refused like text that is not a number.
    QTest::newRow("scala infinita") << "0" << "1/0" << "scala" << nonNumero << infinito;
}

// A refused value shows the formatter's box once, hands the field back with
// its text selected and keeps the dialog open; the item is not touched.
void TestDialogParametriTrasformazione::valoreRifiutatoTieneApertoIlDialogo()
{
    QFETCH(QString, rotazione);
    QFETCH(QString, scala);
    QFETCH(QString, rifiutato);
    QFETCH(QString, testo);
    QFETCH(QString, informativo);
    Finestra f;
    const QTransform prima = rotoScala(30, 2);
    f.item->setTransform(prima);
    f.item->setOpacity(0.5);
    DialogParametriTrasformazione d(&f.w);
    d.InitDialog(f.item);
    campo(d, "rotazione")->setText(rotazione);
    campo(d, "scala")->setText(scala);
    // The slider is changed as well, although its value is valid: finding 0.5 on the item
    // afterwards shows that nothing is written until both fields have passed.
    cursore(d)->setValue(90);

    QSignalSpy chiuso(&d, &QDialog::finished);
    CatturaMessaggi messaggi;
    premi(d, QDialogButtonBox::Ok);
    QCOMPARE(messaggi.quanti(), 1);
    QVERIFY2(messaggi.boxes().at(0).testo.endsWith(testo), qPrintable(messaggi.boxes().at(0).testo));  // named after its field
    QCOMPARE(messaggi.boxes().at(0).informativo, informativo);
    QCOMPARE(messaggi.boxes().at(0).pulsanti, QMessageBox::StandardButtons(QMessageBox::Cancel));
    // The table names the refused field by its object name. The temporary Latin-1 copy lives until
    // the end of this statement, long enough for the lookup.
    QLineEdit* respinto = campo(d, rifiutato.toLatin1().constData());
    QCOMPARE(respinto->selectedText(), respinto->text());
    QCOMPARE(chiuso.count(), 0);
    // Rejected is also the result of a dialog that has never been closed, so it is the zero count
    // of finished just above that proves it is still open.
    QCOMPARE(d.result(), int(QDialog::Rejected));
    QCOMPARE(f.item->transform(), prima);
    QCOMPARE(f.item->opacity(), 0.5);
    QVERIFY(!f.w.isWindowModified());
}

// After a field has failed its own check, OK does nothing until a check
// passes again.
void TestDialogParametriTrasformazione::controlloDelCampoBloccaOk()
{
    Finestra f;
    DialogParametriTrasformazione d(&f.w);
    d.InitDialog(f.item);
    QSignalSpy chiuso(&d, &QDialog::finished);
    CatturaMessaggi messaggi;
    campo(d, "scala")->setText(QStringLiteral("0"));
    // Setting the text from code does not emit this signal, so it is sent by hand to stand for
    // leaving the field.
    emit campo(d, "scala")->editingFinished();
    QCOMPARE(messaggi.quanti(), 1);
    QVERIFY2(messaggi.boxes().at(0).testo.endsWith(QStringLiteral("Valore troppo piccolo")), qPrintable(messaggi.boxes().at(0).testo));  // named after its field
    premi(d, QDialogButtonBox::Ok);
    // Still one box: with the field already refused, OK neither repeats the message nor closes the
    // dialog.
    QCOMPARE(messaggi.quanti(), 1);
    QCOMPARE(chiuso.count(), 0);
    QCOMPARE(f.item->transform(), QTransform());
    QVERIFY(!f.w.isWindowModified());

    campo(d, "scala")->setText(QStringLiteral("3"));
    // This passing check is what makes OK work again.
    emit campo(d, "scala")->editingFinished();
    premi(d, QDialogButtonBox::Ok);
    QCOMPARE(messaggi.quanti(), 1);
    QCOMPARE(chiuso.count(), 1);
    QVERIFY(quasiUguali(f.item->transform(), rotoScala(0, 3)));
}

void TestDialogParametriTrasformazione::annullaNonCambiaNulla()
{
    Finestra f;
    f.item->setTransform(rotoScala(30, 2));
    // This lies below the minimum that OK would write, so a Cancel that wrote back even the
    // unchanged opacity would raise it to 0.1 and be noticed.
    f.item->setOpacity(0.05);
    DialogParametriTrasformazione d(&f.w);
    d.InitDialog(f.item);
    campo(d, "rotazione")->setText(QStringLiteral("90"));
    campo(d, "scala")->setText(QStringLiteral("5"));
    cursore(d)->setValue(60);
    premi(d, QDialogButtonBox::Cancel);
    QCOMPARE(d.result(), int(QDialog::Rejected));
    QCOMPARE(f.item->transform(), rotoScala(30, 2));
    QCOMPARE(f.item->opacity(), 0.05);
    QVERIFY(!f.w.isWindowModified());
}

void TestDialogParametriTrasformazione::doppioClicApreIlDialogo_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QPointF>("punto");
    // The points lie inside each item as placed at (250, -120). The picture is 100 by 60, so (300,
    // -90) is its centre, while the other two are 10 and 5 units in from the corner.
    QTest::newRow("figura") << int(Tipo::Figura) << QPointF(300, -90);
    QTest::newRow("testo") << int(Tipo::Testo) << QPointF(260, -110);
    // Only the layer's own square takes the pointer.
    QTest::newRow("disegno importato") << int(Tipo::Disegno) << QPointF(255, -115);
}

// The full gesture of a double click opens the dialog of the underlay; a
// cancelled one leaves the document unmarked, an accepted edit marks it.
void TestDialogParametriTrasformazione::doppioClicApreIlDialogo()
{
    QFETCH(int, tipo);
    QFETCH(QPointF, punto);
    Finestra f{Tipo(tipo)};
    // Set before the pointer helper is used, so that the gesture is handled in selection mode.
    f.w.scene->setMode(Scene::Selezione);
    PuntatoreScena puntatore(f.w.scene);
    const int passo = f.w.undoStack->index();
    // Read from the item rather than fixed, because an imported drawing starts at its own opacity.
    const double opacita = f.item->opacity();

    // The first double click is answered with Cancel, so the dialog must open and leave everything
    // as it was.
    CatturaDialoghi dialoghi(CatturaDialoghi::annulla);
    puntatore.doppioClic(punto);
    QCOMPARE(dialoghi.classi(), QStringList{QStringLiteral("DialogParametriTrasformazione")});
    QCOMPARE(f.item->transform(), QTransform());
    QVERIFY(!f.w.isWindowModified());
    QCOMPARE(f.w.undoStack->index(), passo);

    // The answer is replaced for the next dialog: it fills in the fields as a user would and then
    // presses OK. The capture object keeps counting, so the total below is 2.
    dialoghi.rispondi([](QDialog& d) {
        campo(d, "rotazione")->setText(QStringLiteral("90"));
        campo(d, "scala")->setText(QStringLiteral("1.5"));
        return CatturaDialoghi::premiOk(d);
    });
    puntatore.doppioClic(punto);
    QCOMPARE(dialoghi.quanti(), 2);
    QVERIFY(quasiUguali(f.item->transform(), rotoScala(90, 1.5)));
    QCOMPARE(f.item->opacity(), opacita);
    // The presses of a double click could also start a drag, so the position is checked along with
    // the transform.
    QCOMPARE(f.item->pos(), QPointF(250, -120));
    QVERIFY(f.w.isWindowModified());
    QVERIFY(!f.w.daRicalcolare);
    // The click's own move step was withdrawn; the dialog recorded none.
    QCOMPARE(f.w.undoStack->index(), passo);
}

PILASTRIX_TEST_MAIN(TestDialogParametriTrasformazione)
#include "tst_dialogparametritrasformazione.moc"
