// Rebuilding the report: the body chosen by structure kind and site, and the
// foundation results that close every report.
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>

#include <cmath>

#include "bancorelazione.h"
#include "catturamessaggi.h"
#include "engine/pxcalcoliordinaria.h"
#include "model/customgraphicfloor.h"
#include "model/tfondrec.h"
#include "report/reportwindow.h"
#include "testmain.h"

namespace {

// Numbers of the "Condizione di carico:" lines, in report order.
QList<int> condizioniNelTesto(const QString& testo)
{
    QList<int> c;
    // MultilineOption lets ^ and $ match at every line, and the colon after "carico" is part of
    // the pattern. Body lines such as "Condizione di carico carichi verticali  2" or "Condizione
    // di carico n. 1" therefore do not count.
    const QRegularExpression riga(QStringLiteral("^Condizione di carico: +(\\d+)$"),
                                  QRegularExpression::MultilineOption);
    auto it = riga.globalMatch(testo);
    while (it.hasNext())
        c << it.next().captured(1).toInt();
    return c;
}

// Results a calculation could have left, chosen so that every field shows
// what it is made of: a negative coordinate and pressure, pi/4 radians.
void risultatiDiProva(RisultatiFondazioni& f)
{
    f.areaFondazioni = 12.5;
    f.xBaricentroFondazioni = 2.0;
    f.yBaricentroFondazioni = -1.5;
    f.JxFondazioni = 10.4167;
    f.JyFondazioni = 3.3333;
    f.JxyFondazioni = 0.0;
    f.angoloAssePrincipale = M_PI / 4.0;
    f.JmFondazioni = 12.0;
    f.JnFondazioni = 1.75;
    // The index is the condition number less one, so [0] is condition 1 and [1] is condition 2.
    // Conditions 3 and 4 get no values here.
    f.pressioneMax[0] = 5.125;
    f.puntoPressioneMax[0] = {4.0, 0.0};
    f.pressioneMin[0] = -0.75;
    f.puntoPressioneMin[0] = {0.0, -3.0};
    f.pressioneMax[1] = 4.5;
    f.puntoPressioneMax[1] = {4.0, -3.0};
    f.pressioneMin[1] = 0.25;
    // Condition 2 comes last in the report body test, so this y of 0.0 is the "0.000" that
    // corpoPerTipoEZona expects at the very end of the text.
    f.puntoPressioneMin[1] = {0.0, 0.0};
}

// One foundation strip with the results above, and no walls.
struct BancoFondazione : BancoRelazione {
    BancoFondazione()
    {
        e.fondazione({0, 0}, {400, 0});
        // The results go straight into the foundation floor without a calculation, so the expected
        // text depends on these numbers alone. Running the calculation afterwards could replace
        // them.
        risultatiDiProva(w.pianoFondazioni->risultatiFondazioni);
    }
};

// Four walls round a 4 x 4 m room with a strip under each.
Edificio stanzaSuFondazioni(MainWindow& w)
{
    // The builder works on w itself, so the building stays in the window even when the caller
    // drops the returned Edificio, as dopoIlCalcolo does.
    Edificio e(w);
    e.stanza();
    // The strips follow the walls corner to corner and close the ring. Coordinates are in
    // centimetres: 400 is the 4 m side.
    e.fondazione({0, 0}, {400, 0})
        .fondazione({400, 0}, {400, 400})
        .fondazione({400, 400}, {0, 400})
        .fondazione({0, 400}, {0, 0});
    return e;
}

}  // namespace

// Qt Test runs a slot with a matching _data slot once per row of that table, and every run builds
// its own bench, so no state passes from row to row.
class TestRelazioneFondazioni : public QObject
{
    Q_OBJECT

private slots:
    void sezioneComeDaImpaginazione();
    void condizioniElencate_data();
    void condizioniElencate();
    void nessunaStrisciaViva_data();
    void nessunaStrisciaViva();
    void dopoIlCalcolo_data();
    void dopoIlCalcolo();
    void corpoPerTipoEZona_data();
    void corpoPerTipoEZona();
    void flagRicalcoloNonToccato_data();
    void flagRicalcoloNonToccato();
};

