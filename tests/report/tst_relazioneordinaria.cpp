// The report body of an ordinary-masonry building on a seismic site, written
// from a building laid out and calculated in a real document window.
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>

#include "bancorelazione.h"
#include "catturamessaggi.h"
#include "editor/scene.h"
#include "engine/pxcalcoliordinaria.h"
#include "model/customgraphicfloor.h"
#include "model/tsetto.h"
#include "report/reportwindow.h"
#include "testmain.h"

namespace {

// The building of most tests, on purpose untidy: the first floor of the
// list is deleted (with a wall on it), and the next one holds a deleted
// wall among its live ones.
struct Fabbricato {
    // Kept with the pointers so that a test can go on building with the same last floor and last
    // wall.
    Edificio edificio;
    CustomGraphicFloor* primo = nullptr;    // piani[1]
    CustomGraphicFloor* secondo = nullptr;  // piani[2]
    // Entry k - 1 is the wall that the report numbers k on this floor, since deleted walls take no
    // number.
    QVector<Tsetto*> settiPrimo;            // live walls of piani[1], child order
    QVector<Tsetto*> settiSecondo;
};

Fabbricato fabbricato(MainWindow& w, bool flessibileInAlto = false)
{
    // The builder is made inside the result and used through a reference, so f.edificio knows all
    // the floors added below.
    Fabbricato f{Edificio(w), nullptr, nullptr, {}, {}};
    Edificio& e = f.edificio;
    e.piano(3.0).setto({0, 0}, {400, 0}).cancellato();
    e.piano(3.0)
        .setto({0, 0}, {400, 0}).esterno()
        .setto({400, 0}, {400, 400}).esterno()
        .setto({0, 200}, {400, 200});
    // The mark must be set before the next setto() call, which changes the last wall. The deleted
    // wall is the third of five, so a writer that counted it would give the two walls after it the
    // wrong numbers.
    e.ultimoSetto()->cancellato = true;
    e.setto({400, 400}, {0, 400}).esterno().setto({0, 400}, {0, 0}).esterno();
    e.carico(Edificio::rettangolo(0, 0, 400, 400), 0.3, 0.2, 0.2, 0.3);
    // Taken here because the next piano() call makes another floor the last one.
    f.primo = e.ultimoPiano();
    e.piano(6.0)
        .setto({0, 0}, {400, 0}).esterno()
        .setto({400, 0}, {400, 400}).esterno()
        .setto({0, 400}, {0, 0}).esterno();
    // The flexible mark goes on the upper floor, so one report holds a rigid and a flexible floor
    // side by side.
    if (flessibileInAlto)
        e.flessibile();
    f.secondo = e.ultimoPiano();
    for (Tsetto* s : e.settiDi(1))
        if (!s->cancellato)
            f.settiPrimo << s;
    // No wall of this floor is deleted, so the list can be taken whole.
    f.settiSecondo = e.settiDi(2);
    return f;
}

// A live floor with nothing on it, put in after the calculation, between the
// two floors of the building.
CustomGraphicFloor* pianoVuotoIn(MainWindow& w, int indice)
{
    auto* p = new CustomGraphicFloor;
    // The scene takes ownership of the item; the list of floors just keeps a pointer to it.
    w.scene->addItem(p);
    // Every floor from this index on moves up by one, so an index taken before the call may now
    // point to another floor.
    w.piani.insert(indice, p);
    return p;
}

bool calcola(MainWindow& w)
{
    // It has to exist before the calculation starts, because its count is what tells a silent run
    // from one that showed a message.
    CatturaMessaggi messaggi(QMessageBox::Ok);
    w.FaiCalcoliNecessari();
    // True needs both: results that are current and no message on the way. Tests check it first,
    // so that a failed calculation is not mistaken for a faulty report.
    return !w.daRicalcolare && messaggi.quanti() == 0;
}

QString relazione(MainWindow& w, ReportWindow& r)
{
    // The report window is made apart from the main window, so it must be given the building's
    // scene before it writes.
    r.scene = w.scene;
    r.nuovoReport();
    return testoDi(r);
}

// The text of group c: from its heading to the next one or the foundations.
QString gruppo(const QString& testo, int c)
{
    // The number is padded to three places, so group 1 is "N.  1", and the newline keeps the title
    // from matching a longer line.
    const QString titolo = QStringLiteral("GRUPPO CONDIZIONI DI CARICO N.%1\n").arg(c, 3);
    const int inizio = testo.indexOf(titolo);
    if (inizio < 0)
        return {};
    // The search starts past this group's own title, which would otherwise be found again and give
    // an empty group.
    int fine = testo.indexOf(QStringLiteral("GRUPPO CONDIZIONI DI CARICO N."), inizio + titolo.size());
    // The last group has no title after it and runs to the end of the text.
    if (fine < 0)
        fine = testo.size();
    return testo.mid(inizio, fine - inizio);
}

// The text of reported floor n in the initial values of a group.
QString pianoNelGruppo(const QString& g, int n)
{
    // A floor is looked for after this title, so that an earlier mention of "Piano n." in the
    // group cannot be taken for its heading.
    const int valori = g.indexOf(QStringLiteral("VALORI INIZIALI DEI SETTI"));
    const int inizio = g.indexOf(QStringLiteral("Piano n. %1  ").arg(n, 3), valori);
    if (valori < 0 || inizio < 0)
        return {};
    // A floor's text ends at the next floor heading, at the first line starting with VERIFICA, or
    // at the message of a buried first floor, whichever comes first.
    const QRegularExpression dopo(QStringLiteral("^Piano n\\.|^VERIFICA|^Il piano 1"),
                                  QRegularExpression::MultilineOption);
    // Starting one character into the heading keeps ^ from matching the floor's own "Piano n.".
    const QRegularExpressionMatch m = dopo.match(g, inizio + 1);
    return g.mid(inizio, (m.hasMatch() ? m.capturedStart() : g.size()) - inizio);
}

// The rows of the walls table in a floor's text: the lines after the rule
// closing its header, up to the first blank line.
QStringList righeSetti(const QString& piano, int regolaUnita)
{
    // The newlines on both sides make the length exact: a rule of 58 dashes does not match when 59
    // are asked for. This tells the rule under the units from the one under the column names.
    const QString regola = QLatin1Char('\n') + QString(regolaUnita, QLatin1Char('-')) + QLatin1Char('\n');
    // The search begins at the units line, which starts with "n.", so rules higher up in the
    // floor's text are passed over.
    const int da = piano.indexOf(regola, piano.indexOf(QStringLiteral("\n  n.")));
    if (da < 0)
        return {};
    QStringList righe;
    for (const QString& riga : piano.mid(da + regola.size()).split(QLatin1Char('\n'))) {
        if (riga.trimmed().isEmpty())
            break;
        righe << riga;
    }
    return righe;
}

// A wall row of the linear table as the layout gives it, built apart from
// the report's formatters.
QString rigaLineare(int k, const Tsetto* s, int c)
{
    const RisultatiSetto& r = s->risultati;
    // Each column is two blanks and a number at least seven wide: 1.25 with three decimals gives "
    // 1.250".
    auto n = [](double v, int d) { return QStringLiteral("  %1").arg(v, 7, 'f', d); };
    // The group number c counts from 1 and the result arrays from 0. MY comes before MX, as in the
    // table's heading.
    return QStringLiteral("%1").arg(k, 4) + n(r.RigidX, 0) + n(r.RigidY, 0) + n(r.TX[c - 1], 3)
           + n(r.TY[c - 1], 3) + n(r.MY[c - 1], 3) + n(r.MX[c - 1], 3);
}

QTextCharFormat formatoA(QTextDocument* doc, int posizione)
{
    // To read the character at index i, pass i + 1, since a cursor reports the format of the
    // character before it.
    QTextCursor c(doc);
    c.setPosition(posizione);
    return c.charFormat();  // of the character before the position
}

}  // namespace

