/*
 * Pins down the default values and the QDataStream format of two calculation records, and the bare
 * construction of a third. The fill helpers load a record with known values, scrivi turns it into
 * bytes, and the slots compare those bytes with hand-written hex or with a second stream built
 * field by field. Further slots read the bytes back, whole, cut short or carrying a non-finite
 * number, and check the stream status together with the record. Since the bytes are compared one
 * for one, adding, moving or retyping a streamed field changes the expected values here.
 */
#include "testmain.h"

#include "model/tgeneraliordnte.h"
#include "model/tgeneraliordntc_debarm.h"
#include "model/tgeneraliordntc_marm.h"

#include <QDataStream>
#include <QtTest>

#include <limits>

namespace {

// Streams with the default QDataStream version, as the readers in this test do, so the two ends
// agree without a setVersion call. Records compared through these bytes are compared only on what
// their operator writes.
template <typename T>
QByteArray scrivi(const T& record)
{
    QByteArray dati;
    QDataStream out(&dati, QIODevice::WriteOnly);
    out << record;
    return dati;
}

// A record whose every streamed value differs from its default and from its
// neighbours of the same type, so a swapped pair shows in the bytes.
void riempiNTE(TGeneraliOrdNTE& g)
{
    // The text carries a letter outside ASCII, so a detour through a narrower encoding would show
    // in the UTF-16 bytes.
    g.Descriz = QStringLiteral("Scuola di Pàdova");
    g.agMax = 0.251;
    g.agMaxSLE = 0.093;
    g.f0 = 2.47;
    g.f0SLE = 2.41;
    g.tcInizio = 0.31;
    g.tcInizioSLE = 0.29;
    g.st = 1.2;
    g.fs = 2.25;
    g.viscosita = 7.5;
    g.psi = 0.6;
    g.rappBH = 0.35;
    g.gammaMord = 1.35;
    g.PresVento = 95.0;
    g.psiVento = 0.45;
    g.tipoCalcolo = 2;
    g.vincolati = false;
    g.sismaVerticale = 1;
    g.zona = 5;
    g.catSuolo = 4;
    g.classeMalta = QStringLiteral("M10");
}

void riempiMArm(TGeneraliOrdNTC_MArm& a)
{
    a.descrizione = QStringLiteral("armatura");
    a.tens_sner = 4400.0;
    a.diam_prin = 18.0;
    a.diam_oriz = 10.0;
    // num_ferri is streamed as a double of eight bytes, while num_strati_vert is a qint32 of four,
    // so the two are not interchangeable in the format.
    a.num_ferri = 3.0;
    a.dist_fra = 0.6;
    a.num_strati_vert = 1;
    a.copriferro_vert = 0.04;
    a.diam_vert = 14.0;
    a.dist_vert = 0.3;
    a.coeffRidResistenza = 0.75;
}

// Values outside the stream, set away from their defaults.
void riempiNonSalvati(TGeneraliOrdNTE& g)
{
    // None of these fields enters the stream, so a record filled this way still writes the bytes
    // of a default one.
    g.Ti = 0.42;
    g.gammaEOrd = 1.1;
    g.Copriferro = 0.2;
    g.Snellezza = 12.0;
    g.tensioneCalcolo = 3000.0;
    g.moduloElastico = 2000000.0;
    g.C1 = 0.9;
    g.C2 = 0.5;
    g.ParametriSpettro.Se = 0.61;
    g.ParametriSpettro.TC = 0.48;
    g.ParametriSpettro.lambda = 0.85;
    g.ParametriSpettro.moltiplicatoreSpettro = 1.0;
}

// A failing QCOMPARE returns from this function only: the test is marked as failed, but the caller
// goes on with its next statement.
void verificaNonSalvati(const TGeneraliOrdNTE& g)
{
    QCOMPARE(g.Ti, 0.42);
    QCOMPARE(g.gammaEOrd, 1.1);
    QCOMPARE(g.Copriferro, 0.2);
    QCOMPARE(g.Snellezza, 12.0);
    QCOMPARE(g.tensioneCalcolo, 3000.0);
    QCOMPARE(g.moduloElastico, 2000000.0);
    QCOMPARE(g.C1, 0.9);
    QCOMPARE(g.C2, 0.5);
    QCOMPARE(g.ParametriSpettro.Se, 0.61);
    QCOMPARE(g.ParametriSpettro.TC, 0.48);
    QCOMPARE(g.ParametriSpettro.lambda, 0.85);
    QCOMPARE(g.ParametriSpettro.moltiplicatoreSpettro, 1.0);
}

} // namespace

