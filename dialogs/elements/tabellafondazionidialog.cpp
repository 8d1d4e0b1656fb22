/*
 * Supplies the foundation strips' side of the shared element table: the constructor describes the
 * number columns, and the overrides tell the base which strips to list, where new ones go and what
 * a first row starts from. Listing and creation both rest on padreNuovi(), so a foundation floor
 * that is absent or sits in another scene gives no rows and no parent for new ones.
 */
#include "dialogs/elements/tabellafondazionidialog.h"

#include <QDebug>

#include "app/mainwindow.h"
#include "editor/scene.h"
#include "model/customgraphicfloor.h"
#include "model/tfondrec.h"
#include "model/tipoelemento.h"
#include "ui_tabellafondazionidialog.h"
#include "model/registro.h"

namespace {
// As a bound of plus or minus 1e99 it lets through any ordinary number, negative ones included.
constexpr double illimitato = 1e99;
}  // namespace

TabellaFondazioniDialog::TabellaFondazioniDialog(QWidget* parent)
    : TabellaElementiDialog(parent), ui(new Ui_TabellaFondazioniDialog)
{
    ui->setupUi(this);
    const Formatter lunghezza = mainWindow->FormatLunghezza();
    const Formatter pressione = mainWindow->FormatPressione();
    // impostaLarghezze() reaches Spessore and Altezza by their positions 0 and 2, so a change of
    // order here must be carried there too.
    colonne = {
        {tr("Spessore"), lunghezza, 0.01, 1e6, &Tsetto::Ly},
        {tr("Lunghezza"), lunghezza, 0.01, 1e6, &Tsetto::Lx},
        {tr("Altezza"), lunghezza, 0.01, 1e4, &Tsetto::Lz},
        {tr("Angolo"), mainWindow->FormatAngle(), -360, 360, &Tsetto::angolo},
        {tr("X0"), lunghezza, -illimitato, illimitato, &Tsetto::Xg},
        {tr("Y0"), lunghezza, -illimitato, illimitato, &Tsetto::Yg},
        {tr("Pr. Permanenti"), pressione, -illimitato, illimitato, &Tsetto::PrPermanente},
        {tr("Pr. Esercizio"), pressione, -illimitato, illimitato, &Tsetto::PrEsercizio},
    };
    // Eight numbers plus material and hatch make 10 columns; strips add no widgets of their own.
    ui->tableWidget->setColumnCount(colonne.size() + 2);
    collegaTabella(ui->tableWidget, ui->Aggiungi);
}

TabellaFondazioniDialog::~TabellaFondazioniDialog()
{
    delete ui;
}

QList<Tsetto*> TabellaFondazioniDialog::elementiVivi() const
{
    QList<Tsetto*> strisce;
    CustomGraphicFloor* fondazioni = padreNuovi();
    if (!fondazioni)
        return strisce;
    for (QGraphicsItem* figlio : fondazioni->childItems()) {
        qCDebug(registroDialoghi) << "Tipo elemento:" << figlio->type() << "fondazione" << tipoDi(TipoElemento::Tfondrec);
        // The type test comes first because the cast below is unchecked, and deleted strips can
        // still be children of the floor.
        if (eDiTipo(figlio, TipoElemento::Tfondrec) && !eCancellato(figlio))
            strisce.append(static_cast<Tsetto*>(figlio));
    }
    return strisce;
}

CustomGraphicFloor* TabellaFondazioniDialog::padreNuovi() const
{
    CustomGraphicFloor* f = mainWindow->pianoFondazioni;
    return f && scene && f->scene() == scene ? f : nullptr;
}

Tsetto* TabellaFondazioniDialog::creaElemento(CustomGraphicFloor* padre) const
{
    return new Tfondrec(QLineF(0, 0, 100, 100), padre);
}

QString TabellaFondazioniDialog::testoMacro() const
{
    return tr("Modifica fondazioni");
}

void TabellaFondazioniDialog::numera()
{
    scene->NumeraFondazioni();
}

void TabellaFondazioniDialog::modelloPredefinito(Tsetto& modello) const
{
    const DatiSettoDefault d = mainWindow->defaultFondazione;
    // Only the thickness is divided: a default of 30 becomes 0.3, while the height is taken as it
    // stands.
    modello.Ly = d.spessore / 100;
    modello.Lx = 1.0;
    modello.Lz = d.altezza;
    modello.NumMat = d.materiale;
}

void TabellaFondazioniDialog::impostaLarghezze()
{
    ui->tableWidget->setColumnWidth(0, 60);
    ui->tableWidget->setColumnWidth(2, 60);
    ui->tableWidget->setColumnWidth(colonnaMateriale(), 150);
}
