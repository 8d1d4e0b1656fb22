/*
 * Checks the generated main window form against tables written out by hand: its actions, its menus
 * and tool bar, its icons and its layout. The form is set up once on a plain QMainWindow, before
 * the first test, and the tests then only read that shared window, so they do not depend on each
 * other's order. The table of expected actions feeds the per-action test, the creation order test
 * and the icon resource test. The container rows describe each menu and bar as a list of object
 * names, which is compared with the list read back from the widget. A change to the form therefore
 * needs the matching change in these tables and in the fixed counts.
 */
#include "testmain.h"
#include "ui_mainwindow.h"

#include <QAction>
#include <QDir>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QSet>
#include <QStatusBar>
#include <QToolBar>

// The generated form of the document window, built on a bare QMainWindow
// and read back object by object.

namespace {

// One row of the expected table. The strings are literals read as UTF-8, which matters for texts
// such as "Zoom più".
struct AzioneAttesa {
    // Object name of the action; it also becomes the name of the test row, and the action is
    // looked up by it.
    const char* nome;
    const char* testo;
    const char* scorciatoia;  // portable text, "" for none
    const char* suggerimento; // "" when the tool tip is Qt's default from the text
    bool controllabile;
    // State right after setupUi, before any program code has had a chance to change it.
    bool spuntata;
    const char* icona; // resource path, "" for none
};

// Every action of the form, in creation order.
const AzioneAttesa azioniAttese[] = {
    {"actionNuovo_Documento", "Nuovo Documento", "Ctrl+N", "", false, false, ":/icons/Senza titolo.png"},
    {"actionApri", "Apri", "Ctrl+O", "", false, false, ":/icons/open.png"},
    {"actionSave", "Salva", "Ctrl+S", "", false, false, ":/icons/save.png"},
    {"actionSalva_col_nome", "Salva col nome", "", "", false, false, ""},
    {"actionImmagine", "Immagine", "", "", false, false, ""},
    {"actionDWG_DXF", "DWG-DXF", "", "", false, false, ""},
    {"actionJSON", "Documento JSON", "", "", false, false, ""},
    {"actionImmagine_2", "Immagine", "", "", false, false, ""},
    {"actionDWG_DXF_2", "DWG-DXF", "", "", false, false, ""},
    {"actionUndo", "Annulla", "Ctrl+Z", "", false, false, ""},
    {"actionRedo", "Ripeti", "Ctrl+Shift+Z", "", false, false, ""},
    {"actionCopy", "Copia", "Ctrl+C", "", false, false, ":/icons/copia.png"},
    {"actionTaglia", "Taglia", "Ctrl+X", "", false, false, ":/icons/taglia.png"},
    {"actionPaste", "Incolla", "Ctrl+V", "", false, false, ":/icons/paste.png"},
    {"actionDelete", "Cancella", "", "Cancella elementi selezionati", false, false, ":/icons/delete.png"},
    {"actionPorta_avanti", "Porta avanti", "", "Porta avanti i setti selezionati", false, false, ":/icons/bringtofront.png"},
    {"actionPorta_dietro", "Porta dietro", "", "Porta dietro i setti selezionati", false, false, ":/icons/sendtoback.png"},
    {"actionModifica", "Modifica", "", "", false, false, ""},
    {"actionCancella_tutti_i_setti", "Cancella tutti i setti", "", "", false, false, ""},
    {"actionCancella_le_fondazioni", "Cancella le fondazioni", "", "", false, false, ""},
    {"actionCancella_tutti_i_poligoni", "Cancella tutti i poligoni", "", "", false, false, ""},
    {"actionParametri_grafico", "Parametri grafico", "", "", false, false, ""},
    {"actionParametri_colori", "Parametri colori", "", "", false, false, ""},
    {"actionIntroduzione_setti", "Setti", "", "Introduci setti", true, false, ":/icons/setti.png"},
    {"actionIntroduzione_fondazioni", "Fondazioni", "", "Introduci fondazioni", true, false, ":/icons/fondazioni.png"},
    {"actionIntroduzione_rettangoli_di_carico", "Rettangoli di carico", "", "Introduci rettangoli di carico", true, false, ":/icons/carichi rettangolari.png"},
    {"actionPoligoni_di_carico", "Poligoni di carico", "", "Introduci poligoni di carico", true, false, ":/icons/poligonicarico.png"},
    {"actionGestione_Piani", "Piani", "", "", false, false, ""},
    {"actionVedi_i_dati", "Vedi i dati", "", "", false, false, ""},
    {"actionMateriali", "Materiali", "", "", false, false, ""},
    {"actionDati_generali", "Dati generali", "", "", false, false, ""},
    {"actionRelazione", "Relazione", "", "", false, false, ""},
    {"actionVerifica_a_taglio", "Verifica a taglio", "", "", true, true, ""},
    {"actionVerifica_a_pressoflessione", "Verifica a pressoflessione", "", "", true, true, ""},
    {"actionVerifica_ortogonale", "Verifica ortogonale", "", "", true, true, ""},
    {"actionVerifica_ribaltamento", "Verifica ribaltamento", "", "", true, true, ""},
    {"piuAction", "Piu", "+", "Zoom più", false, false, ":/icons/piu.png"},
    {"menoAction", "Meno", "-", "Zoom meno", false, false, ":/icons/meno.png"},
    {"actionSu_tutto", "Su tutto", "", "Zoom su tutto", false, false, ":/icons/fittoall.png"},
    {"actionFoglio", "Foglio", "", "Zoom Foglio di lavoro", false, false, ":/icons/zoomfoglio.png"},
    {"actionNaturale", "Naturale", "", "Zoom Naturale", false, false, ""},
    {"selectAction", "Select", "", "Seleziona", true, false, ":/icons/select.png"},
    {"actionunisciSetti", "unisciSetti", "", "Unisci due setti selezionati", false, false, ":/icons/unisci.png"},
    {"actioninterniEsterni", "interniEsterni", "", "Inverte setti interni-esterni selezionati", false, false, ":/icons/interniEsterni.png"},
    {"actiontext", "text", "", "Introduci testi", true, false, ":/icons/textpointer.png"},
    {"lineAction", "line", "", "Disegna linee", true, false, ":/icons/line.png"},
    {"actionZoom_finestra", "Zoom Finestra", "", "", true, false, ":/icons/zoomwindow.png"},
    {"actionZoom_Selezione", "Zoom Selezione", "", "", false, false, ""},
    {"actionPrint_Setup", "Formato di stampa", "", "", false, false, ""},
    {"actionPrint_Preview", "Anteprima di stampa", "", "", false, false, ""},
    {"actionPrint", "Stampa", "", "", false, false, ":/icons/stampa.png"},
    {"actionTabella_setti", "Tabella setti", "", "", false, false, ""},
    {"actionCopia_piano", "Copia piano", "", "", false, false, ""},
    {"actionCA_debolmente_armato", "CA debolmente armato", "", "", true, false, ""},
    {"actionMuratura_armata", "Muratura armata", "", "", true, false, ""},
    {"actionMuratura_ordinaria", "Muratura ordinaria", "", "", true, true, ""},
    {"actionStruttura", "Struttura", "", "", false, false, ""},
    {"actionTabella_fondazioni", "Tabella fondazioni", "", "", false, false, ""},
    {"actionVista_3D_2", "Vista 3D", "", "", false, false, ""},
    {"actionAggiorna_Vista_3D_2", "Aggiorna Vista 3D", "", "", false, false, ""},
    {"actionParametri_Camera", "Parametri Camera", "", "", false, false, ""},
    {"actionSinistra", "Sinistra", "", "", true, false, ""},
    {"actionCentro", "Centro", "", "", true, true, ""},
    {"actionDestra", "Destra", "", "", true, false, ""},
    {"actionFont", "Font ...", "", "", false, false, ""},
    {"actionGuida_Pilastrix", "Guida Pilastrix", "", "", false, false, ""},
    {"actionPilastrix", "Pilastrix ...", "", "", false, false, ""},
    {"actionNessuna", "Nessuna", "", "", true, true, ""},
    {"action1_cm", "0.01 m", "", "0.01 m", true, false, ""},
    {"action2_cm", "0.02 m", "", "0.02 m", true, false, ""},
    {"action5_cm", "0.05 m", "", "0.05 m", true, false, ""},
    {"action10_cm", "0.10 m", "", "0.10 m", true, false, ""},
    {"action20_cm", "0.20 m", "", "0.20 m", true, false, ""},
    {"action50_cm", "0.50 m", "", "0.50 m", true, false, ""},
    {"action100_cm", "1.00 m", "", "1.00 m", true, false, ""},
    {"actionQt", "Qt...", "", "", false, false, ""},
    {"actionRicalcola", "Ricalcola", "", "", false, false, ""},
    {"actionNTC_2018", "NTC 2018", "", "Normativa NTC 2018", true, true, ""},
    {"actionNTC_2008", "NTC 2008", "", "Normativa NTC 2008", true, false, ""},
    {"actionSisma_Bonus", "Sisma Bonus", "", "", true, false, ""},
    {"actionPDF_2", "PDF", "", "", false, false, ""},
    {"actionEsci", "Esci", "", "", false, false, ""},
};

// Entries of a menu, the menu bar or the tool bar: an action by object name,
// a submenu by the menu's object name, a separator as "-".
QStringList vociDi(const QWidget* w)
{
    QStringList voci;
    for (const QAction* a : w->actions()) {
        // A submenu appears in the list as an action that Qt makes for the menu and that has no
        // object name of its own, so the name is taken from the menu. Only what is neither a
        // separator nor a submenu gives its own name.
        if (a->isSeparator())
            voci << QStringLiteral("-");
        else if (a->menu())
            voci << a->menu()->objectName();
        else
            voci << a->objectName();
    }
    return voci;
}

// Turns "actionSave - menuImporta" into three entries. The split is on every single space, so a
// doubled space would yield an empty entry; where a list runs over several literals, each piece
// but the last must end with a space, or two names would fuse.
QStringList lista(const char* voci)
{
    return QString::fromUtf8(voci).split(QLatin1Char(' '));
}

}  // namespace

