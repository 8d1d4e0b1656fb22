// The plan geometry and the interval arithmetic of the load transfer, on
// points and small structs alone.
#include <QtTest>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/geometriasostegni.h"
#include "engine/listaintervalli.h"
#include "model/geometrialinea.h"
#include "testmain.h"

namespace {

// A wall drawn from a to b (cm) with its thickness (cm), centred outline.
SagomaSetto sagoma(QPointF a, QPointF b, double spessore)
{
    SagomaSetto s;
    s.contorno = contornoLinea(QLineF(a, b), spessore / 2, LatoContorno::Centro);
    s.angolo = std::atan2(b.y() - a.y(), b.x() - a.x());
    s.spessore = spessore / 100;
    return s;
}

// Distinct addresses standing for walls; the list functions never read them.
Tsetto* finto(int i)
{
    static char spazio[16];
    return reinterpret_cast<Tsetto*>(spazio + i);
}

Tinters voce(int i, double inizio, double fine)
{
    Tinters t;
    t.setto = finto(i);
    t.inizio = inizio;
    t.fine = fine;
    return t;
}

bool vicini(QPointF a, QPointF b)
{
    return QLineF(a, b).length() < 1e-9;
}

} // namespace

class TestSovrapposizioni : public QObject
{
    Q_OBJECT

private slots:
    void assiRidottoEAumentato();
    void assiNelVersoSbagliato();
    void latoDellaRetta_data();
    void latoDellaRetta();
    void incrociDiSegmenti_data();
    void incrociDiSegmenti();
    void ricercaDeiSostegni();
    void ricercaConIndice_data();
    void ricercaConIndice();
    void intervalloSulSostegno_data();
    void intervalloSulSostegno();
    void direzioneDiMisura_data();
    void direzioneDiMisura();
    void listaOrdinataELimitata();
    void eliminaInclusi_data();
    void eliminaInclusi();
    void lunghezzeTributarie_data();
    void lunghezzeTributarie();
    void ripartizioneDeiMomenti();
    void momentiSuIntervalliNulli();
};

void TestSovrapposizioni::assiRidottoEAumentato()
{
    // A 4 m wall 30 cm thick: a quarter of the thickness is 7.5 cm; the end
    // at the line's second point is `sin`.
    const SagomaSetto s = sagoma({0, 0}, {400, 0}, 30);
    const AsseSetto r = asseRidotto(s);
    QVERIFY(vicini(r.sin, {392.5, 0}));
    QVERIFY(vicini(r.des, {7.5, 0}));
    QCOMPARE(r.lungOriginale, 400.0);
    QCOMPARE(r.lungNuova, 385.0);
    QVERIFY(!r.versoErrato);
    const AsseSetto a = asseAumentato(s);
    QVERIFY(vicini(a.sin, {407.5, 0}));
    QVERIFY(vicini(a.des, {-7.5, 0}));
    QCOMPARE(a.lungNuova, 415.0);
    QVERIFY(!a.versoErrato);

    // Moved by its position, a wall's outline carries the move; a slanted
    // wall moves its ends along its own direction.
    const SagomaSetto obliquo = sagoma({100, 100}, {400, 500}, 40);
    const AsseSetto o = asseRidotto(obliquo);
    QVERIFY(vicini(o.sin, QPointF(400 - 10 * 0.6, 500 - 10 * 0.8)));
    QVERIFY(vicini(o.des, QPointF(100 + 10 * 0.6, 100 + 10 * 0.8)));
}

