// The text of the input-data listing for each structure kind, against golden
// files written from the layouts, and the rules that choose what it lists.
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>

#include "app/mainwindow.h"
#include "bancorelazione.h"
#include "catturamessaggi.h"
#include "edificio.h"
#include "editor/scene.h"
#include "engine/pxcalcoliarmata.h"
#include "engine/pxcalcoliordinaria.h"
#include "listing/datiwindow.h"
#include "model/customgraphicfloor.h"
#include "model/tfondrec.h"
#include "model/tmateriale.h"
#include "model/tpolcar.h"
#include "model/tsetto.h"
#include "testmain.h"

namespace {

// A document window, a layout builder over it and its listing window.
struct Banco {
    // The order matters: the builder e is bound to w when it is constructed, and the listing d,
    // declared last, is destroyed first, while its document still exists.
    MainWindow w;
    Edificio e{w};
    DatiWindow d;

    Banco()
    {
        d.scene = w.scene;
        w.setWindowFilePath(QStringLiteral("/tmp/prova.pltw"));
    }

    QTextBrowser* vista() { return d.findChild<QTextBrowser*>(QStringLiteral("textBrowser")); }
    // Builds the listing again on each call, so a test first changes the document and then asks
    // for the text. The string returned is a snapshot of the view.
    QString testo()
    {
        d.nuovoReport();
        return vista()->toPlainText();
    }
};

// The date line changes with every listing.
QString senzaData(QString testo)
{
    // The date is found by position, as the line after the first one that starts with "Documento:
    // ". So "Documento: prova.pltw" stays and the next line becomes <data>, the text the golden
    // files hold in that place. Without such a line the text comes back unchanged.
    QStringList righe = testo.split(QLatin1Char('\n'));
    for (int i = 0; i + 1 < righe.size(); ++i)
        if (righe[i].startsWith(QLatin1String("Documento: "))) {
            righe[i + 1] = QStringLiteral("<data>");
            break;
        }
    return righe.join(QLatin1Char('\n'));
}

// Compares line by line, so that a failure names the first line that differs.
void confronta(const QString& ottenuto, const QString& atteso)
{
    const QStringList a = ottenuto.split(QLatin1Char('\n'));
    const QStringList b = atteso.split(QLatin1Char('\n'));
    // Only the lines that both texts have are compared here, with numbers counted from 1 as an
    // editor shows them. With 120 lines against 118, the first 118 are checked one by one and the
    // final comparison of the sizes reports the difference.
    for (int i = 0; i < qMin(a.size(), b.size()); ++i)
        QVERIFY2(a[i] == b[i], qPrintable(QStringLiteral("riga %1:\n[%2]\n[%3]").arg(i + 1).arg(a[i], b[i])));
    QCOMPARE(a.size(), b.size());
}

// A small ordinary-masonry project with something deleted at every level:
// a floor of three live walls (one at right angles, one with two load
// polygons of which one deleted) and a deleted wall with its own load, a
// deleted floor, a floor of one wall without loads, an empty top floor, and
// three strips of which the middle one is deleted. The second material is
// used only by deleted walls.
void progettoOrdinario(Banco& b)
{
    MainWindow& w = b.w;
    // A reference, so the values go straight into the document. The numbers set through it all
    // differ from each other, so two fields swapped in the listing would no longer match the
    // golden file.
    TGeneraliOrdNTE& g = w.calcoliOrdinaria->datiGenerali;
    g.Descriz = QStringLiteral("Scuola elementare di via Roma");
    g.zona = 2;
    g.catSuolo = 3;
    g.agMax = 0.175;
    g.f0 = 2.412;
    g.tcInizio = 0.283;
    g.agMaxSLE = 0.072;
    g.f0SLE = 2.356;
    g.tcInizioSLE = 0.241;
    g.st = 1.2;
    g.psi = 0.35;
    g.gammaEOrd = 1.1;
    g.gammaMord = 1.35;
    g.PresVento = 95.5;
    g.C1 = 0.85;
    g.C2 = 0.45;
    g.rappBH = 0.33;
    g.Snellezza = 7.0;
    g.classeMalta = QStringLiteral("M15");

    // Longer than the 29 characters the materials table has room for, so the listing ends it at
    // "pieni e m".
    w.materiali[0]->nome = QStringLiteral("Muratura in mattoni pieni e malta");  // 33 characters
    w.materiali[2]->nome = QStringLiteral("Pietrame disordinato");
    w.materiali[2]->tipoMuratura = 1;
    w.materiali[2]->E = 87000.0;
    w.materiali[2]->G = 29000.0;
    w.materiali[2]->fvk0 = 2.1;
    w.materiali[2]->fk = 100.0;
    w.materiali[2]->Pesospec = 1.9;
    w.materiali[2]->gammaEmme = 3.0;

    Edificio& e = b.e;
    e.piano(3.0);
    e.ultimoPiano()->nome = QStringLiteral("Piano terra");
    // Calls on the builder act on the wall added last: pressioni() follows setto() directly, and
    // ultimoSetto() and carico() have to come before the next wall is added.
    e.setto({0, 0}, {400, 0}, 30, 3.0, 0).pressioni(1.5, 0.75);
    e.ultimoSetto()->ForzaSuperioreSpingente = 0.4;
    e.ultimoSetto()->ForzaSuperioreResistente = 1.25;
    e.carico(Edificio::rettangolo(0, 0, 500, 400), 0.5, 0.2, 0.3, 0.3, 0.6);
    // Cut in the listing to its first 23 characters, "Civile abitazione con s".
    e.ultimoCarico()->Descrizione = QStringLiteral("Civile abitazione con sottotetto");  // 32
    e.setto({0, 0}, {0, 500}, 30, 3.0, 0);  // at right angles
    e.setto({200, 0}, {200, 500}, 25, 3.0, 1);
    // No other load in the layout uses 9.0, so the load of a deleted wall would stand out if it
    // were listed.
    e.carico(Edificio::rettangolo(0, 0, 100, 100), 9.0, 9.0, 9.0);
    e.ultimoSetto()->cancellato = true;
    e.setto({400, 0}, {400, 500}, 25, 2.8, 2).pressioni(2.25, 1.0);
    // This deleted polygon comes before the live one on the same wall, so the numbering of the
    // loads is tried with a gap in it.
    e.carico(Edificio::rettangolo(0, 0, 200, 300), 1.0, 2.0, 3.0);
    e.ultimoCarico()->cancellato = true;
    e.carico(Edificio::rettangolo(400, 0, 250, 200), 0.45, 0.15, 0.2, 0.3, 1.0);
    e.ultimoCarico()->Descrizione = QStringLiteral("Copertura");

    // Here the mark is put on the floor, while deleted walls, loads and strips are marked through
    // their own cancellato field. The live floor that follows is given the same 6.0 as the deleted
    // one.
    e.piano(6.0).setto({0, 0}, {400, 0}, 30, 3.0, 1).cancellato();
    e.piano(6.0);
    e.ultimoPiano()->nome = QStringLiteral("Primo");
    e.setto({100, -50}, {350, -50}, 20, 3.0, 0);
    e.piano(9.0);

    // After the end points come the width in centimetres, the height in metres, the index of the
    // material and the two pressures; soloFondazioni shows how they land in the columns.
    e.fondazione({0, 0}, {400, 0}, 80, 1.0, 2, 12.5, 8.25);
    e.fondazione({0, 0}, {0, 500}, 60, 0.8, 1, 1.0, 1.0);
    e.ultimaFondazione()->cancellato = true;
    e.fondazione({400, 0}, {400, 500}, 60, 0.8, 0);
}

// Reinforced masonry or formwork-block walls: every reinforcement value
// differs from its default and from the others, so each lands in its own
// line; a load polygon and a strip go through the shared blocks.
void progettoArmato(Banco& b, int tipo)
{
    MainWindow& w = b.w;
    w.tipoStruttura = tipo;
    TGeneraliOrdNTE& g = w.calcoliOrdinaria->datiGenerali;
    g.Descriz = QStringLiteral("Palazzina uffici");
    g.zona = 3;
    g.catSuolo = 2;
    g.classeMalta = QStringLiteral("M10");
    g.agMax = 0.125;
    g.f0 = 2.5;
    g.tcInizio = 0.3;
    g.agMaxSLE = 0.05;
    g.f0SLE = 2.45;
    g.tcInizioSLE = 0.22;
    g.st = 1.0;
    g.psi = 0.3;
    g.gammaEOrd = 1.0;
    g.gammaMord = 1.2;
    g.tensioneCalcolo = 3800.0;
    g.moduloElastico = 2000000.0;
    g.Copriferro = 0.12;
    // Reinforcement values are kept in calcoliArmata, whereas the general data of these kinds stay
    // with calcoliOrdinaria, so their listing draws on both.
    TGeneraliOrdNTC_MArm& a = w.calcoliArmata->generaliArmata;
    a.tens_sner = 4400.0;
    a.diam_prin = 14.0;
    a.diam_oriz = 6.0;
    // A count held as a double: the listing drops the fraction and prints 2, where rounding would
    // give 3.
    a.num_ferri = 2.9;
    a.dist_fra = 0.35;
    a.num_strati_vert = 1;
    a.copriferro_vert = 0.035;
    a.diam_vert = 10.0;
    a.dist_vert = 0.2;
    a.coeffRidResistenza = 0.55;

    Edificio& e = b.e;
    e.piano(3.2);
    e.ultimoPiano()->nome = QStringLiteral("Terra");
    e.setto({0, 0}, {450, 0}, 30, 3.2, 0).pressioni(1.5, 0.75);
    e.ultimoSetto()->ForzaSuperioreSpingente = 0.4;
    e.ultimoSetto()->ForzaSuperioreResistente = 12345.25;  // wider than its column
    e.carico(Edificio::rettangolo(0, 0, 450, 300), 0.5, 0.2, 0.3, 0.3, 0.6);
    e.ultimoCarico()->Descrizione = QStringLiteral("Uffici");
    e.setto({450, 0}, {450, 300}, 25, 3.2, 1);
    e.fondazione({0, 0}, {450, 0}, 80, 1.0, 0, 10.0, 6.5);
}

}  // namespace

