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
