// The transfer of vertical loads from floor to floor, on buildings laid out
// in a document window, computed from scratch and through the support map.
#include <QtTest>

#include <cmath>
#include <cstring>

#include "app/mainwindow.h"
#include "catturamessaggi.h"
#include "edificio.h"
#include "engine/ambitoricalcolo.h"
#include "engine/istantaneaedificio.h"
#include "engine/mappasostegni.h"
#include "engine/pxcalcoliordinaria.h"
#include "model/customgraphicfloor.h"
#include "model/tsetto.h"
#include "testmain.h"

namespace {

// Runs the load stages of condition c as a driver does.
void carichi(PXcalcoli* m, int c = 1)
{
    // The condition and both factors must be in place before the two stages run. With the factors
    // at 1.0 the expected loads in the tests are plain sums of weights. SommaCaricoPol comes first
    // because what a wall gathers on its own floor is part of what Distribuiscicarichi hands down.
    // Nothing here resets annullaCalcolo, so a test that compares two passes has to clear it in
    // between.
    m->cond = c;
    m->calcoloSismico = true;
    m->gammaG = m->gammaQ = 1.0;
    m->SommaCaricoPol();
    m->Distribuiscicarichi();
}

// Holds doubles and nothing else, so there are no padding bytes and bitUguali can compare whole
// arrays with memcmp. A field of another type could bring in padding with undefined content and
// break that.
struct Carichi {
    double valori[6];
};

Carichi carichiDi(const Tsetto* s)
{
    const RisultatiSetto& r = s->risultati;
    return {{r.caricoPermanente, r.caricoVariabile, r.caricoPermanenteProprio, r.caricoVariabileProprio,
             r.caricoPermanenteSuperiore, r.caricoVariabileSuperiore}};
}

// Walks the floors by index and the walls in each floor's own order, so two lists taken from the
// same building match position by position. The values are copied out, which lets a later run
// overwrite the walls without touching an earlier list.
QVector<Carichi> tuttiICarichi(const Edificio& e)
{
    QVector<Carichi> v;
    for (int p = 0; p < e.numeroPiani(); ++p)
        for (const Tsetto* s : e.settiDi(p))
            v.append(carichiDi(s));
    return v;
}

// Equality down to the last bit, stricter than QCOMPARE on doubles: 0.0 and -0.0 differ, and so do
// two sums of the same terms added in another order. The sizes are compared first so that memcmp
// cannot read past the shorter list.
bool bitUguali(const QVector<Carichi>& a, const QVector<Carichi>& b)
{
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), sizeof(Carichi) * size_t(a.size())) == 0;
}

} // namespace

// QtTest runs the private slots as tests, and a slot ending in _data fills the table of rows for
// the slot with the same name. Each test lays out its building in a MainWindow of its own, so no
// loads or flags pass from one test to another.
class TestTrasferimentoCarichi : public QObject
{
    Q_OBJECT

private slots:
    void settiImpilati_data();
    void settiImpilati();
    void seiMetriSuDueSostegni_data();
    void seiMetriSuDueSostegni();
    void direzioneDegliIntervalli_data();
    void direzioneDegliIntervalli();
    void dueSettiSuUno();
    void pianoCancellatoScavalcato();
    void unSoloPiano();
    void settoSenzaSostegno();
    void sostegniSenzaIntervalli_data();
    void sostegniSenzaIntervalli();
    void avvisiDegliAssi();
    void mappaUnaVoltaPerRicalcolo();
    void mappaEPianoIdentici_data();
    void mappaEPianoIdentici();
    void ripartizioneMomentiSuCopia();
};

// The same expectations hold for both ways of finding the supports: true goes through the support
// map, false searches from scratch.
void TestTrasferimentoCarichi::settiImpilati_data()
{
    QTest::addColumn<bool>("mappa");
    QTest::newRow("mappa") << true;
    QTest::newRow("da capo") << false;
}

