/*
 * Supplies the walls' side of the shared element table: eleven number columns described in the
 * constructor, then a check box and a constraint combo that this class builds, copies and reads
 * back itself. The base calls the overrides to list the walls of the current floor, fill or copy a
 * row's widgets and write them to an element. Without a scene or a live current floor the list is
 * empty and new walls have no parent.
 */
#include "dialogs/elements/tabellasettidialog.h"

#include <QCheckBox>
#include <QDebug>

#include "app/mainwindow.h"
#include "editor/scene.h"
#include "model/customgraphicfloor.h"
#include "model/tipoelemento.h"
#include "model/tsetto.h"
#include "ui_tabellasettidialog.h"
#include "model/registro.h"

namespace {
constexpr double illimitato = 1e99;
// The numbers take columns 0 to 10, so the two widgets stand at 11 and 12, ahead of the material.
// Adding or removing a number column in the constructor shifts both constants.
constexpr int colonnaEsterno = 11;
constexpr int colonnaVincolo = 12;
// The model's values differ from the combo's positions: Mensola is value 1 at index 0, Incastro
// value 2 at index 1. Reading and writing must both translate.
constexpr int vincoloIncastro = 2;
constexpr int vincoloMensola = 1;
constexpr int indiceIncastro = 1;
}  // namespace

TabellaSettiDialog::TabellaSettiDialog(QWidget* parent)
    : TabellaElementiDialog(parent), ui(new Ui_TabellaSettiDialog)
{
    ui->setupUi(this);
    // The order matters: indiceIncastro counts on Incastro being the second entry.
    vincoli.addItem(tr("Mensola"));
    vincoli.addItem(tr("Incastro"));

    const Formatter lunghezza = mainWindow->FormatLunghezza();
    const Formatter pressione = mainWindow->FormatPressione();
    const Formatter forze = mainWindow->FormatForze();
    colonne = {
        {tr("Spessore"), lunghezza, 0.01, 1e6, &Tsetto::Ly},
        {tr("Lunghezza"), lunghezza, 0.01, 1e6, &Tsetto::Lx},
        {tr("Altezza"), lunghezza, 0.01, 1e4, &Tsetto::Lz},
        {tr("Angolo"), mainWindow->FormatAngle(), -360, 360, &Tsetto::angolo},
        {tr("X0"), lunghezza, -illimitato, illimitato, &Tsetto::Xg},
        {tr("Y0"), lunghezza, -illimitato, illimitato, &Tsetto::Yg},
        {tr("Risega"), lunghezza, -illimitato, illimitato, &Tsetto::risega},
        {tr("Pr. Permanenti"), pressione, -illimitato, illimitato, &Tsetto::PrPermanente},
        {tr("Pr. Esercizio"), pressione, -illimitato, illimitato, &Tsetto::PrEsercizio},
        {tr("Forza Spingente"), forze, -illimitato, illimitato, &Tsetto::ForzaSuperioreSpingente},
        {tr("Forza Resistente"), forze, -illimitato, illimitato, &Tsetto::ForzaSuperioreResistente},
    };
    collegaTabella(ui->tableWidget, ui->Aggiungi);
}

TabellaSettiDialog::~TabellaSettiDialog()
{
    delete ui;
}

QList<Tsetto*> TabellaSettiDialog::elementiVivi() const
{
    QList<Tsetto*> setti;
    CustomGraphicFloor* piano = padreNuovi();
    if (!piano)
        return setti;
    for (QGraphicsItem* figlio : piano->childItems()) {
        qCDebug(registroDialoghi) << "Tipo elemento:" << figlio->type() << "setto" << tipoDi(TipoElemento::Tsetto);
        // Other kinds of element share the floor, so the type is settled before the unchecked
        // cast; deleted walls are skipped though still children.
        if (eDiTipo(figlio, TipoElemento::Tsetto) && !eCancellato(figlio))
            setti.append(static_cast<Tsetto*>(figlio));
    }
    return setti;
}

CustomGraphicFloor* TabellaSettiDialog::padreNuovi() const
{
    return scene ? scene->pianoCorrenteVivo() : nullptr;
}

Tsetto* TabellaSettiDialog::creaElemento(CustomGraphicFloor* padre) const
{
    return new Tsetto(QLineF(0, 0, 100, 100), padre);
}

QString TabellaSettiDialog::testoMacro() const
{
    return tr("Modifica setti");
}

void TabellaSettiDialog::numera()
{
    scene->NumeraSetti();
}

void TabellaSettiDialog::modelloPredefinito(Tsetto& modello) const
{
    const DatiSettoDefault d = mainWindow->SettoDefault();
    // A default thickness of 25 becomes 0.25, while the height is not scaled.
    modello.Ly = d.spessore / 100;
    modello.Lx = 1.0;
    modello.Lz = d.altezza;
    modello.NumMat = d.materiale;
    modello.vincolo = d.vincolo;
    modello.esterno = d.esterno;
}

QStringList TabellaSettiDialog::intestazioniProprie() const
{
    return {tr("Esterno"), tr("Vincolo")};
}

void TabellaSettiDialog::mettiColonneProprie(int riga, bool esterno, int indiceVincolo)
{
    auto* spunta = new QCheckBox;
    spunta->setChecked(esterno);
    // The table takes ownership of the widget and drops the one the cell held before, so a row can
    // be filled again without deleting anything here.
    ui->tableWidget->setCellWidget(riga, colonnaEsterno, spunta);
    auto* combo = new QComboBox;
    for (int i = 0; i < vincoli.count(); ++i)
        combo->addItem(vincoli.itemText(i));
    combo->setCurrentIndex(indiceVincolo);
    ui->tableWidget->setCellWidget(riga, colonnaVincolo, combo);
}

void TabellaSettiDialog::riempiColonneProprie(int riga, const Tsetto& setto)
{
    // Any constraint other than 2 shows as Mensola, and scriviColonneProprie() then writes it as
    // 1.
    mettiColonneProprie(riga, setto.esterno, setto.vincolo == vincoloIncastro ? indiceIncastro : 0);
}

void TabellaSettiDialog::copiaColonneProprie(int da, int a)
{
    const auto* spunta = qobject_cast<QCheckBox*>(ui->tableWidget->cellWidget(da, colonnaEsterno));
    const auto* combo = qobject_cast<QComboBox*>(ui->tableWidget->cellWidget(da, colonnaVincolo));
    // Copies what the source row shows now, including edits not yet applied to its wall. A missing
    // widget counts as unchecked or as index 0.
    mettiColonneProprie(a, spunta && spunta->isChecked(), combo ? combo->currentIndex() : 0);
}

void TabellaSettiDialog::scriviColonneProprie(int riga, Tsetto* setto)
{
    const auto* spunta = qobject_cast<QCheckBox*>(ui->tableWidget->cellWidget(riga, colonnaEsterno));
    const auto* combo = qobject_cast<QComboBox*>(ui->tableWidget->cellWidget(riga, colonnaVincolo));
    setto->vincolo = combo && combo->currentIndex() == indiceIncastro ? vincoloIncastro : vincoloMensola;
    setto->esterno = spunta && spunta->isChecked();
}

void TabellaSettiDialog::impostaLarghezze()
{
    // Thickness, height, offset (Risega) and the check box get the narrow width; the numbers are
    // positions in the constructor's column list.
    for (int c : {0, 2, 6, colonnaEsterno})
        ui->tableWidget->setColumnWidth(c, 60);
    ui->tableWidget->setColumnWidth(colonnaMateriale(), 150);
}
