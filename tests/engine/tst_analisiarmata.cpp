// The analyses of reinforced masonry and of formwork-block walls, seismic
// and non-seismic, run whole on buildings laid out in a document window.
#include <QtTest>

#include <cmath>
#include <functional>

#include "app/mainwindow.h"
#include "catturamessaggi.h"
#include "edificio.h"
#include "risultatinonfiniti.h"
#include "engine/pxcalcoliarmata.h"
#include "engine/pxcalcoliblocchi.h"
#include "engine/pxcalcoliordinaria.h"
#include "model/customgraphicfloor.h"
#include "model/tipoelemento.h"
#include "model/tmateriale.h"
#include "model/tsetto.h"
#include "testmain.h"

namespace {

// The data tables hold these values as int, and verticaleDopoSismica reaches the non-seismic run
// by adding 1 to the seismic one, so each pair must stay adjacent and in this order.
enum Analisi { ArmataSismica, ArmataVerticale, BlocchiSismica, BlocchiVerticale };

bool sismica(int a)
{
    return a == ArmataSismica || a == BlocchiSismica;
}

// Returns the window's own engine, not a copy: what a test sets through the reference, such as
// cond or limiteSpostamento, is what the run finds. The seismic and the non-seismic analysis of
// one kind share an engine, so flags left by the first are met by the second.
PXcalcoli& motoreDi(MainWindow& w, int a)
{
    if (a == ArmataSismica || a == ArmataVerticale)
        return *w.calcoliArmata;
    return *w.calcoliBlocchi;
}

// What the recalculation does around a run: the site, the period, the
// flags it clears.
void esegui(MainWindow& w, int a)
{
    // The general data live on the ordinary-masonry engine whichever engine runs, which is why the
    // tests read the spectrum from there.
    TGeneraliOrdNTE& g = w.calcoliOrdinaria->datiGenerali;
    PXcalcoli& m = motoreDi(w, a);
    w.tipoStruttura = (a == ArmataSismica || a == ArmataVerticale) ? 1 : 0;
    // Cleared before the run, so that a true value afterwards can only come from this run.
    m.annullaCalcolo = false;
    g.zona = sismica(a) ? 2 : 5;
    if (sismica(a)) {
        // Raised for seismic runs but not lowered for the others: the non-seismic analysis has to
        // do that itself, and verticaleDopoSismica checks it.
        m.calcoloSismico = true;
        m.CalcolaPeriodoAltezza();
    }
    switch (a) {
    case ArmataSismica:
        w.calcoliArmata->CalcolaNTE2005Arm();
        break;
    case ArmataVerticale:
        w.calcoliArmata->CalcolaNTE2005ArmVerticale();
        break;
    case BlocchiSismica:
        w.calcoliBlocchi->CalcolaNTE2005Arm();
        break;
    case BlocchiVerticale:
        w.calcoliBlocchi->CalcolaNTE2005ArmVerticale();
        break;
    }
}

// Calls riga once for each of the four analyses and leaves the adding of the row to it, so a test
// can put other columns before the analysis, as completa_data does with the building.
void aggiungiAnalisi(const char* nome, const std::function<void(const QByteArray&, int)>& riga)
{
    const QByteArray base(nome);
    riga(base + " armata sismica", ArmataSismica);
    riga(base + " armata verticale", ArmataVerticale);
    riga(base + " blocchi sismica", BlocchiSismica);
    riga(base + " blocchi verticale", BlocchiVerticale);
}

using Costruttore = std::function<void(MainWindow&)>;

void dueLivelli(MainWindow& w)
{
    edificioDueLivelli(w);
}

// The awkward cases together: a wall of no length, a floor with walls
// along X only, a live floor without walls and a deleted floor with walls.
void casiLimite(MainWindow& w)
{
    Edificio e(w);
    e.piano(3.0)
        .setto({0, 0}, {500, 0})
        .carico(Edificio::rettangolo(0, 0, 500, 400), 0.5, 0.2, 0.3)
        .setto({0, 400}, {500, 400})
        .setto({0, 0}, {0, 400})
        .setto({500, 0}, {500, 400})
        .setto({250, 200}, {250, 200});
    e.piano(6.0).setto({0, 0}, {500, 0}).setto({0, 400}, {500, 400});
    e.piano(7.5);
    // The deleted floor keeps its wall, so a loop over piani has to test cancellato before it
    // expects results there.
    e.piano(9.0).setto({0, 0}, {500, 0}).cancellato();
}

// Nothing weighs and nothing is loaded: every axial force is 0.
void senzaPeso(MainWindow& w)
{
    w.materiali[0]->Pesospec = 0.0;
    Edificio(w).piano(3.0).setto({0, 0}, {400, 0}).setto({0, 0}, {0, 300}).setto({400, 0}, {400, 300});
}


// Groups that only the ordinary-masonry analyses write; these runs neither
// write nor read them.
bool soloOrdinaria(const char* nome)
{
    // Names are matched by their beginning, so one entry covers a whole group of results.
    for (const char* p : {"datiPushoverSetto", "datiPressoflessione", "minimiPiano", "datiOrtogonale.sigmaMediaOrt",
                          "datiOrtogonale.sforzoUltimoOrt"})
        if (qstrncmp(nome, p, qstrlen(p)) == 0)
            return true;
    // 17 is the length of "datiPushoverPiano". That group is left out except for
    // forzaReattivaPiano, whose name is compared whole: the colour classes use it, so a value left
    // by an earlier analysis would matter.
    return qstrncmp(nome, "datiPushoverPiano", 17) == 0 && qstrcmp(nome, "datiPushoverPiano.forzaReattivaPiano") != 0;
}

// Every number of the building that these runs leave or read, with the
// verdicts and colour classes, in a fixed order.
QVector<double> risultati(const MainWindow& w)
{
    QVector<double> v;
    // Filters by name while perOgniNumero goes through the numbers, so two buildings of the same
    // layout give vectors that can be compared entry by entry.
    auto prendi = [&v](const char* nome, double x) {
        if (!soloOrdinaria(nome))
            v << x;
    };
    for (const CustomGraphicFloor* p : w.piani) {
        perOgniNumero(p->risultati, prendi);
        for (const QGraphicsItem* f : p->childItems()) {
            // The children of a floor need not be walls, and static_cast checks nothing, so the
            // type is tested first here and in the loops below.
            if (!eDiTipo(f, TipoElemento::Tsetto))
                continue;
            const auto* s = static_cast<const Tsetto*>(f);
            const RisultatiSetto& r = s->risultati;
            perOgniNumero(r, prendi);
            // The verdicts are turned into numbers, so that a flipped one shows up as a difference
            // in the vector.
            for (int c = 0; c < 4; ++c)
                v << double(r.datiTaglio[c].verificato) << double(r.datiArmatura.verificatoOrtogonale[c]);
            v << double(r.datiArmatura.numeroFerriDiffusi) << double(s->classeColore);
        }
    }
    const RisultatiFondazioni& f = w.pianoFondazioni->risultatiFondazioni;
    for (int c = 0; c < 4; ++c)
        v << f.pressioneMax[c] << f.pressioneMin[c];
    const PXcalcoli& o = *w.calcoliOrdinaria;
    v << o.PGAcld << double(o.tuttoVerificato) << o.datiGenerali.ParametriSpettro.Se
      << o.datiGenerali.ParametriSpettro.lambda;
    return v;
}

// What a non-seismic run leaves: condition 2, and the values that belong
// to no condition, in a fixed order. The other conditions, and the shear
// factor that it does not compute, keep what earlier runs left.
QVector<double> risultatiVerticali(const MainWindow& w)
{
    // Conditions are counted from 1 and arrays from 0, so condition 2 is index 1.
    const int k = 1;
    QVector<double> v;
    for (const CustomGraphicFloor* p : w.piani) {
        const RisultatiPiano& rp = p->risultati;
        v << rp.taglioPiano[k] << rp.Jr[k] << rp.Xrigid << rp.Yrigid << rp.Ex[k] << rp.Ey[k];
        for (const auto& c : rp.datiPushoverPiano.forzaReattivaPiano)
            v << c[0] << c[1];
        for (const QGraphicsItem* f : p->childItems()) {
            if (!eDiTipo(f, TipoElemento::Tsetto))
                continue;
            const auto* s = static_cast<const Tsetto*>(f);
            const RisultatiSetto& r = s->risultati;
            const DatiArmatura& a = r.datiArmatura;
            const DatiInstabilita& d = r.datiInstabilita;
            // Arrays by condition are read at k alone. Values without an index, such as RigidX or
            // sigma0, are shared by the conditions, so they have to come out the same whatever
            // analysis ran before.
            v << r.caricoPermanente << r.caricoVariabile << r.RigidX << r.RigidY << r.sigma0 << r.TX[k] << r.TY[k]
              << r.MX[k] << r.MY[k] << r.N[k] << r.CsPressoflessione[k]
              << a.numeroFerriEstremita[k] << a.areaFerriEstremita[k] << a.NUltimo[k] << a.MUltimo[k]
              << a.numeroFerriDiffusi << a.areaFerriDiffusi << d.rapportoNAfcd[k] << d.snellezzaLimite[k]
              << d.snellezza[k] << d.CsInstabilita[k] << d.raggioInerzia << d.lunghezzaLibera
              << double(s->classeColore);
            for (int sezione = 0; sezione < 3; ++sezione)
                v << r.NSezione[k][sezione] << r.Es[k][sezione] << r.Ea[k][sezione] << r.Ev[k][sezione]
                  << r.Eb[k][sezione];
            // Taken for every condition, unlike the arrays above.
            for (double cs : r.CsRibaltamento)
                v << cs;
        }
    }
    const RisultatiFondazioni& f = w.pianoFondazioni->risultatiFondazioni;
    v << f.pressioneMax[k] << f.pressioneMin[k] << double(w.calcoliOrdinaria->tuttoVerificato);
    return v;
}

// Sets every check result of the walls of floor i and its drift to `x`.
void segnaPiano(MainWindow& w, int i, double x)
{
    // The mark is a number the caller can recognise after a run: where it is still there, the run
    // has not written.
    RisultatiPiano& rp = w.piani[i]->risultati;
    // deformazionePianoY is not marked, so a test can look for the mark only in the other two.
    for (int c = 0; c < 4; ++c)
        rp.deformazionePiano[c] = rp.deformazionePianoX[c] = x;
    for (QGraphicsItem* f : w.piani[i]->childItems()) {
        if (!eDiTipo(f, TipoElemento::Tsetto))
            continue;
        auto* s = static_cast<Tsetto*>(f);
        RisultatiSetto& r = s->risultati;
        // A starting class for the run to replace; solaiFlessibili expects 2 in its place on the
        // flexible floor.
        s->classeColore = 3;
        for (int c = 0; c < 4; ++c) {
            r.CsPressoflessione[c] = r.CsOrtogonale[c] = x;
            r.datiArmatura.numeroFerriEstremita[c] = r.datiArmatura.MUltimo[c] = x;
            r.datiTaglio[c].slot[4] = x;
            r.datiInstabilita.CsInstabilita[c] = x;
        }
    }
}

} // namespace

