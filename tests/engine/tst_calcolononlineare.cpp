// The non-linear static seismic analysis of ordinary masonry, run whole on
// buildings laid out in a document window.
#include <QtTest>

#include <QElapsedTimer>

#include <cmath>
#include <functional>

#include "app/mainwindow.h"
#include "catturamessaggi.h"
#include "edificio.h"
#include "risultatinonfiniti.h"
#include "engine/ambitoricalcolo.h"
#include "engine/pushover.h"
#include "engine/pxcalcoliordinaria.h"
#include "engine/spettro.h"
#include "model/customgraphicfloor.h"
#include "model/tipoelemento.h"
#include "model/tmateriale.h"
#include "model/tsetto.h"
#include "testmain.h"

namespace {

using Costruttore = std::function<void(MainWindow&)>;

// Sets the inputs the seismic tests share and clears a stop left in the engine. The callers here
// lay out the building first, then call this, then assign what they vary, such as agMax or
// viscosita, and last of all run Calcola. With sismaVerticale at 0 a run is expected to leave the
// vertical ordinate Sve at zero.
void preparaSito(PXcalcoli& m, int sismaVerticale)
{
    TGeneraliOrdNTE& g = m.datiGenerali;
    g.zona = 2;
    g.catSuolo = 3;
    g.tipoCalcolo = 2;
    g.sismaVerticale = sismaVerticale;
    m.annullaCalcolo = false;
    m.CalcolaPeriodoAltezza();
}

// The live walls of every floor of the window, deleted floors included.
QVector<Tsetto*> tuttiISetti(const MainWindow& w)
{
    // The order is that of the floors, then of the children within a floor, so two calls on an
    // unchanged window put a wall at the same index. Lists of results taken before and after a run
    // are compared index by index and rely on this. The cast holds because eDiTipo has just tested
    // the item.
    QVector<Tsetto*> setti;
    for (const CustomGraphicFloor* p : w.piani)
        for (QGraphicsItem* f : p->childItems())
            if (eDiTipo(f, TipoElemento::Tsetto))
                setti << static_cast<Tsetto*>(f);
    return setti;
}

// Every result a run leaves, numbers, flags and counters, in a fixed order.
QVector<double> tuttiIValori(const MainWindow& w)
{
    // The vector carries no names: a value is known by its position alone, so both sides of a
    // comparison must come from this same walk. Flags and counters are turned into doubles to
    // share the list.
    QVector<double> v;
    auto raccogli = [&v](const char*, double x) { v << x; };
    for (const CustomGraphicFloor* p : w.piani) {
        perOgniNumero(p->risultati, raccogli);
        const DatiPushoverPiano& dp = p->risultati.datiPushoverPiano;
        for (int c = 0; c < 4; ++c)
            for (int d = 0; d < 2; ++d)
                v << dp.verificatoPiano[c][d] << dp.faseAzione[c][d] << dp.verificatoSLE[c][d];
        v << dp.collassoX << dp.collassoY << dp.superamentoDrift;
        // The address stands for the identity of the wall that gave the minimum, and null becomes
        // 0. It has a meaning only while the same window lives, so these vectors can be compared
        // within one test but never stored. A double holds integers exactly up to 2^53.
        for (int c = 0; c < 4; ++c)
            v << double(quintptr(p->risultati.minimiPiano.settoMinPressoflessione[c]));
    }
    for (const Tsetto* s : tuttiISetti(w)) {
        perOgniNumero(s->risultati, raccogli);
        for (int c = 0; c < 4; ++c) {
            v << s->risultati.datiTaglio[c].verificato;
            for (int f = 0; f < 3; ++f)
                v << s->risultati.datiPushoverSetto.PLX[c][f] << s->risultati.datiPushoverSetto.PLY[c][f];
        }
        v << s->classeColore;
    }
    const PXcalcoli& m = *w.calcoliOrdinaria;
    const TGeneraliOrdNTE::Spettro& sp = m.datiGenerali.ParametriSpettro;
    v << sp.Se << sp.Sve << sp.SeSLE << sp.SveSLE << m.PGAcld << m.tuttoVerificato
      << m.RisultatiPushoverEdificio.resistenzaElastica[0] << m.RisultatiPushoverEdificio.resistenzaElastica[1]
      << m.RisultatiPushoverEdificio.resistenzaUltima[0] << m.RisultatiPushoverEdificio.resistenzaUltima[1]
      << m.RisultatiPushoverEdificio.rapportoAlfa << m.RisultatiRischioSismico.esponenteTR;
    return v;
}

// Joins the names found by risultatiNonFiniti with a single label for the engine's own values.
// Duplicates are dropped, so a name appears once however many of its numbers are infinite or NaN,
// and an empty list means that nothing was found.
QStringList nonFiniti(const MainWindow& w)
{
    QStringList errati = risultatiNonFiniti(w);
    const PXcalcoli& m = *w.calcoliOrdinaria;
    const PXcalcoli::PushoverEdificio& r = m.RisultatiPushoverEdificio;
    for (double x : {m.PGAcld, r.rapportoAlfa, r.resistenzaElastica[0], r.resistenzaElastica[1],
                     r.resistenzaUltima[0], r.resistenzaUltima[1]})
        if (!std::isfinite(x))
            errati << QStringLiteral("motore");
    errati.removeDuplicates();
    return errati;
}

} // namespace

