/*
 * Shows the plan camera's settings as text fields and writes them back on OK. One table of fields,
 * each with its formatter and bounds, drives both the check when an edit ends and the final
 * reading, so the two cannot disagree on limits. InitDialog must run before the dialog is used: it
 * finds the window and fills the fields. Edits stay in the widgets and in the chosen colour until
 * OK has read every field; then the camera item, its handles, the light marker and the 3D view are
 * updated together.
 */
#include "view3d/dialogparametrivista3d.h"

#include <QColorDialog>

#include "app/mainwindow.h"
#include "model/cameraitem.h"
#include "model/customluceitem.h"
#include "model/formatter.h"
#include "model/tipoelemento.h"
#include "ui_dialogparametrivista3d.h"
#include "view3d/gl3dwindow.h"
#include "view3d/scenemodifier.h"

namespace {
constexpr double illimitato = 1e99;
}

DialogParametriVista3D::DialogParametriVista3D(QWidget* parent)
    : QDialog(parent), ui(new Ui_DialogParametriVista3D)
{
    // setupUi also connects the on_ slots by name, so renaming a widget in the form breaks them
    // without a build error.
    ui->setupUi(this);
    for (const Campo& c : campi())
        connect(c.edit, &QLineEdit::editingFinished, this, &DialogParametriVista3D::controllaCampo);
}

DialogParametriVista3D::~DialogParametriVista3D()
{
    delete ui;
}

// The fields in the order OK reads them, with their formatter and bounds.
QVector<DialogParametriVista3D::Campo> DialogParametriVista3D::campi() const
{
    // The order is fixed by the indices OK uses: 0 to 2 eye, 3 to 5 observed point, 6 to 8 light,
    // 9 width, 10 angle, 11 and 12 clipping distances. A new row also needs room in the array
    // there.
    return {
        {ui->camerax, &MainWindow::FormatCoordinate, -illimitato, illimitato},
        {ui->cameray, &MainWindow::FormatCoordinate, -illimitato, illimitato},
        {ui->cameraz, &MainWindow::FormatLunghezza, -illimitato, illimitato},
        {ui->osservatox, &MainWindow::FormatCoordinate, -illimitato, illimitato},
        {ui->osservatoy, &MainWindow::FormatCoordinate, -illimitato, illimitato},
        {ui->osservatoz, &MainWindow::FormatLunghezza, -illimitato, illimitato},
        {ui->lucex, &MainWindow::FormatCoordinate, -illimitato, illimitato},
        {ui->lucey, &MainWindow::FormatCoordinate, -illimitato, illimitato},
        {ui->lucez, &MainWindow::FormatLunghezza, -illimitato, illimitato},
        {ui->ampiezzacampo, &MainWindow::FormatLunghezza, 1.0, illimitato},
        {ui->angolodicampo, &MainWindow::FormatAngle, 5.0, 170.0},
        {ui->distanzaminima, &MainWindow::FormatLunghezza, 0.1, illimitato},
        {ui->distanzamassima, &MainWindow::FormatLunghezza, 0.1, illimitato},
    };
}

void DialogParametriVista3D::InitDialog()
{
    valido = true;
    finestra = qobject_cast<MainWindow*>(parentWidget());
    Q_ASSERT(finestra && finestra->camera);
    const cameraItem* c = finestra->camera;
    const Formatter coord = finestra->FormatCoordinate();
    const Formatter lung = finestra->FormatLunghezza();
    const QPointF e = c->mapToScene(c->line().p1());
    const QPointF t = c->mapToScene(c->line().p2());
    ui->camerax->setText(coord.formatReal(e.x()));
    // Scene y grows downwards while the fields count it upwards, so it changes sign here and again
    // on OK.
    ui->cameray->setText(coord.formatReal(-e.y()));
    ui->osservatox->setText(coord.formatReal(t.x()));
    ui->osservatoy->setText(coord.formatReal(-t.y()));
    ui->cameraz->setText(lung.formatReal(c->quotaCamera));
    ui->osservatoz->setText(lung.formatReal(c->quotaOsservato));
    const QPointF luce = c->posizioneLuce;
    ui->lucex->setText(coord.formatReal(luce.x()));
    ui->lucey->setText(coord.formatReal(-luce.y()));
    ui->lucez->setText(lung.formatReal(c->quotaLuce));
    ui->ampiezzacampo->setText(lung.formatReal(c->ampiezzaCampo));
    ui->angolodicampo->setText(finestra->FormatAngle().formatReal(c->angoloDiCampo));
    ui->distanzaminima->setText(lung.formatReal(c->distanzaMinima));
    ui->distanzamassima->setText(lung.formatReal(c->distanzaMassima));
    ui->vediinpianta->setChecked(c->isVisible());
    coloreScelto = c->coloreSfondo;
    mostraColore();
}

