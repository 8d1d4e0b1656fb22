/*
 * Tests two table dialogs against the model and the undo stack. Each test builds walls or
 * foundation strips through Edificio, then calls apri, which triggers the menu action and runs a
 * lambda on the captured dialog; the lambda edits cells and presses buttons. Afterwards the test
 * compares the model's fields and geometry, and the children of the macro that OK pushed, with
 * expected values, often undoing to check the way back. Tables speak metres and degrees with Y up,
 * while the scene is in centimetres with Y down, so many expected numbers differ by a factor of
 * 100 and a sign.
 */
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGraphicsView>
#include <QPushButton>
#include <QTableWidget>
#include <QUndoStack>

#include <functional>

#include "app/mainwindow.h"
#include "catturadialoghi.h"
#include "catturamessaggi.h"
#include "dialogs/elements/tabellafondazionidialog.h"
#include "dialogs/elements/tabellasettidialog.h"
#include "edificio.h"
#include "editor/addcommand.h"
#include "editor/brushcombobox.h"
#include "editor/deletecommand.h"
#include "editor/listaretini.h"
#include "editor/modifycommand.h"
#include "editor/recthandle.h"
#include "editor/scene.h"
#include "model/customgraphicfloor.h"
#include "model/labelitem.h"
#include "model/tfondrec.h"
#include "model/tipoelemento.h"
#include "model/tmateriale.h"
#include "model/tpolcar.h"
#include "model/tsetto.h"
#include "testmain.h"
#include "ui_mainwindow.h"

// The walls and foundations tables, opened from their menu actions on a real
// document window, worked as the user works them, then undone.
class TestTabelle : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init and cleanup around every test function and every data row, so no row sees
    // the floors, modes or undo steps of another.
    void init();
    void cleanup();

    void aperturaMostraERinfresca_data();
    void aperturaMostraERinfresca();
    void okSenzaModificheRiscriveOgniSetto();
    void aggiungiEOk();
    void cancellaEOkUnSoloDeleteCommand_data();
    void cancellaEOkUnSoloDeleteCommand();
    void cancellaEAnnulla();
    void cellaRifiutataNonScriveNulla_data();
    void cellaRifiutataNonScriveNulla();
    void controlloAllUscitaDallaCella();
    void undoDelMacroRipristinaTutto();
    void tabellaVuotaEPianoMancante();
    void materialeFuoriElenco();
    void contornoCentratoInModoDisegno();
    void fondazioniUndoEInversione();
    void fondazioniCancellaInModoDisegno();

private:
    using Azioni = std::function<void(QDialog&)>;
    // Opens the table of `azione` and hands it to `azioni`; returns what the
    // dialog ended with.
    int apri(QAction* azione, const Azioni& azioni);

    // Owned by the fixture: created in init, deleted in cleanup, and with it the undo stack and
    // scene the tests read.
    MainWindow* w = nullptr;
};

namespace {

QTableWidget* tabellaDi(QDialog& d)
{
    return d.findChild<QTableWidget*>(QStringLiteral("tableWidget"));
}

// The button must exist, as the pointer isn't checked. click() does nothing on a disabled button,
// just as for a user.
void premi(QDialog& d, const char* nome)
{
    d.findChild<QPushButton*>(QLatin1String(nome))->click();
}

void premi(QDialog& d, QDialogButtonBox::StandardButton pulsante)
{
    d.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(pulsante)->click();
}

// Sets the item's text directly, without opening an editor or moving the current cell, so checks
// tied to leaving a cell don't run here. The cell must already hold an item; columns 11 to 13 of
// the walls table are worked through their cell widgets instead.
void scrivi(QDialog& d, int riga, int colonna, const QString& testo)
{
    tabellaDi(d)->item(riga, colonna)->setText(testo);
}

// Selects two cells to stand for the whole row. The range is added to the current selection rather
// than replacing it, so rows picked earlier stay selected.
void selezionaRiga(QDialog& d, int riga)
{
    QTableWidget* t = tabellaDi(d);
    t->setRangeSelected(QTableWidgetSelectionRange(riga, 0, riga, 1), true);
}

// Everything a table writes into a wall, and its place in the model.
QVector<double> stato(const Tsetto* s)
{
    // The line is in the item's own coordinates. Flags and integers are widened to double so that
    // one vector comparison covers the whole wall, cancellato and visibility included.
    const QLineF l = s->line();
    return {l.x1(), l.y1(), l.x2(), l.y2(), s->semiLarghezza, s->Lx, s->Ly, s->Lz, s->Xg, s->Yg,
            s->angolo, s->risega, s->PrPermanente, s->PrEsercizio, s->ForzaSuperioreSpingente,
            s->ForzaSuperioreResistente, double(s->vincolo), double(s->esterno), double(s->NumMat),
            double(s->cancellato), double(s->isVisible())};
}

// The tolerance is absolute, not relative, so it also works when the expected value is 0, where a
// relative comparison would demand near equality.
bool vicino(double a, double b, double tolleranza = 1e-6)
{
    return qAbs(a - b) <= tolleranza;
}

bool vicino(QPointF a, QPointF b, double tolleranza = 1e-6)
{
    return vicino(a.x(), b.x(), tolleranza) && vicino(a.y(), b.y(), tolleranza);
}

// The outline's corners in the scene.
QPolygonF corpo(const Tsetto* s)
{
    return s->mapToScene(s->selectionPolygon);
}

// The mean of the vertices, which is the centre of a rectangle given by its four corners. The
// polygon must not be empty, since the sum is divided by its size.
QPointF centro(const QPolygonF& p)
{
    QPointF c;
    for (const QPointF& q : p)
        c += q;
    return c / p.size();
}

// The commands inside the one macro on the stack, by kind.
struct Contenuto {
    int aggiunte = 0, modifiche = 0, cancellazioni = 0;
};

// Looks at the direct children only, and a child of another kind adds to none of the counts. Each
// comparison with nullptr gives 0 or 1, which is what gets summed.
Contenuto contenuto(const QUndoCommand* macro)
{
    Contenuto c;
    for (int i = 0; i < macro->childCount(); ++i) {
        const QUndoCommand* figlio = macro->child(i);
        c.aggiunte += dynamic_cast<const AddCommand*>(figlio) != nullptr;
        c.modifiche += dynamic_cast<const ModifyCommand*>(figlio) != nullptr;
        c.cancellazioni += dynamic_cast<const DeleteCommand*>(figlio) != nullptr;
    }
    return c;
}

// Counts direct children only; items nested deeper are not reached.
int figliDiTipo(const QGraphicsItem* item, TipoElemento tipo)
{
    int n = 0;
    for (const QGraphicsItem* f : item->childItems())
        n += eDiTipo(f, tipo);
    return n;
}

}  // namespace

