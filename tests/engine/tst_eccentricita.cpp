// Slab loads by side, axial forces by section and the eccentricities of the
// axial force of the walls.
#include <QtTest>

#include <cmath>

#include "app/mainwindow.h"
#include "catturamessaggi.h"
#include "edificio.h"
#include "engine/eccentricita.h"
#include "engine/pxcalcoliordinaria.h"
#include "model/customgraphicfloor.h"
#include "model/tsetto.h"
#include "testmain.h"

namespace {

// The stages of condition c that the eccentricities read.
void finoAlleEccentricita(MainWindow& w, int c, bool sismico)
{
    PXcalcoli* m = w.calcoliOrdinaria;
    // Coefficients must be set before the stages run: a seismic run takes the loads at face value
    // (1.0), the other one raises permanent loads by 1.3 and variable ones by 1.5.
    m->cond = c;
    m->calcoloSismico = sismico;
    m->gammaG = sismico ? 1.0 : 1.3;
    m->gammaQ = sismico ? 1.0 : 1.5;
    // The loads are summed and handed to the walls before the axial forces, and the eccentricities
    // come last because they divide by those forces.
    m->Azzerasolai();
    m->SommaCaricoPol();
    m->Distribuiscicarichi();
    m->CalAzSettiNTE();
    m->CalcoloEccentricita();
}

// A neutral mid-height section: 10 of axial force wherever one is read, no slab, no set-back and
// no wind. A row then changes just what it tests.
DatiEccentricita dati()
{
    DatiEccentricita d;
    d.sezione = 2;
    d.Nk = 10.0;
    d.N2 = 10.0;
    d.spessore = 0.3;
    d.altezza = 3.0;
    d.lunghezza = 4.0;
    d.N = 10.0;
    return d;
}

} // namespace

// Lets the struct travel through QVariant as a column of the data table. It has to stand outside
// the unnamed namespace.
Q_DECLARE_METATYPE(DatiEccentricita)

class TestEccentricita : public QObject
{
    Q_OBJECT

private slots:
    void eccentricitaDiSezione_data();
    void eccentricitaDiSezione();
    void eccentricitaNelPiano_data();
    void eccentricitaNelPiano();
    void slotDelleCondizioni();
    void latoDelSolaio();
    void settoSenzaCarichi();
    void solaiSpecchiati();
    void solaioDaUnLato();
    void carichiNonSismici();
    void poligonoSenzaArea();
};

// Es is the structural eccentricity and Ev the wind one. Rows copy d when they are added, so the
// changes to d pile up from one row to the next without touching the earlier rows.
void TestEccentricita::eccentricitaDiSezione_data()
{
    QTest::addColumn<DatiEccentricita>("d");
    QTest::addColumn<double>("Es");
    QTest::addColumn<double>("Ev");

    DatiEccentricita d = dati();
    QTest::newRow("nessun carico") << d << 0.0 << 0.0;
    d.solaioSx = true;
    d.solaioSxSlot = 3.0;
    // A slab on one side acts at a sixth of the thickness: 0.3 / 6 = 0.05, so 3 x 0.05 / 10 =
    // 0.015.
    QTest::newRow("solaio da un lato") << d << 3.0 * 0.05 / 10 << 0.0;
    d.solaioDx = true;
    d.solaioDxSlot = 3.0;
    QTest::newRow("due lati uguali") << d << 0.0 << 0.0;
    d.solaioSxSlot = 4.0;
    d.solaioDxSlot = 1.0;
    // With slabs on both sides the difference of the loads acts at a third of the thickness: (4 -
    // 1) x 0.1 / 10 = 0.03.
    QTest::newRow("due lati diversi") << d << 3.0 * 0.1 / 10 << 0.0;
    d.risega = 0.1;
    d.N1SupSlot = 2.0;
    // The slabs of the previous row still give 0.03. The upper load of 2 shifted by half the
    // set-back gives 0.5 x 0.1 x 2 / 10 = 0.01 the other way, which leaves 0.02.
    QTest::newRow("risega") << d << std::fabs(-0.5 * 0.1 * 2 / 10 + 0.03) << 0.0;
    // Nothing on the section: the set-back has no axial force to move.
    DatiEccentricita vuota = dati();
    vuota.Nk = 0.0;
    vuota.risega = 0.1;
    vuota.N1SupSlot = 6.0;
    QTest::newRow("risega senza sforzo") << vuota << 0.0 << 0.0;

    DatiEccentricita vento = dati();
    vento.esterno = true;
    vento.momentoVento = 0.5;
    // 0.5 / 10 = 0.05. The following rows show that the wind counts only at section 2 of an
    // external wall.
    QTest::newRow("vento a meta' altezza") << vento << 0.0 << 0.05;
    vento.sezione = 1;
    QTest::newRow("vento in sommita'") << vento << 0.0 << 0.0;
    vento.sezione = 2;
    vento.esterno = false;
    QTest::newRow("vento su setto interno") << vento << 0.0 << 0.0;
    vento.esterno = true;
    vento.N2 = 0.0;
    // A wind moment with no axial force gives the huge finite value 1e99 instead of a division by
    // zero.
    QTest::newRow("vento senza sforzo") << vento << 0.0 << 1e99;
}

