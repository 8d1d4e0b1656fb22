/*
 * Checks a percentage meter made of a bar and a label, placed in a real status bar. One test walks
 * the whole life cycle: create, start, stop, destroy, then count with no widgets. Another is
 * driven by a table that pairs a limit and a number of calls with the label and bar value
 * expected.
 */
#include <QLabel>
#include <QProgressBar>
#include <QStatusBar>

#include "app/myservices.h"
#include "testmain.h"

// The progress meter of the services object in a status bar.
class TestMyServices : public QObject
{
    Q_OBJECT

private slots:
    void barraEEtichetta();
    void passi_data();
    void passi();
    void secondaCoppia();
};

void TestMyServices::barraEEtichetta()
{
    MyServices s;
    QStatusBar sb;
    s.createProgressBar(&sb);
    QCOMPARE(s.barra()->parentWidget() != nullptr, true);
    QVERIFY(!s.barra()->isTextVisible());
    QCOMPARE(s.etichetta()->text(), QStringLiteral("0%"));
    // A child widget reports itself visible only when its ancestors are shown, so without this the
    // check after start() would fail.
    sb.show();
    s.start();
    QVERIFY(s.barra()->isVisible() && s.etichetta()->isVisible());
    s.stop();
    QVERIFY(!s.barra()->isVisible() && !s.etichetta()->isVisible());
    s.destroyProgressBar();
    QVERIFY(!s.barra() && !s.etichetta());
    // The bar must be deleted at once: one merely queued for deletion would still be found here.
    QVERIFY(!sb.findChild<QProgressBar*>());
    // Without widgets the meter still counts, touching nothing.
    s.start();
    s.setLimit(10);
    s.meterProgress();
    s.stop();
}

void TestMyServices::passi_data()
{
    QTest::addColumn<int>("limite");
    QTest::addColumn<int>("chiamate");
    QTest::addColumn<QString>("testo");
    QTest::addColumn<int>("valore");
    QTest::newRow("100: ogni passo") << 100 << 1 << "Progress: 1.00%" << 1;
    QTest::newRow("100 fino in fondo") << 100 << 100 << "Progress: 100.00%" << 100;
    // With the next row this brackets the first update: seven calls leave the label untouched, the
    // eighth writes 8/1000 = 0.80%, while the integer bar stays at 0.
    QTest::newRow("1000: non al 7°") << 1000 << 7 << "0%" << 0;
    QTest::newRow("1000: all'8°") << 1000 << 8 << "Progress: 0.80%" << 0;
    QTest::newRow("10000: al 71°") << 10000 << 71 << "Progress: 0.71%" << 0;
    QTest::newRow("limite 0") << 0 << 50 << "0%" << 0;
}

void TestMyServices::passi()
{
    QFETCH(int, limite);
    QFETCH(int, chiamate);
    QFETCH(QString, testo);
    QFETCH(int, valore);
    MyServices s;
    QStatusBar sb;
    s.createProgressBar(&sb);
    s.setLimit(limite);
    for (int i = 0; i < chiamate; ++i)
        s.meterProgress();
    QCOMPARE(s.etichetta()->text(), testo);
    // A QProgressBar never given a value reports -1, which counts as 0 here.
    QCOMPARE(qMax(0, s.barra()->value()), valore);
}

void TestMyServices::secondaCoppia()
{
    MyServices s;
    QStatusBar sb;
    s.createProgressBar(&sb);
    QProgressBar* prima = s.barra();
    s.createProgressBar(&sb);
    QVERIFY(s.barra() != prima);
    // The first bar stays a child of the status bar; only the pointer held by the services moves
    // on.
    QCOMPARE(sb.findChildren<QProgressBar*>().size(), 2);
}

PILASTRIX_TEST_MAIN(TestMyServices)
#include "tst_myservices.moc"