class TestFormPrincipale : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void azioni_data();
    void azioni();
    void ordineAzioni();
    void contenitori_data();
    void contenitori();
    void scorciatoieDaTastiera();
    void lineActionFuoriDaMenuEBarra();
    void risorseIcone();
    void struttura();

private:
    // Owns the widgets and actions that setupUi creates. It is never shown, so sizes and geometry
    // stay as the form set them.
    QMainWindow finestra;
    // Holds plain pointers to the objects owned by the window; they are valid only after
    // initTestCase().
    Ui_MainWindow ui;
};

// QtTest runs this before the other tests. The resources are registered first, because setupUi
// builds the action icons from ":/icons" paths and these must already resolve at that moment.
void TestFormPrincipale::initTestCase()
{
    Q_INIT_RESOURCE(pilastrix);
    ui.setupUi(&finestra);
}

// The object name is not a column: it is the row's tag, which azioni() reads back to find the
// action. Names must therefore be unique in the table.
void TestFormPrincipale::azioni_data()
{
    QTest::addColumn<QString>("testo");
    QTest::addColumn<QString>("scorciatoia");
    QTest::addColumn<QString>("suggerimento");
    QTest::addColumn<bool>("controllabile");
    QTest::addColumn<bool>("spuntata");
    QTest::addColumn<QString>("icona");
    for (const AzioneAttesa& a : azioniAttese)
        QTest::newRow(a.nome) << QString::fromUtf8(a.testo) << QString::fromUtf8(a.scorciatoia)
                              << QString::fromUtf8(a.suggerimento) << a.controllabile << a.spuntata
                              << QString::fromUtf8(a.icona);
}

