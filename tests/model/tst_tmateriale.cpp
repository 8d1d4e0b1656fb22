/*
 * Checks the defaults, the binary stream format and the copying of Tmateriale. One helper fills a
 * record with distinct values and another holds the same record as hand-written bytes. A third
 * turns a record into bytes, so tests can compare whole records through their serialised form. The
 * reading tests give the target known contents first: a good read must replace all of them, and a
 * failed read must leave them untouched.
 */
#include "model/tmateriale.h"

#include "testmain.h"

#include <QBuffer>
#include <QByteArray>
#include <QDataStream>

#include <limits>

namespace {

// A record whose twelve values all differ, so a swapped field shows.
void riempiDistinto(Tmateriale& m)
{
    m.nome = QStringLiteral("Tufo è");
    m.retino = 7;
    m.G = 41000.0;
    m.E = 123000.0;
    m.fbk = 610.0;
    m.fvk = 7.0;
    m.fvk0 = 5.0;
    m.fk = 250.0;
    m.Pesospec = 1.5;
    m.duttil = 2.0;
    m.gammaEmme = 3.0;
    m.tipoMuratura = 1;
}

// The distinct record above, written field by field from the stream layout.
QByteArray bytesDistinto()
{
    // The text is prefixed by its size in bytes, not characters: six UTF-16 units give 12, hence
    // 0000000c. The whole record is 4 + 12 + 2 + 9 * 8 + 4 = 94 bytes, and the truncation rows
    // count their offsets from this layout.
    return QByteArray::fromHex(
        "0000000c"                          // nome: 12 bytes of UTF-16
        "005400750066006f002000e8"          // "Tufo è"
        "0007"                              // retino
        "40e4050000000000"                  // G 41000
        "40fe078000000000"                  // E 123000
        "4083100000000000"                  // fbk 610
        "401c000000000000"                  // fvk 7
        "4014000000000000"                  // fvk0 5
        "406f400000000000"                  // fk 250
        "3ff8000000000000"                  // Pesospec 1.5
        "4000000000000000"                  // duttil 2
        "4008000000000000"                  // gammaEmme 3
        "00000001");                        // tipoMuratura
}

QByteArray scrivi(const Tmateriale& m, int versione = QDataStream::Qt_5_6)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(versione);
    out << m;
    return bytes;
}

}  // namespace

class TestTmateriale : public QObject
{
    Q_OBJECT

private slots:
    void predefiniti();
    void strato_data();
    void strato();
    void predefinitoAndataRitorno();
    void troncato_data();
    void troncato();
    void nonFinito_data();
    void nonFinito();
    void flussoGiaInErrore();
    void copiaEAssegnazione();
};

void TestTmateriale::predefiniti()
{
    const Tmateriale m;
    QCOMPARE(m.nome, QStringLiteral("Mattoni pieni e malta di calce"));
    QCOMPARE(m.retino, qint16(3));
    QCOMPARE(m.G, 40000.0);
    QCOMPARE(m.E, 120000.0);
    QCOMPARE(m.fbk, 600.0);
    QCOMPARE(m.fvk, 6.0);
    QCOMPARE(m.fvk0, 6.0);
    QCOMPARE(m.fk, 240.0);
    QCOMPARE(m.Pesospec, 1.8);
    QCOMPARE(m.duttil, 1.0);
    QCOMPARE(m.gammaEmme, 2.5);
    QCOMPARE(m.tipoMuratura, qint32(0));
    QVERIFY(!m.parent());
}

// The project file writes at stream version 17, the default-materials file
// at the library's default version: the bytes are the same.
void TestTmateriale::strato_data()
{
    QTest::addColumn<int>("versione");
    QTest::newRow("progetto, versione 17") << int(QDataStream::Qt_5_6);
    QTest::newRow("materiali.pltmat") << int(QDataStream::Qt_DefaultCompiledVersion);
}

void TestTmateriale::strato()
{
    QFETCH(int, versione);
    Tmateriale m;
    riempiDistinto(m);
    QCOMPARE(scrivi(m, versione), bytesDistinto());

    Tmateriale letto;
    QByteArray bytes = bytesDistinto();
    QDataStream in(&bytes, QIODevice::ReadOnly);
    in.setVersion(versione);
    in >> letto;
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    QCOMPARE(letto.nome, QStringLiteral("Tufo è"));
    QCOMPARE(letto.fvk, 7.0);
    QCOMPARE(letto.fvk0, 5.0);
    QCOMPARE(letto.tipoMuratura, qint32(1));
    QCOMPARE(scrivi(letto, versione), bytesDistinto());
}

