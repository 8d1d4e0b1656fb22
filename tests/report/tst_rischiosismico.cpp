/*
 * Checks the seismic risk classification on two levels. The first tests call the free functions
 * directly: the PAM value, the two class scales, the building's class, and
 * classificaRischioSismico, which puts them together from a DatiRischioSismico. The others fill an
 * engine with capacitaTrovate, print the safety indicators through the report window, and compare
 * both the text and what was written back into the engine. Where nothing may be written back,
 * segnaRisultati has to run before the printing and risultatiIntatti after it.
 */
#include <QTextBrowser>

#include <cmath>
#include <limits>

#include "bancorelazione.h"
#include "engine/pxcalcoliordinaria.h"
#include "report/rischiosismico.h"
#include "testmain.h"

// QTest carries table values in a QVariant, so the enum must be declared as a metatype before it
// can be a column or be fetched.
Q_DECLARE_METATYPE(RischioNonDisponibile)

namespace {

// NaN makes each ordered comparison false, so a row with it shows where a chain of limits ends up
// when no limit matches.
const double nonNumero = std::numeric_limits<double>::quiet_NaN();

// Rejects NaN and both infinities, the traces of a division by a zero return period or of a power
// of a negative number. The start value 1e99 is finite and would pass here.
bool tuttiFiniti(const EsitoRischioSismico& e)
{
    for (double v : {e.PGAclv, e.PGAcld, e.periodoRitornoClv, e.periodoRitornoCld, e.lambdaSLR, e.lambdaSLC,
                     e.lambdaSLV, e.lambdaSLD, e.lambdaSLO, e.valorePAM, e.indiceISV})
        if (!std::isfinite(v))
            return false;
    return true;
}

// The engine as a linear run with a capacity search leaves it: the worked
// case of a building exactly at the design acceleration.
void capacitaTrovate(PXcalcoli& m)
{
    // With agMax and PGAclv both 0.25 the ratio PGA clv / PGA dlv is 1.000. Tests that need
    // another capacity overwrite the fields after this call.
    m.datiGenerali.agMax = 0.25;
    m.datiGenerali.tipoCalcolo = 1;
    m.datiGenerali.ParametriSpettro.agSLE = 0.10;
    m.PGAclv = 0.25;
    m.PGAcld = 0.10;
    // The exponent turns a ratio of accelerations into a ratio of return periods: 2.5 times the
    // design acceleration gives 2.5^(1/0.49), about 6.49 times the period.
    m.RisultatiRischioSismico.esponenteTR = 1.0 / 0.49;
}

// Fields a classification writes, to tell whether one was written.
void segnaRisultati(PXcalcoli& m)
{
    // No classification can give these markers: periods, frequencies and losses are not negative,
    // and "?" is no class. The accelerations and esponenteTR are left alone, so this may run
    // before or after they are set.
    PXcalcoli::RischioSismico& r = m.RisultatiRischioSismico;
    r.periodoRitornoClv = r.periodoRitornoCld = -1.0;
    r.lambdaSLV = r.lambdaSLD = r.lambdaSLC = r.lambdaSLO = r.lambdaSLR = -1.0;
    r.valorePAM = -1.0;
    r.classePAM = r.classeISV = r.classeRischio = QStringLiteral("?");
}

// Exact comparison of doubles is right here, because -1.0 is stored exactly and would only be read
// back. PGAclv and PGAcld are not covered; the tests compare those separately.
bool risultatiIntatti(const PXcalcoli& m)
{
    const PXcalcoli::RischioSismico& r = m.RisultatiRischioSismico;
    return r.periodoRitornoClv == -1.0 && r.periodoRitornoCld == -1.0 && r.lambdaSLV == -1.0
        && r.lambdaSLD == -1.0 && r.lambdaSLC == -1.0 && r.lambdaSLO == -1.0 && r.lambdaSLR == -1.0
        && r.valorePAM == -1.0 && r.classePAM == QLatin1String("?") && r.classeISV == QLatin1String("?")
        && r.classeRischio == QLatin1String("?");
}

} // namespace

