/*
 * Turns an axis and a half-width into an outline and lets the user drag its ends. line() and
 * semiLarghezza are the source; selectionPolygon is derived from them and serves as bounding box,
 * hit area and drawn body, so it must be rebuilt when either changes. Grip edits and end drags
 * finish in updateSelectionPolygon, which also moves grips and label, while createSelectionPolygon
 * builds the outline of new and read items. A press near an end stores its number in
 * puntoTrascinato, which steers the moves until the release.
 */
#include "model/customlineitem.h"

#include <QDataStream>
#include <QDebug>
#include <QFont>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QUndoStack>

#include <cmath>

#include "app/mainwindow.h"
#include "editor/modifycommand.h"
#include "editor/recthandle.h"
#include "model/contestodisegno.h"
#include "model/geometrialinea.h"
#include "model/labelitem.h"
#include "model/tipoelemento.h"
#include "model/registro.h"

namespace {
// How near (item units, cm) a press must fall to an end to grab it.
constexpr double toleranzaEstremo = 10.0;
constexpr int modoSelezione = 1;
constexpr int modoLetturaFile = 12;

// The test is a square, not a circle, and its border is outside. For an end at (0, 0), a press at
// (9, 9) is taken although it lies about 12.7 away, while one at (10, 0) is not.
bool vicino(QPointF q, QPointF estremo)
{
    return std::fabs(q.x() - estremo.x()) < toleranzaEstremo
        && std::fabs(q.y() - estremo.y()) < toleranzaEstremo;
}
}  // namespace

CustomLineItem::CustomLineItem(QGraphicsItem* parent)
    : QGraphicsLineItem(parent)
{
    cancellato = false;
}

CustomLineItem::CustomLineItem(QLineF line, QGraphicsItem* parent)
    : QGraphicsLineItem(line, parent)
{
    semiLarghezza = 30.0;
    cancellato = false;
    puntoTrascinato = 0;
    setFlag(QGraphicsItem::ItemIsMovable);
    setFlag(QGraphicsItem::ItemIsSelectable);
    // Comes after the half-width, which the outline is computed from. Without a parent that is in
    // a scene, nothing is marked as modified here.
    createSelectionPolygon();
}

CustomLineItem::~CustomLineItem() = default;

int CustomLineItem::type() const
{
    return tipoDi(TipoElemento::CustomLineItem);
}

QRectF CustomLineItem::boundingRect() const
{
    if (selectionPolygon.isEmpty())
        return QRectF();
    return selectionPolygon.boundingRect();
}

QPainterPath CustomLineItem::shape() const
{
    // Hit tests use the body, so a click anywhere across the thickness finds the line and not just
    // one on the thin axis.
    QPainterPath path;
    path.addPolygon(selectionPolygon);
    return path;
}

QPolygonF CustomLineItem::contornoSecondoLato() const
{
    // The side depends on whether the item is in a scene, on the scene's mode and on its tracing
    // setting, so the same axis can give another outline when one of these changes.
    const LatoContorno lato = latoDelContorno(scene() != nullptr, modoScena(this), tracciamentoDi(this));
    return contornoLinea(line(), semiLarghezza, lato);
}

void CustomLineItem::createSelectionPolygon()
{
    qCDebug(registroModello) << "createSelectionPolygon scene: " << scene();
    // Must come before the assignment: boundingRect is computed from selectionPolygon, and the
    // scene has to drop the old rectangle from its index while it can still ask for it.
    prepareGeometryChange();
    selectionPolygon = contornoSecondoLato();
    update();
    // While a project is being read, outlines are built for items that nobody has edited, so the
    // document stays unmarked in that mode.
    if (scene() && modoScena(this) != modoLetturaFile)
        segnaModificato(this);
}

void CustomLineItem::creaContorno(LatoContorno lato)
{
    prepareGeometryChange();
    selectionPolygon = contornoLinea(line(), semiLarghezza, lato);
    update();
}

void CustomLineItem::updateSelectionPolygon()
{
    prepareGeometryChange();
    selectionPolygon = contornoSecondoLato();

    // The grips report their own moves to their parent; moving them here
    // must not come back as an edit of this line.
    setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
    const QLineF asse = line();
    for (QGraphicsItem* figlio : childItems()) {
        if (eDiTipo(figlio, TipoElemento::rectHandle)) {
            // Grip numbers start with the two ends, so a corner is the number less 2: grip 4 goes
            // to corner 2. A grip whose corner is not in the outline stays where it is.
            const int k = static_cast<rectHandle*>(figlio)->index;
            if (k == 0)
                figlio->setPos(asse.p1());
            else if (k == 1)
                figlio->setPos(asse.p2());
            else if (k - 2 < selectionPolygon.size())
                figlio->setPos(selectionPolygon.at(k - 2));
        } else if (eDiTipo(figlio, TipoElemento::LabelItem)) {
            figlio->setPos(asse.center());
        } else {
            qCDebug(registroModello) << "tipo elemento non trattato:" << figlio->type();
        }
    }
    setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
    update();
}

