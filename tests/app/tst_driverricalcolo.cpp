// The recalculation driver: which engine entry points run, in which order
// and how often, for every structure kind, code edition, seismic zone and
// analysis type; the search of the capacity acceleration; a stopped run;
// and the calculation settings of the "Risultati" menu.
#include <QAction>
#include <QMessageBox>
#include <QtTest>

#include <algorithm>

#include "app/mainwindow.h"
#include "catturamessaggi.h"
#include "edificio.h"
#include "engine/pxcalcoliarmata.h"
#include "engine/pxcalcoliblocchi.h"
#include "engine/pxcalcoliordinaria.h"
#include "model/contestodisegno.h"
#include "model/customgraphicfloor.h"
#include "model/tsetto.h"
#include "testmain.h"

using Ingresso = MainWindow::IngressoCalcolo;
Q_DECLARE_METATYPE(Ingresso)

namespace {

QAction* azione(MainWindow& w, const char* nome)
{
    return w.findChild<QAction*>(QString::fromLatin1(nome));
}

void ricalcola(MainWindow& w)
{
    azione(w, "actionRicalcola")->trigger();
}

// Two storeys of a 4 x 4 m room with a slab on two of its walls.
Edificio palazzina(MainWindow& w)
{
    Edificio e(w);
    for (double quota : {3.0, 6.0}) {
        e.piano(quota)
            .setto({0, 0}, {400, 0}).esterno()
            .carico(Edificio::rettangolo(0, 0, 400, 200), 0.3, 0.15, 0.2, 0.3)
            .setto({400, 0}, {400, 400}).esterno()
            .setto({400, 400}, {0, 400}).esterno()
            .carico(Edificio::rettangolo(0, 200, 400, 200), 0.3, 0.15, 0.2, 0.3)
            .setto({0, 400}, {0, 0}).esterno();
    }
    return e;
}

PXcalcoli& motoreDi(MainWindow& w)
{
    if (w.tipoStruttura == 0)
        return *w.calcoliBlocchi;
    if (w.tipoStruttura == 1)
        return *w.calcoliArmata;
    return *w.calcoliOrdinaria;
}

// Every live wall has a colour class from the run, and the plan paints it.
void verificaColori(const Edificio& e)
{
    for (int p = 0; p < e.numeroPiani(); ++p) {
        for (const Tsetto* s : e.settiDi(p)) {
            QVERIFY2(s->classeColore >= 2 && s->classeColore <= 6, qPrintable(s->nome));
            QCOMPARE(voceColoreDi(s), std::min(s->classeColore, 5));
        }
    }
}

// The search as the log shows it, from entry `primo`: steps of 0.01 g up by
// repeated addition while the runs pass, then steps of 0.001 g down while
// they fail and the acceleration is above 0. Returns the number of entries.
int verificaRicerca(const MainWindow& w, int primo)
{
    const QVector<MainWindow::EsecuzioneCalcolo>& es = w.esecuzioniCalcolo;
    double ag = 0.0;
    int k = primo;
    bool passato = true;
    while (passato && ag < 10.0) {
        ag += 0.01;
        if (k >= es.size() || es[k].ag != ag)
            return -1;
        passato = es[k++].verificato;
    }
    while (!passato && ag > 0.0) {
        ag -= 0.001;
        if (k >= es.size() || es[k].ag != ag)
            return -1;
        passato = es[k++].verificato;
    }
    // The capacity is the acceleration of the last run of the search.
    if (w.calcoliOrdinaria->PGAclv != ag)
        return -1;
    return k - primo;
}

} // namespace

class TestDriverRicalcolo : public QObject
{
    Q_OBJECT

private slots:
    void sequenza_data();
    void sequenza();
    void cedeSubito();
    void esponenteTR_data();
    void esponenteTR();
    void arresto_data();
    void arresto();
    void valoriIniziali();
    void primoPianoInterrato_data();
    void primoPianoInterrato();
    void tipoENormativa_data();
    void tipoENormativa();
    void sismaBonus();
    void interruttori_data();
    void interruttori();
};

