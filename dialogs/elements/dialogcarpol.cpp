/*
 * Shows one load polygon's values, checks what is typed and writes it back to that polygon or to
 * all those with its type name. initDialog must run first, since it sets the polygon the slots
 * read and fills the list of known names. Picking a listed type copies the values of a matching
 * polygon into the fields alone. The model changes only in on_buttonBox_accepted, which parses the
 * fields again and tells apart a new name, no change and a group change, asking before the first
 * and the last. Until then the chosen colour waits in coloreScelto.
 */
#include "dialogs/elements/dialogcarpol.h"

#include <QColorDialog>
#include <QDebug>
#include <QMessageBox>

#include <cmath>

#include "app/mainwindow.h"
#include "app/messaggi.h"
#include "model/customgraphicfloor.h"
#include "model/tipoelemento.h"
#include "model/tpolcar.h"
#include "ui_dialogcarpol.h"
#include "model/registro.h"

namespace {
constexpr double illimitato = 1e99;
// Below this a typed load or coefficient counts as unchanged.
constexpr double tolleranza = 1e-5;
const QString senzaNome = QStringLiteral("Senza Nome");

// NTC Table 2.5.I: psi2 for the seismic and psi0 for the wind combination,
// by category ("A - Ambienti residenziali" first).
constexpr double psiSismaCategoria[] = {0.3, 0.3, 0.6, 0.6, 0.8, 0.6, 0.3, 0.0, 0.0, 0.0, 0.2};
// Same order and length as the table above, since one position reads both; numeroCategorie is
// taken from the first table alone, so a category must be added to the two together.
constexpr double psiVentoCategoria[] = {0.7, 0.7, 0.7, 0.7, 1.0, 0.7, 0.7, 0.0, 0.6, 0.5, 0.7};
constexpr int numeroCategorie = int(sizeof(psiSismaCategoria) / sizeof(psiSismaCategoria[0]));

// Every load polygon under every wall of every floor of the window, deleted
// ones included: a load type's group reaches them too.
template <typename Azione>
void perOgniCarico(const MainWindow* finestra, Azione azione)
{
    for (CustomGraphicFloor* piano : finestra->piani) {
        for (QGraphicsItem* figlio : piano->childItems()) {
            if (!eDiTipo(figlio, TipoElemento::Tsetto))
                continue;
            for (QGraphicsItem* elemento : figlio->childItems())
                if (eDiTipo(elemento, TipoElemento::TPolCar))
                    azione(static_cast<TPolCar*>(elemento));
        }
    }
}
}  // namespace

DialogCarPol::DialogCarPol(QWidget* parent)
    : QDialog(parent), ui(new Ui_DialogCarPol), finestra(qobject_cast<MainWindow*>(parent))
{
    // qobject_cast gives null for a parent of another class, and the methods below use finestra
    // without testing it.
    Q_ASSERT(finestra);
    ui->setupUi(this);
}

DialogCarPol::~DialogCarPol()
{
    delete ui;
}

void DialogCarPol::initDialog(TPolCar* polygon)
{
    poligono = polygon;
    coloreScelto = poligono->colore;
    const Formatter carichi = finestra->FormatCarichi();
    ui->g1->setText(carichi.formatReal(poligono->PesoProprio));
    ui->g2->setText(carichi.formatReal(poligono->CarichiPerm));
    ui->q->setText(carichi.formatReal(poligono->CarichiEser));
    ui->numcarico->setText(poligono->nome);
    const Formatter coefficienti = finestra->FormatCoefficienti();
    ui->psiSisma->setText(coefficienti.formatReal(poligono->psiSisma));
    ui->psiVento->setText(coefficienti.formatReal(poligono->psiVento));
    ui->tipoCarico->setText(poligono->Descrizione);
    dipingiColore();
    creaMenuCarichi();
    // setText does not emit editingFinished, so no check has run on the values just written; they
    // count as valid until a field is edited.
    valido = true;
}

