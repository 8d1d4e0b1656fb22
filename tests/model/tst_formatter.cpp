/*
 * Checks how a formatter turns stored numbers into display text and typed text back into stored
 * numbers. Writing multiplies by a factor and reading divides by it, so 250 stored with factor
 * 0.01 shows as 2.50 and "2,5" reads back as 250. Typed text is evaluated as a script expression,
 * then tested for being finite, then for lying within the bounds. The output variable is preset to
 * a marker value before reads that may fail, so a failed read can be seen to leave it alone. A
 * message catcher is built before each such read to count and inspect the boxes it raises.
 */
#include "model/formatter.h"

#include "catturamessaggi.h"
#include "testmain.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QLocale>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QWidget>

#include <limits>

namespace {
// Stands in for whatever the caller held before a read.
constexpr double sentinella = -12345.25;
}  // namespace

// Qt Test runs initTestCase first, then each slot in turn; a slot with a _data partner runs once
// per row of that table. The slots share no objects, only the default locale set at the start.
class TestFormatter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void costruttori();
    void formatReal_data();
    void formatReal();
    void formatInt_data();
    void formatInt();

    void stringToReal_data();
    void stringToReal();
    void motoreNuovoOgniVolta();
    void cicloInfinitoInterrotto_data();
    void cicloInfinitoInterrotto();

    void lineEditConLimiti_data();
    void lineEditConLimiti();
    void cellaConLimiti_data();
    void cellaConLimiti();
    void lineEditLimitiPropri_data();
    void lineEditLimitiPropri();
};

// Set once before the other slots, so it holds for all of them. A conversion that followed the
// default locale would write 3,14 where the tables expect 3.14.
void TestFormatter::initTestCase()
{
    // The program runs with an Italian locale; texts must still use a point.
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
}

void TestFormatter::costruttori()
{
    // Width 0 means no padding, and limits of 1e99 either way leave ordinary values unbounded.
    const Formatter d;
    QCOMPARE(d.factor, 1.0);
    QCOMPARE(d.decimals, 2);
    QCOMPARE(d.width, 0);
    QCOMPARE(d.maxValue, 1e99);
    QCOMPARE(d.minValue, -1e99);

    // The constructor arguments are factor, decimals and width; the limits keep their defaults and
    // have to be assigned afterwards when needed.
    Formatter c(0.01, 3, 7);
    QCOMPARE(c.factor, 0.01);
    QCOMPARE(c.decimals, 3);
    QCOMPARE(c.width, 7);
    QCOMPARE(c.maxValue, 1e99);
    QCOMPARE(c.minValue, -1e99);

    // Taken before the factor changes, so the 0.01 still found in it shows that a copy does not
    // follow later edits of its source.
    const Formatter copia = c;
    c.factor = 2.0;
    QCOMPARE(copia.factor, 0.01);
}

