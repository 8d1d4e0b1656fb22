// Every form of the program at the default font: each label and each
// button shows its whole text, the form's layout giving it the room.
#include <QAbstractButton>
#include <QDialog>
#include <QLabel>
#include <QMainWindow>
#include <QTextDocument>
#include <QWidget>

#include <functional>
#include <memory>

#include <QHeaderView>
#include <QTableWidget>

#include "app/mainwindow.h"
#include "dialogs/project/dialogparametricolori.h"
#include "dialogs/project/materialidialog.h"
#include "testmain.h"
#include "ui_datiwindow.h"
#include "ui_dialogcarpol.h"
#include "ui_dialogcoordinate.h"
#include "ui_dialogcopiapiano.h"
#include "ui_dialogdxfdwgoption.h"
#include "ui_dialogexportdxfdwg.h"
#include "ui_dialogparametricolori.h"
#include "ui_dialogparametrigrafico.h"
#include "ui_dialogparametritrasformazione.h"
#include "ui_dialogparametrivista3d.h"
#include "ui_dialogpilastrixabout.h"
#include "ui_dialogstruttura.h"
#include "ui_generaliarmatadialog.h"
#include "ui_generalidebarmdialog.h"
#include "ui_generalintedialog.h"
#include "ui_mainwindow.h"
#include "ui_materialidialog.h"
#include "ui_parametrifondazionedialog.h"
#include "ui_parametrisettodialog.h"
#include "ui_patterns.h"
#include "ui_pianidialog.h"
#include "ui_reportwindow.h"
#include "ui_tabellafondazionidialog.h"
#include "ui_tabellasettidialog.h"

namespace {

using Forma = std::function<std::unique_ptr<QWidget>()>;

// Base has to be the top-level class the form was designed on, since setupUi takes a pointer to
// that class. The window comes back as a QWidget, whose virtual destructor lets the caller delete
// any Base through it, together with the widgets inside.
template <typename Ui, typename Base>
std::unique_ptr<QWidget> costruisci()
{
    auto finestra = std::make_unique<Base>();
    // The form object is only the recipe; the widgets belong to the window.
    Ui ui;
    ui.setupUi(finestra.get());
    return finestra;
}

// The text a widget must show whole, empty for none (rich text and
// wrapping labels lay themselves out over several lines).
QString testoDi(const QWidget* w)
{
    if (const auto* l = qobject_cast<const QLabel*>(w)) {
        if (l->wordWrap() || Qt::mightBeRichText(l->text()))
            return QString();
        return l->text();
    }
    // Push buttons, tool buttons, check boxes and radio buttons all arrive here through their
    // common base class. A text may still carry its "&" mnemonic mark; that does no harm, because
    // the caller uses the text only to skip empty ones and to word the failure.
    if (const auto* b = qobject_cast<const QAbstractButton*>(w))
        return b->text();
    return QString();
}

}  // namespace

// QtTest stores column values by meta type, so the factory type has to be declared as one. The
// macro specialises a Qt template and must stand at global scope, outside the anonymous namespace.
Q_DECLARE_METATYPE(Forma)

class TestForme : public QObject
{
    Q_OBJECT

private slots:
    void testiInteri_data();
    void testiInteri();
    void intestazioniDelleTabelle();
};