void DialogCarPol::creaMenuCarichi()
{
    // isPresent searches the list while it is being built, so each name enters once, in order of
    // first appearance: types A, B, A give A, B.
    nomiCarichi.clear();
    for (CustomGraphicFloor* piano : finestra->piani) {
        for (QGraphicsItem* figlio : piano->childItems()) {
            qCDebug(registroDialoghi) << "Tipo: " << figlio->type();
            if (!eDiTipo(figlio, TipoElemento::Tsetto))
                continue;
            for (QGraphicsItem* elemento : figlio->childItems()) {
                if (!eDiTipo(elemento, TipoElemento::TPolCar) || eCancellato(elemento))
                    continue;
                const QString& tipo = static_cast<TPolCar*>(elemento)->Descrizione;
                const QString nome = tipo.isEmpty() ? senzaNome : tipo;
                if (!isPresent(nome))
                    nomiCarichi.append(nome);
            }
        }
    }
    // Clearing and refilling moves the current index to -1 and then to 0.
    // on_listaCarichi_currentIndexChanged ignores both, so rebuilding the list leaves the fields
    // as they are.
    ui->listaCarichi->clear();
    ui->listaCarichi->addItem(QStringLiteral("Nuovo carico"));
    ui->listaCarichi->addItems(nomiCarichi);
}

bool DialogCarPol::isPresent(const QString& nome) const
{
    return nomiCarichi.contains(nome, Qt::CaseSensitive);
}

void DialogCarPol::dipingiColore()
{
    QPalette tavolozza = palette();
    tavolozza.setBrush(QPalette::All, QPalette::Window, QBrush(coloreScelto, Qt::SolidPattern));
    // A plain widget paints the Window brush of its palette only with auto fill on; without it the
    // colour would not show.
    ui->mostraColore->setAutoFillBackground(true);
    ui->mostraColore->setPalette(tavolozza);
}

void DialogCarPol::controllaCarico(QLineEdit* campo)
{
    // The number is dropped: only the outcome is kept here, and on_buttonBox_accepted reads the
    // field again.
    double valore = 0;
    valido = finestra->FormatCarichi().lineEditToReal(campo, 0, illimitato, valore);
}

void DialogCarPol::controllaCoefficiente(QLineEdit* campo)
{
    double valore = 0;
    valido = finestra->FormatCoefficienti().lineEditToReal(campo, 0, 1, valore);
}

void DialogCarPol::on_g1_editingFinished()
{
    controllaCarico(ui->g1);
}

void DialogCarPol::on_g2_editingFinished()
{
    controllaCarico(ui->g2);
}

void DialogCarPol::on_q_editingFinished()
{
    controllaCarico(ui->q);
}

void DialogCarPol::on_psiSisma_editingFinished()
{
    controllaCoefficiente(ui->psiSisma);
}

void DialogCarPol::on_psiVento_editingFinished()
{
    controllaCoefficiente(ui->psiVento);
}

void DialogCarPol::on_psiCarichi_currentIndexChanged(int index)
{
    // Index 0 has no row in the tables, so index i reads position i - 1: index 3 gives psi2 0.6
    // and psi0 0.7, and index 11 is the last one accepted.
    if (index < 1 || index > numeroCategorie)
        return;
    const Formatter coefficienti = finestra->FormatCoefficienti();
    ui->psiSisma->setText(coefficienti.formatReal(psiSismaCategoria[index - 1]));
    ui->psiVento->setText(coefficienti.formatReal(psiVentoCategoria[index - 1]));
}

void DialogCarPol::on_listaCarichi_currentIndexChanged(int index)
{
    if (index <= 0)
        return;
    const QString tipo = ui->listaCarichi->currentText();
    const TPolCar* modello = nullptr;
    // The first match in floor, wall and polygon order lends its values. perOgniCarico cannot stop
    // early, so the test on modello passes over the later ones.
    perOgniCarico(finestra, [&](TPolCar* p) {
        if (!modello && p->Descrizione == tipo)
            modello = p;
    });
    if (modello)
        mostraCarichi(modello);
}

// Changes the fields and coloreScelto only; poligono keeps its stored values until OK.
void DialogCarPol::mostraCarichi(const TPolCar* modello)
{
    const Formatter carichi = finestra->FormatCarichi();
    ui->g1->setText(carichi.formatReal(modello->PesoProprio));
    ui->g2->setText(carichi.formatReal(modello->CarichiPerm));
    ui->q->setText(carichi.formatReal(modello->CarichiEser));
    const Formatter coefficienti = finestra->FormatCoefficienti();
    ui->psiSisma->setText(coefficienti.formatReal(modello->psiSisma));
    ui->psiVento->setText(coefficienti.formatReal(modello->psiVento));
    ui->tipoCarico->setText(modello->Descrizione);
    coloreScelto = modello->colore;
    dipingiColore();
}

