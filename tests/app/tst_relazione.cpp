// "Relazione" on a document window: the report window it makes once and
// keeps, the recalculation before it, and its end with the document window.
#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>

#include "app/mainwindow.h"
#include "catturamessaggi.h"
#include "editor/scene.h"
#include "edificio.h"
#include "engine/pxcalcoliordinaria.h"
#include "model/customgraphicfloor.h"
#include "model/tsetto.h"
#include "report/reportwindow.h"
#include "testmain.h"

namespace {

void relazione(MainWindow& w)
{
    QAction* a = w.findChild<QAction*>(QStringLiteral("actionRelazione"));
    QVERIFY(a);
    a->trigger();
}

QTextBrowser* vistaDi(ReportWindow* r)
{
    return r ? r->findChild<QTextBrowser*>(QStringLiteral("textBrowser")) : nullptr;
}

Edificio stanza(MainWindow& w)
{
    Edificio e(w);
    e.stanza();
    return e;
}

// Counts the resizes of the widget it watches.
class ContaRidimensionamenti : public QObject
{
public:
    int volte = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        volte += e->type() == QEvent::Resize ? 1 : 0;
        return false;
    }
};

int finestreRelazione()
{
    int n = 0;
    for (QWidget* f : QApplication::topLevelWidgets())
        n += qobject_cast<ReportWindow*>(f) ? 1 : 0;
    return n;
}

}  // namespace

class TestRelazione : public QObject
{
    Q_OBJECT

private slots:
    void mostraLaRelazione();
    void secondaRichiestaRiusaLaFinestra();
    void riscrittaAllaLarghezzaDiLettura();
    void senzaSettiNessunaRelazione_data();
    void senzaSettiNessunaRelazione();
    void risultatiCorrentiNonRicalcolati();
    void chiusuraDelDocumento_data();
    void chiusuraDelDocumento();
    void distruttaColDocumento();
    void dueDocumentiDueRelazioni();
};

void TestRelazione::mostraLaRelazione()
{
    CatturaMessaggi messaggi(QMessageBox::Ok);
    MainWindow w;
    w.setWindowFilePath(QStringLiteral("/tmp/casa.pltw"));
    stanza(w);
    QVERIFY(w.daRicalcolare);

    relazione(w);
    QCOMPARE(messaggi.quanti(), 0);
    QVERIFY(!w.daRicalcolare);  // the calculation ran first
    ReportWindow* r = w.finestraRelazione;
    QVERIFY(r);
    QVERIFY(!r->parent());
    QVERIFY(r->isVisible());
    QCOMPARE(r->windowTitle(), QStringLiteral("Risultati: ") + w.windowTitle());
    QCOMPARE(w.windowTitle(), QStringLiteral("casa.pltw[*]"));

    QTextBrowser* vista = vistaDi(r);
    // It opens at its first line, in a window of most of the screen.
    QCOMPARE(vista->textCursor().position(), 0);
    QCOMPARE(vista->verticalScrollBar()->value(), 0);
    QVERIFY(vista->verticalScrollBar()->maximum() > 0);
    const QRect schermo = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY(r->width() > schermo.width() * 0.8 && r->height() > schermo.height() * 0.8);
    QVERIFY(schermo.contains(r->geometry()));
    const QString testo = vista->toPlainText();
    QVERIFY(testo.startsWith(QStringLiteral("RELAZIONE\n\n\nEDIFICIO IN MURATURA ORDINARIA\n")));
    QCOMPARE(testo.count(QStringLiteral("GRUPPO CONDIZIONI DI CARICO N.")), 2);
    QVERIFY(testo.contains(QStringLiteral("\nDocumento: casa.pltw\n")));
    // The family asked for stays in the text, whatever font the platform
    // shows for it.
    QTextDocument* doc = vista->document();
    for (const QString& pezzo : {QStringLiteral("RELAZIONE"), QStringLiteral("Significato dei simboli"),
                                 QStringLiteral("SOLLECITAZIONI"), QStringLiteral("VALORI INIZIALI DEI SETTI")}) {
        const QTextCursor c = doc->find(pezzo);
        QVERIFY2(!c.isNull(), qPrintable(pezzo));
        QCOMPARE(c.charFormat().fontFamily(), QStringLiteral("Courier"));
    }
    // The report is no edit of the user's: there is nothing to undo yet.
    QVERIFY(!doc->isUndoAvailable());
    vista->moveCursor(QTextCursor::End);
    vista->insertPlainText(QStringLiteral("nota"));
    QVERIFY(doc->isUndoAvailable());
    vista->undo();
    QCOMPARE(vista->toPlainText(), testo);
}

void TestRelazione::secondaRichiestaRiusaLaFinestra()
{
    CatturaMessaggi messaggi(QMessageBox::Ok);
    MainWindow w;
    stanza(w);
    const int prima = finestreRelazione();
    relazione(w);
    QPointer<ReportWindow> r = w.finestraRelazione.data();
    QVERIFY(r);
    const QString testo = vistaDi(r)->toPlainText();
    vistaDi(r)->moveCursor(QTextCursor::End);
    vistaDi(r)->insertPlainText(QStringLiteral("Nota aggiunta a mano"));
    r->hide();  // closed by hand

    relazione(w);
    QCOMPARE(w.finestraRelazione.data(), r.data());
    QCOMPARE(finestreRelazione(), prima + 1);
    QVERIFY(r->isVisible());
    const QString nuovo = vistaDi(r)->toPlainText();
    QVERIFY(!nuovo.contains(QStringLiteral("Nota aggiunta a mano")));
    // The same report, but for the date line.
    auto senzaData = [](QString t) {
        QStringList righe = t.split(QLatin1Char('\n'));
        const int i = righe.indexOf(QRegularExpression(QStringLiteral("^Documento: .*")));
        if (i >= 0 && i + 1 < righe.size())
            righe.removeAt(i + 1);
        return righe;
    };
    QCOMPARE(senzaData(nuovo), senzaData(testo));
}