// Each test lays out and calculates its own building, then writes the report through relazione()
// and cuts the text with gruppo() and pianoNelGruppo().
class TestRelazioneOrdinaria : public QObject
{
    Q_OBJECT

private slots:
    void gruppiENormativa_data();
    void gruppiENormativa();
    void pianiESettiRiportati();
    void edificioNonVerificatoInRosso();
    void edificioVerificatoInNero();
    void pianoFlessibile();
    void analisiNonLineare();
    void sezioniDaInterruttori_data();
    void sezioniDaInterruttori();
    void salvaERiapreLaRelazione();
};

void TestRelazioneOrdinaria::gruppiENormativa_data()
{
    QTest::addColumn<int>("normativa");
    QTest::addColumn<int>("sismaVerticale");
    QTest::addColumn<QString>("decreto");
    QTest::addColumn<int>("gruppi");

    // Normativa 0 is the 2018 decree and 1 the 2008 one. Vertical seismic action doubles the
    // groups from 2 to 4 under either.
    QTest::newRow("NTC 2018") << 0 << 0 << "DM 17/01/2018" << 2;
    QTest::newRow("NTC 2008") << 1 << 0 << "DM 14/01/2008" << 2;
    QTest::newRow("NTC 2018, sisma verticale") << 0 << 1 << "DM 17/01/2018" << 4;
    QTest::newRow("NTC 2008, sisma verticale") << 1 << 1 << "DM 14/01/2008" << 4;
}

