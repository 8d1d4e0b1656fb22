// The report bodies of reinforced masonry and formwork-block walls, seismic
// and under vertical loads: from results set by hand, and from buildings
// laid out and calculated in a real document window.
#include <QRegularExpression>
#include <QTextBrowser>

#include "bancorelazione.h"
#include "catturamessaggi.h"
#include "engine/pxcalcoliarmata.h"
#include "engine/pxcalcoliblocchi.h"
#include "engine/pxcalcoliordinaria.h"
#include "model/customgraphicfloor.h"
#include "model/tsetto.h"
#include "report/reportwindow.h"
#include "testmain.h"

namespace {

constexpr int blocchi = 0;
constexpr int armata = 1;

// The date line changes with every report.
QString senzaData(QString testo)
{
    QStringList righe = testo.split(QLatin1Char('\n'));
    for (int i = 0; i + 1 < righe.size(); ++i)
        if (righe[i].startsWith(QLatin1String("Documento: "))) {
            righe[i + 1] = QStringLiteral("<data>");
            break;
        }
    return righe.join(QLatin1Char('\n'));
}

// The text of group c: from its heading to the next one or the end.
QString gruppo(const QString& testo, int c)
{
    const QString titolo = QStringLiteral("GRUPPO CONDIZIONI DI CARICO N.%1\n").arg(c, 3);
    const int inizio = testo.indexOf(titolo);
    if (inizio < 0)
        return {};
    int fine = testo.indexOf(QStringLiteral("GRUPPO CONDIZIONI DI CARICO N."), inizio + titolo.size());
    if (fine < 0)
        fine = testo.size();
    return testo.mid(inizio, fine - inizio);
}

// The headings of the sections in the order they stand, one letter each:
// P(iano), A(rmature), O(rtogonale), T(aglio), I(nstabilità),
// E(sercizio), C(ondizione di carico).
QString ordineSezioni(const QString& testo)
{
    static const QRegularExpression titoli(QStringLiteral(
        "^(Piano n\\.|PRESSOFLESSIONE:|PRESSOFLESSIONE ORTOGONALE|VERIFICA A TAGLIO|VERIFICA INSTABILITA'|"
        "VERIFICA ALLO STATO LIMITE|Condizione di carico n\\.)"),
        QRegularExpression::MultilineOption);
    QString ordine;
    auto it = titoli.globalMatch(testo);
    while (it.hasNext()) {
        const QString t = it.next().captured(1);
        if (t.startsWith(QLatin1String("Piano")))
            ordine += QLatin1Char('P');
        else if (t == QLatin1String("PRESSOFLESSIONE:"))
            ordine += QLatin1Char('A');
        else if (t.startsWith(QLatin1String("PRESSOFLESSIONE ORT")))
            ordine += QLatin1Char('O');
        else if (t.endsWith(QLatin1String("TAGLIO")))
            ordine += QLatin1Char('T');
        else if (t.endsWith(QLatin1String("'")))
            ordine += QLatin1Char('I');
        else if (t.endsWith(QLatin1String("LIMITE")))
            ordine += QLatin1Char('E');
        else
            ordine += QLatin1Char('C');
    }
    return ordine;
}

bool calcola(MainWindow& w)
{
    CatturaMessaggi messaggi(QMessageBox::Ok);
    w.FaiCalcoliNecessari();
    return !w.daRicalcolare && messaggi.quanti() == 0;
}

// Three walls of one floor: the first passes every check of every
// condition, the second fails every check of condition `fallita` only.
void risultatiSetti(const QVector<Tsetto*>& setti, int fallita)
{
    for (int k = 0; k < setti.size(); ++k) {
        RisultatiSetto& r = setti[k]->risultati;
        r.RigidX = 12345.4 - 1000.0 * k;
        r.RigidY = 2345.6 + 100.0 * k;
        for (int c = 0; c < 4; ++c) {
            const bool cade = k == 1 && c + 1 == fallita;
            r.TX[c] = 1.25 + c;
            r.TY[c] = -0.5 - k;
            r.MX[c] = 0.5 * k;
            r.MY[c] = -1.75 + c;
            r.N[c] = 12.0 + k + c;
            r.CsPressoflessione[c] = cade ? 0.5 : 2.0;
            DatiArmatura& a = r.datiArmatura;
            a.numeroFerriEstremita[c] = 1.0;
            a.areaFerriEstremita[c] = 2.01;
            a.NUltimo[c] = 150000.0;
            a.MUltimo[c] = 400000.0;
            a.NUltimoOrtogonale[c] = 140000.0;
            a.MUltimoOrtogonale[c] = 300000.0;
            a.verificatoOrtogonale[c] = !cade;
            r.datiOrtogonale.sforzoNormaleOrt[c] = 11.0 + c;
            r.CsOrtogonale[c] = cade ? 0.8 : 1.5;
            DatiTaglio& t = r.datiTaglio[c];
            t.slot[1] = 35.5;
            t.slot[2] = 3.0;
            t.slot[4] = cade ? 1.0 : 20.0;
            // Formwork blocks: the bars' and the strut's resistance.
            t.slot[7] = cade ? 1.0 : 22.5;
            t.slot[8] = cade ? 1.25 : 20.0;
            t.verificato = !cade;
            DatiInstabilita& i = r.datiInstabilita;
            i.rapportoNAfcd[c] = 0.04;
            i.snellezzaLimite[c] = 130.9;
            i.snellezza[c] = 34.64;
            i.CsInstabilita[c] = cade ? 0.9 : 3.779;
        }
        r.datiArmatura.numeroFerriDiffusi = 12;
        r.datiArmatura.areaFerriDiffusi = 6.79;
    }
}

// A formwork-block building with its seismic results set by hand: the first
// floor of the list is deleted, the next holds three live walls and a
// deleted one, the floor above has no rigid slab and one wall, the top one
// has no walls. Condition 2 fails one wall of the rigid floor.
struct Sismico : BancoRelazione {
    CustomGraphicFloor* terra = nullptr;
    CustomGraphicFloor* primo = nullptr;