class TestRischioSismico : public QObject
{
    Q_OBJECT

private slots:
    void pamLineeGuida();
    void classiPAM_data();
    void classiPAM();
    void classiISV_data();
    void classiISV();
    void classeEdificio_data();
    void classeEdificio();
    void classificazione_data();
    void classificazione();

    void certificazioneNellaRelazione();
    void sismaBonusSpento();
    void classificazioneNonDisponibile_data();
    void classificazioneNonDisponibile();
    void indicatoriNonLineari();
};

// DM 58/2017 Allegato A: a building at the code minimum (return periods
// 30, 50, 475 and 975 years for SLO, SLD, SLV, SLC) loses 1.13 % a year.
void TestRischioSismico::pamLineeGuida()
{
    // The arguments are yearly frequencies, the inverse of the return periods, from the mildest
    // limit state to the worst: SLO, SLD, SLV, SLC. Swapping two of them changes the loss.
    const double pam = valorePAM(1.0 / 30.0, 1.0 / 50.0, 1.0 / 475.0, 1.0 / 975.0);
    QVERIFY2(std::fabs(pam - 1.1343) < 0.0005, qPrintable(QString::number(pam)));
    // 1.1343 lies above 1.0 and not above 1.5, hence "B".
    QCOMPARE(classePAM(pam), QStringLiteral("B"));

    // Nothing is lost before the onset of damage: a building whose limit
    // states all lie at 0.1 a year loses only the full-loss term.
    QCOMPARE(valorePAM(lambdaSLID, lambdaSLID, lambdaSLID, lambdaSLID), 10.0);
}

void TestRischioSismico::classiPAM_data()
{
    // Each limit belongs to the better class: 0.5 is still "A+", while 0.5000001 is already "A".
    // The rows from 1.0 to 4.5 sit on the limits themselves, so a strict comparison in place of an
    // inclusive one would fail them.
    QTest::addColumn<double>("pam");
    QTest::addColumn<QString>("classe");
    QTest::newRow("zero") << 0.0 << "A+";
    QTest::newRow("0.5 confine") << 0.5 << "A+";
    QTest::newRow("oltre 0.5") << 0.5000001 << "A";
    QTest::newRow("1.0") << 1.0 << "A";
    QTest::newRow("1.5") << 1.5 << "B";
    QTest::newRow("2.5") << 2.5 << "C";
    QTest::newRow("3.5") << 3.5 << "D";
    QTest::newRow("4.5") << 4.5 << "E";
    QTest::newRow("7.5 confine") << 7.5 << "F";
    QTest::newRow("oltre 7.5") << 7.5000001 << "G";
    // A loss that could not be computed must land in the worst class, not in "A+".
    QTest::newRow("non numero") << nonNumero << "G";
}

void TestRischioSismico::classiPAM()
{
    QFETCH(double, pam);
    QFETCH(QString, classe);
    QCOMPARE(classePAM(pam), classe);
}

void TestRischioSismico::classiISV_data()
{
    // Here the limits work the other way round from PAM: a value on a limit takes the worse class.
    // 100.0 is "A" and only more than 100 is "A+"; 80.0, the index of a building exactly at the
    // design acceleration, is "B".
    QTest::addColumn<double>("isv");
    QTest::addColumn<QString>("classe");
    QTest::newRow("oltre 100") << 100.0001 << "A+";
    QTest::newRow("100 confine") << 100.0 << "A";
    QTest::newRow("80 confine") << 80.0 << "B";
    QTest::newRow("60 confine") << 60.0 << "C";
    QTest::newRow("45 confine") << 45.0 << "D";
    QTest::newRow("30 confine") << 30.0 << "E";
    QTest::newRow("oltre 15") << 15.0001 << "E";
    QTest::newRow("15 confine") << 15.0 << "F";
    QTest::newRow("zero") << 0.0 << "F";
    // This scale ends at "F", so that is where NaN has to go; "G" can come only from PAM.
    QTest::newRow("non numero") << nonNumero << "F";
}

void TestRischioSismico::classiISV()
{
    QFETCH(double, isv);
    QFETCH(QString, classe);
    QCOMPARE(classeISV(isv), classe);
}