// Each _data slot fills the table of rows for the test it is named after. Every row starts from a
// new Banco, so nothing set on one document reaches the next.
class TestListaDati : public QObject
{
    Q_OBJECT

private slots:
    void ordinaria_data();
    void ordinaria();
    void armata_data();
    void armata();
    void stiliDelTesto();
    void progettoVuoto();
    void soloFondazioni();
    void materialiInUso_data();
    void materialiInUso();
    void descrizioniTagliate_data();
    void descrizioniTagliate();
    void datiGeneraliArmata_data();
    void datiGeneraliArmata();
    void varianteDalCalcolo_data();
    void varianteDalCalcolo();
};

void TestListaDati::ordinaria_data()
{
    QTest::addColumn<bool>("sismico");
    QTest::addColumn<int>("zona");
    QTest::addColumn<QString>("file");
    // The variant follows the last calculation, not the zone now set.
    QTest::newRow("sismica") << true << 5 << "dati_ordinaria_sismica.txt";
    QTest::newRow("vento") << false << 2 << "dati_ordinaria_vento.txt";
}

void TestListaDati::ordinaria()
{
    QFETCH(bool, sismico);
    QFETCH(int, zona);
    QFETCH(QString, file);

    Banco b;
    progettoOrdinario(b);
    // No calculation runs here: the flag is set by hand, before testo() reads it. In the first row
    // it is true together with zone 5, which the general data call non-seismic, so the two sources
    // disagree on purpose.
    b.w.calcoliOrdinaria->calcoloSismico = sismico;
    b.w.calcoliOrdinaria->datiGenerali.zona = zona;
    confronta(senzaData(b.testo()), leggiDati(file));
}

