#pragma once

#include "model/tsetto.h"

// A foundation strip: the wall record under the foundation floor, with the
// strip defaults, its own name and a plain white drawing.
class Tfondrec : public Tsetto
{
public:
    // A new strip under the foundation floor, which must be in the scene.
    Tfondrec(QLineF line, QGraphicsItem* parent);
    // Empty strip for the project reader and the JSON import.
    explicit Tfondrec(QGraphicsItem* parent = nullptr);
    ~Tfondrec() override;

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    int type() const override;
};