void TestDriverRicalcolo::sequenza_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<int>("normativa");
    QTest::addColumn<int>("zona");
    QTest::addColumn<int>("tipoCalcolo");
    QTest::addColumn<int>("giri");
    QTest::addColumn<bool>("ricerca");
    QTest::addColumn<Ingresso>("lineare");
    QTest::addColumn<Ingresso>("finale");

    QTest::newRow("ordinaria NTC 2018 lineare") << 2 << 0 << 2 << 1 << 5 << true << Ingresso::Lineare << Ingresso::Lineare;
    QTest::newRow("ordinaria NTC 2008 lineare") << 2 << 1 << 2 << 1 << 0 << true << Ingresso::Lineare << Ingresso::Lineare;
    QTest::newRow("ordinaria NTC 2018 non lineare")
        << 2 << 0 << 2 << 2 << 5 << false << Ingresso::Lineare << Ingresso::NonLineare;
    QTest::newRow("ordinaria NTC 2008 non lineare")
        << 2 << 1 << 2 << 2 << 0 << false << Ingresso::Lineare << Ingresso::NonLineare;
    QTest::newRow("ordinaria zona 5") << 2 << 0 << 5 << 1 << 0 << false << Ingresso::Vento << Ingresso::Vento;
    QTest::newRow("armata NTC 2018") << 1 << 0 << 2 << 1 << 5 << true << Ingresso::Armata << Ingresso::Armata;
    QTest::newRow("armata NTC 2008") << 1 << 1 << 2 << 1 << 0 << true << Ingresso::Armata << Ingresso::Armata;
    // The analysis type picks the pushover for ordinary masonry only.
    QTest::newRow("armata non lineare") << 1 << 0 << 3 << 2 << 5 << true << Ingresso::Armata << Ingresso::Armata;
    QTest::newRow("armata zona 5") << 1 << 0 << 5 << 1 << 0 << false << Ingresso::ArmataVerticale
                                   << Ingresso::ArmataVerticale;
    QTest::newRow("blocchi NTC 2018") << 0 << 0 << 1 << 1 << 5 << true << Ingresso::Blocchi << Ingresso::Blocchi;
    QTest::newRow("blocchi NTC 2008") << 0 << 1 << 4 << 1 << 0 << true << Ingresso::Blocchi << Ingresso::Blocchi;
    QTest::newRow("blocchi zona 5") << 0 << 1 << 5 << 1 << 0 << false << Ingresso::BlocchiVerticale
                                    << Ingresso::BlocchiVerticale;
}

