#pragma once

#include <QGraphicsItem>
#include <QLineF>
#include <QPainterPath>
#include <QPen>
#include <QVector>

#include <array>

// The z value of the snap grips of an imported line, above the line's group.
constexpr double zManiglieImportate = 1000.0;

// Lines of an imported drawing that share a pen, a group and a placement,
// held as one item: a plan of a hundred thousand lines is a few hundred
// items instead of a hundred thousand, each of which Qt would keep a record
// of for every view it is painted in. Hit tests answer line by line, as a
// QGraphicsLineItem of each line would; the project file writes each line
// as a line item's record, so the file does not know of the grouping.
class LineeImportate : public QGraphicsItem
{
public:
    // A group's lines are cut into runs of at most this many, so that a
    // run's rectangle stays local for the scene's index, the lines near the
    // pointer are found in a short scan, and three grips per line keep to
    // the grips' 16-bit indices.
    static constexpr int massimoLinee = 1024;

    explicit LineeImportate(const QPen& penna, QGraphicsItem* parent = nullptr);

    int type() const override;
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    bool contains(const QPointF& punto) const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    const QPen& pen() const { return m_penna; }
    const QVector<QLineF>& linee() const { return m_linee; }
    bool piena() const { return m_linee.size() >= massimoLinee; }
    void aggiungi(const QLineF& linea);

    // The topmost line (the last drawn) whose outline holds the point, in
    // item coordinates; -1 when none does.
    int lineaSotto(const QPointF& punto) const;
    // The points a line's grips stand on: its ends and its midpoint, with
    // the indices 3·line, 3·line + 1 and 3·line + 2 among the run's grips.
    static std::array<QPointF, 3> puntiManiglie(const QLineF& linea);

private:
    // The outline a QGraphicsLineItem with this pen has for one line.
    QPainterPath formaDi(const QLineF& linea) const;
    QRectF rettangoloDi(const QLineF& linea) const;
    double margine() const;

    QPen m_penna;
    QVector<QLineF> m_linee;
    QRectF m_rettangolo;
    // Built when first asked (a rubber band's test), dropped when a line joins.
    mutable QPainterPath m_forma;
    mutable bool m_formaPronta = false;
};