void TestRelazioneOrdinaria::gruppiENormativa()
{
    QFETCH(int, normativa);
    QFETCH(int, sismaVerticale);
    QFETCH(QString, decreto);
    QFETCH(int, gruppi);

    MainWindow w;
    fabbricato(w);
    // Code and vertical action are set before the calculation, because the results checked below
    // must come from the same settings that the report prints.
    w.setNormativa(normativa);
    w.calcoliOrdinaria->datiGenerali.sismaVerticale = sismaVerticale;
    QVERIFY(calcola(w));
    // The sections read `cond`; the engine gets back what it held.
    w.calcoliOrdinaria->cond = 2;

    ReportWindow r;
    const QString testo = relazione(w, r);
    QCOMPARE(w.calcoliOrdinaria->cond, 2);

    QVERIFY(testo.startsWith(QStringLiteral("RELAZIONE\n\n\nEDIFICIO IN MURATURA ORDINARIA\n\n")));
    QCOMPARE(testo.count(QStringLiteral("Norme Tecniche per le Costruzioni - ") + decreto + QLatin1Char('\n')), 1);
    // Qt's windowTitle() returns the "[*]" placeholder for the modified mark as it was set, while
    // the report prints the title without it.
    QCOMPARE(testo.count(QStringLiteral("Documento: ") + w.windowTitle().remove(QStringLiteral("[*]")) + QLatin1Char('\n')), 1);
    // Header, legend and spectrum once; the group blocks once per group.
    QCOMPARE(testo.count(QStringLiteral("Significato dei simboli\n")), 1);
    QCOMPARE(testo.count(QStringLiteral("Kx, ky: rigidezze in direzione X ed Y\n")), 1);
    QCOMPARE(testo.count(QStringLiteral("Calcolo di tipo lineare con fattore di struttura\n")), 1);
    // The expected lines are built from the engine's data after the calculation, so the test holds
    // for whatever values the spectrum gives.
    const TGeneraliOrdNTE& g = w.calcoliOrdinaria->datiGenerali;
    QCOMPARE(testo.count(QStringLiteral("I° periodo di vibrazione.............. s: %1\n").arg(g.Ti, 10, 'f', 3)), 1);
    QCOMPARE(testo.count(QStringLiteral("Se/g spettro di risposta orizzontale SLU: %1\n")
                             .arg(g.ParametriSpettro.Se, 10, 'f', 3)),
             1);
    QCOMPARE(testo.count(QStringLiteral("Fattore di struttura q................. : %1\n").arg(g.fs, 10, 'f', 3)), 1);
    QCOMPARE(testo.count(QStringLiteral("Sve/g spettro di risposta verticale")), sismaVerticale ? 2 : 0);
    QCOMPARE(testo.count(QStringLiteral("GRUPPO CONDIZIONI DI CARICO N.")), gruppi);
    QCOMPARE(testo.count(QStringLiteral("VALORI INIZIALI DEI SETTI\n")), gruppi);
    // "EDIFICIO VERIFICATO" is not part of "EDIFICIO NON VERIFICATO", so the two counts add up
    // without overlap. Either verdict will do here; each group must have one.
    QCOMPARE(testo.count(QStringLiteral("EDIFICIO VERIFICATO\n")) + testo.count(QStringLiteral("EDIFICIO NON VERIFICATO\n")),
             gruppi);

    const QString segno[] = {QStringLiteral("+"), QStringLiteral("-")};
    for (int c = 1; c <= gruppi; ++c) {
        const QString gc = gruppo(testo, c);
        QVERIFY2(!gc.isEmpty(), qPrintable(QString::number(c)));
        // The first two groups take the vertical action upwards and the last two downwards.
        // Without vertical action the text is empty and the line ends at X or Y.
        const QString verticale = !sismaVerticale ? QString()
                                  : c <= 2        ? QStringLiteral(" e +Z")
                                                  : QStringLiteral(" e -Z");
        // The horizontal sign alternates: (c - 1) % 2 is 0 for groups 1 and 3, giving "+", and 1
        // for groups 2 and 4, giving "-". Group 3 thus reads "+X e -Z".
        const QString direzioni = QStringLiteral("\n\nSisma in direzione %1X%2\nSisma in direzione %1Y%2\n\n")
                                      .arg(segno[(c - 1) % 2], verticale);
        QVERIFY2(gc.contains(direzioni), qPrintable(gc.left(200)));
        // Each group must show its own entry, c - 1, and not that of the condition the engine was
        // left on.
        const double peso = w.calcoliOrdinaria->totaliSismici.pesoEdificio[c - 1];
        QVERIFY(gc.contains(QStringLiteral("Peso dell'edificio...............t: %1\n").arg(peso, 8, 'f', 2)));
        const double base = w.calcoliOrdinaria->totaliSismici.taglioBase[c - 1];
        QVERIFY(gc.contains(QStringLiteral("Azione sismica totale alla base..t: %1\n\n").arg(base, 8, 'f', 2)));
    }
}

