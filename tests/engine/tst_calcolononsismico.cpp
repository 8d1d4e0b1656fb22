// The analysis of ordinary masonry on a non-seismic site, vertical loads and
// wind, run whole on buildings laid out in a document window.
#include <QtTest>

#include <cmath>
#include <functional>

#include "app/mainwindow.h"
#include "catturamessaggi.h"
#include "edificio.h"
#include "engine/pxcalcoliordinaria.h"
#include "engine/vento.h"
#include "model/customgraphicfloor.h"
#include "model/risultatipiano.h"
#include "model/tipoelemento.h"
#include "model/tsetto.h"
#include "testmain.h"

namespace {

using Costruttore = std::function<void(MainWindow&)>;

// The slab loads of these buildings take 0.6 of the variable load in the
// wind combination.
constexpr double psiVento = 0.6;

// Fixes the last two arguments, so that the function fits the Costruttore signature and the tests
// share one building with a rigid upper floor and the wind factor.
void dueLivelli(MainWindow& w)
{
    edificioDueLivelli(w, false, psiVento);
}

// The site and the engine as an earlier seismic run may leave them.
void preparaSito(PXcalcoli& m)
{
    // The flags, partial factors and condition are set on purpose to values a wind run must not
    // use: it has to switch calcoloSismico off and raise the factors to 1.3 and 1.5, then hand
    // cond back as 3. The coefficients add up to 0.8 + 0.4 = 1.2, so with a pressure of 80 a
    // square metre takes 96 kg.
    TGeneraliOrdNTE& g = m.datiGenerali;
    g.zona = 5;
    g.C1 = 0.8;
    g.C2 = 0.4;
    g.PresVento = 80.0;
    m.annullaCalcolo = false;
    m.calcoloSismico = true;
    m.gammaG = m.gammaQ = 1.0;
    m.cond = 3;
}

// Takes one floor, where the helpers that visit results go through the floors in turn. The walls
// come in child order, which stays the same between two runs on an unchanged building.
QVector<Tsetto*> settiDi(const CustomGraphicFloor* p)
{
    QVector<Tsetto*> v;
    for (QGraphicsItem* f : p->childItems())
        if (eDiTipo(f, TipoElemento::Tsetto))
            v << static_cast<Tsetto*>(f);
    return v;
}

// Every number a run leaves in the model and the engine, in a fixed order,
// with the name of each.
void visitaRisultati(const MainWindow& w, const std::function<void(const QString&, double)>& f)
{
    // Deleted floors are visited too, so their values must also be finite and unchanged by a
    // second run. The name is made of the floor or wall and the field, to make a failure readable.
    for (const CustomGraphicFloor* p : w.piani) {
        perOgniNumero(p->risultati, [&](const char* nome, double v) { f(p->nome + '.' + nome, v); });
        for (const Tsetto* s : settiDi(p)) {
            perOgniNumero(s->risultati, [&](const char* nome, double v) { f(s->nome + '.' + nome, v); });
            f(s->nome + ".classeColore", s->classeColore);
        }
    }
    // The foundation values share one label: a failure tells that the foundations are at fault,
    // not which number.
    const RisultatiFondazioni& r = w.pianoFondazioni->risultatiFondazioni;
    for (double v : {r.areaFondazioni, r.xBaricentroFondazioni, r.yBaricentroFondazioni, r.JxFondazioni,
                     r.JyFondazioni, r.JxyFondazioni, r.angoloAssePrincipale, r.JmFondazioni, r.JnFondazioni})
        f(QStringLiteral("fondazioni"), v);
    for (int c = 0; c < 4; ++c)
        for (double v : {r.pressioneMax[c], r.pressioneMin[c], r.puntoPressioneMax[c].x(),
                         r.puntoPressioneMax[c].y(), r.puntoPressioneMin[c].x(), r.puntoPressioneMin[c].y(),
                         r.NFondazioni[c], r.M1Fondazioni[c], r.M2Fondazioni[c]})
            f(QStringLiteral("fondazioni"), v);
    const PXcalcoli& m = *w.calcoliOrdinaria;
    for (double v : {m.totaliVento.forzaVentoX, m.totaliVento.forzaVentoY, m.sommaSuperficieVentoX,
                     m.sommaSuperficieVentoY, m.dimensioneX, m.dimensioneY})
        f(QStringLiteral("motore"), v);
}

// Built on the same visitor as nonFiniti, so a value added to visitaRisultati enters both the
// comparison of two runs and the check for infinities.
QVector<double> tuttiIValori(const MainWindow& w)
{
    QVector<double> v;
    visitaRisultati(w, [&v](const QString&, double x) { v << x; });
    return v;
}

QStringList nonFiniti(const MainWindow& w)
{
    QStringList errati;
    visitaRisultati(w, [&errati](const QString& nome, double x) {
        if (!std::isfinite(x))
            errati << nome;
    });
    errati.removeDuplicates();
    return errati;
}

// Compares the whole informative text, so a box about another wall, floor or condition is not
// counted.
int quanteVolte(const CatturaMessaggi& m, const QString& informativo)
{
    int n = 0;
    for (const CatturaMessaggi::Box& b : m.boxes())
        n += b.informativo == informativo ? 1 : 0;
    return n;
}

// The tolerance is 1e-9 absolute for an expected value up to 1 in size and relative beyond it: for
// 0.72 it is 1e-9, for 18 it is 1.8e-8. Pass the expected value as b, since that is the one that
// sets the scale.
bool vicini(double a, double b)
{
    return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::fabs(b));
}

} // namespace

