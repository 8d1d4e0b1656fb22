/*
 * Converts scene points to viewport pixels and sends widget mouse events there, leaving the view
 * to turn them into scene events. Each event maps its point when it is sent, so a view that
 * scrolls or zooms in mid-gesture is followed. The held state links a press to the moves after it.
 */
#include "puntatorevista.h"

#include <QApplication>
#include <QGraphicsView>
#include <QMouseEvent>

PuntatoreVista::PuntatoreVista(QGraphicsView* vista)
    : m_vista(vista)
{
}

QPoint PuntatoreVista::pixel(QPointF scena) const
{
    return m_vista->mapFromScene(scena);
}

void PuntatoreVista::invia(int tipo, QPoint p, Qt::KeyboardModifiers m)
{
    const auto t = QEvent::Type(tipo);
    QWidget* area = m_vista->viewport();
    // These defaults suit a press or double click. A move has no button of its own, and a release
    // names the left button but no longer lists it as held.
    Qt::MouseButton pulsante = Qt::LeftButton;
    Qt::MouseButtons tenuti = Qt::LeftButton;
    if (t == QEvent::MouseMove) {
        pulsante = Qt::NoButton;
        tenuti = m_tenuto ? Qt::LeftButton : Qt::NoButton;
    } else if (t == QEvent::MouseButtonRelease) {
        tenuti = Qt::NoButton;
    }
    QMouseEvent e(t, QPointF(p), QPointF(area->mapToGlobal(p)), pulsante, tenuti, m);
    QApplication::sendEvent(area, &e);
    if (t == QEvent::MouseButtonPress || t == QEvent::MouseButtonDblClick)
        m_tenuto = true;
    else if (t == QEvent::MouseButtonRelease)
        m_tenuto = false;
}

void PuntatoreVista::premi(QPointF scena, Qt::KeyboardModifiers m)
{
    invia(QEvent::MouseButtonPress, pixel(scena), m);
}

void PuntatoreVista::muovi(QPointF scena, Qt::KeyboardModifiers m)
{
    invia(QEvent::MouseMove, pixel(scena), m);
}

void PuntatoreVista::rilascia(QPointF scena, Qt::KeyboardModifiers m)
{
    invia(QEvent::MouseButtonRelease, pixel(scena), m);
}

void PuntatoreVista::clic(QPointF scena, Qt::KeyboardModifiers m)
{
    premi(scena, m);
    rilascia(scena, m);
}

void PuntatoreVista::trascina(QPointF da, QPointF a, Qt::KeyboardModifiers m)
{
    premi(da, m);
    constexpr int passi = 4;
    // The moves fall at quarters of the way: 25, 50, 75 and 100 for a drag from 0 to 100. The last
    // is already at `a`, so the release adds no movement.
    for (int i = 1; i <= passi; ++i)
        muovi(da + (a - da) * (double(i) / passi), m);
    rilascia(a, m);
}

void PuntatoreVista::doppioClic(QPointF scena, Qt::KeyboardModifiers m)
{
    premi(scena, m);
    rilascia(scena, m);
    invia(QEvent::MouseButtonDblClick, pixel(scena), m);
    rilascia(scena, m);
}