    explicit Sismico(int tipoStruttura = blocchi)
    {
        w.setWindowTitle(QStringLiteral("prova.pltw"));
        w.tipoStruttura = tipoStruttura;
        w.setNormativa(0);
        motoreDelTipo().calcoloSismico = true;
        e.piano(3.0).setto({0, 0}, {400, 0}).cancellato();
        e.piano(3.0).setto({0, 0}, {400, 0}).setto({0, 0}, {0, 500}).setto({400, 0}, {400, 500});
        e.setto({0, 250}, {400, 250});
        e.ultimoSetto()->cancellato = true;
        terra = e.ultimoPiano();
        e.piano(6.0).setto({0, 0}, {400, 0}).flessibile();
        primo = e.ultimoPiano();
        e.piano(9.0);
        terra->nome = QStringLiteral("Terra");
        primo->nome = QStringLiteral("Primo");
        risultatiSetti(e.settiDi(1).mid(0, 3), 2);
        risultatiSetti(e.settiDi(2), 0);
        for (int c = 0; c < 4; ++c) {
            for (CustomGraphicFloor* p : {terra, primo}) {
                RisultatiPiano& r = p->risultati;
                const double su = p == primo ? 1.0 : 0.0;
                r.pesoPiano[c] = 120.5 - 40.0 * su;
                r.Xrigid = 2.0 + su;
                r.Yrigid = 2.5;
                r.XmassaCond[c] = 2.1;
                r.YmassaCond[c] = 2.4 + 0.1 * c;
                r.Ex[c] = 0.1 - su;
                r.Ey[c] = -0.1 + 0.1 * c;
                r.forzaPiano[c] = 10.0 + 5.0 * su + c;
                r.taglioPiano[c] = 25.0 - 10.0 * su + c;
                r.deformazionePiano[c] = 0.0045 + 0.002 * su;
            }
        }
        PXcalcoli& o = *w.calcoliOrdinaria;
        TGeneraliOrdNTE& g = o.datiGenerali;
        g.Ti = 0.3;
        g.st = 1.2;
        g.fs = 2.8;
        g.agMax = 0.16;
        TGeneraliOrdNTE::Spettro& sp = g.ParametriSpettro;
        sp.TC = 0.45;
        sp.Se = 0.25;
        sp.Sve = 0.11;
        sp.SeSLE = 0.4;
        sp.SveSLE = 0.18;
        sp.Ss = 1.35;
        sp.lambda = 0.85;
        o.tuttoVerificato = false;
        o.PGAclv = 0.2;
        PXcalcoli& m = motoreDelTipo();
        m.dimensioneX = 4.3;
        m.dimensioneY = 5.3;
        m.eccAccidentaleX = 0.215;
        m.eccAccidentaleY = 0.265;
        for (int c = 0; c < 4; ++c)
            m.totaliSismici.taglioBase[c] = 40.0 + c;
    }

