// Results going out of date, by every path a user takes: every wall and
// strip of every floor is repainted at once in the out-of-date colour, with
// no zoom or other repaint of the user's needed to see it.
#include <QAction>
#include <QDialogButtonBox>
#include <QGraphicsView>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QUndoStack>

#include <functional>

#include "app/mainwindow.h"
#include "catturadialoghi.h"
#include "catturamessaggi.h"
#include "dialogs/project/pianidialog.h"
#include "edificio.h"
#include "editor/recthandle.h"
#include "editor/scene.h"
#include "model/contestodisegno.h"
#include "model/customgraphicfloor.h"
#include "model/tfondrec.h"
#include "model/tipoelemento.h"
#include "model/tsetto.h"
#include "puntatorevista.h"
#include "testmain.h"
#include "ui_mainwindow.h"

namespace {

// Entry of the colour scale a wall must show once its results are out of date. The tests give
// walls class 2 or 3, so neither can pass for it.
constexpr int voceNonCalcolato = 5;

// Two floors of a room each and a foundation strip, in a window on screen
// with every floor shown.
struct Banco {
    // The window is declared first because the other two members are built from it and are
    // destroyed before it.
    MainWindow w;
    Edificio e{w};
    PuntatoreVista puntatore{w.graphicsView};

    Banco()
    {
        e.stanza(3.0).stanza(6.0).fondazione({0, 0}, {400, 0});
        w.scene->setMode(Scene::Selezione);
        w.show();
        w.AggiornaVisibilitaPiani();
    }

