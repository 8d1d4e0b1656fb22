// The linear static seismic analysis of ordinary masonry, run whole on
// buildings laid out in a document window.
#include <QtTest>

#include <cmath>

#include "app/mainwindow.h"
#include "catturamessaggi.h"
#include "edificio.h"
#include "engine/pxcalcoliordinaria.h"
#include "engine/spettro.h"
#include "model/customgraphicfloor.h"
#include "model/symbol.h"
#include "model/tfondrec.h"
#include "model/tsetto.h"
#include "testmain.h"

namespace {

// Gives a test a common site and clears the stop flag. It writes the soil category and the
// vertical earthquake switch, so a test that wants other values has to set them after this call.
// The tests call it once the building is laid out.
void preparaSito(PXcalcoli& m)
{
    TGeneraliOrdNTE& g = m.datiGenerali;
    g.zona = 2;
    g.catSuolo = 3;
    g.sismaVerticale = 1;
    m.annullaCalcolo = false;
    m.CalcolaPeriodoAltezza();
}

// Every number a run leaves on a wall, in a fixed order.
QVector<double> valoriSetto(const Tsetto* s)
{
    // The values are flattened into one vector so that two runs can be compared position by
    // position. The order itself has no meaning, but it must not depend on the results.
    const RisultatiSetto& r = s->risultati;
    QVector<double> v;
    // Appends one value for each of the four load conditions; the array passed must hold at least
    // four, since the pointer carries no length.
    auto quattro = [&v](const double* a) {
        for (int c = 0; c < 4; ++c)
            v << a[c];
    };
    for (const double* a : {r.CsTaglio, r.CsPressoflessione, r.CsOrtogonale, r.CsRibaltamento, r.TX, r.TY, r.MX,
                            r.MY, r.N, r.datiOrtogonale.sforzoNormaleOrt, r.datiOrtogonale.accelerazioneOrt,
                            r.datiOrtogonale.momentoVerificaOrt, r.datiOrtogonale.momentoOrt,
                            r.datiOrtogonale.taglioOrt, r.datiOrtogonale.sigmaMediaOrt,
                            r.datiOrtogonale.sforzoUltimoOrt, r.datiRibaltamento.momentoRibaltante,
                            r.datiRibaltamento.momentoResistente, r.datiPressoflessione.MPressoflessione,
                            r.datiPressoflessione.sigmaPressoflessione,
                            r.datiPressoflessione.MUltimoPressoflessione})
        quattro(a);
    for (int c = 0; c < 4; ++c)
        for (double x : r.datiTaglio[c].slot)
            v << x;
    // The colour class is an integer and is converted so that it can travel in the same vector as
    // the results.
    v << r.datiRibaltamento.forzaSommita << r.datiRibaltamento.forzaResistente << r.RigidX << r.RigidY
      << r.sigma0 << r.datiPushoverSetto.Fu << r.caricoPermanente << r.caricoVariabile << double(s->classeColore);
    for (int c = 0; c < 4; ++c)
        v << r.datiPushoverSetto.Fxr[c][0];
    return v;
}

QVector<double> valoriPiano(const CustomGraphicFloor* p)
{
    const RisultatiPiano& r = p->risultati;
    QVector<double> v;
    for (int c = 0; c < 4; ++c)
        v << r.deformazionePiano[c] << r.deformazionePianoX[c] << r.deformazionePianoY[c]
          << r.minimiPiano.minOrtogonale[c] << r.minimiPiano.minPressoflessione[c]
          << r.minimiPiano.minRibaltamento[c] << r.taglioPiano[c];
    return v;
}

// Nine properties of the plan followed by nine values for each condition, 45 in all. The points
// are split into x and y because the vector holds plain numbers.
QVector<double> valoriFondazioni(const RisultatiFondazioni& f)
{
    QVector<double> v{f.areaFondazioni,  f.xBaricentroFondazioni, f.yBaricentroFondazioni, f.JxFondazioni,
                      f.JyFondazioni,    f.JxyFondazioni,         f.angoloAssePrincipale,  f.JmFondazioni,
                      f.JnFondazioni};
    for (int c = 0; c < 4; ++c)
        v << f.pressioneMax[c] << f.pressioneMin[c] << f.puntoPressioneMax[c].x() << f.puntoPressioneMax[c].y()
          << f.puntoPressioneMin[c].x() << f.puntoPressioneMin[c].y() << f.NFondazioni[c] << f.M1Fondazioni[c]
          << f.M2Fondazioni[c];
    return v;
}

// Joins walls floor by floor, then floors, foundations, spectrum and PGAcld. Two snapshots can be
// compared only if they come from the same building, with no wall or floor added or removed in
// between.
QVector<double> tuttiIValori(const MainWindow& w, const Edificio& e)
{
    QVector<double> v;
    for (int p = 0; p < e.numeroPiani(); ++p)
        for (const Tsetto* s : e.settiDi(p))
            v << valoriSetto(s);
    for (const CustomGraphicFloor* p : w.piani)
        v << valoriPiano(p);
    v << valoriFondazioni(w.pianoFondazioni->risultatiFondazioni);
    const TGeneraliOrdNTE::Spettro& sp = w.calcoliOrdinaria->datiGenerali.ParametriSpettro;
    v << sp.Se << sp.Sve << sp.SeSLE << sp.SveSLE << sp.Ss << sp.TC << w.calcoliOrdinaria->PGAcld;
    return v;
}

// Needed before two snapshots are compared, because a NaN is never equal to itself and would show
// up as a difference between runs instead of as a bad number.
bool tuttiFiniti(const QVector<double>& v)
{
    return std::all_of(v.begin(), v.end(), [](double x) { return std::isfinite(x); });
}

} // namespace