    PXcalcoli& motoreDelTipo()
    {
        return w.tipoStruttura == blocchi ? static_cast<PXcalcoli&>(*w.calcoliBlocchi)
                                          : static_cast<PXcalcoli&>(*w.calcoliArmata);
    }
};

}  // namespace

class TestRelazioneArmata : public QObject
{
    Q_OBJECT

private slots:
    void relazioneSismica();
    void dopoIlCalcolo_data();
    void dopoIlCalcolo();
    void edificioNonVerificato_data();
    void edificioNonVerificato();
    void avvisoPeriodo_data();
    void avvisoPeriodo();
    void interruttori_data();
    void interruttori();
    void senzaCalcoloSismico();
    void relazioneVerticale();
    void verticaleDopoIlCalcolo_data();
    void verticaleDopoIlCalcolo();
    void pianoFlessibileCalcolato_data();
    void pianoFlessibileCalcolato();
};

// The whole body, with the verdicts of each group and their colours.
void TestRelazioneArmata::relazioneSismica()
{
    Sismico b;
    b.w.calcoliOrdinaria->cond = 3;
    b.r.FaiterisArmNTE2005();
    const QString testo = b.testo();
    QCOMPARE(senzaData(testo), leggiDati(QStringLiteral("relazione_armata.txt")));
    // The writer keeps its own group number.
    QCOMPARE(b.w.calcoliOrdinaria->cond, 3);

    QCOMPARE(coloreDi(b.r, QStringLiteral("ATTENZIONE! EDIFICIO NON VERIFICATO")), rosso);
    QCOMPARE(coloreDi(b.r, QStringLiteral("Piano n.")), nero);
    QCOMPARE(coloreDi(b.r, QStringLiteral(" NON VERIFICATA!")), nero);
    const QTextCursor titolo = vistaDi(b.r)->document()->find(QStringLiteral("EDIFICIO CON PARETI"));
    QCOMPARE(titolo.charFormat().fontPointSize(), 12.0);
}

void TestRelazioneArmata::dopoIlCalcolo_data()
{
    QTest::addColumn<int>("tipoStruttura");
    QTest::addColumn<int>("sismaVerticale");
    QTest::newRow("blocchi") << blocchi << 0;
    QTest::newRow("blocchi, sisma verticale") << blocchi << 1;
    QTest::newRow("armata") << armata << 0;
    QTest::newRow("armata, sisma verticale") << armata << 1;
}