void TestRischioSismico::classeEdificio_data()
{
    // The building takes the worse of its two classes, whichever argument it comes in. The "A+"
    // and "A" pairs matter most: as plain text "A" sorts before "A+", so an alphabetical
    // comparison would pick the better class.
    QTest::addColumn<QString>("pam");
    QTest::addColumn<QString>("isv");
    QTest::addColumn<QString>("edificio");
    QTest::newRow("A+ A+") << "A+" << "A+" << "A+";
    QTest::newRow("A+ A") << "A+" << "A" << "A";
    QTest::newRow("A A+") << "A" << "A+" << "A";
    QTest::newRow("A+ C") << "A+" << "C" << "C";
    QTest::newRow("B A") << "B" << "A" << "B";
    QTest::newRow("G F") << "G" << "F" << "G";
    QTest::newRow("D D") << "D" << "D" << "D";
    QTest::newRow("A F") << "A" << "F" << "F";
}

void TestRischioSismico::classeEdificio()
{
    QFETCH(QString, pam);
    QFETCH(QString, isv);
    QFETCH(QString, edificio);
    QCOMPARE(classeRischio(pam, isv), edificio);
}

void TestRischioSismico::classificazione_data()
{
    // PGAcldUsata is the PGA cld expected after it has been limited to PGA clv. A negative pam
    // means that the row expects no particular loss.
    QTest::addColumn<double>("agSLV");
    QTest::addColumn<double>("agSLD");
    QTest::addColumn<double>("PGAclv");
    QTest::addColumn<double>("PGAcld");
    QTest::addColumn<double>("esponente");
    QTest::addColumn<RischioNonDisponibile>("motivo");
    QTest::addColumn<double>("PGAcldUsata");
    QTest::addColumn<double>("pam");
    QTest::addColumn<QString>("classe");

    const double eta = 1.0 / 0.49;
    const auto ok = RischioNonDisponibile::Nessuno;
    // At the design accelerations: PAM 1.135 % "B", IS-V 80 % "B".
    QTest::newRow("al minimo di norma") << 0.25 << 0.10 << 0.25 << 0.10 << eta << ok << 0.10 << 1.135 << "B";
    // PAM 0.680 % "A", IS-V 64 % "B": the worse decides.
    QTest::newRow("cld abbassata a clv") << 0.25 << 0.10 << 0.20 << 0.30 << eta << ok << 0.20 << 0.680 << "B";
    // 1e99 is the start value of a search that found nothing. For cld it does no harm as long as
    // clv was found: the lower of 1e99 and 0.20 is 0.20, and the row matches the one before.
    QTest::newRow("cld mai valutata abbassata") << 0.25 << 0.10 << 0.20 << 1e99 << eta << ok << 0.20 << 0.680 << "B";
    // Twice the design acceleration: IS-V 160 % "A+", but damage at the
    // design value keeps PAM at 1.056 %, "B".
    QTest::newRow("danno al minimo") << 0.25 << 0.10 << 0.50 << 0.10 << eta << ok << 0.10 << 1.056 << "B";
    // IS-V is 0.60 / 0.25 of 80 %, that is 192 %, and PAM 0.385 % is within 0.5 %, so both classes
    // are "A+".
    QTest::newRow("robusto") << 0.25 << 0.10 << 0.60 << 0.60 << eta << ok << 0.60 << 0.385 << "A+";
    // The search found the building failing with no shaking at all.
    QTest::newRow("capacita nulla") << 0.25 << 0.10 << 0.0 << 0.10 << eta << ok << 0.0 << -1.0 << "G";
    // A tiny negative remainder counts as zero capacity. Raised to a fractional power as it
    // stands, it would give NaN.
    QTest::newRow("residuo negativo") << 0.25 << 0.10 << -1e-18 << 0.10 << eta << ok << 0.0 << -1.0 << "G";

    // Fills the columns that classificazione does not reach when no class is available.
    const double x = -1.0;
    QTest::newRow("nessuna capacita")
        << 0.25 << 0.10 << 1e99 << 1e99 << eta << RischioNonDisponibile::CapacitaNonTrovata << x << x << "";
    // A cld that was found does not make up for a missing clv.
    QTest::newRow("clv non trovata, cld si")
        << 0.25 << 0.10 << 1e99 << 0.10 << eta << RischioNonDisponibile::CapacitaNonTrovata << x << x << "";
    QTest::newRow("clv non numero")
        << 0.25 << 0.10 << nonNumero << 0.10 << eta << RischioNonDisponibile::CapacitaNonTrovata << x << x << "";
    // With exponent 0 the power of any ratio is 1, so every building would seem to stand exactly
    // at the code minimum. The classification has to refuse it.
    QTest::newRow("esponente mai impostato")
        << 0.25 << 0.10 << 0.25 << 0.10 << 0.0 << RischioNonDisponibile::EsponenteNonValido << x << x << "";
    QTest::newRow("esponente non numero")
        << 0.25 << 0.10 << 0.25 << 0.10 << nonNumero << RischioNonDisponibile::EsponenteNonValido << x << x << "";
    // The design accelerations are divisors, so zero in either one leaves no ratio to work with.
    QTest::newRow("ag nulla")
        << 0.0 << 0.10 << 0.25 << 0.10 << eta << RischioNonDisponibile::AccelerazioneNonValida << x << x << "";
    QTest::newRow("ag SLE nulla")
        << 0.25 << 0.0 << 0.25 << 0.10 << eta << RischioNonDisponibile::AccelerazioneNonValida << x << x << "";
}