// Test data travel through Qt's metatype system, which must be told about this type before
// addColumn and QFETCH can use it. The macro has to stand at global scope, hence after the
// namespace is closed.
Q_DECLARE_METATYPE(Costruttore)

class TestAnalisiArmata : public QObject
{
    Q_OBJECT

private slots:
    void completa_data();
    void completa();
    void indipendenteDaOrdinaria_data();
    void indipendenteDaOrdinaria();
    void semeDelTaglio();
    void pianoInterrato_data();
    void pianoInterrato();
    void senzaSostegno_data();
    void senzaSostegno();
    void solaiFlessibili_data();
    void solaiFlessibili();
    void tuttiFlessibili();
    void derivaColLimiteDelMotore_data();
    void derivaColLimiteDelMotore();
    void verticaleDopoSismica_data();
    void verticaleDopoSismica();
    void amplificazioneTaglio();
};

void TestAnalisiArmata::completa_data()
{
    QTest::addColumn<Costruttore>("costruisci");
    QTest::addColumn<int>("analisi");
    const std::pair<const char*, Costruttore> edifici[] = {
        {"due livelli", dueLivelli}, {"casi limite", casiLimite}, {"senza peso", senzaPeso}};
    for (const auto& [nome, costruttore] : edifici) {
        // C++17 does not let a lambda capture a structured binding, so the builder is copied into
        // a plain variable. Capturing it by reference is enough, because aggiungiAnalisi calls the
        // lambda before it returns. Three buildings by four analyses make 12 rows.
        const Costruttore c = costruttore;
        aggiungiAnalisi(nome, [&c](const QByteArray& riga, int a) { QTest::newRow(riga) << c << a; });
    }
}

