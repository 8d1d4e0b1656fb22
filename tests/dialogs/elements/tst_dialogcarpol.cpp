/*
 * Drives the polygon load dialog through its own widgets and checks what reaches the model. A test
 * builds a Finestra holding six polygons with known loads, passes one to initDialog, sets fields
 * found by object name and clicks a button. CatturaMessaggi answers and records the message boxes
 * raised on the way. The test then compares the loads, the type names and the window's two change
 * flags with what the fixture set. Since the polygons share or differ in type, floor and deleted
 * state, one click shows both what is written and what has to stay untouched.
 */
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

#include "app/mainwindow.h"
#include "catturamessaggi.h"
#include "dialogs/elements/dialogcarpol.h"
#include "editor/scene.h"
#include "model/customgraphicfloor.h"
#include "model/tpolcar.h"
#include "model/tsetto.h"
#include "testmain.h"

// Qt Test runs the private slots one by one, and a slot ending in _data supplies the rows for the
// slot of the same name. Each run builds its own window, polygons and dialog, so no test depends
// on the order or outcome of another.
class TestDialogCarPol : public QObject
{
    Q_OBJECT

private slots:
    void valoriMostrati();
    void listaDeiTipi();
    void categoriePsi_data();
    void categoriePsi();
    void sceltaDiUnTipo_data();
    void sceltaDiUnTipo();
    void tipoModificatoApplicatoAlGruppo();
    void gruppoRifiutatoNonScriveNulla();
    void nuovoTipo_data();
    void nuovoTipo();
    void nienteCambiatoChiudeSenzaScrivere();
    void campoRifiutatoNonScriveNulla_data();
    void campoRifiutatoNonScriveNulla();
    void controlloDelCampoBloccaOk();
    void annullaNonScriveNulla();
};

namespace {

// Filled by brace initialisation, so the member order is the order of the values in the constants
// below: solaio has g1 1.25, g2 0.5, q 0.2, seismic psi 0.3 and wind psi 0.7. Reordering the
// members would silently shift the numbers.
struct Carico {
    double g1, g2, q, psiSisma, psiVento;
    QString tipo;
    QColor colore;
};

void assegna(TPolCar* p, const Carico& c)
{
    p->PesoProprio = c.g1;
    p->CarichiPerm = c.g2;
    p->CarichiEser = c.q;
    p->psiSisma = c.psiSisma;
    p->psiVento = c.psiVento;
    p->Descrizione = c.tipo;
    p->colore = c.colore;
}

// Gathers the five numbers in the member order of Carico, so that expected vectors can be written
// in that order. The type name and the colour are not included and need their own comparison.
QVector<double> valori(const TPolCar* p)
{
    return {p->PesoProprio, p->CarichiPerm, p->CarichiEser, p->psiSisma, p->psiVento};
}

const Carico solaio{1.25, 0.5, 0.2, 0.3, 0.7, QStringLiteral("Solaio"), Qt::red};
const Carico copertura{0.8, 0.1, 0.05, 0.0, 0.0, QStringLiteral("Copertura"), Qt::blue};

// Two walls on the first floor and one on a second floor: "Solaio" on
// both floors (and on a deleted polygon), "Copertura" once, an unnamed one.
struct Finestra {
    // Tests declare their Finestra before the dialog that receives the address of w. Locals are
    // destroyed in reverse order, so the window outlives the dialog.
    MainWindow w;
    TPolCar* modificato = nullptr;    // "Solaio", first floor
    TPolCar* stessoTipo = nullptr;    // "Solaio", second floor
    TPolCar* cancellato = nullptr;    // "Solaio", deleted
    TPolCar* altroTipo = nullptr;     // "Copertura"
    TPolCar* senzaNome = nullptr;     // empty type name
    TPolCar* soloCancellati = nullptr;  // "Vecchio", deleted