void TestListaDati::armata_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<int>("normativa");
    QTest::addColumn<bool>("sismico");
    QTest::addColumn<QString>("file");
    // Whether the last calculation was seismic changes nothing here.
    QTest::newRow("muratura armata") << 1 << 1 << false << "dati_armata.txt";
    QTest::newRow("blocchi cassero") << 0 << 0 << true << "dati_blocchi.txt";
}

void TestListaDati::armata()
{
    QFETCH(int, tipo);
    QFETCH(int, normativa);
    QFETCH(bool, sismico);
    QFETCH(QString, file);

    Banco b;
    progettoArmato(b, tipo);
    b.w.normativa = normativa;
    b.w.calcoliOrdinaria->calcoloSismico = sismico;
    confronta(senzaData(b.testo()), leggiDati(file));
}

void TestListaDati::stiliDelTesto()
{
    Banco b;
    progettoOrdinario(b);
    // The returned text is not needed: the call is made to build the document whose formats are
    // read below.
    b.testo();
    QTextDocument* doc = b.vista()->document();

    struct Atteso {
        QString pezzo;
        int punti;
        bool grassetto;
    };
    const Atteso attesi[] = {
        {QStringLiteral("RELAZIONE"), 16, true},
        {QStringLiteral("EDIFICIO IN MURATURA ORDINARIA"), 14, true},
        {QStringLiteral("DATI DEI PIANI"), 14, true},
        {QStringLiteral("DATI DEI MATERIALI"), 12, true},
        {QStringLiteral("CARATTERISTICHE DELLE FONDAZIONI"), 12, true},
        {QStringLiteral("Piano..............:   Primo"), 9, true},
        {QStringLiteral("N. setti"), 9, false},
        {QStringLiteral("Descrizione Lavoro"), 9, false},
        {QStringLiteral("  buona"), 9, false},
    };
    for (const Atteso& a : attesi) {
        // find() ignores case and returns the first match, so each piece must occur first where
        // its style is expected. A null cursor means the piece is absent and has to be ruled out
        // before the format is read. That format belongs to the last character matched.
        const QTextCursor c = doc->find(a.pezzo);
        QVERIFY2(!c.isNull(), qPrintable(a.pezzo));
        const QTextCharFormat f = c.charFormat();
        QCOMPARE(f.fontFamily(), QStringLiteral("Courier"));
        QCOMPARE(f.fontPointSize(), double(a.punti));
        QCOMPARE(f.fontWeight(), a.grassetto ? int(QFont::Bold) : int(QFont::Normal));
        QVERIFY(!f.fontItalic());
        // The listing sets no colour.
        QVERIFY2(!f.hasProperty(QTextFormat::ForegroundBrush), qPrintable(a.pezzo));
    }
}