void TestTabelle::init()
{
    w = new MainWindow;
    // Identity transform: one scene unit is one view pixel at the start of every test, whatever
    // zoom the window would open with.
    w->graphicsView->setTransform(QTransform());
}

void TestTabelle::cleanup()
{
    delete w;
}

// The lambda runs while trigger() is still executing, so locals captured by reference are filled
// by the time apri returns. A failing QCOMPARE inside the lambda leaves the lambda only, not the
// test function.
int TestTabelle::apri(QAction* azione, const Azioni& azioni)
{
    // Neither Rejected (0) nor Accepted (1), so a table that never opened can't pass for a
    // cancelled one.
    int esito = -1;
    CatturaDialoghi cattura([&](QDialog& d) {
        azioni(d);
        // Read after the user's steps. If they pressed neither OK nor Cancel, this is still 0, the
        // result a QDialog starts with.
        esito = d.result();
        return esito;
    });
    azione->trigger();
    return esito;
}

void TestTabelle::aperturaMostraERinfresca_data()
{
    QTest::addColumn<QLineF>("asse");
    QTest::addColumn<QString>("angolo");
    QTest::addColumn<QString>("x0");
    QTest::addColumn<QString>("y0");

    // The test moves each wall by (50, -200) after building it. Here the axis centre (200, 0)
    // lands on (250, -200), shown as 2.50 and, with Y turned up, 2.00.
    QTest::newRow("orizzontale") << QLineF(0, 0, 400, 0) << "0.0000" << "2.50" << "2.00";
    // Towards negative x: 180 more than atan gives.
    QTest::newRow("verso sinistra") << QLineF(400, 0, 0, 0) << "180.0000" << "2.50" << "2.00";
    // dx = -300 and dy = 100: atan gives -18.4349, plus 180 is 161.5651. The angle thus follows
    // the scene's downward Y, although Y0 is shown upwards. The centre (150, 150) moves to (200,
    // -50), hence 2.00 and 0.50.
    QTest::newRow("sinistra e giu") << QLineF(300, 100, 0, 200) << "161.5651" << "2.00" << "0.50";
    // With dx = 0 the sign comes from dy alone: 90 going down, -90 going up. Both rows have the
    // same centre, (0, 150) moved to (50, -50).
    QTest::newRow("verticale giu") << QLineF(0, 0, 0, 300) << "90.0000" << "0.50" << "0.50";
    QTest::newRow("verticale su") << QLineF(0, 300, 0, 0) << "-90.0000" << "0.50" << "0.50";
}