void TestSovrapposizioni::assiNelVersoSbagliato()
{
    // An angle that points from the second end to the first, as the JSON
    // import leaves it: the ends still move along the line, in and out.
    SagomaSetto s = sagoma({0, 0}, {400, 0}, 30);
    s.angolo += M_PI;
    const AsseSetto r = asseRidotto(s);
    QVERIFY(!r.versoErrato);
    QVERIFY(vicini(r.sin, {392.5, 0}));
    QVERIFY(vicini(r.des, {7.5, 0}));
    const AsseSetto a = asseAumentato(s);
    QVERIFY(!a.versoErrato);
    QVERIFY(vicini(a.sin, {407.5, 0}));
    QVERIFY(vicini(a.des, {-7.5, 0}));

    // A wall shorter than a quarter of its thickness: the shortened ends
    // cross over and come out farther apart than the wall is long.
    const SagomaSetto corto = sagoma({0, 0}, {5, 0}, 30);
    QVERIFY(asseRidotto(corto).versoErrato);
    QVERIFY(!asseAumentato(corto).versoErrato);
    QVERIFY(!asseRidotto(sagoma({0, 0}, {10, 0}, 30)).versoErrato);
}

void TestSovrapposizioni::latoDellaRetta_data()
{
    QTest::addColumn<QPointF>("p");
    QTest::addColumn<bool>("destra");
    // Line from (0, 0) to (100, 0); y grows downward on the plan.
    QTest::newRow("sotto sullo schermo") << QPointF(50, 10) << false;
    QTest::newRow("sopra sullo schermo") << QPointF(50, -10) << true;
    QTest::newRow("sulla retta") << QPointF(50, 0) << false;
    QTest::newRow("sul prolungamento") << QPointF(500, 0) << false;
}

void TestSovrapposizioni::latoDellaRetta()
{
    QFETCH(QPointF, p);
    QFETCH(bool, destra);
    QCOMPARE(destra2(p.x(), p.y(), 0, 0, 100, 0), destra);
    // Reversing the line swaps the side of any point off it.
    if (p.y() != 0)
        QCOMPARE(destra2(p.x(), p.y(), 100, 0, 0, 0), !destra);
}

void TestSovrapposizioni::incrociDiSegmenti_data()
{
    QTest::addColumn<QPointF>("a");
    QTest::addColumn<QPointF>("b");
    QTest::addColumn<QPointF>("c");
    QTest::addColumn<QPointF>("d");
    QTest::addColumn<bool>("incrocio");
    QTest::addColumn<bool>("punto");
    QTest::addColumn<QPointF>("dove");

    QTest::newRow("croce") << QPointF(0, 0) << QPointF(100, 0) << QPointF(50, -50) << QPointF(50, 50) << true
                           << true << QPointF(50, 0);
    QTest::newRow("separati") << QPointF(0, 0) << QPointF(100, 0) << QPointF(150, -50) << QPointF(150, 50)
                              << false << false << QPointF();
    QTest::newRow("paralleli") << QPointF(0, 0) << QPointF(100, 0) << QPointF(0, 10) << QPointF(100, 10)
                               << false << false << QPointF();
    // Ends included in the bounded intersection. The strict side test reads
    // an end lying on the upper axis as a crossing only from one side.
    QTest::newRow("a T") << QPointF(0, 0) << QPointF(100, 0) << QPointF(50, 0) << QPointF(50, 50) << true
                         << true << QPointF(50, 0);
    QTest::newRow("a T rovescio") << QPointF(0, 0) << QPointF(100, 0) << QPointF(50, 0) << QPointF(50, -50)
                                  << false << true << QPointF(50, 0);
    QTest::newRow("obliqui") << QPointF(0, 0) << QPointF(100, 100) << QPointF(0, 100) << QPointF(100, 0)
                             << true << true << QPointF(50, 50);
}

void TestSovrapposizioni::incrociDiSegmenti()
{
    QFETCH(QPointF, a);
    QFETCH(QPointF, b);
    QFETCH(QPointF, c);
    QFETCH(QPointF, d);
    QFETCH(bool, incrocio);
    QFETCH(bool, punto);
    QFETCH(QPointF, dove);

    QCOMPARE(assiSiIncrociano(a, b, c, d), incrocio);
    QPointF p;
    QCOMPARE(intersezione(a, b, c, d, p), punto);
    if (punto)
        QVERIFY(vicini(p, dove));
}

