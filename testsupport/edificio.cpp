/*
 * Turns chained calls into floors, walls, loads and foundation strips in a window's document, and
 * builds whole sample buildings from the same calls. Each call returns the same object and acts on
 * the newest element, so the order of the chain matters: walls go to the last floor, while loads,
 * pressures and the external flag go to the last wall. Foundation strips go to the window's
 * foundation floor instead. An Edificio keeps bare pointers and deletes nothing, so the sample
 * functions can return it by value.
 */
#include "edificio.h"

#include <QGraphicsScene>

#include <algorithm>
#include <cmath>
#include <random>

#include "app/mainwindow.h"
#include "editor/scene.h"
#include "model/customgraphicfloor.h"
#include "model/tfondrec.h"
#include "model/tpolcar.h"
#include "model/tsetto.h"

Edificio::Edificio(MainWindow& finestra)
    : w(finestra)
{
}

Edificio& Edificio::piano(double quota)
{
    CustomGraphicFloor* p = nullptr;
    // A window that has no floor yet gets a new one even on the first call.
    if (m_piani.isEmpty() && !w.piani.isEmpty()) {
        p = w.piani.first();
    } else {
        p = new CustomGraphicFloor;
        w.scene->addItem(p);
        w.piani.append(p);
    }
    p->quota = quota;
    m_piani.append(p);
    // Grows in step with m_piani, so one index reaches a floor and its walls in both lists, even
    // when the floor has no walls.
    m_setti.append(QVector<Tsetto*>());
    return *this;
}

Edificio& Edificio::cancellato()
{
    // The floor stays in both lists: numeroPiani() still counts it, and walls laid next would
    // still go on it.
    CustomGraphicFloor* p = ultimoPiano();
    p->cancellato = true;
    p->visibile = false;
    p->hide();
    return *this;
}

Edificio& Edificio::setto(QPointF da, QPointF a, double spessore, double altezza, int materiale)
{
    // A wall laid before any floor opens one at 3 m.
    if (m_piani.isEmpty())
        piano(3.0);
    auto* s = new Tsetto(QLineF(da, a), ultimoPiano());
    // Half the thickness is stored: 30 cm becomes 15.
    s->semiLarghezza = spessore * 0.5;
    s->Lz = altezza;
    s->NumMat = materiale;
    s->createSelectionPolygon();
    s->aggiornaGeometria();
    // Floor and wall numbers both count from 1. The wall is not in the list yet, hence the + 1:
    // the second wall of the first floor is "1-2".
    s->nome = QStringLiteral("%1-%2").arg(m_piani.size()).arg(m_setti.last().size() + 1);
    m_setti.last().append(s);
    m_ultimoSetto = s;
    return *this;
}

Edificio& Edificio::pressioni(double permanente, double esercizio)
{
    // Needs a wall laid before. piano() does not reset this pointer, so straight after a new floor
    // it still means the last wall of an earlier one.
    m_ultimoSetto->PrPermanente = permanente;
    m_ultimoSetto->PrEsercizio = esercizio;
    return *this;
}

Edificio& Edificio::carico(const QPolygonF& poligono, double G1, double G2, double Q, double psiSisma,
                           double psiVento)
{
    auto* p = new TPolCar(poligono, m_ultimoSetto);
    p->PesoProprio = G1;
    p->CarichiPerm = G2;
    p->CarichiEser = Q;
    p->psiSisma = psiSisma;
    p->psiVento = psiVento;
    m_ultimoCarico = p;
    return *this;
}

Edificio& Edificio::flessibile()
{
    ultimoPiano()->rigido = false;
    return *this;
}

Edificio& Edificio::esterno()
{
    m_ultimoSetto->esterno = true;
    return *this;
}

Edificio& Edificio::fondazione(QPointF da, QPointF a, double larghezza, double altezza, int materiale,
                               double permanente, double esercizio)
{
    // Kept apart from m_setti and m_ultimoSetto, so a strip laid between two calls does not change
    // which wall the next load lands on.
    auto* f = new Tfondrec(QLineF(da, a), w.pianoFondazioni);
    f->semiLarghezza = larghezza * 0.5;
    f->Lz = altezza;
    f->NumMat = materiale;
    f->PrPermanente = permanente;
    f->PrEsercizio = esercizio;
    f->createSelectionPolygon();
    f->aggiornaGeometria();
    m_ultimaFondazione = f;
    return *this;
}