// Lets QTest carry a builder in a data column and QFETCH read it back. The macro has to stand at
// global scope, hence its place after the unnamed namespace closes.
Q_DECLARE_METATYPE(Costruttore)

class TestCalcoloNonLineare : public QObject
{
    Q_OBJECT

private slots:
    // QtTest pairs a slot with its _data twin by name and runs the slot once for each row the twin
    // adds.
    void edificioCompleto_data();
    void edificioCompleto();
    void spettroSmorzato();
    void esponenteTR_data();
    void esponenteTR();
    void momentiNonRaddoppiati();
    void esitoDellaSpinta();
    void mensolaDoppioMomento();
    void taglioConValoreAssoluto();
    void slotDelPianoProprio();
};

// Eight buildings, each without and with the vertical earthquake, make sixteen rows. The builders
// are merely stored here; they run later inside the test, on a window made for that row.
void TestCalcoloNonLineare::edificioCompleto_data()
{
    QTest::addColumn<Costruttore>("costruisci");
    QTest::addColumn<int>("sismaVerticale");

    const QList<QPair<const char*, Costruttore>> edifici = {
        {"due livelli", [](MainWindow& w) { edificioDueLivelli(w); }},
        {"secondo solaio flessibile", [](MainWindow& w) { edificioDueLivelli(w, true); }},
        {"tre piani, l'ultimo con un solo setto", [](MainWindow& w) {
             // The top floor has one wall along X and none along Y, so nothing on it lies along
             // the second direction. All walls are made cantilevers at the end, and that loop must
             // cover as many floors as are added here.
             Edificio e(w);
             e.piano(3.0)
                 .setto({0, 39}, {600, 39})
                 .carico(Edificio::rettangolo(0, 39, 600, 400), 0.5, 0.2, 0.3, 0.3)
                 .setto({0, 439}, {600, 439})
                 .setto({0, 39}, {0, 439})
                 .setto({600, 39}, {600, 439});
             e.piano(6.0)
                 .setto({0, 39}, {600, 39})
                 .setto({0, 439}, {600, 439})
                 .setto({0, 39}, {0, 439})
                 .setto({600, 39}, {600, 439});
             e.piano(9.0).setto({0, 39}, {400, 39});
             for (int p = 0; p < 3; ++p)
                 for (Tsetto* s : e.settiDi(p))
                     s->vincolo = 1;
         }},
        {"un piano tutto lungo X", [](MainWindow& w) {
             // The upper floor has no wall along Y, while the one below has a single one. The
             // short wall in the middle touches neither of the other two and is thinner.
             Edificio e(w);
             e.piano(3.0).setto({0, 0}, {400, 0}).setto({0, 300}, {400, 300}).setto({0, 0}, {0, 300});
             e.piano(6.0)
                 .setto({0, 0}, {400, 0})
                 .carico(Edificio::rettangolo(0, 0, 400, 300), 0.5, 0.2, 0.3, 0.3)
                 .setto({0, 300}, {400, 300})
                 .setto({100, 150}, {300, 150}, 20.0);
         }},
        {"tutti lungo X, flessibile, interrato e vuoto", [](MainWindow& w) {
             Edificio e(w);
             e.piano(0.0).setto({0, 0}, {400, 0}).setto({0, 300}, {400, 300}).setto({0, 0}, {0, 300});
             e.piano(3.0).setto({0, 0}, {400, 0}).setto({0, 300}, {400, 300});
             e.piano(6.0).setto({0, 0}, {400, 0}).setto({0, 300}, {400, 300});
             // The flag is set before the floor at 7.5 is added, so that it falls on the floor at
             // 6.0 and not on the empty one.
             e.ultimoPiano()->rigido = false;
             e.piano(7.5);  // live, without walls
             w.calcoliOrdinaria->primoPianoInterrato = true;
         }},
        {"un solo setto", [](MainWindow& w) { Edificio(w).piano(3.0).setto({0, 0}, {400, 0}); }},
        {"acciaio", [](MainWindow& w) {
             // The material is renamed before the walls are laid. One wall of the four passes 1 as
             // its last argument and the others leave the default, which mixes two materials on
             // one floor.
             w.materiali[1]->nome = QStringLiteral("Acciaio S275");
             Edificio(w)
                 .piano(3.0)
                 .setto({0, 0}, {400, 0})
                 .setto({0, 300}, {400, 300}, 30.0, 3.0, 1)
                 .setto({0, 0}, {0, 300})
                 .setto({400, 0}, {400, 300});
         }},
        {"generato", [](MainWindow& w) { edificioGenerato(w, 3, 20, 11); }},
    };
    for (const auto& e : edifici)
        for (int sv : {0, 1})
            QTest::newRow(qPrintable(QStringLiteral("%1, sisma verticale %2").arg(QLatin1String(e.first)).arg(sv)))
                << e.second << sv;
}