void TestSovrapposizioni::ricercaDeiSostegni()
{
    const SagomaSetto sopra = sagoma({0, 0}, {600, 0}, 30);
    const AsseSetto rs = asseRidotto(sopra);
    int candidati[8];
    int n = -1;

    // A long wall below holds both shortened ends: it is the only support,
    // even with a candidate found before it in child order.
    {
        const SagomaSetto sotto[] = {sagoma({100, -200}, {100, 200}, 30), sagoma({-50, 0}, {650, 0}, 30)};
        const AsseSetto rid[] = {asseRidotto(sotto[0]), asseRidotto(sotto[1])};
        QCOMPARE(cercaSostegni(sopra, rs, sotto, rid, 2, candidati, n), 1);
    }
    // Two collinear walls under the ends and a crossing one, in child
    // order; a wall off to the side is no candidate.
    {
        const SagomaSetto sotto[] = {sagoma({300, 0}, {600, 0}, 30), sagoma({0, 0}, {100, 0}, 30),
                                     sagoma({200, -200}, {200, 200}, 30), sagoma({0, 300}, {600, 300}, 30)};
        AsseSetto rid[4];
        for (int i = 0; i < 4; ++i)
            rid[i] = asseRidotto(sotto[i]);
        QCOMPARE(cercaSostegni(sopra, rs, sotto, rid, 4, candidati, n), -1);
        QCOMPARE(n, 3);
        QCOMPARE(candidati[0], 0);
        QCOMPARE(candidati[1], 1);
        QCOMPARE(candidati[2], 2);
    }
    // A perpendicular wall whose shortened end lies under the thickness.
    {
        const SagomaSetto sotto[] = {sagoma({100, 5}, {100, 300}, 30)};
        const AsseSetto rid[] = {asseRidotto(sotto[0])};
        QCOMPARE(cercaSostegni(sopra, rs, sotto, rid, 1, candidati, n), -1);
        QCOMPARE(n, 1);
        // Its end stepped out of the thickness: nothing below.
        const SagomaSetto lontano[] = {sagoma({100, 10}, {100, 300}, 30)};
        const AsseSetto ridLontano[] = {asseRidotto(lontano[0])};
        QCOMPARE(cercaSostegni(sopra, rs, lontano, ridLontano, 1, candidati, n), -1);
        QCOMPARE(n, 0);
    }
}

void TestSovrapposizioni::ricercaConIndice_data()
{
    QTest::addColumn<int>("disposizione");
    QTest::newRow("griglia") << 0;
    QTest::newRow("inclinati") << 1;
    QTest::newRow("sparsi e sovrapposti") << 2;
    QTest::newRow("con coordinate non finite") << 3;
    QTest::newRow("lontano dall'origine") << 4;
}