void TestTabelle::aperturaMostraERinfresca()
{
    QFETCH(QLineF, asse);
    QFETCH(QString, angolo);
    QFETCH(QString, x0);
    QFETCH(QString, y0);

    Edificio e(*w);
    e.piano(3.0).setto(asse.p1(), asse.p2(), 30);
    Tsetto* s = e.ultimoSetto();
    // Moves the item without touching its line, so the centre shown must be computed in scene
    // coordinates and not read from the line alone.
    s->setPos(50, -200);
    s->PrPermanente = 1.5;
    s->Lx = s->Ly = s->Xg = s->Yg = 99;  // stale: the table derives them again
    s->setSelected(true);
    // Cleared after building, so the check at the end sees only what opening and cancelling do.
    w->setWindowModified(false);

    QStringList intestazioni;
    QStringList testi;
    bool rigaSelezionata = false;
    const int esito = apri(w->ui->actionTabella_setti, [&](QDialog& d) {
        QTableWidget* t = tabellaDi(d);
        QCOMPARE(t->rowCount(), 1);
        for (int c = 0; c < t->columnCount(); ++c)
            intestazioni << t->horizontalHeaderItem(c)->text();
        // The text columns stop at 10; the next three hold widgets and the last is the swatch.
        for (int c = 0; c <= 10; ++c)
            testi << t->item(0, c)->text();
        // A wall selected in the plan arrives with its row selected up to the material column, the
        // swatch left out so that its pattern isn't covered by the highlight.
        rigaSelezionata = t->selectionModel()->isSelected(t->model()->index(0, 13))
            && !t->selectionModel()->isSelected(t->model()->index(0, 14));
        premi(d, QDialogButtonBox::Cancel);
    });

    QCOMPARE(esito, int(QDialog::Rejected));
    QCOMPARE(intestazioni,
             QStringList({"Spessore", "Lunghezza", "Altezza", "Angolo", "X0", "Y0", "Risega", "Pr. Permanenti",
                          "Pr. Esercizio", "Forza Spingente", "Forza Resistente", "Esterno", "Vincolo",
                          "Materiale", "Retino"}));
    QCOMPARE(testi.at(0), QStringLiteral("0.30"));
    // The axis is in centimetres and the cell in metres: 400 becomes "4.00".
    QCOMPARE(testi.at(1), QString::number(asse.length() / 100, 'f', 2));
    QCOMPARE(testi.at(3), angolo);
    QCOMPARE(testi.at(4), x0);
    QCOMPARE(testi.at(5), y0);
    QCOMPARE(testi.at(7), QStringLiteral("1.50"));
    QVERIFY(rigaSelezionata);
    // Cancelled: the refreshed size and centre stay, with Y up like the cell.
    QVERIFY(vicino(s->Ly, 0.30));
    QVERIFY(vicino(s->Lx, asse.length() / 100));
    QCOMPARE(QString::number(s->Xg, 'f', 2), x0);
    QCOMPARE(QString::number(s->Yg, 'f', 2), y0);
    QCOMPARE(w->undoStack->count(), 0);
    QVERIFY(!w->isWindowModified());
}

void TestTabelle::okSenzaModificheRiscriveOgniSetto()
{
    Edificio e(*w);
    // The second wall is slanted on purpose: its length is sqrt(300² + 100²) = 316.23, which two
    // decimals in metres can't hold.
    e.piano(3.0).setto({0, 0}, {400, 0}).setto({300, 300}, {0, 400});
    w->setWindowModified(false);
    w->daRicalcolare = false;

    const int esito = apri(w->ui->actionTabella_setti, [](QDialog& d) { premi(d, QDialogButtonBox::Ok); });

    QCOMPARE(esito, int(QDialog::Accepted));
    QCOMPARE(w->undoStack->count(), 1);
    QCOMPARE(w->undoStack->command(0)->text(), QStringLiteral("Modifica setti"));
    const Contenuto c = contenuto(w->undoStack->command(0));
    // One modify per row, even though no cell was edited.
    QCOMPARE(c.modifiche, 2);
    QCOMPARE(c.aggiunte + c.cancellazioni, 0);
    QVERIFY(w->isWindowModified());
    QVERIFY(w->daRicalcolare);
    // Written back as the cells show them: the slanted wall's length comes
    // back rounded to the centimetre, on the same centre and direction.
    QVERIFY(vicino(e.settoDi(0, 0)->line().p1(), QPointF(0, 0), 1e-9));
    QVERIFY(vicino(e.settoDi(0, 0)->line().p2(), QPointF(400, 0), 1e-9));
    const Tsetto* obliquo = e.settoDi(0, 1);
    QCOMPARE(obliquo->Lx, 3.16);
    QVERIFY(vicino(obliquo->line().length(), 316, 1e-9));
    QVERIFY(vicino(obliquo->mapToScene(obliquo->line().center()), QPointF(150, 350), 1e-9));
    // angleTo returns 0 to 360, so a direction off by a hair the other way reads as almost 360.
    // The tolerance leaves room for the angle cell's four decimals.
    QVERIFY(vicino(obliquo->line().angleTo(QLineF(300, 300, 0, 400)), 0, 1e-4)
            || vicino(obliquo->line().angleTo(QLineF(300, 300, 0, 400)), 360, 1e-4));
}

