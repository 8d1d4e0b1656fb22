#pragma once

#include <QColor>
#include <QString>

#include "model/custompolygonitem.h"

class QDataStream;

// Load polygon: an area of floor load (G1, G2, Q) on a wall's tributary area.
// Always a child of its wall; its own children are its grips and name label.
class TPolCar : public CustomPolygonItem
{
public:
    // A new polygon drawn in the plan: loads from the window's defaults. The
    // parent wall must already be in the editor's scene.
    TPolCar(QPolygonF polygon, QGraphicsItem* parent);
    // Empty, for the project reader, the undo copy and the JSON import.
    explicit TPolCar(QGraphicsItem* parent);
    ~TPolCar() override;

    // Copies geometry and loads; the name, deleted flag, parent, z value,
    // flags and children stay the target's own.
    TPolCar& operator=(const TPolCar& other);
    TPolCar(const TPolCar&) = delete;

    int type() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // Stores the name and shows it in the label, visible by vediNumeriCarichi.
    void setNome(QString name);

    double PesoProprio = 0.0;  // G1, t/m2
    double CarichiPerm = 0.0;  // G2, t/m2
    double CarichiEser = 0.0;  // Q, t/m2
    QString Descrizione;       // load type
    QColor colore;
    double psiSisma = 0.0;
    double psiVento = 0.0;
    QString nome;
};

// The load polygon's record of the project file.
QDataStream& operator<<(QDataStream& s, const TPolCar& p);
QDataStream& operator>>(QDataStream& s, TPolCar& p);