void TestEccentricita::eccentricitaDiSezione()
{
    QFETCH(DatiEccentricita, d);
    QFETCH(double, Es);
    QFETCH(double, Ev);
    const Eccentricita e = trovaEccentricita(d);
    QCOMPARE(e.Es, Es);
    QCOMPARE(e.Ev, Ev);
    // The accidental eccentricity is height / 200, here 0.015. It is the same in every row because
    // no row changes the height.
    QCOMPARE(e.Ea, 3.0 / 200);
}

void TestEccentricita::eccentricitaNelPiano_data()
{
    QTest::addColumn<double>("angolo");
    QTest::addColumn<double>("N");
    QTest::addColumn<double>("Eb");

    // MX 2, MY 3: along X the in-plane moment is MY.
    QTest::newRow("lungo X") << 0.0 << 10.0 << 0.3;
    QTest::newRow("lungo Y") << M_PI / 2 << 10.0 << 0.2;
    // Without compression no eccentricity can be formed, so a zero force and a tension both give
    // the same fixed value.
    QTest::newRow("trazione") << 0.0 << -1.0 << 1111.11;
    QTest::newRow("sforzo nullo") << 0.0 << 0.0 << 1111.11;
}

void TestEccentricita::eccentricitaNelPiano()
{
    QFETCH(double, angolo);
    QFETCH(double, N);
    QFETCH(double, Eb);
    DatiEccentricita d = dati();
    d.angolo = angolo;
    d.MX = 2.0;
    d.MY = 3.0;
    d.N = N;
    QCOMPARE(trovaEccentricita(d).Eb, Eb);
    // A zero moment is decided before the sign of N: Eb is 0 even in the rows with tension or no
    // force.
    d.MX = d.MY = 0.0;
    QCOMPARE(trovaEccentricita(d).Eb, 0.0);
}

void TestEccentricita::slotDelleCondizioni()
{
    QCOMPARE(slotDiCondizione(1), 1);
    QCOMPARE(slotDiCondizione(2), 2);
    QCOMPARE(slotDiCondizione(3), 3);
    // Condition 4 has the vertical sign of condition 3.
    QCOMPARE(slotDiCondizione(4), 3);

    double s[3];
    FattoriCarico f;
    f.sismico = true;
    carichiSolaioPerSlot(f, 0.5, 0.2, 0.3, 0.4, 10.0, s);
    // Permanent loads 0.5 + 0.2, plus the variable 0.3 reduced by 0.4: 0.82 x 10 = 8.2. The third
    // slot leaves the variable load out.
    QCOMPARE(s[0], (0.7 + 0.12) * 10);
    QCOMPARE(s[1], s[0]);
    QCOMPARE(s[2], 7.0);
    f = FattoriCarico{false, 1.3, 1.5};
    carichiSolaioPerSlot(f, 0.5, 0.2, 0.3, 0.4, 10.0, s);
    // 1.3 x 0.5 + 1.5 x 0.2 + 1.5 x 0.4 x 0.3 = 1.13, times 10. Outside a seismic run it is the
    // second slot that drops the variable load, not the third.
    QCOMPARE(s[0], (0.65 + 0.3 + 0.18) * 10);
    QCOMPARE(s[1], (0.65 + 0.3) * 10);
    QCOMPARE(s[2], s[0]);

    // The load from above follows the same pattern: 5 + 2 where the variable part counts, 5 where
    // it does not.
    caricoSuperiorePerSlot(true, 5.0, 2.0, s);
    QVERIFY(s[0] == 7.0 && s[1] == 7.0 && s[2] == 5.0);
    caricoSuperiorePerSlot(false, 5.0, 2.0, s);
    QVERIFY(s[0] == 7.0 && s[1] == 5.0 && s[2] == 7.0);
}