void TestRelazioneFondazioni::sezioneComeDaImpaginazione()
{
    BancoFondazione b;
    // A seismic calculation without vertical action lists conditions 1 and 2, which are exactly
    // the two that risultatiDiProva fills.
    b.w.calcoliOrdinaria->calcoloSismico = true;
    b.w.calcoliOrdinaria->datiGenerali.sismaVerticale = 0;

    // The section writer is called directly, not through nuovoReport, so the view holds the
    // section alone and can be compared whole with the stored text.
    b.r.faiterisFond();
    QCOMPARE(b.testo(), leggiDati(QStringLiteral("relazione_fondazioni.txt")));

    QTextDocument* doc = vistaDi(b.r)->document();
    // find() returns a cursor with the match selected, and its charFormat() is that of the last
    // matched character. A heading that is missing gives a null cursor, whose format fails the
    // size check.
    const QTextCharFormat titolo = doc->find(QStringLiteral("RISULTATI FONDAZIONI")).charFormat();
    QCOMPARE(titolo.fontPointSize(), 12.0);
    QCOMPARE(titolo.fontWeight(), int(QFont::Bold));
    const QTextCharFormat pressioni = doc->find(QStringLiteral("PRESSIONI")).charFormat();
    QCOMPARE(pressioni.fontPointSize(), 9.0);
    QCOMPARE(pressioni.fontWeight(), int(QFont::Bold));
    const QTextCharFormat corpo = doc->find(QStringLiteral("Pressione min")).charFormat();
    QCOMPARE(corpo.fontPointSize(), 9.0);
    QCOMPARE(corpo.fontWeight(), int(QFont::Normal));
    // Nothing of the section is red.
    for (QTextBlock blocco = doc->begin(); blocco.isValid(); blocco = blocco.next())
        for (auto it = blocco.begin(); !it.atEnd(); ++it)
            QVERIFY(it.fragment().charFormat().foreground().color() != QColor(Qt::red));
}

void TestRelazioneFondazioni::condizioniElencate_data()
{
    QTest::addColumn<int>("tipoStruttura");
    QTest::addColumn<int>("zona");
    QTest::addColumn<bool>("calcoloSismico");
    QTest::addColumn<int>("sismaVerticale");
    QTest::addColumn<QList<int>>("attese");

    // Vertical seismic action adds conditions 3 and 4 to the first two, but it takes both a
    // seismic calculation and the switch: true with 1 gives four, true with 0 gives two.
    QTest::newRow("sisma con azione verticale") << 2 << 2 << true << 1 << QList<int>{1, 2, 3, 4};
    QTest::newRow("sisma senza azione verticale") << 2 << 2 << true << 0 << QList<int>{1, 2};
    // The switch alone does not count: the last calculation was no seismic one.
    QTest::newRow("ordinaria, sito non sismico") << 2 << 5 << false << 1 << QList<int>{1, 2};
    // Only condition 2 holds the vertical loads of these kinds.
    QTest::newRow("armata, sito non sismico") << 1 << 5 << false << 0 << QList<int>{2};
    QTest::newRow("blocchi, sito non sismico") << 0 << 5 << false << 0 << QList<int>{2};
    // Once the calculation was seismic, the structure kind no longer narrows the list: kind 1 gets
    // all four conditions here, against condition 2 alone in the non-seismic row.
    QTest::newRow("armata, sisma con azione verticale") << 1 << 3 << true << 1 << QList<int>{1, 2, 3, 4};
}

void TestRelazioneFondazioni::condizioniElencate()
{
    QFETCH(int, tipoStruttura);
    QFETCH(int, zona);
    QFETCH(bool, calcoloSismico);
    QFETCH(int, sismaVerticale);
    QFETCH(QList<int>, attese);

    BancoFondazione b;
    b.w.tipoStruttura = tipoStruttura;
    b.w.calcoliOrdinaria->datiGenerali.zona = zona;
    b.w.calcoliOrdinaria->calcoloSismico = calcoloSismico;
    // All four inputs are set by hand because no calculation runs in this test. They must be in
    // place before faiterisFond() reads them.
    b.w.calcoliOrdinaria->datiGenerali.sismaVerticale = sismaVerticale;

    b.r.faiterisFond();
    // Comparing whole lists checks the order too, and a condition written twice would fail as well
    // as a missing one.
    QCOMPARE(condizioniNelTesto(b.testo()), attese);
}