Q_DECLARE_METATYPE(Costruttore)

class TestCalcoloNonSismico : public QObject
{
    Q_OBJECT

private slots:
    void edificioCompleto_data();
    void edificioCompleto();
    void esempioVento();
    void taglioDiPiano();
    void interrato_data();
    void interrato();
    void senzaSettiEsterni();
    void verificheVerticali();
    void fuoriTerzoMedio();
    void esitoVentoNormale_data();
    void esitoVentoNormale();
    void arrestoSenzaSostegno();
};

// The column messaggi is the exact number of boxes the first run must raise. The verdict is 1 for
// verified, 0 for not verified and -1 where the row makes no claim.
void TestCalcoloNonSismico::edificioCompleto_data()
{
    QTest::addColumn<Costruttore>("costruisci");
    QTest::addColumn<int>("messaggi");
    QTest::addColumn<int>("verificato");  // -1: not looked at

    // The explicit conversion is needed: QTest checks the type of each value streamed into a row
    // against its column, and a bare function or lambda has a type of its own.
    QTest::newRow("due livelli con fondazioni") << Costruttore(dueLivelli) << 0 << 1;
    QTest::newRow("tutti i setti lungo X") << Costruttore([](MainWindow& w) {
        Edificio(w).piano(3.0).setto({0, 0}, {600, 0}).esterno().setto({0, 500}, {600, 500}).esterno();
    }) << 1 << 0;  // nothing resists the wind in Y
    // The upper floor has walls in both directions but none marked external, so it offers no
    // surface to the wind while the box below does.
    QTest::newRow("piano senza setti esterni") << Costruttore([](MainWindow& w) {
        Edificio e(w);
        e.scatola(3.0, psiVento);
        e.piano(6.0).setto({0, 0}, {600, 0}).setto({300, 0}, {300, 500}, 40.0).setto({0, 500}, {0, 0});
    }) << 0 << -1;
    // Flexible and deleted are set right after the box they refer to, before the next floor is
    // added. The lowest floor, at level 0, is the underground one.
    QTest::newRow("interrato, piano cancellato, piano vuoto e solaio flessibile") << Costruttore([](MainWindow& w) {
        Edificio e(w);
        e.scatola(0.0, psiVento);
        e.scatola(3.0, psiVento);
        e.flessibile();
        e.scatola(6.0, psiVento);
        e.cancellato();
        e.piano(7.5);
        w.calcoliOrdinaria->primoPianoInterrato = true;
    }) << 2 << -1;  // the empty floor has no resisting wall either way
}

