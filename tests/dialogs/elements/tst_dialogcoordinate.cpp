/*
 * Checks the dialog that shows and sets the position of one grip. Fields are in metres with y
 * pointing up, whereas the scene counts centimetres with y pointing down, and the grip itself
 * stores its position in the coordinates of its parent item. Each test places a grip at a known
 * scene point under a displaced parent, works the dialog through its fields and buttons, and maps
 * the grip back to the scene to compare. The window's change flags show whether the move was
 * recorded.
 */
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

#include "app/mainwindow.h"
#include "catturamessaggi.h"
#include "dialogs/elements/dialogcoordinate.h"
#include "editor/recthandle.h"
#include "model/customgraphicfloor.h"
#include "model/custompolygonitem.h"
#include "model/tfondrec.h"
#include "model/tpolcar.h"
#include "model/tsetto.h"
#include "testmain.h"

// Slots ending in _data feed rows to the slot of the same name. Every run builds its own Finestra,
// declared before the dialog so that the window is destroyed after it.
class TestDialogCoordinate : public QObject
{
    Q_OBJECT

private slots:
    void valoriMostrati();
    void okSuCampiInvariati_data();
    void okSuCampiInvariati();
    void puntoDigitato();
    void valoreRifiutatoTieneApertoIlDialogo_data();
    void valoreRifiutatoTieneApertoIlDialogo();
    void controlloDelCampoBloccaOk();
    void annullaNonSposta();
};

namespace {

enum class Padre { Setto, Fondazione, Carico, PoligonoLibero };

// A grip whose parent item stands away from the scene origin, so the
// mapping between the parent's and the scene's coordinates shows.
struct Finestra {
    MainWindow w;
    QGraphicsItem* padre = nullptr;
    rectHandle* maniglia = nullptr;

    explicit Finestra(Padre tipo = Padre::Carico, QPointF scena = QPointF(123.4, 56.7))
    {
        auto* muro = new Tsetto(QLineF(0, 0, 400, 0), w.piano(0));
        muro->setPos(30, -40);
        const QPolygonF r({{0, 0}, {100, 0}, {100, 100}});
        switch (tipo) {
        case Padre::Setto: padre = muro; break;
        case Padre::Fondazione: padre = new Tfondrec(QLineF(0, 0, 400, 0), w.pianoFondazioni); break;
        case Padre::Carico: padre = new TPolCar(r, muro); break;
        case Padre::PoligonoLibero: padre = new CustomPolygonItem(r, muro); break;
        }
        // The parent is moved before the grip is placed, because mapFromScene depends on where the
        // parent stands. Moved afterwards, it would carry the grip away from scena by (10, 20). A
        // wall ends up at (40, -20) on its floor.
        padre->setPos(padre->pos() + QPointF(10, 20));
        maniglia = new rectHandle(0, padre->mapFromScene(scena), padre);
        // Cleared after the building, so that a set flag can only stem from the dialog.
        w.setWindowModified(false);
        w.daRicalcolare = false;
    }

    // Computed afresh at each call, so it follows the grip after the dialog has moved it.
    QPointF posizioneInScena() const { return padre->mapToScene(maniglia->pos()); }
};

QLineEdit* campo(QDialog& d, const char* nome)
{
    return d.findChild<QLineEdit*>(QLatin1String(nome));
}

void premi(QDialog& d, QDialogButtonBox::StandardButton pulsante)
{
    d.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(pulsante)->click();
}

// The position passes through a division by 100 and two coordinate mappings, so each axis is
// compared with a small absolute tolerance instead of exactly.
bool vicino(QPointF a, QPointF b)
{
    return qAbs(a.x() - b.x()) <= 1e-6 && qAbs(a.y() - b.y()) <= 1e-6;
}

}  // namespace

void TestDialogCoordinate::valoriMostrati()
{
    Finestra f;
    DialogCoordinate d(&f.w);
    d.InitDialog(f.maniglia);
    // Scene x 123.4 becomes 1.234 m and shows as "1.23"; scene y 56.7 changes sign and shows as
    // "-0.57".
    QCOMPARE(campo(d, "x")->text(), QStringLiteral("1.23"));
    QCOMPARE(campo(d, "y")->text(), QStringLiteral("-0.57"));
    QCOMPARE(d.windowTitle(), QStringLiteral("Coordinate"));
}

void TestDialogCoordinate::okSuCampiInvariati_data()
{
    QTest::addColumn<int>("padre");
    QTest::addColumn<bool>("ricalcolo");
    // The kind of parent is stored as an int and cast back to Padre in the test.
    QTest::newRow("setto") << int(Padre::Setto) << true;
    QTest::newRow("fondazione") << int(Padre::Fondazione) << true;
    QTest::newRow("poligono di carico") << int(Padre::Carico) << true;
    QTest::newRow("poligono libero") << int(Padre::PoligonoLibero) << false;
}

