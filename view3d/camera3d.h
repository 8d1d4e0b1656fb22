#pragma once

#include <QPointF>
#include <QVector3D>

// The arithmetic between the plan's camera item and the 3D camera: a scene
// point (x, y) in centimetres at height h metres is the 3D point
// (x/100, h, y/100).
namespace camera3d {

QVector3D daPiano(QPointF scena, double quota);
// The scene point under a 3D point (its height dropped).
QPointF versoPiano(const QVector3D& p);
// Orthographic width for the field slider: a fifth of the stored width at
// 20, the width itself at 60, 2.2 times it at 120.
double ampiezzaDaCursore(int valore, double ampiezza);
// Near plane for the section slider: the percentage of the plan distance
// (cm) from eye to observed point, in metres, never nearer than the lens's
// own minimum (a near plane of 0 collapses the depth of a perspective view).
double pianoVicino(int valore, double distanza, double distanzaMinima);
// Eye on a circle around the observed point t at the plan distance of e,
// placed by the dial angle in degrees (0 below t on the plan, 90 to its left).
QVector3D occhioRuotato(QPointF e, QPointF t, int gradi, double quotaCamera);

}  // namespace camera3d