    Finestra()
    {
        // The second floor goes both into the window's floor list and into the scene. With it the
        // fixture can show that a change to a type is not confined to the floor being edited.
        auto* secondo = new CustomGraphicFloor(nullptr);
        w.piani.append(secondo);
        w.scene->addItem(secondo);
        auto* muro1 = new Tsetto(QLineF(0, 0, 400, 0), w.piano(0));
        auto* muro2 = new Tsetto(QLineF(0, 300, 400, 300), w.piano(0));
        auto* muro3 = new Tsetto(QLineF(0, 0, 400, 0), secondo);
        const QPolygonF r({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
        // The creation order matters: modificato and senzaNome are the first and second child of
        // the first wall, and altroTipo comes on the next wall. listaDeiTipi expects the type
        // names in just this order.
        modificato = new TPolCar(r, muro1);
        senzaNome = new TPolCar(r, muro1);
        altroTipo = new TPolCar(r, muro2);
        cancellato = new TPolCar(r, muro2);
        soloCancellati = new TPolCar(r, muro2);
        stessoTipo = new TPolCar(r, muro3);
        for (TPolCar* p : {modificato, stessoTipo, cancellato})
            assegna(p, solaio);
        assegna(altroTipo, copertura);
        assegna(senzaNome, {0, 0, 0, 1, 1, QString(), Qt::green});
        assegna(soloCancellati, {9, 9, 9, 1, 1, QStringLiteral("Vecchio"), Qt::black});
        // Deleting here means setting a flag. The polygon stays a child of its wall and keeps its
        // values, so a test can still read whether the dialog wrote to it.
        cancellato->cancellato = true;
        soloCancellati->cancellato = true;
        modificato->nome = QStringLiteral("(1-1)");
        // Both flags are cleared last, after all the building, so a flag found set later in a test
        // comes from what the dialog did.
        w.setWindowModified(false);
        w.daRicalcolare = false;
    }
};

// findChild gives null when no child of that type has the name, and callers use the result at
// once. The names passed in must therefore match the object names in the dialog's form.
QLineEdit* campo(QDialog& d, const char* nome)
{
    return d.findChild<QLineEdit*>(QLatin1String(nome));
}

QComboBox* combo(QDialog& d, const char* nome)
{
    return d.findChild<QComboBox*>(QLatin1String(nome));
}

// click() runs the connected slots before it returns, so the caller can check the results on the
// next line. A message box opened by the click appears inside this call, which is why the
// CatturaMessaggi object has to exist beforehand.
void premi(QDialog& d, QDialogButtonBox::StandardButton pulsante)
{
    d.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(pulsante)->click();
}

// The colour is shown as the background of a plain widget, so it is read from the Window role of
// its palette.
QColor coloreMostrato(QDialog& d)
{
    return d.findChild<QWidget*>(QStringLiteral("mostraColore"))->palette().color(QPalette::Window);
}

QStringList voci(const QComboBox* c)
{
    QStringList r;
    for (int i = 0; i < c->count(); ++i)
        r << c->itemText(i);
    return r;
}

// The type name is part of the text, so this constant fits only a dialog opened on a "Solaio"
// polygon.
const QString testoGruppo = QStringLiteral(
    "Attenzione!!\nIn caso di modifica dei dati dopo aver confermato le modifiche verranno applicate "
    "a tutti i carichi appartenenti al gruppo 'Solaio'");
const QString testoNuovo = QStringLiteral("In caso di conferma verrà creato un nuovo tipo di carico");

}  // namespace

void TestDialogCarPol::valoriMostrati()
{
    // Numbers are shown with a point and three decimals, so 1.25 reads "1.250".
    Finestra f;
    DialogCarPol d(&f.w);
    d.initDialog(f.modificato);
    QCOMPARE(campo(d, "g1")->text(), QStringLiteral("1.250"));
    QCOMPARE(campo(d, "g2")->text(), QStringLiteral("0.500"));
    QCOMPARE(campo(d, "q")->text(), QStringLiteral("0.200"));
    QCOMPARE(campo(d, "psiSisma")->text(), QStringLiteral("0.300"));
    QCOMPARE(campo(d, "psiVento")->text(), QStringLiteral("0.700"));
    QCOMPARE(campo(d, "tipoCarico")->text(), QStringLiteral("Solaio"));
    QCOMPARE(d.findChild<QLabel*>(QStringLiteral("numcarico"))->text(), QStringLiteral("(1-1)"));
    QCOMPARE(coloreMostrato(d), QColor(Qt::red));
    // The psi values 0.3 and 0.7 are those of category A, yet the list stays on its first entry:
    // the dialog does not work out a category from the values.
    QCOMPARE(combo(d, "psiCarichi")->currentIndex(), 0);
    QCOMPARE(d.windowTitle(), QStringLiteral("Introduzione carichi poligono"));
}

// Live polygons only, in order of first appearance; an empty name is listed
// as "Senza Nome" but the field shows it empty.
void TestDialogCarPol::listaDeiTipi()
{
    Finestra f;
    DialogCarPol d(&f.w);
    d.initDialog(f.senzaNome);
    // "Solaio" is held by two live polygons but listed once, and "Vecchio" is missing because its
    // one polygon is deleted. "Nuovo carico" is a fixed first entry and not a type in use.
    QCOMPARE(voci(combo(d, "listaCarichi")),
             QStringList({"Nuovo carico", "Solaio", "Senza Nome", "Copertura"}));
    QCOMPARE(combo(d, "listaCarichi")->currentIndex(), 0);
    QCOMPARE(campo(d, "tipoCarico")->text(), QString());
    QVERIFY(d.isPresent(QStringLiteral("Copertura")));
    // The name lookup is case sensitive, so "copertura" counts as a different type from
    // "Copertura".
    QVERIFY(!d.isPresent(QStringLiteral("copertura")));
    QVERIFY(!d.isPresent(QStringLiteral("Vecchio")));
}

void TestDialogCarPol::categoriePsi_data()
{
    // indice is the row in the category list, and sisma and vento are the texts expected in the
    // two psi fields once that row is chosen.
    QTest::addColumn<int>("indice");
    QTest::addColumn<QString>("voce");
    QTest::addColumn<QString>("sisma");
    QTest::addColumn<QString>("vento");
    QTest::newRow("A") << 1 << "A - Ambienti residenziali" << "0.300" << "0.700";
    QTest::newRow("C") << 3 << "C - Ambienti affollati" << "0.600" << "0.700";
    QTest::newRow("E") << 5 << "E - Biblioteche, archivi, magazzini ecc." << "0.800" << "1.000";
    QTest::newRow("H") << 8 << "H - Coperture" << "0.000" << "0.000";
    QTest::newRow("vento") << 9 << "Vento" << "0.000" << "0.600";
    QTest::newRow("neve alta") << 11 << "Neve (>1000 m s.l.m.)" << "0.200" << "0.700";
    QTest::newRow("scegli non cambia nulla") << 0 << "Scegli" << "0.123" << "0.456";
}

void TestDialogCarPol::categoriePsi()
{
    QFETCH(int, indice);
    QFETCH(QString, voce);
    QFETCH(QString, sisma);
    QFETCH(QString, vento);
    Finestra f;
    DialogCarPol d(&f.w);
    d.initDialog(f.modificato);
    QComboBox* c = combo(d, "psiCarichi");
    QCOMPARE(c->count(), 12);
    QCOMPARE(c->itemText(indice), voce);
    c->setCurrentIndex(7);  // start from another category, so index 0 is a change too
    // The two values are typed after the move to row 7, so whatever that move writes is replaced.
    // For row 0 they must then survive as 0.123 and 0.456; for the other rows they must give way
    // to the category's values.
    campo(d, "psiSisma")->setText(QStringLiteral("0.123"));
    campo(d, "psiVento")->setText(QStringLiteral("0.456"));
    c->setCurrentIndex(indice);
    QCOMPARE(campo(d, "psiSisma")->text(), sisma);
    QCOMPARE(campo(d, "psiVento")->text(), vento);
}

void TestDialogCarPol::sceltaDiUnTipo_data()
{
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<bool>("caricato");
    QTest::newRow("tipo esistente") << "Copertura" << true;
    // Only a polygon literally named "Senza Nome" would load.
    QTest::newRow("senza nome") << "Senza Nome" << false;
}

void TestDialogCarPol::sceltaDiUnTipo()
{
    QFETCH(QString, tipo);
    QFETCH(bool, caricato);
    Finestra f;
    DialogCarPol d(&f.w);
    d.initDialog(f.modificato);
    QComboBox* lista = combo(d, "listaCarichi");
    // The row is looked up by text, so the test does not depend on where the type stands in the
    // list.
    lista->setCurrentIndex(lista->findText(tipo));
    if (caricato) {
        QCOMPARE(campo(d, "g1")->text(), QStringLiteral("0.800"));
        QCOMPARE(campo(d, "q")->text(), QStringLiteral("0.050"));
        QCOMPARE(campo(d, "psiVento")->text(), QStringLiteral("0.000"));
        QCOMPARE(campo(d, "tipoCarico")->text(), QStringLiteral("Copertura"));
        QCOMPARE(coloreMostrato(d), QColor(Qt::blue));
    } else {
        // "Senza Nome" is a label for an empty name. Choosing it finds no polygon with that name,
        // and the fields keep the values of the polygon being edited.
        QCOMPARE(campo(d, "g1")->text(), QStringLiteral("1.250"));
        QCOMPARE(campo(d, "tipoCarico")->text(), QStringLiteral("Solaio"));
        QCOMPARE(coloreMostrato(d), QColor(Qt::red));
    }
}

// The changed values reach every polygon of the type on every floor,
// deleted ones included, and no other type.
void TestDialogCarPol::tipoModificatoApplicatoAlGruppo()
{
    Finestra f;
    DialogCarPol d(&f.w);
    d.initDialog(f.modificato);
    QSignalSpy chiuso(&d, &QDialog::finished);
    campo(d, "g1")->setText(QStringLiteral("2"));
    // A decimal comma is accepted as well as a point: "0,6" has to arrive as 0.6.
    campo(d, "psiSisma")->setText(QStringLiteral("0,6"));

    CatturaMessaggi cattura(QMessageBox::Ok);
    premi(d, QDialogButtonBox::Ok);

    QCOMPARE(cattura.quanti(), 1);
    QCOMPARE(cattura.boxes().at(0).testo, testoGruppo);
    QCOMPARE(cattura.boxes().at(0).informativo, QStringLiteral("Accetti la modifica??"));
    QCOMPARE(cattura.boxes().at(0).pulsanti, QMessageBox::Ok | QMessageBox::Discard);
    QCOMPARE(chiuso.count(), 1);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    // Only the two edited values differ from solaio: g1 goes from 1.25 to 2 and the seismic psi
    // from 0.3 to 0.6. The other three must come through unchanged.
    const QVector<double> attesi{2.0, 0.5, 0.2, 0.6, 0.7};
    for (TPolCar* p : {f.modificato, f.stessoTipo, f.cancellato})
        QCOMPARE(valori(p), attesi);
    QCOMPARE(valori(f.altroTipo), QVector<double>({0.8, 0.1, 0.05, 0.0, 0.0}));
    QVERIFY(f.w.isWindowModified());
    QVERIFY(f.w.daRicalcolare);
}

void TestDialogCarPol::gruppoRifiutatoNonScriveNulla()
{
    // Declining the question leaves the dialog open with nothing written. A second polygon of the
    // type is checked too, because an accepted change would have reached it.
    Finestra f;
    DialogCarPol d(&f.w);
    d.initDialog(f.modificato);
    QSignalSpy chiuso(&d, &QDialog::finished);
    campo(d, "g1")->setText(QStringLiteral("2"));
    CatturaMessaggi cattura(QMessageBox::Discard);
    premi(d, QDialogButtonBox::Ok);
    QCOMPARE(cattura.quanti(), 1);
    QCOMPARE(chiuso.count(), 0);
    QCOMPARE(f.modificato->PesoProprio, 1.25);
    QCOMPARE(f.stessoTipo->PesoProprio, 1.25);
    QVERIFY(!f.w.isWindowModified());
}

void TestDialogCarPol::nuovoTipo_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<int>("risposta");
    QTest::newRow("confermato") << "Balcone" << int(QMessageBox::Ok);
    // The fixture has a live polygon with an empty name, yet an empty name is still treated as a
    // new type and raises the new type question, not the group one.
    QTest::newRow("nome vuoto confermato") << "" << int(QMessageBox::Ok);
    // A name used only by deleted polygons is a new type.
    QTest::newRow("solo cancellati") << "Vecchio" << int(QMessageBox::Ok);
    QTest::newRow("rifiutato") << "Balcone" << int(QMessageBox::Discard);
}

// A new type is written into the edited polygon only; declined, the dialog
// stays open and nothing is written.
void TestDialogCarPol::nuovoTipo()
{
    QFETCH(QString, nome);
    QFETCH(int, risposta);
    Finestra f;
    DialogCarPol d(&f.w);
    d.initDialog(f.modificato);
    QSignalSpy chiuso(&d, &QDialog::finished);
    campo(d, "tipoCarico")->setText(nome);
    campo(d, "q")->setText(QStringLiteral("0.4"));

    // The answer travels through the data table as an int and is turned back into a button here.
    CatturaMessaggi cattura{QMessageBox::StandardButton(risposta)};
    premi(d, QDialogButtonBox::Ok);

    QCOMPARE(cattura.quanti(), 1);
    QCOMPARE(cattura.boxes().at(0).testo, testoNuovo);
    QCOMPARE(cattura.boxes().at(0).informativo, QStringLiteral("Confermi?"));
    const bool confermato = risposta == QMessageBox::Ok;
    QCOMPARE(chiuso.count(), confermato ? 1 : 0);
    QCOMPARE(f.modificato->Descrizione, confermato ? nome : QStringLiteral("Solaio"));
    QCOMPARE(f.modificato->CarichiEser, confermato ? 0.4 : 0.2);
    // Giving the edited polygon a new name takes it out of its group, so the other "Solaio"
    // polygon keeps 0.2 while this one gets 0.4.
    QCOMPARE(f.stessoTipo->CarichiEser, 0.2);
    // In the "Vecchio" row the deleted polygon bears the very name just typed, and its 9.0 must
    // still not be overwritten.
    QCOMPARE(f.soloCancellati->CarichiEser, 9.0);
    QCOMPARE(f.w.isWindowModified(), confermato);
    QCOMPARE(bool(f.w.daRicalcolare), confermato);
}

void TestDialogCarPol::nienteCambiatoChiudeSenzaScrivere()
{
    Finestra f;
    // The field shows this value as "1.250", so writing the text back would turn 1.250004 into
    // 1.25. The last comparison is fine enough to see that difference, and so proves that an
    // unedited field is not stored.
    f.modificato->PesoProprio = 1.250004;
    DialogCarPol d(&f.w);
    d.initDialog(f.modificato);
    QSignalSpy chiuso(&d, &QDialog::finished);
    CatturaMessaggi cattura(QMessageBox::Ok);
    premi(d, QDialogButtonBox::Ok);
    QCOMPARE(cattura.quanti(), 0);
    QCOMPARE(chiuso.count(), 1);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(f.modificato->PesoProprio, 1.250004);
}

void TestDialogCarPol::campoRifiutatoNonScriveNulla_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("testo");
    QTest::addColumn<QString>("messaggio");
    // The psi rows step just outside the range from 0 to 1 at either end, and the last row is text
    // that cannot be evaluated at all.
    QTest::newRow("psi sisma oltre 1") << "psiSisma" << "1.001" << "Valore troppo grande";
    QTest::newRow("psi vento negativo") << "psiVento" << "-0.1" << "Valore troppo piccolo";
    QTest::newRow("Q non numero") << "q" << "abc" << "errore espressione algebrica";
}