void TestTrasferimentoCarichi::settiImpilati()
{
    QFETCH(bool, mappa);
    MainWindow w;
    Edificio e(w);
    e.piano(3.0).setto({0, 0}, {400, 0});
    // The load covers 4 m by 5 m, or 20 m2. Its permanent parts give 20 x (0.5 + 0.2) = 14 t, its
    // variable part 20 x 0.3 x 0.3 = 1.8 t. Only the middle floor has one, so any variable load
    // found on the ground floor must have come from above.
    e.piano(6.0).setto({0, 0}, {400, 0}).carico(Edificio::rettangolo(0, 0, 400, 500), 0.5, 0.2, 0.3, 0.3);
    e.piano(9.0).setto({0, 0}, {400, 0});
    w.calcoliOrdinaria->usaMappaSostegni = mappa;
    carichi(w.calcoliOrdinaria);

    const RisultatiSetto& terra = e.settoDi(0, 0)->risultati;
    const RisultatiSetto& primo = e.settoDi(1, 0)->risultati;
    // Each floor's wall carries its own 6.48 t plus everything above.
    QCOMPARE(primo.caricoPermanente, 6.48 + 14.0 + 6.48);
    // Superiore holds only what arrived from the floor above, here the top wall's 6.48 t. The next
    // floor down receives the full total instead: 6.48 + 14 + 6.48 = 26.96 t, so loads have to
    // travel from the top floor downwards.
    QCOMPARE(primo.caricoPermanenteSuperiore, 6.48);
    QCOMPARE(terra.caricoPermanente, 6.48 * 3 + 14.0);
    QCOMPARE(terra.caricoPermanenteSuperiore, primo.caricoPermanente);
    QCOMPARE(terra.caricoVariabile, 20 * 0.3 * 0.3);
    QCOMPARE(terra.caricoVariabileSuperiore, terra.caricoVariabile);
    QCOMPARE(terra.caricoPermanenteProprio, 6.48);
    QVERIFY(!w.calcoliOrdinaria->annullaCalcolo);
}

void TestTrasferimentoCarichi::seiMetriSuDueSostegni_data()
{
    QTest::addColumn<double>("inizioSecondo");
    // Expected values fit a cut halfway across the gap between the supports. With the second wall
    // starting at 500 the gap runs from 100 to 500, the cut falls at 300 and the first wall gets
    // 300 + 7.5 = 307.5 cm. Starting at 300, the cut falls at 200 and the share is 207.5 cm.
    QTest::addColumn<double>("quotaPrimo");  // cm of the 615 cm lengthened axis

    // 30 cm thick: the lengthened axis runs from -7.5 to 607.5 cm.
    QTest::newRow("1 m e 1 m") << 500.0 << 307.5;
    QTest::newRow("1 m e 3 m") << 300.0 << 207.5;
}

void TestTrasferimentoCarichi::seiMetriSuDueSostegni()
{
    QFETCH(double, inizioSecondo);
    QFETCH(double, quotaPrimo);
    // Each pass builds a new window and building, so the second way of finding supports starts
    // from untouched results.
    for (bool mappa : {true, false}) {
        MainWindow w;
        Edificio e(w);
        e.piano(3.0).setto({0, 0}, {100, 0}).setto({inizioSecondo, 0}, {600, 0});
        e.piano(6.0).setto({0, 0}, {600, 0}).carico(Edificio::rettangolo(0, 0, 600, 200), 0.5, 0.0, 0.5, 1.0);
        w.calcoliOrdinaria->usaMappaSostegni = mappa;
        carichi(w.calcoliOrdinaria);

        // Own weight 9.72 t plus 12 m2 x 0.5 = 6 t gives 15.72 t, spread evenly over the 615 cm.
        // In the second row the first wall takes 15.72 / 615 x 207.5, about 5.30 t, and the other
        // the remaining 10.42 t.
        const double G = 6 * 0.3 * 3 * 1.8 + 12 * 0.5;
        const double Q = 12 * 0.5;
        const RisultatiSetto& a = e.settoDi(0, 0)->risultati;
        const RisultatiSetto& b = e.settoDi(0, 1)->risultati;
        QCOMPARE(a.caricoPermanenteSuperiore, G / 615 * quotaPrimo);
        QCOMPARE(b.caricoPermanenteSuperiore, G / 615 * (615 - quotaPrimo));
        QCOMPARE(a.caricoVariabileSuperiore, Q / 615 * quotaPrimo);
        QCOMPARE(a.caricoPermanente, a.caricoPermanenteProprio + a.caricoPermanenteSuperiore);
        // The two shares must rebuild the whole load: the pieces of axis cover the full 615 cm,
        // with no gap and no overlap.
        QCOMPARE(a.caricoPermanenteSuperiore + b.caricoPermanenteSuperiore, G);
    }
}