void TestRelazioneFondazioni::nessunaStrisciaViva_data()
{
    QTest::addColumn<bool>("strisciaCancellata");
    QTest::newRow("nessuna striscia") << false;
    QTest::newRow("solo strisce cancellate") << true;
}

// Without a live strip the report ends with its body: no heading, no breaks.
void TestRelazioneFondazioni::nessunaStrisciaViva()
{
    QFETCH(bool, strisciaCancellata);

    BancoRelazione b;
    if (strisciaCancellata) {
        b.e.fondazione({0, 0}, {400, 0});
        // The strip stays on the foundation floor and is just marked deleted, so a writer that
        // tested merely for the presence of strips would fail this row.
        b.e.ultimaFondazione()->cancellato = true;
    }
    // Kind 1 on site 5 selects the non-seismic body of reinforced masonry, whose closing lines are
    // known, so the end of the report can be checked to the last newline.
    b.w.tipoStruttura = 1;
    b.w.calcoliOrdinaria->datiGenerali.zona = 5;
    b.r.nuovoReport();
    QVERIFY(b.testo().endsWith(QStringLiteral("\nCondizione di carico carichi verticali  2\n VERIFICATA\n")));
    QVERIFY(!b.testo().contains(QStringLiteral("FONDAZIONI")));
}

void TestRelazioneFondazioni::dopoIlCalcolo_data()
{
    QTest::addColumn<int>("sismaVerticale");
    QTest::addColumn<QList<int>>("attese");
    QTest::newRow("senza azione verticale") << 0 << QList<int>{1, 2};
    QTest::newRow("con azione verticale") << 1 << QList<int>{1, 2, 3, 4};
}

void TestRelazioneFondazioni::dopoIlCalcolo()
{
    QFETCH(int, sismaVerticale);
    QFETCH(QList<int>, attese);

    CatturaMessaggi messaggi(QMessageBox::Ok);
    BancoRelazione b;
    // The strips need walls above them here, since the results come from a real calculation and
    // not from risultatiDiProva.
    stanzaSuFondazioni(b.w);
    b.w.calcoliOrdinaria->datiGenerali.sismaVerticale = sismaVerticale;
    b.w.FaiCalcoliNecessari();
    // A cleared flag shows that the calculation ran to its end. Without this check the report
    // could be showing values that were never computed.
    QVERIFY(!b.w.daRicalcolare);
    QCOMPARE(messaggi.quanti(), 0);

    b.r.nuovoReport();
    const QString testo = b.testo();
    QCOMPARE(condizioniNelTesto(testo), attese);

    // The section closes the report and shows the calculation's values.
    const RisultatiFondazioni& f = b.w.pianoFondazioni->risultatiFondazioni;
    // A zero area would also be printed and found below, so the test first makes sure that the
    // calculation left something to show.
    QVERIFY(f.areaFondazioni > 0.0);
    const int inizio = testo.lastIndexOf(QStringLiteral("RISULTATI FONDAZIONI"));
    QVERIFY(inizio > testo.indexOf(QStringLiteral("GRUPPO CONDIZIONI DI CARICO")));
    // The value is built with the report's own width and decimals: 12.5 would read "    12.50". A
    // line that is not found gives -1 and fails the comparison.
    QVERIFY(testo.indexOf(QStringLiteral("Area totale fondazioni................m^2: ")
                          + QStringLiteral("%1").arg(f.areaFondazioni, 9, 'f', 2))
            > inizio);
    // The last condition is 2 or 4, so its pressures sit at index 1 or 3. Checking the last one
    // shows that each block reads its own entry and not the first.
    const int ultima = attese.last();
    const int blocco = testo.indexOf(QStringLiteral("Condizione di carico:   %1\n").arg(ultima));
    QVERIFY(blocco > inizio);
    // The search starts at the block of the last condition, so an equal pressure printed under an
    // earlier one cannot satisfy it.
    QVERIFY(testo.indexOf(QStringLiteral("Pressione max.......................t/m^2: ")
                              + QStringLiteral("%1").arg(f.pressioneMax[ultima - 1], 9, 'f', 3),
                          blocco)
            > blocco);
}