void TestAnalisiArmata::completa()
{
    QFETCH(Costruttore, costruisci);
    QFETCH(int, analisi);
    // Created before the window and alive until the end of the test, so it is in place for both
    // runs.
    CatturaMessaggi messaggi(QMessageBox::Ok);
    MainWindow w;
    costruisci(w);
    PXcalcoli& m = motoreDi(w, analisi);
    // A value to be found again afterwards: whatever conditions the run goes through, it has to
    // leave cond as it was.
    m.cond = 3;

    esegui(w, analisi);
    QVERIFY(!m.annullaCalcolo);
    QCOMPARE(m.cond, 3);
    const TGeneraliOrdNTE::Spettro& sp = w.calcoliOrdinaria->datiGenerali.ParametriSpettro;
    // Comparisons with NaN are false, so these also fail on a spectrum that could not be computed.
    QVERIFY(sp.Se >= 0.0 && sp.Sve >= 0.0);
    const QStringList errati = risultatiNonFiniti(w);
    QVERIFY2(errati.isEmpty(), qPrintable(errati.join(QStringLiteral(", "))));

    // Every live wall of a rigid floor has its compression-bending design.
    const int c = sismica(analisi) ? 1 : 2;
    for (const CustomGraphicFloor* p : w.piani) {
        if (p->cancellato)
            continue;
        for (const QGraphicsItem* f : p->childItems()) {
            if (!eDiTipo(f, TipoElemento::Tsetto))
                continue;
            const RisultatiSetto& r = static_cast<const Tsetto*>(f)->risultati;
            // The two bounds together also reject NaN and infinity. The index is c - 1: 0 for a
            // seismic run, 1 for a non-seismic one.
            QVERIFY(r.datiArmatura.numeroFerriEstremita[c - 1] >= 0.0);
            QVERIFY(r.datiArmatura.numeroFerriEstremita[c - 1] <= 21.0);
            QVERIFY(r.CsPressoflessione[c - 1] >= 0.0);
            // So large a ratio cannot govern, so overturning sets no limit on these walls.
            QCOMPARE(r.CsRibaltamento[c - 1], 1e99);
        }
    }

    // The same building run again gives the same numbers.
    const QVector<double> prima = risultati(w);
    // The second run starts on a window already full of results. A sum that is added to without
    // being reset first would come out larger and break the comparison.
    m.cond = 3;
    esegui(w, analisi);
    QCOMPARE(risultati(w), prima);
}