// Nothing drawn: the general data, an empty materials table, the floors
// heading with nothing under it, and no foundation section.
void TestListaDati::progettoVuoto()
{
    Banco b;
    b.w.calcoliOrdinaria->calcoloSismico = false;
    const QString testo = b.testo();
    // Matching the end of the text, and not just some part of it, proves that nothing follows the
    // floors heading.
    const QString coda = QStringLiteral("DATI DEI MATERIALI\n") + QString(83, QLatin1Char('-'))
                         + QStringLiteral("\n  num       E        G    fvk0      fk P.Spec   Tipo Coeff.             descrizione\n"
                                          "         t/mq     t/mq    t/mq    t/mq   t/mc   Mur. sicur.     \n")
                         + QString(83, QLatin1Char('-')) + QStringLiteral("\n\n\nDATI DEI PIANI\n");
    QVERIFY2(testo.endsWith(coda), qPrintable(testo));
    QVERIFY(testo.startsWith(QStringLiteral("RELAZIONE\n\nEDIFICIO IN MURATURA ORDINARIA\n\nDocumento: prova.pltw\n")));
}

// A live strip alone brings the foundation section, with no floor block.
void TestListaDati::soloFondazioni()
{
    Banco b;
    b.e.piano(3.0).setto({0, 0}, {400, 0}, 30, 3.0, 0);
    // Deletes the wall but not its floor: a live floor left without live walls must give no block
    // either.
    b.e.ultimoSetto()->cancellato = true;
    b.e.fondazione({0, 0}, {400, 0}, 80, 1.0, 1, 3.0, 2.0);
    const QString testo = b.testo();
    QVERIFY(!testo.contains(QStringLiteral("Piano..............:")));
    // The last row follows from the strip: 400 cm along x gives Lx 4.00, the width of 80 gives Ly
    // 0.80, the centre lies at 2.00 and 0.00, and material index 1 is printed as 2.
    const QString coda = QStringLiteral("DATI DEI PIANI\n\n\nCARATTERISTICHE DELLE FONDAZIONI\n")
                         + QString(70, QLatin1Char('-'))
                         + QStringLiteral("\nnum.     Lx     Ly     Lz     Xg     Yg  Pressione  Pressione  Num\n"
                                          "          m      m      m      m      m  Perm.t/mq  Eser.t/mq  Mater.\n")
                         + QString(70, QLatin1Char('-'))
                         + QStringLiteral("\n   1   4.00   0.80   1.00   2.00   0.00       3.00       2.00      2\n");
    QVERIFY2(testo.endsWith(coda), qPrintable(testo));
    // The material of the strip alone is listed.
    QVERIFY(testo.contains(QStringLiteral("\n   2   120000")));
    // The leading newline ties the number to the start of a line. Material 1 belongs only to the
    // deleted wall, so its row must be absent.
    QVERIFY(!testo.contains(QStringLiteral("\n   1   120000")));
}

