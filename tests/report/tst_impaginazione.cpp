/*
 * Checks the text layer of the report: fonts by role, headings, value columns, load group headings
 * and the choice of floors and walls to print. Most tests write through Impaginazione into a
 * QTextEdit and then inspect both the plain text and the character formats stored in its document.
 * Formatting is state carried from one write to the next, so several tests look at what follows a
 * heading or a red line and not just at the line itself. The last test needs no text: it builds
 * floors with mixed children and compares the lists that PercorsiReport returns.
 */
#include <QGraphicsLineItem>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <limits>
#include <memory>

#include "model/customgraphicfloor.h"
#include "model/formatter.h"
#include "model/tfondrec.h"
#include "model/tsetto.h"
#include "report/impaginazione.h"
#include "report/percorsireport.h"
#include "testmain.h"

namespace {

// Format of the last character of the first occurrence of `pezzo`.
QTextCharFormat formatoDi(QTextDocument* documento, const QString& pezzo)
{
    // find returns a cursor that selects the match and stands at its end, and a cursor's
    // charFormat describes the character before it, here the last one. Text that is not found
    // gives an empty format, so the caller's comparison fails instead of reading some other place.
    const QTextCursor trovato = documento->find(pezzo);
    if (trovato.isNull())
        return {};
    return trovato.charFormat();
}

// Format of the first character of the first occurrence of `pezzo`.
QTextCharFormat formatoInizio(QTextDocument* documento, const QString& pezzo)
{
    const QTextCursor trovato = documento->find(pezzo);
    if (trovato.isNull())
        return {};
    QTextCursor c(documento);
    // One past the start, because charFormat looks at the character before the cursor. At the
    // start itself it would report the text preceding the match.
    c.setPosition(trovato.selectionStart() + 1);
    return c.charFormat();
}

}  // namespace

// The slots ending in _data feed the tests of the same name, each row being a separate run. The
// tests share no member state: each one creates its own view.
class TestImpaginazione : public QObject
{
    Q_OBJECT

private slots:
    void fontPerRuolo_data();
    void fontPerRuolo();
    void titoloRimetteIlTesto();
    void fallimentoInRossoPoiNero();
    void valoreOMarcatore_data();
    void valoreOMarcatore();
    void tabellaConMarcatoreResta_allineata();
    void intestazioneGruppo_data();
    void intestazioneGruppo();
    void righeIntestazione();
    void pianiRiportatiESettiVivi();
};

void TestImpaginazione::fontPerRuolo_data()
{
    QTest::addColumn<int>("ruolo");
    QTest::addColumn<qreal>("punti");
    QTest::addColumn<int>("peso");
    QTest::newRow("titolo") << int(Impaginazione::Ruolo::Titolo) << 14.0 << int(QFont::Bold);
    QTest::newRow("sezione") << int(Impaginazione::Ruolo::Sezione) << 12.0 << int(QFont::Bold);
    QTest::newRow("intestazione") << int(Impaginazione::Ruolo::Intestazione) << 9.0
                                  << int(QFont::Bold);
    QTest::newRow("testo") << int(Impaginazione::Ruolo::Testo) << 9.0 << int(QFont::Normal);
}

// What reaches the text, not only the font object: the view merges formats,
// so a normal-weight font after a bold one must clear the bold.
void TestImpaginazione::fontPerRuolo()
{
    QFETCH(int, ruolo);
    QFETCH(qreal, punti);
    QFETCH(int, peso);

    QTextEdit vista;
    Impaginazione testo(&vista);
    // Family, size, weight and slant all differ from those of the four roles, so whatever usa
    // fails to replace shows up in the format of the next piece.
    testo.usa(QFont(QStringLiteral("Times"), 20, QFont::Bold, true));
    testo.scrivi(QStringLiteral("prima\n"));
    testo.usa(Impaginazione::Ruolo(ruolo));
    testo.scrivi(QStringLiteral("pezzo\n"));

    const QTextCharFormat f = formatoDi(vista.document(), QStringLiteral("pezzo"));
    QCOMPARE(f.fontFamily(), QStringLiteral("Courier"));
    QCOMPARE(f.fontPointSize(), punti);
    QCOMPARE(f.fontWeight(), peso);
    QVERIFY(!f.fontItalic());
    QCOMPARE(vista.toPlainText(), QStringLiteral("prima\npezzo\n"));
}