// The grip goes to its shown position, whole centimetres; the document is
// marked, and the results go out of date where a calculation input moved.
void TestDialogCoordinate::okSuCampiInvariati()
{
    QFETCH(int, padre);
    QFETCH(bool, ricalcolo);
    Finestra f{Padre(padre)};
    DialogCoordinate d(&f.w);
    d.InitDialog(f.maniglia);
    QSignalSpy chiuso(&d, &QDialog::finished);
    CatturaMessaggi cattura;
    premi(d, QDialogButtonBox::Ok);
    QCOMPARE(cattura.quanti(), 0);
    QCOMPARE(chiuso.count(), 1);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    // OK applies the rounded texts even when nothing was typed: 123.4 was shown as 1.23 and
    // becomes 123, and 56.7 was shown as -0.57 and becomes 57.
    QVERIFY(vicino(f.posizioneInScena(), QPointF(123, 57)));
    QVERIFY(f.w.isWindowModified());
    QCOMPARE(bool(f.w.daRicalcolare), ricalcolo);
}

void TestDialogCoordinate::puntoDigitato()
{
    Finestra f;
    DialogCoordinate d(&f.w);
    d.InitDialog(f.maniglia);
    // Fields take expressions, with a comma as decimal sign: 1.5 + 0.25 gives 1.75 m, which is
    // scene x 175. The 2 m in y lies upwards, at scene y -200.
    campo(d, "x")->setText(QStringLiteral("1,5+0,25"));
    campo(d, "y")->setText(QStringLiteral("2"));
    premi(d, QDialogButtonBox::Ok);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QVERIFY(vicino(f.posizioneInScena(), QPointF(175, -200)));
}

void TestDialogCoordinate::valoreRifiutatoTieneApertoIlDialogo_data()
{
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");
    // Each row pairs one bad field with one good one, so a half-applied move would show up.
    // Division by zero gives an infinite value, which is refused like text.
    QTest::newRow("x non numero") << "abc" << "2";
    QTest::newRow("y infinito") << "1" << "1/0";
}

void TestDialogCoordinate::valoreRifiutatoTieneApertoIlDialogo()
{
    QFETCH(QString, x);
    QFETCH(QString, y);
    Finestra f;
    DialogCoordinate d(&f.w);
    d.InitDialog(f.maniglia);
    const QPointF prima = f.maniglia->pos();
    QSignalSpy chiuso(&d, &QDialog::finished);
    campo(d, "x")->setText(x);
    campo(d, "y")->setText(y);
    CatturaMessaggi cattura;
    premi(d, QDialogButtonBox::Ok);
    QCOMPARE(cattura.quanti(), 1);
    QVERIFY2(cattura.boxes().at(0).testo.endsWith(QStringLiteral("errore espressione algebrica")), qPrintable(cattura.boxes().at(0).testo));  // named after its field
    QCOMPARE(cattura.boxes().at(0).informativo, QStringLiteral("Non è un numero o è infinito"));
    QCOMPARE(chiuso.count(), 0);
    // Rejected is also the result of a dialog that has not finished, so it is the zero count of
    // finished signals that proves the dialog is still open.
    QCOMPARE(d.result(), int(QDialog::Rejected));
    QCOMPARE(f.maniglia->pos(), prima);
    QVERIFY(!f.w.isWindowModified());
}

// After a field has failed its own check, OK does nothing until a check
// passes again.
void TestDialogCoordinate::controlloDelCampoBloccaOk()
{
    Finestra f;
    DialogCoordinate d(&f.w);
    d.InitDialog(f.maniglia);
    const QPointF prima = f.maniglia->pos();
    QSignalSpy chiuso(&d, &QDialog::finished);
    CatturaMessaggi cattura;
    campo(d, "x")->setText(QStringLiteral("abc"));
    // Emitted by hand, since setText() does not signal the end of editing.
    emit campo(d, "x")->editingFinished();
    QCOMPARE(cattura.quanti(), 1);
    premi(d, QDialogButtonBox::Ok);
    QCOMPARE(cattura.quanti(), 1);
    QCOMPARE(chiuso.count(), 0);
    QCOMPARE(f.maniglia->pos(), prima);

    campo(d, "x")->setText(QStringLiteral("3"));
    emit campo(d, "x")->editingFinished();
    premi(d, QDialogButtonBox::Ok);
    QCOMPARE(chiuso.count(), 1);
    // Only x was retyped, to 3 m; y still comes from the text shown at the start, hence 57 and not
    // 56.7.
    QVERIFY(vicino(f.posizioneInScena(), QPointF(300, 57)));
}

void TestDialogCoordinate::annullaNonSposta()
{
    Finestra f;
    DialogCoordinate d(&f.w);
    d.InitDialog(f.maniglia);
    const QPointF prima = f.maniglia->pos();
    // A valid value is typed, so that only Cancel can be the reason why the grip stays put.
    campo(d, "x")->setText(QStringLiteral("9"));
    premi(d, QDialogButtonBox::Cancel);
    QCOMPARE(d.result(), int(QDialog::Rejected));
    QCOMPARE(f.maniglia->pos(), prima);
    QVERIFY(!f.w.isWindowModified());
}

PILASTRIX_TEST_MAIN(TestDialogCoordinate)
#include "tst_dialogcoordinate.moc"