void TestListaDati::materialiInUso_data()
{
    QTest::addColumn<QString>("uso");
    QTest::addColumn<bool>("inUso");
    QTest::newRow("setto vivo") << "setto" << true;
    QTest::newRow("setto cancellato") << "setto cancellato" << false;
    QTest::newRow("setto di piano cancellato") << "piano cancellato" << false;
    QTest::newRow("fondazione viva") << "fondazione" << true;
    QTest::newRow("fondazione cancellata") << "fondazione cancellata" << false;
    QTest::newRow("nessuno") << "nessuno" << false;
}

void TestListaDati::materialiInUso()
{
    QFETCH(QString, uso);
    QFETCH(bool, inUso);

    Banco b;
    // Material 1 is always in use, on a live floor; the case decides about 2.
    b.e.piano(3.0).setto({0, 0}, {400, 0}, 30, 3.0, 0);
    // Testing the prefix lets the live and deleted cases share the step that adds the wall; the
    // next condition then marks it in the deleted case only. The strips below work the same way.
    if (uso.startsWith(QLatin1String("setto")))
        b.e.setto({0, 0}, {0, 400}, 30, 3.0, 1);
    if (uso == QLatin1String("setto cancellato"))
        b.e.ultimoSetto()->cancellato = true;
    if (uso == QLatin1String("piano cancellato"))
        b.e.piano(6.0).setto({0, 0}, {0, 400}, 30, 3.0, 1).cancellato();
    if (uso.startsWith(QLatin1String("fondazione")))
        b.e.fondazione({0, 0}, {400, 0}, 80, 1.0, 1);
    if (uso == QLatin1String("fondazione cancellata"))
        b.e.ultimaFondazione()->cancellato = true;

    // Indexes count from 0 while the listing prints numbers from 1, so EsisteMateriale(1) is about
    // the row that begins with 2. The answer is asked for before any listing is built.
    QVERIFY(b.d.EsisteMateriale(0));
    QCOMPARE(b.d.EsisteMateriale(1), inUso);
    QVERIFY(!b.d.EsisteMateriale(2));
    QVERIFY(!b.d.EsisteMateriale(3));  // no such material
    const QString testo = b.testo();
    QCOMPARE(testo.contains(QStringLiteral("\n   2   120000")), inUso);
    QVERIFY(testo.contains(QStringLiteral("\n   1   120000")));
    QVERIFY(!testo.contains(QStringLiteral("\n   3   120000")));
}