// Each row carries a factory and not a window, so a form is built only when its own row runs. The
// explicit Forma(...) is needed because << goes by the type of its argument, and a bare function
// would not match the column.
void TestForme::testiInteri_data()
{
    QTest::addColumn<Forma>("forma");
    QTest::newRow("datiwindow") << Forma(costruisci<Ui_DatiWindow, QMainWindow>);
    QTest::newRow("dialogcarpol") << Forma(costruisci<Ui_DialogCarPol, QDialog>);
    QTest::newRow("dialogcoordinate") << Forma(costruisci<Ui_DialogCoordinate, QDialog>);
    QTest::newRow("dialogcopiapiano") << Forma(costruisci<Ui_DialogCopiaPiano, QDialog>);
    QTest::newRow("dialogdxfdwgoption") << Forma(costruisci<Ui_DialogDxfDwgOption, QDialog>);
    QTest::newRow("dialogexportdxfdwg") << Forma(costruisci<Ui_DialogExportDxfDwg, QDialog>);
    QTest::newRow("dialogparametricolori") << Forma(costruisci<Ui_DialogParametriColori, QDialog>);
    QTest::newRow("dialogparametrigrafico") << Forma(costruisci<Ui_DialogParametriGrafico, QDialog>);
    QTest::newRow("dialogparametritrasformazione") << Forma(costruisci<Ui_DialogParametriTrasformazione, QDialog>);
    QTest::newRow("dialogparametrivista3d") << Forma(costruisci<Ui_DialogParametriVista3D, QDialog>);
    QTest::newRow("dialogpilastrixabout") << Forma(costruisci<Ui_DialogPilastrixAbout, QDialog>);
    QTest::newRow("dialogstruttura") << Forma(costruisci<Ui_DialogStruttura, QDialog>);
    QTest::newRow("generaliarmatadialog") << Forma(costruisci<Ui_GeneraliArmataDialog, QDialog>);
    QTest::newRow("generalidebarmdialog") << Forma(costruisci<Ui_GeneraliDebArmDialog, QDialog>);
    QTest::newRow("generalintedialog") << Forma(costruisci<Ui_GeneraliNTEDialog, QDialog>);
    QTest::newRow("mainwindow") << Forma(costruisci<Ui_MainWindow, QMainWindow>);
    QTest::newRow("materialidialog") << Forma(costruisci<Ui_materialiDialog, QDialog>);
    QTest::newRow("parametrifondazionedialog") << Forma(costruisci<Ui_ParametriFondazioneDialog, QDialog>);
    QTest::newRow("parametrisettodialog") << Forma(costruisci<Ui_ParametriSettoDialog, QDialog>);
    QTest::newRow("patterns") << Forma(costruisci<Ui_Patterns, QWidget>);
    QTest::newRow("pianidialog") << Forma(costruisci<Ui_pianiDialog, QDialog>);
    QTest::newRow("reportwindow") << Forma(costruisci<Ui_ReportWindow, QMainWindow>);
    QTest::newRow("tabellafondazionidialog") << Forma(costruisci<Ui_TabellaFondazioniDialog, QDialog>);
    QTest::newRow("tabellasettidialog") << Forma(costruisci<Ui_TabellaSettiDialog, QDialog>);
}

void TestForme::testiInteri()
{
    QFETCH(Forma, forma);
    std::unique_ptr<QWidget> finestra = forma();
    // Showing comes before measuring for two reasons: the layouts hand out their widths then, and
    // isVisible() is false for the children of a hidden window. Without it the loop below would
    // skip every widget and the test would pass having checked nothing.
    finestra->show();
    QVERIFY(QTest::qWaitForWindowExposed(finestra.get()));
    // What the user sees: the form painted at its opening size.
    QVERIFY(!finestra->grab().isNull());
    QStringList tagliati;
    for (QWidget* w : finestra->findChildren<QWidget*>()) {
        const QString testo = testoDi(w);
        // A widget on a page that is not in front is not visible and is left out, as its layout
        // may not have given it a size yet.
        if (testo.isEmpty() || !w->isVisible())
            continue;
        // A label 80 pixels wide with a size hint of 95 is recorded as "text (80 < 95)". The
        // entries are gathered instead of failing at once, so that one run names every cut text of
        // the form.
        if (w->width() < w->sizeHint().width())
            tagliati << QStringLiteral("%1 (%2 < %3)").arg(testo).arg(w->width()).arg(w->sizeHint().width());
    }
    QVERIFY2(tagliati.isEmpty(), qPrintable(tagliati.join(QStringLiteral("; "))));
}

// The tables that the dialogs fill give every header its whole text.
void TestForme::intestazioniDelleTabelle()
{
    // Declared first so that it is destroyed last, after the two dialogs that were given its
    // address.
    MainWindow w;
    materialiDialog materiali(&w);
    // The real dialog classes are used here, not bare forms as in testiInteri, because the headers
    // to measure are those present after initTable() has run.
    materiali.initTable();
    DialogParametriColori colori(&w);
    colori.initTable();
    // The casts give the braced list a single element type; with two different pointer types the
    // loop could not deduce one.
    for (QDialog* d : {static_cast<QDialog*>(&materiali), static_cast<QDialog*>(&colori)}) {
        d->show();
        QVERIFY(QTest::qWaitForWindowExposed(d));
        auto* t = d->findChild<QTableWidget*>(QStringLiteral("tableWidget"));
        QVERIFY(t);
        for (int c = 0; c < t->columnCount(); ++c) {
            // The item is null for a column that was never given a header, hence the test before
            // its text is read.
            const QTableWidgetItem* h = t->horizontalHeaderItem(c);
            if (!h || h->text().isEmpty())
                continue;
            // The section size hint is the width the header asks for its content; a narrower
            // column would cut the text.
            QVERIFY2(t->columnWidth(c) >= t->horizontalHeader()->sectionSizeHint(c), qPrintable(h->text()));
        }
    }
}

PILASTRIX_TEST_MAIN(TestForme)
#include "tst_forme.moc"