void TestRischioSismico::classificazione()
{
    QFETCH(double, agSLV);
    QFETCH(double, agSLD);
    QFETCH(double, PGAclv);
    QFETCH(double, PGAcld);
    QFETCH(double, esponente);
    QFETCH(RischioNonDisponibile, motivo);
    QFETCH(double, PGAcldUsata);
    QFETCH(double, pam);
    QFETCH(QString, classe);

    DatiRischioSismico dati;
    dati.agSLV = agSLV;
    dati.agSLD = agSLD;
    dati.PGAclv = PGAclv;
    dati.PGAcld = PGAcld;
    dati.esponenteTR = esponente;
    const EsitoRischioSismico e = classificaRischioSismico(dati);

    QCOMPARE(e.motivo, motivo);
    // The remaining columns hold only filler when there is no class.
    if (!e.disponibile())
        return;
    QVERIFY(tuttiFiniti(e));
    // QCOMPARE on doubles is relative, so an expected 0.0 is met by exact zero alone: the -1e-18
    // row passes only if the remainder was really replaced.
    QCOMPARE(e.PGAcld, PGAcldUsata);
    // Damage cannot come after the life-safety limit, so cld may not exceed clv.
    QVERIFY(e.PGAcld <= e.PGAclv);
    QCOMPARE(e.lambdaSLR, e.lambdaSLC);
    QCOMPARE(e.classeRischio, classeRischio(e.classePAM, e.classeISV));
    // The expected losses are rounded to three decimals, which the tolerance of 0.0005 allows for.
    if (pam >= 0.0)
        QVERIFY2(std::fabs(e.valorePAM - pam) < 0.0005, qPrintable(QString::number(e.valorePAM)));
    if (!classe.isEmpty())
        QCOMPARE(e.classeRischio, classe);
}