// QtTest calls the private slots in the order declared; a slot ending in _data fills the table
// from which the slot of the same name runs once per row.
class TestGenerali : public QObject
{
    Q_OBJECT

private slots:
    void defaultNTE();
    void defaultMArm();
    void defaultDebArm();
    void bytesNTEDefault();
    void bytesNTEOrdine();
    void bytesMArmDefault();
    void bytesMArmOrdine();
    void andataRitornoNTE();
    void andataRitornoMArm();
    void letturaNonToccaINonSalvati();
    void troncatoNTE();
    void troncatoMArm();
    void nonFinitoRifiutato_data();
    void nonFinitoRifiutato();
};

void TestGenerali::defaultNTE()
{
    TGeneraliOrdNTE g;
    QVERIFY(g.Descriz.isEmpty());
    QCOMPARE(g.zona, 2);
    QCOMPARE(g.Ti, 1.0);
    QCOMPARE(g.catSuolo, 3);
    QCOMPARE(g.fs, 2.8);
    QCOMPARE(g.psi, 0.3);
    QCOMPARE(g.rappBH, 0.3);
    QCOMPARE(g.gammaEOrd, 1.0);
    QCOMPARE(g.gammaMord, 1.0);
    QCOMPARE(g.Copriferro, 0.15);
    QCOMPARE(g.Snellezza, 1.0);
    QCOMPARE(g.tensioneCalcolo, 3900.0);
    QCOMPARE(g.moduloElastico, 2100000.0);
    QCOMPARE(g.psiVento, 0.7);
    QCOMPARE(g.viscosita, 5.0);
    QCOMPARE(g.PresVento, 80.0);
    QCOMPARE(g.classeMalta, QStringLiteral("M20"));
    QCOMPARE(g.C1, 0.8);
    QCOMPARE(g.C2, 0.4);
    QCOMPARE(g.agMax, 0.16);
    QCOMPARE(g.f0, 2.38);
    QCOMPARE(g.tcInizio, 0.27);
    QCOMPARE(g.st, 1.0);
    QCOMPARE(g.agMaxSLE, 0.08);
    QCOMPARE(g.f0SLE, 2.3);
    QCOMPARE(g.tcInizioSLE, 0.25);
    QCOMPARE(g.sismaVerticale, 0);
    QCOMPARE(g.tipoCalcolo, 1);
    QCOMPARE(g.vincolati, true);

    // The spectrum results start defined, not from whatever memory held:
    // zero, and the neutral multiplier of the horizontal ordinate.
    const TGeneraliOrdNTE::Spettro& s = g.ParametriSpettro;
    const double tutti[] = { s.agSLU, s.agSLE, s.Ss, s.SsSLE, s.Cc, s.CcSLE,
                             s.TB, s.TC, s.TD, s.TBSLE, s.TCSLE, s.TDSLE,
                             s.Fv, s.FvSLE, s.Se, s.Sve, s.SeSLE, s.SveSLE,
                             s.lambda };
    // Guards the list above against a new member: 19 listed values plus moltiplicatoreSpettro make
    // 20, which must equal the size of the struct counted in doubles. The sum works only while
    // every member is a double.
    QCOMPARE(int(sizeof(tutti) / sizeof(double)) + 1, int(sizeof(TGeneraliOrdNTE::Spettro) / sizeof(double)));
    for (double v : tutti)
        QCOMPARE(v, 0.0);
    QCOMPARE(s.moltiplicatoreSpettro, 1.0);

    QObject padre;
    TGeneraliOrdNTE figlio(&padre);
    QCOMPARE(figlio.parent(), &padre);
    // padre deletes the children it still has when it is destroyed, and figlio lives on the stack;
    // once detached, it no longer depends on the order in which the two go out of scope.
    figlio.setParent(nullptr);
}