// Each test builds its own MainWindow, so results left on walls and floors do not pass from one
// test or row to the next. Most tests run the whole analysis through CalcolaLineare;
// deformazioniLineari fills in the wall results by hand and calls the deformation methods
// directly.
class TestCalcoloLineare : public QObject
{
    Q_OBJECT

private slots:
    void edificioCompleto_data();
    void edificioCompleto();
    void spettroNelRecord();
    void senzaSismaVerticale();
    void coefficienteLambda_data();
    void coefficienteLambda();
    void suoloNonValido_data();
    void suoloNonValido();
    void arrestoSenzaSostegno();
    void derivaEPGAcld();
    void senzaFondazioni();
    void deformazioniLineari();
};

void TestCalcoloLineare::edificioCompleto_data()
{
    QTest::addColumn<bool>("flessibile");
    QTest::newRow("solai rigidi") << false;
    QTest::newRow("secondo solaio flessibile") << true;
}

void TestCalcoloLineare::edificioCompleto()
{
    QFETCH(bool, flessibile);
    CatturaMessaggi messaggi(QMessageBox::Ok);
    MainWindow w;
    const Edificio e = edificioDueLivelli(w, flessibile);
    PXcalcoli& m = *w.calcoliOrdinaria;
    preparaSito(m);
    // The class is set to 0, outside the range of 2 to 6 expected later, so a wall the run failed
    // to classify is noticed.
    for (int p = 0; p < e.numeroPiani(); ++p)
        for (Tsetto* s : e.settiDi(p))
            s->classeColore = 0;
    // The run goes through the four conditions, yet it has to leave the current one as the user
    // had it. The value 3 is neither the first nor the last condition, so a counter left at either
    // end would be caught.
    m.cond = 3;

    m.CalcolaLineare();
    QCOMPARE(messaggi.quanti(), 0);
    QVERIFY(!m.annullaCalcolo);
    QCOMPARE(m.cond, 3);
    const TGeneraliOrdNTE::Spettro& sp = m.datiGenerali.ParametriSpettro;
    QVERIFY(sp.Se > 0.0);
    QVERIFY(sp.Sve > 0.0);

    for (int p = 0; p < e.numeroPiani(); ++p) {
        for (const Tsetto* s : e.settiDi(p)) {
            const RisultatiSetto& r = s->risultati;
            QVERIFY2(s->classeColore >= 2 && s->classeColore <= 6, qPrintable(s->nome));
            for (int c = 0; c < 4; ++c) {
                // Every wall carries load and has all four factors of every
                // condition.
                QVERIFY(r.N[c] > 0.0);
                QVERIFY(r.CsTaglio[c] > 0.0 && r.CsTaglio[c] < 1e99);
                QVERIFY(r.CsPressoflessione[c] > 0.0 && r.CsPressoflessione[c] < 1e99);
                // A slender wall beyond the table's eccentricities fails out of
                // its plane with a factor of 0.
                QVERIFY(r.CsOrtogonale[c] >= 0.0 && r.CsOrtogonale[c] < 1e99);
                QVERIFY(r.datiOrtogonale.accelerazioneOrt[c] > 0.0);
                QVERIFY(r.CsRibaltamento[c] > 0.0 && r.CsRibaltamento[c] < 1e99);
            }
        }
    }
    // The ground floor's walls carry the overturning of those above.
    const Tsetto* terra = e.settoDi(0, 0);
    const Tsetto* primo = e.settoDi(1, 0);
    QVERIFY(terra->risultati.datiRibaltamento.momentoRibaltante[0]
            > primo->risultati.datiRibaltamento.momentoRibaltante[0]);
    // Conditions 2 and 4 push the other way.
    QVERIFY(terra->risultati.TX[0] * terra->risultati.TX[1] < 0.0 || terra->risultati.TX[0] == 0.0);
    // Index 1 is condition 2, which pushes in the negative direction, so with a flexible floor the
    // force on the upper wall must be negative too. With rigid floors nothing is asserted about
    // it.
    if (flessibile)
        QVERIFY(primo->risultati.datiPushoverSetto.Fxr[1][0] < 0.0);

    const RisultatiFondazioni& f = w.pianoFondazioni->risultatiFondazioni;
    QVERIFY(f.areaFondazioni > 0.0);
    QVERIFY(w.pianoFondazioni->simboloF->isVisible());
    // Equal maximum and minimum are allowed, as under a centred load.
    for (int c = 0; c < 4; ++c)
        QVERIFY(f.pressioneMax[c] >= f.pressioneMin[c] && f.pressioneMin[c] > -1e7);
    QVERIFY(m.PGAcld > 0.0 && m.PGAcld < 1e99);

    // A second run on the same building must reproduce the first exactly. A result that is added
    // to without being cleared first, or a sign left turned by conditions 2 and 4, would make the
    // two snapshots differ.
    const QVector<double> prima = tuttiIValori(w, e);
    QVERIFY(tuttiFiniti(prima));
    m.CalcolaLineare();
    QCOMPARE(tuttiIValori(w, e), prima);
}