void TestFormPrincipale::azioni()
{
    QFETCH(QString, testo);
    QFETCH(QString, scorciatoia);
    QFETCH(QString, suggerimento);
    QFETCH(bool, controllabile);
    QFETCH(bool, spuntata);
    QFETCH(QString, icona);
    const QString nome = QString::fromUtf8(QTest::currentDataTag());

    // Only direct children count: the form's actions belong to the window itself, while separators
    // and submenu actions belong to their menus or bars.
    auto* a = finestra.findChild<QAction*>(nome, Qt::FindDirectChildrenOnly);
    QVERIFY(a);
    QCOMPARE(a->text(), testo);
    // The portable form spells a shortcut the same way on every platform and in every language, so
    // "Ctrl+Z" can be compared as text. An action without a shortcut gives an empty string, like
    // the table.
    QCOMPARE(a->shortcut().toString(QKeySequence::PortableText), scorciatoia);
    if (suggerimento.isEmpty()) {
        // Qt derives the default tool tip from the text and does not always copy it as it is:
        // "Qt..." becomes "Qt". A throwaway action with the same text supplies the expected value,
        // so that rule need not be repeated here.
        QAction senzaSuggerimento;
        senzaSuggerimento.setText(testo);
        QCOMPARE(a->toolTip(), senzaSuggerimento.toolTip());
    } else {
        QCOMPARE(a->toolTip(), suggerimento);
    }
    QCOMPARE(a->isCheckable(), controllabile);
    QCOMPARE(a->isChecked(), spuntata);
    // Only "Apri" shows its icon in the menus, on every platform.
    QCOMPARE(a->isIconVisibleInMenu(), nome == QLatin1String("actionApri"));

    if (icona.isEmpty()) {
        QVERIFY(a->icon().isNull());
    } else {
        // QIcon has no equality operator, so both icons are rendered at the same size and compared
        // as images.
        const QImage attesa = QIcon(icona).pixmap(32, 32).toImage();
        // Without this check a wrong path could pass: if the form used the same missing file, both
        // images would be null and would compare equal.
        QVERIFY2(!attesa.isNull(), qPrintable(icona));
        QCOMPARE(a->icon().pixmap(32, 32).toImage(), attesa);
    }
}