// The grid gives the plain scan's answers, index and candidates in order,
// wherever the upper walls stand over the lower ones.
void TestSovrapposizioni::ricercaConIndice()
{
    QFETCH(int, disposizione);
    quint32 seme = 12345u + quint32(disposizione);
    auto caso = [&seme](double a, double b) {
        seme = seme * 1664525u + 1013904223u;
        return a + (b - a) * double(seme >> 8) / double(1u << 24);
    };
    const double origine = disposizione == 4 ? 1e7 : 0.0;
    auto piano = [&](int n) {
        std::vector<SagomaSetto> s;
        for (int i = 0; i < n; ++i) {
            QPointF a, b;
            if (disposizione == 0 || disposizione == 4) {
                const int r = i / 20, c = i % 20;
                a = i % 2 ? QPointF(c * 400, r * 400) : QPointF(r * 400, c * 400);
                b = i % 2 ? a + QPointF(400, 0) : a + QPointF(0, 400);
            } else if (disposizione == 1) {
                // Parallel inclined lines, end to end: the collinear neighbours
                // of each wall are the ones the crossing test sees.
                const double ang = 0.3;
                const QPointF u(std::cos(ang), std::sin(ang)), v(-std::sin(ang), std::cos(ang));
                a = u * (i % 10) * 300 + v * (i / 10) * 250;
                b = a + u * 300;
            } else {
                a = QPointF(caso(0, 3000), caso(0, 3000));
                const double ang = caso(0, 6.3);
                b = a + QPointF(std::cos(ang), std::sin(ang)) * caso(20, 900);
            }
            a += QPointF(origine, origine);
            b += QPointF(origine, origine);
            s.push_back(sagoma(a, b, caso(20, 60)));
        }
        if (disposizione == 3) {
            s[5].contorno[2] = QPointF(std::nan(""), 10);
            s[9].contorno[1] = QPointF(std::numeric_limits<double>::infinity(), 0);
        }
        return s;
    };
    const std::vector<SagomaSetto> sotto = piano(200);
    std::vector<SagomaSetto> sopra = piano(200);
    // Upper walls moved a little, so that some stand on one support, some
    // across several and some on none.
    for (int i = 0; i < int(sopra.size()); i += 3)
        sopra[size_t(i)].contorno.translate(caso(-40, 40), caso(-40, 40));
    std::vector<AsseSetto> rid;
    for (const SagomaSetto& s : sotto)
        rid.push_back(asseRidotto(s));
    const IndiceSostegni indice(sotto.data(), rid.data(), int(sotto.size()));
    // Only a floor with a coordinate that is not finite goes back to the
    // scan; any other that did would pass the comparison below unseen.
    QCOMPARE(indice.usaGriglia(), disposizione != 3);

    std::vector<int> attesi(sotto.size()), trovati(sotto.size());
    int conUnico = 0, conCandidati = 0;
    for (const SagomaSetto& s : sopra) {
        const AsseSetto rs = asseRidotto(s);
        int na = 0, nt = 0;
        const int ua = cercaSostegni(s, rs, sotto.data(), rid.data(), int(sotto.size()), attesi.data(), na);
        const int ut = indice.cerca(s, rs, trovati.data(), nt);
        QCOMPARE(ut, ua);
        QCOMPARE(nt, na);
        for (int k = 0; k < na; ++k)
            QCOMPARE(trovati[size_t(k)], attesi[size_t(k)]);
        conUnico += ua >= 0 ? 1 : 0;
        conCandidati += na > 0 ? 1 : 0;
    }
    // The cases the comparison is about did occur.
    QVERIFY(conUnico > 0);
    QVERIFY(conCandidati > 0);
}

void TestSovrapposizioni::intervalloSulSostegno_data()
{
    QTest::addColumn<QPolygonF>("contorno");
    QTest::addColumn<bool>("esiste");
    QTest::addColumn<double>("inizio");
    QTest::addColumn<double>("fine");

    // The upper wall runs from (0, 0) to (600, 0), 30 cm thick: its
    // lengthened axis goes from -7.5 to 607.5.
    QTest::newRow("collineare dentro") << sagoma({0, 0}, {100, 0}, 30).contorno << true << 0.0 << 100.0;
    QTest::newRow("perpendicolare") << sagoma({200, -100}, {200, 100}, 40).contorno << true << 180.0 << 220.0;
    // The axis ends inside the wall below: a stretch of zero length.
    QTest::newRow("estremo dentro") << sagoma({500, 0}, {700, 0}, 30).contorno << true << 500.0 << 500.0;
    QTest::newRow("sotto lo spessore") << sagoma({100, 5}, {100, 300}, 30).contorno << false << 0.0 << 0.0;
    // A square standing on a corner, its diagonal on the axis: the edge 1-4
    // is crossed a third time, at the corner.
    QTest::newRow("per uno spigolo") << QPolygonF({QPointF(300, 0), QPointF(315, -15), QPointF(330, 0),
                                                   QPointF(315, 15)})
                                     << false << 0.0 << 0.0;
}

void TestSovrapposizioni::intervalloSulSostegno()
{
    QFETCH(QPolygonF, contorno);
    QFETCH(bool, esiste);
    QFETCH(double, inizio);
    QFETCH(double, fine);

    const AsseSetto aum = asseAumentato(sagoma({0, 0}, {600, 0}, 30));
    double i = -1, f = -1;
    QCOMPARE(intervalloSuSostegno(aum.sin, aum.des, contorno, false, i, f), esiste);
    if (esiste) {
        QCOMPARE(i, inizio);
        QCOMPARE(f, fine);
    }
}