void TestTabelle::aggiungiEOk()
{
    Edificio e(*w);
    e.piano(3.0).setto({0, 0}, {400, 0}, 30, 3.2, 2).esterno();
    e.ultimoSetto()->vincolo = 2;

    apri(w->ui->actionTabella_setti, [](QDialog& d) {
        premi(d, "Aggiungi");
        QCOMPARE(tabellaDi(d)->rowCount(), 2);
        scrivi(d, 1, 5, QStringLiteral("-3"));  // Y0: the copy lies 3 m lower
        premi(d, QDialogButtonBox::Ok);
    });

    QList<Tsetto*> setti;
    for (QGraphicsItem* f : w->piani.first()->childItems())
        if (eDiTipo(f, TipoElemento::Tsetto))
            setti << static_cast<Tsetto*>(f);
    // The new wall comes second among the floor's children, after the one it was copied from.
    QCOMPARE(setti.size(), 2);
    Tsetto* nuovo = setti.at(1);
    // Y0 = -3 m upwards is y = +300 in the scene; X0 was left alone, so the copy lies exactly
    // below the original.
    QVERIFY(vicino(nuovo->line().p1(), QPointF(0, 300)));
    QVERIFY(vicino(nuovo->line().p2(), QPointF(400, 300)));
    QCOMPARE(nuovo->Lz, 3.2);
    QCOMPARE(nuovo->Ly, 0.3);
    QCOMPARE(nuovo->NumMat, 2);
    QCOMPARE(nuovo->vincolo, 2);
    QVERIFY(nuovo->esterno);
    QCOMPARE(nuovo->nome, QStringLiteral("1-2"));
    // The grips come when the editor first needs them.
    QCOMPARE(figliDiTipo(nuovo, TipoElemento::rectHandle), 0);
    QVERIFY(nuovo->maniglieAttese());
    QVERIFY(nuovo->aggiungiManiglie());
    QCOMPARE(figliDiTipo(nuovo, TipoElemento::rectHandle), 6);
    QCOMPARE(figliDiTipo(nuovo, TipoElemento::LabelItem), 1);
    const Contenuto c = contenuto(w->undoStack->command(0));
    QCOMPARE(c.aggiunte, 1);
    // One wall was added but two are modified: the added row is written back from its cells like
    // the existing one.
    QCOMPARE(c.modifiche, 2);

    // Undo takes the wall out of the scene without destroying it, as the pointer is still used
    // below; redo puts the same object back.
    w->undoStack->undo();
    QVERIFY(!nuovo->scene());
    w->undoStack->redo();
    QCOMPARE(nuovo->scene(), w->scene);
    QVERIFY(vicino(nuovo->line().p1(), QPointF(0, 300)));
}

void TestTabelle::cancellaEOkUnSoloDeleteCommand_data()
{
    QTest::addColumn<int>("modo");
    QTest::newRow("selezione") << int(Scene::Selezione);
    // Nothing can be selected while walls are drawn.
    QTest::newRow("disegno setti") << int(Scene::Setti);
}

void TestTabelle::cancellaEOkUnSoloDeleteCommand()
{
    QFETCH(int, modo);
    Edificio e(*w);
    e.piano(3.0).setto({0, 0}, {400, 0}).setto({0, 100}, {400, 100}).setto({0, 200}, {400, 200});
    e.carico(Edificio::rettangolo(0, 150, 400, 100), 0.5, 0.2, 0.3);
    e.scatola(6.0);
    // Selected in the plan before the table opens: never deleted by it.
    TPolCar* carico = e.ultimoCarico();
    carico->setSelected(true);
    Tsetto* altroPiano = e.settoDi(1, 0);
    altroPiano->setSelected(true);
    // Set after the selections above and before the table opens, so the deletion is tried with the
    // scene in each mode.
    w->scene->setMode(Scene::Mode(modo));

    apri(w->ui->actionTabella_setti, [](QDialog& d) {
        // Two separate ranges, one row selected in two columns.
        QTableWidget* t = tabellaDi(d);
        // Row 0 is picked twice, in columns 0 and 5, and row 2 once across two columns. Each row
        // must go once: counting cells, or letting row 2 slip to index 1 after row 0 is gone,
        // would not leave the single middle row expected below.
        t->setRangeSelected(QTableWidgetSelectionRange(0, 0, 0, 0), true);
        t->setRangeSelected(QTableWidgetSelectionRange(2, 3, 2, 4), true);
        t->setRangeSelected(QTableWidgetSelectionRange(0, 5, 0, 5), true);
        premi(d, "Cancella");
        QCOMPARE(t->rowCount(), 1);
        premi(d, QDialogButtonBox::Ok);
    });

    const Contenuto c = contenuto(w->undoStack->command(0));
    // Both removed walls share one delete command, and only the row still in the table gets a
    // modify.
    QCOMPARE(c.cancellazioni, 1);
    QCOMPARE(c.modifiche, 1);
    QVERIFY(e.settoDi(0, 0)->cancellato && !e.settoDi(0, 0)->isVisible());
    QVERIFY(e.settoDi(0, 2)->cancellato && !e.settoDi(0, 2)->isVisible());
    QVERIFY(!e.settoDi(0, 1)->cancellato);
    QVERIFY(!carico->cancellato && !altroPiano->cancellato);
    // Names follow the position among the walls still standing: with the first one gone, 1-2
    // becomes 1-1. Undo must give the old number back too. settoDi, by contrast, still finds the
    // cancelled walls under their old index.
    QCOMPARE(e.settoDi(0, 1)->nome, QStringLiteral("1-1"));

    w->undoStack->undo();
    for (Tsetto* s : e.settiDi(0))
        QVERIFY(!s->cancellato && s->isVisible());
    QCOMPARE(e.settoDi(0, 1)->nome, QStringLiteral("1-2"));
}