void TestDriverRicalcolo::sequenza()
{
    QFETCH(int, tipo);
    QFETCH(int, normativa);
    QFETCH(int, zona);
    QFETCH(int, tipoCalcolo);
    QFETCH(int, giri);
    QFETCH(bool, ricerca);
    QFETCH(Ingresso, lineare);
    QFETCH(Ingresso, finale);

    CatturaMessaggi messaggi(QMessageBox::Ok);
    MainWindow w;
    const Edificio e = palazzina(w);
    w.tipoStruttura = tipo;
    w.setNormativa(normativa);
    TGeneraliOrdNTE& g = w.calcoliOrdinaria->datiGenerali;
    g.zona = zona;
    g.tipoCalcolo = tipoCalcolo;
    const double ag0 = g.agMax;
    w.calcoliOrdinaria->RisultatiRischioSismico.esponenteTR = -1.0;

    ricalcola(w);
    QCOMPARE(messaggi.quanti(), 0);
    QVERIFY(!w.daRicalcolare);
    QCOMPARE(g.agMax, ag0);
    const QVector<MainWindow::EsecuzioneCalcolo>& es = w.esecuzioniCalcolo;

    // The period rounds and the final run take the user's acceleration.
    QVERIFY(es.size() > giri);
    for (int k = 0; k < giri; ++k) {
        QCOMPARE(es[k].ingresso, lineare);
        QCOMPARE(es[k].ag, ag0);
    }
    int nRicerca = 0;
    if (ricerca) {
        nRicerca = verificaRicerca(w, giri);
        QVERIFY(nRicerca > 0);
        for (int k = giri; k < giri + nRicerca; ++k)
            QCOMPARE(es[k].ingresso, lineare);
        QCOMPARE(w.calcoliOrdinaria->RisultatiRischioSismico.esponenteTR, 1.0 / 0.43);
    } else {
        QCOMPARE(w.calcoliOrdinaria->PGAclv, 1e99);
    }
    QCOMPARE(es.size(), giri + nRicerca + 1);
    QCOMPARE(es.last().ingresso, finale);
    QCOMPARE(es.last().ag, ag0);

    PXcalcoli& motore = motoreDi(w);
    QCOMPARE(w.calcoliOrdinaria->calcoloSismico, zona != 5);
    QCOMPARE(motore.calcoloSismico, zona != 5);
    if (zona == 5) {
        // A non-seismic site has no search and no drift.
        QCOMPARE(w.calcoliOrdinaria->PGAcld, 1e99);
        QCOMPARE(w.calcoliOrdinaria->RisultatiRischioSismico.esponenteTR, -1.0);
    }
    verificaColori(e);
}

void TestDriverRicalcolo::cedeSubito()
{
    // A wall 15 cm thick and 3 m high (H/t = 20) has no out-of-plane
    // strength at any acceleration: the search comes down to exactly 0.
    CatturaMessaggi messaggi(QMessageBox::Ok);
    MainWindow w;
    Edificio e(w);
    e.piano(3.0)
        .setto({0, 0}, {400, 0})
        .setto({400, 0}, {400, 400})
        .setto({400, 400}, {0, 400})
        .setto({0, 400}, {0, 0})
        .setto({200, 0}, {200, 400}, 15.0, 3.0);
    w.setNormativa(1);
    ricalcola(w);

    const QVector<MainWindow::EsecuzioneCalcolo>& es = w.esecuzioniCalcolo;
    QCOMPARE(verificaRicerca(w, 0), 11);
    QCOMPARE(es[0].ag, 0.01);
    QVERIFY(!es[0].verificato);
    QCOMPARE(es[10].ag, 0.0);
    QVERIFY(!es[10].verificato);
    QCOMPARE(w.calcoliOrdinaria->PGAclv, 0.0);
    QCOMPARE(es.size(), 12);
    QCOMPARE(w.calcoliOrdinaria->datiGenerali.agMax, 0.16);
}

void TestDriverRicalcolo::esponenteTR_data()
{
    QTest::addColumn<double>("ag");
    QTest::addColumn<double>("esponente");
    QTest::newRow("0.30") << 0.30 << 1.0 / 0.49;
    QTest::newRow("0.25") << 0.25 << 1.0 / 0.49;
    QTest::newRow("0.2499") << 0.2499 << 1.0 / 0.43;
    QTest::newRow("0.15") << 0.15 << 1.0 / 0.43;
    QTest::newRow("0.1") << 0.1 << 1.0 / 0.356;
    QTest::newRow("0.05") << 0.05 << 1.0 / 0.356;
    QTest::newRow("0.0499") << 0.0499 << 1.0 / 0.34;
}

void TestDriverRicalcolo::esponenteTR()
{
    QFETCH(double, ag);
    QFETCH(double, esponente);
    CatturaMessaggi messaggi(QMessageBox::Ok);
    MainWindow w;
    palazzina(w);
    w.setNormativa(1);
    w.calcoliOrdinaria->datiGenerali.agMax = ag;
    ricalcola(w);
    QCOMPARE(w.calcoliOrdinaria->RisultatiRischioSismico.esponenteTR, esponente);
    QCOMPARE(w.calcoliOrdinaria->datiGenerali.agMax, ag);
}