// Runs a building, checks the state of the engine and the walls, then runs it again from a seismic
// flag and expects the same numbers.
void TestCalcoloNonSismico::edificioCompleto()
{
    QFETCH(Costruttore, costruisci);
    QFETCH(int, messaggi);
    QFETCH(int, verificato);
    CatturaMessaggi avvisi(QMessageBox::Ok);
    MainWindow w;
    costruisci(w);
    PXcalcoli& m = *w.calcoliOrdinaria;
    preparaSito(m);
    // A colour class of 0 lies outside the range tested later, so a wall the run forgot to colour
    // would be found.
    for (const CustomGraphicFloor* p : w.piani)
        for (Tsetto* s : settiDi(p))
            s->classeColore = 0;

    m.CalcolaNTE2005Vento();
    // Counted before the second run, which raises its own boxes.
    QCOMPARE(avvisi.quanti(), messaggi);
    if (verificato >= 0)
        QCOMPARE(m.tuttoVerificato, verificato == 1);
    QVERIFY(!m.calcoloSismico);
    QVERIFY(!m.annullaCalcolo);
    // The run goes through its combinations and must then restore the condition that preparaSito
    // left.
    QCOMPARE(m.cond, 3);
    QCOMPARE(m.gammaG, 1.3);
    QCOMPARE(m.gammaQ, 1.5);
    const QStringList errati = nonFiniti(w);
    QVERIFY2(errati.isEmpty(), qPrintable(errati.join(QLatin1Char(' '))));

    for (const CustomGraphicFloor* p : w.piani) {
        if (p->cancellato)
            continue;
        for (const Tsetto* s : settiDi(p)) {
            const RisultatiSetto& r = s->risultati;
            QVERIFY2(s->classeColore >= 2 && s->classeColore <= 6, qPrintable(s->nome));
            // Condition 2 carries the vertical loads alone.
            QCOMPARE(r.TX[1], 0.0);
            // QCOMPARE is relative for doubles, so against 0.0 it accepts nothing but zero: even a
            // tiny wind shear left over in condition 2 would fail.
            QCOMPARE(r.TY[1], 0.0);
            // The wind analysis fills the first two conditions, indices 0 and 1. N is tested
            // before it is used as divisor below.
            for (int c = 0; c < 2; ++c) {
                QVERIFY2(r.N[c] > 0.0, qPrintable(s->nome));
                QVERIFY(r.datiOrtogonale.sforzoUltimoOrt[c] > 0.0);
                QVERIFY(vicini(r.CsOrtogonale[c], r.datiOrtogonale.sforzoUltimoOrt[c] / r.N[c]));
            }
        }
    }

    const QVector<double> prima = tuttiIValori(w);
    // Puts back the seismic flag that the first run cleared. If a step read it before the run
    // resets it, the second list would differ from the first.
    m.calcoloSismico = true;
    m.CalcolaNTE2005Vento();
    QCOMPARE(tuttiIValori(w), prima);
}

void TestCalcoloNonSismico::esempioVento()
{
    MainWindow w;
    // An external wall along X, 5 m long and 3 m high, and an internal wall
    // to take the wind across it.
    Edificio(w).piano(3.0).setto({0, 0}, {500, 0}, 30.0, 3.0).esterno().setto({0, 0}, {0, 400});
    PXcalcoli& m = *w.calcoliOrdinaria;
    preparaSito(m);
    m.CalcolaNTE2005Vento();

    const RisultatiPiano& r = w.piani.first()->risultati;
    // The wall is 5 m by 3 m, and half of its 15 m2 counts for the floor: 7.5. A wall along X
    // faces the wind in Y, so this is the Y surface. The other wall is not external and adds
    // nothing in X.
    QCOMPARE(r.superficieVentoY, 7.5);
    QCOMPARE(r.superficieVentoX, 0.0);
    QCOMPARE(m.sommaSuperficieVentoY, 7.5);
    // 7.5 m2 by 1.2 by 80 is 720 kg, or 0.72 t. With a single floor the storey shear is the whole
    // force.
    QVERIFY(vicini(m.totaliVento.forzaVentoY, 0.72));
    QCOMPARE(m.totaliVento.forzaVentoX, 0.0);
    QVERIFY(vicini(r.VY, 0.72));
    QCOMPARE(r.VX, 0.0);
    // The storey shear reaches the walls of condition 1.
    double TY = 0.0;
    // The shear may be shared out in any way between the walls, so the sum is checked and not the
    // single values. Index 0 is condition 1, the one with the wind.
    for (const Tsetto* s : settiDi(w.piani.first()))
        TY += s->risultati.TY[0];
    QVERIFY2(vicini(TY, 0.72), qPrintable(QString::number(TY)));
}

