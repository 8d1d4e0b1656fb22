#pragma once

#include <QColor>
#include <QGraphicsLineItem>
#include <QPointF>

class QDataStream;
class QPen;

// The viewpoint of the three-dimensional view in the plan: a line from the eye
// (first end) to the observed point (second end), with a grip on each end,
// and the other settings of the 3D camera and light.
class cameraItem : public QGraphicsLineItem
{
public:
    explicit cameraItem(QLineF line, QGraphicsItem* parent = nullptr);

    int type() const override;

    void addHandles();
    // Puts the grips back on the ends after the line changed without them.
    void updateHandle();
    // Index 0 moves the eye, any other index the observed point; the grips
    // stay where they are.
    void updateCustomItem(int index, QPointF point);

    QPointF posizioneLuce = QPointF(-100, 100);  // scene cm
    double distanzaMinima = 0.5;                 // m
    double distanzaMassima = 1000.0;             // m
    double angoloDiCampo = 60.0;                 // degrees, vertical
    double ampiezzaCampo = 30.0;                 // m, orthographic width
    QColor coloreSfondo = QColor(170, 170, 170);
    double quotaCamera = 1.8;                    // m
    double quotaOsservato = 1.8;                 // m
    double quotaLuce = 30.0;                     // m
};

// The camera line of a new document: from 5 m in front of the sheet's lower
// edge on its vertical centre line to the sheet's centre.
QLineF lineaCameraIniziale(const QRectF& foglio);

// The line with its end `index` (0 the eye, any other the observed point)
// moved to punto.
QLineF lineaConEstremo(const QLineF& linea, int index, QPointF punto);

// The red dashed pen of the camera line.
QPen pennaCamera();

QDataStream& operator<<(QDataStream& out, const cameraItem& camera);
// Moves neither the grips nor the light marker.
QDataStream& operator>>(QDataStream& in, cameraItem& camera);