void TestDriverRicalcolo::arresto_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<int>("normativa");
    QTest::addColumn<Ingresso>("ingresso");
    QTest::newRow("ordinaria NTC 2018") << 2 << 0 << Ingresso::Lineare;
    QTest::newRow("ordinaria NTC 2008") << 2 << 1 << Ingresso::Lineare;
    QTest::newRow("armata") << 1 << 0 << Ingresso::Armata;
    QTest::newRow("blocchi") << 0 << 0 << Ingresso::Blocchi;
}

void TestDriverRicalcolo::arresto()
{
    QFETCH(int, tipo);
    QFETCH(int, normativa);
    QFETCH(Ingresso, ingresso);
    CatturaMessaggi messaggi(QMessageBox::Ok);
    MainWindow w;
    Edificio e = palazzina(w);
    // Nothing under this wall on the floor below.
    e.setto({1000, 1000}, {1400, 1000});
    w.tipoStruttura = tipo;
    w.setNormativa(normativa);
    const double ag0 = w.calcoliOrdinaria->datiGenerali.agMax;

    ricalcola(w);
    QCOMPARE(messaggi.quanti(), 1);
    QCOMPARE(messaggi.boxes().first().testo, QStringLiteral("Mancanza di setti sottostanti"));
    QVERIFY(motoreDi(w).annullaCalcolo);
    // The first run stops the rest: no more rounds, no search, no final run.
    QCOMPARE(w.esecuzioniCalcolo.size(), 1);
    QCOMPARE(w.esecuzioniCalcolo.first().ingresso, ingresso);
    QCOMPARE(w.calcoliOrdinaria->datiGenerali.agMax, ag0);
    // The stopped run's results stay out of date, and the plan shows it.
    QVERIFY(w.daRicalcolare);
    for (const Tsetto* s : e.settiDi(1))
        QCOMPARE(voceColoreDi(s), 5);

    // Without that wall the next recalculation goes through.
    e.ultimoSetto()->cancellato = true;
    messaggi.svuota();
    ricalcola(w);
    QCOMPARE(messaggi.quanti(), 0);
    QVERIFY(!motoreDi(w).annullaCalcolo);
    QVERIFY(!w.daRicalcolare);
}

void TestDriverRicalcolo::valoriIniziali()
{
    // A non-seismic run after a seismic one: it computes no capacity, and
    // none from the seismic run stays to be reported.
    CatturaMessaggi messaggi(QMessageBox::Ok);
    MainWindow w;
    palazzina(w);
    ricalcola(w);
    PXcalcoliOrdinaria& o = *w.calcoliOrdinaria;
    QVERIFY(o.PGAcld < 1e99);
    QVERIFY(o.PGAclv < 1e99);

    o.datiGenerali.zona = 5;
    w.daRicalcolare = true;
    ricalcola(w);
    QVERIFY(!w.daRicalcolare);
    QCOMPARE(o.PGAcld, 1e99);
    QCOMPARE(o.PGAclv, 1e99);
}

void TestDriverRicalcolo::primoPianoInterrato_data()
{
    QTest::addColumn<int>("tipo");
    QTest::newRow("armata") << 1;
    QTest::newRow("blocchi") << 0;
}