QPolygonF Edificio::rettangolo(double x, double y, double larghezza, double altezza)
{
    return QPolygonF({QPointF(x, y), QPointF(x + larghezza, y), QPointF(x + larghezza, y + altezza),
                      QPointF(x, y + altezza)});
}

CustomGraphicFloor* Edificio::ultimoPiano() const
{
    return m_piani.last();
}

namespace {

constexpr double passoGriglia = 400.0;  // cm between wall lines

// Cut positions along a line of length `lunghezza` into `pezzi` pieces;
// some cuts fall near a node of the grid, where perpendicular walls meet.
std::vector<double> tagli(std::mt19937& g, double lunghezza, int pezzi)
{
    std::uniform_real_distribution<double> ovunque(0.0, lunghezza);
    std::uniform_int_distribution<int> moneta(0, 9);
    std::uniform_int_distribution<int> scarto(-20, 20);
    std::vector<double> t;
    // The limit on attempts ends the search when the line is too short for the cuts asked; the
    // line then gets fewer pieces.
    for (int tentativi = 0; int(t.size()) < pezzi - 1 && tentativi < 1000; ++tentativi) {
        double x = std::round(ovunque(g));
        // Three draws in ten are pulled to within 20 cm of a multiple of the grid step: 530 goes
        // to 400 plus an offset, say 407.
        if (moneta(g) < 3)
            x = std::round(x / passoGriglia) * passoGriglia + scarto(g);
        // Cuts keep 80 cm from each other and, by the next test, from both ends, so no piece is
        // shorter than 80 cm before the gaps are taken out.
        const bool lontano = std::all_of(t.begin(), t.end(), [x](double y) { return std::fabs(x - y) >= 80; });
        if (x >= 80 && x <= lunghezza - 80 && lontano)
            t.push_back(x);
    }
    std::sort(t.begin(), t.end());
    return t;
}

// The pieces of the line from `da` to `a`, with gaps of 0 to 40 cm.
void pezziDiLinea(Edificio& e, std::mt19937& g, QPointF da, QPointF a, int pezzi)
{
    const double lunghezza = QLineF(da, a).length();
    // The unit vector along the line, which turns distances into plan points; the line must not
    // have zero length.
    const QPointF u = (a - da) / lunghezza;
    std::uniform_int_distribution<int> vuoto(0, 3);
    std::uniform_int_distribution<int> spessore(0, 2);
    std::uniform_int_distribution<int> materiale(0, 2);
    std::uniform_int_distribution<int> moneta(0, 1);
    std::uniform_real_distribution<double> carico(0.1, 0.6);
    std::vector<double> t = tagli(g, lunghezza, pezzi);
    t.insert(t.begin(), 0.0);
    t.push_back(lunghezza);
    const double spessori[3] = {25.0, 30.0, 40.0};
    // Each side of a cut draws its own gap and gives up half of it: 10 and 40 leave 5 + 20 = 25
    // cm. The list holds zero twice, so touching walls are common. The outer ends of the line are
    // never shortened.
    const double vuoti[4] = {0.0, 0.0, 10.0, 40.0};
    for (size_t k = 0; k + 1 < t.size(); ++k) {
        const double inizio = t[k] + (k > 0 ? vuoti[vuoto(g)] / 2 : 0.0);
        const double fine = t[k + 1] - (k + 2 < t.size() ? vuoti[vuoto(g)] / 2 : 0.0);
        const QPointF p1 = da + u * inizio;
        const QPointF p2 = da + u * fine;
        e.setto(p1, p2, spessori[spessore(g)], 3.0, materiale(g));
        if (moneta(g)) {
            const double lato = 100.0 + 100.0 * moneta(g);
            // A wall parallel to an axis has no extent across it, so `lato`, 100 or 200 cm, gives
            // the load its depth: a 350 cm horizontal wall gets 350 x 100 or 350 x 200.
            e.carico(Edificio::rettangolo(std::min(p1.x(), p2.x()), std::min(p1.y(), p2.y()),
                                          std::max(std::fabs(p2.x() - p1.x()), lato),
                                          std::max(std::fabs(p2.y() - p1.y()), lato)),
                     carico(g), carico(g) * 0.5, carico(g) * 0.4, 0.3, 0.6);
        }
    }
}

} // namespace