void TestFormatter::formatReal_data()
{
    QTest::addColumn<double>("factor");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<int>("width");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("callWidth");     // INT_MIN: the one-argument form
    QTest::addColumn<int>("callDecimals");
    QTest::addColumn<QString>("atteso");

    // Zero and negative widths are real cases, so the marker for the one-argument form has to be a
    // width no row would ask for. In rows that use it, callDecimals is only a filler.
    const int proprio = std::numeric_limits<int>::min();
    QTest::newRow("defaults") << 1.0 << 2 << 0 << 3.14159 << proprio << 0 << "3.14";
    // The text 1.50 has four characters, so width 8 puts four spaces before it; the negative width
    // in the next row puts them after it.
    QTest::newRow("larghezza destra") << 1.0 << 2 << 8 << 1.5 << proprio << 0 << "    1.50";
    QTest::newRow("larghezza sinistra") << 1.0 << 2 << -8 << 1.5 << proprio << 0 << "1.50    ";
    // Width is a minimum: the eight characters of 12345.68 stay whole in a field of 3.
    QTest::newRow("non taglia") << 1.0 << 2 << 3 << 12345.678 << proprio << 0 << "12345.68";
    QTest::newRow("niente separatori migliaia") << 1.0 << 2 << 0 << 1234567.0 << proprio << 0
                                                << "1234567.00";
    // The factor is applied before rounding: 250 * 0.01 gives 2.5, written with two decimals.
    QTest::newRow("coordinate") << 0.01 << 2 << 0 << 250.0 << proprio << 0 << "2.50";
    QTest::newRow("zero decimali") << 1.0 << 0 << 0 << 2.7 << proprio << 0 << "3";
    QTest::newRow("chiamata -2.5 8 3") << 1.0 << 2 << 0 << -2.5 << 8 << 3 << "  -2.500";
    // The formatter's own width 12 and two decimals give way to the call's -6 and 1, leaving 1.0
    // followed by three spaces.
    QTest::newRow("chiamata ignora propri") << 1.0 << 2 << 12 << 1.0 << -6 << 1 << "1.0   ";
    // Width and decimals come from the call, but the factor is still the formatter's: 250 * 0.01
    // is 2.5, padded to six.
    QTest::newRow("chiamata con fattore") << 0.01 << 2 << 0 << 250.0 << 6 << 1 << "   2.5";
    // Halves met exactly round away from zero, as the report has always
    // shown them; a negative zero shows none.
    QTest::newRow("mezzo esatto 0.125") << 1.0 << 2 << 0 << 0.125 << 7 << 2 << "   0.13";
    // A tie such as 2.5 has an exact binary form, so the rule for halves decides alone; rounding
    // to the even digit would give 2 here.
    QTest::newRow("mezzo esatto 2.5") << 1.0 << 2 << 0 << 2.5 << 3 << 0 << "  3";
    QTest::newRow("mezzo esatto -0.375") << 1.0 << 2 << 0 << -0.375 << -7 << 2 << "-0.38  ";
    QTest::newRow("zero negativo") << 1.0 << 2 << 0 << -0.0 << 6 << 2 << "  0.00";
    // Unlike negative zero, a small negative value keeps its sign even when all its printed digits
    // are zero.
    QTest::newRow("piccolo negativo") << 1.0 << 2 << 0 << -0.001 << 6 << 2 << " -0.00";
    // The digits are those of the double nearest to 1e31, written in full without an exponent and
    // past the width of 9.
    QTest::newRow("enorme") << 1.0 << 2 << 0 << 1e31 << 9 << 1 << "9999999999999999635896294965248.0";
    // Infinity and NaN are padded like numbers, while the decimals have no effect on them.
    QTest::newRow("infinito") << 1.0 << 2 << 0 << std::numeric_limits<double>::infinity() << 6 << 2 << "   inf";
    QTest::newRow("nan") << 1.0 << 2 << 0 << std::numeric_limits<double>::quiet_NaN() << -5 << 2 << "nan  ";
}

void TestFormatter::formatReal()
{
    QFETCH(double, factor);
    QFETCH(int, decimals);
    QFETCH(int, width);
    QFETCH(double, value);
    QFETCH(int, callWidth);
    QFETCH(int, callDecimals);
    QFETCH(QString, atteso);

    const Formatter f(factor, decimals, width);
    // Return here, or the marker would be passed on below as a real field width.
    if (callWidth == std::numeric_limits<int>::min()) {
        QCOMPARE(f.formatReal(value), atteso);
        return;
    }
    QCOMPARE(f.formatReal(value, callWidth, callDecimals), atteso);
    // Byte for byte what the field of QString::arg gives.
    QCOMPARE(f.formatReal(value, callWidth, callDecimals),
             QStringLiteral("%1").arg(value * factor, callWidth, 'f', callDecimals, QLatin1Char(' ')));
}