void TestTabelle::cancellaEAnnulla()
{
    Edificio e(*w);
    e.piano(3.0).setto({0, 0}, {400, 0}).setto({0, 100}, {400, 100});
    apri(w->ui->actionTabella_setti, [](QDialog& d) {
        selezionaRiga(d, 1);
        premi(d, "Cancella");
        // A row added and removed again leaves nothing either.
        premi(d, "Aggiungi");
        // Row 1 is now the added wall: the original one left the table with the first Cancella,
        // and the new row took its index.
        selezionaRiga(d, 1);
        premi(d, "Cancella");
        premi(d, QDialogButtonBox::Cancel);
    });
    for (Tsetto* s : e.settiDi(0))
        QVERIFY(!s->cancellato && s->isVisible());
    QCOMPARE(w->piani.first()->NumOfElements(), 2);
    QCOMPARE(w->undoStack->count(), 0);

    // A caller that returns without Cancel (the dialog merely destroyed)
    // gives the walls back too.
    apri(w->ui->actionTabella_setti, [](QDialog& d) {
        selezionaRiga(d, 0);
        premi(d, "Cancella");
    });
    QVERIFY(!e.settoDi(0, 0)->cancellato && e.settoDi(0, 0)->isVisible());
}

void TestTabelle::cellaRifiutataNonScriveNulla_data()
{
    QTest::addColumn<int>("riga");
    QTest::addColumn<int>("colonna");
    QTest::addColumn<QString>("testo");
    QTest::addColumn<QString>("messaggio");
    QTest::addColumn<QString>("informativo");

    // The row numbers count the table after Aggiungi and before row 0 is removed: 1 is the second
    // wall, 2 the added one. The comma is read as a decimal separator, so this is 0.005, below the
    // 0.01 limit.
    QTest::newRow("spessore piccolo") << 1 << 0 << "0,005" << "Valore troppo piccolo"
                                      << "Deve essere maggiore di 0.01";
    QTest::newRow("altezza grande") << 1 << 2 << "20000" << "Valore troppo grande"
                                    << "Deve essere minore di 10000.00";
    QTest::newRow("angolo grande") << 1 << 3 << "400" << "Valore troppo grande"
                                   << "Deve essere minore di 360.0000";
    QTest::newRow("non un numero") << 1 << 9 << "abc" << "errore espressione algebrica"
                                   << "Non è un numero o è infinito";
    // A well-formed expression whose value is infinite gets the same message as text that can't be
    // parsed.
    QTest::newRow("riga aggiunta") << 2 << 4 << "1/0" << "errore espressione algebrica"
                                   << "Non è un numero o è infinito";
}

void TestTabelle::cellaRifiutataNonScriveNulla()
{
    QFETCH(int, riga);
    QFETCH(int, colonna);
    QFETCH(QString, testo);
    QFETCH(QString, messaggio);
    QFETCH(QString, informativo);

    Edificio e(*w);
    e.piano(3.0).setto({0, 0}, {400, 0}).setto({0, 100}, {400, 100});
    QVector<QVector<double>> prima;

    CatturaMessaggi messaggi;
    bool selezionata = false;
    int righeDopo = 0;
    QString testoBox, informativoBox;
    apri(w->ui->actionTabella_setti, [&](QDialog& d) {
        // Shown for real, because the test later asks whether the refused OK left the dialog open.
        d.show();
        QTableWidget* t = tabellaDi(d);
        premi(d, "Aggiungi");
        // Taken with the table already open, since opening rewrites Lx, Ly, Xg and Yg, and before
        // Cancella, so the snapshot has both walls uncancelled and visible.
        for (Tsetto* s : e.settiDi(0))
            prima << stato(s);
        selezionaRiga(d, 0);
        premi(d, "Cancella");
        // Removing row 0 moved every later row up by one.
        riga -= 1;
        // The row above is edited, with an angle the pass would have left
        // in degrees, and must stay unwritten.
        scrivi(d, 0, 3, QStringLiteral("45"));
        scrivi(d, 0, 0, QStringLiteral("0.5"));
        // For rows starting as 1 this is the same row edited just above, and may overwrite one of
        // those two cells; only the added row leaves a fully valid row before the bad one.
        scrivi(d, riga, colonna, testo);
        premi(d, QDialogButtonBox::Ok);
        selezionata = t->selectedItems() == QList<QTableWidgetItem*>({t->item(riga, colonna)});
        righeDopo = t->rowCount();
        QCOMPARE(d.result(), int(QDialog::Rejected));
        // Rejected is also the result of a dialog nobody has closed yet, so it is the visibility
        // that proves OK was refused.
        QVERIFY(d.isVisible());
        QCOMPARE(messaggi.quanti(), 1);
        testoBox = messaggi.boxes().first().testo;
        informativoBox = messaggi.boxes().first().informativo;
        // OK again while the cell is still bad: nothing, not even a box.
        messaggi.svuota();
        premi(d, QDialogButtonBox::Ok);
        QCOMPARE(messaggi.quanti(), 0);
        // The removed wall stays out until the dialog closes.
        QVERIFY(e.settoDi(0, 0)->cancellato);
        QCOMPARE(w->undoStack->count(), 0);
        premi(d, QDialogButtonBox::Cancel);
    });

    QVERIFY(selezionata);
    QVERIFY2(testoBox.endsWith(messaggio), qPrintable(testoBox));  // named after its field
    QCOMPARE(informativoBox, informativo);
    // Two walls, plus the added one, minus the removed one.
    QCOMPARE(righeDopo, 2);
    QCOMPARE(w->undoStack->count(), 0);
    QCOMPARE(w->piani.first()->NumOfElements(), 2);
    // Nothing from the valid edits may remain, and the wall taken out by Cancella must be back,
    // since stato includes cancellato and visibility.
    for (int i = 0; i < 2; ++i)
        QCOMPARE(stato(e.settoDi(0, i)), prima.at(i));
}

