#pragma once

#include <QObject>
#include <QRectF>
#include <QTransform>

#include <functional>

class QGraphicsView;

// Frames the drawing sheet in the plan view, and keeps it framed while the
// window settles: a window is maximised, or a project opened into a window
// just made, after the view has been given its first size. The framing
// holds until the user zooms, scrolls, clicks, types or turns the wheel
// in the view.
class InquadraturaFoglio : public QObject
{
public:
    enum class Modo {
        Centra,  // the sheet's centre in the view's centre, scale kept
        Adatta,  // the whole sheet, as large as the view allows, centred
    };

    InquadraturaFoglio(QGraphicsView* vista, std::function<QRectF()> foglio, QObject* parent);

    // Frames the sheet now and at every later resize of the view, as long
    // as the user leaves the view as this left it.
    void inquadra(Modo modo);
    bool attiva() const { return m_attiva; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applica();

    QGraphicsView* m_vista;
    std::function<QRectF()> m_foglio;
    Modo m_modo = Modo::Centra;
    bool m_attiva = false;
    // The view's transform as the framing left it: another one means the
    // user (or the program) has zoomed since.
    QTransform m_trasformazione;
};