void TestFormatter::formatInt_data()
{
    QTest::addColumn<int>("width");       // of the formatter
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("callWidth");   // INT_MIN: the one-argument form
    QTest::addColumn<QString>("atteso");

    const int proprio = std::numeric_limits<int>::min();
    QTest::newRow("42 in 5") << 0 << 42 << 5 << "   42";
    QTest::newRow("42 in -5") << 0 << 42 << -5 << "42   ";
    QTest::newRow("negativo") << 0 << -7 << 3 << " -7";
    QTest::newRow("non taglia") << 0 << 123456 << 3 << "123456";
    QTest::newRow("larghezza propria") << 4 << 42 << proprio << "  42";
    QTest::newRow("senza larghezza") << 0 << 1234567 << proprio << "1234567";
    // Here the smallest int is the value under test, not the marker, which is looked for only in
    // callWidth. Its eleven characters get two spaces in a field of 13.
    QTest::newRow("minimo") << 0 << std::numeric_limits<int>::min() << 13 << "  -2147483648";
    QTest::newRow("zero a sinistra") << 0 << 0 << -3 << "0  ";
}

void TestFormatter::formatInt()
{
    QFETCH(int, width);
    QFETCH(int, value);
    QFETCH(int, callWidth);
    QFETCH(QString, atteso);

    // The factor never applies to integers.
    const Formatter f(0.01, 2, width);
    if (callWidth == std::numeric_limits<int>::min())
        QCOMPARE(f.formatInt(value), atteso);
    else
        QCOMPARE(f.formatInt(value, callWidth), atteso);
}

// In rows with ok false the last column is a filler; the test compares with the marker value
// instead.
void TestFormatter::stringToReal_data()
{
    QTest::addColumn<QString>("testo");
    QTest::addColumn<double>("factor");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("atteso");

    QTest::newRow("virgola decimale") << "1,5" << 1.0 << true << 1.5;
    QTest::newRow("prodotto con virgola") << "2*3,5" << 1.0 << true << 7.0;
    QTest::newRow("parentesi") << "(4+6)/2" << 1.0 << true << 5.0;
    QTest::newRow("spazi e segno") << " -  3 " << 1.0 << true << -3.0;
    // Reading divides by the factor: 2.5 / 0.01 = 250. The next row does the same with 0.0001,
    // giving 15000.
    QTest::newRow("coordinate 2,5 -> 250") << "2,5" << 0.01 << true << 250.0;
    QTest::newRow("aree") << "1,5" << 0.0001 << true << 15000.0;
    // A comma counts as a decimal point, so this text has two of them and is refused rather than
    // read as a thousand.
    QTest::newRow("migliaia con virgola") << "1,000.5" << 1.0 << false << 0.0;
    QTest::newRow("vuoto") << "" << 1.0 << false << 0.0;
    QTest::newRow("solo spazi") << "   " << 1.0 << false << 0.0;
    // Division by zero is no error in a script: it yields infinity, or NaN for 0/0, so a result
    // must be checked for being finite even when evaluation succeeds.
    QTest::newRow("1/0") << "1/0" << 1.0 << false << 0.0;
    QTest::newRow("-1/0") << "-1/0" << 1.0 << false << 0.0;
    QTest::newRow("0/0") << "0/0" << 1.0 << false << 0.0;
    QTest::newRow("nome sconosciuto") << "abc" << 1.0 << false << 0.0;
    QTest::newRow("sintassi") << "2 +" << 1.0 << false << 0.0;
    // This evaluates without error, but to a string that is no number.
    QTest::newRow("testo tra apici") << "'due'" << 1.0 << false << 0.0;
    QTest::newRow("eccezione") << "throw new Error('x')" << 1.0 << false << 0.0;
    // Finite as typed, infinite once divided by a tiny factor.
    QTest::newRow("trabocca col fattore") << "1e300" << 1e-10 << false << 0.0;
}

void TestFormatter::stringToReal()
{
    QFETCH(QString, testo);
    QFETCH(double, factor);
    QFETCH(bool, ok);
    QFETCH(double, atteso);

    CatturaMessaggi cattura;
    const Formatter f(factor, 2, 0);
    // Differs from every expected result, so a successful read that forgot to store its value
    // would fail as surely as a failed read that stored one.
    double value = sentinella;
    QCOMPARE(f.stringToReal(testo, value), ok);
    // Whatever fails, nothing unusable is handed back to the caller.
    QCOMPARE(value, ok ? atteso : sentinella);
    // Failure is told by the return value alone; showing a box is left to the lineEditToReal
    // forms.
    QCOMPARE(cattura.quanti(), 0);
}