void TestTmateriale::predefinitoAndataRitorno()
{
    const Tmateriale m;
    const QByteArray bytes = scrivi(m);
    // A 4-byte length plus two bytes per character. The default name has 30 characters, so the
    // text takes 64 bytes and the remaining 78 are the fixed-size fields.
    const int testo = 4 + 2 * m.nome.size();
    QCOMPARE(bytes.size() - testo, 2 + 9 * 8 + 4);

    Tmateriale letto;
    // The target must differ from the defaults beforehand, otherwise a read that stored nothing
    // would pass.
    riempiDistinto(letto);
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_6);
    in >> letto;
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(scrivi(letto), bytes);
}

void TestTmateriale::troncato_data()
{
    QTest::addColumn<int>("lunghezza");
    // The text ends at offset 16. Half of fbk is then 16 + 2 + 2 * 8 + 4 = 38, four bytes into the
    // third double, and a record lacking only tipoMuratura is 90 bytes long.
    const int testo = 4 + 12;
    QTest::newRow("vuoto") << 0;
    QTest::newRow("dentro la lunghezza del testo") << 2;
    QTest::newRow("dentro il testo") << 9;
    QTest::newRow("dopo il testo") << testo;
    QTest::newRow("dentro retino") << testo + 1;
    QTest::newRow("a metà di fbk") << testo + 2 + 2 * 8 + 4;
    QTest::newRow("manca tipoMuratura") << testo + 2 + 9 * 8;
    QTest::newRow("manca l'ultimo byte") << bytesDistinto().size() - 1;
}

void TestTmateriale::troncato()
{
    QFETCH(int, lunghezza);
    const QByteArray bytes = bytesDistinto().left(lunghezza);

    Tmateriale m;
    // Taken before the read, so any field stored ahead of the failure shows up as a difference.
    const QByteArray prima = scrivi(m);
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_6);
    in >> m;
    QCOMPARE(in.status(), QDataStream::ReadPastEnd);
    QCOMPARE(scrivi(m), prima);
}

void TestTmateriale::nonFinito_data()
{
    QTest::addColumn<int>("campo");
    QTest::addColumn<double>("valore");
    QTest::newRow("G NaN") << 0 << std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("fk infinito") << 5 << std::numeric_limits<double>::infinity();
    QTest::newRow("gammaEmme -infinito") << 8 << -std::numeric_limits<double>::infinity();
}

// A material that cannot be computed with must not reach the calculation.
void TestTmateriale::nonFinito()
{
    QFETCH(int, campo);
    QFETCH(double, valore);
    Tmateriale guasto;
    // Same order as the doubles in the stream; campo indexes this array, so 0 is G, 5 is fk and 8
    // is gammaEmme.
    double* campi[] = {&guasto.G, &guasto.E, &guasto.fbk, &guasto.fvk, &guasto.fvk0,
                       &guasto.fk, &guasto.Pesospec, &guasto.duttil, &guasto.gammaEmme};
    *campi[campo] = valore;
    // Writing must still produce a complete record, because a short one would end in ReadPastEnd
    // instead of ReadCorruptData.
    const QByteArray bytes = scrivi(guasto);

    Tmateriale m;
    riempiDistinto(m);
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_6);
    in >> m;
    QCOMPARE(in.status(), QDataStream::ReadCorruptData);
    QCOMPARE(scrivi(m), bytesDistinto());
}

void TestTmateriale::flussoGiaInErrore()
{
    const QByteArray bytes = bytesDistinto();
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_6);
    // The bytes themselves are complete and valid, so only the error already set on the stream can
    // keep the record from changing.
    in.setStatus(QDataStream::ReadCorruptData);

    Tmateriale m;
    const QByteArray prima = scrivi(m);
    in >> m;
    QCOMPARE(in.status(), QDataStream::ReadCorruptData);
    QCOMPARE(scrivi(m), prima);
}

void TestTmateriale::copiaEAssegnazione()
{
    Tmateriale originale;
    riempiDistinto(originale);

    // Declared before copia so that it is destroyed after it. In the opposite order the parent
    // would delete a child that lives on the stack.
    QObject padre;
    Tmateriale copia(originale, &padre);
    QCOMPARE(copia.parent(), &padre);
    QCOMPARE(scrivi(copia), bytesDistinto());

    Tmateriale assegnato;
    // Assignment copies the material's fields only; the QObject name of the target has to survive.
    assegnato.setObjectName(QStringLiteral("resto"));
    assegnato = originale;
    QCOMPARE(scrivi(assegnato), bytesDistinto());
    QCOMPARE(assegnato.objectName(), QStringLiteral("resto"));

    // Assigning a record to itself through a reference must not lose its contents.
    Tmateriale& stesso = assegnato;
    assegnato = stesso;
    QCOMPARE(scrivi(assegnato), bytesDistinto());
}

// The .moc include that follows is required because the Q_OBJECT class is defined in a .cpp file.
PILASTRIX_TEST_MAIN(TestTmateriale)
#include "tst_tmateriale.moc"
