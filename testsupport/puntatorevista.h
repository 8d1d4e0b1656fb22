#pragma once

#include <QPoint>
#include <QPointF>
#include <Qt>

class QGraphicsView;

// Drives a plan view as a user does: mouse events on its viewport at the
// pixels where the given scene points stand under the view's present zoom,
// so that hit tests, grips that ignore the zoom and Qt's own item drags all
// take their real paths.
class PuntatoreVista
{
public:
    explicit PuntatoreVista(QGraphicsView* vista);

    // The viewport pixel of a scene point.
    QPoint pixel(QPointF scena) const;

    void premi(QPointF scena, Qt::KeyboardModifiers m = Qt::NoModifier);
    // A move with the button held since the last press, if any.
    void muovi(QPointF scena, Qt::KeyboardModifiers m = Qt::NoModifier);
    void rilascia(QPointF scena, Qt::KeyboardModifiers m = Qt::NoModifier);

    void clic(QPointF scena, Qt::KeyboardModifiers m = Qt::NoModifier);
    // Press at `da`, moves in a few steps to `a`, release there.
    void trascina(QPointF da, QPointF a, Qt::KeyboardModifiers m = Qt::NoModifier);
    // What a real double click delivers: press, release, double click, release.
    void doppioClic(QPointF scena, Qt::KeyboardModifiers m = Qt::NoModifier);

private:
    void invia(int tipo, QPoint p, Qt::KeyboardModifiers m);

    QGraphicsView* m_vista;
    bool m_tenuto = false;
};