void TestCalcoloNonSismico::taglioDiPiano()
{
    MainWindow w;
    dueLivelli(w);
    PXcalcoli& m = *w.calcoliOrdinaria;
    preparaSito(m);
    m.CalcolaNTE2005Vento();
    // Equal surfaces at levels 3 and 6: the upper floor takes two thirds.
    const RisultatiPiano& sotto = w.piani[0]->risultati;
    const RisultatiPiano& sopra = w.piani[1]->risultati;
    // With equal surfaces the force is shared in proportion to level, 6 / (3 + 6) = 2/3 for the
    // upper floor.
    QCOMPARE(sotto.superficieVentoX, sopra.superficieVentoX);
    // Two walls of 5 m (6 m) by 3 m, halved.
    QVERIFY(vicini(sopra.superficieVentoX, 15.0));
    QVERIFY(vicini(sopra.superficieVentoY, 18.0));
    // Two floors of 15 m2 make 30 m2 and 2.88 t. The upper floor has a shear of 1.92 t; the lower
    // one carries its own 0.96 t as well as what comes from above, so its shear is the full 2.88
    // t.
    QVERIFY(vicini(m.totaliVento.forzaVentoX, 1.2 * 80 * 30.0 / 1000));
    QVERIFY(vicini(sopra.VX, 2.0 / 3.0 * m.totaliVento.forzaVentoX));
    QVERIFY(vicini(sotto.VX, m.totaliVento.forzaVentoX));
    QVERIFY(vicini(sopra.VY, 2.0 / 3.0 * m.totaliVento.forzaVentoY));
    QVERIFY(vicini(sotto.VY, m.totaliVento.forzaVentoY));
    QVERIFY(m.tuttoVerificato);
}

// An underground floor takes no wind. Of two boxes one is left, 15 m2 by 96 kg = 1.44 t; a single
// box leaves nothing. In the last row the box at index 0 is deleted and the one at index 1 is
// underground, so again one remains.
void TestCalcoloNonSismico::interrato_data()
{
    QTest::addColumn<int>("piani");
    QTest::addColumn<bool>("primoCancellato");
    QTest::addColumn<double>("forzaX");  // t

    // Each box offers 15 m2 in X: 1.44 t.
    QTest::newRow("due piani") << 2 << false << 1.44;
    QTest::newRow("un piano solo") << 1 << false << 0.0;
    // The underground floor is the lowest live one, not the one at index 0.
    QTest::newRow("tre piani, il primo cancellato") << 3 << true << 1.44;
}

void TestCalcoloNonSismico::interrato()
{
    QFETCH(int, piani);
    QFETCH(bool, primoCancellato);
    QFETCH(double, forzaX);
    MainWindow w;
    Edificio e(w);
    // Levels are 0, 3 and 6. The deletion must follow at once after the first box is added, before
    // another floor becomes the current one.
    for (int p = 0; p < piani; ++p) {
        e.scatola(3.0 * p, psiVento);
        if (p == 0 && primoCancellato)
            e.cancellato();
    }
    PXcalcoli& m = *w.calcoliOrdinaria;
    m.primoPianoInterrato = true;
    preparaSito(m);
    m.CalcolaNTE2005Vento();

    QVERIFY(vicini(m.totaliVento.forzaVentoX, forzaX));
    // Index of the lowest live floor, which is the one expected to have neither surface nor shear.
    const int interrato = primoCancellato ? 1 : 0;
    const RisultatiPiano& r = w.piani[interrato]->risultati;
    QCOMPARE(r.superficieVentoX, 0.0);
    QCOMPARE(r.superficieVentoY, 0.0);
    QCOMPARE(r.VX, 0.0);
    QCOMPARE(r.VY, 0.0);
    // The row with a single floor has nothing above, and the test keeps the index in range. Where
    // there is a floor above, it alone faces the wind and its shear is the whole force.
    if (interrato + 1 < piani)
        QVERIFY(vicini(w.piani[interrato + 1]->risultati.VX, forzaX));
}