void TestCalcoloLineare::spettroNelRecord()
{
    MainWindow w;
    // The Edificio is a temporary that ends with this statement; the walls it laid out stay with
    // the window, where the analysis finds them.
    Edificio(w).piano(3.0).setto({0, 0}, {400, 0}).setto({0, 0}, {0, 400});
    PXcalcoli& m = *w.calcoliOrdinaria;
    preparaSito(m);
    TGeneraliOrdNTE& g = m.datiGenerali;
    // These values replace those of preparaSito, the soil category included, so they have to come
    // after it and before the run.
    g.catSuolo = 4;
    g.agMax = 0.5;
    g.f0 = 2.4;  // F0 ag = 1.2: SS 0.60, bounded to 0.90
    g.tcInizio = 0.3;
    g.Ti = 0.2;
    m.CalcolaLineare();
    const TGeneraliOrdNTE::Spettro& sp = g.ParametriSpettro;
    QCOMPARE(sp.agSLU, 0.5);
    QCOMPARE(sp.agSLE, g.agMaxSLE);
    QCOMPARE(sp.Ss, 0.9);
    QVERIFY(std::fabs(sp.Cc - 2.282177322938192) < 1e-12);
    QCOMPARE(sp.TD, 3.6);
    // The serviceability factor must come from its own acceleration and amplification, not from
    // the 0.5 and 2.4 set above.
    QCOMPARE(sp.SsSLE, SSLimitato(4, g.agMaxSLE * g.f0SLE));
    QCOMPARE(sp.moltiplicatoreSpettro, 1.0);
    // The design ordinate at Ti with eta = 1 / q, the elastic one with 1.
    QCOMPARE(sp.Se, ordinataOrizzontale(0.2, 0.5, 0.9 * g.st, 1.0 / g.fs, 2.4, sp.TB, sp.TC, sp.TD));
    QCOMPARE(sp.SeSLE, ordinataOrizzontale(0.2, g.agMaxSLE, sp.SsSLE * g.st, 1.0, g.f0SLE, sp.TBSLE, sp.TCSLE,
                                           sp.TDSLE));
    // Unlike the horizontal ordinates, the vertical one takes g.st without the soil factor Ss, and
    // 2/3 in place of 1 / g.fs.
    QCOMPARE(sp.Sve, ordinataVerticale(0.2, 0.5, g.st, 2.0 / 3.0, sp.Fv));
}

