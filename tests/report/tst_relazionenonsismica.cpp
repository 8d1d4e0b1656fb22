#include <QRegularExpression>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>

#include "bancorelazione.h"
#include "catturamessaggi.h"
#include "engine/pxcalcoliordinaria.h"
#include "model/customgraphicfloor.h"
#include "model/tmateriale.h"
#include "model/tsetto.h"
#include "report/reportwindow.h"
#include "testmain.h"

namespace {

// Every wall passes every check as laid: well inside its resistances, the
// middle third and its shear strength.
void risultatiSetto(Tsetto* s, double scarto)
{
    RisultatiSetto& r = s->risultati;
    r.RigidX = 12345.4 + scarto;
    r.RigidY = 2345.6;
    for (int c = 0; c < 2; ++c) {
        r.TX[c] = 1.25 + c + scarto;
        r.TY[c] = -0.5 - c;
        r.MX[c] = 2.5 + c;
        r.MY[c] = -1.75;
        for (int k = 0; k < 3; ++k) {
            r.Ea[c][k] = 0.015;
            r.Es[c][k] = 0.02 + 0.001 * k + 0.01 * c;
            r.Ev[c][k] = k == 1 && c == 0 ? 0.03 : 0.0;
            r.Eb[c][k] = 0.1 + 0.01 * k + 0.1 * c;
            r.NSezione[c][k] = 10.0 + k + 5.0 * c + scarto;
        }
    }
    r.N[0] = 12.0 + scarto;
    r.N[1] = 11.0 + scarto;
    r.datiPressoflessione.MPressoflessione[0] = 0.7;
    r.datiOrtogonale.sigmaMediaOrt[0] = 15.5;
    r.datiOrtogonale.sigmaMediaOrt[1] = 14.25;
    r.datiOrtogonale.sforzoUltimoOrt[0] = 60.0;
    r.datiOrtogonale.sforzoUltimoOrt[1] = 65.0;
    DatiTaglio& t = r.datiTaglio[0];
    t.slot[0] = 1.5;
    t.slot[1] = 0.9;
    t.slot[3] = 1.2;
    t.slot[4] = 4.5;
    t.slot[5] = 5.0;
    t.verificato = true;
    r.CsTaglio[0] = 3.0;
    r.verificatoVentoNormale = true;
}

// A deleted first floor, a floor of three walls (external, internal, and
// internal of irregular masonry) and a top floor without walls, with the
// results a non-seismic run leaves, set by hand.
struct Fixture : BancoRelazione {
    CustomGraphicFloor* piano = nullptr;

    Fixture()
    {
        w.setWindowTitle(QStringLiteral("prova.pltw"));
        w.calcoliOrdinaria->datiGenerali.zona = 5;
        w.materiali[1]->tipoMuratura = 1;
        e.piano(3.0).setto({0, 0}, {400, 0}).cancellato();
        e.piano(6.0).setto({0, 0}, {400, 0}).esterno().setto({0, 0}, {0, 500}).setto({400, 0}, {400, 500}, 30, 3.0, 1);
        piano = e.ultimoPiano();
        e.piano(9.0);
        piano->nome = QStringLiteral("Primo");
        for (int k = 0; k < 3; ++k)
            risultatiSetto(e.settoDi(1, k), k);
        e.settoDi(1, 2)->risultati.CsTaglio[0] = 1e99;  // nothing acting

        RisultatiPiano& rp = piano->risultati;
        rp.pesoTotalePiano[0] = 45.678;
        rp.pesoTotalePiano[1] = 99.0;
        rp.Xrigid = 2.0;
        rp.Yrigid = 2.5;
        rp.VX = 0.36;
        rp.VY = 0.72;

        PXcalcoli& m = *w.calcoliOrdinaria;
        m.dimensioneX = 4.3;
        m.dimensioneY = 5.3;
        m.totaliSismici.pesoTotaleEdificio[0] = 45.678;
        m.totaliSismici.pesoTotaleEdificio[1] = 99.0;
        m.totaliVento.forzaVentoX = 0.36;
        m.totaliVento.forzaVentoY = 0.72;
    }

