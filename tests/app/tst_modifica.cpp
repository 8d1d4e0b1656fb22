/*
 * Triggers the window's editing actions and checks their effect on the scene, the undo stack and
 * the window's settings. The tests build walls with Edificio or add text items directly, trigger
 * an action and read back the result. Selection is the input for several of them: delete, font,
 * joining walls, the interior and exterior switch and the stacking order work on what is selected.
 * Catchers answer the dialogs and message boxes, and must exist before the action that opens one.
 */
#include <QAction>
#include <QFontDialog>
#include <QGraphicsTextItem>
#include <QUndoStack>

#include "app/mainwindow.h"
#include "catturadialoghi.h"
#include "catturamessaggi.h"
#include "edificio.h"
#include "editor/addcommand.h"
#include "editor/brushcombobox.h"
#include "editor/scene.h"
#include "model/customgraphicfloor.h"
#include "model/tsetto.h"
#include "testmain.h"
#include "ui_mainwindow.h"

// The window's editing actions and tool modes.
class TestModifica : public QObject
{
    Q_OBJECT

private slots:
    void strumenti_data();
    void strumenti();
    void testiAnnullaRipeti();
    void chiusuraConComandi();
    void unTracciamentoAllaVolta();
    void font_data();
    void font();
    void retinoCorrente();
    void azioniDiDisposizione();
};

void TestModifica::strumenti_data()
{
    QTest::addColumn<QString>("azione");
    QTest::addColumn<int>("modo");
    QTest::addColumn<int>("cursore");
    QTest::newRow("selezione") << "selectAction" << int(Scene::Selezione) << int(Qt::ArrowCursor);
    QTest::newRow("setti") << "actionIntroduzione_setti" << int(Scene::Setti) << int(Qt::CrossCursor);
    QTest::newRow("fondazioni") << "actionIntroduzione_fondazioni" << int(Scene::Fondazioni) << int(Qt::CrossCursor);
    QTest::newRow("rettangoli") << "actionIntroduzione_rettangoli_di_carico" << int(Scene::RettangoliCarico)
                                << int(Qt::CrossCursor);
    QTest::newRow("poligoni") << "actionPoligoni_di_carico" << int(Scene::PoligoniCarico) << int(Qt::CrossCursor);
    QTest::newRow("linea") << "lineAction" << int(Scene::Linea) << int(Qt::CrossCursor);
    QTest::newRow("testo") << "actiontext" << int(Scene::Testo) << int(Qt::IBeamCursor);
}

void TestModifica::strumenti()
{
    QFETCH(QString, azione);
    QFETCH(int, modo);
    QFETCH(int, cursore);
    MainWindow w;
    // No row expects this cursor, so the arrow of the selection tool can't pass just by being the
    // one the window started with.
    w.setCursor(Qt::WaitCursor);
    auto* a = w.findChild<QAction*>(azione);
    QVERIFY(a);
    a->trigger();
    QCOMPARE(int(w.scene->mode), modo);
    QCOMPARE(int(w.cursor().shape()), cursore);
}

void TestModifica::testiAnnullaRipeti()
{
    MainWindow w;
    Edificio e(w);
    e.piano(3.0).setto({0, 0}, {400, 0});
    // push runs the command's redo at once, here on a wall that Edificio has already built. From
    // then on undo and redo take the wall out of the scene and put it back.
    w.undoStack->push(new AddCommand(e.ultimoSetto(), w.scene, w.piano(0)));
    QCOMPARE(w.ui->actionUndo->text(), QStringLiteral("Annulla Aggiungi setto"));
    // With nothing to redo just the prefix is left, including its trailing space.
    QCOMPARE(w.ui->actionRedo->text(), QStringLiteral("Ripeti "));

    w.ui->actionUndo->trigger();
    QVERIFY(!e.ultimoSetto()->scene());
    QCOMPARE(w.ui->actionUndo->text(), QStringLiteral("Annulla "));
    QCOMPARE(w.ui->actionRedo->text(), QStringLiteral("Ripeti Aggiungi setto"));

    w.ui->actionRedo->trigger();
    QCOMPARE(e.ultimoSetto()->scene(), w.scene);
    QCOMPARE(w.ui->actionUndo->text(), QStringLiteral("Annulla Aggiungi setto"));

    e.ultimoSetto()->setSelected(true);
    w.ui->actionDelete->trigger();
    QCOMPARE(w.ui->actionUndo->text(), QStringLiteral("Annulla Cancella elementi"));
}

void TestModifica::chiusuraConComandi()
{
    // The stack empties itself, and reports it, while the window is torn down.
    auto* w = new MainWindow;
    Edificio e(*w);
    e.piano(3.0).setto({0, 0}, {400, 0});
    w->undoStack->push(new AddCommand(e.ultimoSetto(), w->scene, w->piano(0)));
    // Undo takes the wall out of the scene, so it must also clear this pointer, or the scene would
    // go on treating a removed wall as current.
    w->scene->settoCorrente = e.ultimoSetto();
    w->undoStack->undo();
    QVERIFY(!w->scene->settoCorrente);
    w->undoStack->redo();
    delete w;
}