void TestListaDati::descrizioniTagliate_data()
{
    // The first two columns are the lengths given, the last two the lengths expected: the limits
    // are 29 characters for a material and 23 for a load.
    QTest::addColumn<int>("lunghezzaMateriale");
    QTest::addColumn<int>("lunghezzaCarico");
    QTest::addColumn<int>("materialeScritto");
    QTest::addColumn<int>("caricoScritto");
    QTest::newRow("entro le colonne") << 29 << 23 << 29 << 23;
    QTest::newRow("un carattere in più") << 30 << 24 << 29 << 23;
    QTest::newRow("brevi") << 5 << 1 << 5 << 1;
}

// A long text keeps its beginning: a name is told by its first words.
void TestListaDati::descrizioniTagliate()
{
    QFETCH(int, lunghezzaMateriale);
    QFETCH(int, lunghezzaCarico);
    QFETCH(int, materialeScritto);
    QFETCH(int, caricoScritto);

    // Its 36 characters all differ, so a cut at the wrong end or one place off is seen. A material
    // name of 30 ends in d and must be listed only up to c.
    const QString alfabeto = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghij");
    Banco b;
    b.w.materiali[0]->nome = alfabeto.left(lunghezzaMateriale);
    b.e.piano(3.0).setto({0, 0}, {400, 0}).carico(Edificio::rettangolo(0, 0, 500, 400), 0.5, 0.2, 0.3);
    b.e.ultimoCarico()->Descrizione = alfabeto.left(lunghezzaCarico);
    const QStringList righe = b.testo().split(QLatin1Char('\n'));

    // QStringList::indexOf() with an expression wants the whole line to match, hence the final .*
    // in it. If no line matches, value(-1) gives an empty string and the next check fails instead
    // of reading outside the list.
    const QString materiale = righe.value(righe.indexOf(QRegularExpression(QStringLiteral("^   1   120000 .*"))));
    QVERIFY2(materiale.endsWith(QStringLiteral("  ") + alfabeto.left(materialeScritto)), qPrintable(materiale));
    const QString carico = righe.value(righe.indexOf(QRegularExpression(QStringLiteral("^   1   1-1 .*"))));
    QVERIFY2(carico.endsWith(QStringLiteral("  ") + alfabeto.left(caricoScritto)), qPrintable(carico));
    // A load polygon of 5 m by 4 m.
    QVERIFY2(carico.contains(QStringLiteral("   20.00")), qPrintable(carico));
}

