/*
 * Checks the general-data dialog against the two records it edits, datiGenerali of the ordinary
 * calculation and generaliArmata of the reinforced one. The dialog shows both records as soon as
 * it is constructed, so a test must prepare them first. Leaving a field runs one check and OK runs
 * another, with limits that differ for some fields, and OK writes to both records or to neither.
 * An accepted OK also marks the window as modified and to be recalculated, which is how the tests
 * tell an applied dialog from a refused or cancelled one.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>

#include "app/mainwindow.h"
#include "catturadialoghi.h"
#include "catturamessaggi.h"
#include "dialogs/project/generalidebarmdialog.h"
#include "engine/pxcalcoliarmata.h"
#include "engine/pxcalcoliordinaria.h"
#include "testmain.h"
#include "ui_mainwindow.h"

// There is no init() or cleanup() here, because these tests write no settings file and set no
// responder. Each one builds its own window.
class TestGeneraliDebArmDialog : public QObject
{
    Q_OBJECT

private slots:
    void mostraIRecord();
    void limiti_data();
    void limiti();
    void okRifiutatoNonScriveNulla();
    void comboSenzaVoce_data();
    void comboSenzaVoce();
    void okScriveTutto();
    void azioneApreIlDialogo();
    void tabellaDeiLimiti_data();
    void tabellaDeiLimiti();
};

namespace {

struct Finestra {
    MainWindow w;
    Finestra()
    {
        // Set before a dialog or action is used, so that each test works with the same kind of
        // structure. The two flags are cleared last and then show what OK does.
        w.tipoStruttura = 0;
        w.setWindowModified(false);
        w.daRicalcolare = false;
    }
    // References into the window's live records, not copies, so a test can prepare values through
    // them and later read what OK has stored.
    TGeneraliOrdNTE& g() { return w.calcoliOrdinaria->datiGenerali; }
    TGeneraliOrdNTC_MArm& a() { return w.calcoliArmata->generaliArmata; }
};

QLineEdit* campo(QDialog& d, const QString& nome)
{
    return d.findChild<QLineEdit*>(nome);
}

QComboBox* combo(QDialog& d, const QString& nome)
{
    return d.findChild<QComboBox*>(nome);
}

void premi(QDialog& d, QDialogButtonBox::StandardButton b)
{
    d.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(b)->click();
}

void scriviELascia(QDialog& d, const QString& nome, const QString& testo)
{
    // setText() does not emit editingFinished, so the signal that starts the check on leaving is
    // sent by hand.
    campo(d, nome)->setText(testo);
    emit campo(d, nome)->editingFinished();
}

}  // namespace

void TestGeneraliDebArmDialog::mostraIRecord()
{
    Finestra f;
    GeneraliDebArmDialog d(&f.w);
    QCOMPARE(d.windowTitle(), QStringLiteral("Dialog"));
    // Numbers are shown in general format, so 2100000 appears with an exponent. The texts are
    // compared as the user sees them.
    QCOMPARE(campo(d, "mod_elas")->text(), QStringLiteral("2.1e+06"));
    QCOMPARE(campo(d, "tens_sner")->text(), QStringLiteral("4500"));
    QCOMPARE(campo(d, "agslu")->text(), QStringLiteral("0.16"));
    QCOMPARE(campo(d, "copriferro_vert")->text(), QStringLiteral("0.03"));
    QCOMPARE(campo(d, "coeffRidResistenza")->text(), QStringLiteral("0.8"));
    QCOMPARE(combo(d, "diam_vert")->currentText(), QStringLiteral("12"));
    // The item is a phrase while the record holds a number: two rows of bars are stored as 2.
    QCOMPARE(combo(d, "num_strati_vert")->currentText(), QStringLiteral("Due file"));
    QCOMPARE(combo(d, "num_ferri")->currentText(), QStringLiteral("2"));
    QCOMPARE(combo(d, "classemalta")->currentText(), QStringLiteral("M20"));
}

void TestGeneraliDebArmDialog::limiti_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("testo");
    // Expected verdicts on leaving the field and on OK. FC 0.5 passes the first, whose minimum is
    // 0.1, and fails the second, whose minimum is 1. ST 4.5 does the reverse, with a maximum of 4
    // on leaving and 10 on OK.
    QTest::addColumn<bool>("alCampo");
    QTest::addColumn<bool>("allOk");
    QTest::newRow("ST 4.5") << "st" << "4.5" << false << true;
    QTest::newRow("FC 0.5") << "fc" << "0.5" << true << false;
    QTest::newRow("F0 SLE negativo") << "f0sle" << "-0.005" << false << false;
    QTest::newRow("psi negativo") << "psi" << "-0.005" << false << false;
    QTest::newRow("distanza dal bordo 0.01") << "dist_arma" << "0.01" << true << true;
    QTest::newRow("copriferro 0.0005") << "copriferro_vert" << "0.0005" << false << false;
    QTest::newRow("interasse 1") << "dist_vert" << "1" << true << true;
    QTest::newRow("riduzione 1.1") << "coeffRidResistenza" << "1.1" << false << false;
    // Fields take expressions: 3900*1.1 gives 4290, within the limit of 10000. The next row checks
    // the decimal comma.
    QTest::newRow("espressione") << "tens_calc" << "3900*1.1" << true << true;
    QTest::newRow("virgola") << "tsle" << "0,25" << true << true;
}

void TestGeneraliDebArmDialog::limiti()
{
    QFETCH(QString, nome);
    QFETCH(QString, testo);
    QFETCH(bool, alCampo);
    QFETCH(bool, allOk);
    Finestra f;
    GeneraliDebArmDialog d(&f.w);
    CatturaMessaggi messaggi;
    scriviELascia(d, nome, testo);
    QCOMPARE(messaggi.quanti(), alCampo ? 0 : 1);
    // Leaving a field with a good value clears the refusal that may stand from the line above, so
    // OK is judged by its own limits.
    emit campo(d, QStringLiteral("agsle"))->editingFinished();
    messaggi.svuota();
    premi(d, QDialogButtonBox::Ok);
    QCOMPARE(d.result() == QDialog::Accepted, allOk);
    QCOMPARE(messaggi.quanti(), allOk ? 0 : 1);
    // Only an accepted OK asks for a new calculation.
    QCOMPARE(bool(f.w.daRicalcolare), allOk);
}

// A refused design stress on OK leaves the values before it unwritten too.
void TestGeneraliDebArmDialog::okRifiutatoNonScriveNulla()
{
    Finestra f;
    GeneraliDebArmDialog d(&f.w);
    // Good edits to a field of each record and to a combo, made before the bad value, so that a
    // partial write in either record would be seen.
    scriviELascia(d, "agslu", "0.3");
    scriviELascia(d, "tens_sner", "4000");
    combo(d, "diam_vert")->setCurrentIndex(0);
    // 0 is below the minimum of 0.1. The field is not left, so the refusal comes from OK itself.
    campo(d, "tens_calc")->setText(QStringLiteral("0"));
    CatturaMessaggi messaggi;
    premi(d, QDialogButtonBox::Ok);
    QCOMPARE(messaggi.quanti(), 1);
    QCOMPARE(d.result(), int(QDialog::Rejected));
    // The refused OK has left the dialog open. Cancel then closes it, and the records must be as
    // they were before the edits.
    premi(d, QDialogButtonBox::Cancel);
    QCOMPARE(f.g().agMax, 0.16);
    QCOMPARE(f.a().tens_sner, 4500.0);
    QCOMPARE(f.a().diam_vert, 12.0);
    QVERIFY(!f.w.daRicalcolare);
    QVERIFY(!f.w.isWindowModified());
}

void TestGeneraliDebArmDialog::comboSenzaVoce_data()
{
    QTest::addColumn<double>("diametro");
    QTest::addColumn<int>("zona");
    QTest::addColumn<int>("suolo");
    QTest::addColumn<double>("ferri");
    QTest::addColumn<int>("file");
    // Each row has one kind of value outside its list. The others keep ordinary values, such as
    // zone 2 and soil 3.
    QTest::newRow("diametro 2 mm") << 2.0 << 2 << 3 << 2.0 << 2;
    QTest::newRow("diametro 32 mm") << 32.0 << 2 << 3 << 2.0 << 2;
    QTest::newRow("zona 0") << 16.0 << 0 << 3 << 2.0 << 2;
    QTest::newRow("suolo 6") << 16.0 << 2 << 6 << 2.0 << 2;
    QTest::newRow("11 ferri") << 16.0 << 2 << 3 << 11.0 << 2;
    QTest::newRow("3 file") << 16.0 << 2 << 3 << 2.0 << 3;
}

// A stored value no item stands for shows no item and OK keeps it, where it
// used to store 2 mm or 0.
void TestGeneraliDebArmDialog::comboSenzaVoce()
{
    QFETCH(double, diametro);
    QFETCH(int, zona);
    QFETCH(int, suolo);
    QFETCH(double, ferri);
    QFETCH(int, file);
    Finestra f;
    // Set before the dialog is built, because its constructor chooses the items. The three
    // diameters share a value so that one row covers all three combos.
    f.a().diam_prin = f.a().diam_oriz = f.a().diam_vert = diametro;
    f.g().zona = zona;
    f.g().catSuolo = suolo;
    f.a().num_ferri = ferri;
    f.a().num_strati_vert = file;
    GeneraliDebArmDialog d(&f.w);
    premi(d, QDialogButtonBox::Ok);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(f.a().diam_prin, diametro);
    QCOMPARE(f.a().diam_oriz, diametro);
    QCOMPARE(f.a().diam_vert, diametro);
    QCOMPARE(f.g().zona, zona);
    QCOMPARE(f.g().catSuolo, suolo);
    QCOMPARE(f.a().num_ferri, ferri);
    QCOMPARE(f.a().num_strati_vert, file);
}

void TestGeneraliDebArmDialog::okScriveTutto()
{
    Finestra f;
    // Has more digits than a field in general format shows. The field is not edited, so OK must
    // keep the stored number and not read back the shortened text.
    f.g().agMax = 0.1234567;
    f.a().diam_prin = 7;  // shows "6", which OK then stores
    // Not edited in this test, so it must come through OK unchanged.
    f.g().viscosita = 9;
    GeneraliDebArmDialog d(&f.w);
    QCOMPARE(combo(d, "diam_prin")->currentText(), QStringLiteral("6"));
    campo(d, "descrizione")->setText(QStringLiteral("Blocchi"));
    d.findChild<QCheckBox*>(QStringLiteral("sismaverticale"))->setChecked(true);
    // The lists of zone and soil start at 1, so index 4 stores 5 and index 3 stores 4.
    combo(d, "zona")->setCurrentIndex(4);
    combo(d, "suolo")->setCurrentIndex(3);
    combo(d, "classemalta")->setCurrentIndex(5);
    combo(d, "diam_vert")->setCurrentIndex(13);
    combo(d, "num_ferri")->setCurrentIndex(0);
    combo(d, "num_strati_vert")->setCurrentIndex(0);
    campo(d, "mod_elas")->setText(QStringLiteral("2e6"));
    campo(d, "dist_vert")->setText(QStringLiteral("0,2"));
    campo(d, "coeffRidResistenza")->setText(QStringLiteral("1"));
    premi(d, QDialogButtonBox::Ok);

    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(f.g().Descriz, QStringLiteral("Blocchi"));
    QCOMPARE(f.g().sismaVerticale, 1);
    QCOMPARE(f.g().zona, 5);
    QCOMPARE(f.g().catSuolo, 4);
    // The mortar class is stored as the item's text, not as its index.
    QCOMPARE(f.g().classeMalta, QStringLiteral("MD"));
    QCOMPARE(f.g().moduloElastico, 2000000.0);
    // Compared with the full number set at the start, not with its displayed form.
    QCOMPARE(f.g().agMax, 0.1234567);
    QCOMPARE(f.g().viscosita, 9.0);
    QCOMPARE(f.a().diam_prin, 6.0);
    QCOMPARE(f.a().diam_vert, 30.0);
    QCOMPARE(f.a().num_ferri, 1.0);
    QCOMPARE(f.a().num_strati_vert, 1);
    QCOMPARE(f.a().dist_vert, 0.2);
    QCOMPARE(f.a().coeffRidResistenza, 1.0);
    QVERIFY(f.w.daRicalcolare);
    QVERIFY(f.w.isWindowModified());
}

void TestGeneraliDebArmDialog::azioneApreIlDialogo()
{
    Finestra f;
    // Cancels the dialog that the action opens, so the recalculation flag must stay clear.
    CatturaDialoghi dialoghi(CatturaDialoghi::annulla);
    f.w.ui->actionDati_generali->trigger();
    QCOMPARE(dialoghi.classi(), QStringList{"GeneraliDebArmDialog"});
    QVERIFY(!f.w.daRicalcolare);
}

void TestGeneraliDebArmDialog::tabellaDeiLimiti_data()
{
    QTest::addColumn<QString>("nome");
    // Separate limits for leaving the field and for OK. They agree for many fields, but not for
    // st, psi, q, fc, f0slu and the two periods tslu and tsle.
    QTest::addColumn<double>("minCampo");
    QTest::addColumn<double>("maxCampo");
    QTest::addColumn<double>("minOk");
    QTest::addColumn<double>("maxOk");
    // No F0 SLE or psi below 0 on OK.
    const struct { const char* nome; double minCampo, maxCampo, minOk, maxOk; } righe[] = {
        {"agslu", 0, 10, 0, 10},          {"f0slu", 0, 10, 0.01, 10},         {"tslu", 0, 10, 0.01, 10},
        {"agsle", 0, 10, 0, 10},          {"f0sle", 0, 10, 0, 10},            {"tsle", 0, 10, 0.01, 10},
        {"st", 1, 4, 1, 10},              {"psi", 0.01, 1, 0, 1},             {"q", 1, 10, 0.01, 10},
        {"snellezza", 0, 1, 0, 1},        {"fc", 0.1, 2, 1, 2},               {"tens_sner", 0.1, 10000, 0.1, 10000},
        {"tens_calc", 0.1, 10000, 0.1, 10000}, {"mod_elas", 0.1, 1e7, 0.1, 1e7}, {"dist_arma", 0.01, 1e7, 0.01, 1e7},
        {"dist_fra", 0.01, 1e7, 0.01, 1e7}, {"copriferro_vert", 0.001, 1, 0.001, 1},
        {"dist_vert", 0.001, 1, 0.001, 1}, {"coeffRidResistenza", 0.1, 1, 0.1, 1}};
    // One data row per field, named after it, so a failure report shows which field has other
    // limits.
    for (const auto& r : righe)
        QTest::newRow(r.nome) << r.nome << r.minCampo << r.maxCampo << r.minOk << r.maxOk;
}

// Each bound passes and a value just beyond it is refused, on leaving the
// field and on OK alike.
void TestGeneraliDebArmDialog::tabellaDeiLimiti()
{
    QFETCH(QString, nome);
    QFETCH(double, minCampo);
    QFETCH(double, maxCampo);
    QFETCH(double, minOk);
    QFETCH(double, maxOk);
    // Steps beyond a limit by a thousandth of it, but by at least 0.0001 so that a limit of 0
    // moves too: 10 gives 10.01 upwards, 0 gives -0.0001 downwards.
    auto oltre = [](double limite, double verso) { return limite + verso * qMax(qAbs(limite) * 1e-3, 1e-4); };
    // Twelve digits keep such a small step in the text, while the default six could be too few for
    // some limits.
    auto testo = [](double v) { return QString::number(v, 'g', 12); };

    Finestra f;
    GeneraliDebArmDialog d(&f.w);
    CatturaMessaggi messaggi;
    const struct { double valore; bool passa; } alCampo[] = {
        {minCampo, true}, {maxCampo, true}, {oltre(minCampo, -1), false}, {oltre(maxCampo, 1), false}};
    // The last two values are refused, so this loop ends with a refusal still standing in the
    // dialog.
    for (const auto& c : alCampo) {
        messaggi.svuota();
        scriviELascia(d, nome, testo(c.valore));
        QVERIFY2(messaggi.quanti() == (c.passa ? 0 : 1), qPrintable(testo(c.valore)));
    }
    // A second field, untouched and holding a good value, is needed to clear that refusal. It must
    // not be the field under test, hence the exchange for agsle.
    const QString altro = nome == QLatin1String("agsle") ? QStringLiteral("agslu") : QStringLiteral("agsle");
    const struct { double valore; bool passa; } allOk[] = {
        {oltre(minOk, -1), false}, {oltre(maxOk, 1), false}, {minOk, true}, {maxOk, true}};
    for (const auto& c : allOk) {
        campo(d, nome)->setText(testo(c.valore));
        // Clears the refusal without leaving the field under test, so the new text reaches OK
        // unchecked.
        emit campo(d, altro)->editingFinished();
        messaggi.svuota();
        // The same dialog serves all four values, and a result of Accepted would remain from the
        // previous one. Without the reset a wrongly refused maximum would pass as accepted.
        d.setResult(QDialog::Rejected);
        premi(d, QDialogButtonBox::Ok);
        // The text of the value is given as the message, since the data row names the field but
        // not which of the four values failed.
        QVERIFY2((d.result() == QDialog::Accepted) == c.passa, qPrintable(testo(c.valore)));
        QCOMPARE(messaggi.quanti(), c.passa ? 0 : 1);
    }
}

PILASTRIX_TEST_MAIN(TestGeneraliDebArmDialog)
#include "tst_generalidebarmdialog.moc"
