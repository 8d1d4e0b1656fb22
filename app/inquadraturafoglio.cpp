#include "app/inquadraturafoglio.h"

#include <QEvent>
#include <QGraphicsView>

InquadraturaFoglio::InquadraturaFoglio(QGraphicsView* vista, std::function<QRectF()> foglio, QObject* parent)
    : QObject(parent), m_vista(vista), m_foglio(std::move(foglio))
{
    m_vista->viewport()->installEventFilter(this);
}

void InquadraturaFoglio::inquadra(Modo modo)
{
    m_modo = modo;
    m_attiva = true;
    applica();
}

void InquadraturaFoglio::applica()
{
    const QRectF foglio = m_foglio ? m_foglio() : QRectF();
    if (foglio.isEmpty()) {
        m_attiva = false;
        return;
    }
    if (m_modo == Modo::Adatta)
        m_vista->fitInView(foglio, Qt::KeepAspectRatio);
    else
        m_vista->centerOn(foglio.center());
    m_trasformazione = m_vista->transform();
    m_angolo = m_vista->mapToScene(QPoint(0, 0));
}

bool InquadraturaFoglio::comeLasciata() const
{
    return m_vista->transform() == m_trasformazione && m_vista->mapToScene(QPoint(0, 0)) == m_angolo;
}

bool InquadraturaFoglio::eventFilter(QObject* watched, QEvent* event)
{
    if (m_attiva) {
        switch (event->type()) {
        case QEvent::Resize:
            // Framed again once the view has taken in its new size.
            if (comeLasciata())
                QMetaObject::invokeMethod(
                    this, [this] {
                        if (m_attiva)
                            applica();
                    },
                    Qt::QueuedConnection);
            else
                m_attiva = false;
            break;
        case QEvent::MouseButtonPress:
        case QEvent::Wheel:
            m_attiva = false;
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}