void TestTrasferimentoCarichi::direzioneDegliIntervalli_data()
{
    QTest::addColumn<double>("gradi");
    QTest::addColumn<bool>("lungoY");

    // The angle as the wall derives it from its line, y downward.
    QTest::newRow("45 esatti") << 45.0 << false;
    QTest::newRow("60") << 60.0 << true;
    // 45 and 135 degrees both have a cosine of about 0.7071 in size, right at the threshold, and
    // land on opposite sides of it. The last digit decides, so changing the comparison or the
    // constant can flip these rows.
    QTest::newRow("135") << 135.0 << true;
    QTest::newRow("315") << 315.0 << false;
}

void TestTrasferimentoCarichi::direzioneDegliIntervalli()
{
    QFETCH(double, gradi);
    QFETCH(bool, lungoY);

    // A 6 m wall on two 1 m walls under its ends, all along one slanted
    // line: the split is even whichever axis measures it.
    const double a = gradi * M_PI / 180;
    const QPointF u(std::cos(a), std::sin(a));
    // Rounding to 1e-6 cm gives the diagonal directions coordinates of equal size. The computed
    // cosine and sine may differ in their last digit, enough to tip an angle that sits right on
    // the threshold.
    auto punto = [&u](double s) { return QPointF(std::round(u.x() * s * 1e6) / 1e6, std::round(u.y() * s * 1e6) / 1e6); };
    for (bool mappa : {true, false}) {
        MainWindow w;
        Edificio e(w);
        e.piano(3.0).setto(punto(0), punto(100)).setto(punto(500), punto(600));
        e.piano(6.0).setto(punto(0), punto(600));
        Tsetto* sopra = e.ultimoSetto();
        // Confirms that the angle the wall worked out for itself falls on the side this row
        // expects, before the results that depend on it are examined. The constant is the square
        // root of one half as a double.
        QCOMPARE(std::fabs(std::cos(sopra->angolo)) < 0.7071067811865476, lungoY);

        w.calcoliOrdinaria->usaMappaSostegni = mappa;
        carichi(w.calcoliOrdinaria);
        const double G = 6 * 0.3 * 3 * 1.8;
        // The ends are rounded to 1e-6 cm: the halves agree to that.
        QVERIFY(std::fabs(e.settoDi(0, 0)->risultati.caricoPermanenteSuperiore - G / 2) < 1e-6 * G);
        QVERIFY(std::fabs(e.settoDi(0, 1)->risultati.caricoPermanenteSuperiore - G / 2) < 1e-6 * G);

        const MappaSostegni m = MappaSostegni::costruisci(IstantaneaEdificio::prendi(w));
        // One entry, because only the upper wall needs a support. The ground floor walls get none
        // of their own.
        QCOMPARE(int(m.voci.size()), 1);
        QCOMPARE(m.voci[0].caso, MappaSostegni::Caso::Intervalli);
        QCOMPARE(m.voci[0].lungoY, lungoY);
        QCOMPARE(m.voci[0].numIntervalli, 2);
    }
}

void TestTrasferimentoCarichi::dueSettiSuUno()
{
    MainWindow w;
    Edificio e(w);
    e.piano(3.0).setto({0, 0}, {800, 0});
    // The second wall is only 2 m high and so weighs 4.32 t against 6.48 t. The unequal weights
    // show which of the two shares was stored last. In total the lower wall carries 12.96 + 6.48 +
    // 4.32 = 23.76 t.
    e.piano(6.0).setto({0, 0}, {400, 0}).setto({400, 0}, {800, 0}, 30, 2.0);
    carichi(w.calcoliOrdinaria);
    const RisultatiSetto& r = e.settoDi(0, 0)->risultati;
    // Both shares add up; the latest share is the one passed last.
    QCOMPARE(r.caricoPermanente, 8 * 0.3 * 3 * 1.8 + 6.48 + 4 * 0.3 * 2 * 1.8);
    QCOMPARE(r.caricoPermanenteSuperiore, 4 * 0.3 * 2 * 1.8);
}

