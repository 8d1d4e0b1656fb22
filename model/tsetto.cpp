/*
 * Keeps a wall as an axis and a half-width in scene centimetres, plus fields in metres worked out
 * from them. After an axis edit aggiornaGeometria recomputes thickness, length, midpoint and
 * direction, while paint draws the axis and the outline polygon and changes no field. The stream
 * operators share one fixed field order, and the reader gathers a record in locals and checks it
 * before touching the wall. The calculation's results live in a record taken from a common store
 * for as long as the wall exists.
 */
#include "model/tsetto.h"

#include <QDataStream>
#include <QDebug>
#include <QPainter>
#include <QPen>

#include <cmath>

#include "model/contestodisegno.h"
#include "model/cserialize.h"
#include "model/customgraphicfloor.h"
#include "model/depositorisultati.h"
#include "model/geometrialinea.h"
#include "model/labelitem.h"
#include "model/tipoelemento.h"
#include "model/registro.h"

namespace {
// The only file versions written so far store an angle the reader derives again.
constexpr int ultimaVersioneConAngoloRicalcolato = 103;

struct ColoriSetto {
    QColor linea;
    QColor riempimento;
};

ColoriSetto coloriPer(bool attenuato)
{
    if (attenuato)
        return {QColor(200, 200, 200, 200), QColor(220, 220, 220, 200)};
    return {QColor(50, 50, 50, 255), QColor(230, 230, 255, 255)};
}

// An item with no parent, or whose parent is not a floor, counts as not dimmed.
bool pianoAttenuato(const QGraphicsItem* item)
{
    const auto* piano = dynamic_cast<const CustomGraphicFloor*>(item->parentItem());
    return piano && piano->attenuato;
}
}  // namespace

// Hands the record back to the store that prendi took it from, in place of the delete a plain
// unique_ptr would run.
void Tsetto::RendiRisultati::operator()(RisultatiSetto* r) const noexcept
{
    DepositoRisultati::rendi(r);
}

// The class declares m_risultati before risultati, so the pointer is set first and the reference
// binds to a record already owned. Swapping the two declarations would dereference an unset
// pointer.
Tsetto::Tsetto(QLineF line, QGraphicsItem* parent)
    : CustomLineItem(line, parent), m_risultati(DepositoRisultati::prendi()), risultati(*m_risultati)
{
    const DatiSettoDefault d = settoDefaultDi(this);
    NumMat = d.materiale;
    Lz = d.altezza;
    // The default thickness is in centimetres: 30 becomes Ly 0.30, from which the half-width below
    // comes out as 15.
    Ly = d.spessore * 0.01;
    risega = PrEsercizio = PrPermanente = 0.0;
    ForzaSuperioreSpingente = ForzaSuperioreResistente = 0.0;
    vincolo = d.vincolo;
    esterno = d.esterno;
    nome = QStringLiteral("p.n");
    classeColore = 5;

    // The counter goes up before it is read, so each new wall stacks above those numbered before
    // it on the same floor. Without a floor as parent the z value is left alone.
    if (auto* piano = dynamic_cast<CustomGraphicFloor*>(parent)) {
        piano->contatoreSetti += 1;
        setZValue(piano->contatoreSetti);
    }

    semiLarghezza = Ly * 0.5 * 100;
    setFlag(QGraphicsItem::ItemNegativeZStacksBehindParent);
    segnaModificato(this);
}

// Takes no window defaults, leaves the floor's counter as it is and does not call segnaModificato,
// unlike the constructor for a drawn wall.
Tsetto::Tsetto(QGraphicsItem* parent)
    : CustomLineItem(parent), m_risultati(DepositoRisultati::prendi()), risultati(*m_risultati)
{
    classeColore = 5;
}

Tsetto::~Tsetto() = default;

int Tsetto::type() const
{
    return tipoDi(TipoElemento::Tsetto);
}

// versioneFile and the results also stay the target's own: risultati is a reference bound once, to
// the record this wall owns.
Tsetto& Tsetto::operator=(const Tsetto& o)
{
    if (this == &o)
        return *this;
    setLine(o.line());
    setPos(o.pos());
    NumMat = o.NumMat;
    Lz = o.Lz;
    Lx = o.Lx;
    Ly = o.Ly;
    Xg = o.Xg;
    Yg = o.Yg;
    PrPermanente = o.PrPermanente;
    PrEsercizio = o.PrEsercizio;
    angolo = o.angolo;
    risega = o.risega;
    ForzaSuperioreSpingente = o.ForzaSuperioreSpingente;
    ForzaSuperioreResistente = o.ForzaSuperioreResistente;
    vincolo = o.vincolo;
    esterno = o.esterno;
    nome = o.nome;
    semiLarghezza = o.semiLarghezza;
    return *this;
}