// Deleted floors and walls are skipped; storey actions carry the index in
// the floor list, headings the running number; wall numbers restart on
// every floor; every group reads its own condition.
void TestRelazioneOrdinaria::pianiESettiRiportati()
{
    MainWindow w;
    const Fabbricato f = fabbricato(w);
    QVERIFY(calcola(w));
    // Put in after the calculation, the empty floor has no part in the results. It pushes the
    // upper floor from index 2 to 3, which sets the list index apart from the running number.
    pianoVuotoIn(w, 2);
    QCOMPARE(w.piani.indexOf(f.secondo), 3);

    ReportWindow r;
    const QString testo = relazione(w, r);
    for (int c = 1; c <= 2; ++c) {
        const QString gc = gruppo(testo, c);
        const QRegularExpression azione(QStringLiteral("^Azione sismica al piano +(\\d+) SLU\\.\\.t: +(-?\\d+\\.\\d\\d)$"),
                                        QRegularExpression::MultilineOption);
        QStringList azioni;
        for (auto it = azione.globalMatch(gc); it.hasNext();)
            azioni << it.next().captured(1);
        // Index 0 is the deleted floor and 2 the empty one, so neither has a storey action. The
        // extra parentheses keep the comma in the braces from splitting the macro's arguments.
        QCOMPARE(azioni, (QStringList{"1", "3"}));
        QVERIFY(gc.contains(QStringLiteral("Azione sismica al piano   3 SLU..t: %1\n")
                                .arg(f.secondo->risultati.forzaPiano[c - 1], 8, 'f', 2)));
        // The linear report names the SLU action alone; the SLE line belongs to the non-linear
        // one, checked in analisiNonLineare.
        QVERIFY(!gc.contains(QStringLiteral(" SLE..t: ")));
        // One heading for each floor with walls; the empty floor gets no heading, just as it gets
        // no storey action.
        QCOMPARE(gc.count(QStringLiteral("Piano n.")), 2);

        const QString p1 = pianoNelGruppo(gc, 1);
        QVERIFY(p1.startsWith(QStringLiteral("Piano n.   1  ") + f.primo->nome
                              + QStringLiteral("        Quota...m:  3.00\n") + QString(50, QLatin1Char('-'))));
        const RisultatiPiano& rp = f.primo->risultati;
        QVERIFY(p1.contains(QStringLiteral("Baricentro rigidezze XR..........m: %1\n").arg(rp.Xrigid, 8, 'f', 2)));
        // The eccentricity is the centre of mass less the centre of stiffness, in that order, so a
        // swapped sign would show.
        QVERIFY(p1.contains(QStringLiteral("Eccentricità EY..................m: %1\n\nSOLLECITAZIONI\n\n")
                                .arg(rp.Ymassa - rp.Yrigid, 8, 'f', 2)));
        QVERIFY(p1.contains(QStringLiteral("Setto    Kx       Ky       TX       TY       MY       MX\n")
                            + QString(58, QLatin1Char('-'))
                            + QStringLiteral("\n  n.      t/m      t/m        t        t       tm       tm\n")));
        // Four rows are expected, numbered 1 to 4 without a gap, although the floor holds five
        // walls.
        QStringList attese;
        for (int k = 1; k <= f.settiPrimo.size(); ++k)
            attese << rigaLineare(k, f.settiPrimo.at(k - 1), c);
        // The rule under the units has 59 dashes, one more than the rule under the column names,
        // and righeSetti() needs the exact length.
        QCOMPARE(righeSetti(p1, 59), attese);

        // The upper floor is the second one reported, although its storey action above carries
        // index 3.
        const QString p2 = pianoNelGruppo(gc, 2);
        QVERIFY(p2.startsWith(QStringLiteral("Piano n.   2  ") + f.secondo->nome
                              + QStringLiteral("        Quota...m:  6.00\n")));
        attese.clear();
        for (int k = 1; k <= f.settiSecondo.size(); ++k)
            attese << rigaLineare(k, f.settiSecondo.at(k - 1), c);
        // The numbers start again from 1 on this floor. Comparing whole lists also catches an
        // extra row.
        QCOMPARE(righeSetti(p2, 59), attese);
    }
    // The two groups are not the same condition written twice.
    QVERIFY(rigaLineare(1, f.settiPrimo.first(), 1) != rigaLineare(1, f.settiPrimo.first(), 2));
}