void TestTabelle::controlloAllUscitaDallaCella()
{
    Edificio e(*w);
    e.piano(3.0).setto({0, 0}, {400, 0}).setto({0, 100}, {400, 100});
    CatturaMessaggi messaggi;
    // Running totals of the message boxes, never reset: 0 after leaving unchecked cells, 1 after
    // leaving the bad one, still 1 after the blocked OK, 2 once OK checks all rows.
    QVector<int> boxes;
    bool cellaErrataSelezionata = false;
    int passiConOkBloccato = -1;
    apri(w->ui->actionTabella_setti, [&](QDialog& d) {
        d.show();
        QTableWidget* t = tabellaDi(d);
        // Leaving the swatch or the material checks nothing.
        t->setCurrentCell(0, 14);
        t->setCurrentCell(1, 13);
        t->setCurrentCell(1, 0);
        boxes << messaggi.quanti();
        // The text goes in while the current cell is elsewhere, so the two moves that follow are
        // needed: the first enters the bad cell, the second leaves it and sets off the check.
        scrivi(d, 0, 1, QStringLiteral("x"));
        t->setCurrentCell(0, 1);
        t->setCurrentCell(0, 2);
        boxes << messaggi.quanti();
        // The current cell had moved on to column 2, so the selection has to be brought back to
        // the faulty cell.
        cellaErrataSelezionata = t->selectionModel()->isSelected(t->model()->index(0, 1));
        // While the left cell is bad, OK does nothing and says nothing.
        premi(d, QDialogButtonBox::Ok);
        passiConOkBloccato = w->undoStack->count();
        boxes << messaggi.quanti();
        // Leaving a good cell lets OK run again: it checks every row and
        // still finds the bad one.
        t->setCurrentCell(1, 2);
        premi(d, QDialogButtonBox::Ok);
        boxes << messaggi.quanti();
        premi(d, QDialogButtonBox::Cancel);
    });
    QCOMPARE(boxes, QVector<int>({0, 1, 1, 2}));
    QVERIFY2(messaggi.boxes().first().testo.endsWith(QStringLiteral("errore espressione algebrica")), qPrintable(messaggi.boxes().first().testo));  // named after its field
    QVERIFY(cellaErrataSelezionata);
    QCOMPARE(passiConOkBloccato, 0);
    QCOMPARE(w->undoStack->count(), 0);
}

void TestTabelle::undoDelMacroRipristinaTutto()
{
    Edificio e(*w);
    e.piano(3.0).setto({0, 0}, {400, 0}).setto({0, 100}, {400, 100}).setto({0, 200}, {400, 200});
    w->setWindowModified(false);
    QVector<QVector<double>> prima;

    apri(w->ui->actionTabella_setti, [&](QDialog& d) {
        // Snapshot after opening: the refresh of sizes and centre done then is not an undo step,
        // so a snapshot from before the table opened could differ from what undo restores.
        for (Tsetto* s : e.settiDi(0))
            prima << stato(s);
        QTableWidget* t = tabellaDi(d);
        // Cells take expressions: 2*0,25 is 0.5 m, hence a semiLarghezza of 25 cm below.
        scrivi(d, 0, 0, QStringLiteral("2*0,25"));
        scrivi(d, 0, 3, QStringLiteral("90"));
        scrivi(d, 0, 7, QStringLiteral("1.25"));
        qobject_cast<QCheckBox*>(t->cellWidget(0, 11))->setChecked(true);
        qobject_cast<QComboBox*>(t->cellWidget(0, 12))->setCurrentIndex(0);
        qobject_cast<QComboBox*>(t->cellWidget(0, 13))->setCurrentIndex(2);
        selezionaRiga(d, 2);
        premi(d, "Cancella");
        t->clearSelection();
        premi(d, "Aggiungi");
        premi(d, QDialogButtonBox::Ok);
    });

    Tsetto* s = e.settoDi(0, 0);
    QCOMPARE(s->Ly, 0.5);
    QCOMPARE(s->semiLarghezza, 25.0);
    QVERIFY(vicino(s->angolo, M_PI / 2));
    // Turned about its centre (200, 0), the 400 cm wall keeps 200 on either side, now along Y.
    QVERIFY(vicino(s->line().p1(), QPointF(200, -200)));
    QVERIFY(vicino(s->line().p2(), QPointF(200, 200)));
    QCOMPARE(s->PrPermanente, 1.25);
    QVERIFY(s->esterno);
    // vincolo counts from 1, so combo entry 0 stores 1, whereas NumMat is the combo index itself.
    QCOMPARE(s->vincolo, 1);
    QCOMPARE(s->NumMat, 2);
    QVERIFY(e.settoDi(0, 2)->cancellato);
    QCOMPARE(w->piani.first()->NumOfElements(), 3);
    QCOMPARE(w->undoStack->count(), 1);

    w->undoStack->undo();
    for (int i = 0; i < 3; ++i)
        QCOMPARE(stato(e.settoDi(0, i)), prima.at(i));
    QCOMPARE(w->piani.first()->NumOfElements(), 3);
    // Counts the child walls whatever their cancellato flag, so an added wall that undo had only
    // marked as cancelled would show up as a fourth.
    int inScena = 0;
    for (QGraphicsItem* f : w->piani.first()->childItems())
        inScena += eDiTipo(f, TipoElemento::Tsetto);
    QCOMPARE(inScena, 3);
}