void DialogCarPol::on_colore_clicked()
{
    // The chooser starts from the stored colour, not from one picked earlier.
    const QColor colore = QColorDialog::getColor(poligono->colore, this, QString());
    // A cancelled chooser returns an invalid colour, and the earlier choice stands.
    if (!colore.isValid())
        return;
    coloreScelto = colore;
    dipingiColore();
}

// Name and colour must match exactly, the five numbers within tolleranza: 2.000005 against 2
// counts as unchanged, 2.0001 as changed.
bool DialogCarPol::diversoDaPoligono(const Carichi& c, const QString& nome) const
{
    const auto diverso = [](double a, double b) { return std::fabs(a - b) >= tolleranza; };
    return nome != poligono->Descrizione || diverso(c.Q, poligono->CarichiEser)
        || diverso(c.G2, poligono->CarichiPerm) || diverso(c.G1, poligono->PesoProprio)
        || diverso(c.psiVento, poligono->psiVento) || diverso(c.psiSisma, poligono->psiSisma)
        || coloreScelto != poligono->colore;
}

// Descrizione is not written here: the caller names the edited polygon itself, and the other
// members of the group already bear the name.
void DialogCarPol::scrivi(TPolCar* p, const Carichi& c) const
{
    p->PesoProprio = c.G1;
    p->CarichiPerm = c.G2;
    p->CarichiEser = c.Q;
    p->psiSisma = c.psiSisma;
    p->psiVento = c.psiVento;
    p->colore = coloreScelto;
    p->update();
}

void DialogCarPol::segnaModificato()
{
    finestra->setWindowModified(true);
    finestra->daRicalcolare = true;
}

void DialogCarPol::on_buttonBox_accepted()
{
    if (!valido || !poligono)
        return;

    const Formatter carichi = finestra->FormatCarichi();
    const Formatter coefficienti = finestra->FormatCoefficienti();
    Carichi c;
    // The values go into c first, so the model is untouched unless all five fields can be read;
    // the chain stops at the first one that fails.
    const bool letti = carichi.lineEditToReal(ui->g1, -illimitato, illimitato, c.G1)
        && carichi.lineEditToReal(ui->g2, -illimitato, illimitato, c.G2)
        && carichi.lineEditToReal(ui->q, -illimitato, illimitato, c.Q)
        && coefficienti.lineEditToReal(ui->psiSisma, 0, 1, c.psiSisma)
        && coefficienti.lineEditToReal(ui->psiVento, 0, 1, c.psiVento);
    if (!letti)
        return;

    const QString nome = ui->tipoCarico->text();
    // A name missing from the list founds a new type. Only this polygon is written, and the others
    // of its former group keep their name and values.
    if (!isPresent(nome)) {
        QMessageBox box;
        box.setText(QStringLiteral("In caso di conferma verrà creato un nuovo tipo di carico"));
        box.setInformativeText(QStringLiteral("Confermi?"));
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Discard);
        // Discard is the default button, so pressing Enter by habit does not create a type.
        box.setDefaultButton(QMessageBox::Discard);
        // Declining keeps the dialog open: a new polygon must not be kept
        // with loads the user never confirmed.
        if (Messaggi::esegui(box) != QMessageBox::Ok)
            return;
        scrivi(poligono, c);
        poligono->Descrizione = nome;
        segnaModificato();
        done(QDialog::Accepted);
        return;
    }

    // With nothing changed the dialog closes as accepted without asking, and the document is not
    // marked as modified here.
    if (!diversoDaPoligono(c, nome)) {
        done(QDialog::Accepted);
        return;
    }

    QMessageBox box;
    box.setText(QStringLiteral("Attenzione!!\nIn caso di modifica dei dati dopo aver confermato le "
                               "modifiche verranno applicate a tutti i carichi appartenenti al gruppo '")
                + nome + QStringLiteral("'"));
    box.setInformativeText(QStringLiteral("Accetti la modifica??"));
    box.setStandardButtons(QMessageBox::Ok | QMessageBox::Discard);
    box.setDefaultButton(QMessageBox::Discard);
    if (Messaggi::esegui(box) != QMessageBox::Ok)
        return;

    // The polygon takes the name first and so joins the group it is about to change. If one of
    // type A is given the existing name B and Q = 3, every B polygon gets Q = 3 and the remaining
    // A polygons stay as they were.
    poligono->Descrizione = nome;
    scrivi(poligono, c);
    perOgniCarico(finestra, [&](TPolCar* p) {
        if (p->Descrizione == nome)
            scrivi(p, c);
    });
    segnaModificato();
    done(QDialog::Accepted);
}