void TestTrasferimentoCarichi::pianoCancellatoScavalcato()
{
    for (bool mappa : {true, false}) {
        MainWindow w;
        Edificio e(w);
        e.piano(3.0).setto({0, 0}, {400, 0});
        // The deleted floor's wall stands right in between and takes nothing.
        e.piano(6.0).setto({0, 0}, {400, 0}).cancellato();
        e.piano(9.0).setto({0, 0}, {400, 0});
        w.calcoliOrdinaria->usaMappaSostegni = mappa;
        carichi(w.calcoliOrdinaria);
        QCOMPARE(e.settoDi(0, 0)->risultati.caricoPermanente, 2 * 6.48);
        QCOMPARE(e.settoDi(0, 0)->risultati.caricoPermanenteSuperiore, 6.48);
        // Even its own weight is absent: the walls of a deleted floor are left out of the sums as
        // well as out of the transfer.
        QCOMPARE(e.settoDi(1, 0)->risultati.caricoPermanente, 0.0);
    }
}

// The lowest floor has nothing beneath it and must not be reported as lacking support: no box
// appears and the calculation is not stopped.
void TestTrasferimentoCarichi::unSoloPiano()
{
    MainWindow w;
    Edificio e(w);
    e.piano(3.0).setto({0, 0}, {400, 0});
    CatturaMessaggi messaggi(QMessageBox::Ok);
    carichi(w.calcoliOrdinaria);
    QCOMPARE(e.ultimoSetto()->risultati.caricoPermanente, 6.48);
    QCOMPARE(messaggi.quanti(), 0);
    QVERIFY(!w.calcoliOrdinaria->annullaCalcolo);
}

void TestTrasferimentoCarichi::settoSenzaSostegno()
{
    for (bool mappa : {true, false}) {
        MainWindow w;
        Edificio e(w);
        e.piano(3.0).setto({0, 0}, {400, 0});
        // The unsupported wall is added first, so the supported one comes after it in the floor's
        // order. A transfer that gave up at the first failure would leave the ground wall without
        // its second 6.48 t.
        e.piano(6.0).setto({0, 2000}, {400, 2000}).setto({0, 0}, {400, 0});
        PXcalcoli* m = w.calcoliOrdinaria;
        m->usaMappaSostegni = mappa;
        CatturaMessaggi messaggi(QMessageBox::Ok);
        {
            // The scope object makes the twelve transfers, three runs of four conditions, count as
            // one recalculation. It is destroyed at the closing brace, and from then on warnings
            // are no longer held to one.
            AmbitoRicalcolo ricalcolo(*m);
            for (int run = 0; run < 3; ++run) {
                QVERIFY(m->PrendiIstantanea());
                for (int c = 1; c <= 4; ++c)
                    carichi(m, c);
            }
        }
        // One box for the whole recalculation, naming the wall and its
        // floor; the other wall is still transferred.
        QCOMPARE(messaggi.quanti(), 1);
        QCOMPARE(messaggi.boxes()[0].testo, QStringLiteral("Mancanza di setti sottostanti"));
        QCOMPARE(messaggi.boxes()[0].informativo,
                 QStringLiteral("Il setto 2-1 del piano %1 non ha setti sottostanti").arg(w.piani[1]->nome));
        QCOMPARE(messaggi.boxes()[0].pulsanti, QMessageBox::StandardButtons(QMessageBox::Ok));
        QVERIFY(m->annullaCalcolo);
        // Still 12.96 t after twelve transfers: every pass builds the totals anew instead of
        // adding to those of the pass before.
        QCOMPARE(e.settoDi(0, 0)->risultati.caricoPermanente, 2 * 6.48);

        // Outside a recalculation every transfer raises its box again.
        messaggi.svuota();
        carichi(m);
        carichi(m);
        QCOMPARE(messaggi.quanti(), 2);
    }
}

void TestTrasferimentoCarichi::sostegniSenzaIntervalli_data()
{
    QTest::addColumn<bool>("mappa");
    QTest::newRow("mappa") << true;
    QTest::newRow("da capo") << false;
}

