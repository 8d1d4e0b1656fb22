/*
 * Builds scene mouse events by hand and sends them to the scene with no view involved. The
 * gestures all end in invia(), which carries the press point, the last point and the held state
 * from one event to the next, so a move or release depends on the calls before it.
 */
#include "puntatorescena.h"

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>

PuntatoreScena::PuntatoreScena(QGraphicsScene* scena)
    : m_scena(scena)
{
}

void PuntatoreScena::invia(int tipo, QPointF p, Qt::KeyboardModifiers m)
{
    const auto t = QEvent::Type(tipo);
    const bool pressione = t == QEvent::GraphicsSceneMousePress || t == QEvent::GraphicsSceneMouseDoubleClick;
    if (pressione)
        m_premuto = p;
    QGraphicsSceneMouseEvent e(t);
    e.setScenePos(p);
    e.setScreenPos(p.toPoint());
    // A press counts as its own last position, so it shows no movement from where the previous
    // gesture ended.
    e.setLastScenePos(pressione ? p : m_ultimo);
    e.setLastScreenPos((pressione ? p : m_ultimo).toPoint());
    e.setButtonDownScenePos(Qt::LeftButton, m_premuto);
    e.setButtonDownScreenPos(Qt::LeftButton, m_premuto.toPoint());
    e.setModifiers(m);
    if (t == QEvent::GraphicsSceneMouseMove) {
        e.setButton(Qt::NoButton);
        // Reads the state left by earlier events: a move with no press before it is a plain hover.
        e.setButtons(m_tenuto ? Qt::LeftButton : Qt::NoButton);
    } else if (t == QEvent::GraphicsSceneMouseRelease) {
        e.setButton(Qt::LeftButton);
        e.setButtons(Qt::NoButton);
    } else {
        e.setButton(Qt::LeftButton);
        e.setButtons(Qt::LeftButton);
    }
    // A press or double click sets the state, a release clears it and a move leaves it as it was.
    m_tenuto = t != QEvent::GraphicsSceneMouseRelease && (pressione || m_tenuto);
    m_ultimo = p;
    QCoreApplication::sendEvent(m_scena, &e);
}

void PuntatoreScena::premi(QPointF p, Qt::KeyboardModifiers m)
{
    invia(QEvent::GraphicsSceneMousePress, p, m);
}

void PuntatoreScena::muovi(QPointF p, Qt::KeyboardModifiers m)
{
    invia(QEvent::GraphicsSceneMouseMove, p, m);
}

void PuntatoreScena::rilascia(QPointF p, Qt::KeyboardModifiers m)
{
    invia(QEvent::GraphicsSceneMouseRelease, p, m);
}

void PuntatoreScena::soloDoppioClic(QPointF p, Qt::KeyboardModifiers m)
{
    invia(QEvent::GraphicsSceneMouseDoubleClick, p, m);
}

void PuntatoreScena::clic(QPointF p, Qt::KeyboardModifiers m)
{
    premi(p, m);
    rilascia(p, m);
}

void PuntatoreScena::trascina(QPointF da, QPointF a, Qt::KeyboardModifiers m)
{
    premi(da, m);
    muovi(a, m);
    rilascia(a, m);
}

void PuntatoreScena::doppioClic(QPointF p, Qt::KeyboardModifiers m)
{
    premi(p, m);
    rilascia(p, m);
    // Takes the place of the second press, and also counts as one for the press point and the held
    // state.
    soloDoppioClic(p, m);
    rilascia(p, m);
}
