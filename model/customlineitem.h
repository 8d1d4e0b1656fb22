#pragma once

#include <QGraphicsLineItem>
#include <QPolygonF>

#include "model/cancellabile.h"

enum class LatoContorno;

class QDataStream;

// A line with a thickness: the axis is the item's line (item coordinates,
// centimetres, y down), the body a four-corner outline at `semiLarghezza`
// from it. The free line of the plan and the base of walls and strips.
class CustomLineItem : public QGraphicsLineItem, public Cancellabile
{
public:
    // Empty item with an empty outline, for the project reader and copies.
    explicit CustomLineItem(QGraphicsItem* parent = nullptr);
    // A movable, selectable line of half-width 30 with its outline built.
    explicit CustomLineItem(QLineF line, QGraphicsItem* parent = nullptr);
    ~CustomLineItem() override;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    int type() const override;

    // New outline by the side rule; marks the document unless a file is read.
    void createSelectionPolygon();
    // The outline on the side given, without marking: for an item built
    // whole before it joins the scene whose rule gave that side.
    void creaContorno(LatoContorno lato);
    // The same outline without marking, then grips and label follow it.
    void updateSelectionPolygon();
    // Grips 0 and 1 on the ends, 2 to 5 on the corners; for a wall or strip
    // also its name label. Each call adds a new label: call once per item.
    void addHandles();
    // The name label (walls and strips; once per item), the grips left
    // for the editor to make when it needs them: what a project read or
    // copied whole gets.
    void aggiungiEtichetta();
    // The grips, when the item has none; true when they were made. They
    // take the item's own selectable and movable flags, as the editor's
    // mode last gave them.
    bool aggiungiManiglie();
    // The grips go (made near the pointer, no longer needed).
    void togliManiglie();
    // True while the grips wait to be made: after aggiungiEtichetta, or
    // once togliManiglie took them back.
    bool maniglieAttese() const { return m_attese; }

    // Grip edits: 0 first end, 1 second end, otherwise only the outline.
    void updateCustomItem(int index, QPointF p);
    void updateCustomItemLine(QPointF p1, QPointF p2, double semiLarghezza);
    void setAdjustedLine(double x1, double y1, double x2, double y2, Qt::KeyboardModifiers modifiers);

    // p relative to the first end (index 1) or the second (other values):
    // (distance along the axis, distance from the axis).
    QPointF deltaDistanze(int index, QPointF p) const;

    // Corner grip `corner` (grip index less 2) dragged to p: a face moves,
    // the opposite one stays; a face never crosses the axis.
    virtual void aggiustaLineaPerp(int corner, QPointF p);
    // End grip dragged with Shift: the end slides along the axis.
    virtual void aggiustaLineaPerpSpessoreCostante(int end, QPointF p);

    // Grips stand above the element; at the usual zoom an end grip covers
    // the corner grips beside it: a press there takes the end, and the
    // corners are reached by zooming in.
    static constexpr double zManiglie = 1000.0;
    static constexpr double zManiglieEstremi = zManiglie + 1.0;

    int puntoTrascinato = 0;  // 0 none, 1 first end, 2 second end
    QPolygonF selectionPolygon;
    double semiLarghezza = 30.0;  // cm

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;

    QPolygonF contornoSecondoLato() const;
    // Text of the name label that addHandles gives a wall or strip.
    virtual QString nomeEtichetta() const;
    // Runs after an end was dragged with the pointer; walls derive their
    // geometric fields again here.
    virtual void dopoModificaAsse();
    // Axis and half-width set together, then the outline follows.
    void applicaGeometria(const QLineF& asse, double semiLarghezza);

private:
    bool m_maniglie = false;
    bool m_attese = false;
};

// The free line's record of the project file: axis, position, half-width.
// The reader builds the outline (centred); the grips wait for the editor.
QDataStream& operator<<(QDataStream& s, const CustomLineItem& l);
QDataStream& operator>>(QDataStream& s, CustomLineItem& l);
