// The 3D meshes as numbers: prisms of walls, strips and lines, the fans over
// tessellated polygons, and the elevations the walk hands them.
#include <QTransform>
#include <QVector3D>

#include <cmath>

#include "testmain.h"
#include "view3d/mesh3d.h"

using mesh3d::Vertice;

namespace {

QVector3D posizione(const Vertice& v)
{
    return QVector3D(v.px, v.py, v.pz);
}

QVector<quint32> indici(const mesh3d::MeshPoligono& m)
{
    QVector<quint32> r;
    for (int i = 0; i < m.conteggioIndici; ++i) {
        if (m.indici32)
            r << reinterpret_cast<const quint32*>(m.indici.constData())[i];
        else
            r << reinterpret_cast<const quint16*>(m.indici.constData())[i];
    }
    return r;
}

// Upward component of the front face's normal of triangle k (counter-clockwise
// seen from its front).
float su(const mesh3d::MeshPoligono& m, int k)
{
    const QVector<quint32> i = indici(m);
    const QVector3D a = posizione(m.vertici.at(int(i.at(3 * k))));
    const QVector3D b = posizione(m.vertici.at(int(i.at(3 * k + 1))));
    const QVector3D c = posizione(m.vertici.at(int(i.at(3 * k + 2))));
    return QVector3D::crossProduct(b - a, c - a).y();
}

mesh3d::Tessellazione quadrato(bool orario)
{
    mesh3d::Tessellazione t;
    if (orario)
        t.vertici = {0, 0, 0, 0, 100, 0, 100, 100, 0, 100, 0, 0};
    else
        t.vertici = {0, 0, 0, 100, 0, 0, 100, 100, 0, 0, 100, 0};
    t.indici = {0, 1, 2, 3};
    t.dimensioni = {4};
    t.triangoli = 2;
    return t;
}

// A comb of `denti` teeth 40 cm apart on a base 1 m deep, the teeth 3 m long
// along plan y, or along x when `lungoX`.
QPolygonF pettine(int denti, bool lungoX)
{
    QPolygonF p;
    p << QPointF(0.0, 100.0) << QPointF(denti * 40.0, 100.0);
    for (int i = denti - 1; i >= 0; --i)
        p << QPointF((i + 1) * 40.0 - 1.0, -300.0) << QPointF(i * 40.0, 0.0);
    if (lungoX) {
        for (QPointF& q : p)
            q = QPointF(q.y(), q.x());
    }
    return p;
}

double areaPianta(const QPolygonF& p)
{
    double a = 0.0;
    for (int i = 0; i < p.size(); ++i) {
        const QPointF& u = p.at(i);
        const QPointF& v = p.at((i + 1) % p.size());
        a += u.x() * v.y() - v.x() * u.y();
    }
    return std::abs(a) / 2.0 / 10000.0;  // m2
}

double areaSopra(const mesh3d::MeshPoligono& m)
{
    double a = 0;
    for (int k = 0; k < m.conteggioIndici / 3; ++k)
        a += double(su(m, k)) / 2.0;
    return a;
}

}  // namespace

class TestMesh3D : public QObject
{
    Q_OBJECT

private slots:
    void prismaDelMuro()
    {
        const std::array<QPointF, 4> c = {QPointF(0, 15), QPointF(0, -15), QPointF(100, -15), QPointF(100, 15)};
        const QVector<Vertice> v = mesh3d::verticiPrisma(c, 0.0, 300.0);
        QCOMPARE(v.size(), 24);
        QCOMPARE(mesh3d::bytes(v).size(), 576);
        const QVector3D attesi[4] = {{0, 0, 0.15f}, {0, 3, 0.15f}, {0, 3, -0.15f}, {0, 0, -0.15f}};
        for (int k = 0; k < 4; ++k)
            QVERIFY2((posizione(v.at(k)) - attesi[k]).length() < 1e-6f, qPrintable(QString::number(k)));
        const QVector3D normali[6] = {{-1, 0, 0}, {0, 0, -1}, {1, 0, 0}, {0, 0, 1}, {0, -1, 0}, {0, 1, 0}};
        for (int f = 0; f < 6; ++f) {
            for (int k = 4 * f; k < 4 * f + 4; ++k)
                QVERIFY((QVector3D(v.at(k).nx, v.at(k).ny, v.at(k).nz) - normali[f]).length() < 1e-6f);
        }
        // Top and bottom: the top at t, the bottom at b, corners in their order.
        QVERIFY((posizione(v.at(16)) - QVector3D(0, 3, 0.15f)).length() < 1e-6f);
        QVERIFY((posizione(v.at(20)) - QVector3D(1, 0, 0.15f)).length() < 1e-6f);

        const std::array<quint16, 36>& i = mesh3d::indiciPrisma();
        const quint16 prima[12] = {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7};
        for (int k = 0; k < 12; ++k)
            QCOMPARE(i[std::size_t(k)], prima[k]);
        QCOMPARE(i[30], quint16(20));
        QCOMPARE(i[35], quint16(23));
    }