void TestAnalisiArmata::indipendenteDaOrdinaria_data()
{
    QTest::addColumn<int>("analisi");
    // A weak material, so that some wall fails just short of 1.0: the
    // pushover ratio of the colour classes acts on those alone.
    QTest::addColumn<double>("fk");
    // These strengths are tied to the results: in the two seismic rows at least one wall must end
    // in colour class 3. A change that shifts the check ratios may call for new values here.
    QTest::newRow("armata sismica") << int(ArmataSismica) << 25.0;
    QTest::newRow("armata verticale") << int(ArmataVerticale) << 240.0;
    QTest::newRow("blocchi sismica") << int(BlocchiSismica) << 150.0;
    QTest::newRow("blocchi verticale") << int(BlocchiVerticale) << 240.0;
}

void TestAnalisiArmata::indipendenteDaOrdinaria()
{
    QFETCH(int, analisi);
    QFETCH(double, fk);
    CatturaMessaggi messaggi(QMessageBox::Ok);
    // The non-linear analysis type makes the colour classes compare each
    // floor's pushover forces with its storey shear.
    MainWindow nuova;
    dueLivelli(nuova);
    nuova.materiali[0]->fk = fk;
    nuova.calcoliOrdinaria->datiGenerali.tipoCalcolo = 2;
    esegui(nuova, analisi);
    // A separate call on the ordinary engine, made after the run because it classes the results
    // the run has left.
    nuova.calcoliOrdinaria->AggiornaColori();
    if (sismica(analisi)) {
        bool quasiVerificato = false;
        for (const CustomGraphicFloor* p : nuova.piani)
            for (const QGraphicsItem* f : p->childItems())
                quasiVerificato = quasiVerificato
                    || (eDiTipo(f, TipoElemento::Tsetto) && static_cast<const Tsetto*>(f)->classeColore == 3);
        // Guards the test itself: without a wall in class 3 the pushover ratio would have nothing
        // to act on, and equal results would prove little.
        QVERIFY(quasiVerificato);
    }

    MainWindow usata;
    dueLivelli(usata);
    usata.materiali[0]->fk = fk;
    PXcalcoli& o = *usata.calcoliOrdinaria;
    // Zone, seismic flag and period are set by hand, in the order used by esegui, because esegui
    // serves the other two engines only.
    o.datiGenerali.zona = 2;
    o.calcoloSismico = true;
    o.CalcolaPeriodoAltezza();
    o.CalcolaLineare();
    // An abandoned analysis might leave too little behind for the comparison to mean anything.
    QVERIFY(!o.annullaCalcolo);
    // What a pushover of ordinary masonry would have left behind.
    for (CustomGraphicFloor* p : usata.piani) {
        // This value must not survive: forzaReattivaPiano is in both result lists, so the run has
        // to overwrite it. Fu, set below, is filtered out of risultati, so it can show only
        // through its effect on other results.
        for (auto& c : p->risultati.datiPushoverPiano.forzaReattivaPiano)
            c[0] = c[1] = 0.01;
        for (QGraphicsItem* f : p->childItems())
            if (eDiTipo(f, TipoElemento::Tsetto))
                static_cast<Tsetto*>(f)->risultati.datiPushoverSetto.Fu = 0.05;
    }
    // Changed only now, so that the linear analysis ran with the type the building came with,
    // while the run under test sees the same 2 as the new window.
    o.datiGenerali.tipoCalcolo = 2;
    esegui(usata, analisi);
    usata.calcoliOrdinaria->AggiornaColori();

    // A seismic run writes all four conditions, so everything can be compared. After a non-seismic
    // one, the conditions other than 2 still hold the linear analysis in this window, so only
    // condition 2 and the shared values are compared.
    if (sismica(analisi))
        QCOMPARE(risultati(usata), risultati(nuova));
    else
        QCOMPARE(risultatiVerticali(usata), risultatiVerticali(nuova));
}

