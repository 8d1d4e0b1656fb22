#include "app/inquadraturafoglio.h"

#include <QEvent>
#include <QGraphicsView>
#include <QScrollBar>

InquadraturaFoglio::InquadraturaFoglio(QGraphicsView* vista, std::function<QRectF()> foglio, QObject* parent)
    : QObject(parent), m_vista(vista), m_foglio(std::move(foglio))
{
    // The view's own resize comes before its scroll bars take the new size
    // (and may move), the viewport's after: the first tells whether the
    // user has moved the view since.
    m_vista->installEventFilter(this);
    m_vista->viewport()->installEventFilter(this);
    // A scroll of the user's own (never one the program makes) ends the
    // framing.
    for (QScrollBar* barra : {m_vista->horizontalScrollBar(), m_vista->verticalScrollBar()})
        connect(barra, &QAbstractSlider::actionTriggered, this, [this] { m_attiva = false; });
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
}

bool InquadraturaFoglio::eventFilter(QObject* watched, QEvent* event)
{
    if (m_attiva) {
        switch (event->type()) {
        case QEvent::Resize:
            if (watched != m_vista)
                break;
            // Framed again once the view has taken in its new size.
            if (m_vista->transform() == m_trasformazione)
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
        case QEvent::KeyPress:
            m_attiva = false;
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}