// The first text leaves a variable behind in its script engine. Were the engine kept between
// calls, the second text would find a and read 5 instead of failing.
void TestFormatter::motoreNuovoOgniVolta()
{
    const Formatter f;
    double value = 0.0;
    QVERIFY(f.stringToReal(QStringLiteral("var a = 5; a"), value));
    QCOMPARE(value, 5.0);
    value = sentinella;
    QVERIFY(!f.stringToReal(QStringLiteral("a"), value));
    QCOMPARE(value, sentinella);
}

void TestFormatter::cicloInfinitoInterrotto_data()
{
    QTest::addColumn<QString>("testo");
    QTest::newRow("while") << "while(true){}";
    // A script that catches what it can must not outlive the interruption.
    QTest::newRow("catch") << "for(;;){try{for(;;){}}catch(e){}}";
}

// An endless script must end as an ordinary failed read, with the same box as any text that is no
// number.
void TestFormatter::cicloInfinitoInterrotto()
{
    QFETCH(QString, testo);

    CatturaMessaggi cattura;
    QLineEdit edit(testo);
    const Formatter f;
    double value = sentinella;
    QElapsedTimer tempo;
    tempo.start();
    // The bounds are as wide as the defaults, so a refusal can only come from the evaluation.
    QVERIFY(!f.lineEditToReal(&edit, -1e99, 1e99, value));
    // Checked once the call has returned, so it catches a late interruption; on failure the
    // elapsed milliseconds are printed.
    QVERIFY2(tempo.elapsed() < 5000, qPrintable(QString::number(tempo.elapsed())));
    QCOMPARE(value, sentinella);
    QCOMPARE(cattura.quanti(), 1);
    QCOMPARE(cattura.boxes().at(0).testo, QStringLiteral("errore espressione algebrica"));
    QCOMPARE(cattura.boxes().at(0).informativo, QStringLiteral("Non è un numero o è infinito"));

    // The next reading works as usual.
    edit.setText(QStringLiteral("2,5"));
    QVERIFY(f.lineEditToReal(&edit, -1e99, 1e99, value));
    QCOMPARE(value, 2.5);
}

// Shared by the line-edit and the table-cell forms, which check alike.
void TestFormatter::lineEditConLimiti_data()
{
    QTest::addColumn<QString>("testo");
    QTest::addColumn<double>("factor");
    QTest::addColumn<double>("minimo");
    QTest::addColumn<double>("massimo");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("atteso");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("informativo");

    const QString nonNumero = QStringLiteral("errore espressione algebrica");
    const QString infoNonNumero = QStringLiteral("Non è un numero o è infinito");
    QTest::newRow("dentro") << "5" << 1.0 << 0.0 << 10.0 << true << 5.0 << "" << "";
    // Both bounds are inclusive: 0 passes with minimum 0, and 2*5 passes with maximum 10 in the
    // next row.
    QTest::newRow("uguale al minimo") << "0" << 1.0 << 0.0 << 10.0 << true << 0.0 << "" << "";
    QTest::newRow("uguale al massimo") << "2*5" << 1.0 << 0.0 << 10.0 << true << 10.0 << ""
                                       << "";
    QTest::newRow("troppo grande") << "10,01" << 1.0 << 0.0 << 10.0 << false << 0.0
                                   << "Valore troppo grande" << "Deve essere minore di 10.00";
    QTest::newRow("troppo piccolo") << "-0,5" << 1.0 << 0.0 << 10.0 << false << 0.0
                                    << "Valore troppo piccolo" << "Deve essere maggiore di 0.00";
    // Bounds are in stored centimetres, shown in metres.
    QTest::newRow("coordinate massimo") << "10" << 0.01 << -1000.0 << 1000.0 << true << 1000.0
                                        << "" << "";
    // 10.5 / 0.01 = 1050 exceeds the stored 1000, and the box shows that bound as 1000 * 0.01,
    // with the formatter's two decimals.
    QTest::newRow("coordinate troppo grande") << "10,5" << 0.01 << -1000.0 << 1000.0 << false
                                              << 0.0 << "Valore troppo grande"
                                              << "Deve essere minore di 10.00";
    QTest::newRow("coordinate troppo piccolo") << "-12" << 0.01 << -1000.0 << 1000.0 << false
                                               << 0.0 << "Valore troppo piccolo"
                                               << "Deve essere maggiore di -10.00";
    QTest::newRow("vuoto") << "" << 1.0 << 0.0 << 10.0 << false << 0.0 << nonNumero
                           << infoNonNumero;
    // Infinity is above any maximum, yet the box says it is no number: that check comes before the
    // bounds.
    QTest::newRow("1/0") << "1/0" << 1.0 << 0.0 << 10.0 << false << 0.0 << nonNumero
                         << infoNonNumero;
    // The maximum is raised to a million so that 1000.5 would fit, leaving the text itself as the
    // only reason for refusal.
    QTest::newRow("migliaia") << "1,000.5" << 1.0 << 0.0 << 1e6 << false << 0.0 << nonNumero
                              << infoNonNumero;
    QTest::newRow("spazzatura") << "tre metri" << 1.0 << 0.0 << 10.0 << false << 0.0
                                << nonNumero << infoNonNumero;
}