// Every section in its place in every group, the indicators once at the
// end and the foundations after them.
void TestRelazioneArmata::dopoIlCalcolo()
{
    QFETCH(int, tipoStruttura);
    QFETCH(int, sismaVerticale);
    BancoRelazione b;
    const Edificio e = edificioDueLivelli(b.w);
    b.w.tipoStruttura = tipoStruttura;
    b.w.calcoliOrdinaria->datiGenerali.sismaVerticale = sismaVerticale;
    QVERIFY(calcola(b.w));
    b.w.calcoliOrdinaria->cond = 1;

    b.r.nuovoReport();
    const QString testo = b.testo();
    QCOMPARE(b.w.calcoliOrdinaria->cond, 1);
    QVERIFY(testo.startsWith(QStringLiteral("RELAZIONE\n\n\n")
                             + (tipoStruttura == blocchi
                                    ? QStringLiteral("EDIFICIO CON PARETI IN BLOCCHI CASSERO E CA DEBOLMENTE ARMATO\n")
                                    : QStringLiteral("EDIFICIO IN MURATURA ARMATA\n"))));
    const int gruppi = sismaVerticale ? 4 : 2;
    QCOMPARE(testo.count(QStringLiteral("GRUPPO CONDIZIONI DI CARICO N.")), gruppi);
    QCOMPARE(testo.count(QStringLiteral("Sve/g spettro")), sismaVerticale ? 2 : 0);
    const QString piano = tipoStruttura == blocchi ? QStringLiteral("PAOTIE") : QStringLiteral("PAOTE");
    for (int c = 1; c <= gruppi; ++c) {
        const QString g = gruppo(testo, c);
        QCOMPARE(ordineSezioni(g), piano + piano + QLatin1Char('C'));
        QVERIFY(g.contains(QStringLiteral("Condizione di carico n.%1\n").arg(c, 2)));
        QCOMPARE(g.count(QStringLiteral("Azione sismica al piano ")), 2);
        // The calculation's values of this group's condition.
        const Tsetto* s = e.settoDi(1, 0);
        QVERIFY(g.contains(QStringLiteral("   1  %1  %2  %3")
                               .arg(s->risultati.RigidX, 7, 'f', 0)
                               .arg(s->risultati.RigidY, 7, 'f', 0)
                               .arg(s->risultati.TX[c - 1], 7, 'f', 3)));
    }
    QCOMPARE(testo.count(QStringLiteral("INDICATORI GLOBALI DI SICUREZZA")), 1);
    QVERIFY(testo.indexOf(QStringLiteral("INDICATORI GLOBALI"))
            > testo.lastIndexOf(QStringLiteral("Condizione di carico n.")));
    QVERIFY(testo.indexOf(QStringLiteral("RISULTATI FONDAZIONI")) > testo.indexOf(QStringLiteral("INDICATORI GLOBALI")));
}

void TestRelazioneArmata::edificioNonVerificato_data()
{
    QTest::addColumn<int>("tipoStruttura");
    QTest::newRow("blocchi") << blocchi;
    QTest::newRow("armata") << armata;
}

// A building the calculation fails shows the failure in a wall row, a floor
// verdict and a group verdict: a wall failed by any criterion of the
// calculation is marked.
void TestRelazioneArmata::edificioNonVerificato()
{
    QFETCH(int, tipoStruttura);
    BancoRelazione b;
    b.e.piano(3.0)
        .setto({0, 0}, {400, 0}, 20)
        .carico(Edificio::rettangolo(0, 0, 400, 2000), 40.0, 20.0, 20.0)
        .setto({0, 0}, {0, 400}, 20)
        .setto({400, 0}, {400, 400}, 20);
    b.w.tipoStruttura = tipoStruttura;
    QVERIFY(calcola(b.w));
    QVERIFY(!b.w.calcoliOrdinaria->tuttoVerificato);

    b.r.nuovoReport();
    const QString testo = b.testo();
    QVERIFY(testo.contains(QStringLiteral("ATTENZIONE! EDIFICIO NON VERIFICATO\n")));
    QVERIFY(testo.contains(QStringLiteral("\nNON VERIFICATO\n")));
    QVERIFY(testo.contains(QStringLiteral(" NON VERIFICATA!\n")));
    QVERIFY(testo.contains(QRegularExpression(QStringLiteral("^ +\\d+ .*\\* ?$"), QRegularExpression::MultilineOption)));
}

void TestRelazioneArmata::avvisoPeriodo_data()
{
    QTest::addColumn<int>("tipoStruttura");
    QTest::addColumn<double>("Ti");
    QTest::addColumn<bool>("avviso");
    QTest::newRow("blocchi, Ti < Tc") << blocchi << 0.449 << false;
    QTest::newRow("blocchi, Ti = Tc") << blocchi << 0.45 << false;
    QTest::newRow("blocchi, Ti > Tc") << blocchi << 0.451 << true;
    QTest::newRow("armata, Ti > Tc") << armata << 0.6 << true;
}