void Tsetto::setNome(QString name)
{
    nome = name;
    // type() is virtual, so a derived class that reports Tfondrec gets the foundations' switch
    // without overriding this method.
    const bool visibili = type() == tipoDi(TipoElemento::Tfondrec) ? vediNumeriFondazioniDi(this)
                                                                    : vediNumeriSettiDi(this);
    for (QGraphicsItem* figlio : childItems()) {
        qCDebug(registroModello) << "item Type " << figlio->type();
        if (!eDiTipo(figlio, TipoElemento::LabelItem))
            continue;
        auto* etichetta = static_cast<LabelItem*>(figlio);
        // A label already showing the name keeps its laid-out text: after
        // reading a file every wall gets back the name it was saved with.
        if (etichetta->toPlainText() != name)
            etichetta->setPlainText(name);
        etichetta->setVisible(visibili);
    }
}

QString Tsetto::nomeEtichetta() const
{
    return nome;
}

void Tsetto::dopoModificaAsse()
{
    aggiornaGeometria();
}

void Tsetto::aggiornaGeometria()
{
    const QLineF asse = line();
    // The half-width is the source and Ly follows it. With semiLarghezza 15 and an axis from
    // (100,200) to (500,200) in the scene, Ly is 0.30, Lx 4.0, Xg 3.0 and Yg -2.0, the sign
    // turning y down into Y up.
    Ly = 2 * semiLarghezza * 0.01;
    Lx = asse.length() * 0.01;
    const QPointF s1 = mapToScene(asse.p1());
    const QPointF s2 = mapToScene(asse.p2());
    Xg = (s1.x() + s2.x()) * 0.5 * 0.01;
    Yg = (s1.y() + s2.y()) * (-0.5) * 0.01;

    const double dx = asse.dx();
    const double dy = asse.dy();
    // An axis of no length has no direction, and atan2 would answer 0 for it. Returning here keeps
    // the last angolo, though Lx is already 0 and the midpoint already updated.
    if (dx == 0.0 && dy == 0.0) {
        qCDebug(registroModello) << "errore dy/dx";
        return;
    }
    // atan2 tells the two senses of the axis apart and needs no division: dx 0 with dy 100 gives
    // pi/2, and the same axis reversed gives -pi/2.
    const double a = std::atan2(dy, dx);
    qCDebug(registroModello) << "dy/dx" << dy / dx << a;
    if (!std::isfinite(a)) {
        // Ends out of float range: keep the last direction rather than store NaN.
        qCDebug(registroModello) << "angolo nan";
        return;
    }
    angolo = a;
}

void Tsetto::aggiustaLineaPerp(int corner, QPointF p)
{
    // The base class moves the geometry first; fields derived before this call would describe the
    // wall as it was.
    CustomLineItem::aggiustaLineaPerp(corner, p);
    aggiornaGeometria();
}

void Tsetto::aggiustaLineaPerpSpessoreCostante(int end, QPointF p)
{
    // Projecting on the stored direction itself gives the same foot of the
    // perpendicular whichever way angolo points, so a wall whose angolo was
    // written reversed (JSON import, foundation dialog) still follows p.
    const QPointF direzione(std::cos(angolo), std::sin(angolo));
    // Any end other than 0 is taken as the second. The half-width is passed on unchanged, so only
    // the length varies.
    applicaGeometria(scorriEstremo(line(), end == 0 ? 0 : 1, p, direzione), semiLarghezza);
}