void TestTabelle::tabellaVuotaEPianoMancante()
{
    // With no wall to copy, Aggiungi falls back on these defaults: thickness in centimetres, so 25
    // gives an Ly of 0.25, height already in metres, and a length of 1 m.
    w->defaultSetto.spessore = 25;
    w->defaultSetto.altezza = 2.7;
    apri(w->ui->actionTabella_setti, [](QDialog& d) {
        QCOMPARE(tabellaDi(d)->rowCount(), 0);
        premi(d, "Aggiungi");
        premi(d, QDialogButtonBox::Ok);
    });
    QCOMPARE(w->piani.first()->NumOfElements(), 1);
    const Tsetto* s = nullptr;
    for (QGraphicsItem* f : w->piani.first()->childItems())
        if (eDiTipo(f, TipoElemento::Tsetto))
            s = static_cast<Tsetto*>(f);
    QVERIFY(s);
    QCOMPARE(s->Ly, 0.25);
    QCOMPARE(s->Lz, 2.7);
    QCOMPARE(s->Lx, 1.0);

    // No live current floor: an empty table whose Aggiungi does nothing.
    w->piani.first()->cancellato = true;
    apri(w->ui->actionTabella_setti, [](QDialog& d) {
        QCOMPARE(tabellaDi(d)->rowCount(), 0);
        QVERIFY(!d.findChild<QPushButton*>(QStringLiteral("Aggiungi"))->isEnabled());
        premi(d, "Aggiungi");
        QCOMPARE(tabellaDi(d)->rowCount(), 0);
        premi(d, QDialogButtonBox::Ok);
    });
    // OK on the empty table still pushes its macro, only with no commands in it.
    QCOMPARE(w->undoStack->count(), 2);
    QCOMPARE(w->undoStack->command(1)->childCount(), 0);
}

void TestTabelle::materialeFuoriElenco()
{
    Edificio e(*w);
    e.piano(3.0).setto({0, 0}, {400, 0}, 30, 3.0, 7).setto({0, 100}, {400, 100}, 30, 3.0, 1);
    // The brush for a missing material, which the row with index 7 must show.
    const QBrush riserva = brushMateriale(w->comboRetini, nullptr);
    // Set before the table opens, so that material 2 has a known pattern to compare the repainted
    // swatch with.
    w->materiali.at(2)->retino = 20;
    const QBrush retino20 = brushRetino(w->comboRetini, 20);

    apri(w->ui->actionTabella_setti, [&](QDialog& d) {
        QTableWidget* t = tabellaDi(d);
        auto* combo = qobject_cast<QComboBox*>(t->cellWidget(0, 13));
        QCOMPARE(combo->count(), w->materiali.size());
        // Index 7 has no entry, so the combo shows none rather than falling on some other
        // material.
        QCOMPARE(combo->currentIndex(), -1);
        QCOMPARE(t->item(0, 14)->background(), riserva);
        QCOMPARE(t->item(0, 14)->text(), QString());
        QVERIFY(!(t->item(0, 14)->flags() & Qt::ItemIsEditable));
        // A new material repaints the row's swatch.
        qobject_cast<QComboBox*>(t->cellWidget(1, 13))->setCurrentIndex(2);
        QCOMPARE(t->item(1, 14)->background(), retino20);
        premi(d, QDialogButtonBox::Ok);
    });
    // The combo without a current entry leaves the wall's own index.
    QCOMPARE(e.settoDi(0, 0)->NumMat, 7);
    QCOMPARE(e.settoDi(0, 1)->NumMat, 2);
}

void TestTabelle::contornoCentratoInModoDisegno()
{
    Edificio e(*w);
    e.piano(3.0).setto({0, 0}, {400, 0}, 40);
    // 0 is left tracing. The wall is rewritten while in drawing mode, and its outline must still
    // straddle the axis: centre at (200, 0) and 40 across, not shifted to one side.
    w->tracciamento = 0;
    w->scene->setMode(Scene::Setti);
    apri(w->ui->actionTabella_setti, [](QDialog& d) { premi(d, QDialogButtonBox::Ok); });
    const QPolygonF c = corpo(e.settoDi(0, 0));
    QVERIFY(vicino(centro(c), QPointF(200, 0)));
    QVERIFY(vicino(qAbs(c.at(0).y() - c.at(1).y()), 40));
}