void TestAnalisiArmata::semeDelTaglio()
{
    // The shear factor of each condition starts from the ultimate shear of
    // an earlier ordinary-masonry analysis; the walls of a flexible floor,
    // which these runs do not check, keep that start.
    CatturaMessaggi messaggi(QMessageBox::Ok);
    MainWindow nuova;
    dueLivelli(nuova);
    // Both buildings get the same flexible floor, so the values planted below are their only
    // difference.
    nuova.piani[1]->rigido = false;
    esegui(nuova, ArmataSismica);

    MainWindow usata;
    dueLivelli(usata);
    usata.piani[1]->rigido = false;
    for (const CustomGraphicFloor* p : usata.piani)
        for (QGraphicsItem* f : p->childItems())
            if (eDiTipo(f, TipoElemento::Tsetto)) {
                RisultatiSetto& r = static_cast<Tsetto*>(f)->risultati;
                // Planted on the walls of both floors before the run. The closing loop requires
                // CsTaglio to match the untouched building in all four conditions, so neither
                // value may show there.
                r.datiPushoverSetto.Fu = 5.0;
                r.sigma0 = 3.0;
            }
    esegui(usata, ArmataSismica);

    for (int i = 0; i < 2; ++i) {
        // Walls are paired by their place among the children, which holds because both windows are
        // built by the same calls. Only the type of a[k] is tested; the cast of b[k] relies on
        // that equal order.
        const QList<QGraphicsItem*> a = usata.piani[i]->childItems();
        const QList<QGraphicsItem*> b = nuova.piani[i]->childItems();
        for (int k = 0; k < a.size(); ++k) {
            if (!eDiTipo(a[k], TipoElemento::Tsetto))
                continue;
            const RisultatiSetto& ra = static_cast<const Tsetto*>(a[k])->risultati;
            const RisultatiSetto& rb = static_cast<const Tsetto*>(b[k])->risultati;
            for (int c = 0; c < 4; ++c)
                QCOMPARE(ra.CsTaglio[c], rb.CsTaglio[c]);
        }
    }
}

void TestAnalisiArmata::pianoInterrato_data()
{
    QTest::addColumn<int>("analisi");
    QTest::newRow("armata") << int(ArmataSismica);
    QTest::newRow("blocchi") << int(BlocchiSismica);
}