void TestRelazioneOrdinaria::edificioNonVerificatoInRosso()
{
    MainWindow w;
    Edificio e(w);
    // Slender walls under a heavy slab on a strong site.
    e.piano(3.0)
        .setto({0, 0}, {600, 0}, 12).esterno()
        .setto({600, 0}, {600, 600}, 12).esterno()
        .setto({600, 600}, {0, 600}, 12).esterno()
        .carico(Edificio::rettangolo(0, 0, 600, 600), 8.0, 4.0, 4.0, 1.0)
        .setto({0, 600}, {0, 0}, 12).esterno();
    // The site's acceleration has to be set before calcola(), which must fail the building by
    // calculation and not by hand.
    w.calcoliOrdinaria->datiGenerali.agMax = 0.35;
    QVERIFY(calcola(w));
    // The report takes its verdict from this flag, so the red text can be tested only if the flag
    // is false.
    QVERIFY(!w.calcoliOrdinaria->tuttoVerificato);

    ReportWindow r;
    const QString testo = relazione(w, r);
    QTextDocument* doc = vistaDi(r)->document();
    const QString esito = QStringLiteral("ATTENZIONE! EDIFICIO NON VERIFICATO");
    QCOMPARE(testo.count(esito + QLatin1Char('\n')), 2);
    QVERIFY(!testo.contains(QStringLiteral("\nEDIFICIO VERIFICATO")));

    // Each search goes on from the end of the last match, so every verdict is visited once and the
    // loop ends on a null cursor.
    for (QTextCursor trovato = doc->find(esito); !trovato.isNull(); trovato = doc->find(esito, trovato)) {
        // The + 1 reads the first character of the verdict, and selectionEnd() below reads the
        // last, so both ends of the line must be red.
        const QTextCharFormat rosso = formatoA(doc, trovato.selectionStart() + 1);
        QCOMPARE(rosso.foreground().color(), QColor(255, 0, 0));
        QCOMPARE(rosso.fontFamily(), QStringLiteral("Courier"));
        QCOMPARE(rosso.fontPointSize(), 10.0);
        QCOMPARE(rosso.fontWeight(), int(QFont::Bold));
        QCOMPARE(formatoA(doc, trovato.selectionEnd()).foreground().color(), QColor(255, 0, 0));
        // The blank line after it and the next heading are black again.
        const QTextCursor dopo = doc->find(QStringLiteral("VALORI INIZIALI DEI SETTI"), trovato);
        QVERIFY(!dopo.isNull());
        // The two positions between them are the end of the verdict's line and the blank line.
        QCOMPARE(dopo.selectionStart(), trovato.selectionEnd() + 2);
        // formatoA() looks one character back, so the loop runs from the break of the blank line
        // to the last letter of the heading.
        for (int p = trovato.selectionEnd() + 2; p <= dopo.selectionEnd(); ++p)
            QCOMPARE(formatoA(doc, p).foreground().color(), QColor(0, 0, 0));
    }
}