void TestCalcoloLineare::senzaSismaVerticale()
{
    MainWindow w;
    const Edificio e = edificioDueLivelli(w);
    PXcalcoli& m = *w.calcoliOrdinaria;
    preparaSito(m);
    // Must follow preparaSito, which switches the vertical earthquake on.
    m.datiGenerali.sismaVerticale = 0;
    m.CalcolaLineare();
    QCOMPARE(m.datiGenerali.ParametriSpettro.Sve, 0.0);
    QCOMPARE(m.datiGenerali.ParametriSpettro.SveSLE, 0.0);
    // Conditions 3 and 4 then repeat 1 and 2.
    for (const Tsetto* s : e.settiDi(0)) {
        const RisultatiSetto& r = s->risultati;
        QCOMPARE(r.N[2], r.N[0]);
        QCOMPARE(r.N[3], r.N[1]);
        QCOMPARE(r.CsTaglio[2], r.CsTaglio[0]);
        QCOMPARE(r.CsOrtogonale[3], r.CsOrtogonale[1]);
    }
}

// The reduction to 0.85 appears with three floors that count. An underground first floor and a
// deleted one do not count, so three floors less one behave like two and return to 1.
void TestCalcoloLineare::coefficienteLambda_data()
{
    QTest::addColumn<int>("piani");
    QTest::addColumn<bool>("cancellato");
    QTest::addColumn<bool>("interrato");
    QTest::addColumn<double>("lambda");

    QTest::newRow("due piani") << 2 << false << false << 1.0;
    QTest::newRow("tre piani") << 3 << false << false << 0.85;
    QTest::newRow("tre piani, primo interrato") << 3 << false << true << 1.0;
    QTest::newRow("tre piani, uno cancellato") << 3 << true << false << 1.0;
}

void TestCalcoloLineare::coefficienteLambda()
{
    QFETCH(int, piani);
    QFETCH(bool, cancellato);
    QFETCH(bool, interrato);
    QFETCH(double, lambda);
    MainWindow w;
    Edificio e(w);
    for (int p = 0; p < piani; ++p)
        e.piano(3.0 * (p + 1)).setto({0, 0}, {400, 0}).setto({0, 0}, {0, 400});
    if (cancellato)
        e.cancellato();
    PXcalcoli& m = *w.calcoliOrdinaria;
    m.primoPianoInterrato = interrato;
    preparaSito(m);
    m.CalcolaLineare();
    QCOMPARE(m.datiGenerali.ParametriSpettro.lambda, lambda);
}

// One value below the accepted categories and one above them; 3 and 4, used by the other tests, go
// through.
void TestCalcoloLineare::suoloNonValido_data()
{
    QTest::addColumn<int>("suolo");
    QTest::newRow("0") << 0;
    QTest::newRow("6") << 6;
}