// The worked case in the report: every line of the certification, with the
// values written back into the engine and PGA cld lowered for good.
void TestRischioSismico::certificazioneNellaRelazione()
{
    BancoRelazione b;
    b.w.sismaBonus = true;
    PXcalcoli& m = b.motore();
    capacitaTrovate(m);
    m.PGAcld = 0.30;  // above PGAclv: the classification lowers it

    b.r.StampaIndicatoriSicurezza();
    // Tr clv is 475 × 1^(1/0.49) = 475, and Tr cld is 50 × (0.25 / 0.10)^(1/0.49) = 324.409 with
    // the lowered cld. Their inverses are the 0.0021 and 0.0031 of slv and sld. PAM 0.559 % is
    // "A", IS-V 80 % sits on its limit and is "B", and the worse one decides. Dots and spacing are
    // compared too.
    const QString atteso = QStringLiteral(
        "\n"
        "INDICATORI GLOBALI DI SICUREZZA DELL'EDIFICIO\n"
        "\n"
        "PGA dlv edificio ...................:      0.250\n"
        "PGA clv edificio ...................:      0.250\n"
        "PGA clv/PGA dlv  (Zeta-E) ..........:      1.000\n"
        "\n"
        "CERTIFICAZIONE DEL RISCHIO SISMICO\n"
        "\n"
        "PGA clv edificio ...................:      0.250\n"
        "PGA cld edificio ...................:      0.250\n"
        "Periodo di ritorno clv (anni).......:    475.000\n"
        "Periodo di ritorno cld (anni).......:    324.409\n"
        "Lambda slr .........................:      0.0010\n"
        "Lambda slc .........................:      0.0010\n"
        "Lambda slv .........................:      0.0021\n"
        "Lambda sld .........................:      0.0031\n"
        "Lambda slo .........................:      0.0051\n"
        "Lambda sldi ........................:      0.1000\n"
        "PAM % ..............................:      0.559\n"
        "Classe PAM..........................: A\n"
        "Indice di sicurezza IS-V %.......,..:     80.000\n"
        "Classe IS-V.........................: B\n"
        "\n"
        "Classe rischio sismico edificio.....: B\n"
        "\n");
    QCOMPARE(b.testo(), atteso);

    // The 0.30 set above has been replaced in the engine, not just in the printed text.
    QCOMPARE(m.PGAcld, 0.25);
    const PXcalcoli::RischioSismico& rs = m.RisultatiRischioSismico;
    QVERIFY(std::fabs(rs.periodoRitornoClv - 475.0) < 1e-9);
    QCOMPARE(rs.lambdaSLR, rs.lambdaSLC);
    QCOMPARE(rs.classePAM, QStringLiteral("A"));
    QCOMPARE(rs.classeISV, QStringLiteral("B"));
    QCOMPARE(rs.classeRischio, QStringLiteral("B"));
    QVERIFY(std::fabs(rs.valorePAM - 0.5594) < 0.0005);
}

void TestRischioSismico::sismaBonusSpento()
{
    BancoRelazione b;
    b.w.sismaBonus = false;
    PXcalcoli& m = b.motore();
    capacitaTrovate(m);
    // Above PGAclv on purpose: if the classification ran despite the switch, it would lower this
    // to 0.25 and the comparison below would show it.
    m.PGAcld = 0.30;
    segnaRisultati(m);

    b.r.StampaIndicatoriSicurezza();
    const QString testo = b.testo();
    // The ratio of accelerations is printed with or without the certification.
    QVERIFY(testo.contains(QStringLiteral("PGA clv/PGA dlv  (Zeta-E) ..........:      1.000\n")));
    QVERIFY(!testo.contains(QStringLiteral("CERTIFICAZIONE")));
    QCOMPARE(m.PGAcld, 0.30);
    QVERIFY(risultatiIntatti(m));
}

void TestRischioSismico::classificazioneNonDisponibile_data()
{
    // Each reason ends with a line break, so the test also sees that nothing follows it on its
    // line.
    QTest::addColumn<double>("PGAclv");
    QTest::addColumn<double>("esponente");
    QTest::addColumn<QString>("motivo");
    QTest::newRow("nessun piano rigido analizzato")
        << 1e99 << 1.0 / 0.49 << "il calcolo non ha determinato la PGA clv dell'edificio\n";
    QTest::newRow("esponente mai impostato")
        << 0.25 << 0.0 << "il calcolo non ha determinato l'esponente del periodo di ritorno\n";
}