void TestSovrapposizioni::direzioneDiMisura_data()
{
    QTest::addColumn<QPointF>("verso");
    QTest::addColumn<bool>("lungoY");
    // The angle as the wall derives it from its line, y downward.
    QTest::newRow("0") << QPointF(100, 0) << false;
    QTest::newRow("45 esatti") << QPointF(100, 100) << false;
    QTest::newRow("60") << QPointF(100, 173.20508075688772) << true;
    QTest::newRow("90") << QPointF(0, 100) << true;
    // cos(3/4 pi) rounds to just under the limit: along Y. At 45 degrees
    // either axis measures the same stretches, so the split is the same.
    QTest::newRow("135") << QPointF(-100, 100) << true;
    QTest::newRow("315") << QPointF(100, -100) << false;
    QTest::newRow("180") << QPointF(-100, 0) << false;
}

void TestSovrapposizioni::direzioneDiMisura()
{
    QFETCH(QPointF, verso);
    QFETCH(bool, lungoY);
    QCOMPARE(misuraLungoY(std::atan2(verso.y(), verso.x())), lungoY);
    QCOMPARE(coordinataLungo(QPointF(3, 4), true), -4.0);
    QCOMPARE(coordinataLungo(QPointF(3, 4), false), 3.0);
}

void TestSovrapposizioni::listaOrdinataELimitata()
{
    Tinters lista[capacitaIntervalli];
    int n = 0;
    aggiungiListaInt(lista, n, voce(0, 50, 60));
    aggiungiListaInt(lista, n, voce(1, 10, 20));
    aggiungiListaInt(lista, n, voce(2, 50, 55));  // same start: after the earlier one
    aggiungiListaInt(lista, n, voce(3, 30, 40));
    QCOMPARE(n, 4);
    const int ordine[] = {1, 3, 0, 2};
    for (int k = 0; k < 4; ++k)
        QCOMPARE(lista[k].setto, finto(ordine[k]));

    for (int k = 4; k < capacitaIntervalli; ++k)
        aggiungiListaInt(lista, n, voce(4, 100 + k, 101 + k));
    QCOMPARE(n, capacitaIntervalli);
    aggiungiListaInt(lista, n, voce(5, -10, 0));
    QCOMPARE(n, capacitaIntervalli);
    QCOMPARE(lista[0].setto, finto(1));
}

void TestSovrapposizioni::eliminaInclusi_data()
{
    QTest::addColumn<QVector<double>>("estremi");  // pairs inizio, fine in list order
    QTest::addColumn<QVector<int>>("restano");     // positions that stay

    QTest::newRow("dentro il precedente") << QVector<double>{0, 100, 20, 80} << QVector<int>{0};
    QTest::newRow("contiene il precedente") << QVector<double>{0, 50, 0, 100} << QVector<int>{1};
    QTest::newRow("entro la tolleranza") << QVector<double>{0, 100, 50, 100.02} << QVector<int>{0};
    QTest::newRow("oltre la tolleranza") << QVector<double>{0, 100, 50, 100.03} << QVector<int>{0, 1};
    QTest::newRow("sovrapposti") << QVector<double>{0, 60, 40, 100} << QVector<int>{0, 1};
    QTest::newRow("a catena") << QVector<double>{0, 100, 10, 20, 30, 40, 200, 300} << QVector<int>{0, 3};
    // Only neighbours are compared: a contained entry behind another stays.
    QTest::newRow("non vicini") << QVector<double>{0, 100, 50, 150, 60, 90} << QVector<int>{0, 1};
}

void TestSovrapposizioni::eliminaInclusi()
{
    QFETCH(QVector<double>, estremi);
    QFETCH(QVector<int>, restano);
    Tinters lista[capacitaIntervalli];
    int n = 0;
    for (int k = 0; k < estremi.size() / 2; ++k)
        lista[n++] = voce(k, estremi[2 * k], estremi[2 * k + 1]);
    ::eliminaInclusi(lista, n);
    QCOMPARE(n, restano.size());
    for (int k = 0; k < n; ++k)
        QCOMPARE(lista[k].setto, finto(restano[k]));
}