void TestCalcoloLineare::suoloNonValido()
{
    QFETCH(int, suolo);
    CatturaMessaggi messaggi(QMessageBox::Ok);
    MainWindow w;
    Edificio e(w);
    e.piano(3.0).setto({0, 0}, {400, 0}).setto({0, 0}, {0, 400});
    PXcalcoli& m = *w.calcoliOrdinaria;
    preparaSito(m);
    m.datiGenerali.catSuolo = suolo;
    // Recognisable values are planted in the spectrum, the condition and a wall result. If they
    // survive, the soil check came before anything was written.
    m.datiGenerali.ParametriSpettro.Se = 0.123;
    m.cond = 2;
    e.settoDi(0, 0)->risultati.CsTaglio[0] = 7.0;

    m.CalcolaLineare();
    QCOMPARE(messaggi.quanti(), 1);
    QCOMPARE(messaggi.boxes().first().testo, QStringLiteral("Categoria di suolo non valida"));
    QVERIFY(m.annullaCalcolo);
    // Nothing ran: no result, no spectrum, the condition as it was.
    QCOMPARE(e.settoDi(0, 0)->risultati.CsTaglio[0], 7.0);
    QCOMPARE(m.datiGenerali.ParametriSpettro.Se, 0.123);
    QCOMPARE(m.cond, 2);
}

void TestCalcoloLineare::arrestoSenzaSostegno()
{
    CatturaMessaggi messaggi(QMessageBox::Ok);
    MainWindow w;
    const Edificio e = edificioSenzaSostegno(w);
    PXcalcoli& m = *w.calcoliOrdinaria;
    preparaSito(m);
    CustomGraphicFloor* terra = w.piani.first();
    // A deformation is a maximum of absolute values, so a run cannot produce -1: finding it
    // afterwards means that the condition never reached this floor.
    for (int c = 0; c < 4; ++c)
        terra->risultati.deformazionePianoX[c] = -1.0;
    m.cond = 4;

    m.CalcolaLineare();
    QVERIFY(m.annullaCalcolo);
    // One message for the whole run, not one for each condition, which shows that the stop in
    // condition 1 ends the loop.
    QCOMPARE(messaggi.quanti(), 1);
    QCOMPARE(m.cond, 4);
    // Conditions 2 and 4 work with negative ordinates, so a run that stops early must still leave
    // the ordinates without a minus sign for whoever reads them next.
    QVERIFY(m.datiGenerali.ParametriSpettro.Se >= 0.0);
    QVERIFY(m.datiGenerali.ParametriSpettro.Sve >= 0.0);
    // Condition 1 ran to its end; the following ones did nothing.
    QVERIFY(terra->risultati.deformazionePianoX[0] >= 0.0);
    for (int c = 1; c < 4; ++c)
        QCOMPARE(terra->risultati.deformazionePianoX[c], -1.0);
}

void TestCalcoloLineare::derivaEPGAcld()
{
    MainWindow w;
    const Edificio e = edificioDueLivelli(w);
    PXcalcoli& m = *w.calcoliOrdinaria;
    preparaSito(m);
    m.CalcolaLineare();
    const TGeneraliOrdNTE& g = m.datiGenerali;
    // The floor deformations are computed under the design forces and brought to the
    // serviceability level by this ratio. The absolute value keeps the scale positive whatever
    // sign the ordinates carry.
    const double scala = std::fabs(g.ParametriSpettro.SeSLE / g.ParametriSpettro.Se);
    // The smallest acceleration over floors and conditions at which the
    // storey drift reaches the limit.
    double atteso = 1e99;
    for (int c = 0; c < 4; ++c) {
        for (int i = 0; i < 2; ++i) {
            const RisultatiPiano& r = w.piani[i]->risultati;
            // Also guards the division further down, where a zero deformation would give an
            // infinite acceleration.
            QVERIFY(r.deformazionePiano[c] > 0.0);
            QVERIFY(std::fabs(r.deformazionePiano[c]
                              - scala * std::max(r.deformazionePianoX[c], r.deformazionePianoY[c]))
                    <= 1e-12 * r.deformazionePiano[c]);
            const double h = 3.0;  // both storeys
            // Drift is taken as proportional to the acceleration, so the limit is reached at
            // agMaxSLE x limit / drift: a drift of twice the limit gives half of agMaxSLE. The
            // smallest value governs, hence the start from 1e99.
            atteso = std::min(atteso, g.agMaxSLE * m.limiteSpostamento / (r.deformazionePiano[c] / h));
        }
    }
    QVERIFY(std::fabs(m.PGAcld - atteso) <= 1e-12 * atteso);
    Q_UNUSED(e);
}