void TestDriverRicalcolo::primoPianoInterrato()
{
    // The lowest live floor says whether the building starts below ground,
    // whatever flag an earlier edit left on the engines; the engine that
    // runs reads its own.
    QFETCH(int, tipo);
    CatturaMessaggi messaggi(QMessageBox::Ok);
    MainWindow w;
    Edificio e = palazzina(w);
    e.piano(9.0).setto({0, 0}, {400, 0}).setto({400, 0}, {400, 400});
    w.tipoStruttura = tipo;
    for (bool interrato : {true, false}) {
        w.piani.first()->interrato = interrato;
        w.calcoliOrdinaria->primoPianoInterrato = !interrato;
        ricalcola(w);
        QCOMPARE(w.calcoliOrdinaria->primoPianoInterrato, interrato);
        QCOMPARE(motoreDi(w).primoPianoInterrato, interrato);
        // Three live floors: lambda 0.85, unless the first is underground.
        QCOMPARE(w.calcoliOrdinaria->datiGenerali.ParametriSpettro.lambda, interrato ? 1.0 : 0.85);
    }
    // The underground floor deleted: the next one up is the lowest, above
    // ground, and the flag follows it.
    w.piani.first()->interrato = true;
    w.cancellaPiano(0);
    ricalcola(w);
    QVERIFY(!motoreDi(w).primoPianoInterrato);
}

void TestDriverRicalcolo::tipoENormativa_data()
{
    QTest::addColumn<QString>("prima");
    QTest::addColumn<QString>("nome");
    QTest::addColumn<int>("tipo");
    QTest::addColumn<int>("normativa");
    QTest::newRow("CA debolmente armato") << "actionMuratura_armata" << "actionCA_debolmente_armato" << 0 << 0;
    QTest::newRow("Muratura armata") << "actionCA_debolmente_armato" << "actionMuratura_armata" << 1 << 0;
    QTest::newRow("Muratura ordinaria") << "actionMuratura_armata" << "actionMuratura_ordinaria" << 2 << 0;
    QTest::newRow("NTC 2008") << "actionNTC_2018" << "actionNTC_2008" << 2 << 1;
    QTest::newRow("NTC 2018") << "actionNTC_2008" << "actionNTC_2018" << 2 << 0;
}

void TestDriverRicalcolo::tipoENormativa()
{
    QFETCH(QString, prima);
    QFETCH(QString, nome);
    QFETCH(int, tipo);
    QFETCH(int, normativa);
    CatturaMessaggi messaggi(QMessageBox::Ok);
    MainWindow w;
    const Edificio e = palazzina(w);
    // From the other setting, with current results.
    azione(w, qPrintable(prima))->trigger();
    ricalcola(w);
    QVERIFY(!w.daRicalcolare);
    w.setWindowModified(false);
    w.esecuzioniCalcolo.clear();
    for (Tsetto* s : e.settiDi(0))
        s->classeColore = 6;

    azione(w, qPrintable(nome))->trigger();
    QCOMPARE(w.tipoStruttura, tipo);
    QCOMPARE(w.normativa, normativa);
    QVERIFY(w.esecuzioniCalcolo.isEmpty());
    QVERIFY(w.daRicalcolare);
    QVERIFY(w.isWindowModified());
    // Out of date, every wall is painted with entry 5.
    for (const Tsetto* s : e.settiDi(0))
        QCOMPARE(voceColoreDi(s), 5);
    // One action of each group checked.
    QCOMPARE(azione(w, "actionNTC_2018")->isChecked(), normativa == 0);
    QCOMPARE(azione(w, "actionNTC_2008")->isChecked(), normativa == 1);
    QCOMPARE(azione(w, "actionCA_debolmente_armato")->isChecked(), tipo == 0);
    QCOMPARE(azione(w, "actionMuratura_armata")->isChecked(), tipo == 1);
    QCOMPARE(azione(w, "actionMuratura_ordinaria")->isChecked(), tipo == 2);
    const bool ntc2008 = normativa == 1;
    QCOMPARE(w.calcoliOrdinaria->limiteSpostamento, ntc2008 ? 0.003 : 0.002);
    QCOMPARE(w.calcoliBlocchi->limiteSpostamento, ntc2008 ? 0.003 : 0.002);
    QCOMPARE(w.calcoliArmata->limiteSpostamento, ntc2008 ? 0.005 : 0.003);

    // The next "Ricalcola" runs the engine of the new settings and
    // recolours the walls.
    ricalcola(w);
    QVERIFY(!w.daRicalcolare);
    QVERIFY(!w.esecuzioniCalcolo.isEmpty());
    const Ingresso attesa = tipo == 0 ? Ingresso::Blocchi : tipo == 1 ? Ingresso::Armata : Ingresso::Lineare;
    QCOMPARE(w.contaEsecuzioni(attesa), w.esecuzioniCalcolo.size());
    verificaColori(e);
}