void TestEccentricita::latoDelSolaio()
{
    // Plan coordinates, y down: along +x the left side is above on screen.
    QVERIFY(aSinistraDellAsse({0, 0}, {400, 0}, {200, -150}));
    QVERIFY(!aSinistraDellAsse({0, 0}, {400, 0}, {200, 150}));
    // A point on the axis itself is not on the left. Reversing the axis, as in the next check,
    // swaps the sides.
    QVERIFY(!aSinistraDellAsse({0, 0}, {400, 0}, {200, 0}));
    QVERIFY(aSinistraDellAsse({400, 0}, {0, 0}, {200, 150}));
}

void TestEccentricita::settoSenzaCarichi()
{
    MainWindow w;
    Edificio e(w);
    CatturaMessaggi messaggi(QMessageBox::Ok);
    e.piano(3.0).setto({0, 0}, {400, 0});
    finoAlleEccentricita(w, 1, true);
    const RisultatiSetto& r = e.ultimoSetto()->risultati;
    QVERIFY(!r.solaioSx && !r.solaioDx);
    // One seismic run of condition 1 fills the axial forces of all four conditions. From top to
    // foot the sections carry none, half and all of the wall's own weight of 6.48.
    for (int c = 0; c < 4; ++c) {
        QCOMPARE(r.NSezione[c][0], 0.0);
        QCOMPARE(r.NSezione[c][1], 6.48 / 2);
        QCOMPARE(r.NSezione[c][2], 6.48);
    }
    for (int k = 0; k < 3; ++k) {
        QCOMPARE(r.Es[0][k], 0.0);
        QCOMPARE(r.Ea[0][k], 3.0 / 200);
        QCOMPARE(r.Ev[0][k], 0.0);
        QCOMPARE(r.Eb[0][k], 0.0);
    }
}

void TestEccentricita::solaiSpecchiati()
{
    MainWindow w;
    Edificio e(w);
    CatturaMessaggi messaggi(QMessageBox::Ok);
    e.piano(3.0)
        .setto({0, 0}, {400, 0})
        .carico(Edificio::rettangolo(0, -300, 400, 300), 0.5, 0.2, 0.3, 0.3)
        .carico(Edificio::rettangolo(0, 0, 400, 300), 0.5, 0.2, 0.3, 0.3);
    finoAlleEccentricita(w, 1, true);
    const RisultatiSetto& r = e.ultimoSetto()->risultati;
    QVERIFY(r.solaioSx && r.solaioDx);
    QCOMPARE(r.carichiSolaioSx[0], r.carichiSolaioDx[0]);
    // Each slab covers 4 m x 3 m = 12 m2, so the load is 0.79 x 12 = 9.48 on either side and the
    // two cancel in Es.
    QCOMPARE(r.carichiSolaioSx[0], (0.7 + 0.09) * 12);
    QCOMPARE(r.carichiSolaioSx[3], 0.0);
    for (int k = 0; k < 3; ++k)
        QCOMPARE(r.Es[0][k], 0.0);
}