void TestGenerali::defaultMArm()
{
    TGeneraliOrdNTC_MArm a;
    QVERIFY(a.descrizione.isEmpty());
    QCOMPARE(a.tens_sner, 4500.0);
    QCOMPARE(a.diam_prin, 16.0);
    QCOMPARE(a.diam_oriz, 8.0);
    QCOMPARE(a.num_ferri, 2.0);
    QCOMPARE(a.dist_fra, 0.4);
    QCOMPARE(a.num_strati_vert, 2);
    QCOMPARE(a.copriferro_vert, 0.03);
    QCOMPARE(a.diam_vert, 12.0);
    QCOMPARE(a.dist_vert, 0.25);
    QCOMPARE(a.coeffRidResistenza, 0.8);
}

void TestGenerali::defaultDebArm()
{
    QObject padre;
    // Owned by padre, whose destructor deletes it at the end of the slot.
    auto* d = new TGeneraliOrdNTC_debarm(&padre);
    QCOMPARE(d->parent(), &padre);
}

void TestGenerali::bytesNTEDefault()
{
    // Written by hand: null text (ffffffff), 14 big-endian doubles, qint32 1,
    // bool as one byte, qint32 0, 2, 3, then "M20" as UTF-16 with its byte length.
    const QByteArray atteso = QByteArray::fromHex(
        "ffffffff"
        "3fc47ae147ae147b" "3fb47ae147ae147b"
        "40030a3d70a3d70a" "4002666666666666"
        "3fd147ae147ae148" "3fd0000000000000"
        "3ff0000000000000" "4006666666666666" "4014000000000000"
        "3fd3333333333333" "3fd3333333333333" "3ff0000000000000"
        "4054000000000000" "3fe6666666666666"
        "00000001" "01" "00000000" "00000002" "00000003"
        "00000006" "004d00320030");
    // Compared as hex so that a failure prints readable digits. The record takes 143 bytes: 4 for
    // the null text, 112 for the doubles, 17 for the integers and the bool, 10 for "M20" with its
    // length.
    QCOMPARE(scrivi(TGeneraliOrdNTE()).toHex(), atteso.toHex());
}

// Fails when two fields of the same type trade places, which the defaults alone could hide: psi
// and rappBH both start at 0.3.
void TestGenerali::bytesNTEOrdine()
{
    TGeneraliOrdNTE g;
    riempiNTE(g);
    riempiNonSalvati(g);

    QByteArray atteso;
    {
        QDataStream s(&atteso, QIODevice::WriteOnly);
        s << QStringLiteral("Scuola di Pàdova")
          << 0.251 << 0.093 << 2.47 << 2.41 << 0.31 << 0.29
          << 1.2 << 2.25 << 7.5 << 0.6 << 0.35 << 1.35 << 95.0 << 0.45
          << qint32(2) << false << qint32(1) << qint32(5) << qint32(4)
          << QStringLiteral("M10");
    }
    QCOMPARE(scrivi(g).toHex(), atteso.toHex());
}

void TestGenerali::bytesMArmDefault()
{
    const QByteArray atteso = QByteArray::fromHex(
        "ffffffff"
        "40b1940000000000" "4030000000000000" "4020000000000000"
        "4000000000000000" "3fd999999999999a"
        "00000002"
        "3f9eb851eb851eb8" "4028000000000000" "3fd0000000000000"
        "3fe999999999999a");
    const QByteArray dati = scrivi(TGeneraliOrdNTC_MArm());
    // 4 bytes of null text, five doubles, one integer and four doubles: 4 + 40 + 4 + 32.
    QCOMPARE(dati.size(), 80);
    QCOMPARE(dati.toHex(), atteso.toHex());
}