void TestTabelle::fondazioniUndoEInversione()
{
    Edificio e(*w);
    e.fondazione({0, 0}, {400, 0}, 80, 1.0, 0, 2.0, 1.0);
    Tfondrec* f = e.ultimaFondazione();
    // In a drawing mode with left tracing the outline must still be centred,
    // so that the strip, reversed by every OK, keeps its body in place.
    w->tracciamento = 0;
    w->scene->setMode(Scene::Fondazioni);
    const QPointF corpoPrima = centro(corpo(f));

    QStringList angoli;
    QList<QPointF> corpi;
    // Notes the angle before pressing OK, so each entry shows the direction the previous run left
    // behind.
    auto okConAngolo = [&](QDialog& d) {
        angoli << tabellaDi(d)->item(0, 3)->text();
        premi(d, QDialogButtonBox::Ok);
    };
    apri(w->ui->actionTabella_fondazioni, okConAngolo);
    corpi << centro(corpo(f));
    QVERIFY(vicino(f->line().p1(), QPointF(400, 0)));
    apri(w->ui->actionTabella_fondazioni, okConAngolo);
    corpi << centro(corpo(f));
    // The first OK swaps the ends, so the second opening reads 180. A body drawn to one side of
    // the axis would jump across it at each swap; a centred one stays put.
    QCOMPARE(angoli, QStringList({"0.0000", "180.0000"}));
    for (const QPointF& c : qAsConst(corpi))
        QVERIFY(vicino(c, corpoPrima, 1e-9));

    apri(w->ui->actionTabella_fondazioni, [&](QDialog& d) {
        QCOMPARE(tabellaDi(d)->columnCount(), 10);
        // The columns differ from the walls table: column 6 is the permanent load here, where
        // walls have it in 7. Y0 is still 5, and 2.5 m upwards is y = -250.
        scrivi(d, 0, 6, QStringLiteral("5"));
        scrivi(d, 0, 5, QStringLiteral("2.5"));
        premi(d, QDialogButtonBox::Ok);
    });
    QCOMPARE(w->undoStack->command(2)->text(), QStringLiteral("Modifica fondazioni"));
    QVERIFY(vicino(f->mapToScene(f->line().center()), QPointF(200, -250)));
    QCOMPARE(f->PrPermanente, 5.0);

    // The strip's record is kept by its modify command: undo restores it.
    w->undoStack->undo();
    QCOMPARE(f->PrPermanente, 2.0);
    QVERIFY(vicino(f->mapToScene(f->line().center()), QPointF(200, 0)));
    // Two more undos for the two plain OKs, which had reversed the strip each time; the ends
    // return to their first order.
    w->undoStack->undo();
    w->undoStack->undo();
    QVERIFY(vicino(f->line().p1(), QPointF(0, 0)));
    QVERIFY(vicino(f->line().p2(), QPointF(400, 0)));
}

void TestTabelle::fondazioniCancellaInModoDisegno()
{
    Edificio e(*w);
    e.piano(3.0).setto({0, 0}, {400, 0});
    e.fondazione({0, 0}, {400, 0}).fondazione({0, 300}, {400, 300});
    // The first strip among the floor's children, which is the one shown in row 0.
    Tfondrec* prima = nullptr;
    for (QGraphicsItem* f : w->pianoFondazioni->childItems())
        if (eDiTipo(f, TipoElemento::Tfondrec) && !prima)
            prima = static_cast<Tfondrec*>(f);
    // A wall selected on another floor must not be swept up when the strips are deleted.
    e.settoDi(0, 0)->setSelected(true);
    w->scene->setMode(Scene::Fondazioni);

    apri(w->ui->actionTabella_fondazioni, [](QDialog& d) {
        selezionaRiga(d, 0);
        premi(d, "Cancella");
        premi(d, "Aggiungi");
        premi(d, QDialogButtonBox::Ok);
    });
    const Contenuto c = contenuto(w->undoStack->command(0));
    QCOMPARE(c.cancellazioni, 1);
    QCOMPARE(c.aggiunte, 1);
    QVERIFY(prima->cancellato && !prima->isVisible());
    QVERIFY(!e.settoDi(0, 0)->cancellato);
    // One strip gone and one added still make two; after undo the two are the original ones.
    QCOMPARE(w->pianoFondazioni->NumOfElements(), 2);

    w->undoStack->undo();
    QVERIFY(!prima->cancellato && prima->isVisible());
    QCOMPARE(w->pianoFondazioni->NumOfElements(), 2);
}

// Q_OBJECT is used in a class declared in a .cpp, so the moc output has to be included here, after
// the class, or its meta-object code would be missing at link time.
PILASTRIX_TEST_MAIN(TestTabelle)
#include "tst_tabelle.moc"