void TestTrasferimentoCarichi::sostegniSenzaIntervalli()
{
    QFETCH(bool, mappa);
    // Two perpendicular walls end under the upper wall's thickness, not
    // under its axis: they are found as supports, but the lengthened axis
    // crosses neither outline. The load still goes down, shared equally.
    MainWindow w;
    Edificio e(w);
    // The upper wall is 30 cm thick and centred on y = 0, so it reaches to y = 15, while these
    // walls begin at y = 5. They overlap its body by 10 cm and never touch its axis.
    e.piano(3.0).setto({100, 5}, {100, 300}).setto({300, 5}, {300, 300});
    e.piano(6.0).setto({0, 0}, {400, 0});
    w.calcoliOrdinaria->usaMappaSostegni = mappa;
    CatturaMessaggi messaggi(QMessageBox::Ok);
    carichi(w.calcoliOrdinaria);

    const MappaSostegni m = MappaSostegni::costruisci(IstantaneaEdificio::prendi(w));
    QCOMPARE(m.senzaIntervalli(), 1);
    const double G = 6.48;
    QCOMPARE(e.settoDi(0, 0)->risultati.caricoPermanenteSuperiore, G / 2);
    QCOMPARE(e.settoDi(0, 1)->risultati.caricoPermanenteSuperiore, G / 2);
    // Each lower wall is 2.95 m long and weighs 4.779 t. With half of the 6.48 t from above it
    // carries 8.019 t.
    QCOMPARE(e.settoDi(0, 0)->risultati.caricoPermanente, 2.95 * 0.3 * 3 * 1.8 + G / 2);
    QCOMPARE(messaggi.quanti(), 0);
    QVERIFY(!w.calcoliOrdinaria->annullaCalcolo);
}

void TestTrasferimentoCarichi::avvisiDegliAssi()
{
    MainWindow w;
    Edificio e(w);
    e.piano(3.0).setto({0, 0}, {400, 0});
    Tsetto* s = e.ultimoSetto();
    PXcalcoli* m = w.calcoliOrdinaria;
    CatturaMessaggi messaggi(QMessageBox::Ok);

    QPointF sin, des;
    // Both calls write to the same two points, so the values checked below are those of
    // CalcolaAumento. It moves each end outwards by 7.5 cm, a quarter of the thickness, where
    // CalcolaRiduzione moves it inwards by as much.
    m->CalcolaRiduzione(s, sin, des);
    m->CalcolaAumento(s, sin, des);
    QCOMPARE(messaggi.quanti(), 0);
    QCOMPARE(sin, QPointF(407.5, 0));
    QCOMPARE(des, QPointF(-7.5, 0));

    // An angle that points from the second end to the first, as the JSON
    // import leaves it: the ends follow the line, and no box.
    s->angolo = M_PI;
    m->CalcolaRiduzione(s, sin, des);
    QCOMPARE(sin, QPointF(392.5, 0));
    QCOMPARE(des, QPointF(7.5, 0));
    m->CalcolaAumento(s, sin, des);
    QCOMPARE(sin, QPointF(407.5, 0));
    QCOMPARE(messaggi.quanti(), 0);

    // A wall shorter than half its thickness: the shortened ends cross
    // over, and the box says so.
    e.setto({600, 0}, {605, 0});
    Tsetto* corto = e.ultimoSetto();
    m->CalcolaRiduzione(corto, sin, des);
    m->CalcolaAumento(corto, sin, des);
    QCOMPARE(messaggi.quanti(), 1);
    QCOMPARE(messaggi.boxes()[0].testo, QStringLiteral("lunghezza ridotta > lungOriginale"));
    QCOMPARE(messaggi.boxes()[0].informativo, QStringLiteral("---------"));

    // Within a recalculation, the support map raises them once, when built.
    e.piano(6.0).setto({0, 0}, {400, 0});
    messaggi.svuota();
    {
        AmbitoRicalcolo ricalcolo(*m);
        for (int c = 1; c <= 4; ++c)
            carichi(m, c);
    }
    QCOMPARE(messaggi.quanti(), 1);
    QCOMPARE(messaggi.boxes()[0].testo, QStringLiteral("lunghezza ridotta > lungOriginale"));
}

