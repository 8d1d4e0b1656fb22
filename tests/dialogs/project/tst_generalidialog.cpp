/*
 * Runs the two general-data dialogs, GeneraliNTEDialog for ordinary masonry and
 * GeneraliArmataDialog for reinforced masonry, against the records held by a real MainWindow. A
 * test fills the records, opens a dialog on the window, types into widgets found by object name,
 * presses a button and then reads back the records, the recalculation flag, the modified mark and
 * the number of message boxes. Each field has two separate ranges, one checked when the field is
 * left and one checked on OK, so many cases expect different answers from the two. The record of
 * the ordinary type is shared: the reinforced dialog writes part of its values there too.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <memory>

#include "app/mainwindow.h"
#include "catturadialoghi.h"
#include "catturamessaggi.h"
#include "dialogs/project/generaliarmatadialog.h"
#include "dialogs/project/generalintedialog.h"
#include "engine/pxcalcoliarmata.h"
#include "engine/pxcalcoliordinaria.h"
#include "testmain.h"
#include "ui_mainwindow.h"

// QtTest runs the private slots in declaration order and calls a slot once for each row of the
// slot with the same name plus _data. The tests share no state, because each one builds its own
// Finestra.
class TestGeneraliDialog : public QObject
{
    Q_OBJECT

private slots:
    void ordinariaMostraIlRecord();
    void limitiOrdinaria_data();
    void limitiOrdinaria();
    void okRifiutatoNonScriveNulla();
    void campoRifiutatoBloccaOk();
    void okScriveEComboSenzaVoce();
    void okSenzaModifiche();
    void armataMostraIlRecord();
    void limitiArmata_data();
    void limitiArmata();
    void diametri_data();
    void diametri();
    void armataScrive();
    void azioneSecondoIlTipo_data();
    void azioneSecondoIlTipo();
    void tabellaDeiLimiti_data();
    void tabellaDeiLimiti();
};

namespace {

// A main window with both flags lowered, so a flag found raised later in a test was raised by the
// dialog. It must be declared before the dialog, which receives a pointer to the window and has to
// be destroyed first.
struct Finestra {
    MainWindow w;
    Finestra()
    {
        w.setWindowModified(false);
        w.daRicalcolare = false;
    }
    // Both accessors return references into the window's own calculation objects. A test can
    // therefore prepare a record before the dialog is built and read the same record after OK.
    TGeneraliOrdNTE& g() { return w.calcoliOrdinaria->datiGenerali; }
    TGeneraliOrdNTC_MArm& a() { return w.calcoliArmata->generaliArmata; }
};

// The name must be the object name of a line edit in the dialog: findChild returns null for an
// unknown name, and the callers use the result without checking it.
QLineEdit* campo(QDialog& d, const QString& nome)
{
    return d.findChild<QLineEdit*>(nome);
}

QComboBox* combo(QDialog& d, const char* nome)
{
    return d.findChild<QComboBox*>(QLatin1String(nome));
}

// click() runs the connected slots before it returns, so the result, the records and the captured
// messages can be read on the next line. The dialog is not shown and needs no event loop.
void premi(QDialog& d, QDialogButtonBox::StandardButton b)
{
    d.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(b)->click();
}

// Types into a field and leaves it, as the user does.
void scriviELascia(QDialog& d, const QString& nome, const QString& testo)
{
    // setText() does not emit editingFinished, so the signal that starts the check on leaving the
    // field has to be emitted by hand. Tests that want only the check on OK call setText() alone.
    QLineEdit* c = campo(d, nome);
    c->setText(testo);
    emit c->editingFinished();
}

// The bounds of one field: the check on leaving it and the one on OK are
// separate; a good field left afterwards lets OK run its own.
void provaLimiti(QDialog& d, const QString& nome, const QString& testo, bool alCampo, bool allOk,
                 const QString& altroCampo)
{
    // The capture has to exist before the text is typed, or the box raised by a refused field
    // would not be counted.
    CatturaMessaggi messaggi;
    scriviELascia(d, nome, testo);
    QCOMPARE(messaggi.quanti(), alCampo ? 0 : 1);
    // A refused field keeps OK blocked without a further message. Leaving another field that holds
    // a good value lifts the block, so that the press below reaches the range check of OK itself.
    emit campo(d, altroCampo)->editingFinished();
    messaggi.svuota();
    premi(d, QDialogButtonBox::Ok);
    // A QDialog starts with the result Rejected, so a refused OK and a dialog still open read the
    // same here; the message count on the next line tells that the refusal was announced exactly
    // once.
    QCOMPARE(d.result() == QDialog::Accepted, allOk);
    QCOMPARE(messaggi.quanti(), allOk ? 0 : 1);
}

}  // namespace

// The constructor alone must fill the widgets from the record, so the values are set before the
// dialog is built and nothing is pressed.
void TestGeneraliDialog::ordinariaMostraIlRecord()
{
    Finestra f;
    f.g().Descriz = QStringLiteral("Scuola");
    f.g().zona = 5;
    f.g().catSuolo = 1;
    f.g().tipoCalcolo = 2;
    f.g().vincolati = false;
    f.g().sismaVerticale = 1;
    f.g().classeMalta = QStringLiteral("M5");
    GeneraliNTEDialog d(&f.w);
    QCOMPARE(campo(d, "descrizione")->text(), QStringLiteral("Scuola"));
    // The line edits from here to the first combo were not prepared above, so they show the
    // defaults of a fresh record. The formats differ: 80 appears with two decimals, 1 with none.
    QCOMPARE(campo(d, "agslu")->text(), QStringLiteral("0.16"));
    QCOMPARE(campo(d, "fc")->text(), QStringLiteral("1"));
    QCOMPARE(campo(d, "vento")->text(), QStringLiteral("80.00"));
    QCOMPARE(campo(d, "coeffsottovento")->text(), QStringLiteral("0.4"));
    // The zone is stored counting from 1 while combo items count from 0, so the stored 5 selects
    // item 4. The soil category works alike: 1 selects item 0, which is A.
    QCOMPARE(combo(d, "zona")->currentText(), QStringLiteral("Non sismica"));
    QCOMPARE(combo(d, "suolo")->currentText(), QStringLiteral("A"));
    QCOMPARE(combo(d, "classemalta")->currentText(), QStringLiteral("M5"));
    // The two radio buttons and the check box stand for tipoCalcolo 2, vincolati false and
    // sismaVerticale 1, in this order.
    QVERIFY(d.findChild<QRadioButton*>(QStringLiteral("nonlineare"))->isChecked());
    QVERIFY(d.findChild<QRadioButton*>(QStringLiteral("svincolati"))->isChecked());
    QVERIFY(d.findChild<QCheckBox*>(QStringLiteral("sismaverticale"))->isChecked());
}

// Each row gives a field, a text and the two expected answers: whether it passes on leaving the
// field and whether it passes on OK. The interesting rows are those where the two differ.
void TestGeneraliDialog::limitiOrdinaria_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("testo");
    QTest::addColumn<bool>("alCampo");
    QTest::addColumn<bool>("allOk");
    QTest::newRow("ag/g al limite") << "agslu" << "10" << true << true;
    // Zero is the lowest value accepted on leaving this field, but OK asks for at least 0.01. F0
    // SLE in the next row has 0 as its lower bound in both checks.
    QTest::newRow("F0 SLU nullo") << "f0slu" << "0" << true << false;
    QTest::newRow("F0 SLE nullo") << "f0sle" << "0" << true << true;
    QTest::newRow("F0 SLE negativo") << "f0sle" << "-0.005" << false << false;
    QTest::newRow("psi negativo") << "psi" << "-0.005" << false << false;
    // Here the check on leaving is the stricter one: it starts at 0.01, while OK accepts 0.
    QTest::newRow("psi nullo") << "psi" << "0" << false << true;
    // 5 lies above the 4 allowed on leaving and below the 10 allowed on OK; the 11 in the next row
    // is beyond both.
    QTest::newRow("ST 5") << "st" << "5" << false << true;
    QTest::newRow("ST 11") << "st" << "11" << false << false;
    QTest::newRow("FC 0.5") << "fc" << "0.5" << true << false;
    QTest::newRow("smorzamento 0.5") << "smorzamento" << "0.5" << false << true;
    QTest::newRow("vento 1000") << "vento" << "1000" << true << true;
    QTest::newRow("vento 1001") << "vento" << "1001" << false << false;
    QTest::newRow("psi vento 5") << "psivento" << "5" << false << true;
    QTest::newRow("coefficiente sopravvento 20") << "coeffsopravvento" << "20" << false << true;
    // The last four rows are about reading the text rather than about ranges: a decimal comma and
    // an arithmetic expression are accepted, while an empty field and nan are refused by both
    // checks.
    QTest::newRow("virgola decimale") << "f0slu" << "2,38" << true << true;
    QTest::newRow("espressione") << "q" << "1.5*2" << true << true;
    QTest::newRow("vuoto") << "tslu" << "" << false << false;
    QTest::newRow("nan") << "tslu" << "nan" << false << false;
}

void TestGeneraliDialog::limitiOrdinaria()
{
    QFETCH(QString, nome);
    QFETCH(QString, testo);
    QFETCH(bool, alCampo);
    QFETCH(bool, allOk);
    Finestra f;
    GeneraliNTEDialog d(&f.w);
    provaLimiti(d, nome, testo, alCampo, allOk, QStringLiteral("agsle"));
    // The recalculation flag follows the outcome of OK: raised when the dialog is accepted,
    // untouched when it is refused.
    QCOMPARE(bool(f.w.daRicalcolare), allOk);
}

// OK reads every field before writing any: a refused T*c SLE leaves the
// fields before it unwritten, and Cancel afterwards finds nothing to undo.
void TestGeneraliDialog::okRifiutatoNonScriveNulla()
{
    // No record value is set here, so the checks at the end compare with the defaults of a fresh
    // record, 0.16 and 2.3.
    Finestra f;
    GeneraliNTEDialog d(&f.w);
    scriviELascia(d, "agslu", "0.3");
    scriviELascia(d, "f0sle", "2.5");
    scriviELascia(d, "tsle", "0.005");  // passes on leaving (0), not on OK (0.01)
    campo(d, "descrizione")->setText(QStringLiteral("nuova"));
    CatturaMessaggi messaggi;
    premi(d, QDialogButtonBox::Ok);
    QCOMPARE(messaggi.quanti(), 1);
    QVERIFY2(messaggi.boxes().first().testo.endsWith(QStringLiteral("Valore troppo piccolo")), qPrintable(messaggi.boxes().first().testo));  // named after its field
    QCOMPARE(messaggi.boxes().first().informativo, QStringLiteral("Deve essere maggiore di 0.010"));
    QCOMPARE(d.result(), int(QDialog::Rejected));
    // Cancel must not write the good values typed before the refusal. The 0.3 and the 2.5 are
    // still in their fields, yet the record has to keep 0.16 and 2.3.
    premi(d, QDialogButtonBox::Cancel);
    QCOMPARE(f.g().agMax, 0.16);
    QCOMPARE(f.g().f0SLE, 2.3);
    QVERIFY(f.g().Descriz.isEmpty());
    QVERIFY(!f.w.daRicalcolare);
    QVERIFY(!f.w.isWindowModified());
}

// A value refused on leaving its field blocks OK until a good value is entered. The user has
// already been told, so OK stays silent and the message count remains 1.
void TestGeneraliDialog::campoRifiutatoBloccaOk()
{
    Finestra f;
    GeneraliNTEDialog d(&f.w);
    CatturaMessaggi messaggi;
    scriviELascia(d, "agslu", "20");
    QCOMPARE(messaggi.quanti(), 1);
    premi(d, QDialogButtonBox::Ok);
    QCOMPARE(messaggi.quanti(), 1);
    QCOMPARE(d.result(), int(QDialog::Rejected));
    // Leaving the same field with a value in range lifts the block, and the next OK writes 0.25.
    scriviELascia(d, "agslu", "0.25");
    premi(d, QDialogButtonBox::Ok);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(f.g().agMax, 0.25);
}

// Covers what OK does with values the widgets cannot represent exactly: combos without a matching
// item and a number longer than the six digits shown. Such values must survive an OK that did not
// touch them.
void TestGeneraliDialog::okScriveEComboSenzaVoce()
{
    Finestra f;
    f.g().zona = 7;
    f.g().catSuolo = 0;
    // The item is spelled with a comma, M2,5, so the same class stored with a point matches no
    // item.
    f.g().classeMalta = QStringLiteral("M2.5");
    f.g().tipoCalcolo = 3;
    f.g().agMax = 0.1234567;
    GeneraliNTEDialog d(&f.w);
    // A stored value that no item stands for shows none and is kept.
    QCOMPARE(combo(d, "zona")->currentIndex(), -1);
    QCOMPARE(combo(d, "suolo")->currentIndex(), -1);
    QCOMPARE(combo(d, "classemalta")->currentIndex(), -1);
    QCOMPARE(campo(d, "agslu")->text(), QStringLiteral("0.123457"));
    scriviELascia(d, "psivento", "0,5");
    campo(d, "descrizione")->setText(QStringLiteral("Casa"));
    d.findChild<QRadioButton*>(QStringLiteral("vincolati"))->setChecked(false);
    d.findChild<QRadioButton*>(QStringLiteral("svincolati"))->setChecked(true);
    premi(d, QDialogButtonBox::Ok);

    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(f.g().zona, 7);
    QCOMPARE(f.g().catSuolo, 0);
    QCOMPARE(f.g().classeMalta, QStringLiteral("M2.5"));
    // Unlike the combo values, the stored 3 is not kept: OK writes 2 for it.
    QCOMPARE(f.g().tipoCalcolo, 2);
    // The field shows 0.123457, but it was not edited, so the stored value stays instead of being
    // read back from the rounded text.
    QCOMPARE(f.g().agMax, 0.1234567);
    QCOMPARE(f.g().psiVento, 0.5);
    QCOMPARE(f.g().Descriz, QStringLiteral("Casa"));
    QVERIFY(!f.g().vincolati);
    QVERIFY(f.w.daRicalcolare);
    QVERIFY(f.w.isWindowModified());

    // A second dialog on the same window makes real choices, to show that the stored values
    // without an item can still be replaced: item 4 becomes zone 5 and item 0 becomes soil
    // category 1.
    GeneraliNTEDialog altro(&f.w);
    combo(altro, "zona")->setCurrentIndex(4);
    combo(altro, "suolo")->setCurrentIndex(0);
    combo(altro, "classemalta")->setCurrentIndex(0);
    premi(altro, QDialogButtonBox::Ok);
    QCOMPARE(f.g().zona, 5);
    QCOMPARE(f.g().catSuolo, 1);
    QCOMPARE(f.g().classeMalta, QStringLiteral("M2,5"));
}

// OK without any edit still asks for a recalculation, but the window is not marked as modified
// because no value changed.
void TestGeneraliDialog::okSenzaModifiche()
{
    Finestra f;
    GeneraliNTEDialog d(&f.w);
    premi(d, QDialogButtonBox::Ok);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(f.g().PresVento, 80.0);
    QVERIFY(f.w.daRicalcolare);
    QVERIFY(!f.w.isWindowModified());
}

// The texts are the defaults of fresh records. The modulus of elasticity uses the six-digit
// general format, so 2100000 reads 2.1e+06.
void TestGeneraliDialog::armataMostraIlRecord()
{
    Finestra f;
    GeneraliArmataDialog d(&f.w);
    QCOMPARE(campo(d, "mod_elas")->text(), QStringLiteral("2.1e+06"));
    QCOMPARE(campo(d, "tens_sner")->text(), QStringLiteral("4500"));
    QCOMPARE(campo(d, "dist_arma")->text(), QStringLiteral("0.15"));
    QCOMPARE(combo(d, "diam_prin")->currentText(), QStringLiteral("16"));
    QCOMPARE(combo(d, "diam_oriz")->currentText(), QStringLiteral("8"));
    QCOMPARE(combo(d, "num_ferri")->currentText(), QStringLiteral("2"));
    QCOMPARE(combo(d, "classemalta")->currentText(), QStringLiteral("M20"));
    QCOMPARE(combo(d, "zona")->currentText(), QStringLiteral("2"));
}

// The columns mean the same as in limitiOrdinaria_data. The rows try the reinforcement fields at a
// bound and just past it, and repeat some fields the two dialogs have in common.
void TestGeneraliDialog::limitiArmata_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("testo");
    QTest::addColumn<bool>("alCampo");
    QTest::addColumn<bool>("allOk");
    QTest::newRow("distanza dal bordo 0.05") << "dist_arma" << "0.05" << false << false;
    QTest::newRow("distanza dal bordo 0.1") << "dist_arma" << "0.1" << true << true;
    QTest::newRow("snervamento 10000") << "tens_sner" << "10000" << true << true;
    QTest::newRow("snervamento 10001") << "tens_sner" << "10001" << false << false;
    QTest::newRow("modulo 1e7") << "mod_elas" << "1e7" << true << true;
    QTest::newRow("modulo oltre") << "mod_elas" << "2e7" << false << false;
    QTest::newRow("psi negativo") << "psi" << "-0.005" << false << false;
    QTest::newRow("F0 SLE negativo") << "f0sle" << "-0.01" << false << false;
    QTest::newRow("FC 0.5") << "fc" << "0.5" << true << false;
}

void TestGeneraliDialog::limitiArmata()
{
    QFETCH(QString, nome);
    QFETCH(QString, testo);
    QFETCH(bool, alCampo);
    QFETCH(bool, allOk);
    Finestra f;
    GeneraliArmataDialog d(&f.w);
    provaLimiti(d, nome, testo, alCampo, allOk, QStringLiteral("agsle"));
}

// One stored diameter per row, with the item it must select, the item then chosen by the test and
// the diameter expected in the record after OK.
void TestGeneraliDialog::diametri_data()
{
    QTest::addColumn<double>("memorizzato");
    QTest::addColumn<int>("voce");          // -1: none
    QTest::addColumn<int>("scelta");        // the item then chosen, -1: none
    QTest::addColumn<double>("scritto");
    QTest::newRow("5") << 5.0 << 0 << 0 << 5.0;
    QTest::newRow("6") << 6.0 << 1 << 1 << 6.0;
    // 7 / 2 - 2 is 1.5, truncated to item 1, which stores 2 * 1 + 4 = 6.
    QTest::newRow("7 mostra 6") << 7.0 << 1 << 1 << 6.0;
    QTest::newRow("16") << 16.0 << 6 << 13 << 30.0;
    // 3 / 2 - 2 is -0.5, and truncation goes toward zero, so item 0 is selected and 5 is stored.
    // With 2 the result is exactly -1, which means no item.
    QTest::newRow("3 mostra 5") << 3.0 << 0 << 0 << 5.0;
    QTest::newRow("30") << 30.0 << 13 << 13 << 30.0;
    QTest::newRow("2 senza voce") << 2.0 << -1 << -1 << 2.0;
    // 32 / 2 - 2 is 14, one past the last item, 13, which stands for 30.
    QTest::newRow("32 senza voce") << 32.0 << -1 << -1 << 32.0;
    QTest::newRow("8 scelto 5") << 8.0 << 2 << 0 << 5.0;
}

// 5 mm is item 0, any other diameter item trunc(d / 2 - 2); item i stores
// 5 or 2i + 4, and a diameter with no item is kept.
void TestGeneraliDialog::diametri()
{
    QFETCH(double, memorizzato);
    QFETCH(int, voce);
    QFETCH(int, scelta);
    QFETCH(double, scritto);
    Finestra f;
    f.a().diam_prin = memorizzato;
    f.a().diam_oriz = memorizzato;
    GeneraliArmataDialog d(&f.w);
    QCOMPARE(combo(d, "diam_prin")->currentIndex(), voce);
    QCOMPARE(combo(d, "diam_oriz")->currentIndex(), voce);
    combo(d, "diam_prin")->setCurrentIndex(scelta);
    premi(d, QDialogButtonBox::Ok);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(f.a().diam_prin, scritto);
    // This combo was not touched, yet OK rewrites its diameter from the selected item: a stored 7
    // becomes 6. Only a diameter without an item stays as it was.
    QCOMPARE(f.a().diam_oriz, voce < 0 ? memorizzato : (voce == 0 ? 5.0 : 2.0 * voce + 4.0));
}

// The reinforced dialog writes to two records: the modulus, the design stress and the soil
// category go to the ordinary one, the distances, the yield stress and the bar count to its own.
void TestGeneraliDialog::armataScrive()
{
    Finestra f;
    f.a().num_ferri = 12;  // no item
    // OK must leave this value of the shared record alone, which is checked at the end.
    f.g().viscosita = 7;
    GeneraliArmataDialog d(&f.w);
    QCOMPARE(combo(d, "num_ferri")->currentIndex(), -1);
    scriviELascia(d, "mod_elas", "2000000");
    scriviELascia(d, "tens_calc", "3900*1.1");
    scriviELascia(d, "dist_fra", "0,5");
    combo(d, "suolo")->setCurrentIndex(4);
    {
        // A refused yield stress on OK leaves both records as they were.
        CatturaMessaggi messaggi;
        scriviELascia(d, "tens_sner", "0.05");
        // The yield stress was just refused on leaving, which is the first message. Leaving a good
        // field lets OK run its own check, which gives the second one.
        emit campo(d, "agsle")->editingFinished();
        premi(d, QDialogButtonBox::Ok);
        QCOMPARE(messaggi.quanti(), 2);
        QCOMPARE(d.result(), int(QDialog::Rejected));
        QCOMPARE(f.g().moduloElastico, 2100000.0);
        QCOMPARE(f.a().dist_fra, 0.4);
        QCOMPARE(f.g().catSuolo, 3);
        QVERIFY(!f.w.daRicalcolare);
    }
    // The edits made before the refusal are still in their widgets, so correcting this one field
    // is enough for the second OK to write them all.
    scriviELascia(d, "tens_sner", "4400");
    premi(d, QDialogButtonBox::Ok);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(f.g().moduloElastico, 2000000.0);
    // 3900*1.1 is evaluated when it is read. QCOMPARE compares doubles with a small tolerance, so
    // the rounding of the product does not matter.
    QCOMPARE(f.g().tensioneCalcolo, 4290.0);
    QCOMPARE(f.a().dist_fra, 0.5);
    QCOMPARE(f.a().tens_sner, 4400.0);
    QCOMPARE(f.a().num_ferri, 12.0);
    QCOMPARE(f.g().catSuolo, 5);
    QCOMPARE(f.g().viscosita, 7.0);
    QVERIFY(f.w.daRicalcolare);
    QVERIFY(f.w.isWindowModified());

    // What this dialog wrote into the shared record is what the ordinary one shows.
    GeneraliNTEDialog ordinaria(&f.w);
    QCOMPARE(combo(ordinaria, "suolo")->currentText(), QStringLiteral("E"));
}

// The expected value is the list of dialog classes opened by the menu action; an empty list means
// that the action opens none.
void TestGeneraliDialog::azioneSecondoIlTipo_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QStringList>("classi");
    QTest::newRow("muratura ordinaria") << 2 << QStringList{"GeneraliNTEDialog"};
    QTest::newRow("muratura armata") << 1 << QStringList{"GeneraliArmataDialog"};
    QTest::newRow("tipo sconosciuto") << 7 << QStringList{};
}

void TestGeneraliDialog::azioneSecondoIlTipo()
{
    QFETCH(int, tipo);
    QFETCH(QStringList, classi);
    Finestra f;
    f.w.tipoStruttura = tipo;
    // The capture presses OK in the dialog the action opens, so it has to be in place before the
    // trigger.
    CatturaDialoghi dialoghi(CatturaDialoghi::premiOk);
    f.w.ui->actionDati_generali->trigger();
    QCOMPARE(dialoghi.classi(), classi);
    // OK raises the flag even when nothing was edited, so the flag is up exactly when a dialog was
    // opened.
    QCOMPARE(bool(f.w.daRicalcolare), !classi.isEmpty());
}

void TestGeneraliDialog::tabellaDeiLimiti_data()
{
    QTest::addColumn<bool>("armata");
    QTest::addColumn<QString>("nome");
    QTest::addColumn<double>("minCampo");
    QTest::addColumn<double>("maxCampo");
    QTest::addColumn<double>("minOk");
    QTest::addColumn<double>("maxOk");
    // Both dialogs share the spectrum and coefficient rows; no F0 SLE or psi
    // below 0 on OK.
    const struct { const char* nome; double minCampo, maxCampo, minOk, maxOk; } comuni[] = {
        {"agslu", 0, 10, 0, 10},     {"f0slu", 0, 10, 0.01, 10}, {"tslu", 0, 10, 0.01, 10},
        {"agsle", 0, 10, 0, 10},     {"f0sle", 0, 10, 0, 10},    {"tsle", 0, 10, 0.01, 10},
        {"st", 1, 4, 1, 10},         {"psi", 0.01, 1, 0, 1},     {"q", 1, 10, 0.01, 10},
        {"snellezza", 0, 1, 0, 1},   {"fc", 0.1, 2, 1, 2}};
    // Adds the shared rows once for each dialog, with the dialog's name in the tag so that the
    // tags stay distinct.
    for (bool armata : {false, true})
        for (const auto& r : comuni)
            QTest::addRow("%s %s", armata ? "armata" : "ordinaria", r.nome)
                << armata << r.nome << r.minCampo << r.maxCampo << r.minOk << r.maxOk;
    const struct { const char* nome; double minCampo, maxCampo, minOk, maxOk; } ordinaria[] = {
        {"smorzamento", 1, 100, -0.1, 100}, {"vento", 0, 1000, 0, 1000}, {"coeffsopravvento", 0, 10, 0, 1000},
        {"coeffsottovento", 0, 10, 0, 1000}, {"psivento", 0, 1, 0, 1000}};
    for (const auto& r : ordinaria)
        QTest::addRow("ordinaria %s", r.nome) << false << r.nome << r.minCampo << r.maxCampo << r.minOk << r.maxOk;
    const struct { const char* nome; double minCampo, maxCampo, minOk, maxOk; } armata[] = {
        {"tens_sner", 0.1, 10000, 0.1, 10000}, {"tens_calc", 0.1, 10000, 0.1, 10000},
        {"mod_elas", 0.1, 1e7, 0.1, 1e7},      {"dist_arma", 0.1, 1e7, 0.1, 1e7},
        {"dist_fra", 0.1, 1e7, 0.1, 1e7}};
    for (const auto& r : armata)
        QTest::addRow("armata %s", r.nome) << true << r.nome << r.minCampo << r.maxCampo << r.minOk << r.maxOk;
}

// Each bound passes and a value just beyond it is refused, on leaving the
// field and on OK alike.
void TestGeneraliDialog::tabellaDeiLimiti()
{
    QFETCH(bool, armata);
    QFETCH(QString, nome);
    QFETCH(double, minCampo);
    QFETCH(double, maxCampo);
    QFETCH(double, minOk);
    QFETCH(double, maxOk);
    // Steps beyond a bound by a thousandth of it, but by at least 0.0001 so that a bound of 0
    // moves as well: 10 becomes 10.01 upward, 0 becomes -0.0001 and 0.01 becomes 0.0099 downward.
    auto oltre = [](double limite, double verso) { return limite + verso * qMax(qAbs(limite) * 1e-3, 1e-4); };
    auto testo = [](double v) { return QString::number(v, 'g', 12); };

    Finestra f;
    std::unique_ptr<QDialog> d;
    if (armata)
        d.reset(new GeneraliArmataDialog(&f.w));
    else
        d.reset(new GeneraliNTEDialog(&f.w));
    CatturaMessaggi messaggi;
    // The two refused values come last, so this loop ends with OK blocked; the next loop lifts the
    // block before each press.
    const struct { double valore; bool passa; } alCampo[] = {
        {minCampo, true}, {maxCampo, true}, {oltre(minCampo, -1), false}, {oltre(maxCampo, 1), false}};
    for (const auto& c : alCampo) {
        messaggi.svuota();
        scriviELascia(*d, nome, testo(c.valore));
        QVERIFY2(messaggi.quanti() == (c.passa ? 0 : 1), qPrintable(testo(c.valore)));
    }
    const struct { double valore; bool passa; } allOk[] = {
        {oltre(minOk, -1), false}, {oltre(maxOk, 1), false}, {minOk, true}, {maxOk, true}};
    // The field left to lift the block must not be the one under test, or its own check would run
    // again on the tested value.
    const QString altro = nome == QLatin1String("agsle") ? QStringLiteral("agslu") : QStringLiteral("agsle");
    for (const auto& c : allOk) {
        // Only the text is set, without leaving the field, so that a value outside the first range
        // but inside the second still reaches OK.
        campo(*d, nome)->setText(testo(c.valore));
        emit campo(*d, altro)->editingFinished();
        messaggi.svuota();
        // The same dialog serves all four values, so the result is reset before each press;
        // otherwise an earlier Accepted would hide a later refusal.
        d->setResult(QDialog::Rejected);
        premi(*d, QDialogButtonBox::Ok);
        QVERIFY2((d->result() == QDialog::Accepted) == c.passa, qPrintable(testo(c.valore)));
        QCOMPARE(messaggi.quanti(), c.passa ? 0 : 1);
    }
}

// The class with Q_OBJECT is defined in this source file instead of a header, so the moc output
// has to be included after it, under the name of this file.
PILASTRIX_TEST_MAIN(TestGeneraliDialog)
#include "tst_generalidialog.moc"
