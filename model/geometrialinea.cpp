/*
 * Plane geometry for a thick line, given as an axis and a half-width, with y down. The unit normal
 * fixes the numbering of the outline's corners, and dragging a corner relies on that numbering to
 * tell which face and which end move. Results come back as new values, and points that are not
 * finite leave the line being dragged unchanged.
 */
#include "model/geometrialinea.h"

#include <cmath>

namespace {
constexpr double gradiPerRadiante = 57.29577951308232;
constexpr double radiantiPerGrado = 0.017453292519943295;

bool lunghezzaNulla(const QLineF& asse)
{
    // An exact test: QLineF::isNull() is fuzzy and would also match very short lines.
    return asse.dx() == 0.0 && asse.dy() == 0.0;
}
}  // namespace

bool puntoFinito(QPointF p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

bool lineaFinita(const QLineF& l)
{
    return puntoFinito(l.p1()) && puntoFinito(l.p2());
}

LatoContorno latoDelContorno(bool inScena, int modo, int tracciamento)
{
    if (!inScena || modo == 12 || modo == 1)
        return LatoContorno::Centro;
    if (tracciamento == 2)
        return LatoContorno::Destra;
    if (tracciamento == 1)
        return LatoContorno::Centro;
    // Any value other than 1 and 2 ends up here.
    return LatoContorno::Sinistra;
}

QPointF normaleUnitaria(const QLineF& asse)
{
    // QLineF::angle() counts counter-clockwise on screen (y down) and is 0
    // for a zero-length line.
    const double a = asse.angle() * radiantiPerGrado;
    // An axis pointing right has angle 0 and normal (0, 1), which is downwards on screen.
    return QPointF(std::sin(a), std::cos(a));
}

QPolygonF contornoLinea(const QLineF& asse, double semiLarghezza, LatoContorno lato)
{
    const QPointF n = normaleUnitaria(asse) * semiLarghezza;
    QPointF a = n;
    QPointF b = -n;
    if (lato == LatoContorno::Destra) {
        a = 2 * n;
        b = QPointF(0, 0);
    } else if (lato == LatoContorno::Sinistra) {
        a = QPointF(0, 0);
        b = -2 * n;
    }
    // Corners 0 and 3 lie on the normal's side, 1 and 2 opposite; 0 and 1 belong to p1. The axis
    // (0,0)-(100,0) with half-width 10, centred, gives (0,10), (0,-10), (100,-10), (100,10).
    return QPolygonF({asse.p1() + a, asse.p1() + b, asse.p2() + b, asse.p2() + a});
}

QPointF deltaDistanze(const QLineF& asse, QPointF riferimento, QPointF p)
{
    const QPointF d = p - riferimento;
    const double a = asse.angle() * radiantiPerGrado;
    const double lungo = d.x() * std::cos(a) - d.y() * std::sin(a);
    const double attraverso = std::fabs(d.y() * std::cos(a) + d.x() * std::sin(a));
    return QPointF(lungo, attraverso);
}

bool facciaAmmessa(const QLineF& asse, int angolo, QPointF p)
{
    // Positive on the normal's side. A point on the axis gives 0 and is accepted for corners 0 and
    // 3 only.
    const double s = asse.dx() * (p.y() - asse.y1()) - asse.dy() * (p.x() - asse.x1());
    if (angolo == 1 || angolo == 2)
        return s < 0;
    if (angolo == 0 || angolo == 3)
        return s >= 0;
    return false;
}

QPointF direzioneAsse(const QLineF& asse)
{
    const double l = asse.length();
    if (lunghezzaNulla(asse) || !(l > 0.0) || !std::isfinite(l))
        return QPointF(0, 0);
    return QPointF(asse.dx() / l, asse.dy() / l);
}

LineaSpessa aggiustaFaccia(const LineaSpessa& linea, int angolo, QPointF p)
{
    if (!puntoFinito(p) || !facciaAmmessa(linea.asse, angolo, p))
        return linea;

    LineaSpessa esito = linea;
    const QPointF u = direzioneAsse(linea.asse);
    const QPointF nu = normaleUnitaria(linea.asse);
    const bool primo = angolo == 0 || angolo == 1;
    const QPointF estremo = primo ? linea.asse.p1() : linea.asse.p2();
    const QPointF dd = deltaDistanze(linea.asse, estremo, p);

    if (primo)
        esito.asse.setP1(estremo + dd.x() * u);
    else
        esito.asse.setP2(estremo + dd.x() * u);

    // Half the face's movement widens the line and half shifts the axis, so the opposite face
    // stays put. With half-width 10 on a horizontal axis, dragging corner 3 to 30 below it gives
    // delta 10: half-width 20, axis 10 lower, far face still at -10.
    const double delta = (std::fabs(dd.y()) - linea.semiLarghezza) / 2;
    esito.semiLarghezza = linea.semiLarghezza + delta;

    // A zero-length axis has no normal of its own: its ends stay put.
    if (u != QPointF(0, 0)) {
        const QPointF spinta = (angolo == 0 || angolo == 3) ? delta * nu : -delta * nu;
        esito.asse.translate(spinta);
    }
    return esito;
}

QLineF scorriEstremo(const QLineF& asse, int estremo, QPointF p, QPointF direzione)
{
    if (!puntoFinito(p) || direzione == QPointF(0, 0) || !puntoFinito(direzione))
        return asse;
    QLineF esito = asse;
    const QPointF e = estremo == 0 ? asse.p1() : asse.p2();
    const QPointF d = p - e;
    // A projection that holds only if direzione has unit length.
    const double lungo = d.x() * direzione.x() + d.y() * direzione.y();
    const QPointF nuovo = e + lungo * direzione;
    if (estremo == 0)
        esito.setP1(nuovo);
    else
        esito.setP2(nuovo);
    return esito;
}

QLineF assoAdattato(double x1, double y1, double x2, double y2, bool maiuscolo)
{
    if (!maiuscolo)
        return QLineF(x1, y1, x2, y2);
    // On a tie the vertical wins.
    if (std::fabs(x2 - x1) > std::fabs(y2 - y1))
        return QLineF(x1, y1, x2, y1);
    return QLineF(x1, y1, x1, y2);
}

double angoloDaLettura(const QLineF& asse, double letto)
{
    const double dx = asse.dx();
    const double dy = asse.dy();
    // atan covers only -90 to 90 degrees, so leftward axes get half a turn: dx -1, dy 1 gives -45,
    // then 135. A zero-length axis gives 0/0, and letto is returned.
    double gradi = std::atan(dy / dx) * gradiPerRadiante;
    if (dx < 0)
        gradi += 180.0;
    const double a = gradi * radiantiPerGrado;
    return std::isfinite(a) ? a : letto;
}