void TestCalcoloNonSismico::senzaSettiEsterni()
{
    MainWindow w;
    Edificio e(w);
    for (double quota : {3.0, 6.0})
        e.piano(quota).setto({0, 0}, {600, 0}).setto({0, 0}, {0, 500}).setto({600, 0}, {600, 500});
    PXcalcoli& m = *w.calcoliOrdinaria;
    preparaSito(m);
    // Old forces and shears are planted in the engine and the floors. With no external wall the
    // run has nothing to add up, so they must be reset to zero and not merely left alone.
    m.totaliVento.forzaVentoX = m.totaliVento.forzaVentoY = 5.0;
    for (CustomGraphicFloor* p : w.piani)
        p->risultati.VX = p->risultati.VY = 5.0;
    m.CalcolaNTE2005Vento();
    QCOMPARE(m.totaliVento.forzaVentoX, 0.0);
    QCOMPARE(m.totaliVento.forzaVentoY, 0.0);
    for (const CustomGraphicFloor* p : w.piani) {
        QCOMPARE(p->risultati.VX, 0.0);
        QCOMPARE(p->risultati.VY, 0.0);
        for (const Tsetto* s : settiDi(p))
            QCOMPARE(s->risultati.TX[0], 0.0);
    }
}

// The value 7.0 marks fields the run has not written. After it, index 0 must hold a new value and
// the later conditions still the mark.
void TestCalcoloNonSismico::verificheVerticali()
{
    MainWindow w;
    dueLivelli(w);
    PXcalcoli& m = *w.calcoliOrdinaria;
    preparaSito(m);
    for (const CustomGraphicFloor* p : w.piani)
        for (Tsetto* s : settiDi(p))
            for (int c = 0; c < 4; ++c)
                s->risultati.datiPressoflessione.MPressoflessione[c] = 7.0;
    m.CalcolaNTE2005Vento();

    for (const CustomGraphicFloor* p : w.piani) {
        for (const Tsetto* s : settiDi(p)) {
            const RisultatiSetto& r = s->risultati;
            const double* M = r.datiPressoflessione.MPressoflessione;
            if (s->esterno) {
                // m = 6 E2 / t at mid-height of condition 1, with the wind.
                QVERIFY(r.Ev[0][1] > 0.0);
                // The second index 1 is the section at mid-height. The three eccentricities of
                // that section are combined again and compared with the stored m. An E2 of one
                // sixth of the thickness would give m = 1, the edge of the middle third.
                const double E2 = eccentricitaEsterno(r.Ea[0][1], r.Es[0][1], r.Ev[0][1]);
                QVERIFY2(vicini(M[0], 6.0 * E2 / s->Ly), qPrintable(s->nome));
            } else {
                // For an internal wall m is expected to be written as zero, not left at 7.0.
                QCOMPARE(M[0], 0.0);
            }
            // Only condition 1 runs the vertical-load checks.
            QCOMPARE(M[1], 7.0);
            QCOMPARE(M[2], 7.0);
        }
    }
}

// For a thickness of 10 cm the middle third ends 10 / 6 = 1.67 cm from the axis. Beyond it the run
// must tell the user, fail the wall and the building, and still go on with the remaining checks.
void TestCalcoloNonSismico::fuoriTerzoMedio()
{
    CatturaMessaggi messaggi(QMessageBox::Ok);
    MainWindow w;
    // A 10 cm external wall with nothing on it: the wind moment moves the
    // load out of the middle third.
    Edificio e(w);
    e.piano(3.0).setto({0, 0}, {400, 0}, 10.0).esterno().setto({0, 0}, {0, 400}).setto({400, 0}, {400, 400});
    Tsetto* sottile = e.settoDi(0, 0);
    // Two marks that show what the run writes. The moment must still be 7.0 afterwards, since m is
    // not stored for a wall out of range, while the factor must have been replaced by one that is
    // not negative.
    sottile->risultati.datiPressoflessione.MPressoflessione[0] = 7.0;
    sottile->risultati.CsOrtogonale[0] = -1.0;
    PXcalcoli& m = *w.calcoliOrdinaria;
    preparaSito(m);
    m.CalcolaNTE2005Vento();

    const QString testo = QStringLiteral("L'eccentricita' trasversale E2 del Setto 1-1, del piano 0, "
                                         "della condizione di carico 1, supera il terzo medio");
    // Other boxes may appear, so they are not counted; the message for this wall and condition
    // must come exactly once.
    QCOMPARE(quanteVolte(messaggi, testo), 1);
    for (const CatturaMessaggi::Box& b : messaggi.boxes()) {
        if (b.informativo == testo) {
            QCOMPARE(b.testo, QStringLiteral("Mancanza di setti resistenti"));
            QCOMPARE(b.pulsanti, QMessageBox::StandardButtons(QMessageBox::Ok));
        }
    }
    QVERIFY(!m.tuttoVerificato);
    QVERIFY(!sottile->risultati.verificatoVentoNormale);
    QCOMPARE(sottile->risultati.datiPressoflessione.MPressoflessione[0], 7.0);
    // The compression-bending check still runs on it.
    QVERIFY(sottile->risultati.CsOrtogonale[0] >= 0.0);
}