// Runs a building whole, checks what must hold for any layout in the table, then runs it again on
// the same window and expects the same values.
void TestCalcoloNonLineare::edificioCompleto()
{
    QFETCH(Costruttore, costruisci);
    QFETCH(int, sismaVerticale);
    CatturaMessaggi messaggi(QMessageBox::Ok);
    MainWindow w;
    costruisci(w);
    PXcalcoli& m = *w.calcoliOrdinaria;
    preparaSito(m, sismaVerticale);
    // Calcola works through the load conditions but must give cond back as it found it. The value
    // set here is the one looked for after the run.
    m.cond = 3;

    QElapsedTimer orologio;
    orologio.start();
    m.Calcola();
    // The time is in milliseconds and is read after Calcola returns, so the bound of 30 seconds
    // catches a slow run, not one that never ends.
    QVERIFY2(orologio.elapsed() < 30000, qPrintable(QString::number(orologio.elapsed())));
    QCOMPARE(m.cond, 3);
    const TGeneraliOrdNTE::Spettro& sp = m.datiGenerali.ParametriSpettro;
    QVERIFY(sp.Se > 0.0);
    QVERIFY(sp.Sve >= 0.0);
    // Two booleans are compared, so this works both ways: Sve must be positive when the vertical
    // earthquake is on and exactly zero when it is off.
    QCOMPARE(sp.Sve > 0.0, sismaVerticale != 0);
    // A rigid floor at index 0 gives 2 - 0 = 2, a flexible one 2 - 1 = 1. The other floors have no
    // part in the expected phase.
    QCOMPARE(m.fase, 2 - int(!w.piani[0]->rigido));
    const QStringList errati = nonFiniti(w);
    QVERIFY2(errati.isEmpty(), qPrintable(errati.join(QStringLiteral(", "))));
    QVERIFY(m.PGAcld >= 0.0);
    QVERIFY(m.RisultatiPushoverEdificio.rapportoAlfa >= 0.0);
    for (const Tsetto* s : tuttiISetti(w))
        QVERIFY2(s->classeColore >= 2 && s->classeColore <= 6, qPrintable(s->nome));

    // A floor of the pushover that is not verified fails the run.
    bool tuttiIPiani = true;
    // Deleted and flexible floors are left out. The rule is tested in one direction: with all
    // these flags true, tuttoVerificato may still be false for another reason, and that is not an
    // error here.
    for (const CustomGraphicFloor* p : w.piani)
        if (!p->cancellato && p->rigido)
            for (int c = 0; c < 4; ++c)
                for (int d = 0; d < 2; ++d)
                    tuttiIPiani = tuttiIPiani && p->risultati.datiPushoverPiano.verificatoPiano[c][d];
    if (!tuttiIPiani)
        QVERIFY(!m.tuttoVerificato);

    // The second run starts from the results of the first. A run that added to old values, or read
    // one before resetting it, would give a different list.
    const QVector<double> prima = tuttiIValori(w);
    m.Calcola();
    QCOMPARE(tuttiIValori(w), prima);
}