void CustomLineItem::addHandles()
{
    aggiungiManiglie();
    aggiungiEtichetta();
}

bool CustomLineItem::aggiungiManiglie()
{
    // A second call would stack another set of grips on the first. The result tells the caller
    // whether any were made.
    if (m_maniglie)
        return false;
    m_maniglie = true;
    m_attese = false;
    const auto aggiungi = [this](rectHandle* h, double z) {
        h->setZValue(z);
        attaccaManiglia(h, this);
    };
    const QLineF asse = line();
    aggiungi(new rectHandle(0, asse.p1(), nullptr), zManiglieEstremi);
    aggiungi(new rectHandle(1, asse.p2(), nullptr), zManiglieEstremi);
    for (int k = 0; k < selectionPolygon.size(); ++k)
        aggiungi(new rectHandle(static_cast<unsigned short>(k + 2), selectionPolygon.at(k), nullptr), zManiglie);
    return true;
}

// Clearing m_maniglie is what lets aggiungiManiglie build a new set later; without it the next
// call would return at once.
void CustomLineItem::togliManiglie()
{
    eliminaManiglie(this);
    m_maniglie = false;
    m_attese = true;
}

void CustomLineItem::aggiungiEtichetta()
{
    // Stands before the type test so that a free line, which gets no label, also reports its grips
    // as waiting. After addHandles the grips exist and the value is false.
    m_attese = !m_maniglie;
    if (type() != tipoDi(TipoElemento::Tsetto) && type() != tipoDi(TipoElemento::Tfondrec))
        return;
    // Only walls and strips carry a name; the derived class fills it in.
    const QLineF asse = line();
    auto* etichetta = new LabelItem(nullptr);
    etichetta->setPlainText(nomeEtichetta());
    const QRectF r = etichetta->boundingRect();
    // A label's position is its top left corner, so half its size is taken off to centre it. A
    // text box of 40 by 20 on an axis centred at (100, 50) goes to (80, 40).
    etichetta->setPos(asse.center() - QPointF(r.width() / 2, r.height() / 2));
    etichetta->setParentItem(this);
    // The flag setNome applies: the renumbering of a new wall runs before
    // its label exists.
    etichetta->setVisible(type() == tipoDi(TipoElemento::Tfondrec) ? vediNumeriFondazioniDi(this)
                                                                  : vediNumeriSettiDi(this));
}

QString CustomLineItem::nomeEtichetta() const
{
    return QString();
}

// Both values are stored before the rebuild, which reads them together; the outline is never
// computed from a new axis with an old thickness. The document is not marked here.
void CustomLineItem::applicaGeometria(const QLineF& asse, double semi)
{
    setLine(asse);
    semiLarghezza = semi;
    updateSelectionPolygon();
}

void CustomLineItem::updateCustomItem(int index, QPointF p)
{
    QLineF asse = line();
    // A point that is not finite leaves the axis alone, but the refresh below still runs and puts
    // a dragged grip back on the stored geometry. Other indexes, such as a corner's 2, take the
    // same path.
    if (puntoFinito(p)) {
        if (index == 0)
            asse.setP1(p);
        else if (index == 1)
            asse.setP2(p);
    }
    applicaGeometria(asse, semiLarghezza);
}

void CustomLineItem::updateCustomItemLine(QPointF p1, QPointF p2, double semi)
{
    // One bad value rejects the whole edit, so axis and half-width stay a matching pair; the
    // refresh returns the grips to them.
    if (!puntoFinito(p1) || !puntoFinito(p2) || !std::isfinite(semi)) {
        updateSelectionPolygon();
        return;
    }
    applicaGeometria(QLineF(p1, p2), semi);
}

void CustomLineItem::setAdjustedLine(double x1, double y1, double x2, double y2,
                                     Qt::KeyboardModifiers modifiers)
{
    // Only the axis changes here. The outline keeps its old shape until the caller runs
    // createSelectionPolygon or updateSelectionPolygon.
    const QLineF asse = assoAdattato(x1, y1, x2, y2, modifiers & Qt::ShiftModifier);
    if (lineaFinita(asse))
        setLine(asse);
}

QPointF CustomLineItem::deltaDistanze(int index, QPointF p) const
{
    const QLineF asse = line();
    // The leading :: picks the free function; without it the name would resolve to this method,
    // which takes other arguments.
    return ::deltaDistanze(asse, index == 1 ? asse.p1() : asse.p2(), p);
}

void CustomLineItem::aggiustaLineaPerp(int corner, QPointF p)
{
    // The result carries a new axis as well as a new half-width, since moving one face while the
    // other stays can shift the middle line. Both have to be applied.
    const LineaSpessa esito = aggiustaFaccia({line(), semiLarghezza}, corner, p);
    applicaGeometria(esito.asse, esito.semiLarghezza);
}

void CustomLineItem::aggiustaLineaPerpSpessoreCostante(int end, QPointF p)
{
    const QLineF asse = line();
    // An end number other than 0 counts as the second end. The point is projected along the
    // present axis direction, so the length changes and the thickness does not.
    applicaGeometria(scorriEstremo(asse, end == 0 ? 0 : 1, p, direzioneAsse(asse)), semiLarghezza);
}

