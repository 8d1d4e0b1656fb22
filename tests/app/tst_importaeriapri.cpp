// A building imported from JSON calculates exactly as the same building once
// saved and opened again: the same results to the bit, the same report.
#include <QAction>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

#include <cmath>

#include "app/mainwindow.h"
#include "bench/improntarisultati.h"
#include "model/cserialize.h"
#include "model/customgraphicfloor.h"
#include "model/importexportjson.h"
#include "report/reportwindow.h"
#include "testmain.h"

namespace {

// A wall of the JSON description: centre (m, Y up), length, thickness,
// height and the angle of its line (rad, Y up).
QJsonObject setto(double Xg, double Yg, double L, double t, double angolo, bool esterno)
{
    QJsonObject o;
    o.insert(QStringLiteral("Xg"), Xg);
    o.insert(QStringLiteral("Yg"), Yg);
    o.insert(QStringLiteral("Lx"), L);
    o.insert(QStringLiteral("Ly"), t);
    o.insert(QStringLiteral("Lz"), 3.0);
    o.insert(QStringLiteral("angolo"), angolo);
    o.insert(QStringLiteral("NumMat"), 0);
    o.insert(QStringLiteral("vincolo"), 2);
    if (esterno)
        o.insert(QStringLiteral("esterno"), QStringLiteral("true"));
    return o;
}

// A slab load over the rectangle x0..x1, y0..y1 (m, Y up).
QJsonObject carico(double x0, double y0, double x1, double y1, double pesoProprio = 0.3)
{
    QJsonArray vertici;
    for (const QPointF& p : {QPointF(x0, y0), QPointF(x1, y0), QPointF(x1, y1), QPointF(x0, y1)}) {
        QJsonObject v;
        v.insert(QStringLiteral("x"), p.x());
        v.insert(QStringLiteral("y"), p.y());
        vertici.append(v);
    }
    QJsonObject o;
    o.insert(QStringLiteral("PesoProprio"), pesoProprio);
    o.insert(QStringLiteral("CarichiPerm"), 0.15);
    o.insert(QStringLiteral("CarichiEser"), 0.2);
    o.insert(QStringLiteral("psiSisma"), 0.3);
    o.insert(QStringLiteral("psiVento"), 0.6);
    o.insert(QStringLiteral("ArrayVertici"), vertici);
    return o;
}

// Three storeys of a symmetric 8 x 6 m box with a wall across the middle,
// its walls written in both directions, slabs on the long walls, and strips
// under the outer walls.
QByteArray palazzina(int tipoCalcolo, double dx = 0.0)
{
    const double pi = 3.14159265358979323846;
    QJsonArray piani;
    for (int k = 1; k <= 3; ++k) {
        QJsonObject sud = setto(dx + 4.0, 0.0, 8.0, 0.3, 0.0, true);
        sud.insert(QStringLiteral("ArrayCarichi"), QJsonArray{carico(dx + 0.0, 0.0, dx + 8.0, 1.5)});
        QJsonObject nord = setto(dx + 4.0, 6.0, 8.0, 0.3, pi, true);
        nord.insert(QStringLiteral("ArrayCarichi"), QJsonArray{carico(dx + 0.0, 4.5, dx + 8.0, 6.0)});
        QJsonObject mezzo = setto(dx + 4.0, 3.0, 8.0, 0.3, 0.0, false);
        // Split at 4.6 m, which 100 x 4.6 = 459.99999999999994 misses, into
        // two slabs of different weight.
        mezzo.insert(QStringLiteral("ArrayCarichi"), QJsonArray{carico(dx + 0.0, 1.5, dx + 4.6, 4.5),
                                                                 carico(dx + 4.6, 1.5, dx + 8.0, 4.5, 0.5)});
        const QJsonArray setti{sud, nord, mezzo, setto(dx + 0.0, 3.0, 6.0, 0.3, -pi / 2.0, true),
                               setto(dx + 8.0, 3.0, 6.0, 0.3, pi / 2.0, true)};
        QJsonObject piano;
        piano.insert(QStringLiteral("descriz"), QStringLiteral("Livello %1").arg(k));
        piano.insert(QStringLiteral("quota"), 3.0 * k);
        piano.insert(QStringLiteral("ArraySetti"), setti);
        piani.append(piano);
    }
    QJsonArray fondazioni;
    for (const QJsonObject& f :
         {setto(dx + 4.0, 0.0, 8.0, 0.8, 0.0, false), setto(dx + 4.0, 6.0, 8.0, 0.8, pi, false),
          setto(dx + 0.0, 3.0, 6.0, 0.8, pi / 2.0, false), setto(dx + 8.0, 3.0, 6.0, 0.8, -pi / 2.0, false)})
        fondazioni.append(f);

    QJsonObject generali;
    generali.insert(QStringLiteral("Descriz"), 3);  // zone 2
    generali.insert(QStringLiteral("catSuolo"), 3);
    generali.insert(QStringLiteral("tipoCalcolo"), tipoCalcolo);
    generali.insert(QStringLiteral("agMax"), 0.16);
    QJsonObject materiale;
    materiale.insert(QStringLiteral("nome"), QStringLiteral("Muratura"));
    materiale.insert(QStringLiteral("retino"), 4);
    materiale.insert(QStringLiteral("G"), 40000.0);
    materiale.insert(QStringLiteral("E"), 120000.0);
    materiale.insert(QStringLiteral("fbk"), 600.0);
    materiale.insert(QStringLiteral("ftk"), 6.0);
    materiale.insert(QStringLiteral("fmk"), 240.0);
    materiale.insert(QStringLiteral("Pesospec"), 1.8);
    materiale.insert(QStringLiteral("duttil"), 1.0);
    materiale.insert(QStringLiteral("gammaEmme"), 2.5);
    QJsonObject grafico;
    grafico.insert(QStringLiteral("Scaladis"), 100);
    grafico.insert(QStringLiteral("LargFoglio"), 42);
    grafico.insert(QStringLiteral("AltFoglio"), 30);
    grafico.insert(QStringLiteral("XFoglio"), 0);
    grafico.insert(QStringLiteral("YFoglio"), 0);
    grafico.insert(QStringLiteral("Intgriglia"), 1);

    QJsonObject radice;
    radice.insert(QStringLiteral("GenOrdNTE"), generali);
    radice.insert(QStringLiteral("ParametriGrafico"), grafico);
    radice.insert(QStringLiteral("ArrayMateriali"), QJsonArray{materiale});
    radice.insert(QStringLiteral("ArrayPiani"), piani);
    radice.insert(QStringLiteral("ArrayFondazioni"), fondazioni);
    return QJsonDocument(radice).toJson();
}

void esegui(MainWindow& w, const char* azione)
{
    QAction* a = w.findChild<QAction*>(QString::fromLatin1(azione));
    QVERIFY(a);
    a->trigger();
}

// The results of the live floors: the import keeps the window's own floors
// in its list, deleted, where a file opened afresh has none.
ImprontaRisultati improntaVivi(const MainWindow& w)
{
    ImprontaRisultati imp;
    for (const CustomGraphicFloor* p : w.piani) {
        if (p->cancellato)
            continue;
        aggiungiPiano(imp, *p);
        for (const QGraphicsItem* figlio : p->childItems())
            if (eDiTipo(figlio, TipoElemento::Tsetto))
                aggiungiSetto(imp, *static_cast<const Tsetto*>(figlio));
    }
    aggiungiPiano(imp, *w.pianoFondazioni);
    aggiungiFondazioni(imp, w.pianoFondazioni->risultatiFondazioni);
    aggiungiMotore(imp, QStringLiteral("ordinaria "), *w.calcoliOrdinaria);
    imp.aggiungiIntero(QStringLiteral("daRicalcolare"), bool(w.daRicalcolare));
    return imp;
}

// The report without the lines that name the document and the time.
QStringList relazione(MainWindow& w)
{
    esegui(w, "actionRelazione");
    if (!w.finestraRelazione)
        return {QStringLiteral("nessuna relazione")};
    auto* vista = w.finestraRelazione->findChild<QTextBrowser*>(QStringLiteral("textBrowser"));
    if (!vista)
        return {QStringLiteral("nessuna vista")};
    QStringList righe = vista->toPlainText().split(QLatin1Char('\n'));
    const int documento = righe.indexOf(QRegularExpression(QStringLiteral("^Documento: .*")));
    if (documento >= 0 && documento + 1 < righe.size()) {
        righe.removeAt(documento + 1);
        righe.removeAt(documento);
    }
    return righe;
}

} // namespace