void TestRelazioneFondazioni::corpoPerTipoEZona_data()
{
    QTest::addColumn<int>("tipoStruttura");
    QTest::addColumn<int>("zona");
    QTest::addColumn<QString>("titolo");
    QTest::addColumn<QString>("corpo");    // a line only that body writer writes
    QTest::addColumn<QString>("assente");  // a line only the kind's other body writer writes

    // The titles carry their newline, so they match up to the end of the line and can be joined to
    // the report's opening below.
    const QString ordinaria = QStringLiteral("EDIFICIO IN MURATURA ORDINARIA\n");
    const QString armata = QStringLiteral("EDIFICIO IN MURATURA ARMATA\n");
    const QString blocchi = QStringLiteral("EDIFICIO CON PARETI IN BLOCCHI CASSERO E CA DEBOLMENTE ARMATO\n");
    const QString gruppo = QStringLiteral("GRUPPO CONDIZIONI DI CARICO N.  1");
    const QString verticali = QStringLiteral("Condizione di carico carichi verticali  2");
    // The same kind appears on a seismic and on a non-seismic site, and the row's last two texts
    // tell the two bodies apart: for kind 2 they simply change places.
    QTest::newRow("ordinaria sismica") << 2 << 2 << ordinaria << gruppo << "COMBINAZIONE DI CARICO 2";
    QTest::newRow("ordinaria non sismica") << 2 << 5 << ordinaria << "COMBINAZIONE DI CARICO 2" << gruppo;
    QTest::newRow("armata sismica") << 1 << 2 << armata << "Condizione di carico n. 1" << verticali;
    QTest::newRow("armata non sismica") << 1 << 5 << armata << verticali << gruppo;
    QTest::newRow("blocchi sismica") << 0 << 3 << blocchi << "Condizione di carico n. 1" << verticali;
    QTest::newRow("blocchi non sismica") << 0 << 5 << blocchi << verticali << gruppo;
}

// One body writer per report, then the foundations.
void TestRelazioneFondazioni::corpoPerTipoEZona()
{
    QFETCH(int, tipoStruttura);
    QFETCH(int, zona);
    QFETCH(QString, titolo);
    QFETCH(QString, corpo);
    QFETCH(QString, assente);

    BancoFondazione b;
    b.w.tipoStruttura = tipoStruttura;
    b.w.calcoliOrdinaria->datiGenerali.zona = zona;

    b.r.nuovoReport();
    const QString testo = b.testo();
    QVERIFY(testo.startsWith(QStringLiteral("RELAZIONE\n\n\n") + titolo));
    // These are the last characters of the foundation section, so nothing may be written after it.
    QVERIFY(testo.endsWith(QStringLiteral("Coordinata Y............................m:     0.000\n")));
    // One heading means the section was written once; a body writer that added it too would make
    // the count 2.
    QCOMPARE(testo.count(QStringLiteral("RISULTATI FONDAZIONI")), 1);
    QCOMPARE(testo.count(titolo), 1);
    QVERIFY2(testo.contains(corpo), qPrintable(corpo));
    QVERIFY2(!testo.contains(assente), qPrintable(assente));
    // The order is compared after contains() has passed, because an index of -1 for a missing line
    // would also be less than the heading's.
    QVERIFY(testo.indexOf(corpo) < testo.indexOf(QStringLiteral("RISULTATI FONDAZIONI")));
}

void TestRelazioneFondazioni::flagRicalcoloNonToccato_data()
{
    QTest::addColumn<bool>("daRicalcolare");
    QTest::newRow("risultati superati") << true;
    QTest::newRow("risultati correnti") << false;
}

// A report after an aborted or skipped calculation must not pass its
// results off as current, nor mark current ones out of date.
void TestRelazioneFondazioni::flagRicalcoloNonToccato()
{
    QFETCH(bool, daRicalcolare);

    BancoRelazione b;
    b.e.piano(3.0).setto({0, 0}, {400, 0});
    // The flag is set after the building is laid out, so whatever the editing did to it does not
    // matter to the test.
    b.w.daRicalcolare = daRicalcolare;
    b.r.nuovoReport();
    // This proves that a report was really written; an early return would leave the flag untouched
    // too.
    QVERIFY(b.testo().contains(QStringLiteral("EDIFICIO IN MURATURA ORDINARIA")));
    QCOMPARE(bool(b.w.daRicalcolare), daRicalcolare);
}

PILASTRIX_TEST_MAIN(TestRelazioneFondazioni)
#include "tst_relazionefondazioni.moc"