    Tsetto* setto(int k) const { return e.settoDi(1, k); }
};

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

// The rows of the table whose column names are `intestazione`, from the
// `occorrenza`-th such table on.
QStringList righeTabella(const QString& testo, const QString& intestazione, int occorrenza = 0)
{
    int da = -1;
    for (int n = 0; n <= occorrenza; ++n) {
        da = testo.indexOf(intestazione, da + 1);
        if (da < 0)
            return {};
    }
    QStringList righe;
    static const QRegularExpression riga(QStringLiteral("^ *\\d+ "));
    const QStringList seguito = testo.mid(da).split(QLatin1Char('\n'));
    for (int i = 1; i < seguito.size(); ++i) {
        const QString& r = seguito[i];
        if (r.isEmpty())
            break;
        if (riga.match(r).hasMatch())
            righe.append(r);
    }
    return righe;
}

const QString tabella1 =
    QStringLiteral("  n.      Ea      Es      Ev        N         M Sigma medio N Ultimo  *");
const QString tabella2 = QStringLiteral(" n.      Ea      Es      Ev        N   Sigma medio N Ultimo  *");
const QString tabella3 = QStringLiteral(" n.      Eb   Beta   Area      T         T ult      cs   *");

// "*" or "-" for each wall of a table, in wall order.
QString segni(const QStringList& righe)
{
    QString s;
    for (const QString& r : righe)
        s += r.endsWith(QLatin1String(" *")) ? QLatin1Char('*') : QLatin1Char('-');
    return s;
}

QColor coloreDi(QTextDocument* documento, const QString& pezzo, int occorrenza)
{
    QTextCursor c;
    for (int n = 0; n <= occorrenza; ++n) {
        c = documento->find(pezzo, c);
        if (c.isNull())
            return {};
    }
    return c.charFormat().foreground().color();
}

} // namespace

class TestRelazioneNonSismica : public QObject
{
    Q_OBJECT

private slots:
    void relazioneCompleta();
    void segniDelleVerifiche_data();
    void segniDelleVerifiche();
    void nessunPianoRiportato();
    void conRisultatiDelCalcolo();
};

// Header, legend, building data, both combinations in order, the wind
// actions of the floor numbered by its place in the list and the three
// check tables, against a layout written out by hand.
void TestRelazioneNonSismica::relazioneCompleta()
{
    Fixture f;
    PXcalcoli& m = *f.w.calcoliOrdinaria;
    m.cond = 4;
    f.r.faiterisGenNTC2005();
    QCOMPARE(senzaData(f.testo()), leggiDati(QStringLiteral("relazione_nonsismica.txt")));
    // The combinations are passed down; the engine's condition is no concern.
    QCOMPARE(m.cond, 4);

    QTextDocument* doc = vistaDi(f.r)->document();
    QCOMPARE(coloreDi(doc, QStringLiteral("EDIFICIO VERIFICATO"), 0), QColor(Qt::black));
    QCOMPARE(coloreDi(doc, QStringLiteral("EDIFICIO VERIFICATO"), 1), QColor(Qt::black));
    const QTextCursor titolo = doc->find(QStringLiteral("AZIONI SUI SETTI"));
    QCOMPARE(titolo.charFormat().fontPointSize(), 12.0);
    QVERIFY(titolo.charFormat().font().bold());
}

void TestRelazioneNonSismica::segniDelleVerifiche_data()
{
    QTest::addColumn<int>("guasto");
    QTest::addColumn<QString>("segni1");
    QTest::addColumn<QString>("segni2");
    QTest::addColumn<QString>("segni3");
    QTest::addColumn<QString>("segniCombinazione2");
    QTest::addColumn<bool>("verificata1");
    QTest::addColumn<bool>("verificata2");

    QTest::newRow("tutto verificato") << 0 << "---" << "---" << "---" << "---" << true << true;
    // The check with the wind normal to the wall failed; the other tables
    // hold.
    QTest::newRow("vento normale") << 1 << "*--" << "---" << "---" << "---" << false << true;
    QTest::newRow("pressoflessione vento parallelo") << 3 << "---" << "*--" << "---" << "---" << false << true;
    // The shear check's flag marks its own table only.
    QTest::newRow("taglio") << 4 << "---" << "---" << "*--" << "---" << false << true;
    QTest::newRow("azioni verticali") << 5 << "---" << "---" << "---" << "*--" << true << false;
    QTest::newRow("azioni verticali al limite") << 6 << "---" << "---" << "---" << "---" << true << true;
    QTest::newRow("vento normale, setto interno") << 7 << "-*-" << "---" << "---" << "---" << false << true;
}