// Recomputes the ordinates with the spectrum functions from the parameters the run left in the
// engine. This shows that the right arguments reach them; the corner periods and soil factors
// themselves are taken as given.
void TestCalcoloNonLineare::spettroSmorzato()
{
    MainWindow w;
    edificioDueLivelli(w);
    PXcalcoli& m = *w.calcoliOrdinaria;
    preparaSito(m, 1);
    TGeneraliOrdNTE& g = m.datiGenerali;
    g.viscosita = 10.0;
    g.fs = 4.0;  // not used
    m.Calcola();
    const TGeneraliOrdNTE::Spettro& sp = g.ParametriSpettro;
    const double eta = fattoreSmorzamento(10.0);
    // A damping of 10 gives sqrt(10 / (5 + 10)) = 0.81650, within the tolerance.
    QVERIFY(std::fabs(eta - 0.8165) < 5e-5);
    QCOMPARE(sp.Se, ordinataOrizzontale(g.Ti, g.agMax, sp.Ss * g.st, eta, g.f0, sp.TB, sp.TC, sp.TD));
    // The vertical ordinate takes g.st alone, where the horizontal one takes the product of Ss and
    // g.st. Both are reduced by eta.
    QCOMPARE(sp.Sve, ordinataVerticale(g.Ti, g.agMax, g.st, eta, sp.Fv));
    // The damping factor is 1.0 here although viscosita is 10: the SLE ordinate must not be
    // reduced.
    QCOMPARE(sp.SeSLE, ordinataOrizzontale(g.Ti, g.agMaxSLE, sp.SsSLE * g.st, 1.0, g.f0SLE, sp.TBSLE, sp.TCSLE,
                                           sp.TDSLE));
    QCOMPARE(sp.moltiplicatoreSpettro, 1.0);
    QCOMPARE(sp.lambda, 1.0);
}

// The expected exponent changes in steps with ag. The last two rows stand on either side of a
// limit: 0.05 gives 1 / 0.356 = 2.809 and 0.049 gives 1 / 0.34 = 2.941, so 0.05 itself belongs to
// the higher band.
void TestCalcoloNonLineare::esponenteTR_data()
{
    QTest::addColumn<double>("ag");
    QTest::addColumn<double>("esponente");
    QTest::newRow("0.25") << 0.25 << 1.0 / 0.49;
    QTest::newRow("0.15") << 0.15 << 1.0 / 0.43;
    QTest::newRow("0.05") << 0.05 << 1.0 / 0.356;
    QTest::newRow("0.049") << 0.049 << 1.0 / 0.34;
}

void TestCalcoloNonLineare::esponenteTR()
{
    QFETCH(double, ag);
    QFETCH(double, esponente);
    MainWindow w;
    Edificio(w).piano(3.0).setto({0, 0}, {400, 0}).setto({0, 0}, {0, 400});
    PXcalcoli& m = *w.calcoliOrdinaria;
    CatturaMessaggi messaggi(QMessageBox::Ok);
    preparaSito(m, 0);
    // Assigned after preparaSito, so this is the value that Calcola starts from.
    m.datiGenerali.agMax = ag;
    m.Calcola();
    QCOMPARE(m.RisultatiRischioSismico.esponenteTR, esponente);
}

void TestCalcoloNonLineare::momentiNonRaddoppiati()
{
    // Three floors of stacked cantilevers: the moments reach the lowest
    // walls once, as the condition's own sequence hands them down.
    MainWindow w;
    Edificio e(w);
    // The three floors are laid out alike, so a larger moment at the bottom can come from what the
    // upper walls hand down.
    for (double quota : {3.0, 6.0, 9.0})
        e.piano(quota)
            .setto({0, 0}, {500, 0})
            .carico(Edificio::rettangolo(0, 0, 500, 400), 0.5, 0.2, 0.3, 0.3)
            .setto({0, 400}, {500, 400})
            .setto({0, 0}, {0, 400})
            .setto({500, 0}, {500, 400});
    for (Tsetto* s : tuttiISetti(w))
        s->vincolo = 1;
    PXcalcoli& m = *w.calcoliOrdinaria;
    preparaSito(m, 1);
    m.Calcola();
    // Index 3 is condition 4, the last to run. The values are copied now because the same fields
    // are overwritten below.
    QVector<double> dopo;
    for (const Tsetto* s : tuttiISetti(w))
        dopo << s->risultati.MX[3] << s->risultati.MY[3] << s->risultati.N[3];

    TGeneraliOrdNTE::Spettro& sp = m.datiGenerali.ParametriSpettro;
    // A run ends with the ordinates positive, while condition 4 pushes with both of them reversed.
    // Calling CalcolaCondizione directly skips the sequence of Calcola, so the test has to turn
    // the signs itself.
    sp.Se = -sp.Se;
    sp.Sve = -sp.Sve;
    {
        // The scope object must live across the snapshot and the condition, and it ends before the
        // results are read. The snapshot has to succeed first.
        AmbitoRicalcolo ricalcolo(m);
        QVERIFY(m.PrendiIstantanea());
        m.CalcolaCondizione(4);
    }
    QVector<double> attesi;
    for (const Tsetto* s : tuttiISetti(w))
        attesi << s->risultati.MX[3] << s->risultati.MY[3] << s->risultati.N[3];
    QCOMPARE(dopo, attesi);
    // Something was handed down at all.
    QVERIFY(std::fabs(e.settoDi(0, 0)->risultati.MY[3]) > std::fabs(e.settoDi(2, 0)->risultati.MY[3]));
}

