/*
 * Shows where one grip stands in the plan and, on OK, moves it to the typed point. InitDialog must
 * run first, because it finds the window from the parent and stores the grip, both needed by the
 * slots. On OK both fields are parsed before anything changes, then the undo command is pushed and
 * the grip is moved.
 */
#include "dialogs/elements/dialogcoordinate.h"

#include <QUndoStack>

#include "app/mainwindow.h"
#include "editor/movecommand.h"
#include "editor/recthandle.h"
#include "model/formatter.h"
#include "model/tipoelemento.h"
#include "ui_dialogcoordinate.h"

namespace {
constexpr double illimitato = 1e99;

// Grips of walls, strips and load polygons shape what the calculation reads;
// those of free lines and polygons only the drawing.
bool eDatoDiCalcolo(const QGraphicsItem* elemento)
{
    return eDiTipo(elemento, TipoElemento::Tsetto) || eDiTipo(elemento, TipoElemento::Tfondrec)
        || eDiTipo(elemento, TipoElemento::TPolCar);
}
}  // namespace

DialogCoordinate::DialogCoordinate(QWidget* parent)
    : QDialog(parent), ui(new Ui_DialogCoordinate)
{
    ui->setupUi(this);
}

DialogCoordinate::~DialogCoordinate()
{
    delete ui;
}

void DialogCoordinate::InitDialog(rectHandle* grip)
{
    finestra = qobject_cast<MainWindow*>(parentWidget());
    Q_ASSERT(finestra);
    maniglia = grip;
    const QGraphicsItem* padre = maniglia->parentItem();
    // pos() is relative to the parent item; a grip without one already stands in scene
    // coordinates.
    const QPointF p = padre ? padre->mapToScene(maniglia->pos()) : maniglia->pos();
    const Formatter coordinate = finestra->FormatCoordinate();
    ui->x->setText(coordinate.formatReal(p.x()));
    // Scene y grows downwards and plan Y upwards, so a grip at scene y -350 is formatted from 350;
    // on OK the sign is turned back.
    ui->y->setText(coordinate.formatReal(-p.y()));
    valido = true;
}

void DialogCoordinate::on_buttonBox_accepted()
{
    if (!valido || !maniglia)
        return;
    const Formatter coordinate = finestra->FormatCoordinate();
    double x = 0, y = 0;
    if (!coordinate.lineEditToReal(ui->x, -illimitato, illimitato, x)
        || !coordinate.lineEditToReal(ui->y, -illimitato, illimitato, y))
        return;

    QGraphicsItem* padre = maniglia->parentItem();
    const QPointF scena(x, -y);
    // One undoable step, as a drag of the grip is. Only what the
    // calculation reads puts the results out of date.
    const bool ricalcolare = finestra->daRicalcolare || eDatoDiCalcolo(padre);
    // Pushed before portaA, while the grip still stands at its old place.
    if (maniglia->scene() && finestra->undoStack)
        finestra->undoStack->push(new MoveCommand({maniglia}, maniglia->scene()));
    maniglia->portaA(padre ? padre->mapFromScene(scena) : scena);

    finestra->setWindowModified(true);
    // Written last, from the state read before the push and the move, so it replaces whatever they
    // left in the flag; a flag that was already true stays true.
    finestra->daRicalcolare = ricalcolare;
    accept();
}

void DialogCoordinate::controllaCampo(QLineEdit* campo)
{
    double valore = 0;
    valido = finestra->FormatCoordinate().lineEditToReal(campo, -illimitato, illimitato, valore);
}

void DialogCoordinate::on_x_editingFinished()
{
    controllaCampo(ui->x);
}

void DialogCoordinate::on_y_editingFinished()
{
    controllaCampo(ui->y);
}