void TestCalcoloNonSismico::esitoVentoNormale_data()
{
    QTest::addColumn<bool>("esterno");
    QTest::addColumn<int>("sezione");
    QTest::addColumn<bool>("verificato");

    // An external wall is checked at mid-height, an internal one at its
    // base: a load past the resistance fails only in the section checked.
    QTest::newRow("esterno, a meta' altezza") << true << 1 << false;
    QTest::newRow("esterno, alla base") << true << 2 << true;
    QTest::newRow("interno, alla base") << false << 2 << false;
    QTest::newRow("interno, a meta' altezza") << false << 1 << true;
}

// The verdict stays with the wall: the checks that follow overwrite the
// values it shares with them.
void TestCalcoloNonSismico::esitoVentoNormale()
{
    QFETCH(bool, esterno);
    QFETCH(int, sezione);
    QFETCH(bool, verificato);

    CatturaMessaggi messaggi(QMessageBox::Ok);
    MainWindow w;
    dueLivelli(w);
    PXcalcoli& m = *w.calcoliOrdinaria;
    preparaSito(m);
    m.CalcolaNTE2005Vento();
    // The guard on setto keeps the first wall of the wanted kind. The test needs one, and needs it
    // verified at the start, or a false verdict later would prove nothing.
    Tsetto* setto = nullptr;
    for (Tsetto* s : settiDi(w.piani[1]))
        if (s->esterno == esterno && !setto)
            setto = s;
    QVERIFY(setto);
    QVERIFY(setto->risultati.verificatoVentoNormale);

    // The run has put cond back to 3, so condition 1 has to be chosen again before a check is
    // called directly.
    m.cond = 1;
    // Planted after the run, which would otherwise write its own value here. The second index is
    // the section: 1 is mid-height, 2 is the base.
    setto->risultati.NSezione[0][sezione] = 500.0;
    if (esterno)
        m.VerifiNormEstNTE2005(1, setto);
    else
        m.VerifiNormIntNTE(1, setto);
    QCOMPARE(setto->risultati.verificatoVentoNormale, verificato);
}

void TestCalcoloNonSismico::arrestoSenzaSostegno()
{
    CatturaMessaggi messaggi(QMessageBox::Ok);
    MainWindow w;
    const Edificio e = edificioSenzaSostegno(w);
    PXcalcoli& m = *w.calcoliOrdinaria;
    preparaSito(m);
    // The factors are marked with -1 before the run; positive values afterwards show that the
    // check was reached in both combinations despite the missing support.
    RisultatiSetto& terra = e.settoDi(0, 0)->risultati;
    terra.CsOrtogonale[0] = terra.CsOrtogonale[1] = -1.0;

    m.CalcolaNTE2005Vento();
    // The stop is reported through this flag, which stays false for the buildings of
    // edificioCompleto. The condition and the seismic flag must be left just as after a complete
    // run.
    QVERIFY(m.annullaCalcolo);
    // The transfer meets the wall in both combinations; the box shows once.
    QCOMPARE(messaggi.quanti(), 1);
    QCOMPARE(messaggi.boxes().first().testo, QStringLiteral("Mancanza di setti sottostanti"));
    QCOMPARE(m.cond, 3);
    QVERIFY(!m.calcoloSismico);
    // Both combinations ran to their end.
    QVERIFY(terra.CsOrtogonale[0] > 0.0);
    QVERIFY(terra.CsOrtogonale[1] > 0.0);
    // A stopped run must also leave finite numbers, since its results stay in the model.
    const QStringList errati = nonFiniti(w);
    QVERIFY2(errati.isEmpty(), qPrintable(errati.join(QLatin1Char(' '))));
}

PILASTRIX_TEST_MAIN(TestCalcoloNonSismico)
#include "tst_calcolononsismico.moc"