// azioni() looks up only the names it knows, so it would miss an extra action. This test takes all
// the window's own actions, which Qt returns in the order they were created, and requires the same
// names in the same order.
void TestFormPrincipale::ordineAzioni()
{
    QStringList attese;
    for (const AzioneAttesa& a : azioniAttese)
        attese << QString::fromUtf8(a.nome);
    QStringList trovate;
    for (const QAction* a : finestra.findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly))
        trovate << a->objectName();
    // Fixes the length of the table itself, so that an action dropped from both the form and the
    // table is still noticed.
    QCOMPARE(attese.size(), 82);
    QCOMPARE(trovate, attese);
}

// The row's tag is the object name of the container. The columns give the object name of its
// parent widget, its title and its entries in order. The title stays empty for the menu bar and
// the tool bar, where it is not compared.
void TestFormPrincipale::contenitori_data()
{
    QTest::addColumn<QString>("genitore");
    QTest::addColumn<QString>("titolo");
    QTest::addColumn<QStringList>("voci");

    QTest::newRow("menuBar") << "MainWindow" << ""
        << lista("menuArchivio menuModifica menuGrafico menuDati menuRisultati menu3D menuAiuto");
    QTest::newRow("menuArchivio") << "menuBar" << "Archivio"
        << lista("actionNuovo_Documento actionApri actionSave actionSalva_col_nome - menuImporta menuEsporta - "
                 "actionPrint_Setup actionPrint_Preview actionPrint - actionEsci");
    QTest::newRow("menuImporta") << "menuArchivio" << "Importa"
        << lista("actionImmagine actionDWG_DXF actionJSON");
    QTest::newRow("menuEsporta") << "menuArchivio" << "Esporta"
        << lista("actionImmagine_2 actionDWG_DXF_2 actionPDF_2");
    QTest::newRow("menuModifica") << "menuBar" << "Modifica"
        << lista("actionUndo actionRedo - actionCopy actionTaglia actionPaste actionDelete "
                 "actionCancella_tutti_i_setti actionCancella_le_fondazioni actionCancella_tutti_i_poligoni - "
                 "actionPorta_avanti actionPorta_dietro - actionModifica");
    QTest::newRow("menuGrafico") << "menuBar" << "Grafico"
        << lista("actionParametri_grafico actionParametri_colori actionFont - menuGriglia menuZoom");
    QTest::newRow("menuGriglia") << "menuGrafico" << "Griglia"
        << lista("actionNessuna action1_cm action2_cm action5_cm action10_cm action20_cm action50_cm action100_cm");
    // The same action object may stand in more than one container: piuAction and menoAction, for
    // example, are listed here and again in the tool bar row.
    QTest::newRow("menuZoom") << "menuGrafico" << "Zoom"
        << lista("piuAction menoAction actionSu_tutto actionFoglio actionNaturale actionZoom_finestra "
                 "actionZoom_Selezione");
    QTest::newRow("menuDati") << "menuBar" << "Dati"
        << lista("actionIntroduzione_setti actionIntroduzione_fondazioni actionIntroduzione_rettangoli_di_carico "
                 "actionPoligoni_di_carico menuTracciamento_setti - actionGestione_Piani actionCopia_piano - "
                 "actionStruttura actionTabella_setti actionTabella_fondazioni actionVedi_i_dati - "
                 "actionMateriali actionDati_generali");
    QTest::newRow("menuTracciamento_setti") << "menuDati" << "Tracciamento setti"
        << lista("actionSinistra actionCentro actionDestra");
    QTest::newRow("menuRisultati") << "menuBar" << "Risultati"
        << lista("menuTipo_di_calcolo menuNormativa menuVisualizza actionRelazione actionRicalcola");
    // The entry checked at the start is not recorded here but in the table of actions, where
    // actionMuratura_ordinaria has its check mark set.
    QTest::newRow("menuTipo_di_calcolo") << "menuRisultati" << "Tipo di calcolo"
        << lista("actionCA_debolmente_armato actionMuratura_armata actionMuratura_ordinaria");
    QTest::newRow("menuNormativa") << "menuRisultati" << "Normativa"
        << lista("actionNTC_2018 actionNTC_2008");
    QTest::newRow("menuVisualizza") << "menuRisultati" << "Visualizza"
        << lista("actionVerifica_a_taglio actionVerifica_a_pressoflessione actionVerifica_ortogonale "
                 "actionVerifica_ribaltamento actionSisma_Bonus");
    QTest::newRow("menu3D") << "menuBar" << "3D"
        << lista("actionVista_3D_2 actionAggiorna_Vista_3D_2 actionParametri_Camera");
    QTest::newRow("menuAiuto") << "menuBar" << "Aiuto"
        << lista("actionGuida_Pilastrix actionPilastrix actionQt");
    // The window appends its floor selector after the closing separator.
    QTest::newRow("mainToolBar") << "MainWindow" << ""
        << lista("actionNuovo_Documento actionApri actionSave actionPrint - actionCopy actionTaglia actionPaste "
                 "actionDelete actionPorta_avanti actionPorta_dietro - selectAction actionIntroduzione_setti "
                 "actionIntroduzione_fondazioni actionIntroduzione_rettangoli_di_carico actionPoligoni_di_carico "
                 "actionunisciSetti actioninterniEsterni - actionFoglio actionZoom_finestra actionSu_tutto "
                 "piuAction menoAction - actiontext -");
}