// Checks how the results of one run agree with one another: building against floors, stored
// conditions against working values, and wall demands against the pushover forces.
void TestCalcoloNonLineare::esitoDellaSpinta()
{
    MainWindow w;
    edificioDueLivelli(w);
    PXcalcoli& m = *w.calcoliOrdinaria;
    preparaSito(m, 1);
    m.Calcola();
    const PXcalcoli::PushoverEdificio& r = m.RisultatiPushoverEdificio;
    QVERIFY(r.resistenzaElastica[0] < 1e6 && r.resistenzaElastica[1] < 1e6);
    // The ratio is worked out again from the stored resistances by the same function, so this
    // tests that the stored figures belong together, not the formula.
    QCOMPARE(r.rapportoAlfa, rapportoAlfa(r.resistenzaElastica, r.resistenzaUltima));
    for (const CustomGraphicFloor* p : w.piani) {
        const DatiPushoverPiano& dp = p->risultati.datiPushoverPiano;
        for (int c = 0; c < 4; ++c)
            for (int d = 0; d < 2; ++d) {
                QVERIFY(dp.faseAzione[c][d] == 1 || dp.faseAzione[c][d] == 2);
                QVERIFY(dp.forzaReattivaPiano[c][d] != 0.0);
            }
        // Each condition keeps its own polar moments; the last one's are
        // also the working values.
        for (int c = 0; c < 4; ++c)
            QVERIFY(dp.momentoInerziaXCondizione[c][0] > 0.0 && dp.momentoInerziaYCondizione[c][0] > 0.0);
        for (int k = 0; k < 3; ++k) {
            QCOMPARE(dp.momentoInerziaXCondizione[3][k], dp.momentoInerziaX[k]);
            QCOMPARE(dp.momentoInerziaYCondizione[3][k], dp.momentoInerziaY[k]);
        }
    }
    // Every wall of a rigid floor has its factors from its pushover forces.
    for (const Tsetto* s : tuttiISetti(w)) {
        const RisultatiSetto& rs = s->risultati;
        for (int c = 0; c < 4; ++c) {
            // The two force components are projected on the wall and added by absolute value, so
            // opposite signs cannot cancel. For a wall along X the angle is 0 and the demand is
            // just the size of Fxr. Index 1 is the slot a rigid floor reads.
            QCOMPARE(rs.datiTaglio[c].slot[0],
                     std::fabs(std::cos(s->angolo) * rs.datiPushoverSetto.Fxr[c][1])
                         + std::fabs(std::sin(s->angolo) * rs.datiPushoverSetto.Fyr[c][1]));
            QVERIFY(rs.CsTaglio[c] > 0.0);
            QVERIFY(rs.CsPressoflessione[c] >= 0.0);
        }
    }
    QVERIFY(m.PGAcld > 0.0);
}