void TestTrasferimentoCarichi::mappaUnaVoltaPerRicalcolo()
{
    MainWindow w;
    Edificio e(w);
    e.piano(3.0).setto({0, 0}, {400, 0});
    e.piano(6.0).setto({0, 0}, {400, 0});
    PXcalcoli* m = w.calcoliOrdinaria;
    {
        AmbitoRicalcolo ricalcolo(*m);
        QCOMPARE(AmbitoRicalcolo::corrente(), &ricalcolo);
        QCOMPARE(m->ambitoRicalcolo, &ricalcolo);
        carichi(m);
        // Kept only to compare addresses. The map belongs to the scope object, so this pointer
        // must not be used after the block ends.
        const MappaSostegni* prima = ricalcolo.mappa.get();
        QVERIFY(prima);
        // A new snapshot within the same recalculation must not discard the map: the next transfer
        // has to find the same object.
        QVERIFY(m->PrendiIstantanea());
        carichi(m, 2);
        QCOMPARE(ricalcolo.mappa.get(), prima);
        QCOMPARE(e.settoDi(0, 0)->risultati.caricoPermanente, 2 * 6.48);
    }
    // Leaving the block must clear both the current scope and the pointer held by the calculator,
    // or later calls would reach a destroyed object.
    QVERIFY(!AmbitoRicalcolo::corrente());
    QVERIFY(!m->ambitoRicalcolo);
}

void TestTrasferimentoCarichi::mappaEPianoIdentici_data()
{
    QTest::addColumn<int>("piani");
    QTest::addColumn<int>("setti");
    QTest::addColumn<unsigned>("seme");
    QTest::newRow("4 x 50 seme 1") << 4 << 50 << 1u;
    QTest::newRow("4 x 50 seme 2") << 4 << 50 << 2u;
    QTest::newRow("6 x 80 seme 3") << 6 << 80 << 3u;
    QTest::newRow("3 x 120 seme 4") << 3 << 120 << 4u;
}

void TestTrasferimentoCarichi::mappaEPianoIdentici()
{
    QFETCH(int, piani);
    QFETCH(int, setti);
    QFETCH(unsigned, seme);

    MainWindow w;
    const Edificio e = edificioGenerato(w, piani, setti, seme);
    PXcalcoli* m = w.calcoliOrdinaria;
    CatturaMessaggi messaggi(QMessageBox::Ok);

    // Every case of the search must occur, or the comparison proves little.
    const MappaSostegni mappa = MappaSostegni::costruisci(IstantaneaEdificio::prendi(w));
    int unIntervallo = 0;
    for (const MappaSostegni::Voce& v : mappa.voci)
        unIntervallo += v.caso == MappaSostegni::Caso::Intervalli && v.numIntervalli == 1 ? 1 : 0;
    QVERIFY(mappa.conta(MappaSostegni::Caso::Unico) > 0);
    QVERIFY(mappa.conta(MappaSostegni::Caso::Nessuno) > 0);
    QVERIFY(mappa.senzaIntervalli() > 0);
    // Taking away the entries with no interval and those with a single one must leave something,
    // which proves that some wall rests on at least two intervals and its load is really split.
    QVERIFY(mappa.conta(MappaSostegni::Caso::Intervalli) > mappa.senzaIntervalli() + unIntervallo);
    int settiSopra = 0;
    for (int p = 1; p < piani; ++p)
        settiSopra += e.settiDi(p).size();
    // Walls without any support get an entry too, so the count equals the number of walls above
    // the ground floor.
    QCOMPARE(int(mappa.voci.size()), settiSopra);

    QVector<QVector<Carichi>> semplice, conMappa;
    int boxSemplice = 0;
    m->usaMappaSostegni = false;
    {
        // Both passes run inside a scope, so repeated warnings are held back in the same way and
        // the box counts can be compared.
        AmbitoRicalcolo ricalcolo(*m);
        for (int c = 1; c <= 4; ++c) {
            carichi(m, c);
            semplice.append(tuttiICarichi(e));
        }
        boxSemplice = messaggi.quanti();
    }
    QCOMPARE(m->annullaCalcolo, mappa.conta(MappaSostegni::Caso::Nessuno) > 0);
    const bool annullato = m->annullaCalcolo;
    // Cleared so that the second pass has to raise the flag by itself. Otherwise the comparison
    // below would succeed on the value left by the first.
    m->annullaCalcolo = false;
    messaggi.svuota();
    m->usaMappaSostegni = true;
    {
        AmbitoRicalcolo ricalcolo(*m);
        for (int c = 1; c <= 4; ++c) {
            carichi(m, c);
            conMappa.append(tuttiICarichi(e));
        }
    }
    QCOMPARE(m->annullaCalcolo, annullato);
    QCOMPARE(messaggi.quanti(), boxSemplice);
    // Compared condition by condition and bit by bit: the map must lead to the same additions in
    // the same order, not just to close results.
    for (int c = 0; c < 4; ++c)
        QVERIFY2(bitUguali(semplice[c], conMappa[c]), qPrintable(QStringLiteral("condizione %1").arg(c + 1)));

    // No load is lost on the way down but that of walls with nothing
    // below: the ground floor carries all the rest.
    double proprio = 0, aTerra = 0, persi = 0;
    for (int p = 0; p < piani; ++p)
        for (const Tsetto* s : e.settiDi(p))
            proprio += s->risultati.caricoPermanenteProprio;
    for (const Tsetto* s : e.settiDi(0))
        aTerra += s->risultati.caricoPermanente;
    for (const MappaSostegni::Voce& v : mappa.voci)
        if (v.caso == MappaSostegni::Caso::Nessuno)
            persi += v.superiore->risultati.caricoPermanente;
    QVERIFY2(std::fabs(aTerra + persi - proprio) < 1e-9 * proprio,
             qPrintable(QStringLiteral("%1 + %2 != %3").arg(aTerra).arg(persi).arg(proprio)));
}