void TestEccentricita::solaioDaUnLato()
{
    MainWindow w;
    Edificio e(w);
    CatturaMessaggi messaggi(QMessageBox::Ok);
    e.piano(3.0).setto({0, 0}, {400, 0}).carico(Edificio::rettangolo(0, 0, 400, 300), 0.5, 0.2, 0.3, 0.3);
    e.ultimoSetto()->esterno = true;
    const double tutti = (0.7 + 0.09) * 12, permanenti = 0.7 * 12;
    // Section k reads slot k of the loads; the eccentricity reads the
    // condition's slot.
    const double N[3] = {tutti, tutti + 6.48 / 2, permanenti + 6.48};
    const double slot[4] = {tutti, tutti, permanenti, permanenti};
    for (int c = 1; c <= 4; ++c) {
        // The same window goes through all the conditions, so loads left over from the previous
        // run would show up as a larger N.
        finoAlleEccentricita(w, c, true);
        const RisultatiSetto& r = e.ultimoSetto()->risultati;
        QVERIFY(r.solaioDx && !r.solaioSx);
        for (int k = 0; k < 3; ++k) {
            QCOMPARE(r.NSezione[c - 1][k], N[k]);
            // For condition 3 at mid height: 8.4 x 0.05 / (9.48 + 3.24) = 0.033.
            QCOMPARE(r.Es[c - 1][k], slot[c - 1] * 0.05 / N[k]);
            // No wind in a seismic run, even on an external wall.
            QCOMPARE(r.Ev[c - 1][k], 0.0);
        }
    }
    const RisultatiSetto& r = e.ultimoSetto()->risultati;
    // Condition 4 keeps its structural eccentricity.
    QVERIFY(r.Es[3][1] > 0.0);
    QCOMPARE(r.Es[3][1], r.Es[2][1]);

    // A second call within the condition gives the same values.
    const double prima = r.Es[3][2];
    // Only the last stage is repeated, so an eccentricity or axial force that accumulated would
    // differ from the first result.
    w.calcoliOrdinaria->CalcoloEccentricita();
    QCOMPARE(r.Es[3][2], prima);
    QCOMPARE(r.NSezione[3][2], N[2]);
}

void TestEccentricita::carichiNonSismici()
{
    MainWindow w;
    Edificio e(w);
    CatturaMessaggi messaggi(QMessageBox::Ok);
    e.piano(3.0).setto({0, 0}, {400, 0}).carico(Edificio::rettangolo(0, -300, 400, 300), 0.5, 0.2, 0.3, 0.3, 0.6);
    Tsetto* s = e.ultimoSetto();
    s->esterno = true;
    // The reference stays bound to the wall's results, so it shows the values of whichever run
    // came last.
    const RisultatiSetto& r = s->risultati;

    // Condition 1: vertical loads with wind, the wind psi.
    finoAlleEccentricita(w, 1, false);
    QVERIFY(r.solaioSx);
    QCOMPARE(r.carichiSolaioSx[0], (1.3 * 0.5 + 1.5 * 0.2 + 1.5 * 0.6 * 0.3) * 12);
    QCOMPARE(r.carichiSolaioSx[1], (1.3 * 0.5 + 1.5 * 0.2) * 12);
    const TGeneraliOrdNTE& g = w.calcoliOrdinaria->datiGenerali;
    // Wind moment q L h^2 / 8 on a wall 4 m long and 3 m high, with the pressure divided by 1000.
    // It acts at mid height and vanishes at both ends.
    const double Mw = 4.0 * g.PresVento * g.C1 * 9.0 * 0.125 / 1000;
    QCOMPARE(r.Ev[0][1], Mw / r.NSezione[0][1]);
    QCOMPARE(r.Ev[0][0], 0.0);
    QCOMPARE(r.Ev[0][2], 0.0);
    // Only conditions 1 and 2 carry axial forces in a non-seismic run.
    QCOMPARE(r.NSezione[2][1], 0.0);

    // Condition 2: vertical loads alone, psi 1.
    finoAlleEccentricita(w, 2, false);
    QCOMPARE(r.carichiSolaioSx[0], (1.3 * 0.5 + 1.5 * 0.2 + 1.5 * 0.3) * 12);
}

// Three points on one line enclose no area. The slab weighs nothing and marks neither side, though
// its points lie to the left of the wall.
void TestEccentricita::poligonoSenzaArea()
{
    MainWindow w;
    Edificio e(w);
    CatturaMessaggi messaggi(QMessageBox::Ok);
    e.piano(3.0).setto({0, 0}, {400, 0}).carico(QPolygonF({QPointF(0, -100), QPointF(400, -100), QPointF(200, -100)}),
                                                 0.5, 0.2, 0.3);
    finoAlleEccentricita(w, 1, true);
    const RisultatiSetto& r = e.ultimoSetto()->risultati;
    QVERIFY(!r.solaioSx && !r.solaioDx);
    QCOMPARE(r.carichiSolaioSx[0], 0.0);
    QCOMPARE(r.Es[0][1], 0.0);
}

PILASTRIX_TEST_MAIN(TestEccentricita)

#include "tst_eccentricita.moc"