// A report written again in the window already shown is laid out at the
// width it is read at, the vertical bar in place: the view never changes
// width under it, which would lay the text out anew.
void TestRelazione::riscrittaAllaLarghezzaDiLettura()
{
    CatturaMessaggi messaggi(QMessageBox::Ok);
    MainWindow w;
    stanza(w);
    relazione(w);
    QTextBrowser* vista = vistaDi(w.finestraRelazione);
    QVERIFY(vista);
    QVERIFY(vista->verticalScrollBar()->isVisible());
    const int larghezza = vista->viewport()->width();

    ContaRidimensionamenti conta;
    vista->viewport()->installEventFilter(&conta);
    relazione(w);
    QCoreApplication::processEvents();
    QCOMPARE(conta.volte, 0);
    QVERIFY(vista->verticalScrollBar()->isVisible());
    QCOMPARE(vista->viewport()->width(), larghezza);
    QCOMPARE(vista->document()->pageSize().width(), qreal(larghezza));
}

void TestRelazione::senzaSettiNessunaRelazione_data()
{
    QTest::addColumn<bool>("fondazioni");
    QTest::newRow("progetto nuovo") << false;
    QTest::newRow("solo fondazioni") << true;
}

// Nothing to calculate: one box says so, no report is written, and the
// results stay marked out of date.
void TestRelazione::senzaSettiNessunaRelazione()
{
    QFETCH(bool, fondazioni);
    CatturaMessaggi messaggi(QMessageBox::Ok);
    MainWindow w;
    if (fondazioni)
        Edificio(w).piano(3.0).fondazione({0, 0}, {400, 0});
    const int prima = finestreRelazione();
    relazione(w);
    QCOMPARE(messaggi.quanti(), 1);
    QCOMPARE(messaggi.boxes().first().testo, QStringLiteral("Non ci sono setti da calcolare."));
    QVERIFY(!w.finestraRelazione);
    QCOMPARE(finestreRelazione(), prima);
    QVERIFY(w.daRicalcolare);
}

void TestRelazione::risultatiCorrentiNonRicalcolati()
{
    CatturaMessaggi messaggi(QMessageBox::Ok);
    MainWindow w;
    const Edificio e = stanza(w);
    w.FaiCalcoliNecessari();
    QVERIFY(!w.daRicalcolare);
    // An input changed behind the flag's back: no recalculation sees it.
    const double TX = e.settoDi(0, 0)->risultati.TX[0];
    w.calcoliOrdinaria->datiGenerali.agMax *= 2.0;
    relazione(w);
    QCOMPARE(e.settoDi(0, 0)->risultati.TX[0], TX);
    QVERIFY(!w.daRicalcolare);
}

void TestRelazione::chiusuraDelDocumento_data()
{
    QTest::addColumn<int>("risposta");
    QTest::addColumn<bool>("chiusa");
    QTest::newRow("documento chiuso") << int(QMessageBox::Discard) << true;
    QTest::newRow("chiusura annullata") << int(QMessageBox::Cancel) << false;
}

void TestRelazione::chiusuraDelDocumento()
{
    QFETCH(int, risposta);
    QFETCH(bool, chiusa);

    CatturaMessaggi messaggi(QMessageBox::Ok);
    MainWindow w;
    stanza(w);
    w.show();
    relazione(w);
    QPointer<ReportWindow> r = w.finestraRelazione.data();
    QVERIFY(r && r->isVisible());

    w.setWindowModified(true);
    messaggi.rispondi(QMessageBox::StandardButton(risposta));
    messaggi.svuota();
    QCOMPARE(w.close(), chiusa);
    QCOMPARE(messaggi.quanti(), 1);  // the save question
    QVERIFY(r);
    QCOMPARE(r->isVisible(), !chiusa);
    QCOMPARE(w.isVisible(), !chiusa);
}

void TestRelazione::distruttaColDocumento()
{
    CatturaMessaggi messaggi(QMessageBox::Ok);
    auto* w = new MainWindow;
    stanza(*w);
    relazione(*w);
    QPointer<ReportWindow> r = w->finestraRelazione.data();
    QVERIFY(r);
    delete w;
    QVERIFY(r.isNull());
}

// Each document reaches its own window through its own scene.
void TestRelazione::dueDocumentiDueRelazioni()
{
    CatturaMessaggi messaggi(QMessageBox::Ok);
    MainWindow uno;
    MainWindow due;
    uno.setWindowFilePath(QStringLiteral("/tmp/uno.pltw"));
    due.setWindowFilePath(QStringLiteral("/tmp/due.pltw"));
    stanza(uno);
    stanza(due);
    due.setNormativa(1);
    relazione(uno);
    relazione(due);
    QVERIFY(uno.finestraRelazione && due.finestraRelazione);
    QVERIFY(uno.finestraRelazione != due.finestraRelazione);
    const QString a = vistaDi(uno.finestraRelazione)->toPlainText();
    const QString b = vistaDi(due.finestraRelazione)->toPlainText();
    QVERIFY(a.contains(QStringLiteral("Documento: uno.pltw")) && a.contains(QStringLiteral("DM 17/01/2018")));
    QVERIFY(b.contains(QStringLiteral("Documento: due.pltw")) && b.contains(QStringLiteral("DM 14/01/2008")));
}

PILASTRIX_TEST_MAIN(TestRelazione)
#include "tst_relazione.moc"