    // Walks the foundation floor first, then the other floors, taking their direct children. The
    // cast treats a Tfondrec as a Tsetto, so it needs that inheritance to hold. The pointers still
    // belong to the scene: take a fresh list after an edit that may add or remove walls.
    QList<Tsetto*> setti() const
    {
        QList<Tsetto*> tutti;
        QList<CustomGraphicFloor*> piani{w.pianoFondazioni};
        for (CustomGraphicFloor* p : w.piani)
            piani << p;
        for (CustomGraphicFloor* p : piani)
            for (QGraphicsItem* f : p->childItems())
                if (eDiTipo(f, TipoElemento::Tsetto) || eDiTipo(f, TipoElemento::Tfondrec))
                    tutti << static_cast<Tsetto*>(f);
        return tutti;
    }
};

QAction* azione(MainWindow& w, const char* nome)
{
    return w.findChild<QAction*>(QLatin1String(nome));
}

// Returns null when the element has no handle with this index, so addHandles() has to come first.
rectHandle* maniglia(const QGraphicsItem* elemento, int indice)
{
    for (QGraphicsItem* f : elemento->childItems()) {
        auto* h = dynamic_cast<rectHandle*>(f);
        if (h && h->index == indice)
            return h;
    }
    return nullptr;
}

// Writes `testo` into the cell of the column headed `colonna`, first row.
void scriviCella(QDialog& d, const QString& colonna, const QString& testo)
{
    auto* t = d.findChild<QTableWidget*>(QStringLiteral("tableWidget"));
    for (int c = 0; c < t->columnCount(); ++c) {
        const QTableWidgetItem* h = t->horizontalHeaderItem(c);
        // A column without a header item, or without an item in the first row, is passed over.
        if (h && h->text() == colonna && t->item(0, c)) {
            t->item(0, c)->setText(testo);
            return;
        }
    }
    // QFAIL records the failure and leaves just this helper; the caller's handler still goes on to
    // press OK.
    QFAIL(qPrintable(QStringLiteral("nessuna colonna ") + colonna));
}

using Percorso = std::function<void(Banco&)>;

// Each path edits the model the way a user does.
QMap<QString, Percorso> percorsi()
{
    // The keys serve both as names of the test rows and for finding the path again, so they must
    // be unique.
    QMap<QString, Percorso> p;
    p[QStringLiteral("dialogo del setto")] = [](Banco& b) {
        Tsetto* m = b.e.settoDi(1, 0);
        // The answer is in place before the double click, since the dialog opens while that click
        // is handled.
        CatturaDialoghi dialoghi([](QDialog& d) {
            d.findChild<QLineEdit*>(QStringLiteral("spessore"))->setText(QStringLiteral("0.40"));
            return CatturaDialoghi::premiOk(d);
        });
        const QPointF centro = m->mapToScene(m->line().center());
        // Centring brings the point inside the viewport, where a mouse event can reach it.
        b.w.graphicsView->centerOn(centro);
        b.puntatore.doppioClic(centro);
        QCOMPARE(dialoghi.classi(), QStringList{QStringLiteral("ParametriSettoDialog")});
    };
    p[QStringLiteral("maniglia")] = [](Banco& b) {
        b.e.settoDi(1, 0)->addHandles();
        b.w.scene->makeItemsControllable(true);
        rectHandle* h = maniglia(b.e.settoDi(1, 0), 1);
        QVERIFY(h);
        const QPointF da = h->scenePos();
        b.w.graphicsView->centerOn(da);
        b.puntatore.trascina(da, da + QPointF(100, -100));
        b.puntatore.clic(da + QPointF(-900, -900));
    };
    // Needs the wall the test draws beforehand: with an empty stack, undo() does nothing.
    p[QStringLiteral("annulla")] = [](Banco& b) { b.w.undoStack->undo(); };
    p[QStringLiteral("ripeti")] = [](Banco& b) {
        b.w.undoStack->undo();
        // The undo has already put the results out of date. Clearing the flag makes the redo raise
        // it again by itself.
        b.w.daRicalcolare = false;
        QCoreApplication::processEvents();
        b.w.undoStack->redo();
    };
    p[QStringLiteral("tabella dei setti")] = [](Banco& b) {
        CatturaDialoghi dialoghi([](QDialog& d) {
            scriviCella(d, QStringLiteral("Spessore"), QStringLiteral("0.40"));
            return CatturaDialoghi::premiOk(d);
        });
        azione(b.w, "actionTabella_setti")->trigger();
    };
    p[QStringLiteral("copia di un piano")] = [](Banco& b) {
        // OK is pressed with nothing edited, and the test still expects the results to go out of
        // date.
        CatturaDialoghi dialoghi(CatturaDialoghi::premiOk);
        azione(b.w, "actionCopia_piano")->trigger();
    };
    p[QStringLiteral("dati generali")] = [](Banco& b) {
        CatturaDialoghi dialoghi(CatturaDialoghi::premiOk);
        azione(b.w, "actionDati_generali")->trigger();
    };
    p[QStringLiteral("nuovo piano")] = [](Banco& b) {
        azione(b.w, "actionGestione_Piani")->trigger();
        // The trigger returns with this dialog still in existence, so it is looked up under the
        // window instead of being answered by a handler.
        auto* d = b.w.findChild<pianiDialog*>();
        QVERIFY(d);
        d->findChild<QPushButton*>(QStringLiteral("nuovoPiano"))->click();
        d->reject();
    };
    p[QStringLiteral("tipo di struttura")] = [](Banco& b) { azione(b.w, "actionMuratura_armata")->trigger(); };
    p[QStringLiteral("normativa")] = [](Banco& b) { azione(b.w, "actionNTC_2008")->trigger(); };
    return p;
}

}  // namespace

class TestRisultatiScaduti : public QObject
{
    Q_OBJECT

private slots:
    void ogniSettoDiOgniPiano_data();
    void ogniSettoDiOgniPiano();
    void risultatiCorrentiDiNuovo();
};

void TestRisultatiScaduti::ogniSettoDiOgniPiano_data()
{
    QTest::addColumn<QString>("percorso");
    // Rows come from the map itself, so a path added to percorsi() is tested without a change
    // here.
    for (const QString& nome : percorsi().keys())
        QTest::newRow(qPrintable(nome)) << nome;
}