// Two equal walls get the same force and the same ultimate moment and differ in vincolo alone. No
// full run is made: the fields that MemorizzaAzioniMomento reads are filled by hand.
void TestCalcoloNonLineare::mensolaDoppioMomento()
{
    MainWindow w;
    Edificio e(w);
    e.piano(3.0).setto({0, 0}, {400, 0}).setto({0, 300}, {400, 300});
    Tsetto* mensola = e.settoDi(0, 0);
    Tsetto* incastro = e.settoDi(0, 1);
    mensola->vincolo = 1;
    incastro->vincolo = 2;
    PXcalcoli& m = *w.calcoliOrdinaria;
    // Conditions count from 1 and arrays from 0, so condition 2 fills index 1 throughout this
    // test.
    m.cond = 2;
    for (Tsetto* s : {mensola, incastro}) {
        s->risultati.datiPushoverSetto.Fxr[1][1] = 6.0;
        s->risultati.datiPressoflessione.MUltimoPressoflessione[1] = 9.0;
    }
    m.MemorizzaAzioniMomento(0);
    const double Mm = mensola->risultati.datiPressoflessione.MPressoflessione[1];
    const double Mi = incastro->risultati.datiPressoflessione.MPressoflessione[1];
    // The cantilever takes force times full height, the wall with vincolo 2 half of that. With a
    // height of 3 the moments would be 18 and 9, and twice the moment means half the factor.
    QVERIFY(qFuzzyCompare(Mm, 6.0 * mensola->Lz));
    QCOMPARE(Mm, 2.0 * Mi);
    QCOMPARE(mensola->risultati.CsPressoflessione[1], 0.5 * incastro->risultati.CsPressoflessione[1]);
    const MinimiPiano& minimi = w.piani[0]->risultati.minimiPiano;
    QCOMPARE(minimi.minPressoflessione[1], mensola->risultati.CsPressoflessione[1]);
    // The floor records which wall gave its minimum, here the cantilever. The cast gives both
    // arguments the same pointer type, as QCOMPARE requires.
    QCOMPARE(minimi.settoMinPressoflessione[1], static_cast<const Tsetto*>(mensola));
}

// Slot 0 receives the demand and slot 4 holds the resistance. Equal and opposite forces must give
// a demand of 8, so the factors are 6 / 8 = 0.75, which fails, and 10 / 8 = 1.25, which passes. A
// signed demand would make the first factor negative.
void TestCalcoloNonLineare::taglioConValoreAssoluto()
{
    MainWindow w;
    Edificio e(w);
    e.piano(3.0).setto({0, 0}, {400, 0}).setto({0, 300}, {400, 300});
    PXcalcoli& m = *w.calcoliOrdinaria;
    m.cond = 1;
    Tsetto* a = e.settoDi(0, 0);
    Tsetto* b = e.settoDi(0, 1);
    a->risultati.datiPushoverSetto.Fxr[0][1] = -8.0;  // pushed the other way
    b->risultati.datiPushoverSetto.Fxr[0][1] = 8.0;
    a->risultati.datiTaglio[0].slot[4] = 6.0;
    b->risultati.datiTaglio[0].slot[4] = 10.0;
    m.MemorizzaAzioniTaglio(0);
    QCOMPARE(a->risultati.datiTaglio[0].slot[0], 8.0);
    QCOMPARE(a->risultati.CsTaglio[0], 0.75);
    QVERIFY(!a->risultati.datiTaglio[0].verificato);
    QCOMPARE(b->risultati.CsTaglio[0], 1.25);
    QVERIFY(b->risultati.datiTaglio[0].verificato);
}

void TestCalcoloNonLineare::slotDelPianoProprio()
{
    // A flexible lowest floor under a rigid one: each floor takes its own
    // slot, the rigid one the final pushover's.
    MainWindow w;
    Edificio e(w);
    e.piano(3.0).setto({0, 0}, {400, 0}).flessibile();
    e.piano(6.0).setto({0, 0}, {400, 0});
    PXcalcoli& m = *w.calcoliOrdinaria;
    m.cond = 1;
    // The phase is 1, the value a run has when the lowest floor is flexible. It is shared by the
    // engine, yet the two floors must still read different slots.
    m.fase = 1;
    for (int p = 0; p < 2; ++p) {
        RisultatiSetto& r = e.settoDi(p, 0)->risultati;
        r.datiPushoverSetto.Fxr[0][0] = 2.0;
        r.datiPushoverSetto.Fxr[0][1] = 4.0;
        r.datiTaglio[0].slot[4] = 8.0;
        m.MemorizzaAzioniTaglio(p);
    }
    // The flexible floor reads slot 0 and gets 2, the rigid one slot 1 and gets 4. The factor of
    // the rigid one is then 8 / 4 = 2; from the wrong slot it would be 4.
    QCOMPARE(e.settoDi(0, 0)->risultati.datiTaglio[0].slot[0], 2.0);
    QCOMPARE(e.settoDi(1, 0)->risultati.datiTaglio[0].slot[0], 4.0);
    QCOMPARE(e.settoDi(1, 0)->risultati.CsTaglio[0], 2.0);
}

PILASTRIX_TEST_MAIN(TestCalcoloNonLineare)
#include "tst_calcolononlineare.moc"