void TestFormatter::lineEditConLimiti()
{
    QFETCH(QString, testo);
    QFETCH(double, factor);
    QFETCH(double, minimo);
    QFETCH(double, massimo);
    QFETCH(bool, ok);
    QFETCH(double, atteso);
    QFETCH(QString, box);
    QFETCH(QString, informativo);

    // Keyboard focus is only reported in an active window, so the window is shown and waited for.
    // The second field holds the focus first, which makes a move to the tested field visible.
    QWidget finestra;
    auto* layout = new QVBoxLayout(&finestra);
    auto* altro = new QLineEdit(QStringLiteral("altro"), &finestra);
    auto* edit = new QLineEdit(testo, &finestra);
    layout->addWidget(altro);
    layout->addWidget(edit);
    finestra.show();
    QApplication::setActiveWindow(&finestra);
    QVERIFY(QTest::qWaitForWindowActive(&finestra));
    altro->setFocus(Qt::OtherFocusReason);
    // A new line edit has its cursor after the text; moving it to the start lets the later checks
    // tell an untouched field from a selected one.
    edit->setCursorPosition(0);
    QVERIFY(altro->hasFocus());

    CatturaMessaggi cattura;
    const Formatter f(factor, 2, 0);
    double value = sentinella;
    QCOMPARE(f.lineEditToReal(edit, minimo, massimo, value), ok);
    // Reading never rewrites the field: 2*5 stays as typed, not replaced by its result.
    QCOMPARE(edit->text(), testo);

    if (ok) {
        QCOMPARE(value, atteso);
        QCOMPARE(cattura.quanti(), 0);
        QVERIFY(altro->hasFocus());
        QVERIFY(!edit->hasSelectedText());
        QCOMPARE(edit->cursorPosition(), 0);
        return;
    }
    QCOMPARE(value, sentinella);
    QCOMPARE(cattura.quanti(), 1);
    QCOMPARE(cattura.boxes().at(0).testo, box);
    QCOMPARE(cattura.boxes().at(0).informativo, informativo);
    QCOMPARE(cattura.boxes().at(0).pulsanti, QMessageBox::StandardButtons(QMessageBox::Cancel));
    // The user gets the faulty field back, ready to be typed over.
    QVERIFY(edit->hasFocus());
    QCOMPARE(edit->selectedText(), testo);
    // Selecting the whole text leaves the cursor at its end. For the empty row this means no
    // selection and position 0, so the same checks hold.
    QCOMPARE(edit->cursorPosition(), testo.size());
}

void TestFormatter::cellaConLimiti_data()
{
    // The same rows serve both forms, so a change to a bound or a message has to hold for line
    // edits and cells alike.
    lineEditConLimiti_data();
}