void CustomLineItem::dopoModificaAsse()
{
}

void CustomLineItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    puntoTrascinato = 0;
    if (modoScena(this) == modoSelezione) {
        const QPointF q = mapFromScene(event->scenePos());
        qCDebug(registroModello) << "Click sull'elemento";
        const QLineF asse = line();
        // The first end is tried first and wins where both are in reach: on an axis from (0, 0) to
        // (6, 0), a press at (5, 0) takes the first end although the second is nearer.
        if (vicino(q, asse.p1())) {
            puntoTrascinato = 1;
            qCDebug(registroModello) << "trovato punto 1";
        } else if (vicino(q, asse.p2())) {
            puntoTrascinato = 2;
            qCDebug(registroModello) << "trovato punto 2";
        }
    }
    // Away from the ends, or in another mode, Qt's own handling selects and moves the whole item.
    if (puntoTrascinato == 0) {
        QGraphicsLineItem::mousePressEvent(event);
        return;
    }
    // The end drag is one undo step, recorded before anything moves.
    if (MainWindow* w = finestraElemento(this))
        w->undoStack->push(new ModifyCommand(this, scene()));
    event->accept();
}

void CustomLineItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (puntoTrascinato != 1 && puntoTrascinato != 2) {
        QGraphicsLineItem::mouseMoveEvent(event);
        return;
    }
    // The axis is in item coordinates, so the pointer must be converted. For an unrotated item at
    // scene position (100, 0), the scene point (150, 20) becomes (50, 20).
    const QPointF q = mapFromScene(event->scenePos());
    if (!puntoFinito(q))
        return;
    QLineF asse = line();
    if (puntoTrascinato == 1)
        asse.setP1(q);
    else
        asse.setP2(q);
    setLine(asse);
    updateSelectionPolygon();
    // Runs once the axis and outline are new, so a derived class that recomputes its fields here
    // reads the values of this move.
    dopoModificaAsse();
    segnaModificato(this);
    qCDebug(registroModello) << "move mouse sull'elemento";
}

void CustomLineItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    // Cleared on release so that a later move is not taken for an end drag.
    puntoTrascinato = 0;
    qCDebug(registroModello) << "release mouse button sull'elemento";
    QGraphicsLineItem::mouseReleaseEvent(event);
}

// The scene opens the element dialogs; the base handling would take the
// double click for a second press.
void CustomLineItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent*)
{
}

void CustomLineItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    QFont font(QStringLiteral("Helvetica [Cronyx]"));
    font.setPixelSize(18);
    painter->setFont(font);

    painter->setPen(pen());
    painter->drawLine(line());

    painter->setBrush(Qt::NoBrush);
    if (isSelected()) {
        painter->setPen(QPen(Qt::black, 2, Qt::DashLine));
        painter->drawPolygon(selectionPolygon);
        return;
    }
    painter->setPen(QPen(Qt::black, 5, Qt::SolidLine));
    painter->drawPolygon(selectionPolygon);
    // The coordinate texts below use corners 0 and 3, so a shorter outline ends here.
    if (selectionPolygon.size() < 4)
        return;

    const QPointF p1 = line().p1();
    const QPointF c0 = selectionPolygon.at(0);
    // The sign of y is turned because item y grows downwards: a first end at (120, -350) reads
    // "120 , 350". The text at corner 3 shows the item's position in the same way.
    painter->drawText(QPoint(int(c0.x()), int(c0.y())),
                      QString::number(p1.x(), 'g', 4) + QStringLiteral(" , ")
                          + QString::number(-p1.y(), 'g', 6));
    const QPointF c3 = selectionPolygon.at(3);
    painter->drawText(QPoint(int(c3.x()), int(c3.y())),
                      QString::number(pos().x(), 'g', 6) + QStringLiteral(" , ")
                          + QString::number(-pos().y(), 'g', 6));
}

QDataStream& operator<<(QDataStream& s, const CustomLineItem& l)
{
    s << l.line() << l.pos() << l.semiLarghezza;
    return s;
}

QDataStream& operator>>(QDataStream& s, CustomLineItem& l)
{
    if (s.status() != QDataStream::Ok)
        return s;
    QLineF asse;
    QPointF posizione;
    double semi = 0.0;
    s >> asse >> posizione >> semi;
    if (s.status() != QDataStream::Ok)
        return s;
    // The values are still in locals, so a rejected record leaves the item untouched. The corrupt
    // status also reaches the caller, whose later reads from this stream then fail.
    if (!lineaFinita(asse) || !puntoFinito(posizione) || !std::isfinite(semi)) {
        s.setStatus(QDataStream::ReadCorruptData);
        return s;
    }
    l.setLine(asse);
    l.setPos(posizione);
    l.semiLarghezza = semi;
    // Line and half-width must be set by now, as the outline comes from them and the label is
    // centred on the axis.
    l.createSelectionPolygon();
    l.aggiungiEtichetta();
    return s;
}