void TestRelazioneOrdinaria::edificioVerificatoInNero()
{
    MainWindow w;
    fabbricato(w);
    // This same building fails its checks, as salvaERiapreLaRelazione shows. The calculation must
    // run before the flag is forced to true, or it would overwrite the flag.
    QVERIFY(calcola(w));
    // The writer reads the engine's verdict only.
    w.calcoliOrdinaria->tuttoVerificato = true;

    ReportWindow r;
    const QString testo = relazione(w, r);
    QCOMPARE(testo.count(QStringLiteral("\nEDIFICIO VERIFICATO\n")), 2);
    QVERIFY(!testo.contains(QStringLiteral("ATTENZIONE! EDIFICIO NON VERIFICATO")));
    QTextDocument* doc = vistaDi(r)->document();
    const QTextCursor esito = doc->find(QStringLiteral("EDIFICIO VERIFICATO"));
    QCOMPARE(esito.charFormat().foreground().color(), QColor(0, 0, 0));
    QCOMPARE(esito.charFormat().fontPointSize(), 10.0);
}

// A flexible floor shows its heading and its own section in place of the
// centres and the actions table.
void TestRelazioneOrdinaria::pianoFlessibile()
{
    MainWindow w;
    const Fabbricato f = fabbricato(w, true);
    QVERIFY(calcola(w));
    QVERIFY(!f.secondo->rigido);

    ReportWindow r;
    const QString testo = relazione(w, r);
    for (int c = 1; c <= 2; ++c) {
        const QString gc = gruppo(testo, c);
        const QString rigido = pianoNelGruppo(gc, 1);
        QVERIFY(rigido.contains(QStringLiteral("Baricentro rigidezze XR")));
        // The section is cut by hand because pianoNelGruppo() stops at a line starting with
        // VERIFICA, and the flexible floor's own title starts with that word.
        const int inizio = gc.indexOf(QStringLiteral("Piano n.   2  ") + f.secondo->nome);
        QVERIFY(inizio > 0);
        // The shear check is the first section after the floors, so its title closes the last
        // floor's text.
        const int fine = gc.indexOf(QRegularExpression(QStringLiteral("\nVERIFICA A TAGLIO DEI SETTI\n")), inizio);
        QVERIFY(fine > inizio);
        const QString flessibile = gc.mid(inizio, fine - inizio);
        QVERIFY(!flessibile.contains(QStringLiteral("Baricentro")));
        QVERIFY(!flessibile.contains(QStringLiteral("SOLLECITAZIONI")));
        QVERIFY2(flessibile.contains(QStringLiteral("VERIFICA GLOBALE PER PIANO FLESSIBILE")), qPrintable(flessibile));
    }
}