void TestImpaginazione::titoloRimetteIlTesto()
{
    QTextEdit vista;
    Impaginazione testo(&vista);
    testo.usa(Impaginazione::Ruolo::Testo);
    testo.scrivi(QStringLiteral("\n"));
    // titolo writes in the given role and then returns to the body font by itself. No usa call
    // follows, so the 9-point normal text checked at the end depends on that.
    testo.titolo(Impaginazione::Ruolo::Sezione, QStringLiteral("SOLLECITAZIONI\n"));
    testo.scrivi(QStringLiteral("\n"));
    // rigaValore joins label and value and ends the line. The value fills 8 characters, four
    // blanks and 1.50, which with the label's own final blank makes the five blanks expected
    // below.
    testo.rigaValore(QStringLiteral("Baricentro rigidezze XR..........m: "),
                     Formatter().formatReal(1.5, 8, 2));
    // A rule is the given number of characters plus a line break, made of dashes unless another
    // character is passed.
    testo.regola(5);
    testo.regola(3, QLatin1Char('_'));

    QCOMPARE(vista.toPlainText(),
             QStringLiteral("\nSOLLECITAZIONI\n\nBaricentro rigidezze XR..........m:     1.50\n"
                            "-----\n___\n"));
    const QTextCharFormat sezione = formatoDi(vista.document(), QStringLiteral("SOLLECITAZIONI"));
    QCOMPARE(sezione.fontPointSize(), 12.0);
    QCOMPARE(sezione.fontWeight(), int(QFont::Bold));
    const QTextCharFormat riga = formatoInizio(vista.document(), QStringLiteral("Baricentro"));
    QCOMPARE(riga.fontFamily(), QStringLiteral("Courier"));
    QCOMPARE(riga.fontPointSize(), 9.0);
    QCOMPARE(riga.fontWeight(), int(QFont::Normal));
}

void TestImpaginazione::fallimentoInRossoPoiNero()
{
    QTextEdit vista;
    Impaginazione testo(&vista);
    testo.usa(Impaginazione::Ruolo::Testo);
    testo.scrivi(QStringLiteral("   1   0.50  *\n"));
    testo.scriviRosso(QStringLiteral("NON VERIFICATO\n"));
    testo.scrivi(QStringLiteral("PIANO n°   2\n"));

    QCOMPARE(vista.toPlainText(),
             QStringLiteral("   1   0.50  *\nNON VERIFICATO\nPIANO n°   2\n"));
    // First and last characters are both checked, so the whole phrase has to be red.
    const QTextCharFormat fallito = formatoInizio(vista.document(), QStringLiteral("NON VERIFICATO"));
    QCOMPARE(fallito.foreground().color(), QColor(255, 0, 0, 255));
    QCOMPARE(formatoDi(vista.document(), QStringLiteral("NON VERIFICATO")).foreground().color(),
             QColor(255, 0, 0, 255));
    const QTextCharFormat dopo = formatoInizio(vista.document(), QStringLiteral("PIANO"));
    // The text after the failure has an explicit solid black brush, not merely no colour. Formats
    // are merged, so leaving the foreground out would let the red run on into the next line.
    QCOMPARE(dopo.foreground().style(), Qt::SolidPattern);
    QCOMPARE(dopo.foreground().color(), QColor(0, 0, 0, 255));
    QCOMPARE(dopo.fontFamily(), QStringLiteral("Courier"));
    // Text before the failure was never coloured.
    QVERIFY(formatoInizio(vista.document(), QStringLiteral("   1")).foreground().color()
            != QColor(255, 0, 0));
}