// No capacity is no class: the report says the classification is missing,
// prints no "A+" and leaves the engine's fields alone.
void TestRischioSismico::classificazioneNonDisponibile()
{
    QFETCH(double, PGAclv);
    QFETCH(double, esponente);
    QFETCH(QString, motivo);

    BancoRelazione b;
    b.w.sismaBonus = true;
    PXcalcoli& m = b.motore();
    capacitaTrovate(m);
    // These have to follow capacitaTrovate, which sets PGAclv, PGAcld and the exponent itself.
    m.PGAclv = PGAclv;
    m.PGAcld = 1e99;
    m.RisultatiRischioSismico.esponenteTR = esponente;
    segnaRisultati(m);

    b.r.StampaIndicatoriSicurezza();
    const QString testo = b.testo();
    QVERIFY2(testo.contains(QStringLiteral("CERTIFICAZIONE DEL RISCHIO SISMICO\n\n")), qPrintable(testo));
    QVERIFY(testo.contains(QStringLiteral("Classificazione del rischio sismico non disponibile:\n") + motivo));
    QVERIFY(testo.contains(QStringLiteral("Classe rischio sismico edificio.....: non disponibile\n")));
    QVERIFY(!testo.contains(QStringLiteral("PAM %")));
    QVERIFY(!testo.contains(QStringLiteral(": A+")));
    // In the second row clv is a valid 0.25, yet cld stays at 1e99: a classification that gives up
    // must not lower it first.
    QCOMPARE(m.PGAcld, 1e99);
    QCOMPARE(m.PGAclv, PGAclv);
    QVERIFY(risultatiIntatti(m));
    // Only the row without a capacity gets here; the other has a clv of 0.25 to print.
    if (PGAclv > 1e30) {
        // The start value is no capacity and prints as none.
        QVERIFY(testo.contains(QStringLiteral("PGA clv edificio ...................:     ------\n")));
        QVERIFY(testo.contains(QStringLiteral("PGA clv/PGA dlv  (Zeta-E) ..........:     ------\n")));
    }
}

// After a pushover the block names the building's resistances from the base
// action of load condition 1, in the section font rather than the title's.
void TestRischioSismico::indicatoriNonLineari()
{
    BancoRelazione b;
    b.w.tipoStruttura = 2;
    PXcalcoli& m = b.motore();
    capacitaTrovate(m);
    // Selects the pushover, after capacitaTrovate has set the value to 1.
    m.datiGenerali.tipoCalcolo = 2;
    // The resistances are factors of this action, taken without its sign: 1.5 × 10 = 15.000 along
    // X and 1.2 × 10 = 12.000 along Y. The 99.0 of the next condition is there to be ignored;
    // using it would print 148.500.
    m.totaliSismici.taglioBase[0] = -10.0;
    m.totaliSismici.taglioBase[1] = 99.0;
    m.RisultatiPushoverEdificio.resistenzaElastica[0] = 1.5;
    m.RisultatiPushoverEdificio.resistenzaElastica[1] = 1.2;
    m.RisultatiPushoverEdificio.resistenzaUltima[0] = 2.0;
    m.RisultatiPushoverEdificio.resistenzaUltima[1] = 1.8;
    // Printed without its sign, as 1.250.
    m.RisultatiPushoverEdificio.rapportoAlfa = -1.25;

    b.r.StampaIndicatoriSicurezza();
    QVERIFY(b.testo().endsWith(QStringLiteral(
        "PGA clv/PGA dlv  (Zeta-E) ..........:      1.000\n"
        "\n"
        "Resistenza elastica direzione X ....:     15.000\n"
        "Resistenza ultima direzione X ......:     20.000\n"
        "Resistenza elastica direzione Y ....:     12.000\n"
        "Resistenza ultima direzione Y ......:     18.000\n"
        "Rapporto Alfa_u/Alfa_1 .............:      1.250\n"
        "\n")));
    QTextBrowser* vista = vistaDi(b.r);
    // The cursor returned by find selects the heading, so its format is that of the heading
    // itself.
    const QTextCursor titolo = vista->document()->find(QStringLiteral("INDICATORI GLOBALI"));
    QCOMPARE(titolo.charFormat().fontPointSize(), 12.0);

    // Reinforced masonry is analysed linearly whatever the general data say.
    vista->clear();
    // tipoCalcolo is still 2 here, so only the kind of structure can make the resistances
    // disappear and bring back the 14 point title.
    b.w.tipoStruttura = 1;
    b.r.StampaIndicatoriSicurezza();
    QVERIFY(!b.testo().contains(QStringLiteral("Resistenza")));
    QCOMPARE(vista->document()->find(QStringLiteral("INDICATORI GLOBALI")).charFormat().fontPointSize(), 14.0);
}

// The generated .moc has to be included after the class, since a class with Q_OBJECT is defined in
// this source and not in a header.
PILASTRIX_TEST_MAIN(TestRischioSismico)
#include "tst_rischiosismico.moc"