void TestModifica::unTracciamentoAllaVolta()
{
    MainWindow w;
    QCOMPARE(w.tracciamento, 1);
    QVERIFY(w.ui->actionCentro->isChecked());
    // Left is triggered twice in a row because a checkable action by itself toggles on each
    // trigger, and the second one must not leave the three sides without a checked action.
    const QVector<QPair<QAction*, int>> sequenza = {
        {w.ui->actionDestra, 2}, {w.ui->actionSinistra, 0}, {w.ui->actionSinistra, 0},
        {w.ui->actionCentro, 1}, {w.ui->actionDestra, 2}, {w.ui->actionCentro, 1}};
    for (const auto& passo : sequenza) {
        passo.first->trigger();
        QCOMPARE(w.tracciamento, passo.second);
        const QList<QAction*> lati = {w.ui->actionSinistra, w.ui->actionCentro, w.ui->actionDestra};
        // The codes 0, 1 and 2 are also the positions in lati, so the action at that position must
        // be checked and the other two not.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(lati.at(i)->isChecked(), i == passo.second);
    }
}

void TestModifica::font_data()
{
    QTest::addColumn<int>("testiScelti");
    QTest::addColumn<bool>("confermato");
    QTest::newRow("due testi") << 2 << true;
    QTest::newRow("nessun testo") << 0 << true;
    QTest::newRow("annullato") << 2 << false;
}

void TestModifica::font()
{
    QFETCH(int, testiScelti);
    QFETCH(bool, confermato);
    MainWindow w;
    const QFont iniziale = w.scene->font();
    // The font the dialog ends with: the nearest one this system has.
    QFont atteso;
    // The callback fills atteso through a reference while the action runs, so atteso holds the
    // dialog's font only after the trigger.
    CatturaDialoghi dialoghi([&](QDialog& d) {
        auto* f = qobject_cast<QFontDialog*>(&d);
        QFont scelto = f->currentFont();
        scelto.setPointSize(scelto.pointSize() + 7);
        f->setCurrentFont(scelto);
        atteso = f->currentFont();
        return confermato ? int(QDialog::Accepted) : int(QDialog::Rejected);
    });

    QList<QGraphicsTextItem*> testi;
    for (int i = 0; i < 3; ++i) {
        auto* t = new QGraphicsTextItem(QStringLiteral("testo"), w.piano(0));
        // Qt ignores setSelected(true) on an item without this flag, so the flag comes first.
        t->setFlag(QGraphicsItem::ItemIsSelectable);
        t->setSelected(i < testiScelti);
        testi.append(t);
    }
    const QFont originale = testi.first()->font();
    w.ui->actionFont->trigger();
    QCOMPARE(dialoghi.classi(), QStringList{QStringLiteral("QFontDialog")});
    // Were the two fonts equal, the comparisons below could not tell a changed text from an
    // untouched one.
    QVERIFY(atteso != originale);

    const bool testiCambiati = confermato && testiScelti > 0;
    // With two texts selected and the dialog confirmed, texts 0 and 1 take the new font and text 2
    // keeps its own. After a cancel, or with none selected, all three keep theirs.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(testi.at(i)->font() == atteso, testiCambiati && i < testiScelti);
    // Without a selected text the font is the one new texts take.
    QCOMPARE(w.scene->font() == atteso, confermato && testiScelti == 0);
    if (!confermato || testiScelti > 0)
        QCOMPARE(w.scene->font(), iniziale);
}

void TestModifica::retinoCorrente()
{
    MainWindow w;
    for (int voce : {3, 45}) {
        w.comboRetini->setCurrentIndex(voce);
        // The brush in use is the entry's pattern with a threefold scale as its transform, so
        // style and image are compared with the entry and the transform by itself.
        const QBrush voceBrush = w.comboRetini->itemData(voce, Qt::DecorationRole).value<QBrush>();
        QCOMPARE(w.brushCorrente->style(), voceBrush.style());
        QCOMPARE(w.brushCorrente->textureImage(), voceBrush.textureImage());
        QCOMPARE(w.brushCorrente->transform(), QTransform::fromScale(3, 3));
    }
}

void TestModifica::azioniDiDisposizione()
{
    MainWindow w;
    Edificio e(w);
    e.piano(3.0).setto({0, 0}, {400, 0}).setto({0, -300}, {400, -300});
    Tsetto* primo = e.settoDi(0, 0);
    Tsetto* secondo = e.settoDi(0, 1);
    primo->setSelected(true);

    // The catcher has to be in place before the trigger, since joining with one wall selected
    // opens a message box.
    CatturaMessaggi messaggi(QMessageBox::Ok);
    w.ui->actionunisciSetti->trigger();
    QCOMPARE(messaggi.quanti(), 1);
    QCOMPARE(messaggi.boxes().first().testo, QStringLiteral("Devi selezionare almeno due setti per unirli"));

    const bool esterno = primo->esterno;
    w.ui->actioninterniEsterni->trigger();
    QCOMPARE(primo->esterno, !esterno);

    // The first wall starts below the second, so each of the two actions has to reverse the order
    // to pass.
    QVERIFY(primo->zValue() < secondo->zValue());
    w.ui->actionPorta_avanti->trigger();
    QVERIFY(primo->zValue() > secondo->zValue());
    w.ui->actionPorta_dietro->trigger();
    QVERIFY(primo->zValue() < secondo->zValue());
}

PILASTRIX_TEST_MAIN(TestModifica)
#include "tst_modifica.moc"