void TestAnalisiArmata::pianoInterrato()
{
    QFETCH(int, analisi);
    CatturaMessaggi messaggi(QMessageBox::Ok);
    // The floors manager sets the flag on calcoliOrdinaria only.
    auto tre = [](MainWindow& w) {
        // Three floors at 3.0, 6.0 and 9.0, each with one wall along X and two along Y, so both
        // directions have a wall to resist them.
        Edificio e(w);
        for (int p = 0; p < 3; ++p)
            e.piano(3.0 * (p + 1)).setto({0, 0}, {400, 0}).setto({0, 0}, {0, 400}).setto({400, 0}, {400, 400});
        w.calcoliOrdinaria->primoPianoInterrato = true;
    };
    MainWindow w;
    tre(w);
    // The engine that runs has its own flag still false, so the effect checked below can only come
    // from the one on calcoliOrdinaria.
    QVERIFY(!motoreDi(w, analisi).primoPianoInterrato);
    esegui(w, analisi);
    // Two storeys above ground: no reduction, and no storey force on the
    // underground floor.
    QCOMPARE(w.calcoliOrdinaria->datiGenerali.ParametriSpettro.lambda, 1.0);
    for (int c = 0; c < 4; ++c)
        QCOMPARE(w.piani[0]->risultati.forzaPiano[c], 0.0);

    // The storey forces are those of the linear analysis of the same project.
    MainWindow lineare;
    tre(lineare);
    PXcalcoli& o = *lineare.calcoliOrdinaria;
    o.calcoloSismico = true;
    o.CalcolaPeriodoAltezza();
    o.CalcolaLineare();
    for (int i = 0; i < 3; ++i)
        for (int c = 0; c < 4; ++c) {
            // Floors 1 and 2 must carry a real shear, or the comparisons below could pass on zeros
            // alone.
            if (i > 0)
                QVERIFY(lineare.piani[i]->risultati.taglioPiano[c] != 0.0);
            QCOMPARE(w.piani[i]->risultati.forzaPiano[c], lineare.piani[i]->risultati.forzaPiano[c]);
            QCOMPARE(w.piani[i]->risultati.taglioPiano[c], lineare.piani[i]->risultati.taglioPiano[c]);
        }
}

void TestAnalisiArmata::senzaSostegno_data()
{
    QTest::addColumn<int>("analisi");
    aggiungiAnalisi("senza sostegno:", [](const QByteArray& riga, int a) { QTest::newRow(riga) << a; });
}

void TestAnalisiArmata::senzaSostegno()
{
    QFETCH(int, analisi);
    CatturaMessaggi messaggi(QMessageBox::Ok);
    MainWindow w;
    const Edificio e = edificioSenzaSostegno(w);
    PXcalcoli& m = motoreDi(w, analisi);
    // Here the run is abandoned, so the early way out has to put cond back as well.
    m.cond = 4;
    esegui(w, analisi);
    QVERIFY(m.annullaCalcolo);
    // The flag belongs to each engine: only the one that ran is stopped.
    QVERIFY(!w.calcoliOrdinaria->annullaCalcolo);
    // One message for the whole run, not one for each condition or floor.
    QCOMPARE(messaggi.quanti(), 1);
    QCOMPARE(m.cond, 4);
    QVERIFY(w.calcoliOrdinaria->datiGenerali.ParametriSpettro.Se >= 0.0);
    // Stopping early must not leave infinities or NaN among the results.
    QVERIFY(risultatiNonFiniti(w).isEmpty());
}

void TestAnalisiArmata::solaiFlessibili_data()
{
    QTest::addColumn<int>("analisi");
    aggiungiAnalisi("solaio flessibile:", [](const QByteArray& riga, int a) { QTest::newRow(riga) << a; });
}

void TestAnalisiArmata::solaiFlessibili()
{
    QFETCH(int, analisi);
    CatturaMessaggi messaggi(QMessageBox::Ok);
    MainWindow w;
    dueLivelli(w);
    w.piani[1]->rigido = false;
    // Both floors are marked before the run. Afterwards 7.0 means a value was not written, and 0.0
    // that the run wrote no resistance.
    segnaPiano(w, 1, 7.0);
    segnaPiano(w, 0, 7.0);
    esegui(w, analisi);

    // The rigid floor is checked. The walls of the flexible one are not:
    // the conditions of the run leave them no resistance and count them as
    // failed (the lowest colour band, the run not verified); the floor's
    // drift is not computed.
    const int c = sismica(analisi) ? 1 : 2;
    QVERIFY(!w.calcoliOrdinaria->tuttoVerificato);
    for (QGraphicsItem* f : w.piani[1]->childItems()) {
        if (!eDiTipo(f, TipoElemento::Tsetto))
            continue;
        const auto* s = static_cast<const Tsetto*>(f);
        const RisultatiSetto& r = s->risultati;
        // The wall was marked with class 3, so 2 shows that the class was assigned again.
        QCOMPARE(s->classeColore, 2);
        for (int k = 0; k < 4; ++k) {
            // A seismic run writes all four conditions, a non-seismic one only index 1: after the
            // latter the values expected for k from 0 to 3 are 7, 0, 7, 7.
            const bool eseguita = sismica(analisi) || k == 1;
            const double atteso = eseguita ? 0.0 : 7.0;
            QCOMPARE(r.CsPressoflessione[k], atteso);
            QCOMPARE(r.CsOrtogonale[k], atteso);
            QCOMPARE(r.datiArmatura.numeroFerriEstremita[k], atteso);
            QCOMPARE(r.datiTaglio[k].slot[4], atteso);
            QCOMPARE(r.datiInstabilita.CsInstabilita[k], atteso);
            // The drift is not even reset: the mark stays in all four conditions, after either
            // kind of run.
            QCOMPARE(w.piani[1]->risultati.deformazionePiano[k], 7.0);
        }
    }
    // The contrast with the flexible floor: on the rigid one the mark must be gone for the
    // condition that was run.
    for (QGraphicsItem* f : w.piani[0]->childItems())
        if (eDiTipo(f, TipoElemento::Tsetto))
            QVERIFY(static_cast<const Tsetto*>(f)->risultati.CsPressoflessione[c - 1] != 7.0);
    if (sismica(analisi))
        QVERIFY(w.piani[0]->risultati.deformazionePiano[0] != 7.0);
}

