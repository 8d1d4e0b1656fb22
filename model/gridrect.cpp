#include "model/gridrect.h"

#include <QBrush>
#include <QDataStream>
#include <QGraphicsScene>
#include <QPainter>
#include <QPen>

#include <cmath>

#include "app/mainwindow.h"
#include "model/cserialize.h"
#include "model/tipoelemento.h"

namespace {

// Project files hold the sheet's position from this version on.
constexpr int versioneConPosizione = 102;

// The grid works in whole centimetres; beyond this the conversions to int
// would overflow, and such a sheet gets no grid.
constexpr double limiteIntero = 1.0e9;

bool entroInteri(double v)
{
    return std::isfinite(v) && std::fabs(v) < limiteIntero;
}

bool finito(const QRectF& r)
{
    return std::isfinite(r.x()) && std::isfinite(r.y()) && std::isfinite(r.width()) && std::isfinite(r.height());
}

bool finito(const QPointF& p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

MainWindow* finestraDi(const QGraphicsItem& item)
{
    return item.scene() ? qobject_cast<MainWindow*>(item.scene()->parent()) : nullptr;
}

}  // namespace

GridRect::GridRect(QGraphicsItem* parent)
    : GridRect(QRectF(), parent)
{
}

GridRect::GridRect(const QRectF& rect, QGraphicsItem* parent)
    : QGraphicsRectItem(rect, parent)
{
    setBrush(QBrush(Qt::white, Qt::SolidPattern));
}

int GridRect::type() const
{
    return tipoDi(TipoElemento::GridRect);
}

QVector<QLine> lineeGriglia(const QRectF& s, double intervallo)
{
    QVector<QLine> linee;
    const double basso = s.y() + s.height();
    if (!(intervallo >= 1.0) || !entroInteri(intervallo) || !entroInteri(s.x()) || !entroInteri(basso)
        || !entroInteri(s.width()) || !entroInteri(s.height()))
        return linee;

    // Remainders keep the sign of the dividend, so the lines land on the
    // plan's multiples of the interval on either side of the origin.
    const int modulo = int(intervallo);
    const int offsetX = int(s.x()) % modulo;
    const int offsetY = int(basso) % modulo;
    const int larghezza = int(s.width());
    const int altezza = int(-s.height());

    const int colonne = int(s.width() / intervallo);
    const int righe = int(s.height() / intervallo);
    // A sheet read from a file may be any size: past this many lines the
    // grid is denser than the screen can show and would only stall painting.
    if (double(colonne) + double(righe) > massimoLineeGriglia)
        return linee;
    linee.reserve(colonne + righe + 3);
    for (int i = 0; i <= colonne; ++i) {
        const int x = int(i * intervallo - offsetX);
        linee.append(QLine(x, 0, x, altezza));
    }
    for (int j = 0; righe >= -1 && j >= -(righe + 1); --j) {
        const int y = int(j * intervallo - offsetY);
        linee.append(QLine(0, y, larghezza, y));
    }
    return linee;
}

void GridRect::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    QGraphicsRectItem::paint(painter, option, widget);

    const MainWindow* w = finestraDi(*this);
    if (w && !w->vediGriglia)
        return;
    const QVector<QLine> linee = lineeGriglia(mapRectToScene(rect()), intervallo);
    if (linee.isEmpty())
        return;

    painter->save();
    painter->setPen(QPen(QBrush(Qt::red), 0.5, Qt::SolidLine));
    painter->setClipRect(rect(), Qt::IntersectClip);
    painter->drawLines(linee);
    painter->restore();
}

QDataStream& operator<<(QDataStream& out, const GridRect& foglio)
{
    out << foglio.rect() << foglio.pos() << foglio.intervallo;
    return out;
}

QDataStream& leggiFoglio(QDataStream& in, GridRect& foglio, int versioneFile)
{
    // Read aside and commit only a whole, sound record.
    QRectF rettangolo;
    QPointF posizione = foglio.pos();
    double intervallo = 0.0;
    in >> rettangolo;
    if (versioneFile >= versioneConPosizione)
        in >> posizione;
    in >> intervallo;
    if (in.status() != QDataStream::Ok)
        return in;
    // A grid step is a length within the plan's range; under 1 cm the sheet
    // draws no grid.
    if (!finito(rettangolo) || !finito(posizione)
        || !(intervallo >= 0.0 && intervallo <= CSerialize::estensioneMassima)) {
        in.setStatus(QDataStream::ReadCorruptData);
        return in;
    }

    foglio.setPos(posizione);
    foglio.intervallo = intervallo;
    foglio.setRect(rettangolo);
    return in;
}

QDataStream& operator>>(QDataStream& in, GridRect& foglio)
{
    const MainWindow* w = finestraDi(foglio);
    return leggiFoglio(in, foglio, w ? w->versioneFile : versioneConPosizione);
}