// Fields before the refused one are not written either.
void TestDialogCarPol::campoRifiutatoNonScriveNulla()
{
    QFETCH(QString, nome);
    QFETCH(QString, testo);
    QFETCH(QString, messaggio);
    Finestra f;
    DialogCarPol d(&f.w);
    d.initDialog(f.modificato);
    QSignalSpy chiuso(&d, &QDialog::finished);
    // These two values are valid and differ from the fixture's 1.25 and 0.5. If the dialog stored
    // fields one at a time as it checked them, the final comparison would find 5 in the first two
    // places.
    campo(d, "g1")->setText(QStringLiteral("5"));
    campo(d, "g2")->setText(QStringLiteral("5"));
    campo(d, qPrintable(nome))->setText(testo);
    CatturaMessaggi cattura(QMessageBox::Ok);
    premi(d, QDialogButtonBox::Ok);
    QCOMPARE(cattura.quanti(), 1);
    QVERIFY2(cattura.boxes().at(0).testo.endsWith(messaggio), qPrintable(cattura.boxes().at(0).testo));  // named after its field
    QCOMPARE(chiuso.count(), 0);
    QCOMPARE(valori(f.modificato), QVector<double>({1.25, 0.5, 0.2, 0.3, 0.7}));
}

// A negative load is refused on leaving its field; OK itself takes one once
// another field's check has passed.
void TestDialogCarPol::controlloDelCampoBloccaOk()
{
    Finestra f;
    DialogCarPol d(&f.w);
    d.initDialog(f.modificato);
    QSignalSpy chiuso(&d, &QDialog::finished);
    CatturaMessaggi cattura(QMessageBox::Ok);
    campo(d, "g2")->setText(QStringLiteral("-1"));
    // setText() does not emit editingFinished, so the test emits it by hand to stand for the user
    // leaving the field.
    emit campo(d, "g2")->editingFinished();
    QCOMPARE(cattura.quanti(), 1);
    QCOMPARE(cattura.boxes().at(0).informativo, QStringLiteral("Deve essere maggiore di 0.000"));
    premi(d, QDialogButtonBox::Ok);
    // The count is still 1: this OK is ignored silently, with no second message.
    QCOMPARE(cattura.quanti(), 1);
    QCOMPARE(chiuso.count(), 0);

    // The earlier refusal is held for the dialog as a whole, not for each field. A passing check
    // on the untouched psiVento, still 0.700, is enough to let OK through again.
    emit campo(d, "psiVento")->editingFinished();
    premi(d, QDialogButtonBox::Ok);
    QCOMPARE(chiuso.count(), 1);
    QCOMPARE(f.modificato->CarichiPerm, -1.0);
}

void TestDialogCarPol::annullaNonScriveNulla()
{
    Finestra f;
    DialogCarPol d(&f.w);
    d.initDialog(f.modificato);
    campo(d, "g1")->setText(QStringLiteral("7"));
    // Both a value and the type name are changed, so OK would have had something to write. Cancel
    // drops both without asking.
    campo(d, "tipoCarico")->setText(QStringLiteral("Copertura"));
    CatturaMessaggi cattura(QMessageBox::Ok);
    premi(d, QDialogButtonBox::Cancel);
    QCOMPARE(cattura.quanti(), 0);
    QCOMPARE(d.result(), int(QDialog::Rejected));
    QCOMPARE(valori(f.modificato), QVector<double>({1.25, 0.5, 0.2, 0.3, 0.7}));
    QCOMPARE(f.modificato->Descrizione, QStringLiteral("Solaio"));
    QVERIFY(!f.w.isWindowModified());
}

// The test class is declared in a source file, so the moc output for its Q_OBJECT has to be
// included after the class.
PILASTRIX_TEST_MAIN(TestDialogCarPol)
#include "tst_dialogcarpol.moc"