class TestImportaERiapri : public QObject
{
    Q_OBJECT

private slots:
    void comeRiaperto_data();
    void comeRiaperto();
    void spostataLungoX();
};

void TestImportaERiapri::comeRiaperto_data()
{
    QTest::addColumn<int>("tipoCalcolo");
    QTest::newRow("lineare") << 1;
    QTest::newRow("non lineare") << 2;
}

void TestImportaERiapri::comeRiaperto()
{
    QFETCH(int, tipoCalcolo);
    QTemporaryDir cartella;
    QVERIFY(cartella.isValid());
    const QString json = cartella.filePath(QStringLiteral("palazzina.json"));
    {
        QFile f(json);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(palazzina(tipoCalcolo));
    }

    // No box anywhere: the test main fails the test on the first one.
    MainWindow importata;
    ImportExportJSON importatore(&importata);
    QVERIFY(importatore.importa(json));
    esegui(importata, "actionRicalcola");
    QVERIFY(!importata.daRicalcolare);
    const QStringList testoImportata = relazione(importata);

    const QString pltw = cartella.filePath(QStringLiteral("palazzina.pltw"));
    QVERIFY(CSerialize::saveGraphics(pltw, &importata));
    MainWindow riaperta;
    QVERIFY(riaperta.loadFile(pltw));
    esegui(riaperta, "actionRicalcola");
    const QStringList testoRiaperta = relazione(riaperta);

    const ImprontaRisultati a = improntaVivi(importata);
    const ImprontaRisultati b = improntaVivi(riaperta);
    QVERIFY2(a.bit == b.bit, qPrintable(a.differenze(b)));

    // The storey actions are numbered by the floor's place in the window's
    // list, deleted floors included: the imported window still holds its
    // own first floor, deleted by the import, ahead of the three.
    const int cancellati = importata.piani.size() - riaperta.piani.size();
    QCOMPARE(cancellati, 1);
    const QRegularExpression azione(QStringLiteral("^(Azione sismica al piano )([ 0-9]{3})( .*)$"));
    QCOMPARE(testoImportata.size(), testoRiaperta.size());
    QStringList diverse;
    int azioni = 0;
    for (int i = 0; i < testoImportata.size(); ++i) {
        QString atteso = testoRiaperta.at(i);
        const QRegularExpressionMatch m = azione.match(atteso);
        if (m.hasMatch()) {
            ++azioni;
            atteso = m.captured(1) + QStringLiteral("%1").arg(m.captured(2).trimmed().toInt() + cancellati, 3)
                + m.captured(3);
        }
        if (testoImportata.at(i) != atteso)
            diverse << testoImportata.at(i) + QStringLiteral(" | ") + testoRiaperta.at(i);
    }
    QVERIFY2(diverse.isEmpty(), qPrintable(diverse.join(QLatin1Char('\n'))));
    QVERIFY(azioni >= 3);
    QVERIFY(testoImportata.join(QLatin1Char('\n')).contains(QStringLiteral("Livello 3")));
}

