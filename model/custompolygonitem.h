#pragma once

#include <QGraphicsPolygonItem>
#include <QPolygonF>

#include "model/cancellabile.h"

class MainWindow;
class QDataStream;

// The plan's closed polygon: a free polygon drawn under a wall, and the base
// of the load polygon. Vertices are in item coordinates, centimetres, y down.
class CustomPolygonItem : public QGraphicsPolygonItem, public Cancellabile
{
public:
    CustomPolygonItem(QPolygonF polygon, QGraphicsItem* parent);
    // Empty polygon, for a reader or a copy.
    explicit CustomPolygonItem(QGraphicsItem* parent);
    ~CustomPolygonItem() override;

    int type() const override;
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    void createSelectionPolygon();
    void updateSelectionPolygon();

    // Centroid (item coordinates) and unsigned area (cm2) of the polygon.
    void BaricentroPol(double& x, double& y, double& area) const;

    // One grip per vertex and, for a load polygon, its name label. Each
    // call adds a new label: call once per item.
    void addHandles();
    // The name label of a load polygon (once per item), the grips left for
    // the editor to make when it needs them: what a project read or copied
    // whole gets.
    void aggiungiEtichetta();
    // The grips, when the item has none; true when they were made. They
    // take the item's own selectable and movable flags.
    bool aggiungiManiglie();
    // The grips go (made near the pointer, no longer needed).
    void togliManiglie();
    // True while the grips wait to be made: after aggiungiEtichetta, or
    // once togliManiglie took them back.
    bool maniglieAttese() const { return m_attese; }
    // Puts the existing grips back on their vertices.
    void updateHandles();
    // Sets one vertex; with Shift the edge from the previous vertex is made
    // horizontal or vertical.
    void setAdjustedPoly(int index, QPointF point, Qt::KeyboardModifiers modifiers);

    // Grip indices are 16 bits wide.
    static constexpr int massimoManiglie = 65536;

    double semiLarghezza = 30.0;   // cm, carried in the project file only
    QPolygonF selectionPolygon;    // the geometry for bounds, hit tests and selection
    double semiLarghezza2 = 30.0;  // cm, carried in the project file only

protected:
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;

    // The document window, reached as the parent of the item's scene.
    MainWindow* finestra() const;

private:
    bool m_maniglie = false;
    bool m_attese = false;
};

// The free polygon's record of the project file.
QDataStream& operator<<(QDataStream& s, const CustomPolygonItem& p);
QDataStream& operator>>(QDataStream& s, CustomPolygonItem& p);