void TestRelazioneArmata::avvisoPeriodo()
{
    QFETCH(int, tipoStruttura);
    QFETCH(double, Ti);
    QFETCH(bool, avviso);
    Sismico b(tipoStruttura);
    b.w.calcoliOrdinaria->datiGenerali.Ti = Ti;

    b.r.FaiterisArmNTE2005();
    const QString testo = b.testo();
    const QString righe = QStringLiteral("Periodo dello spettro Tc............... s:      0.450\n"
                                         "ATTENZIONE: primo periodo della struttura > Tc!\n"
                                         "Il sistema costruttivo Kastelbloc non è applicabile.\n"
                                         "Se/g spettro");
    QCOMPARE(testo.contains(righe), avviso);
    QCOMPARE(testo.contains(QStringLiteral("ATTENZIONE: primo periodo")), avviso);
    if (avviso)
        QCOMPARE(coloreDi(b.r, QStringLiteral("ATTENZIONE: primo periodo")), nero);
}

void TestRelazioneArmata::interruttori_data()
{
    QTest::addColumn<int>("tipoStruttura");
    QTest::addColumn<bool>("pressoflessione");
    QTest::addColumn<bool>("ortogonale");
    QTest::addColumn<bool>("taglio");
    QTest::addColumn<QString>("ordine");  // of one group, as ordineSezioni reads it
    QTest::addColumn<bool>("verificata");  // group 2, which fails every check

    QTest::newRow("blocchi, nessuna verifica") << blocchi << false << false << false << "PEPEC" << true;
    QTest::newRow("blocchi, solo taglio") << blocchi << false << false << true << "PTIEPTIEC" << false;
    QTest::newRow("blocchi, senza taglio") << blocchi << true << true << false << "PAOEPAOEC" << false;
    QTest::newRow("armata, solo taglio") << armata << false << false << true << "PTEPTEC" << false;
    QTest::newRow("armata, solo ortogonale") << armata << false << true << false << "POEPOEC" << false;
}

// The switches choose the sections; the drift check is always there and
// the group verdict counts only the sections written.
void TestRelazioneArmata::interruttori()
{
    QFETCH(int, tipoStruttura);
    QFETCH(bool, pressoflessione);
    QFETCH(bool, ortogonale);
    QFETCH(bool, taglio);
    QFETCH(QString, ordine);
    QFETCH(bool, verificata);
    Sismico b(tipoStruttura);
    // Only the rigid floor, where condition 2 fails.
    b.primo->rigido = true;
    risultatiSetti(b.e.settiDi(2), 0);
    b.w.verificaPressoflessione = pressoflessione;
    b.w.verificaOrtogonale = ortogonale;
    b.w.verificaTaglio = taglio;
    b.w.verificaRibaltamento = true;

    b.r.FaiterisArmNTE2005();
    const QString testo = b.testo();
    QCOMPARE(ordineSezioni(gruppo(testo, 1)), ordine);
    QVERIFY(gruppo(testo, 1).contains(QStringLiteral("Condizione di carico n. 1\n VERIFICATA\n")));
    QCOMPARE(gruppo(testo, 2).contains(QStringLiteral("Condizione di carico n. 2\n VERIFICATA\n")), verificata);
    QCOMPARE(gruppo(testo, 2).contains(QStringLiteral("Condizione di carico n. 2\n NON VERIFICATA!\n")), !verificata);
    // This report has no overturning check.
    QVERIFY(!testo.contains(QStringLiteral("RIBALTAMENTO")));
}

