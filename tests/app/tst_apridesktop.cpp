// The desktop hands files to the application object, so this test is a
// program of its own with the program's application object.
#include <QFile>
#include <QFileOpenEvent>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "app/mainwindow.h"
#include "app/myapplication.h"
#include "catturamessaggi.h"
#include "model/cserialize.h"
#include "model/customgraphicfloor.h"
#include "model/tipoelemento.h"
#include "model/tsetto.h"

class TestApriDesktop : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void apreInUnaNuovaFinestra_data();
    void apreInUnaNuovaFinestra();
    void fileIlleggibile();

private:
    QTemporaryDir m_dir;
    QString m_progetto;  // one floor with one wall from (0,0) to (300,0)
};

namespace {

// Hidden windows are listed too, since topLevelWidgets() does not look at visibility. The result
// is a copy, so deleting the windows in it does not disturb a walk over it.
QList<MainWindow*> finestre()
{
    QList<MainWindow*> l;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* m = qobject_cast<MainWindow*>(w))
            l.append(m);
    return l;
}

// Returns the first window that is not prima, or null when there is none. The answer is
// unambiguous only with two windows, so the tests check the count as well.
MainWindow* altraChe(const MainWindow* prima)
{
    for (MainWindow* m : finestre())
        if (m != prima)
            return m;
    return nullptr;
}

// Counts the direct children of the floor by type alone; a wall marked cancellato would count as
// well.
int setti(const CustomGraphicFloor* p)
{
    int n = 0;
    for (const QGraphicsItem* c : p->childItems())
        n += eDiTipo(c, TipoElemento::Tsetto) ? 1 : 0;
    return n;
}

}  // namespace

void TestApriDesktop::initTestCase()
{
    QApplication::setQuitOnLastWindowClosed(false);
    QVERIFY(m_dir.isValid());
    m_progetto = m_dir.filePath(QStringLiteral("dal desktop.pltw"));
    MainWindow w;
    new Tsetto(QLineF(0, 0, 300, 0), w.piani.first());
    QVERIFY(CSerialize::saveGraphics(m_progetto, &w));
}

void TestApriDesktop::cleanup()
{
    // Runs after each data row, also after one that failed and returned early. The next row then
    // starts from no windows, which is what lets a count of 2 mean the test's own window plus the
    // new one.
    qDeleteAll(finestre());
}

void TestApriDesktop::apreInUnaNuovaFinestra_data()
{
    QTest::addColumn<bool>("primaConProgetto");
    QTest::newRow("accanto a una finestra vuota") << false;
    QTest::newRow("accanto a un progetto aperto") << true;
}

void TestApriDesktop::apreInUnaNuovaFinestra()
{
    QFETCH(bool, primaConProgetto);

    auto* prima = new MainWindow;
    if (primaConProgetto) {
        // Unlike the wall in the saved file, this one is vertical and 500 long. Together with the
        // name and the modified flag it gives the window work that could be lost.
        new Tsetto(QLineF(0, 0, 0, -500), prima->piani.first());
        prima->nomeFile = QStringLiteral("altro.pltw");
        prima->setWindowModified(true);
    }
    const int elementiPrima = prima->piani.first()->childItems().size();

    CatturaMessaggi messaggi;
    // The queue takes ownership of the event, so it must come from the heap. Nothing happens until
    // the event loop runs, which the QTRY_COMPARE below sees to.
    QCoreApplication::postEvent(qApp, new QFileOpenEvent(m_progetto));
    QTRY_COMPARE(finestre().size(), 2);

    MainWindow* documento = altraChe(prima);
    QVERIFY(documento);
    QVERIFY(documento->isVisible());
    QCOMPARE(documento->nomeFile, m_progetto);
    QCOMPARE(setti(documento->piani.first()), 1);
    QVERIFY(!documento->isWindowModified());

    // The window already there is neither asked nor touched.
    QCOMPARE(messaggi.quanti(), 0);
    QVERIFY(prima->isVisible());
    QCOMPARE(prima->piani.first()->childItems().size(), elementiPrima);
    QCOMPARE(prima->nomeFile, primaConProgetto ? QStringLiteral("altro.pltw") : QString());
    QCOMPARE(prima->isWindowModified(), primaConProgetto);
}

void TestApriDesktop::fileIlleggibile()
{
    const QString note = m_dir.filePath(QStringLiteral("note.pltw"));
    QFile f(note);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The extension is right and the content is not, so the failure comes from reading the file
    // and not from finding it.
    f.write("non un progetto");
    f.close();

    auto* prima = new MainWindow;
    CatturaMessaggi messaggi(QMessageBox::Ok);
    QCoreApplication::postEvent(qApp, new QFileOpenEvent(note));
    QTRY_COMPARE(messaggi.quanti(), 1);
    QVERIFY(messaggi.boxes().first().testo.contains(note));

    // The window the desktop asked for stays, with its empty project.
    QCOMPARE(finestre().size(), 2);
    MainWindow* documento = altraChe(prima);
    QVERIFY(documento);
    QVERIFY(documento->isVisible());
    QVERIFY(documento->nomeFile.isEmpty());
    QCOMPARE(documento->numPianiValidi(), 1);
    QCOMPARE(setti(documento->piani.first()), 0);
}

int main(int argc, char** argv)
{
    // Set before the application object exists, so that no standard path is looked up in the
    // user's real folders.
    QStandardPaths::setTestModeEnabled(true);
    MyApplication app(argc, argv);
    CatturaMessaggi::installaRispostaInattesa();
    QApplication::setApplicationName(QStringLiteral("Pilastrix"));
    QApplication::setOrganizationName(QStringLiteral("Valtorbanca"));
    TestApriDesktop t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_apridesktop.moc"