void TestFormPrincipale::contenitori()
{
    QFETCH(QString, genitore);
    QFETCH(QString, titolo);
    QFETCH(QStringList, voci);
    const QString nome = QString::fromUtf8(QTest::currentDataTag());

    // The search goes through all levels, unlike the one for the actions, because a submenu such
    // as menuImporta is a child of menuArchivio and not of the window.
    auto* w = finestra.findChild<QWidget*>(nome);
    QVERIFY(w);
    QVERIFY(w->parent());
    QCOMPARE(w->parent()->objectName(), genitore);
    // Null for the menu bar and the tool bar, which skip the title check.
    if (auto* m = qobject_cast<QMenu*>(w))
        QCOMPARE(m->title(), titolo);
    // Compares names, order and separators together, so a moved entry or a missing separator fails
    // as well as a missing action.
    QCOMPARE(vociDi(w), voci);
}

// The table holds shortcuts as text; here three of them are compared with sequences built from key
// codes, to confirm that "+" and "-" stand for the Plus and Minus keys. Reading through the form
// object also confirms that its pointers lead to the right actions.
void TestFormPrincipale::scorciatoieDaTastiera()
{
    QCOMPARE(ui.actionRedo->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    QCOMPARE(ui.piuAction->shortcut(), QKeySequence(Qt::Key_Plus));
    QCOMPARE(ui.menoAction->shortcut(), QKeySequence(Qt::Key_Minus));
}

void TestFormPrincipale::lineActionFuoriDaMenuEBarra()
{
    // Every action stands in some menu or in the tool bar, except lineAction.
    for (const QAction* a : finestra.findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly)) {
        const bool esposta = !a->associatedWidgets().isEmpty();
        // The equality works in both directions. For lineAction both sides must be false, so
        // putting it in a menu fails; for any other action both must be true, so taking it out of
        // its last menu or bar fails.
        QVERIFY2(esposta == (a != ui.lineAction), qPrintable(a->objectName()));
    }
    // Equal to the number of menu rows in contenitori_data(), so a menu added to the form without
    // a row there does not go unnoticed.
    QCOMPARE(finestra.findChildren<QMenu*>().size(), 15);
}

