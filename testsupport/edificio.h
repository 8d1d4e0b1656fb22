#pragma once

#include <QPointF>
#include <QPolygonF>
#include <QVector>

class CustomGraphicFloor;
class MainWindow;
class TPolCar;
class Tfondrec;
class Tsetto;

// Lays a building out in a real document window from a compact table, the
// way the engineer draws it: floors with their levels, walls as two plan
// points (cm, y down) with thickness (cm), height (m) and material index,
// and load polygons on the last wall.
//
//   Edificio(w).piano(3.0).setto({0, 0}, {400, 0}, 30, 3.0, 0)
//              .carico(Edificio::rettangolo(0, 0, 500, 500), 0.5, 0.2, 0.3, 0.3)
//              .piano(6.0).setto({0, 0}, {400, 0});
class Edificio
{
public:
    explicit Edificio(MainWindow& finestra);

    // A floor at level `quota` (m). The first call takes the window's own
    // first floor, later calls append floors to `piani`.
    Edificio& piano(double quota);
    // Soft-deletes the floor laid last, as the floors manager does.
    Edificio& cancellato();
    Edificio& setto(QPointF da, QPointF a, double spessore = 30.0, double altezza = 3.0, int materiale = 0);
    // Permanent and service pressures (t/m2) of the last wall.
    Edificio& pressioni(double permanente, double esercizio);
    // A load polygon (plan cm) on the last wall.
    Edificio& carico(const QPolygonF& poligono, double G1, double G2, double Q, double psiSisma = 1.0,
                     double psiVento = 1.0);

    // A floor at `quota` closed by four external walls round a 6 x 5 m plan
    // with a thicker internal wall across, and slab loads on both halves
    // (wind combination factor `psiVento`).
    Edificio& scatola(double quota, double psiVento = 1.0);
    // A floor at `quota` closed by four external walls round a 4 x 4 m room.
    Edificio& stanza(double quota = 3.0);

    // The floor laid last has no rigid slab.
    Edificio& flessibile();
    // The last wall is an external wall.
    Edificio& esterno();
    // A foundation strip of the window's foundation floor: two plan points
    // (cm, y down), width (cm), height (m), material index, pressures (t/m2).
    Edificio& fondazione(QPointF da, QPointF a, double larghezza = 80.0, double altezza = 1.0, int materiale = 0,
                         double permanente = 0.0, double esercizio = 0.0);

    static QPolygonF rettangolo(double x, double y, double larghezza, double altezza);

    CustomGraphicFloor* ultimoPiano() const;
    Tsetto* ultimoSetto() const { return m_ultimoSetto; }
    TPolCar* ultimoCarico() const { return m_ultimoCarico; }
    Tfondrec* ultimaFondazione() const { return m_ultimaFondazione; }
    // Wall k (in the order laid) of floor i (in the order laid).
    Tsetto* settoDi(int piano, int k) const { return m_setti.at(piano).at(k); }
    const QVector<Tsetto*>& settiDi(int piano) const { return m_setti.at(piano); }
    int numeroPiani() const { return m_setti.size(); }

private:
    MainWindow& w;
    QVector<CustomGraphicFloor*> m_piani;
    QVector<QVector<Tsetto*>> m_setti;
    Tsetto* m_ultimoSetto = nullptr;
    TPolCar* m_ultimoCarico = nullptr;
    Tfondrec* m_ultimaFondazione = nullptr;
};

// A generated building of `piani` floors of about `settiPerPiano` walls:
// a grid of wall lines 400 cm apart cut at random on every floor (so walls
// rest on one wall, bridge joints, cross perpendicular walls or touch them
// under their thickness only), a slanted line that moves from floor to
// floor, a wall on stubs that reach under its thickness only, and load
// polygons on half of the walls. The same seed gives the same building.
Edificio edificioGenerato(MainWindow& finestra, int piani, int settiPerPiano, unsigned seme);

// Two floors (levels 3 and 6 m) of four external walls round a 6 x 5 m
// plan with a thicker internal wall across, slab loads on both halves of
// each floor (wind combination factor `psiVento`) and four foundation
// strips under the outer walls; with `secondoFlessibile` the upper floor
// has no rigid slab.
Edificio edificioDueLivelli(MainWindow& finestra, bool secondoFlessibile = false, double psiVento = 1.0);

// Two floors of two walls each, one of the upper floor standing on nothing:
// the load transfer finds it without support and voids the run.
Edificio edificioSenzaSostegno(MainWindow& finestra);