// The non-linear texts, the initial-values table with its sentinel and the
// message of a buried first floor; the report only reads the results.
void TestRelazioneOrdinaria::analisiNonLineare()
{
    MainWindow w;
    const Fabbricato f = fabbricato(w);
    QVERIFY(calcola(w));
    PXcalcoli& m = *w.calcoliOrdinaria;
    const int condPrima = m.cond;
    // The switch comes after a linear calculation and nothing is recalculated: the report must
    // pick its texts from this value and print the results as it finds them.
    m.datiGenerali.tipoCalcolo = 2;
    m.primoPianoInterrato = true;
    // The second wall of the upper floor, so its values must turn up in row 2 of the second
    // floor's table.
    DatiPushoverSetto& p = f.settiSecondo.at(1)->risultati.datiPushoverSetto;
    p.Kox = 12345.67;
    p.Koy = 890.12;
    // A value above 1e30 stands for no number and is printed as dashes.
    p.dox = 2e30;
    // Held in metres and printed in millimetres: 0.0015 becomes 1.50.
    p.doy = 0.0015;
    p.Fu = 1e30;  // the limit itself is a number
    f.settiSecondo.at(1)->risultati.sigma0 = -4.25;

    ReportWindow r;
    const QString testo = relazione(w, r);
    // Each group is written with its own condition, so the engine's must be put back afterwards.
    QCOMPARE(m.cond, condPrima);
    QVERIFY(testo.contains(QStringLiteral("dox, doy: spostamenti al limite elastico in direzione X ed Y\n")));
    QVERIFY(!testo.contains(QStringLiteral("Fattore di struttura q")));
    QCOMPARE(testo.count(QStringLiteral("Coef. smorzamento viscoso equivalente. %: ")), 1);
    QCOMPARE(testo.count(QStringLiteral("Calcolo di tipo non lineare - C.7.8.1.5.4 - Circ. 2/2/09 n. 617\n")), 1);

    const QString interrato =
        QStringLiteral(" \nIl piano 1 è completamente interrato. Non si applicano azioni sismiche\n \n");
    for (int c = 1; c <= 2; ++c) {
        const QString gc = gruppo(testo, c);
        QVERIFY(gc.contains(QStringLiteral("Azione sismica al piano   1 SLE..t: %1\n")
                                .arg(f.primo->risultati.forzaPianoSLE[c - 1], 8, 'f', 2)));
        // The message comes once in each group, not once for each floor.
        QCOMPARE(gc.count(interrato), 1);
        const QString p2 = pianoNelGruppo(gc, 2);
        QVERIFY(p2.contains(QStringLiteral("Setto       Kox       Koy     dox     doy     Fu  Pressione\n")
                            + QString(60, QLatin1Char('-'))
                            + QStringLiteral("\n  n.         t/m       t/m      mm      mm      t       t/mq\n")));
        // The units rule of this table has 60 dashes, against 59 in the linear one.
        const QStringList righe = righeSetti(p2, 60);
        QCOMPARE(righe.size(), f.settiSecondo.size());
        // The dashes with two blanks before them fill the same eight places as a number. 1e30 is
        // far longer than its eight places and is printed in full, since the width given to arg()
        // is a minimum.
        QCOMPARE(righe.at(1), QStringLiteral("   2  ") + QStringLiteral("%1").arg(12345.67, 10, 'f', 1)
                                  + QStringLiteral("%1").arg(890.12, 10, 'f', 1) + QStringLiteral("  ------")
                                  + QStringLiteral("%1").arg(1.5, 8, 'f', 2) + QStringLiteral("%1").arg(1e30, 8, 'f', 3)
                                  + QStringLiteral("%1").arg(-4.25, 10, 'f', 3));
    }
}

void TestRelazioneOrdinaria::sezioniDaInterruttori_data()
{
    QTest::addColumn<int>("spento");  // 0 shear, 1 bending, 2 out-of-plane, 3 overturning, -1 none
    QTest::newRow("tutte") << -1;
    QTest::newRow("senza taglio") << 0;
    QTest::newRow("senza pressoflessione") << 1;
    QTest::newRow("senza ortogonale") << 2;
    QTest::newRow("senza ribaltamento") << 3;
}