void TestListaDati::datiGeneraliArmata_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<int>("zona");
    QTest::addColumn<int>("suolo");
    QTest::addColumn<double>("numFerri");
    // Only 1 selects the 2008 edition in these rows; 0 and the unknown 7 both give that of 2018.
    QTest::addColumn<int>("normativa");
    QTest::addColumn<QStringList>("righe");

    // The fraction is dropped toward zero: 2.9 gives 2, and in the next row -1.5 gives -1, not -2.
    // Short numbers are padded to three places.
    QTest::newRow("non sismica, ferri troncati") << 1 << 5 << 5 << 2.9 << 0
        << QStringList{"Zona sismica ..............................: Zona non sismica",
                       "Categoria suolo ............................: E",
                       "Numero di ferri per strato .................:   2",
                       "Norme Tecniche per le Costruzioni - DM 17/01/2018",
                       "Accelerazione orizzontale ag                :  0.160"};
    // Zone 6 and soil 0 have no name to print, so those lines end after the colon and its space.
    QTest::newRow("fuori dai valori, ferri negativi") << 0 << 6 << 0 << -1.5 << 1
        << QStringList{"Zona sismica ..............................: ",
                       "Categoria suolo ............................: ",
                       "Numero di ferri per strato .................:  -1",
                       "Norme Tecniche per le Costruzioni - DM 14/01/2008"};
    // A count past any int (a damaged file) stops at the largest one.
    QTest::newRow("edizione sconosciuta, ferri oltre ogni intero") << 1 << 1 << 1 << 1e30 << 7
        << QStringList{"Zona sismica ..............................: Zona 1",
                       "Categoria suolo ............................: A",
                       "Numero di ferri per strato .................: 2147483647",
                       "Norme Tecniche per le Costruzioni - DM 17/01/2018"};
}

void TestListaDati::datiGeneraliArmata()
{
    QFETCH(int, tipo);
    QFETCH(int, zona);
    QFETCH(int, suolo);
    QFETCH(double, numFerri);
    QFETCH(int, normativa);
    QFETCH(QStringList, righe);

    Banco b;
    b.w.tipoStruttura = tipo;
    b.w.normativa = normativa;
    b.w.calcoliOrdinaria->datiGenerali.zona = zona;
    b.w.calcoliOrdinaria->datiGenerali.catSuolo = suolo;
    b.w.calcoliArmata->generaliArmata.num_ferri = numFerri;
    const QStringList testo = b.testo().split(QLatin1Char('\n'));
    // contains() on a list compares whole lines, so an expected line that ends in a space also
    // proves that no value was printed after it.
    for (const QString& riga : righe)
        QVERIFY2(testo.contains(riga), qPrintable(riga));
    // No wind data for either kind.
    QVERIFY(!testo.join(QLatin1Char('\n')).contains(QStringLiteral("Pressione del vento")));
}

void TestListaDati::varianteDalCalcolo_data()
{
    QTest::addColumn<int>("zona");
    QTest::addColumn<bool>("sismico");
    QTest::newRow("zona sismica") << 2 << true;
    QTest::newRow("zona non sismica") << 5 << false;
}

// The variant is that of the calculation that ran last: setting the zone
// afterwards changes nothing until the next one.
void TestListaDati::varianteDalCalcolo()
{
    QFETCH(int, zona);
    QFETCH(bool, sismico);

    CatturaMessaggi messaggi(QMessageBox::Ok);
    Banco b;
    b.e.stanza();
    b.w.calcoliOrdinaria->datiGenerali.zona = zona;
    b.w.FaiCalcoliNecessari();
    // Confirms that the calculation ran; otherwise the listing would only show the variant the
    // document started with.
    QVERIFY(!b.w.daRicalcolare);
    // The zone is switched to the opposite kind, 2 to 5 or 5 to 2, so a listing that followed it
    // would give the wrong variant in both rows.
    b.w.calcoliOrdinaria->datiGenerali.zona = sismico ? 5 : 2;

    const QString testo = b.testo();
    QCOMPARE(testo.contains(QStringLiteral("\nTc' per SLE")), sismico);
    QCOMPARE(testo.contains(QStringLiteral("\nNota: trattandosi di verifica sismica il coefficiente "
                                           "parziale di sicurezza è assunto =    2.00\n\n")),
             sismico);
    QCOMPARE(testo.contains(QStringLiteral("\nPressione del vento (kg/mq)")), !sismico);
}

PILASTRIX_TEST_MAIN(TestListaDati)
#include "tst_listadati.moc"