void TestImpaginazione::valoreOMarcatore_data()
{
    QTest::addColumn<double>("valore");
    QTest::addColumn<int>("larghezza");
    QTest::addColumn<int>("decimali");
    QTest::addColumn<double>("scala");
    QTest::addColumn<QString>("atteso");

    // The limit is strict: anything above 1e30 becomes dashes, while 1e30 itself is still printed
    // as a number.
    QTest::newRow("appena sopra 1e30") << 1.0000001e30 << 8 << 3 << 1.0 << "  ------";
    QTest::newRow("infinito") << std::numeric_limits<double>::infinity() << 8 << 3 << 1.0
                              << "  ------";
    QTest::newRow("esattamente 1e30") << 1e30 << 8 << 3 << 1.0
                                      << QStringLiteral("%1").arg(1e30, 8, 'f', 3);
    QTest::newRow("negativo nel campo") << -1.5 << 8 << 2 << 1.0 << "   -1.50";
    // A number wider than its column is not cut: 9 characters come out of a field of 6, keeping
    // the digits at the cost of alignment.
    QTest::newRow("piu largo del campo") << 123456.789 << 6 << 2 << 1.0 << "123456.79";
    QTest::newRow("metri in mm") << 0.0045 << 8 << 2 << 1000.0 << "    4.50";
    // Tested in metres: 1e28 m is 1e31 mm, still a number.
    QTest::newRow("soglia sui metri") << 1e28 << 8 << 0 << 1000.0
                                      << QStringLiteral("%1").arg(1e31, 8, 'f', 0);
    QTest::newRow("metri enormi") << 2e30 << 8 << 2 << 1000.0 << "  ------";
    // The marker is aligned to the right like a number, so width 10 gets four blanks before six
    // dashes. It does not shrink below 8 characters, which is why the next row, with width 6,
    // still has two blanks.
    QTest::newRow("colonna larga") << 1e99 << 10 << 2 << 1.0 << "    ------";
    QTest::newRow("colonna stretta") << 1e99 << 6 << 2 << 1.0 << "  ------";
}

void TestImpaginazione::valoreOMarcatore()
{
    QFETCH(double, valore);
    QFETCH(int, larghezza);
    QFETCH(int, decimali);
    QFETCH(double, scala);
    QFETCH(QString, atteso);

    const QString testo = Impaginazione::valoreOMarcatore(Formatter(), valore, larghezza,
                                                          decimali, scala);
    QCOMPARE(testo, atteso);
    // millimetri takes metres and no scale, and must agree with valoreOMarcatore at scale 1000:
    // 0.0045 gives 4.50 in both.
    if (scala == 1000.0 && testo != Impaginazione::marcatoreValoreEnorme)
        QCOMPARE(Impaginazione::millimetri(Formatter(), valore, larghezza, decimali), atteso);
    // The expected text of that row is itself produced by Qt's formatting, so the digits are also
    // fixed here. They are the exact value of the double nearest to 1e30, written out in full.
    if (valore == 1e30)
        QVERIFY(testo.startsWith(QLatin1String("1000000000000000019884624838656.")));
}

// A row of the non-linear table: the marker takes exactly the place of the
// 8-character number, so the columns after it do not move.
void TestImpaginazione::tabellaConMarcatoreResta_allineata()
{
    const Formatter f;
    QTextEdit vista;
    Impaginazione testo(&vista);
    // Each heading line is followed by its own rule, and the two lengths are given separately.
    testo.intestazioneTabella(
        QStringLiteral("Setto       Kox       Koy     dox     doy     Fu  Pressione\n"), 60,
        QStringLiteral("  n.         t/m       t/m      mm      mm      t       t/mq\n"), 60);
    // Writes one row with fixed stiffness, second displacement and pressure; only the two values
    // that can exceed the limit vary. Displacements are passed in metres and shown multiplied by
    // 1000, so 0.0015 prints as 1.50, while the force keeps scale 1.
    auto riga = [&](int k, double dox, double fu) {
        testo.scrivi(f.formatInt(k, 4) + QStringLiteral("  ") + f.formatReal(1200.0, 10, 1)
                     + f.formatReal(800.0, 10, 1)
                     + Impaginazione::valoreOMarcatore(f, dox, 8, 2, 1000.0)
                     + Impaginazione::valoreOMarcatore(f, 0.002, 8, 2, 1000.0)
                     + Impaginazione::valoreOMarcatore(f, fu, 8, 3) + f.formatReal(12.5, 10, 3)
                     + QLatin1Char('\n'));
    };
    riga(1, 0.0015, 3.25);
    // Both values pass 1e30, one in a scaled column and one in a plain one. The 2.00 between them
    // and the 12.500 at the end must stay under those of the first row.
    riga(2, 5e30, 1e99);

    const QString trattini(60, QLatin1Char('-'));
    QCOMPARE(vista.toPlainText(),
             QStringLiteral("Setto       Kox       Koy     dox     doy     Fu  Pressione\n")
                 + trattini + QLatin1Char('\n')
                 + QStringLiteral("  n.         t/m       t/m      mm      mm      t       t/mq\n")
                 + trattini + QLatin1Char('\n')
                 + QStringLiteral("   1      1200.0     800.0    1.50    2.00   3.250    12.500\n"
                                  "   2      1200.0     800.0  ------    2.00  ------    12.500\n"));
}

