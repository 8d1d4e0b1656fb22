#pragma once

#include <QLineF>
#include <QPointF>
#include <QPolygonF>

// Geometry of the thick line: an axis (scene centimetres, y down) and a body
// at a half-width from it. Plain functions so the rules can be checked on
// points alone; the line, wall and strip items call them.

// The side of the axis on which the body lies.
enum class LatoContorno { Sinistra = 0, Centro = 1, Destra = 2 };

// The side the outline takes: centred while a file is read (mode 12), with
// no scene and in select mode (1); otherwise the window's tracing side
// (`tracciamento`: 0 left, 1 centre, 2 right; any other value counts as left).
LatoContorno latoDelContorno(bool inScena, int modo, int tracciamento);

// Unit normal of the axis pointing to the right of the direction from the
// first to the second end, as seen on screen. A zero-length axis has the
// angle 0, so its normal is (0, 1).
QPointF normaleUnitaria(const QLineF& asse);

// The four corners: [p1 + A, p1 + B, p2 + B, p2 + A]; centred A = n, B = -n;
// right A = 2n, B = 0; left A = 0, B = -2n (n the normal times semiLarghezza).
QPolygonF contornoLinea(const QLineF& asse, double semiLarghezza, LatoContorno lato);

// Position of p relative to riferimento: (signed distance along the axis,
// positive towards the second end; distance from the axis).
QPointF deltaDistanze(const QLineF& asse, QPointF riferimento, QPointF p);

// Whether a corner grip (0 to 3) may be dragged to p: corners 0 and 3 stay on
// the side of the normal, 1 and 2 on the other, so no face crosses the axis.
bool facciaAmmessa(const QLineF& asse, int angolo, QPointF p);

struct LineaSpessa {
    QLineF asse;
    double semiLarghezza = 0.0;
};

// Corner grip `angolo` (0 to 3) dragged to p: the end on the grip's side
// slides to the foot of the perpendicular from p, the dragged face goes to
// p's distance from the old axis and the opposite face stays. A refused
// edit, a zero-length axis's ends and a non-finite p leave the axis as it is.
LineaSpessa aggiustaFaccia(const LineaSpessa& linea, int angolo, QPointF p);

// End `estremo` (0 the first, any other the second) slid along `direzione`
// (a unit vector) to the foot of the perpendicular from p on the line through
// that end. A null direction or a non-finite p leaves the axis.
QLineF scorriEstremo(const QLineF& asse, int estremo, QPointF p, QPointF direzione);

// The direction of the axis as a unit vector; null for a zero-length axis.
QPointF direzioneAsse(const QLineF& asse);

// The axis while it is drawn: with Shift the larger span wins and equal spans
// give a vertical axis.
QLineF assoAdattato(double x1, double y1, double x2, double y2, bool maiuscolo);

// The angle a wall read from a project file takes: atan(dy/dx) plus pi when
// dx < 0, in (-pi/2, 3pi/2]; a zero-length axis keeps `letto`.
double angoloDaLettura(const QLineF& asse, double letto);

bool puntoFinito(QPointF p);
bool lineaFinita(const QLineF& l);