// Each table is marked from its own check, and a wall failing any of them
// fails the floor in red.
void TestRelazioneNonSismica::segniDelleVerifiche()
{
    QFETCH(int, guasto);
    QFETCH(QString, segni1);
    QFETCH(QString, segni2);
    QFETCH(QString, segni3);
    QFETCH(QString, segniCombinazione2);
    QFETCH(bool, verificata1);
    QFETCH(bool, verificata2);

    Fixture f;
    RisultatiSetto& esterno = f.setto(0)->risultati;
    RisultatiSetto& interno = f.setto(1)->risultati;
    switch (guasto) {
    case 1:
        esterno.verificatoVentoNormale = false;
        break;
    case 3:
        esterno.N[0] = 60.001;
        break;
    case 4:
        esterno.datiTaglio[0].verificato = false;
        break;
    case 5:
        esterno.N[1] = 65.5;
        break;
    case 6:
        esterno.N[1] = 65.0;
        break;
    case 7:
        interno.verificatoVentoNormale = false;
        break;
    }
    f.r.faiterisGenNTC2005();
    const QString t = f.testo();
    const int c2 = t.indexOf(QStringLiteral("COMBINAZIONE DI CARICO 2"));
    QVERIFY(c2 > 0);
    const QString comb1 = t.left(c2);
    const QString comb2 = t.mid(c2);

    QCOMPARE(segni(righeTabella(comb1, tabella1)), segni1);
    QCOMPARE(segni(righeTabella(comb1, tabella2)), segni2);
    QCOMPARE(segni(righeTabella(comb1, tabella3)), segni3);
    QCOMPARE(segni(righeTabella(comb2, tabella2)), segniCombinazione2);

    QTextDocument* doc = vistaDi(f.r)->document();
    QCOMPARE(comb1.contains(QStringLiteral("EDIFICIO NON VERIFICATO\n")), !verificata1);
    QCOMPARE(comb2.contains(QStringLiteral("EDIFICIO NON VERIFICATO\n")), !verificata2);
    if (!verificata1 || !verificata2)
        QCOMPARE(coloreDi(doc, QStringLiteral("EDIFICIO NON VERIFICATO"), 0), QColor(Qt::red));
    // Black again right after the red verdict.
    QCOMPARE(coloreDi(doc, QStringLiteral("COMBINAZIONE DI CARICO 2"), 0), QColor(Qt::black));
}

// No floor with walls: only the parts that do not depend on the floors.
void TestRelazioneNonSismica::nessunPianoRiportato()
{
    Fixture f;
    f.piano->cancellato = true;
    f.r.faiterisGenNTC2005();
    const QString t = f.testo();
    QVERIFY(!t.contains(QStringLiteral("AZIONI DI PIANO")));
    QVERIFY(!t.contains(QStringLiteral("VERIFICHE SETTI")));
    QVERIFY(t.endsWith(QStringLiteral("Carichi permanenti + Vento + Accidentale ridotto\n") + QString(86, '-')
                       + QStringLiteral("\n\nCOMBINAZIONE DI CARICO 2 = 1.3 G1 + 1.5 G2 + 1.5 Q\n"
                                        "Carichi permanenti + Accidentale\n")
                       + QString(69, '-') + QStringLiteral("\n\n")));
}

// Through the engine's own non-seismic run: a building every check passes
// reads as verified in both combinations, with no wall marked.
void TestRelazioneNonSismica::conRisultatiDelCalcolo()
{
    BancoRelazione b;
    PXcalcoli& m = b.motore();
    m.datiGenerali.zona = 5;
    b.e.piano(3.0)
        .setto({0, 0}, {500, 0}, 30, 3.0, 0).esterno()
        .carico(Edificio::rettangolo(0, 0, 500, 400), 0.3, 0.1, 0.2)
        .setto({0, 400}, {500, 400}, 30, 3.0, 0).esterno()
        .setto({0, 0}, {0, 400}, 30, 3.0, 0).esterno()
        .setto({500, 0}, {500, 400}, 30, 3.0, 0).esterno()
        .setto({250, 0}, {250, 400}, 30, 3.0, 0);
    CatturaMessaggi messaggi(QMessageBox::Ok);
    m.CalcolaNTE2005Vento();
    QCOMPARE(messaggi.quanti(), 0);
    QVERIFY(m.tuttoVerificato);

    b.r.faiterisGenNTC2005();
    const QString t = b.testo();
    QCOMPARE(segni(righeTabella(t, tabella1)), QStringLiteral("-----"));
    QCOMPARE(segni(righeTabella(t, tabella2)), QStringLiteral("-----"));
    QCOMPARE(segni(righeTabella(t, tabella3)), QStringLiteral("-----"));
    QCOMPARE(segni(righeTabella(t, tabella2, 1)), QStringLiteral("-----"));
    QVERIFY(!t.contains(QStringLiteral("NON VERIFICATO")));
    QCOMPARE(t.count(QStringLiteral("EDIFICIO VERIFICATO\n")), 2);
    QVERIFY(t.contains(QStringLiteral("Piano n.   1")));
}

PILASTRIX_TEST_MAIN(TestRelazioneNonSismica)
#include "tst_relazionenonsismica.moc"