void TestTrasferimentoCarichi::ripartizioneMomentiSuCopia()
{
    MainWindow w;
    Edificio e(w);
    // Two supports each under one end: the first holds the end of the
    // lengthened axis, so its interval has zero length until the split
    // stretches it to that end.
    e.piano(3.0).setto({-100, 0}, {10, 0}).setto({500, 0}, {600, 0});
    e.piano(6.0).setto({0, 0}, {600, 0});
    Tsetto* sopra = e.ultimoSetto();
    PXcalcoli* m = w.calcoliOrdinaria;
    // Results are stored by condition less one, so condition 2 reads and writes index 1, and index
    // 0 must stay at zero.
    m->cond = 2;
    sopra->risultati.MX[1] = 10.0;

    const MappaSostegni mappa = MappaSostegni::costruisci(IstantaneaEdificio::prendi(w));
    const MappaSostegni::Voce& v = mappa.voci.at(0);
    QCOMPARE(v.numIntervalli, 2);
    QCOMPARE(mappa.intervalli[size_t(v.primoIntervallo)].fine - mappa.intervalli[size_t(v.primoIntervallo)].inizio, 0.0);
    const Tinters primo = mappa.intervalli[size_t(v.primoIntervallo)];
    // RipartizioneMomenti works on the calculator's own list and changes the intervals in it.
    // Passing a copy keeps the map usable for the conditions that follow.
    mappa.copiaIntervalli(v, m->listaIntersezioni, m->numIntersezioni);
    m->RipartizioneMomenti(v.lungoY, sopra, v.aAumentato, v.bAumentato);

    // The couple: opposite axial forces; the stored interval is untouched.
    const RisultatiSetto& a = e.settoDi(0, 0)->risultati;
    const RisultatiSetto& b = e.settoDi(0, 1)->risultati;
    QVERIFY(a.N[1] != 0);
    // The forces of a couple cancel out: the moment shifts load from one support to the other
    // without adding any weight.
    QVERIFY(std::fabs(a.N[1] + b.N[1]) < 1e-9 * std::fabs(a.N[1]));
    QVERIFY(a.MX[1] > 0 && b.MX[1] > 0);
    QCOMPARE(a.N[0], 0.0);
    QCOMPARE(mappa.intervalli[size_t(v.primoIntervallo)].inizio, primo.inizio);
    QCOMPARE(mappa.intervalli[size_t(v.primoIntervallo)].fine, primo.fine);
    // The working copy now starts at the end of the lengthened axis, 0 - 7.5 cm, while the stored
    // interval is still the one read before the call.
    QCOMPARE(m->listaIntersezioni[0].inizio, -7.5);
}

PILASTRIX_TEST_MAIN(TestTrasferimentoCarichi)

#include "tst_trasferimentocarichi.moc"
