// Start-up and shutdown run the real event loop, so this test is a program
// of its own with the program's application object.
#include <QDir>
#include <QStandardPaths>
#include <QTimer>
#include <QtTest>

#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "app/avvio.h"
#include "app/mainwindow.h"
#include "app/memoriaprocesso.h"
#include "app/myapplication.h"
#include "catturamessaggi.h"
#include "exchange/kitdisegno.h"

class TestAvvio : public QObject
{
    Q_OBJECT

private slots:
    void avvioEChiusura();
    void memoriaTrattenuta();
};

namespace {
QList<MainWindow*> finestreVisibili()
{
    QList<MainWindow*> l;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* m = qobject_cast<MainWindow*>(w); m && m->isVisible())
            l.append(m);
    return l;
}
}  // namespace

void TestAvvio::avvioEChiusura()
{
    QCOMPARE(KitDisegno::inizializzazioni(), 0);
    Avvio avvio(*qApp);

    // The kit is up before the first window, which is the only one, maximised.
    QCOMPARE(KitDisegno::inizializzazioni(), 1);
    QCOMPARE(finestreVisibili().size(), 1);
    MainWindow* prima = avvio.primaFinestra();
    QVERIFY(prima->isMaximized());
    QCOMPARE(prima->numPianiValidi(), 1);
    QCOMPARE(QApplication::applicationName(), QStringLiteral("Pilastrix"));
    QCOMPARE(QApplication::organizationName(), QStringLiteral("Valtorbanca"));

    const QString dati = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QVERIFY(QDir(dati).exists());
    QCOMPARE(QDir::currentPath(), QDir(dati).absolutePath());

    int chiusureConUnaFinestra = -1;
    bool uscitaFermataAllaPrima = true;
    bool vivaDopoLaPrima = false;
    MainWindow* seconda = nullptr;
    QTimer::singleShot(20, [&] {
        seconda = new MainWindow;
        seconda->show();
        prima->close();
        chiusureConUnaFinestra = KitDisegno::chiusure();
        uscitaFermataAllaPrima = !QApplication::quitOnLastWindowClosed();
        QTimer::singleShot(50, [&] {
            vivaDopoLaPrima = true;  // the loop survived the first close
            seconda->close();
        });
    });
    QTimer::singleShot(20000, [] { QCoreApplication::exit(99); });

    const int codice = avvio.esegui();

    QCOMPARE(codice, 0);
    QCOMPARE(chiusureConUnaFinestra, 0);
    QVERIFY(uscitaFermataAllaPrima);
    QVERIFY(vivaDopoLaPrima);
    QCOMPARE(KitDisegno::chiusure(), 1);
    QCOMPARE(KitDisegno::inizializzazioni(), 1);
    QVERIFY(QApplication::quitOnLastWindowClosed());
    // Closed windows are hidden, not destroyed.
    QVERIFY(!prima->isVisible());
    delete seconda;
}

// What the program asks of the C library at start-up: blocks up to 32 MB
// from the heap, and the memory freed at its top kept for the next project.
void TestAvvio::memoriaTrattenuta()
{
#if !defined(__GLIBC__)
    QSKIP("Only the GNU C library takes these settings");
#elif defined(__SANITIZE_ADDRESS__)
    QSKIP("The sanitizer's allocator keeps a heap of its own");
#else
    MemoriaProcesso::trattieniMemoriaLiberata();
    // Larger than any block freed so far in this process, whose size the
    // library's own threshold follows, and than any hole its heap may have.
    constexpr size_t blocco = size_t(24) << 20;
    const struct mallinfo2 prima = mallinfo2();
    // Held where the compiler cannot drop the allocations as unused.
    static void* volatile tenuti[2];
    void* a = tenuti[0] = std::malloc(blocco);
    void* b = tenuti[1] = std::malloc(blocco);
    QVERIFY(a && b);
    const struct mallinfo2 pieni = mallinfo2();
    // From the heap, not a mapping of their own made and unmade with them.
    QCOMPARE(pieni.hblks, prima.hblks);
    std::free(b);
    std::free(a);
    // By default the heap's free top goes back to the system at once.
    QCOMPARE(mallinfo2().arena, pieni.arena);
#endif
}

int main(int argc, char** argv)
{
    QStandardPaths::setTestModeEnabled(true);
    MyApplication app(argc, argv);
    CatturaMessaggi::installaRispostaInattesa();
    TestAvvio t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_avvio.moc"