// No seismic run of either engine: the building's weight and horizontal
// actions, the combinations of groups 1 and 2, no floor data or tables of
// actions; the checks, drift and verdicts as ever.
void TestRelazioneArmata::senzaCalcoloSismico()
{
    Sismico b(armata);
    b.w.calcoliArmata->calcoloSismico = false;
    b.w.calcoliArmata->totaliSismici.pesoTotaleEdificio[0] = 245.678;
    b.w.calcoliArmata->totaliVento.forzaVentoX = 1.5;
    b.w.calcoliArmata->totaliVento.forzaVentoY = 2.25;

    b.r.FaiterisArmNTE2005();
    const QString testo = b.testo();
    QVERIFY(testo.contains(QStringLiteral("______\n\n\n"
                                          "Peso totale dell'edificio.........t: 245.68\n"
                                          "Azione orizzontale totale X.......t:  1.50\n"
                                          "Azione orizzontale totale Y.......t:  2.25\n\n\n")));
    QVERIFY(!testo.contains(QStringLiteral("periodo di vibrazione")));
    QVERIFY(gruppo(testo, 1).contains(QStringLiteral(
        "COMBINAZIONE DI CARICO 1 = 1.3 G1 + 1.5 G2 + 1.5 V + 1.5Q  eps\n"
        "Carichi permanenti + Vento + Accidentale ridotto\n")
        + QString(86, QLatin1Char('-')) + QStringLiteral("\n\nATTENZIONE! EDIFICIO NON VERIFICATO\n")));
    QVERIFY(gruppo(testo, 2).contains(QStringLiteral("COMBINAZIONE DI CARICO 2 = 1.3 G1 + 1.5 G2 + 1.5 Q\n"
                                                     "Carichi permanenti + Accidentale\n")
                                      + QString(69, QLatin1Char('-')) + QStringLiteral("\n\n\n")));
    QVERIFY(!testo.contains(QStringLiteral("Sisma in direzione")));
    QVERIFY(!testo.contains(QStringLiteral("Piano n.")));
    QVERIFY(!testo.contains(QStringLiteral("SOLLECITAZIONI")));
    QCOMPARE(ordineSezioni(gruppo(testo, 1)), QStringLiteral("AOTEAOTEC"));
    QCOMPARE(testo.count(QStringLiteral("INDICATORI GLOBALI")), 1);
}

// Formwork blocks under vertical loads, with results set by hand: the
// instability of the floor without a rigid slab fails the condition.
void TestRelazioneArmata::relazioneVerticale()
{
    Sismico b(blocchi);
    b.w.calcoliBlocchi->calcoloSismico = false;
    b.w.calcoliOrdinaria->datiGenerali.zona = 5;
    risultatiSetti(b.e.settiDi(1).mid(0, 3), 0);
    b.w.calcoliOrdinaria->tuttoVerificato = true;
    b.w.calcoliOrdinaria->cond = 4;

    b.r.FaiterisArmNTE2005Verticale();
    QCOMPARE(senzaData(b.testo()), leggiDati(QStringLiteral("relazione_armata_verticale.txt")));
    QCOMPARE(b.w.calcoliOrdinaria->cond, 4);
    const QTextCursor titolo = vistaDi(b.r)->document()->find(QStringLiteral("EDIFICIO CON PARETI"));
    QCOMPARE(titolo.charFormat().fontPointSize(), 14.0);
}

void TestRelazioneArmata::verticaleDopoIlCalcolo_data()
{
    QTest::addColumn<int>("tipoStruttura");
    QTest::addColumn<bool>("pressoflessione");
    QTest::addColumn<QString>("ordine");
    QTest::newRow("blocchi") << blocchi << true << "PAIPAI";
    // The instability check needs no switch.
    QTest::newRow("blocchi, senza pressoflessione") << blocchi << false << "PIPI";
    QTest::newRow("armata") << armata << true << "PAPA";
    QTest::newRow("armata, senza pressoflessione") << armata << false << "PP";
}