void DialogParametriVista3D::mostraColore()
{
    QPalette tavolozza = palette();
    tavolozza.setBrush(QPalette::All, QPalette::Window, QBrush(coloreScelto, Qt::SolidPattern));
    ui->colorewidget->setAutoFillBackground(true);
    ui->colorewidget->setPalette(tavolozza);
}

void DialogParametriVista3D::controllaCampo()
{
    if (!finestra)
        return;
    for (const Campo& c : campi()) {
        if (c.edit != sender())
            continue;
        // The parsed number is dropped here; only the verdict is kept, and a later check of
        // another field replaces it.
        double valore = 0;
        valido = (finestra->*c.formato)().lineEditToReal(c.edit, c.minimo, c.massimo, valore);
    }
}

void DialogParametriVista3D::on_pushButton_clicked()
{
    const QColor scelto = QColorDialog::getColor(coloreScelto, this, QString());
    // A cancelled colour dialog returns an invalid colour, which leaves the choice as it was.
    if (scelto.isValid()) {
        coloreScelto = scelto;
        mostraColore();
    }
}

void DialogParametriVista3D::on_buttonBox_accepted()
{
    // Taking the focus from a field still being edited makes it emit editingFinished, so
    // controllaCampo has judged it before valido is tested.
    ui->buttonBox->setFocus();
    if (!valido || !finestra)
        return;
    // Every value is read before any is written: a refused one leaves the
    // camera as it was, as Cancel promises.
    const QVector<Campo> elenco = campi();
    double v[13];
    for (int i = 0; i < elenco.size(); ++i) {
        const Campo& c = elenco.at(i);
        if (!(finestra->*c.formato)().lineEditToReal(c.edit, c.minimo, c.massimo, v[i]))
            return;
    }
    cameraItem* c = finestra->camera;
    // A typed y of 250 becomes scene y -250.
    const QPointF occhio(v[0], -v[1]);
    const QPointF osservato(v[3], -v[4]);
    const QPointF luce(v[6], -v[7]);
    c->quotaCamera = v[2];
    c->quotaOsservato = v[5];
    c->quotaLuce = v[8];
    c->ampiezzaCampo = v[9];
    c->angoloDiCampo = v[10];
    c->distanzaMinima = v[11];
    c->distanzaMassima = v[12];
    // The line is kept in the item's own coordinates, hence the mapping back from the scene.
    c->setLine(QLineF(c->mapFromScene(occhio), c->mapFromScene(osservato)));
    bool primo = true;
    // The first handle among the children goes to the eye end and a later one to the observed end,
    // so their order counts.
    for (QGraphicsItem* figlio : c->childItems()) {
        if (!eDiTipo(figlio, TipoElemento::cameraHandle))
            continue;
        figlio->setPos(primo ? c->line().p1() : c->line().p2());
        primo = false;
    }
    c->posizioneLuce = luce;
    if (finestra->luce)
        finestra->luce->setPos(luce);
    if (finestra->finestra3D && finestra->finestra3D->modificatore)
        finestra->finestra3D->modificatore->setCameraUpdate();
    c->coloreSfondo = coloreScelto;
    c->setVisible(ui->vediinpianta->isChecked());
    // The camera travels in the project file.
    finestra->setWindowModified(true);
    accept();
}