void TestAnalisiArmata::tuttiFlessibili()
{
    for (int a : {ArmataSismica, BlocchiSismica}) {
        CatturaMessaggi messaggi(QMessageBox::Ok);
        MainWindow w;
        dueLivelli(w);
        for (CustomGraphicFloor* p : w.piani)
            p->rigido = false;
        // Starts at 0.5, so the 1e99 below has to be written by the run. With no rigid floor there
        // is no drift to bring the minimum down from that starting value.
        w.calcoliOrdinaria->PGAcld = 0.5;
        w.calcoliOrdinaria->tuttoVerificato = false;
        esegui(w, a);
        QCOMPARE(w.calcoliOrdinaria->PGAcld, 1e99);
        // No wall can be checked: none is verified.
        QVERIFY(!w.calcoliOrdinaria->tuttoVerificato);
    }
}

void TestAnalisiArmata::derivaColLimiteDelMotore_data()
{
    QTest::addColumn<int>("analisi");
    QTest::addColumn<int>("normativa");
    QTest::addColumn<double>("limite");
    QTest::newRow("armata NTC 2018") << int(ArmataSismica) << 0 << 0.003;
    QTest::newRow("armata NTC 2008") << int(ArmataSismica) << 1 << 0.005;
    QTest::newRow("blocchi NTC 2018") << int(BlocchiSismica) << 0 << 0.002;
    QTest::newRow("blocchi NTC 2008") << int(BlocchiSismica) << 1 << 0.003;
}

void TestAnalisiArmata::derivaColLimiteDelMotore()
{
    QFETCH(int, analisi);
    QFETCH(int, normativa);
    QFETCH(double, limite);
    MainWindow w;
    dueLivelli(w);
    PXcalcoli& m = motoreDi(w, analisi);
    // The first argument uses the numbering of tipoStruttura in esegui, 1 for reinforced masonry
    // and 0 for blocks; the second is 0 for NTC 2018 and 1 for NTC 2008.
    m.limiteSpostamento = PXcalcoli::limiteSpostamentoNormativa(analisi == ArmataSismica ? 1 : 0, normativa);
    QCOMPARE(m.limiteSpostamento, limite);
    // Were this limit used, PGAcld would come out far too large: 1.0 against 0.003 is a factor of
    // about 333.
    w.calcoliOrdinaria->limiteSpostamento = 1.0;  // not the one that counts
    esegui(w, analisi);

    const TGeneraliOrdNTE& g = w.calcoliOrdinaria->datiGenerali;
    // The stored drift is the larger of the X and Y drifts times this ratio: with a ratio of 0.4
    // and drifts of 0.010 and 0.006 it is 0.004.
    const double scala = std::fabs(g.ParametriSpettro.SeSLE / g.ParametriSpettro.Se);
    double atteso = 1e99;
    for (int c = 0; c < 4; ++c) {
        for (int i = 0; i < 2; ++i) {
            const RisultatiPiano& r = w.piani[i]->risultati;
            QVERIFY(r.deformazionePiano[c] > 0.0);
            QVERIFY(std::fabs(r.deformazionePiano[c]
                              - scala * std::max(r.deformazionePianoX[c], r.deformazionePianoY[c]))
                    <= 1e-12 * r.deformazionePiano[c]);
            // The drift over 3.0 is compared with the limit, and the smallest result of the two
            // floors and four conditions counts. A drift of 0.0045 gives 0.0015; against a limit
            // of 0.003 that is twice agMaxSLE.
            atteso = std::min(atteso, g.agMaxSLE * limite / (r.deformazionePiano[c] / 3.0));
        }
    }
    // The tolerance is relative, because the same product worked out in another order can differ
    // in its last digits.
    QVERIFY(std::fabs(w.calcoliOrdinaria->PGAcld - atteso) <= 1e-12 * atteso);
}