void TestImpaginazione::intestazioneGruppo_data()
{
    QTest::addColumn<int>("condizione");
    QTest::addColumn<bool>("sismaVerticale");
    QTest::addColumn<QString>("direzioni");

    // Odd conditions act along the positive axes and even ones along the negative. Without
    // vertical motion 3 and 4 repeat 1 and 2; with it, 1 and 2 take +Z and 3 and 4 take -Z.
    QTest::newRow("1") << 1 << false
                       << "Sisma in direzione +X\nSisma in direzione +Y\n";
    QTest::newRow("2") << 2 << false
                       << "Sisma in direzione -X\nSisma in direzione -Y\n";
    QTest::newRow("3") << 3 << false
                       << "Sisma in direzione +X\nSisma in direzione +Y\n";
    QTest::newRow("4") << 4 << false
                       << "Sisma in direzione -X\nSisma in direzione -Y\n";
    QTest::newRow("1 verticale") << 1 << true
                                 << "Sisma in direzione +X e +Z\nSisma in direzione +Y e +Z\n";
    QTest::newRow("2 verticale") << 2 << true
                                 << "Sisma in direzione -X e +Z\nSisma in direzione -Y e +Z\n";
    QTest::newRow("3 verticale") << 3 << true
                                 << "Sisma in direzione +X e -Z\nSisma in direzione +Y e -Z\n";
    QTest::newRow("4 verticale") << 4 << true
                                 << "Sisma in direzione -X e -Z\nSisma in direzione -Y e -Z\n";
    // Numbers outside 1 to 4 still get their heading, only without direction lines, so the report
    // shows which number arrived.
    QTest::newRow("fuori campo") << 5 << true << "";
    QTest::newRow("zero") << 0 << false << "";
}

void TestImpaginazione::intestazioneGruppo()
{
    QFETCH(int, condizione);
    QFETCH(bool, sismaVerticale);
    QFETCH(QString, direzioni);

    QTextEdit vista;
    Impaginazione testo(&vista);
    // Starts from the 14-point bold role on purpose: the 9-point line break checked below then
    // proves that the method sets the body font before its first line, whatever role was active.
    testo.usa(Impaginazione::Ruolo::Titolo);
    // The formatter asks for 3 characters and no decimals, so condition 1 follows "N." as two
    // blanks and the digit.
    testo.intestazioneGruppo(condizione, sismaVerticale, Formatter(1.0, 3, 0));

    const QString numero = QStringLiteral("%1").arg(condizione, 3);
    QCOMPARE(vista.toPlainText(), QStringLiteral("\nGRUPPO CONDIZIONI DI CARICO N.") + numero
                                      + QStringLiteral("\n\n") + direzioni + QStringLiteral("\n"));
    const QTextCharFormat gruppo = formatoDi(vista.document(), QStringLiteral("CARICO N."));
    QCOMPARE(gruppo.fontPointSize(), 12.0);
    QCOMPARE(gruppo.fontWeight(), int(QFont::Bold));
    // The blank line before the heading and the directions after it are body text.
    // (A block's own character format is that of the line break opening it.)
    QCOMPARE(vista.document()->findBlockByNumber(1).charFormat().fontPointSize(), 9.0);
    if (!direzioni.isEmpty()) {
        const QTextCharFormat dir = formatoInizio(vista.document(), QStringLiteral("Sisma"));
        QCOMPARE(dir.fontPointSize(), 9.0);
        QCOMPARE(dir.fontWeight(), int(QFont::Normal));
    }
}