void TestGenerali::bytesMArmOrdine()
{
    TGeneraliOrdNTC_MArm a;
    riempiMArm(a);

    QByteArray atteso;
    {
        QDataStream s(&atteso, QIODevice::WriteOnly);
        s << QStringLiteral("armatura")
          << 4400.0 << 18.0 << 10.0 << 3.0 << 0.6
          << qint32(1)
          << 0.04 << 14.0 << 0.3 << 0.75;
    }
    QCOMPARE(scrivi(a).toHex(), atteso.toHex());
}

void TestGenerali::andataRitornoNTE()
{
    TGeneraliOrdNTE sorgente;
    riempiNTE(sorgente);
    const QByteArray dati = scrivi(sorgente);

    TGeneraliOrdNTE letto;
    QDataStream in(dati);
    in >> letto;
    QCOMPARE(in.status(), QDataStream::Ok);
    // Nothing may be left over: a reader that skipped the last field would still report Ok.
    QVERIFY(in.atEnd());

    QCOMPARE(letto.Descriz, sorgente.Descriz);
    QCOMPARE(letto.agMax, 0.251);
    QCOMPARE(letto.agMaxSLE, 0.093);
    QCOMPARE(letto.f0, 2.47);
    QCOMPARE(letto.f0SLE, 2.41);
    QCOMPARE(letto.tcInizio, 0.31);
    QCOMPARE(letto.tcInizioSLE, 0.29);
    QCOMPARE(letto.st, 1.2);
    QCOMPARE(letto.fs, 2.25);
    QCOMPARE(letto.viscosita, 7.5);
    QCOMPARE(letto.psi, 0.6);
    QCOMPARE(letto.rappBH, 0.35);
    QCOMPARE(letto.gammaMord, 1.35);
    QCOMPARE(letto.PresVento, 95.0);
    QCOMPARE(letto.psiVento, 0.45);
    QCOMPARE(letto.tipoCalcolo, 2);
    QCOMPARE(letto.vincolati, false);
    QCOMPARE(letto.sismaVerticale, 1);
    QCOMPARE(letto.zona, 5);
    QCOMPARE(letto.catSuolo, 4);
    QCOMPARE(letto.classeMalta, QStringLiteral("M10"));
}

void TestGenerali::andataRitornoMArm()
{
    TGeneraliOrdNTC_MArm sorgente;
    riempiMArm(sorgente);
    const QByteArray dati = scrivi(sorgente);

    TGeneraliOrdNTC_MArm letto;
    QDataStream in(dati);
    in >> letto;
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());

    QCOMPARE(letto.descrizione, QStringLiteral("armatura"));
    QCOMPARE(letto.tens_sner, 4400.0);
    QCOMPARE(letto.diam_prin, 18.0);
    QCOMPARE(letto.diam_oriz, 10.0);
    QCOMPARE(letto.num_ferri, 3.0);
    QCOMPARE(letto.dist_fra, 0.6);
    QCOMPARE(letto.num_strati_vert, 1);
    QCOMPARE(letto.copriferro_vert, 0.04);
    QCOMPARE(letto.diam_vert, 14.0);
    QCOMPARE(letto.dist_vert, 0.3);
    QCOMPARE(letto.coeffRidResistenza, 0.75);
}

void TestGenerali::letturaNonToccaINonSalvati()
{
    // Values that the stream leaves out travel neither way: the writer's do
    // not arrive, the reader's stay.
    TGeneraliOrdNTE sorgente;
    riempiNonSalvati(sorgente);
    const QByteArray dati = scrivi(sorgente);

    // First direction: the source has altered C1, tensioneCalcolo and Ti, yet the reader must end
    // with its own defaults.
    TGeneraliOrdNTE predefinito;
    {
        QDataStream in(dati);
        in >> predefinito;
        QCOMPARE(in.status(), QDataStream::Ok);
    }
    QCOMPARE(predefinito.C1, 0.8);
    QCOMPARE(predefinito.tensioneCalcolo, 3900.0);
    QCOMPARE(predefinito.Ti, 1.0);
    QCOMPARE(predefinito.ParametriSpettro.Se, 0.0);

    TGeneraliOrdNTE destinazione;
    riempiNonSalvati(destinazione);
    TGeneraliOrdNTE altro;
    // Second direction: the incoming record differs in its streamed fields, so zona 5 below proves
    // that the read took place and did not merely leave everything alone.
    riempiNTE(altro);
    QDataStream in(scrivi(altro));
    in >> destinazione;
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(destinazione.zona, 5);
    verificaNonSalvati(destinazione);
}