void TestSovrapposizioni::lunghezzeTributarie_data()
{
    QTest::addColumn<QVector<double>>("estremi");
    QTest::addColumn<QVector<double>>("attese");

    // A 6 m wall, 30 cm thick: its lengthened axis runs from -7.5 to 607.5.
    QTest::newRow("1 m e 1 m") << QVector<double>{0, 100, 500, 600} << QVector<double>{307.5, 307.5};
    // Split at the midpoint of the gap, not by the interval lengths.
    QTest::newRow("1 m e 3 m") << QVector<double>{0, 100, 300, 600} << QVector<double>{207.5, 407.5};
    QTest::newRow("tre") << QVector<double>{0, 100, 280, 320, 500, 600}
                         << QVector<double>{197.5, 220.0, 197.5};
}

void TestSovrapposizioni::lunghezzeTributarie()
{
    QFETCH(QVector<double>, estremi);
    QFETCH(QVector<double>, attese);
    Tinters lista[capacitaIntervalli];
    const int n = estremi.size() / 2;
    for (int k = 0; k < n; ++k)
        lista[k] = voce(k, estremi[2 * k], estremi[2 * k + 1]);
    double l[capacitaIntervalli];
    ::lunghezzeTributarie(lista, n, -7.5, 607.5, l);
    double somma = 0;
    for (int k = 0; k < n; ++k) {
        QCOMPARE(l[k], attese[k]);
        somma += l[k];
    }
    QCOMPARE(somma, 615.0);
}

void TestSovrapposizioni::ripartizioneDeiMomenti()
{
    // Two equal supports at the ends of a 6 m axis: the moment becomes a
    // couple of opposite axial forces and two equal moments.
    Tinters lista[2] = {voce(0, 0, 100), voce(1, 500, 600)};
    const double xG = baricentroDegliIntervalli(lista, 2);
    QCOMPARE(xG, 300.0);
    const double J = inerziaDegliIntervalli(lista, 2, xG);
    QCOMPARE(J, 2 * (250.0 * 250.0 * 100 + 1e6 / 12));
    const QuotaMomento a = quotaMomento(10.0, xG, J, 0, 100);
    const QuotaMomento b = quotaMomento(10.0, xG, J, 500, 600);
    QVERIFY(a.N > 0);
    QCOMPARE(a.N, -b.N);
    QCOMPARE(a.M, b.M);
    // sigma = M (xG - x) / J integrated over the stretch, per 0.01.
    QCOMPARE(a.N, 10.0 * 250.0 / J * 100 / 0.01);

    // Zero-length ends stretch to the ends of the axis (on the copy).
    Tinters copia[2] = {voce(0, 40, 40), voce(1, 560, 560)};
    estendiEstremi(copia, 2, 607.5, -7.5);
    QCOMPARE(copia[0].inizio, -7.5);
    QCOMPARE(copia[0].fine, 40.0);
    QCOMPARE(copia[1].inizio, 560.0);
    QCOMPARE(copia[1].fine, 607.5);
}

void TestSovrapposizioni::momentiSuIntervalliNulli()
{
    // Every stretch of zero length: no stress block exists, nothing passes
    // and nothing becomes NaN.
    Tinters lista[2] = {voce(0, 100, 100), voce(1, 300, 300)};
    const double xG = baricentroDegliIntervalli(lista, 2);
    QCOMPARE(xG, 200.0);
    const double J = inerziaDegliIntervalli(lista, 2, xG);
    QCOMPARE(J, 0.0);
    const QuotaMomento q = quotaMomento(10.0, xG, J, 100, 100);
    QCOMPARE(q.N, 0.0);
    QCOMPARE(q.M, 0.0);
}

PILASTRIX_TEST_MAIN(TestSovrapposizioni)

#include "tst_sovrapposizioni.moc"
