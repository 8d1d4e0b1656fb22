#pragma once

#include <QGraphicsRectItem>
#include <QLine>
#include <QVector>

class QDataStream;

// The drawing sheet: the paper of the plan at the drawing scale, with a light
// red visual grid. Its rectangle is (0, -H, W, H), so the item's origin is the
// sheet's lower-left corner; its position places that corner in the plan.
class GridRect : public QGraphicsRectItem
{
public:
    explicit GridRect(QGraphicsItem* parent = nullptr);
    GridRect(const QRectF& rect, QGraphicsItem* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    int type() const override;

    double intervallo = 100.0;  // cm, interval of the visual grid
};

// The grid lines of a sheet whose rectangle lies at foglioInScena in the plan,
// in the sheet's own coordinates: the vertical lines first, then the
// horizontal ones. They fall on the plan's multiples of the interval; lines
// outside the sheet are left to the clip. No lines for an interval below
// 1 cm, whose whole part cannot serve as modulus, nor for a grid of more
// than massimoLineeGriglia lines.
QVector<QLine> lineeGriglia(const QRectF& foglioInScena, double intervallo);
// More lines than this and the sheet shows no grid.
constexpr int massimoLineeGriglia = 40000;

// The sheet reader of project files of the given version: files older than
// 102 hold no position, and the sheet keeps the one it has.
QDataStream& leggiFoglio(QDataStream& in, GridRect& foglio, int versioneFile);

QDataStream& operator<<(QDataStream& out, const GridRect& foglio);
// Reads with the version of the project file being read by the sheet's
// window; a sheet outside a window reads the layout that operator<< writes.
QDataStream& operator>>(QDataStream& in, GridRect& foglio);