void TestFormatter::cellaConLimiti()
{
    QFETCH(QString, testo);
    QFETCH(double, factor);
    QFETCH(double, minimo);
    QFETCH(double, massimo);
    QFETCH(bool, ok);
    QFETCH(double, atteso);
    QFETCH(QString, box);
    QFETCH(QString, informativo);

    QTableWidget tabella(2, 2);
    auto* cella = new QTableWidgetItem(testo);
    tabella.setItem(0, 0, cella);
    tabella.setItem(1, 1, new QTableWidgetItem(QStringLiteral("1")));
    // The current cell is kept away from the one being read, so that any move of the selection
    // would show.
    tabella.setCurrentCell(1, 1);

    CatturaMessaggi cattura;
    const Formatter f(factor, 2, 0);
    double value = sentinella;
    QCOMPARE(f.lineEditToReal(cella, minimo, massimo, value), ok);

    QCOMPARE(cella->text(), testo);
    // Holds for refused values too: unlike a line edit, a faulty cell is not made current.
    QCOMPARE(tabella.currentRow(), 1);
    QCOMPARE(tabella.currentColumn(), 1);
    if (ok) {
        QCOMPARE(value, atteso);
        QCOMPARE(cattura.quanti(), 0);
        return;
    }
    QCOMPARE(value, sentinella);
    QCOMPARE(cattura.quanti(), 1);
    QCOMPARE(cattura.boxes().at(0).testo, box);
    QCOMPARE(cattura.boxes().at(0).informativo, informativo);
    QCOMPARE(cattura.boxes().at(0).pulsanti, QMessageBox::StandardButtons(QMessageBox::Cancel));
}

void TestFormatter::lineEditLimitiPropri_data()
{
    QTest::addColumn<QString>("testo");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("atteso");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("informativo");

    // minValue 100 and maxValue 250 stored, shown by a factor of 0.01.
    QTest::newRow("dentro") << "2" << true << 200.0 << "" << "";
    QTest::newRow("uguale al minimo") << "1" << true << 100.0 << "" << "";
    QTest::newRow("uguale al massimo") << "2,5" << true << 250.0 << "" << "";
    // 3 / 0.01 = 300 is above the stored 250, which the box shows as 2.50.
    QTest::newRow("troppo grande") << "3" << false << 0.0 << "Valore troppo grande"
                                   << "Deve essere minore di 2.50";
    // 0.5 / 0.01 = 50 is below the stored 100, shown as 1.00.
    QTest::newRow("troppo piccolo") << "0,5" << false << 0.0 << "Valore troppo piccolo"
                                    << "Deve essere maggiore di 1.00";
    // This form leaves a text that is no number to the caller, without a box.
    QTest::newRow("non numero") << "abc" << false << 0.0 << "" << "";
    // Infinity gets no box about being too large, so here too the finite check precedes the
    // limits.
    QTest::newRow("infinito") << "1/0" << false << 0.0 << "" << "";
}

void TestFormatter::lineEditLimitiPropri()
{
    QFETCH(QString, testo);
    QFETCH(bool, ok);
    QFETCH(double, atteso);
    QFETCH(QString, box);
    QFETCH(QString, informativo);

    Formatter f(0.01, 2, 0);
    f.minValue = 100.0;
    f.maxValue = 250.0;
    QLineEdit edit(testo);
    edit.setCursorPosition(0);

    CatturaMessaggi cattura;
    double value = sentinella;
    QCOMPARE(f.lineEditToReal(&edit, value), ok);
    QCOMPARE(value, ok ? atteso : sentinella);
    // An empty box column covers both accepted values and texts that are no number; the return
    // value already checked above tells the two apart.
    if (box.isEmpty()) {
        QCOMPARE(cattura.quanti(), 0);
    } else {
        QCOMPARE(cattura.quanti(), 1);
        QCOMPARE(cattura.boxes().at(0).testo, box);
        QCOMPARE(cattura.boxes().at(0).informativo, informativo);
        QCOMPARE(cattura.boxes().at(0).pulsanti,
                 QMessageBox::StandardButtons(QMessageBox::Cancel));
    }
    // No refocusing in this form.
    QVERIFY(!edit.hasSelectedText());
    QCOMPARE(edit.cursorPosition(), 0);
}

PILASTRIX_TEST_MAIN(TestFormatter)
#include "tst_formatter.moc"