void TestDriverRicalcolo::sismaBonus()
{
    CatturaMessaggi messaggi(QMessageBox::Ok);
    MainWindow w;
    palazzina(w);
    ricalcola(w);
    const double PGAclv = w.calcoliOrdinaria->PGAclv;
    w.esecuzioniCalcolo.clear();
    w.setWindowModified(false);

    QAction* a = azione(w, "actionSisma_Bonus");
    a->trigger();
    QVERIFY(w.sismaBonus);
    QVERIFY(a->isChecked());
    QVERIFY(!w.daRicalcolare);
    QVERIFY(w.esecuzioniCalcolo.isEmpty());
    QVERIFY(w.isWindowModified());
    a->trigger();
    QVERIFY(!w.sismaBonus);
    QVERIFY(!w.daRicalcolare);
    QVERIFY(w.esecuzioniCalcolo.isEmpty());
    QCOMPARE(w.calcoliOrdinaria->PGAclv, PGAclv);

    // While the results are out of date it does not make them current.
    w.daRicalcolare = true;
    a->trigger();
    QVERIFY(w.daRicalcolare);
}

void TestDriverRicalcolo::interruttori_data()
{
    QTest::addColumn<QString>("nome");
    QTest::newRow("taglio") << "actionVerifica_a_taglio";
    QTest::newRow("pressoflessione") << "actionVerifica_a_pressoflessione";
    QTest::newRow("ortogonale") << "actionVerifica_ortogonale";
    QTest::newRow("ribaltamento") << "actionVerifica_ribaltamento";
}

void TestDriverRicalcolo::interruttori()
{
    QFETCH(QString, nome);
    CatturaMessaggi messaggi(QMessageBox::Ok);
    MainWindow w;
    const Edificio e = palazzina(w);
    const QStringList nomi = {"actionVerifica_a_taglio", "actionVerifica_a_pressoflessione",
                              "actionVerifica_ortogonale", "actionVerifica_ribaltamento"};
    auto campo = [&w](const QString& n) {
        return n.endsWith(QLatin1String("taglio"))           ? w.verificaTaglio
            : n.endsWith(QLatin1String("pressoflessione")) ? w.verificaPressoflessione
            : n.endsWith(QLatin1String("ortogonale"))      ? w.verificaOrtogonale
                                                           : w.verificaRibaltamento;
    };

    QAction* a = azione(w, qPrintable(nome));
    QVERIFY(a->isChecked());
    a->trigger();
    // The switch follows its action and recalculates at once.
    QVERIFY(!a->isChecked());
    QVERIFY(!campo(nome));
    QVERIFY(!w.daRicalcolare);
    QVERIFY(!w.esecuzioniCalcolo.isEmpty());
    QVERIFY(w.isWindowModified());
    for (const QString& altro : nomi)
        if (altro != nome)
            QVERIFY(campo(altro));

    // With every check off nothing governs: every wall in the last class.
    for (const QString& altro : nomi)
        if (altro != nome)
            azione(w, qPrintable(altro))->trigger();
    for (const Tsetto* s : e.settiDi(0))
        QCOMPARE(s->classeColore, 6);
    a->trigger();
    QVERIFY(campo(nome));
}

PILASTRIX_TEST_MAIN(TestDriverRicalcolo)
#include "tst_driverricalcolo.moc"