void TestImportaERiapri::spostataLungoX()
{
    // The same building 8 m further along X weighs the same and has the
    // same period and capacities: the load vertices lose no centimetre to
    // binary rounding.
    QTemporaryDir cartella;
    QVERIFY(cartella.isValid());
    struct Risultati {
        double peso[4], Ti, PGAcld, PGAclv;
    };
    auto calcola = [&](double dx) {
        const QString json = cartella.filePath(QStringLiteral("palazzina%1.json").arg(dx));
        QFile f(json);
        f.open(QIODevice::WriteOnly);
        f.write(palazzina(1, dx));
        f.close();
        MainWindow w;
        ImportExportJSON importatore(&w);
        Risultati r{};
        if (!importatore.importa(json))
            return r;
        esegui(w, "actionRicalcola");
        const PXcalcoli& m = *w.calcoliOrdinaria;
        for (int c = 0; c < 4; ++c)
            r.peso[c] = m.totaliSismici.pesoTotaleEdificio[c];
        r.Ti = m.datiGenerali.Ti;
        r.PGAcld = m.PGAcld;
        r.PGAclv = m.PGAclv;
        return r;
    };
    const Risultati a = calcola(0.0);
    const Risultati b = calcola(8.0);
    auto uguale = [](double x, double y) { return std::fabs(x - y) <= 1e-12 * std::max(1.0, std::fabs(y)); };
    QVERIFY(a.peso[0] > 0.0);
    for (int c = 0; c < 4; ++c)
        QVERIFY2(uguale(a.peso[c], b.peso[c]), qPrintable(QStringLiteral("%1 %2").arg(a.peso[c], 0, 'g', 17)
                                                              .arg(b.peso[c], 0, 'g', 17)));
    QVERIFY2(uguale(a.Ti, b.Ti), qPrintable(QStringLiteral("%1 %2").arg(a.Ti, 0, 'g', 17).arg(b.Ti, 0, 'g', 17)));
    QVERIFY(uguale(a.PGAcld, b.PGAcld));
    QVERIFY(uguale(a.PGAclv, b.PGAclv));
}

PILASTRIX_TEST_MAIN(TestImportaERiapri)
#include "tst_importaeriapri.moc"