void TestRelazioneOrdinaria::sezioniDaInterruttori()
{
    QFETCH(int, spento);

    MainWindow w;
    fabbricato(w);
    QVERIFY(calcola(w));
    // The order must match that of titoli below, since one index serves both arrays. Pointers are
    // kept so that the window's own switch is turned off.
    bool* interruttori[] = {&w.verificaTaglio, &w.verificaPressoflessione, &w.verificaOrtogonale,
                            &w.verificaRibaltamento};
    // The switch is turned off after the calculation, so the results of that check still exist and
    // it is the report that must leave the section out.
    if (spento >= 0)
        *interruttori[spento] = false;

    ReportWindow r;
    const QString testo = relazione(w, r);
    const QString titoli[] = {
        QStringLiteral("\nVERIFICA A TAGLIO DEI SETTI\n"),
        QStringLiteral("\nVERIFICA A PRESSOFLESSIONE\n"),
        QStringLiteral("\nVERIFICA PER AZIONI PERPENDICOLARI AI SETTI\n"),
        QStringLiteral("\nVERIFICA A RIBALTAMENTO\n"),
    };
    for (int i = 0; i < 4; ++i) {
        // A section that is off must be missing from every group, while one that is on must appear
        // at least twice, as there are two groups.
        if (i == spento)
            QCOMPARE(testo.count(titoli[i]), 0);
        else
            QVERIFY2(testo.count(titoli[i]) >= 2, qPrintable(titoli[i]));
    }
    // The linear drift check follows every group whatever the switches.
    QCOMPARE(testo.count(QStringLiteral("\nVERIFICA ALLO STATO LIMITE D'ESERCIZIO\n")), 2);
    // The checks come in the order of the layout inside each group.
    const QString g1 = gruppo(testo, 1);
    // The sections follow the initial values. Each one found becomes the lower bound for the next,
    // and the one switched off is passed over without moving the bound.
    int ultimo = g1.indexOf(QStringLiteral("VALORI INIZIALI DEI SETTI"));
    for (int i = 0; i < 4; ++i) {
        if (i == spento)
            continue;
        // A missing title gives -1, which fails the comparison as a wrong order does.
        const int qui = g1.indexOf(titoli[i]);
        QVERIFY2(qui > ultimo, qPrintable(titoli[i]));
        ultimo = qui;
    }
    // The drift check must come after the last section that is switched on, whichever that is.
    QVERIFY(g1.indexOf(QStringLiteral("\nVERIFICA ALLO STATO LIMITE D'ESERCIZIO\n")) > ultimo);
}

// A whole report, with its runs of blanks, red pieces and accented text,
// comes back from HTML as it was, and its plain text is the export's.
void TestRelazioneOrdinaria::salvaERiapreLaRelazione()
{
    MainWindow w;
    fabbricato(w);
    QVERIFY(calcola(w));
    ReportWindow r;
    const QString testo = relazione(w, r);
    // The building must fail its checks, or there would be no red text to follow through the file.
    QVERIFY(testo.contains(QStringLiteral("ATTENZIONE! EDIFICIO NON VERIFICATO")));

    QTemporaryDir cartella;
    QVERIFY(cartella.isValid());
    CatturaMessaggi messaggi;
    const QString html = cartella.filePath(QStringLiteral("relazione.html"));
    QVERIFY(r.saveFile(html));
    // A second window reads the file, so nothing left over in the first can stand in for what the
    // file lost.
    ReportWindow riaperta;
    riaperta.loadFile(html);
    QCOMPARE(vistaDi(riaperta)->toPlainText(), testo);
    // Equal plain text says nothing about colour, so the red is checked on its own.
    const QTextCursor rosso = vistaDi(riaperta)->document()->find(QStringLiteral("ATTENZIONE!"));
    QCOMPARE(rosso.charFormat().foreground().color(), QColor(255, 0, 0));

    const QString txt = cartella.filePath(QStringLiteral("relazione.txt"));
    QVERIFY(r.esportaTxt(txt));
    QFile f(txt);
    // Opened without the Text flag, so line ends are compared byte for byte as they were written.
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The export must be UTF-8, or accented words such as "Eccentricità" would not come back
    // equal.
    QCOMPARE(QString::fromUtf8(f.readAll()), testo);
    // Saving, loading and exporting must all finish without a message.
    QCOMPARE(messaggi.quanti(), 0);
}

PILASTRIX_TEST_MAIN(TestRelazioneOrdinaria)
#include "tst_relazioneordinaria.moc"