void TestFormPrincipale::risorseIcone()
{
    // A set of bare file names: the prefix is eight characters long, so ":/icons/open.png" is kept
    // as "open.png". An icon shared by several actions would be counted once.
    QSet<QString> nomi;
    for (const AzioneAttesa& a : azioniAttese)
        if (*a.icona)
            nomi << QString::fromUtf8(a.icona).mid(int(qstrlen(":/icons/")));
    QCOMPARE(nomi.size(), 24);

    // The folder also holds the About box's larger images, from their own
    // resource file: only the actions' icons are tool-bar sized.
    const QStringList presenti = QDir(QStringLiteral(":/icons")).entryList(QDir::Files);
    // qAsConst keeps the loop from detaching, and so copying, the implicitly shared set. The names
    // are compared exactly, including upper and lower case and the spaces some of them contain.
    for (const QString& n : qAsConst(nomi))
        QVERIFY2(presenti.contains(n), qPrintable(n));
    for (const QString& n : qAsConst(nomi)) {
        const QString percorso = QStringLiteral(":/icons/") + n;
        // This is the size stored in the image file; a file that cannot be loaded has size 0 x 0
        // and fails here too. The next check loads it through QIcon, the way the expected icons of
        // azioni() are made.
        QCOMPARE(QPixmap(percorso).size(), QSize(32, 32));
        QVERIFY2(!QIcon(percorso).pixmap(32, 32).isNull(), qPrintable(percorso));
    }
}

void TestFormPrincipale::struttura()
{
    QCOMPARE(finestra.objectName(), QStringLiteral("MainWindow"));
    // The opening size set by the form. It can be compared exactly because no window manager or
    // layout has resized a window that was not shown.
    QCOMPARE(finestra.size(), QSize(1325, 457));
    QVERIFY(finestra.windowTitle().isEmpty());

    QCOMPARE(finestra.centralWidget(), ui.centralWidget);
    QCOMPARE(ui.centralWidget->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(ui.centralWidget->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(ui.centralWidget->layout(), ui.horizontalLayout);
    QCOMPARE(ui.horizontalLayout->spacing(), 6);
    QCOMPARE(ui.horizontalLayout->contentsMargins(), QMargins(11, 11, 11, 11));
    // The view is the layout's only item, so the spacing of 6 adds nothing to the width.
    QCOMPARE(ui.horizontalLayout->count(), 1);
    QCOMPARE(ui.horizontalLayout->itemAt(0)->widget(), ui.graphicsView);
    // A minimum height of 0 leaves the height free. With the two side margins the central widget
    // needs at least 666 + 11 + 11 = 688 pixels of width.
    QCOMPARE(ui.graphicsView->minimumSize(), QSize(666, 0));
    // This is Qt's own limit for a widget's size, so the form sets no real maximum.
    QCOMPARE(ui.graphicsView->maximumSize(), QSize(16777215, 16777215));

    // menuBar() never returns null: it creates an empty bar when the window has none. Comparing
    // with the form's pointer is what proves that the form installed its own, and the same holds
    // for statusBar() below.
    QCOMPARE(finestra.menuBar(), ui.menuBar);
    QCOMPARE(ui.menuBar->geometry(), QRect(0, 0, 1325, 22));
    // A tool bar that was created but never added to the window would report no area at all.
    QCOMPARE(finestra.toolBarArea(ui.mainToolBar), Qt::TopToolBarArea);
    QCOMPARE(finestra.statusBar(), ui.statusBar);
}

// The test class is declared in a source file, so the meta-object code that moc generates for it
// has to be included here, after the class.
PILASTRIX_TEST_MAIN(TestFormPrincipale)
#include "tst_formprincipale.moc"