void TestGenerali::troncatoNTE()
{
    TGeneraliOrdNTE sorgente;
    riempiNTE(sorgente);
    const QByteArray completo = scrivi(sorgente);
    // The bytes to find again after each failed read: fields read before the cut must not have
    // been stored.
    const QByteArray prima = scrivi(TGeneraliOrdNTE());

    // Every cut, inside the texts, the doubles, the integers and the bool.
    for (int n = 0; n < completo.size(); ++n) {
        TGeneraliOrdNTE g;
        riempiNonSalvati(g);
        QDataStream in(completo.left(n));
        in >> g;
        QVERIFY2(in.status() != QDataStream::Ok, qPrintable(QString::number(n)));
        QVERIFY2(scrivi(g) == prima, qPrintable(QString::number(n)));
        verificaNonSalvati(g);
    }
}

// The complete record is 96 bytes: 20 for "armatura" with its length, then 40, 4 and 32. Lengths 0
// to 95 are tried; the full length is left to andataRitornoMArm.
void TestGenerali::troncatoMArm()
{
    TGeneraliOrdNTC_MArm sorgente;
    riempiMArm(sorgente);
    const QByteArray completo = scrivi(sorgente);
    const QByteArray prima = scrivi(TGeneraliOrdNTC_MArm());

    for (int n = 0; n < completo.size(); ++n) {
        TGeneraliOrdNTC_MArm a;
        QDataStream in(completo.left(n));
        in >> a;
        QVERIFY2(in.status() != QDataStream::Ok, qPrintable(QString::number(n)));
        QVERIFY2(scrivi(a) == prima, qPrintable(QString::number(n)));
    }
}

// QDataStream itself reads NaN and infinity without complaint, so the refusal tested here has to
// come from the records' own operators.
void TestGenerali::nonFinitoRifiutato_data()
{
    QTest::addColumn<bool>("generali");
    QTest::addColumn<double>("valore");

    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("generali, NaN") << true << nan;
    QTest::newRow("generali, +inf") << true << inf;
    QTest::newRow("armatura, NaN") << false << nan;
    QTest::newRow("armatura, -inf") << false << -inf;
}

void TestGenerali::nonFinitoRifiutato()
{
    QFETCH(bool, generali);
    QFETCH(double, valore);

    if (generali) {
        TGeneraliOrdNTE sorgente;
        riempiNTE(sorgente);
        // The text and twelve good doubles come before PresVento, so the byte comparison below
        // also shows that they are dropped when a later value is bad.
        sorgente.PresVento = valore;
        TGeneraliOrdNTE g;
        QDataStream in(scrivi(sorgente));
        in >> g;
        QCOMPARE(in.status(), QDataStream::ReadCorruptData);
        QCOMPARE(scrivi(g), scrivi(TGeneraliOrdNTE()));
    } else {
        TGeneraliOrdNTC_MArm sorgente;
        riempiMArm(sorgente);
        // The last field of the record: refusing it must leave none of the earlier ones in the
        // target.
        sorgente.coeffRidResistenza = valore;
        TGeneraliOrdNTC_MArm a;
        QDataStream in(scrivi(sorgente));
        in >> a;
        QCOMPARE(in.status(), QDataStream::ReadCorruptData);
        QCOMPARE(scrivi(a), scrivi(TGeneraliOrdNTC_MArm()));
    }
}

// The class declares Q_OBJECT inside a .cpp, so the moc output has to be included here, after the
// full class definition.
PILASTRIX_TEST_MAIN(TestGenerali)
#include "tst_generali.moc"