    void prismaSenzaAltezzaNonHaNormaliNonFinite()
    {
        const std::array<QPointF, 4> c = {QPointF(0, 15), QPointF(0, -15), QPointF(100, -15), QPointF(100, 15)};
        for (const Vertice& v : mesh3d::verticiPrisma(c, 300.0, 300.0)) {
            QVERIFY(std::isfinite(v.nx) && std::isfinite(v.ny) && std::isfinite(v.nz));
            QCOMPARE(v.py, 3.0f);
        }
    }

    void ventaglioDelQuadrato_data()
    {
        QTest::addColumn<bool>("orario");
        QTest::addColumn<QVector<quint32>>("attesi");
        QTest::newRow("(0,0) (100,0) (100,100) (0,100)") << false << QVector<quint32>{0, 2, 1, 0, 3, 2};
        QTest::newRow("(0,0) (0,100) (100,100) (100,0)") << true << QVector<quint32>{0, 1, 2, 0, 2, 3};
    }

    void ventaglioDelQuadrato()
    {
        QFETCH(bool, orario);
        QFETCH(QVector<quint32>, attesi);
        const mesh3d::MeshPoligono m = mesh3d::ventaglio(quadrato(orario));
        QVERIFY(!m.indici32);
        QCOMPARE(indici(m), attesi);
        for (int k = 0; k < 2; ++k)
            QVERIFY(su(m, k) > 0);
        for (const Vertice& v : m.vertici)
            QCOMPARE(QVector3D(v.nx, v.ny, v.nz), QVector3D(0, 1, 0));
        QCOMPARE(posizione(m.vertici.at(2)), QVector3D(1, 0, 1));
    }

    // An element whose first three corners lie on one line still faces up:
    // its turn is read from its whole outline.
    void elementoConPrimiAngoliAllineati()
    {
        mesh3d::Tessellazione t;
        t.vertici = {0, 0, 0, 50, 0, 0, 100, 0, 0, 100, 100, 0, 0, 100, 0};
        t.indici = {0, 1, 2, 3, 4};
        t.dimensioni = {5};
        t.triangoli = 3;
        const mesh3d::MeshPoligono m = mesh3d::ventaglio(t);
        QCOMPARE(m.conteggioIndici, 9);
        for (int k = 0; k < 3; ++k)
            QVERIFY(su(m, k) >= 0);
        QCOMPARE(areaSopra(m), 1.0);
    }

    void tessellatoreVero_data()
    {
        QTest::addColumn<QPolygonF>("poligono");
        QTest::addColumn<double>("area");  // m2
        QTest::newRow("quadrato") << QPolygonF({{0, 0}, {100, 0}, {100, 100}, {0, 100}}) << 1.0;
        QTest::newRow("quadrato al contrario") << QPolygonF({{0, 0}, {0, 100}, {100, 100}, {100, 0}}) << 1.0;
        QTest::newRow("L concava") << QPolygonF({{0, 0}, {300, 0}, {300, 100}, {100, 100}, {100, 300}, {0, 300}})
                                   << 5.0;
        // Crossing outline: the positive winding keeps the lobe that turns one way.
        QTest::newRow("farfalla") << QPolygonF({{0, 0}, {200, 200}, {200, 0}, {0, 200}}) << 1.0;
    }

    void tessellatoreVero()
    {
        QFETCH(QPolygonF, poligono);
        QFETCH(double, area);
        mesh3d::Tessellazione t;
        QVERIFY(mesh3d::tessella(poligono, 575.0, t));
        const mesh3d::MeshPoligono m = mesh3d::ventaglio(t);
        QVERIFY(m.conteggioIndici > 0);
        for (int k = 0; k < m.conteggioIndici / 3; ++k)
            QVERIFY2(su(m, k) > 0, qPrintable(QString("triangolo %1").arg(k)));
        QVERIFY(qAbs(areaSopra(m) - area) < 1e-4);
        for (const Vertice& v : m.vertici)
            QCOMPARE(v.py, 5.75f);
    }

    void poligonoSuUnaRetta()
    {
        mesh3d::Tessellazione t;
        mesh3d::tessella(QPolygonF({{0, 0}, {100, 0}, {200, 0}}), 0.0, t);
        const mesh3d::MeshPoligono m = mesh3d::ventaglio(t);
        QCOMPARE(m.conteggioIndici, 0);
        QVERIFY(m.indici.isEmpty());
    }