Edificio edificioGenerato(MainWindow& finestra, int piani, int settiPerPiano, unsigned seme)
{
    std::mt19937 g(seme);
    Edificio e(finestra);
    // About a tenth of the walls is set aside for the slanted line and the rest is shared among
    // `linee` lines each way. For 20 walls: 2 set aside, sqrt(18 / 2) = 3 lines, 18 / 6 = 3 pieces
    // each, and 20 - 18 = 2 slanted walls on an 800 cm grid. At least two lines are kept, so
    // `lato` is never zero.
    const int obliqui0 = std::max(1, settiPerPiano / 10);
    const int linee = std::max(2, int(std::lround(std::sqrt((settiPerPiano - obliqui0) / 2.0))));
    const int pezzi = std::max(1, (settiPerPiano - obliqui0) / (2 * linee));
    const int obliqui = std::max(1, settiPerPiano - 2 * linee * pezzi);
    const double lato = (linee - 1) * passoGriglia;
    for (int p = 0; p < piani; ++p) {
        e.piano(3.0 * (p + 1));
        for (int r = 0; r < linee; ++r) {
            pezziDiLinea(e, g, QPointF(0, r * passoGriglia), QPointF(lato, r * passoGriglia), pezzi);
            pezziDiLinea(e, g, QPointF(r * passoGriglia, 0), QPointF(r * passoGriglia, lato), pezzi);
        }
        // The slanted line shifts on every floor: its walls rest on the
        // slanted walls below where they overlap, on the grid where they
        // cross it, and on nothing where they cross an empty bay.
        const double spostamento = (p % 3) * 60.0;
        pezziDiLinea(e, g, QPointF(spostamento, 0), QPointF(lato * 0.6 + spostamento, lato), obliqui);
        // Beside the grid, a wall resting on two perpendicular stubs of the
        // floor below that end under its thickness, not under its axis.
        const double fila = lato + 400.0 * (p + 1);
        // With an 800 cm grid, the stubs of floor 0 start at y = 1200 + 405 = 1605. The wall of
        // floor 1 has its axis at 1600 and is 30 cm thick, so it reaches 1615 and covers the stub
        // ends by 10 cm.
        if (p > 0)
            e.setto(QPointF(-100, fila), QPointF(300, fila));
        e.setto(QPointF(0, fila + 405), QPointF(0, fila + 600)).setto(QPointF(200, fila + 405), QPointF(200, fila + 600));
    }
    return e;
}

Edificio& Edificio::scatola(double quota, double psiVento)
{
    // The position of each carico() in the chain picks its wall: the left half loads the first
    // wall, the right half the third. The internal wall comes last, so it is what ultimoSetto()
    // gives afterwards.
    return piano(quota)
        .setto({0, 0}, {600, 0}).esterno()
        .carico(rettangolo(0, 0, 300, 500), 0.35, 0.15, 0.2, 0.3, psiVento)
        .setto({600, 0}, {600, 500}).esterno()
        .setto({600, 500}, {0, 500}).esterno()
        .carico(rettangolo(300, 0, 300, 500), 0.35, 0.15, 0.2, 0.3, psiVento)
        .setto({0, 500}, {0, 0}).esterno()
        .setto({300, 0}, {300, 500}, 40.0);
}

Edificio& Edificio::stanza(double quota)
{
    return piano(quota)
        .setto({0, 0}, {400, 0}).esterno()
        .setto({400, 0}, {400, 400}).esterno()
        .setto({400, 400}, {0, 400}).esterno()
        .setto({0, 400}, {0, 0}).esterno();
}

Edificio edificioDueLivelli(MainWindow& finestra, bool secondoFlessibile, double psiVento)
{
    Edificio e(finestra);
    e.scatola(3.0, psiVento).scatola(6.0, psiVento);
    // Must come after both boxes, since it acts on the floor laid last.
    if (secondoFlessibile)
        e.flessibile();
    // Only this strip has pressures; the others keep the default of zero.
    e.fondazione({0, 0}, {600, 0}, 80, 1.0, 0, 1.0, 0.5)
        .fondazione({600, 0}, {600, 500}, 80, 1.0)
        .fondazione({600, 500}, {0, 500}, 80, 1.0)
        .fondazione({0, 500}, {0, 0}, 80, 1.0);
    return e;
}

Edificio edificioSenzaSostegno(MainWindow& finestra)
{
    Edificio e(finestra);
    e.piano(3.0).setto({0, 0}, {400, 0}).setto({0, 0}, {0, 400});
    // The lower walls stay within 0 to 400 cm, so nothing lies under the wall at x = 1000.
    e.piano(6.0).setto({0, 0}, {400, 0}).setto({1000, 1000}, {1000, 1400});
    return e;
}