void TestCalcoloLineare::senzaFondazioni()
{
    MainWindow w;
    Edificio(w).piano(3.0).setto({0, 0}, {400, 0}).setto({0, 0}, {0, 400});
    PXcalcoli& m = *w.calcoliOrdinaria;
    RisultatiFondazioni& f = w.pianoFondazioni->risultatiFondazioni;
    // Leftovers of an earlier run are planted by hand, the visible symbol included, because a
    // fresh window would pass the checks below even if the run cleared nothing.
    f.areaFondazioni = 5.0;
    f.pressioneMax[0] = 3.0;
    w.pianoFondazioni->simboloF->setVisible(true);
    preparaSito(m);
    m.CalcolaLineare();
    // No plan: no centroid to show and nothing left from an earlier run.
    QVERIFY(!w.pianoFondazioni->simboloF->isVisible());
    QCOMPARE(f.areaFondazioni, 0.0);
    QCOMPARE(f.pressioneMax[0], 0.0);
    // Without an area, any centroid or pressure obtained by dividing by it would be NaN or
    // infinite.
    QVERIFY(tuttiFiniti(valoriFondazioni(f)));
}

void TestCalcoloLineare::deformazioniLineari()
{
    MainWindow w;
    Edificio e(w);
    e.piano(3.0).setto({0, 0}, {400, 0}).setto({0, 0}, {0, 400}).setto({500, 0}, {900, 0});
    PXcalcoli& m = *w.calcoliOrdinaria;
    // Condition 2 is stored at index 1, which is why the shears below are written there; values at
    // another index would not be read.
    m.cond = 2;
    RisultatiSetto& a = e.settoDi(0, 0)->risultati;
    RisultatiSetto& b = e.settoDi(0, 1)->risultati;
    RisultatiSetto& c = e.settoDi(0, 2)->risultati;
    // Each wall contributes |shear| / stiffness and the largest one counts: 2 / 100 = 0.02 against
    // 0.5 / 50 = 0.01 along X, and 0.3 / 10 = 0.03 along Y. The 50 on a wall with zero stiffness
    // must be left out, not divided by zero.
    a.RigidX = 100.0;
    a.TX[1] = -2.0;  // 0.02
    a.RigidY = 0.0;
    a.TY[1] = 50.0;  // no stiffness: nothing
    b.RigidY = 10.0;
    b.TY[1] = 0.3;   // 0.03
    c.RigidX = 50.0;
    c.TX[1] = 0.5;   // 0.01
    QCOMPARE(m.DeformazioneMassimaLineareX(0), 0.02);
    QCOMPARE(m.DeformazioneMassimaLineareY(0), 0.03);
    // The overall value is the larger of the two directions, 0.03 against 0.02.
    QCOMPARE(m.DeformazioneMassimaLineare(0, 7), 0.03);
    // The walls keep their shears and stiffnesses, so the 0 that follows comes from the floor
    // being deleted, not from missing data.
    e.cancellato();
    QCOMPARE(m.DeformazioneMassimaLineare(0), 0.0);
}

PILASTRIX_TEST_MAIN(TestCalcoloLineare)
#include "tst_calcololineare.moc"
