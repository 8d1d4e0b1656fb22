#pragma once

#include <QPointF>
#include <Qt>

class QGraphicsScene;

// Sends pointer gestures straight to a scene, filled in as a view fills them
// (the scene position, the press position of each held button, the buttons
// and modifiers), so that the scene's handlers and Qt's own item drags see
// what they would see under a real pointer.
class PuntatoreScena
{
public:
    explicit PuntatoreScena(QGraphicsScene* scena);

    void premi(QPointF p, Qt::KeyboardModifiers m = Qt::NoModifier);
    void muovi(QPointF p, Qt::KeyboardModifiers m = Qt::NoModifier);
    void rilascia(QPointF p, Qt::KeyboardModifiers m = Qt::NoModifier);
    // Only the double-click event, as QTest::mouseDClick sends it.
    void soloDoppioClic(QPointF p, Qt::KeyboardModifiers m = Qt::NoModifier);

    // Press and release on the same point.
    void clic(QPointF p, Qt::KeyboardModifiers m = Qt::NoModifier);
    // Press, one move to the end point, release there.
    void trascina(QPointF da, QPointF a, Qt::KeyboardModifiers m = Qt::NoModifier);
    // What a real double click delivers: press, release, double click, release.
    void doppioClic(QPointF p, Qt::KeyboardModifiers m = Qt::NoModifier);

private:
    void invia(int tipo, QPointF p, Qt::KeyboardModifiers m);

    QGraphicsScene* m_scena;
    QPointF m_premuto;
    QPointF m_ultimo;
    bool m_tenuto = false;
};