void TestRelazioneArmata::verticaleDopoIlCalcolo()
{
    QFETCH(int, tipoStruttura);
    QFETCH(bool, pressoflessione);
    QFETCH(QString, ordine);
    BancoRelazione b;
    edificioDueLivelli(b.w);
    b.w.tipoStruttura = tipoStruttura;
    b.w.calcoliOrdinaria->datiGenerali.zona = 5;
    b.w.verificaPressoflessione = pressoflessione;
    QVERIFY(calcola(b.w));
    b.w.calcoliOrdinaria->cond = 1;

    b.r.nuovoReport();
    const QString testo = b.testo();
    QCOMPARE(b.w.calcoliOrdinaria->cond, 1);
    QCOMPARE(ordineSezioni(testo), ordine);
    const QString titolo = tipoStruttura == blocchi
                               ? QStringLiteral("EDIFICIO CON PARETI IN BLOCCHI CASSERO E CA DEBOLMENTE ARMATO\n\n\n")
                               : QStringLiteral("EDIFICIO IN MURATURA ARMATA\n\n");
    QVERIFY(testo.startsWith(QStringLiteral("RELAZIONE\n\n\n") + titolo + QStringLiteral("Norme Tecniche")));
    // The weight of the vertical loads, condition 2.
    const CustomGraphicFloor* piano = b.w.piani[0];
    QVERIFY(testo.contains(QStringLiteral("Peso del piano...................t: %1\n")
                               .arg(piano->risultati.pesoPiano[1], 5, 'f', 2)));
    // The condition fails with the first failing floor verdict, and only
    // then; the foundations follow.
    const bool verificata = !testo.contains(QStringLiteral("\nNON VERIFICATO\n"));
    QVERIFY(testo.contains(QStringLiteral("\nCondizione di carico carichi verticali  2\n")
                           + (verificata ? QStringLiteral(" VERIFICATA\n") : QStringLiteral(" NON VERIFICATA!\n"))
                           + QStringLiteral("\n\nRISULTATI FONDAZIONI")));
    QCOMPARE(testo.count(QStringLiteral("Condizione di carico carichi verticali")), 1);
}

void TestRelazioneArmata::pianoFlessibileCalcolato_data()
{
    QTest::addColumn<int>("tipoStruttura");
    QTest::addColumn<int>("zona");
    QTest::newRow("armata") << armata << 2;
    QTest::newRow("blocchi") << blocchi << 2;
    QTest::newRow("armata, carichi verticali") << armata << 5;
}

// A floor without a rigid slab is not checked: the calculation counts its
// walls as failed, so the building verdict at the top, the floor verdicts,
// the row marks and the wall colours all say so.
void TestRelazioneArmata::pianoFlessibileCalcolato()
{
    QFETCH(int, tipoStruttura);
    QFETCH(int, zona);
    BancoRelazione b;
    const Edificio e = edificioDueLivelli(b.w, true);
    b.w.tipoStruttura = tipoStruttura;
    b.w.calcoliOrdinaria->datiGenerali.zona = zona;
    QVERIFY(calcola(b.w));
    QVERIFY(!b.w.calcoliOrdinaria->tuttoVerificato);
    b.r.nuovoReport();
    const QString testo = b.testo();
    QVERIFY(testo.contains(QStringLiteral("\nATTENZIONE! EDIFICIO NON VERIFICATO\n")));
    QVERIFY(!testo.contains(QStringLiteral("\nEDIFICIO VERIFICATO\n")));
    QVERIFY(testo.contains(QStringLiteral("Il piano non è rigido.")));
    QVERIFY(testo.contains(QStringLiteral("\nNON VERIFICATO\n")));
    // The walls of the flexible floor take the lowest colour band, and
    // their results hold no resistance of an earlier run.
    const CustomGraphicFloor* flessibile = b.w.piani[1];
    QVERIFY(!flessibile->rigido);
    for (const Tsetto* s : e.settiDi(1)) {
        QCOMPARE(s->classeColore, 2);
        for (int c = 0; c < 4; ++c) {
            if (zona == 5 && c != 1)
                continue;
            QCOMPARE(s->risultati.CsPressoflessione[c], 0.0);
            QCOMPARE(s->risultati.datiArmatura.MUltimo[c], 0.0);
            QVERIFY(!s->risultati.datiTaglio[c].verificato || zona == 5);
        }
    }
}

PILASTRIX_TEST_MAIN(TestRelazioneArmata)
#include "tst_relazionearmata.moc"
