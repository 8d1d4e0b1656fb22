// "Relazione" of a building far taller, as text, than one layout pass of
// Qt's can take: written and laid out whole, offscreen, at the width it is
// read at.
#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextDocument>

#include "app/mainwindow.h"
#include "bench/edificioregolare.h"
#include "engine/pxcalcoliordinaria.h"
#include "listing/datiwindow.h"
#include "report/reportwindow.h"
#include "testmain.h"

class TestRelazioneGrande : public QObject
{
    Q_OBJECT

private slots:
    void ventimilaSetti();
};

void TestRelazioneGrande::ventimilaSetti()
{
    MainWindow w;
    edificioregolare::edificioRegolare(w, 10, 2000);
    w.calcoliOrdinaria->datiGenerali.zona = 2;
    w.calcoliOrdinaria->datiGenerali.tipoCalcolo = 1;
    w.setNormativa(0);
    QAction* relazione = w.findChild<QAction*>(QStringLiteral("actionRelazione"));
    QVERIFY(relazione);
    relazione->trigger();
    QVERIFY(!w.daRicalcolare);
    QVERIFY(w.finestraRelazione);
    auto* vista = w.finestraRelazione->findChild<QTextBrowser*>(QStringLiteral("textBrowser"));
    QVERIFY(vista);
    QTextDocument* documento = vista->document();

    // The text of every wall is there, laid out at the view's own width,
    // never at a hidden widget's few pixels.
    QVERIFY(documento->characterCount() > 1000000);
    QVERIFY2(documento->blockCount() > 20000, qPrintable(QString::number(documento->blockCount())));
    QCOMPARE(documento->pageSize().width(), qreal(vista->viewport()->width()));
    QVERIFY(documento->pageSize().width() > 400);

    // The whole layout, as scrolling to the end asks for it, finishes.
    QElapsedTimer tempo;
    tempo.start();
    const QSizeF dimensioni = documento->documentLayout()->documentSize();
    QVERIFY(dimensioni.height() > 1e6);
    vista->verticalScrollBar()->setValue(vista->verticalScrollBar()->maximum());
    QVERIFY2(tempo.elapsed() < 120000, qPrintable(QString::number(tempo.elapsed())));

    // A second report in the window already shown, and the data listing.
    relazione->trigger();
    QVERIFY(documento->documentLayout()->documentSize().height() > 1e6);
    QAction* dati = w.findChild<QAction*>(QStringLiteral("actionVedi_i_dati"));
    QVERIFY(dati);
    dati->trigger();
    QVERIFY(w.finestraDati);
    auto* listato = w.finestraDati->findChild<QTextBrowser*>(QStringLiteral("textBrowser"));
    QVERIFY(listato);
    QVERIFY(listato->document()->documentLayout()->documentSize().height() > 1e5);
}

PILASTRIX_TEST_MAIN(TestRelazioneGrande)
#include "tst_relazionegrande.moc"