void TestImpaginazione::righeIntestazione()
{
    QCOMPARE(Impaginazione::rigaNormativa(1),
             QStringLiteral("Norme Tecniche per le Costruzioni - DM 14/01/2008\n"));
    QCOMPARE(Impaginazione::rigaNormativa(0),
             QStringLiteral("Norme Tecniche per le Costruzioni - DM 17/01/2018\n"));
    // Only the value 1 selects the 2008 code; any other tested number, known or not, gives the
    // 2018 one.
    QCOMPARE(Impaginazione::rigaNormativa(7),
             QStringLiteral("Norme Tecniche per le Costruzioni - DM 17/01/2018\n"));
    // "[*]" is the mark Qt window titles use for unsaved changes. The name comes from such a
    // title, so the mark has to be removed before printing.
    QCOMPARE(Impaginazione::rigaDocumento(QStringLiteral("casa.pltw[*]")),
             QStringLiteral("Documento: casa.pltw\n"));
    const QDateTime quando(QDate(2024, 3, 5), QTime(14, 7, 9));
    QCOMPARE(Impaginazione::rigaData(quando), quando.toString(Qt::TextDate) + QLatin1Char('\n'));
    // The comparison above uses the same Qt call as its expectation, so this fixes the order of
    // time and year. The fragment contains no day or month name.
    QVERIFY(Impaginazione::rigaData(quando).contains(QLatin1String("14:07:09 2024")));
}

void TestImpaginazione::pianiRiportatiESettiVivi()
{
    // The floors belong to no scene, so this vector owns them, while piani only borrows the
    // pointers. Walls and strips are children of their floor and go with it.
    std::vector<std::unique_ptr<CustomGraphicFloor>> possesso;
    QVector<CustomGraphicFloor*> piani;
    // The index in piani is what pianiRiportati returns, so the order of these calls gives the
    // numbers 0 to 4 used below.
    auto nuovo = [&] {
        possesso.push_back(std::make_unique<CustomGraphicFloor>());
        piani.append(possesso.back().get());
        return piani.back();
    };

    CustomGraphicFloor* cancellato = nuovo();  // 0: deleted, with a live wall
    new Tsetto(cancellato);
    cancellato->cancellato = true;

    CustomGraphicFloor* misto = nuovo();  // 1: walls among other children
    auto* primo = new Tsetto(misto);
    // A plain line and a strip stand between the walls, so settiVivi has to select by type and not
    // treat every child as a wall.
    new QGraphicsLineItem(misto);
    auto* tolto = new Tsetto(misto);
    tolto->cancellato = true;
    new Tfondrec(misto);
    auto* secondo = new Tsetto(misto);

    CustomGraphicFloor* soloCancellati = nuovo();  // 2: nothing live
    (new Tsetto(soloCancellati))->cancellato = true;

    nuovo();  // 3: empty

    CustomGraphicFloor* soloFondazioni = nuovo();  // 4: a strip counts as an element
    new Tfondrec(soloFondazioni);

    // Floor 0 is left out for its own deleted flag despite a live wall, 2 because its one wall is
    // deleted, and 3 because it is empty. Indices refer to the full list and are not renumbered.
    QCOMPARE(PercorsiReport::pianiRiportati(piani), (QVector<int>{1, 4}));
    // Live walls come back in the order in which they were added to the floor, here the first and
    // the last child.
    QCOMPARE(PercorsiReport::settiVivi(misto), (QVector<Tsetto*>{primo, secondo}));
    // Floor 4 is reported although it has no walls, so code going through the reported floors has
    // to accept an empty wall list.
    QVERIFY(PercorsiReport::settiVivi(soloFondazioni).isEmpty());
    QVERIFY(PercorsiReport::settiVivi(soloCancellati).isEmpty());
}

PILASTRIX_TEST_MAIN(TestImpaginazione)
#include "tst_impaginazione.moc"