    // Past 65,536 vertices a 16-bit index would wrap to another vertex.
    void indiciA32BitQuandoServono()
    {
        mesh3d::Tessellazione t;
        const int n = 70000;
        t.vertici.resize(3 * n);
        for (int i = 0; i < n; ++i) {
            t.vertici[3 * i] = float(i);
            t.vertici[3 * i + 1] = float(i % 2);
        }
        t.indici = {0, n - 1, n - 2};
        t.dimensioni = {3};
        t.triangoli = 1;
        const mesh3d::MeshPoligono m = mesh3d::ventaglio(t);
        QVERIFY(m.indici32);
        QVERIFY(indici(m).contains(quint32(n - 1)));
    }

    void centimetriDellaQuota_data()
    {
        QTest::addColumn<double>("metri");
        QTest::addColumn<int>("centimetri");
        QTest::newRow("3.257") << 3.257 << 325;
        QTest::newRow("0.29") << 0.29 << 29;
        QTest::newRow("3.0") << 3.0 << 300;
        QTest::newRow("5.75") << 5.75 << 575;
        QTest::newRow("0") << 0.0 << 0;
        // Below zero as above: cut toward zero, with the same tolerance.
        QTest::newRow("-0.50") << -0.50 << -50;
        QTest::newRow("-0.29") << -0.29 << -29;
        QTest::newRow("-3.257") << -3.257 << -325;
        QTest::newRow("-3.0") << -3.0 << -300;
    }

    void centimetriDellaQuota()
    {
        QFETCH(double, metri);
        QFETCH(int, centimetri);
        QCOMPARE(mesh3d::centimetriInteri(metri), centimetri);
    }

    // The tessellator's memory grows with the vertices, not their square:
    // it reserves a fixed number of corners for each element.
    void memoriaLineareNeiVertici()
    {
        mesh3d::Tessellazione piccolo, grande;
        QVERIFY(mesh3d::tessella(pettine(1000, false), 0.0, piccolo));
        QVERIFY(mesh3d::tessella(pettine(10000, false), 0.0, grande));
        const double rapporto = double(grande.byteTessellatore) / double(piccolo.byteTessellatore);
        QVERIFY2(rapporto < 12.0, qPrintable(QString::number(rapporto)));
        QCOMPARE(grande.triangoli, 20000);
    }

    void pettineAttraversoLaScansione_data()
    {
        QTest::addColumn<bool>("lungoX");
        QTest::newRow("denti lungo y") << false;
        QTest::newRow("denti lungo x") << true;
    }

    // Teeth lying along the sweep make its work grow with the square of the
    // vertices; the tessellation then sweeps along the other axis, and the
    // surface is the same.
    void pettineAttraversoLaScansione()
    {
        QFETCH(bool, lungoX);
        const QPolygonF p = pettine(10000, lungoX);
        QVERIFY(mesh3d::lavoroScansione(p, !lungoX) > mesh3d::lavoroMassimo);
        QVERIFY(mesh3d::accettabile(p));
        mesh3d::Tessellazione t;
        QVERIFY(mesh3d::tessella(p, 300.0, t));
        const mesh3d::MeshPoligono m = mesh3d::ventaglio(t);
        QCOMPARE(m.conteggioIndici / 3, 20000);
        // The tooth roots lie on one line: triangles among them have no area.
        for (int k = 0; k < m.conteggioIndici / 3; ++k)
            QVERIFY(su(m, k) >= 0);
        QVERIFY(qAbs(areaSopra(m) - areaPianta(p)) < 1e-3 * areaPianta(p));
        for (const mesh3d::Vertice& v : m.vertici)
            QCOMPARE(v.py, 3.0f);
    }

    // A comb turned by 45 degrees with teeth far longer than its base: every
    // line across, along either axis, meets every tooth. The view refuses it
    // rather than sweeping for minutes; so it does beyond the vertex bound.
    void poligonoRifiutato()
    {
        QPolygonF p;
        const int denti = 10000;
        p << QPointF(0.0, 100.0) << QPointF(denti * 2.0, 100.0);
        for (int i = denti - 1; i >= 0; --i)
            p << QPointF((i + 1) * 2.0 - 1.0, -1.0e6) << QPointF(i * 2.0, 0.0);
        QTransform giro;
        giro.rotate(45.0);
        p = giro.map(p);
        QVERIFY(!mesh3d::accettabile(p));
        mesh3d::Tessellazione t;
        QVERIFY(!mesh3d::tessella(p, 0.0, t));

        QPolygonF troppi;
        for (int i = 0; i <= mesh3d::verticiMassimi; ++i) {
            const double a = 2.0 * M_PI * i / (mesh3d::verticiMassimi + 1);
            troppi << QPointF(1000.0 * std::cos(a), 1000.0 * std::sin(a));
        }
        QVERIFY(!mesh3d::accettabile(troppi));
        QVERIFY(!mesh3d::tessella(troppi, 0.0, t));
    }
};

PILASTRIX_TEST_MAIN(TestMesh3D)
#include "tst_mesh3d.moc"