void Tsetto::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setPen(pen());
    painter->drawLine(line());

    const bool attenuato = pianoAttenuato(this);
    const ColoriSetto colori = coloriPer(attenuato);
    const bool corrente = eSettoCorrente(this);
    const bool retini = vediRetiniSettiDi(this);

    // A selected wall is drawn in two passes, a translucent fill and then an opaque dashed outline
    // with no brush, so the outline is not faded with the fill. It returns before the material
    // swatch.
    if (isSelected()) {
        painter->setOpacity(0.4);
        painter->setBrush(QBrush(Qt::cyan, Qt::SolidPattern));
        painter->drawPolygon(selectionPolygon);
        painter->setOpacity(1.0);
        painter->setBrush(Qt::NoBrush);
        painter->setPen(corrente ? QPen(Qt::red, 7, Qt::DashLine) : QPen(colori.linea, 2, Qt::DashLine));
        painter->drawPolygon(selectionPolygon);
        return;
    }

    // Being the current wall wins over being external: the 6 wide line shows only on walls that
    // are not current.
    QPen bordo = corrente ? QPen(Qt::red, 7, Qt::DashLine)
                          : QPen(colori.linea, esterno ? 6 : 2, Qt::SolidLine);
    painter->setPen(bordo);
    painter->setOpacity(0.9);
    painter->setBrush(retini ? QBrush(colori.riempimento, Qt::SolidPattern) : QBrush(Qt::NoBrush));
    painter->drawPolygon(selectionPolygon);
    painter->setOpacity(1.0);

    if (!retini)
        return;
    // The swatch keeps its screen size at every zoom.
    QBrush retino = brushMaterialeDi(this);
    // The painter applies its own transform to the brush too, so the inverse cancels it: at zoom 2
    // the pattern is halved, then doubled.
    retino.setTransform(painter->worldTransform().inverted());
    retino.setColor(attenuato ? colori.riempimento : coloreClasse(this));
    painter->setBrush(retino);
    painter->drawPolygon(selectionPolygon);
}

// The order is the file format: Lz comes before Ly, and the resisting force before the thrusting
// one. A change here must be matched in the reader. Integers go out as qint32 to fix their width.
QDataStream& operator<<(QDataStream& s, const Tsetto& t)
{
    s << t.line() << t.pos() << qint32(t.NumMat) << t.Lx << t.Lz << t.Ly << t.Xg << t.Yg
      << t.PrPermanente << t.PrEsercizio << t.risega << t.angolo << t.ForzaSuperioreResistente
      << t.ForzaSuperioreSpingente << qint32(t.vincolo) << t.esterno << t.nome;
    return s;
}

QDataStream& operator>>(QDataStream& s, Tsetto& t)
{
    if (s.status() != QDataStream::Ok)
        return s;
    QLineF asse;
    QPointF posizione;
    qint32 numMat = 0, vincolo = 0;
    double Lx = 0, Lz = 0, Ly = 0, Xg = 0, Yg = 0, prPerm = 0, prEser = 0, risega = 0, angolo = 0;
    double resistente = 0, spingente = 0;
    bool esterno = false;
    QString nome;
    s >> asse >> posizione >> numMat >> Lx >> Lz >> Ly >> Xg >> Yg >> prPerm >> prEser >> risega
        >> angolo >> resistente >> spingente >> vincolo >> esterno >> nome;
    // One check covers the whole chain, because a stream that fails keeps its error status through
    // the later reads.
    if (s.status() != QDataStream::Ok)
        return s;
    for (double v : {Lx, Lz, Ly, Xg, Yg, prPerm, prEser, risega, angolo, resistente, spingente}) {
        if (!std::isfinite(v)) {
            s.setStatus(QDataStream::ReadCorruptData);
            return s;
        }
    }
    if (!lineaFinita(asse) || !puntoFinito(posizione)) {
        s.setStatus(QDataStream::ReadCorruptData);
        return s;
    }
    // The thickness makes the outline the plan draws: one beyond the plan's
    // range (an overflow to infinity among them) stretched the scene past
    // what the scroll bars' integer arithmetic holds.
    if (!(Ly >= 0.0 && Ly * 0.5 * 100.0 <= CSerialize::estensioneMassima)) {
        // A negative thickness is refused as well, while zero is accepted.
        s.setStatus(QDataStream::ReadCorruptData);
        return s;
    }

    // Nothing below can reject the record, so the wall is never left half read.
    t.setLine(asse);
    t.setPos(posizione);
    t.NumMat = numMat;
    t.Lx = Lx;
    t.Lz = Lz;
    t.Ly = Ly;
    t.Xg = Xg;
    t.Yg = Yg;
    t.PrPermanente = prPerm;
    t.PrEsercizio = prEser;
    t.risega = risega;
    t.ForzaSuperioreResistente = resistente;
    t.ForzaSuperioreSpingente = spingente;
    t.vincolo = vincolo;
    t.esterno = esterno;
    t.nome = nome;
    // Inverse of the rule in aggiornaGeometria: a stored Ly of 0.30 gives 15.
    t.semiLarghezza = Ly * 0.5 * 100.0;
    t.angolo = angolo;
    // versioneFile is not part of the record, so the caller has to set it on the wall before
    // reading. For later versions the stored angle stands as read.
    if (t.versioneFile <= ultimaVersioneConAngoloRicalcolato) {
        if (asse.dx() == 0.0 && asse.dy() == 0.0)
            qCDebug(registroModello) << "angolo nan";
        t.angolo = angoloDaLettura(asse, angolo);
    }
    return s;
}
