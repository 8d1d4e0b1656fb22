#include "dialogs/elements/parametrifondazionedialog.h"

#include <QtMath>

#include "app/mainwindow.h"
#include "dialogs/elements/assesetto.h"
#include "dialogs/elements/sceltamateriale.h"
#include "model/formatter.h"
#include "model/tfondrec.h"
#include "ui_parametrifondazionedialog.h"

namespace {
constexpr double misuraMinima = 0.01;        // m
constexpr double misuraMassimaCampo = 1000;  // m, check on leaving a field
constexpr double lunghezzaMassima = 1e6;     // m, check at OK
constexpr double altezzaMassima = 1e4;       // m, check at OK
constexpr double angoloMassimoCampo = 180.0;
constexpr double angoloMassimo = 360.0;
constexpr double illimitato = 1e99;
}  // namespace

ParametriFondazioneDialog::ParametriFondazioneDialog(QWidget* parent)
    : QDialog(parent), ui(new Ui_ParametriFondazioneDialog), finestra(qobject_cast<MainWindow*>(parent))
{
    Q_ASSERT(finestra);
    ui->setupUi(this);
}

ParametriFondazioneDialog::~ParametriFondazioneDialog()
{
    delete ui;
}

void ParametriFondazioneDialog::initDialog(Tfondrec* strip)
{
    fondazione = strip;
    const Formatter lunghezze = finestra->FormatLunghezza();

    fondazione->Ly = 2 * fondazione->semiLarghezza / 100;
    ui->spessore->setText(lunghezze.formatReal(fondazione->Ly));
    fondazione->Lx = fondazione->line().length() / 100;
    ui->numfondazione->setText(fondazione->nome);
    ui->lunghezza->setText(lunghezze.formatReal(fondazione->Lx));
    ui->Altezza->setText(lunghezze.formatReal(fondazione->Lz));
    // A strip's direction is shown folded into [-90, 90]: the axis has no side.
    ui->Angolo->setText(finestra->FormatAngle().formatReal(angoloAsseInGradi(fondazione->line(), false)));

    const QPointF centro = centroCorpo(fondazione);
    fondazione->Xg = centro.x() / 100;
    fondazione->Yg = -centro.y() / 100;
    ui->X0->setText(lunghezze.formatReal(fondazione->Xg));
    ui->Y0->setText(lunghezze.formatReal(fondazione->Yg));

    mostraRetinoMateriale(ui->retino, finestra, fondazione->NumMat);
    riempiComboMateriali(ui->comboBox, finestra->materiali, fondazione->NumMat);
    valido = true;
}

void ParametriFondazioneDialog::on_buttonBox_accepted()
{
    // A field still being edited finishes first and runs its own check.
    ui->buttonBox->setFocus(Qt::OtherFocusReason);
    if (!valido || !fondazione)
        return;

    const Formatter lunghezze = finestra->FormatLunghezza();
    const Formatter angolo = finestra->FormatAngle();
    double spessore = 0, lunghezza = 0, altezza = 0, gradi = 0, x0 = 0, y0 = 0;
    // Every field is read before anything is written, so a refused value
    // leaves the strip exactly as initDialog left it.
    const bool letti = lunghezze.lineEditToReal(ui->spessore, misuraMinima, lunghezzaMassima, spessore)
        && lunghezze.lineEditToReal(ui->lunghezza, misuraMinima, lunghezzaMassima, lunghezza)
        && lunghezze.lineEditToReal(ui->Altezza, misuraMinima, altezzaMassima, altezza)
        && angolo.lineEditToReal(ui->Angolo, -angoloMassimo, angoloMassimo, gradi)
        && lunghezze.lineEditToReal(ui->X0, -illimitato, illimitato, x0)
        && lunghezze.lineEditToReal(ui->Y0, -illimitato, illimitato, y0);
    if (!letti)
        return;

    fondazione->Ly = spessore;
    fondazione->Lx = lunghezza;
    fondazione->Lz = altezza;
    fondazione->angolo = qDegreesToRadians(gradi);
    fondazione->Xg = x0;
    fondazione->Yg = y0;
    fondazione->semiLarghezza = fondazione->Ly * 0.5 * 100;
    fondazione->NumMat = materialeScelto(ui->comboBox, finestra->materiali.size(), fondazione->NumMat);

    // The strip's axis runs against the typed angle, as the foundations
    // table builds it too; the body is the same either way.
    const QPointF centro(100 * fondazione->Xg, -100 * fondazione->Yg);
    fondazione->setLine(asseDaCentro(fondazione, centro, fondazione->Lx * 0.5 * 100, fondazione->angolo, true));

    finestra->setWindowModified(true);
    finestra->daRicalcolare = true;
    done(QDialog::Accepted);
}

void ParametriFondazioneDialog::on_buttonBox_rejected()
{
    done(QDialog::Rejected);
}

void ParametriFondazioneDialog::on_comboBox_currentIndexChanged(int index)
{
    mostraRetinoMateriale(ui->retino, finestra, index);
}

void ParametriFondazioneDialog::controllaCampo(QLineEdit* campo, const Formatter& formato, double minimo,
                                               double massimo)
{
    double valore = 0;
    valido = formato.lineEditToReal(campo, minimo, massimo, valore);
}

// The fields' own checks are narrower than OK's: 1000 m for the lengths and
// 180 degrees for the angle.
void ParametriFondazioneDialog::on_spessore_editingFinished()
{
    controllaCampo(ui->spessore, finestra->FormatLunghezza(), misuraMinima, misuraMassimaCampo);
}

void ParametriFondazioneDialog::on_lunghezza_editingFinished()
{
    controllaCampo(ui->lunghezza, finestra->FormatLunghezza(), misuraMinima, misuraMassimaCampo);
}

void ParametriFondazioneDialog::on_Altezza_editingFinished()
{
    controllaCampo(ui->Altezza, finestra->FormatLunghezza(), misuraMinima, misuraMassimaCampo);
}

void ParametriFondazioneDialog::on_Angolo_editingFinished()
{
    controllaCampo(ui->Angolo, finestra->FormatAngle(), -angoloMassimoCampo, angoloMassimoCampo);
}

void ParametriFondazioneDialog::on_X0_editingFinished()
{
    controllaCampo(ui->X0, finestra->FormatLunghezza(), -illimitato, illimitato);
}

void ParametriFondazioneDialog::on_Y0_editingFinished()
{
    controllaCampo(ui->Y0, finestra->FormatLunghezza(), -illimitato, illimitato);
}