void TestAnalisiArmata::verticaleDopoSismica_data()
{
    QTest::addColumn<int>("sismicaPrima");
    QTest::newRow("armata") << int(ArmataSismica);
    QTest::newRow("blocchi") << int(BlocchiSismica);
}

void TestAnalisiArmata::verticaleDopoSismica()
{
    QFETCH(int, sismicaPrima);
    CatturaMessaggi messaggi(QMessageBox::Ok);
    MainWindow w;
    dueLivelli(w);
    esegui(w, sismicaPrima);
    // Relies on the order of Analisi: 0 becomes 1 and 2 becomes 3. motoreDi returns the same
    // engine for both, so the flag checked next is the one the seismic run raised.
    const int verticale = sismicaPrima + 1;
    PXcalcoli& m = motoreDi(w, verticale);
    // Left set by the seismic run: the non-seismic one clears it itself.
    QVERIFY(m.calcoloSismico);
    // Replaces what the seismic run left with a value that can be recognised afterwards.
    w.calcoliOrdinaria->PGAcld = 0.25;
    esegui(w, verticale);
    QVERIFY(!m.calcoloSismico);
    // The engine is shared with the seismic run, so the non-seismic one has to set its own load
    // factors.
    QCOMPARE(m.gammaG, 1.3);
    QCOMPARE(m.gammaQ, 1.5);
    // No drift in a non-seismic run: the damage limit stays as it was.
    QCOMPARE(w.calcoliOrdinaria->PGAcld, 0.25);
    for (const CustomGraphicFloor* p : w.piani)
        for (const QGraphicsItem* f : p->childItems()) {
            if (!eDiTipo(f, TipoElemento::Tsetto))
                continue;
            const RisultatiSetto& r = static_cast<const Tsetto*>(f)->risultati;
            // The seismic run wrote all four conditions, index 1 included, so these zeros show
            // that the horizontal actions were cleared and not just left out.
            QCOMPARE(r.TX[1], 0.0);
            QCOMPARE(r.TY[1], 0.0);
            QCOMPARE(r.MX[1], 0.0);
            QCOMPARE(r.MY[1], 0.0);
            QVERIFY(r.N[1] > 0.0);
            // The colour follows the vertical loads' compression-bending.
            QVERIFY(r.CsPressoflessione[1] > 0.0);
        }
}

void TestAnalisiArmata::amplificazioneTaglio()
{
    CatturaMessaggi messaggi(QMessageBox::Ok);
    MainWindow w;
    dueLivelli(w);
    w.calcoliOrdinaria->datiGenerali.fs = 3.0;
    // Starts away from the expected 2.0, so the run has to set the factor itself, here with fs at
    // 3.0.
    w.calcoliBlocchi->amplificazioneTaglio = 1.0;
    esegui(w, BlocchiSismica);
    QCOMPARE(w.calcoliBlocchi->amplificazioneTaglio, 2.0);
    // The shear checks of the run took it: slot 1 holds the amplified shear.
    for (QGraphicsItem* f : w.piani[0]->childItems()) {
        if (!eDiTipo(f, TipoElemento::Tsetto))
            continue;
        const auto* setto = static_cast<const Tsetto*>(f);
        const RisultatiSetto& r = setto->risultati;
        // The shear along the wall: both components projected on its direction and added as
        // absolute values. At angle 0 it is just the size of TX.
        const double V = std::fabs(r.TX[0] * std::cos(setto->angolo)) + std::fabs(r.TY[0] * std::sin(setto->angolo));
        // The tolerance is relative where V is above 1 and a fixed 1e-12 below, so a wall with no
        // shear can be compared too.
        QVERIFY(std::fabs(r.datiTaglio[0].slot[0] - 2.0 * V) <= 1e-12 * std::max(1.0, V));
    }
    // Reinforced masonry has no such factor: its run leaves it alone.
    w.calcoliArmata->amplificazioneTaglio = 1.0;
    // Same window, so fs is still 3.0: the factor stays at 1.0 because of the engine, not because
    // of the data.
    esegui(w, ArmataSismica);
    QCOMPARE(w.calcoliArmata->amplificazioneTaglio, 1.0);
}

PILASTRIX_TEST_MAIN(TestAnalisiArmata)

#include "tst_analisiarmata.moc"
