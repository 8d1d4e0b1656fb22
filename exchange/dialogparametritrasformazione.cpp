#include "exchange/dialogparametritrasformazione.h"

#include <QGraphicsItem>
#include <QTransform>

#include <algorithm>
#include <cmath>

#include "app/mainwindow.h"
#include "model/formatter.h"
#include "ui_dialogparametritrasformazione.h"

namespace {

constexpr double gradiPerRadiante = 57.29577951308232;

// The slider holds whole percent. Opacities this dialog wrote are k / 100,
// whose product with 100 can fall a hair short of k: without the margin each
// OK would fade the underlay by one more step.
int percentualeOpacita(double opacita)
{
    const int p = static_cast<int>(opacita * 100.0 + 1e-9);
    return std::min(100, std::max(0, p));
}

}  // namespace

DialogParametriTrasformazione::DialogParametriTrasformazione(QWidget* parent)
    : QDialog(parent), ui(new Ui_DialogParametriTrasformazione)
{
    ui->setupUi(this);
}

DialogParametriTrasformazione::~DialogParametriTrasformazione()
{
    delete ui;
}

void DialogParametriTrasformazione::InitDialog(QGraphicsItem* elemento)
{
    mainWindow = qobject_cast<MainWindow*>(parentWidget());
    Q_ASSERT(mainWindow);
    // Only a rotation with a uniform scale is shown, read off the first row;
    // whatever else the transform holds is dropped on OK.
    const QTransform t = elemento->transform();
    // A matrix built by hand or read from a file can hold a negative zero
    // in m12, which would show a half turn as -180 rather than 180.
    const double gradi = std::atan2(t.m12() + 0.0, t.m11()) * gradiPerRadiante;
    const double fattore = std::sqrt(t.m11() * t.m11() + t.m12() * t.m12());
    ui->rotazione->setText(mainWindow->FormatAngle().formatReal(gradi));
    ui->scala->setText(mainWindow->FormatCoefficienti().formatReal(fattore));
    ui->trasparenza->setValue(percentualeOpacita(elemento->opacity()));
    valido = true;
    item = elemento;
}

bool DialogParametriTrasformazione::leggiRotazione(double& gradi) const
{
    return mainWindow->FormatAngle().lineEditToReal(ui->rotazione, -rotazioneMassima,
                                                    rotazioneMassima, gradi);
}

bool DialogParametriTrasformazione::leggiScala(double& fattore) const
{
    const Formatter coefficienti = mainWindow->FormatCoefficienti();
    double letto = 0.0;
    if (!coefficienti.lineEditToReal(ui->scala, -scalaMassima, scalaMassima, letto))
        return false;
    if (std::abs(letto) >= scalaMinima) {
        fattore = letto;
        return true;
    }
    // Read again against the smallest magnitude, which this value fails:
    // the formatter then shows its own "too small" box and hands the field
    // back to the user, as for any other refused value.
    coefficienti.lineEditToReal(ui->scala, scalaMinima, scalaMassima, letto);
    return false;
}

void DialogParametriTrasformazione::on_rotazione_editingFinished()
{
    double gradi = 0.0;
    valido = leggiRotazione(gradi);
}

void DialogParametriTrasformazione::on_scala_editingFinished()
{
    double fattore = 0.0;
    valido = leggiScala(fattore);
}

void DialogParametriTrasformazione::on_buttonBox_accepted()
{
    if (!valido || !item)
        return;
    double gradi = 0.0, fattore = 1.0;
    if (!leggiRotazione(gradi) || !leggiScala(fattore))
        return;

    // Replaces the transform rather than combining with it, so that turning
    // and scaling act about the item's own origin, which stays at pos().
    QTransform t;
    t.rotate(gradi);
    t.scale(fattore, fattore);
    item->setTransform(t);
    item->setOpacity(std::max(opacitaMinima, ui->trasparenza->value() / 100.0));

    // Underlays are no input of the calculation: the results stay as they are.
    mainWindow->setWindowModified(true);
    accept();
}

void DialogParametriTrasformazione::on_buttonBox_rejected()
{
    // Cancel closes through reject(); the item keeps its state.
}