void TestRisultatiScaduti::ogniSettoDiOgniPiano()
{
    QFETCH(QString, percorso);
    CatturaMessaggi messaggi(QMessageBox::Discard);
    Banco b;
    QVERIFY(QTest::qWaitForWindowExposed(&b.w));
    // A first wall drawn in the plan, for undo and redo to take back.
    {
        CatturaDialoghi dialoghi;
        b.w.scene->setMode(Scene::Setti);
        b.w.graphicsView->centerOn(QPointF(200, -800));
        b.puntatore.trascina(QPointF(0, -800), QPointF(400, -800));
        b.w.scene->setMode(Scene::Selezione);
        QCOMPARE(b.w.undoStack->count(), 1);
    }
    // Results as a calculation leaves them: every wall in its class.
    const QList<Tsetto*> setti = b.setti();
    // Keeps the loops below from passing on an empty or short list.
    QVERIFY(setti.size() >= 9);
    for (Tsetto* s : setti)
        s->classeColore = 2;
    b.w.daRicalcolare = false;
    // Delivers the repaints still pending from the setup, before the listener is connected, so
    // they don't count as the path's own.
    QCoreApplication::processEvents();
    for (Tsetto* s : setti)
        QCOMPARE(voceColoreDi(s), 2);

    // Gathers, in scene coordinates, the areas the scene reports as changed. QGraphicsScene emits
    // that signal from the event loop, which is why events are processed again before the region
    // is read.
    QRegion ridisegnato;
    QObject::connect(b.w.scene, &QGraphicsScene::changed, [&](const QList<QRectF>& aree) {
        for (const QRectF& a : aree)
            ridisegnato += a.toAlignedRect();
    });
    percorsi().value(percorso)(b);
    QVERIFY(b.w.daRicalcolare);
    QCoreApplication::processEvents();

    // The list is taken anew because the path may have changed it: undo, for one, takes the drawn
    // wall away.
    for (Tsetto* s : b.setti()) {
        if (!s->isVisible())
            continue;
        QCOMPARE(voceColoreDi(s), voceNonCalcolato);
        QCOMPARE(coloreClasse(s), coloreScala(s, voceNonCalcolato));
        const QRect area = s->sceneBoundingRect().toAlignedRect();
        // The whole rectangle must be covered. If a wall 400 wide were repainted over 390, the
        // intersection would be smaller than its area and the check would fail.
        QVERIFY2(ridisegnato.intersected(area) == QRegion(area), qPrintable(s->nome));
    }
}

// A completed calculation puts the result colours back on every wall, again
// without any repaint of the user's.
void TestRisultatiScaduti::risultatiCorrentiDiNuovo()
{
    Banco b;
    QVERIFY(QTest::qWaitForWindowExposed(&b.w));
    // Classes are set and their events processed before listening, so the assignment to
    // daRicalcolare below is the one change left that can cause the repaint.
    for (Tsetto* s : b.setti())
        s->classeColore = 3;
    QCoreApplication::processEvents();
    QRegion ridisegnato;
    QObject::connect(b.w.scene, &QGraphicsScene::changed, [&](const QList<QRectF>& aree) {
        for (const QRectF& a : aree)
            ridisegnato += a.toAlignedRect();
    });
    b.w.daRicalcolare = false;
    QCoreApplication::processEvents();
    for (Tsetto* s : b.setti()) {
        QCOMPARE(voceColoreDi(s), 3);
        const QRect area = s->sceneBoundingRect().toAlignedRect();
        QVERIFY2(ridisegnato.intersected(area) == QRegion(area), qPrintable(s->nome));
    }
}

// The .moc include that follows is needed because a Q_OBJECT class is defined in this .cpp file.
PILASTRIX_TEST_MAIN(TestRisultatiScaduti)
#include "tst_risultatiscaduti.moc"
