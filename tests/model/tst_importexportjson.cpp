/*
 * Checks what happens to a document window when a project described in JSON is imported. A test
 * builds the text from small fragments, writes it to a temporary file through Banco, lets
 * ImportExportJSON import it into a MainWindow and reads floors, walls, strips, loads, sheet and
 * general data back from that window. Two outcomes are told apart: an accepted file may have
 * values corrected, listed in one message box, while a refused file must leave the window as
 * Istantanea recorded it. The last test feeds thousands of mutated texts to the parser and some of
 * them to a window.
 */
#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QUndoStack>

#include <cctype>
#include <cmath>
#include <memory>

#include "app/mainwindow.h"
#include "catturamessaggi.h"
#include "editor/scene.h"
#include "engine/pxcalcoliarmata.h"
#include "engine/pxcalcoliordinaria.h"
#include "model/customgraphicfloor.h"
#include "model/geometrialinea.h"
#include "model/gridrect.h"
#include "model/importexportjson.h"
#include "model/tfondrec.h"
#include "model/tipoelemento.h"
#include "model/tmateriale.h"
#include "model/tpolcar.h"
#include "model/tsetto.h"
#include "testmain.h"

// Every slot that imports makes its own Banco, so no window state passes from one test or table
// row to the next. A table row carries both the JSON fragment and the values expected in the
// window after it.
class TestImportExportJSON : public QObject
{
    Q_OBJECT

private slots:
    void tipoStruttura_data();
    void tipoStruttura();
    void generali_data();
    void generali();
    void generaliCampoPerCampo();
    void materiali_data();
    void materiali();
    void materialiAssentiONumMatFuori();
    void nessunMateriale();
    void settoCampi_data();
    void settoCampi();
    void asse_data();
    void asse();
    void latoDelTracciamento_data();
    void latoDelTracciamento();
    void carico_data();
    void carico();
    void parametriGrafico();
    void graficoCorretto_data();
    void graficoCorretto();
    void rifiutati_data();
    void rifiutati();
    void fileTroppoGrande();
    void testoFinoAlNul();
    void mutazioni();
};

namespace {

// Compared whole with the text of the box, %1 being the path exactly as it was passed to the
// import. The reason for the refusal is not part of it: that goes into the informative text, which
// the tests examine separately.
const QString testoRifiuto = QStringLiteral("Impossibile importare il file %1: non è una descrizione JSON di un progetto.");

// Yields an empty object when the text does not parse or its top level is not an object. A typing
// mistake in a literal therefore does not stop a test here; it shows up later as missing keys.
QJsonObject oggetto(const QByteArray& json)
{
    return QJsonDocument::fromJson(json).object();
}

// Keys of sopra replace those of base and new ones are added, one level deep: a nested object is
// replaced, not merged. base is taken by value, so the caller's object stays as it was.
QJsonObject unisci(QJsonObject base, const QJsonObject& sopra)
{
    for (auto it = sopra.begin(); it != sopra.end(); ++it)
        base.insert(it.key(), it.value());
    return base;
}

// Lengths are in metres. Without an angle this wall lies along x with its centre at (2, 1), so in
// the scene, which is in centimetres with y pointing down, its axis joins (400, -100) and (0,
// -100) and its half thickness is 15.
QJsonObject settoBase()
{
    return oggetto(R"({"Lx": 4, "Ly": 0.3, "Lz": 3, "Xg": 2, "Yg": 1})");
}

// A project the window takes without a correction: one material, one floor
// with one wall.
QJsonObject progetto(const QJsonArray& setti = QJsonArray{settoBase()})
{
    // Each key whose absence would count as a correction is present, so a test can attribute every
    // line of the corrections box to the fragment it adds. "Descriz": 3 stands for zona 2, since
    // the import takes the number less one.
    QJsonObject o = oggetto(R"({
        "GenOrdNTE": {"Descriz": 3, "catSuolo": 3, "tipoCalcolo": 1},
        "ParametriGrafico": {"Scaladis": 100, "LargFoglio": 42, "AltFoglio": 30,
                             "XFoglio": 0, "YFoglio": 0, "Intgriglia": 1},
        "ArrayMateriali": [{"nome": "Tufo", "retino": 4}]
    })");
    QJsonObject piano;
    piano.insert(QStringLiteral("descriz"), QStringLiteral("Terra"));
    piano.insert(QStringLiteral("quota"), 3.0);
    // With an empty array the project has no wall at all and is refused; the table of refused
    // files uses exactly that.
    piano.insert(QStringLiteral("ArraySetti"), setti);
    o.insert(QStringLiteral("ArrayPiani"), QJsonArray{piano});
    return o;
}

// The compact form puts a number right after its colon, with no blank between them. The digit
// mutations in mutazioni rely on that to find numbers.
QByteArray testo(const QJsonObject& o)
{
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

// Looks at direct children only and keeps the order of childItems. The cast is unchecked, so T has
// to be the class that tipo denotes or one of its bases; callers that only count grips or labels
// use QGraphicsItem.
template <class T>
QVector<T*> figliDi(const QGraphicsItem* padre, TipoElemento tipo)
{
    QVector<T*> figli;
    for (QGraphicsItem* f : padre->childItems()) {
        if (eDiTipo(f, tipo))
            figli.append(static_cast<T*>(f));
    }
    return figli;
}

// The record's own operator leaves out C1, C2, Copriferro and the other values appended here.
// Without them an import that altered one of these and was then refused would pass for one that
// touched nothing.
QByteArray byteDi(const TGeneraliOrdNTE& g)
{
    QByteArray b;
    QDataStream s(&b, QIODevice::WriteOnly);
    s << g << g.C1 << g.C2 << g.Copriferro << g.tensioneCalcolo << g.moduloElastico << g.gammaEOrd << g.Snellezza;
    return b;
}

// Serves to compare the record of the other engine before and after an import that must not write
// to it.
QByteArray byteDi(const TGeneraliOrdNTC_MArm& g)
{
    QByteArray b;
    QDataStream s(&b, QIODevice::WriteOnly);
    s << g;
    return b;
}

// What an import may change, to tell an untouched window.
struct Istantanea {
    // The floors and materials are held as pointers: equality means the same objects in the same
    // order, not equal contents. The snapshot does not own them.
    QVector<CustomGraphicFloor*> piani;
    // Runs parallel to piani, one flag per floor at the same index, so a floor that was deleted
    // and comes back is noticed although its pointer is unchanged.
    QVector<bool> cancellati;
    QVector<Tmateriale*> materiali;
    int passi = 0;
    int pianoCorrente = 0;
    int tipoStruttura = 0;
    QByteArray generali;
    double scala = 0.0;
    QRectF foglio;
    QPointF posizioneFoglio;
    double intervallo = 0.0;
    // Direct children of the foundation floor, that is the strips among others; the next field
    // counts every item in the scene. Together they reveal items that a refused import built and
    // left behind.
    int fondazioni = 0;
    int elementi = 0;
    bool modificato = false;

    // Copies values out of the window, so changes made later do not reach the snapshot. A new
    // field has to be added here and in operator== as well, or it is recorded without being
    // compared.
    static Istantanea di(const MainWindow& w)
    {
        Istantanea i;
        i.piani = w.piani;
        for (const CustomGraphicFloor* p : w.piani)
            i.cancellati.append(p->cancellato);
        i.materiali = w.materiali;
        i.passi = w.undoStack->count();
        i.pianoCorrente = w.pianoCorrente;
        i.tipoStruttura = w.tipoStruttura;
        i.generali = byteDi(w.calcoliOrdinaria->datiGenerali);
        i.scala = w.scalaDisegno;
        i.foglio = w.foglio->rect();
        i.posizioneFoglio = w.foglio->pos();
        i.intervallo = w.foglio->intervallo;
        i.fondazioni = w.pianoFondazioni->childItems().size();
        i.elementi = w.scene->items().size();
        i.modificato = w.isWindowModified();
        return i;
    }

    bool operator==(const Istantanea& o) const
    {
        // The scale and the grid interval are compared with plain ==. No tolerance is needed,
        // because a refused import must not recompute them but leave them alone.
        return piani == o.piani && cancellati == o.cancellati && materiali == o.materiali && passi == o.passi
            && pianoCorrente == o.pianoCorrente && tipoStruttura == o.tipoStruttura && generali == o.generali
            && scala == o.scala && foglio == o.foglio && posizioneFoglio == o.posizioneFoglio
            && intervallo == o.intervallo && fondazioni == o.fondazioni && elementi == o.elementi
            && modificato == o.modificato;
    }
};

// A document window and the files it imports.
struct Banco {
    // Members are destroyed in reverse order: the message catcher goes first, then the window, and
    // the folder with its files last.
    QTemporaryDir cartella;
    MainWindow w;
    CatturaMessaggi messaggi{QMessageBox::Ok};
    QString ultimo;
    int numero = 0;

    // Each call takes a new name, progetto0.json, progetto1.json and so on, so a test may import
    // several files. The QFile is closed on return, which puts the whole content on disk before
    // the import opens it. The path is also kept in ultimo for comparing the refusal text.
    QString scrivi(const QByteArray& dati)
    {
        ultimo = cartella.filePath(QStringLiteral("progetto%1.json").arg(numero++));
        QFile f(ultimo);
        if (f.open(QIODevice::WriteOnly))
            f.write(dati);
        return ultimo;
    }
    // Sets ultimo for paths that scrivi did not make, such as a missing file. A new importer is
    // built for each call, so nothing it holds carries over from one import to the next.
    bool importaFile(const QString& nome)
    {
        ultimo = nome;
        ImportExportJSON importatore(&w);
        return importatore.importa(nome);
    }
    // The bytes overload is for text that is damaged or is not an object; the one below takes a
    // well-formed object and serialises it first.
    bool importa(const QByteArray& dati) { return importaFile(scrivi(dati)); }
    bool importa(const QJsonObject& o) { return importa(testo(o)); }

    // The lines of the box that lists the corrections; none without a box.
    QStringList correzioni() const
    {
        // The box is recognised by a word of its text, and its informative text holds one
        // correction per line. Tests count these lines, so a changed wording or separator in the
        // import breaks the counts.
        for (const CatturaMessaggi::Box& b : messaggi.boxes()) {
            if (b.testo.contains(QStringLiteral("correggendo")))
                return b.informativo.split(QLatin1Char('\n'));
        }
        return {};
    }
    // last() requires a non-empty list. The projects of most tests have a single floor, which is
    // then the one found here after a successful import.
    CustomGraphicFloor* ultimoPiano() const { return w.piani.last(); }
    // value(0) gives a null pointer when the floor has no wall, where first() would fail on an
    // empty list; callers can check the result before using it.
    Tsetto* primoSetto() const { return figliDi<Tsetto>(ultimoPiano(), TipoElemento::Tsetto).value(0); }
};

}  // namespace

// Only the exact lower-case string "true" switches a key on; the JSON literal true, the number 1
// and "True" do not. MurArm gives 1 and wins when both are on, MurDebArm alone gives 0, and
// neither gives 2.
void TestImportExportJSON::tipoStruttura_data()
{
    QTest::addColumn<QByteArray>("chiavi");
    QTest::addColumn<int>("tipo");
    QTest::newRow("nessuna chiave") << QByteArray("{}") << 2;
    QTest::newRow("MurArm letterale true") << QByteArray(R"({"MurArm": true})") << 2;
    QTest::newRow("MurArm \"True\"") << QByteArray(R"({"MurArm": "True"})") << 2;
    QTest::newRow("MurArm 1") << QByteArray(R"({"MurArm": 1})") << 2;
    QTest::newRow("MurArm \"true\"") << QByteArray(R"({"MurArm": "true"})") << 1;
    QTest::newRow("entrambe") << QByteArray(R"({"MurArm": "true", "MurDebArm": "true"})") << 1;
    QTest::newRow("MurDebArm \"true\"") << QByteArray(R"({"MurDebArm": "true"})") << 0;
    QTest::newRow("MurDebArm letterale") << QByteArray(R"({"MurDebArm": true})") << 2;
}

void TestImportExportJSON::tipoStruttura()
{
    QFETCH(QByteArray, chiavi);
    QFETCH(int, tipo);
    Banco b;
    // Expected 2 and 1 both start from 0, and expected 0 starts from 1, so an import that leaves
    // the field alone fails in each row.
    b.w.tipoStruttura = 1 - qMin(tipo, 1);  // anything but the expected kind
    QVERIFY(b.importa(unisci(progetto(), oggetto(chiavi))));
    QCOMPARE(b.w.tipoStruttura, tipo);
    // A switch in the wrong form is read as off and is not reported as a correction.
    QVERIFY(b.correzioni().isEmpty());
}

// Descriz does double duty. As a number it gives the zone plus one, so 2 means zona 1 and 6 means
// zona 5; as text it becomes the description and the zone falls back to its default. The last
// column counts the lines in the corrections box.
void TestImportExportJSON::generali_data()
{
    QTest::addColumn<QByteArray>("generali");
    QTest::addColumn<int>("zona");
    QTest::addColumn<int>("catSuolo");
    QTest::addColumn<int>("tipoCalcolo");
    QTest::addColumn<QString>("malta");
    QTest::addColumn<QString>("descriz");
    QTest::addColumn<int>("correzioni");

    // The class given when tipoMalta is absent, 0 or 6. It is not the record's own default, which
    // is M20, and taking it is not counted as a correction.
    const QString m25 = QStringLiteral("M25");
    QTest::newRow("catSuolo 3.0") << QByteArray(R"({"Descriz": 3, "catSuolo": 3.0, "tipoCalcolo": 1})") << 2 << 3
                                  << 1 << m25 << QString() << 0;
    QTest::newRow("catSuolo 5") << QByteArray(R"({"Descriz": 3, "catSuolo": 5, "tipoCalcolo": 1})") << 2 << 5 << 1
                                << m25 << QString() << 0;
    // A number with a fraction is not rounded: it counts as invalid and the default 3 is used. 3.0
    // in the first row passes, because only the value matters and not how it is written.
    QTest::newRow("catSuolo 2.5 non intero") << QByteArray(R"({"Descriz": 3, "catSuolo": 2.5, "tipoCalcolo": 1})")
                                             << 2 << 3 << 1 << m25 << QString() << 1;
    QTest::newRow("catSuolo 6") << QByteArray(R"({"Descriz": 3, "catSuolo": 6, "tipoCalcolo": 1})") << 2 << 3 << 1
                                << m25 << QString() << 1;
    // Text that looks like a number is not converted; it is corrected like any other wrong type.
    QTest::newRow("catSuolo testo") << QByteArray(R"({"Descriz": 3, "catSuolo": "2", "tipoCalcolo": 1})") << 2 << 3
                                    << 1 << m25 << QString() << 1;
    QTest::newRow("tipoMalta 5") << QByteArray(R"({"Descriz": 3, "catSuolo": 1, "tipoCalcolo": 1, "tipoMalta": 5})")
                                 << 2 << 1 << 1 << QStringLiteral("M20") << QString() << 0;
    // The index starts at one: 1 is M2.5 and 5 is M20, with M10 at 3 as checked in
    // generaliCampoPerCampo.
    QTest::newRow("tipoMalta 1") << QByteArray(R"({"Descriz": 3, "catSuolo": 1, "tipoCalcolo": 1, "tipoMalta": 1})")
                                 << 2 << 1 << 1 << QStringLiteral("M2.5") << QString() << 0;
    QTest::newRow("tipoMalta 0") << QByteArray(R"({"Descriz": 3, "catSuolo": 1, "tipoCalcolo": 1, "tipoMalta": 0})")
                                 << 2 << 1 << 1 << m25 << QString() << 0;
    QTest::newRow("tipoMalta 6") << QByteArray(R"({"Descriz": 3, "catSuolo": 1, "tipoCalcolo": 1, "tipoMalta": 6})")
                                 << 2 << 1 << 1 << m25 << QString() << 0;
    QTest::newRow("tipoCalcolo 2") << QByteArray(R"({"Descriz": 3, "catSuolo": 1, "tipoCalcolo": 2})") << 2 << 1
                                   << 2 << m25 << QString() << 0;
    QTest::newRow("tipoCalcolo 3") << QByteArray(R"({"Descriz": 3, "catSuolo": 1, "tipoCalcolo": 3})") << 2 << 1
                                   << 1 << m25 << QString() << 1;
    QTest::newRow("zona 1 da Descriz 2") << QByteArray(R"({"Descriz": 2, "catSuolo": 1, "tipoCalcolo": 1})") << 1
                                         << 1 << 1 << m25 << QString() << 0;
    QTest::newRow("zona 5 da Descriz 6") << QByteArray(R"({"Descriz": 6.0, "catSuolo": 1, "tipoCalcolo": 1})") << 5
                                         << 1 << 1 << m25 << QString() << 0;
    // 7 less one is 6, beyond the last zone 5, so zona returns to 2 and one correction is listed.
    QTest::newRow("zona 6 fuori") << QByteArray(R"({"Descriz": 7, "catSuolo": 1, "tipoCalcolo": 1})") << 2 << 1 << 1
                                  << m25 << QString() << 1;
    QTest::newRow("Descriz testo") << QByteArray(R"({"Descriz": "Scuola", "catSuolo": 1, "tipoCalcolo": 1})") << 2
                                   << 1 << 1 << m25 << QStringLiteral("Scuola") << 1;
    // The three corrections are those for zone, soil category and calculation type; the other
    // missing values take their defaults without a word.
    QTest::newRow("oggetto vuoto") << QByteArray("{}") << 2 << 3 << 1 << m25 << QString() << 3;
    QTest::newRow("non un oggetto") << QByteArray("[3]") << 2 << 3 << 1 << m25 << QString() << 3;
}

void TestImportExportJSON::generali()
{
    QFETCH(QByteArray, generali);
    QFETCH(int, zona);
    QFETCH(int, catSuolo);
    QFETCH(int, tipoCalcolo);
    QFETCH(QString, malta);
    QFETCH(QString, descriz);
    QFETCH(int, correzioni);

    Banco b;
    // A value out of range takes the record's default, not the window's.
    TGeneraliOrdNTE& g = b.w.calcoliOrdinaria->datiGenerali;
    // Starting values that differ from the defaults. If the import kept the window's own zona
    // where the file's is invalid, the test would find 4 instead of 2. The reference g relies on
    // the import writing into this same record instead of replacing it.
    g.zona = 4;
    g.catSuolo = 5;
    g.tipoCalcolo = 2;
    g.Descriz = QStringLiteral("prima");
    QJsonObject o = progetto();
    // An array must be passed on as an array: oggetto would turn "[3]" into an empty object, and
    // that row would then only repeat the one before it.
    o.insert(QStringLiteral("GenOrdNTE"), QJsonDocument::fromJson(generali).isArray()
                                              ? QJsonValue(QJsonDocument::fromJson(generali).array())
                                              : QJsonValue(oggetto(generali)));
    QVERIFY(b.importa(o));
    QCOMPARE(g.zona, zona);
    QCOMPARE(g.catSuolo, catSuolo);
    QCOMPARE(g.tipoCalcolo, tipoCalcolo);
    QCOMPARE(g.classeMalta, malta);
    QCOMPARE(g.Descriz, descriz);
    QCOMPARE(b.correzioni().size(), correzioni);
    // However many values were set right, the user sees one box, and none when there was nothing
    // to correct.
    QCOMPARE(b.messaggi.quanti(), correzioni > 0 ? 1 : 0);
}

void TestImportExportJSON::generaliCampoPerCampo()
{
    Banco b;
    TGeneraliOrdNTE& g = b.w.calcoliOrdinaria->datiGenerali;
    // The file below says "vincolati": "true" and carries no spectrum results, so false and 1.23
    // survive only if the import leaves these fields untouched.
    g.vincolati = false;
    g.ParametriSpettro.Ss = 1.23;
    const QByteArray armatura = byteDi(b.w.calcoliArmata->generaliArmata);
    const int normativa = b.w.normativa;

    QJsonObject o = progetto();
    // Each number differs from the default of its field, and tipoMalta 3 gives M10 rather than
    // M20, so a key that is misspelt or not read in the import shows as a default further down.
    o.insert(QStringLiteral("GenOrdNTE"), oggetto(R"({
        "Descriz": 2, "Ti": 0.41, "catSuolo": 4, "fs": 2.5, "psi": 0.21, "rappBH": 0.31,
        "gammaEOrd": 1.1, "gammaMord": 1.35, "Copriferro": 0.04, "Snellezza": 12, "tensioneCalcolo": 4500,
        "moduloElastico": 2000000, "psiVento": 0.6, "viscosita": 5.5, "PresVento": 90, "tipoMalta": 3,
        "C1": 0.9, "C2": 0.35, "agMax": 0.25, "f0": 2.4, "tcInizio": 0.3, "st": 1.2, "agMaxSLE": 0.1,
        "f0SLE": 2.35, "tcInizioSLE": 0.22, "sismaVerticale": 1, "tipoCalcolo": 2, "vincolati": "true"})"));
    QVERIFY(b.importa(o));

    QCOMPARE(g.zona, 1);
    QCOMPARE(g.Ti, 0.41);
    QCOMPARE(g.catSuolo, 4);
    QCOMPARE(g.fs, 2.5);
    QCOMPARE(g.psi, 0.21);
    QCOMPARE(g.rappBH, 0.31);
    QCOMPARE(g.gammaEOrd, 1.1);
    QCOMPARE(g.gammaMord, 1.35);
    QCOMPARE(g.Copriferro, 0.04);
    QCOMPARE(g.Snellezza, 12.0);
    QCOMPARE(g.tensioneCalcolo, 4500.0);
    QCOMPARE(g.moduloElastico, 2000000.0);
    QCOMPARE(g.psiVento, 0.6);
    QCOMPARE(g.viscosita, 5.5);
    QCOMPARE(g.PresVento, 90.0);
    QCOMPARE(g.classeMalta, QStringLiteral("M10"));
    QCOMPARE(g.C1, 0.9);
    QCOMPARE(g.C2, 0.35);
    QCOMPARE(g.agMax, 0.25);
    QCOMPARE(g.f0, 2.4);
    QCOMPARE(g.tcInizio, 0.3);
    QCOMPARE(g.st, 1.2);
    QCOMPARE(g.agMaxSLE, 0.1);
    QCOMPARE(g.f0SLE, 2.35);
    QCOMPARE(g.tcInizioSLE, 0.22);
    QCOMPARE(g.sismaVerticale, 1);
    QCOMPARE(g.tipoCalcolo, 2);
    // Left alone: the constraint switch, the spectrum results, the other
    // engines' records and the code edition.
    QVERIFY(!g.vincolati);
    QCOMPARE(g.ParametriSpettro.Ss, 1.23);
    QCOMPARE(byteDi(b.w.calcoliArmata->generaliArmata), armatura);
    QCOMPARE(b.w.normativa, normativa);
    QCOMPARE(b.messaggi.quanti(), 0);
}

// Materials are brought into range without being reported. A retino above 16 becomes 16, while
// negative values stay, down to the smallest 16-bit integer: -100000 ends at -32768. tipoMuratura
// counts from one in the file and from zero in the window, with 0 staying 0.
void TestImportExportJSON::materiali_data()
{
    QTest::addColumn<QByteArray>("materiale");
    QTest::addColumn<QString>("nome");
    QTest::addColumn<int>("retino");
    QTest::addColumn<int>("tipoMuratura");
    QTest::addColumn<double>("fvk");
    QTest::addColumn<double>("fk");

    QTest::newRow("retino 20") << QByteArray(R"({"retino": 20})") << QString() << 16 << 0 << 0.0 << 0.0;
    QTest::newRow("retino 16") << QByteArray(R"({"retino": 16})") << QString() << 16 << 0 << 0.0 << 0.0;
    QTest::newRow("retino 7") << QByteArray(R"({"retino": 7})") << QString() << 7 << 0 << 0.0 << 0.0;
    QTest::newRow("retino -2") << QByteArray(R"({"retino": -2})") << QString() << -2 << 0 << 0.0 << 0.0;
    QTest::newRow("retino oltre 16 bit") << QByteArray(R"({"retino": -100000})") << QString() << -32768 << 0 << 0.0
                                         << 0.0;
    QTest::newRow("tipoMuratura 2") << QByteArray(R"({"tipoMuratura": 2})") << QString() << 0 << 1 << 0.0 << 0.0;
    QTest::newRow("tipoMuratura 0") << QByteArray(R"({"tipoMuratura": 0})") << QString() << 0 << 0 << 0.0 << 0.0;
    // The file's names differ from the fields: fmk goes to fk, and ftk goes to fvk and fvk0. An
    // absent ftk leaves 0.
    QTest::newRow("senza ftk") << QByteArray(R"({"nome": "Pietra", "fmk": 300})") << QStringLiteral("Pietra") << 0
                               << 0 << 0.0 << 300.0;
    QTest::newRow("ftk") << QByteArray(R"({"ftk": 7.5})") << QString() << 0 << 0 << 7.5 << 0.0;
    // An array element that is not an object still takes a place in the list, as a material of
    // zeros. Dropping it would shift the numbers by which walls refer to the materials after it.
    QTest::newRow("non un oggetto") << QByteArray("1") << QString() << 0 << 0 << 0.0 << 0.0;
}

void TestImportExportJSON::materiali()
{
    QFETCH(QByteArray, materiale);
    QFETCH(QString, nome);
    QFETCH(int, retino);
    QFETCH(int, tipoMuratura);
    QFETCH(double, fvk);
    QFETCH(double, fk);

    Banco b;
    const QVector<Tmateriale*> prima = b.w.materiali;
    QJsonObject o = progetto();
    // Wrapped in an array because QJsonDocument accepts only an object or an array at the top
    // level; a bare 1 would not parse.
    const QJsonValue m = QJsonDocument::fromJson("[" + materiale + "]").array().at(0);
    o.insert(QStringLiteral("ArrayMateriali"),
             QJsonArray{m, oggetto(R"({"nome": "Secondo", "G": 1, "E": 2, "fbk": 3, "Pesospec": 4,
                                       "duttil": 5, "gammaEmme": 6})")});
    QVERIFY(b.importa(o));

    QCOMPARE(b.w.materiali.size(), 2);
    // The imported materials replace the window's instead of joining them. The old pointers are
    // only compared here, not followed.
    for (Tmateriale* t : prima)
        QVERIFY(!b.w.materiali.contains(t));
    const Tmateriale& t = *b.w.materiali.at(0);
    QCOMPARE(t.nome, nome);
    QCOMPARE(int(t.retino), retino);
    QCOMPARE(int(t.tipoMuratura), tipoMuratura);
    QCOMPARE(t.fvk, fvk);
    QCOMPARE(t.fvk0, fvk);
    QCOMPARE(t.fk, fk);
    // These rows name nothing but the hatch, or no key at all, so the remaining numbers must be
    // zero. The rows with other keys are not examined for it.
    if (materiale == "1" || materiale.contains("retino")) {
        for (double v : {t.G, t.E, t.fbk, t.Pesospec, t.duttil, t.gammaEmme})
            QCOMPARE(v, 0.0);
    }
    // File order: the second record is the second entry.
    const Tmateriale& s = *b.w.materiali.at(1);
    QCOMPARE(s.nome, QStringLiteral("Secondo"));
    QCOMPARE(QVector<double>({s.G, s.E, s.fbk, s.Pesospec, s.duttil, s.gammaEmme}),
             QVector<double>({1, 2, 3, 4, 5, 6}));
    QCOMPARE(b.messaggi.quanti(), 0);
}

void TestImportExportJSON::materialiAssentiONumMatFuori()
{
    // Without materials in the file the window keeps its own, and walls and
    // strips are checked against them.
    {
        Banco b;
        const QVector<Tmateriale*> prima = b.w.materiali;
        // The rest of the block depends on this count: with three materials, 2 is the last valid
        // number and 3 is the first one too high.
        QCOMPARE(prima.size(), 3);
        QJsonObject o = progetto({unisci(settoBase(), oggetto(R"({"NumMat": 2})")),
                                  unisci(settoBase(), oggetto(R"({"NumMat": 3})"))});
        o.remove(QStringLiteral("ArrayMateriali"));
        QVERIFY(b.importa(o));
        QCOMPARE(b.w.materiali, prima);
        const auto setti = figliDi<Tsetto>(b.ultimoPiano(), TipoElemento::Tsetto);
        QCOMPARE(setti.at(0)->NumMat, 2);
        // A number without a material falls back to the first one, 0.
        QCOMPARE(setti.at(1)->NumMat, 0);
        QCOMPARE(b.messaggi.quanti(), 1);
        // One number is out of range and the material list is absent; the box then has two lines.
        QCOMPARE(b.correzioni().size(), 2);
    }
    {
        Banco b;
        QJsonObject o = progetto({unisci(settoBase(), oggetto(R"({"NumMat": 1})")),
                                  unisci(settoBase(), oggetto(R"({"NumMat": 2})")),
                                  unisci(settoBase(), oggetto(R"({"NumMat": -1})")),
                                  unisci(settoBase(), oggetto(R"({"NumMat": 0.5})"))});
        // Two empty objects are enough to make numbers 0 and 1 valid. Only how many there are
        // matters here.
        o.insert(QStringLiteral("ArrayMateriali"), QJsonArray{QJsonObject(), QJsonObject()});
        o.insert(QStringLiteral("ArrayFondazioni"), QJsonArray{unisci(settoBase(), oggetto(R"({"NumMat": 9})"))});
        QVERIFY(b.importa(o));
        const auto setti = figliDi<Tsetto>(b.ultimoPiano(), TipoElemento::Tsetto);
        QCOMPARE(setti.at(0)->NumMat, 1);
        QCOMPARE(setti.at(1)->NumMat, 0);
        QCOMPARE(setti.at(2)->NumMat, 0);
        QCOMPARE(setti.at(3)->NumMat, 0);
        QCOMPARE(figliDi<Tfondrec>(b.w.pianoFondazioni, TipoElemento::Tfondrec).last()->NumMat, 0);
        // One box, one line for all the materials set right.
        QCOMPARE(b.messaggi.quanti(), 1);
        QCOMPARE(b.correzioni().size(), 1);
        // The line opens with how many numbers were set right. Five are given, of which four end
        // at 0, and the line reports three.
        QVERIFY(b.correzioni().first().startsWith(QStringLiteral("3 ")));
    }
}

// An empty array in the file means that the window's own materials are kept. With none there
// either, no wall could refer to a material, so the import has to be refused instead of corrected.
void TestImportExportJSON::nessunMateriale()
{
    Banco b;
    // clear() drops the pointers without deleting the materials, and this copy is what puts them
    // back at the end of the test, before the window is destroyed.
    const QVector<Tmateriale*> materiali = b.w.materiali;
    b.w.materiali.clear();
    const Istantanea prima = Istantanea::di(b.w);
    QJsonObject o = progetto();
    o.insert(QStringLiteral("ArrayMateriali"), QJsonArray());
    QVERIFY(!b.importa(o));
    QVERIFY(Istantanea::di(b.w) == prima);
    QCOMPARE(b.messaggi.quanti(), 1);
    QCOMPARE(b.messaggi.boxes().first().testo, testoRifiuto.arg(b.ultimo));
    b.w.materiali = materiali;
}

// vincolo accepts 1 and otherwise becomes 2, whether it is absent, 0 or 3. esterno follows the
// rule of the structure switches: only the string "true" counts.
void TestImportExportJSON::settoCampi_data()
{
    QTest::addColumn<QByteArray>("chiavi");
    QTest::addColumn<int>("vincolo");
    QTest::addColumn<bool>("esterno");
    QTest::newRow("vincolo assente") << QByteArray("{}") << 2 << false;
    QTest::newRow("vincolo 3") << QByteArray(R"({"vincolo": 3})") << 2 << false;
    QTest::newRow("vincolo 0") << QByteArray(R"({"vincolo": 0})") << 2 << false;
    QTest::newRow("vincolo 1") << QByteArray(R"({"vincolo": 1})") << 1 << false;
    QTest::newRow("vincolo 1.0") << QByteArray(R"({"vincolo": 1.0})") << 1 << false;
    QTest::newRow("esterno \"true\"") << QByteArray(R"({"esterno": "true"})") << 2 << true;
    QTest::newRow("esterno letterale") << QByteArray(R"({"esterno": true})") << 2 << false;
}

void TestImportExportJSON::settoCampi()
{
    QFETCH(QByteArray, chiavi);
    QFETCH(int, vincolo);
    QFETCH(bool, esterno);
    Banco b;
    // Lengths stay in metres in the wall's fields; only the drawn axis and outline are converted
    // to centimetres. The values differ from one another, so two fields exchanged by the import
    // would be caught.
    const QJsonObject setto = unisci(oggetto(R"({"Lx": 5, "Ly": 0.25, "Lz": 2.8, "Xg": 1, "Yg": 2,
        "risega": 0.1, "PrPermanente": 1.5, "PrEsercizio": 0.7, "ForzaSuperioreSpingente": 2.2,
        "ForzaSuperioreResistente": 3.3, "NumMat": 0})"),
                                     oggetto(chiavi));
    QVERIFY(b.importa(progetto({setto})));
    const Tsetto* s = b.primoSetto();
    QVERIFY(s);
    QCOMPARE(s->vincolo, vincolo);
    QCOMPARE(s->esterno, esterno);
    QCOMPARE(s->Lx, 5.0);
    QCOMPARE(s->Ly, 0.25);
    QCOMPARE(s->Lz, 2.8);
    QCOMPARE(s->risega, 0.1);
    QCOMPARE(s->PrPermanente, 1.5);
    QCOMPARE(s->PrEsercizio, 0.7);
    QCOMPARE(s->ForzaSuperioreSpingente, 2.2);
    QCOMPARE(s->ForzaSuperioreResistente, 3.3);
    QCOMPARE(s->zValue(), 0.0);
    // The file gives the wall no name, so this one is made by the import. The floor's name, on the
    // next line, comes from descriz.
    QCOMPARE(s->nome, QStringLiteral("1-1"));
    QCOMPARE(b.ultimoPiano()->nome, QStringLiteral("Terra"));
    QCOMPARE(b.ultimoPiano()->quota, 3.0);
}

// The centre (2, 1) in metres is (200, -100) in the scene. The first end lies half a length, 200,
// from it in the direction of the angle: (400, -100) at 0, and (200, -300) at pi/2, because
// turning towards positive y means going up, where scene y decreases. The second end is opposite.
void TestImportExportJSON::asse_data()
{
    QTest::addColumn<bool>("fondazione");
    QTest::addColumn<double>("angolo");
    QTest::addColumn<QPointF>("primo");
    QTest::addColumn<QPointF>("secondo");
    const double pi = std::acos(-1.0);
    QTest::newRow("setto a 0") << false << 0.0 << QPointF(400, -100) << QPointF(0, -100);
    QTest::newRow("setto a pi/2") << false << pi / 2 << QPointF(200, -300) << QPointF(200, 100);
    QTest::newRow("fondazione a 0") << true << 0.0 << QPointF(400, -100) << QPointF(0, -100);
    QTest::newRow("fondazione a pi/2") << true << pi / 2 << QPointF(200, -300) << QPointF(200, 100);
}

void TestImportExportJSON::asse()
{
    QFETCH(bool, fondazione);
    QFETCH(double, angolo);
    QFETCH(QPointF, primo);
    QFETCH(QPointF, secondo);

    Banco b;
    // Set before the import, because the side on which the outline is built and whether the items
    // can be selected follow from the mode at that moment. latoDelTracciamento covers the other
    // case.
    b.w.scene->setMode(Scene::Selezione);
    QJsonObject dati = settoBase();
    dati.insert(QStringLiteral("angolo"), angolo);
    dati.insert(QStringLiteral("PrPermanente"), 1.25);
    QJsonObject o = progetto();
    if (fondazione) {
        // Given on purpose with values that a strip must ignore; the checks at the end expect 0
        // for both.
        dati.insert(QStringLiteral("vincolo"), 1);
        dati.insert(QStringLiteral("risega"), 0.5);
        o.insert(QStringLiteral("ArrayFondazioni"), QJsonArray{dati});
    } else {
        o = progetto({dati});
    }
    QVERIFY(b.importa(o));

    // last() picks the strip created most recently on the foundation floor. Both branches yield a
    // Tsetto pointer, as a strip is handled through the interface of a wall.
    Tsetto* s = fondazione ? figliDi<Tfondrec>(b.w.pianoFondazioni, TipoElemento::Tfondrec).last()
                           : b.primoSetto();
    QVERIFY(s);
    // The item stays at the origin and its place is held by the line's coordinates alone.
    QCOMPARE(s->pos(), QPointF());
    // 0.3 m is 30 cm, of which half is 15.
    QCOMPARE(s->semiLarghezza, 15.0);
    // The sign changes because the file's y points up and the scene's points down. Xg and Yg below
    // keep the file's sign and metres.
    QCOMPARE(s->angolo, -angolo);
    QCOMPARE(s->Xg, 2.0);
    QCOMPARE(s->Yg, 1.0);
    QCOMPARE(s->PrPermanente, 1.25);
    const QPointF p1 = s->mapToScene(s->line().p1());
    const QPointF p2 = s->mapToScene(s->line().p2());
    // Measured as a distance: the cosine of pi/2 is not exactly zero in binary, so the ends are
    // only very close to the whole numbers of the table.
    QVERIFY2(QLineF(p1, primo).length() < 1e-9, qPrintable(QStringLiteral("%1 %2").arg(p1.x()).arg(p1.y())));
    QVERIFY(QLineF(p2, secondo).length() < 1e-9);
    // In select mode the outline is centred and the items can be picked.
    QCOMPARE(s->selectionPolygon, contornoLinea(s->line(), 15.0, LatoContorno::Centro));
    QVERIFY(s->flags() & QGraphicsItem::ItemIsSelectable);
    // The grips come with the first selection.
    QCOMPARE(figliDi<QGraphicsItem>(s, TipoElemento::rectHandle).size(), 0);
    s->setSelected(true);
    QCOMPARE(figliDi<QGraphicsItem>(s, TipoElemento::rectHandle).size(), 6);
    s->setSelected(false);
    QCOMPARE(figliDi<QGraphicsItem>(s, TipoElemento::LabelItem).size(), 1);
    if (fondazione) {
        // A strip keeps what the empty constructor gave it, and no name.
        QCOMPARE(s->vincolo, 0);
        QCOMPARE(s->risega, 0.0);
        QCOMPARE(s->nome, QString());
        QCOMPARE(s->zValue(), 0.0);
    }
    // The angle derived again from the axis points the other way.
    const double letto = s->angolo;
    s->aggiornaGeometria();
    const double pi = std::acos(-1.0);
    // At angle 0 the axis runs from x 400 to x 0, half a turn away from the stored direction. The
    // outer absolute value accepts the half turn with either sign.
    QVERIFY(std::fabs(std::fabs(s->angolo - letto) - pi) < 1e-9);
}

// 0 and 2 ask for an outline on one side of the drawn axis; the centred outline is checked in
// asse.
void TestImportExportJSON::latoDelTracciamento_data()
{
    QTest::addColumn<int>("tracciamento");
    QTest::addColumn<int>("lato");
    QTest::newRow("sinistra") << 0 << int(LatoContorno::Sinistra);
    QTest::newRow("destra") << 2 << int(LatoContorno::Destra);
}

void TestImportExportJSON::latoDelTracciamento()
{
    QFETCH(int, tracciamento);
    QFETCH(int, lato);
    Banco b;
    // Mode and side must be in place before the import. In this mode the new wall cannot be
    // selected, and the import must not switch the scene to another mode to build it.
    b.w.scene->setMode(Scene::Setti);
    b.w.tracciamento = tracciamento;
    QVERIFY(b.importa(progetto()));
    const Tsetto* s = b.primoSetto();
    QCOMPARE(s->selectionPolygon, contornoLinea(s->line(), 15.0, LatoContorno(lato)));
    QVERIFY(!(s->flags() & QGraphicsItem::ItemIsSelectable));
    QCOMPARE(b.w.scene->mode, Scene::Setti);
}

// Vertices are turned from metres into whole centimetres, cut towards zero, with y changed in
// sign: 1.239 gives 123 and -1.239 gives -123. A missing colour component counts as 0, and the
// colour is opaque in each row.
void TestImportExportJSON::carico_data()
{
    QTest::addColumn<QByteArray>("carico");
    QTest::addColumn<QPolygonF>("vertici");
    QTest::addColumn<QColor>("colore");

    QTest::newRow("troncamento") << QByteArray(R"({"ArrayVertici": [{"x": 1.239, "y": -0.5},
        {"x": -1.239, "y": 0.5}, {"x": 0, "y": 2}], "colore.r": 255})")
                                 << QPolygonF({QPointF(123, 50), QPointF(-123, -50), QPointF(0, -200)})
                                 << QColor(255, 0, 0, 255);
    // 100 x 4.6 is 459.99999999999994 in binary: still 460 cm, and -0.29 m
    // (-28.999999999999996) still -29 cm; a true fraction is still cut.
    QTest::newRow("troncamento senza rumore binario") << QByteArray(R"({"ArrayVertici": [{"x": 4.6, "y": 0.29},
        {"x": 12.6, "y": -0.29}, {"x": 4.60001, "y": 1.1}]})")
                                 << QPolygonF({QPointF(460, -29), QPointF(1260, 29), QPointF(460, -110)})
                                 << QColor(0, 0, 0, 255);
    QTest::newRow("senza colore") << QByteArray(R"({"ArrayVertici": [{"x": 1, "y": 1}, {"x": 2, "y": 1},
        {"x": 2, "y": 2}]})") << QPolygonF({QPointF(100, -100), QPointF(200, -100), QPointF(200, -200)})
                                  << QColor(0, 0, 0, 255);
    QTest::newRow("tre componenti") << QByteArray(R"({"ArrayVertici": [{"x": 1, "y": 1}, {"x": 2, "y": 1},
        {"x": 2, "y": 2}], "colore.r": 10, "colore.g": 20, "colore.b": 30})")
                                    << QPolygonF({QPointF(100, -100), QPointF(200, -100), QPointF(200, -200)})
                                    << QColor(10, 20, 30, 255);
    // Components are limited to 0..255, so 999 becomes 255 and -3 becomes 0, with no correction
    // reported as such. A load with a single vertex is still accepted.
    QTest::newRow("componente oltre 255") << QByteArray(R"({"ArrayVertici": [{"x": 1, "y": 1}],
        "colore.b": 999, "colore.g": -3})") << QPolygonF(QVector<QPointF>{QPointF(100, -100)}) << QColor(0, 0, 255, 255);
    // An element that is not an object becomes the point (0, 0), and a missing coordinate counts
    // as 0. The vector is spelt out because two points in bare braces could also be read as a
    // rectangle's corners.
    QTest::newRow("vertice non oggetto") << QByteArray(R"({"ArrayVertici": [1, {"x": 1}]})")
                                         << QPolygonF(QVector<QPointF>{QPointF(0, 0), QPointF(100, 0)}) << QColor(0, 0, 0, 255);
}

void TestImportExportJSON::carico()
{
    QFETCH(QByteArray, carico);
    QFETCH(QPolygonF, vertici);
    QFETCH(QColor, colore);

    Banco b;
    const QJsonObject dati = unisci(oggetto(R"({"PesoProprio": 0.3, "CarichiPerm": 0.2, "CarichiEser": 0.15,
        "psiVento": 0.6, "psiSisma": 0.8, "Descrizione": "Solaio"})"),
                                    oggetto(carico));
    QJsonObject setto = settoBase();
    setto.insert(QStringLiteral("ArrayCarichi"), QJsonArray{dati});
    QVERIFY(b.importa(progetto({setto})));

    const auto carichi = figliDi<TPolCar>(b.primoSetto(), TipoElemento::TPolCar);
    QCOMPARE(carichi.size(), 1);
    TPolCar* c = carichi.first();
    // Mapped to the scene before comparing: the polygon is in the coordinates of the load, which
    // is a child of the wall.
    QCOMPARE(c->mapToScene(c->polygon()), vertici);
    QCOMPARE(c->selectionPolygon, c->polygon());
    QCOMPARE(c->colore, colore);
    QCOMPARE(c->PesoProprio, 0.3);
    QCOMPARE(c->CarichiPerm, 0.2);
    QCOMPARE(c->CarichiEser, 0.15);
    QCOMPARE(c->psiVento, 0.6);
    QCOMPARE(c->psiSisma, 0.8);
    QCOMPARE(c->Descrizione, QStringLiteral("Solaio"));
    QCOMPARE(c->zValue(), -1000.0);
    // The load's name is that of its wall in brackets.
    QCOMPARE(c->nome, QStringLiteral("(1-1)"));
    QCOMPARE(figliDi<QGraphicsItem>(c, TipoElemento::rectHandle).size(), 0);
    // Without this call setSelected would have no effect on an item that is not selectable, and
    // the grips, which are made at the first selection, would not appear. There is one per vertex:
    // three for a triangle, one for a single point.
    b.w.scene->makeItemsControllable(true);
    c->setSelected(true);
    QCOMPARE(figliDi<QGraphicsItem>(c, TipoElemento::rectHandle).size(), vertici.size());
    c->setSelected(false);
    QCOMPARE(figliDi<QGraphicsItem>(c, TipoElemento::LabelItem).size(), 1);
}

void TestImportExportJSON::parametriGrafico()
{
    Banco b;
    b.w.scalaDisegno = 50.0;
    b.w.foglio->setPos(999, 999);
    const bool griglia = b.w.vediGriglia;
    // The file has no key for showing the grid, so the inverted switch must come through
    // unchanged.
    b.w.vediGriglia = !griglia;
    QJsonObject o = progetto();
    o.insert(QStringLiteral("ParametriGrafico"), oggetto(R"({"Scaladis": 100, "LargFoglio": 42, "AltFoglio": 30,
        "XFoglio": 150, "YFoglio": 200, "Intgriglia": 1})"));
    QVERIFY(b.importa(o));
    QCOMPARE(b.w.scalaDisegno, 100.0);
    // The sheet is given in centimetres of paper and multiplied by the scale: 42 x 100 = 4200 wide
    // and 30 x 100 = 3000 high, extending upwards from y 0. The position is not scaled, only
    // changed in sign for y. The grid interval is in metres, so 1 gives 100.
    QCOMPARE(b.w.foglio->rect(), QRectF(0, -3000, 4200, 3000));
    QCOMPARE(b.w.foglio->pos(), QPointF(150, -200));
    QCOMPARE(b.w.foglio->intervallo, 100.0);
    QCOMPARE(b.w.vediGriglia, !griglia);
    QCOMPARE(b.messaggi.quanti(), 0);
}

// Each row but the last spoils one value, and the flags tell which parts of the block are taken
// from the file. A part that is not taken keeps what the window had, and the others still apply.
void TestImportExportJSON::graficoCorretto_data()
{
    QTest::addColumn<QByteArray>("grafico");
    QTest::addColumn<bool>("scalaPresa");
    QTest::addColumn<bool>("misurePrese");
    QTest::addColumn<bool>("posizionePresa");
    QTest::addColumn<bool>("intervalloPreso");

    QTest::newRow("scala 0") << QByteArray(R"({"Scaladis": 0, "LargFoglio": 42, "AltFoglio": 30, "Intgriglia": 1})")
                             << false << true << true << true;
    QTest::newRow("scala negativa")
        << QByteArray(R"({"Scaladis": -100, "LargFoglio": 42, "AltFoglio": 30, "Intgriglia": 1})") << false << true
        << true << true;
    QTest::newRow("scala 20000")
        << QByteArray(R"({"Scaladis": 20000, "LargFoglio": 42, "AltFoglio": 30, "Intgriglia": 1})") << false << true
        << true << true;
    // Width and height stand or fall together: a width of 0 also discards the valid height of 30.
    QTest::newRow("foglio largo 0")
        << QByteArray(R"({"Scaladis": 100, "LargFoglio": 0, "AltFoglio": 30, "Intgriglia": 1})") << true << false
        << true << true;
    QTest::newRow("foglio enorme")
        << QByteArray(R"({"Scaladis": 100, "LargFoglio": 1e300, "AltFoglio": 30, "Intgriglia": 1})") << true
        << false << true << true;
    // 0.001 m is a tenth of a centimetre, below the smallest interval of 1 cm.
    QTest::newRow("griglia sotto 1 cm")
        << QByteArray(R"({"Scaladis": 100, "LargFoglio": 42, "AltFoglio": 30, "Intgriglia": 0.001})") << true
        << true << true << false;
    // As with the sizes, one bad coordinate keeps the whole old position, not only its x.
    QTest::newRow("foglio lontano") << QByteArray(
        R"({"Scaladis": 100, "LargFoglio": 42, "AltFoglio": 30, "Intgriglia": 1, "XFoglio": 1e307})")
                                    << true << true << false << true;
    // A missing position is simply (0, 0) and not a correction, while scale, sizes and interval
    // are each reported as missing. This row therefore expects three lines.
    QTest::newRow("blocco assente") << QByteArray("{}") << false << false << true << false;
}

void TestImportExportJSON::graficoCorretto()
{
    QFETCH(QByteArray, grafico);
    QFETCH(bool, scalaPresa);
    QFETCH(bool, misurePrese);
    QFETCH(bool, posizionePresa);
    QFETCH(bool, intervalloPreso);

    Banco b;
    b.w.scalaDisegno = 50.0;
    b.w.foglio->setPos(10, 20);
    b.w.foglio->intervallo = 250.0;
    const QRectF foglio = b.w.foglio->rect();
    QJsonObject o = progetto();
    o.insert(QStringLiteral("ParametriGrafico"), oggetto(grafico));
    QVERIFY(b.importa(o));

    // When the scale is refused, the window's 50 also sizes the sheet: 42 x 50 = 2100 by 30 x 50 =
    // 1500. Multiplying by the rejected number instead would give an empty or inverted sheet.
    const double scala = scalaPresa ? oggetto(grafico).value(QStringLiteral("Scaladis")).toDouble() : 50.0;
    QCOMPARE(b.w.scalaDisegno, scala);
    QCOMPARE(b.w.foglio->rect(), misurePrese ? QRectF(0, -30 * scala, 42 * scala, 30 * scala) : foglio);
    QCOMPARE(b.w.foglio->pos(), posizionePresa ? QPointF(0, 0) : QPointF(10, 20));
    QCOMPARE(b.w.foglio->intervallo, intervalloPreso ? 100.0 : 250.0);
    for (double v : {b.w.scalaDisegno, b.w.foglio->rect().width(), b.w.foglio->intervallo})
        QVERIFY(std::isfinite(v) && v > 0);
    // Every correction in one box.
    QCOMPARE(b.messaggi.quanti(), 1);
    QCOMPARE(b.correzioni().size(), int(!scalaPresa) + int(!misurePrese) + int(!posizionePresa) + int(!intervalloPreso));
}

// Refusal is for files that are not a project, hold no wall, exceed a limit or place an element
// beyond measure. Single values out of range elsewhere are corrected instead, as the other tables
// show.
void TestImportExportJSON::rifiutati_data()
{
    QTest::addColumn<QByteArray>("dati");

    const QByteArray buono = testo(progetto());
    QTest::newRow("non JSON") << QByteArray("Appunti del cantiere");
    QTest::newRow("file vuoto") << QByteArray();
    QTest::newRow("array") << QByteArray("[1, 2]");
    QTest::newRow("stringa") << QByteArray("\"progetto\"");
    QTest::newRow("troncato") << buono.left(buono.size() / 2);
    // The text ends at the first NUL, so nothing is left to parse although a good project follows.
    QTest::newRow("NUL in testa") << QByteArray(1, '\0') + buono;
    QTest::newRow("oggetto vuoto") << QByteArray("{}");
    QTest::newRow("piani senza setti") << testo(progetto(QJsonArray()));
    // Keys of the wrong type are treated as absent, which by itself would be tolerated. Taken
    // together they leave no floor and thus no wall, and that is what refuses the file.
    QTest::newRow("ogni chiave del tipo sbagliato") << QByteArray(
        R"({"MurArm": 1, "MurDebArm": true, "GenOrdNTE": [], "ParametriGrafico": "x", "ArrayMateriali": {},
            "ArrayFondazioni": 3, "ArrayPiani": {"ArraySetti": [{}]}})");
    QTest::newRow("setti non array") << QByteArray(R"({"ArrayPiani": [{"ArraySetti": {"Lx": 1}}]})");
    QTest::newRow("UTF-8 non valido") << QByteArray("{\"ArrayPiani\": [{\"descriz\": \"\xff\xfe\", \"ArraySetti\": [{}]}]}");
    QTest::newRow("numero fuori dai double") << QByteArray(R"({"ArrayPiani": [{"ArraySetti": [{"Lx": 1e400}]}]})");
    // Unlike a sheet placed too far away, an element out of measure is not corrected: there is no
    // sensible place to put it, and one of them refuses the whole file.
    QTest::newRow("centro fuori misura") << testo(progetto({oggetto(R"({"Lx": 4, "Xg": 1e300})")}));
    QTest::newRow("lunghezza fuori misura") << testo(progetto({oggetto(R"({"Lx": 1e307})")}));
    QTest::newRow("spessore fuori misura") << testo(progetto({oggetto(R"({"Lx": 4, "Ly": 1e10})")}));
    QTest::newRow("vertice fuori misura") << testo(progetto(
        {oggetto(R"({"Lx": 4, "ArrayCarichi": [{"ArrayVertici": [{"x": 0, "y": 0}, {"x": 1e7, "y": 0}]}]})")}));
    // The floors of this project are good; a single strip out of measure is enough to refuse it
    // all.
    QJsonObject fondazione = progetto();
    fondazione.insert(QStringLiteral("ArrayFondazioni"), QJsonArray{oggetto(R"({"Lx": 2, "Yg": -1e200})")});
    QTest::newRow("fondazione fuori misura") << testo(fondazione);

    // Each empty wall would build eight items.
    QByteArray molti = "{\"ArrayPiani\": [{\"ArraySetti\": [{}";
    // 130001 walls of eight items are 1040008 items from a file of under half a megabyte, so the
    // limit on file size alone does not stop it.
    for (int i = 0; i < 130000; ++i)
        molti += ",{}";
    molti += "]}]}";
    QTest::newRow("troppi elementi") << molti;
    // Just over the items that open within about a minute.
    QByteArray oltre = "{\"ArrayPiani\": [{\"ArraySetti\": [{}";
    // Adds as many walls as fit the limit, on top of the one already written: the smallest count
    // whose eightfold exceeds massimoElementi. Should a wall come to build another number of
    // items, both this step and the bound need changing.
    for (qint64 i = 1; i * 8 <= ImportExportJSON::massimoElementi; ++i)
        oltre += ",{}";
    oltre += "]}]}";
    QTest::newRow("appena oltre il limite") << oltre;
    // The names in angle brackets are not file contents: rifiutati recognises them and prepares
    // the matching path instead of writing the bytes to a file.
    QTest::newRow("file che non esiste") << QByteArray("<mancante>");
    QTest::newRow("cartella") << QByteArray("<cartella>");
    QTest::newRow("dispositivo senza fine") << QByteArray("<dispositivo>");
}

void TestImportExportJSON::rifiutati()
{
    QFETCH(QByteArray, dati);
    Banco b;
    // A window in the middle of its work: two floors with walls, a third the
    // user deleted, a strip, edits on the undo stack.
    auto* secondo = new CustomGraphicFloor;
    b.w.piani.append(secondo);
    b.w.scene->addItem(secondo);
    auto* terzo = new CustomGraphicFloor;
    b.w.piani.append(terzo);
    b.w.scene->addItem(terzo);
    // The argument is an index from zero, so 2 is the third floor. It stays in the list with its
    // cancellato flag set, which the snapshot records.
    b.w.cancellaPiano(2);
    // Each item is created with its parent, which owns it from then on.
    new Tsetto(QLineF(0, 0, 400, 0), b.w.piani.first());
    new Tsetto(QLineF(0, 0, 0, 400), secondo);
    new Tfondrec(QLineF(0, 0, 400, 0), b.w.pianoFondazioni);
    b.w.aggiornaMenuPiani();
    b.w.scalaDisegno = 75.0;
    b.w.foglio->setPos(12, 34);
    b.w.foglio->intervallo = 50.0;
    b.w.tipoStruttura = 1;
    b.w.calcoliOrdinaria->datiGenerali.zona = 4;
    b.w.calcoliOrdinaria->datiGenerali.Descriz = QStringLiteral("mio");
    // Cleared after the edits, so an import that marks the window as modified before it refuses
    // the file is caught by the snapshot taken next.
    b.w.setWindowModified(false);
    const Istantanea prima = Istantanea::di(b.w);

    QString nome;
    if (dati == "<mancante>") {
        nome = b.cartella.filePath(QStringLiteral("manca.json"));
    } else if (dati == "<dispositivo>") {
        // This device delivers zeros without end, so the import cannot count on reaching the end
        // of the file and has to stop by itself. Where the path does not exist, the row tests a
        // missing file once more.
        nome = QStringLiteral("/dev/zero");
    } else if (dati == "<cartella>") {
        nome = b.cartella.filePath(QStringLiteral("cartella.json"));
        QVERIFY(QDir(b.cartella.path()).mkdir(QStringLiteral("cartella.json")));
    } else {
        nome = b.scrivi(dati);
    }
    QVERIFY(!b.importaFile(nome));
    QVERIFY(Istantanea::di(b.w) == prima);
    QCOMPARE(b.messaggi.quanti(), 1);
    QCOMPARE(b.messaggi.boxes().first().testo, testoRifiuto.arg(nome));
    // The fixed text only names the file; the reason has to be given here.
    QVERIFY(!b.messaggi.boxes().first().informativo.isEmpty());
}

void TestImportExportJSON::fileTroppoGrande()
{
    Banco b;
    const QString nome = b.scrivi(testo(progetto()));
    {
        QFile f(nome);
        // resize extends the file with zero bytes, one past the limit. The good project is still
        // at its head and the text ends at the first NUL, so without the limit on size this file
        // would be imported. The inner scope closes it first.
        QVERIFY(f.resize(ImportExportJSON::massimoFile + 1));
    }
    const Istantanea prima = Istantanea::di(b.w);
    QVERIFY(!b.importaFile(nome));
    QVERIFY(Istantanea::di(b.w) == prima);
    QCOMPARE(b.messaggi.quanti(), 1);
    QVERIFY(b.messaggi.boxes().first().informativo.contains(QStringLiteral("64 MB")));

    // The same bounds hold for text read from elsewhere.
    ProgettoJson p;
    QString motivo;
    // interpreta works on text without a window or a file, which is why it has to apply the limit
    // on its own. The empty braces stand for a default window state.
    QVERIFY(!ImportExportJSON::interpreta(QByteArray(int(ImportExportJSON::massimoFile + 1), ' '), {}, p, motivo));
}

void TestImportExportJSON::testoFinoAlNul()
{
    Banco b;
    // The tail would break the parser if it were read. It is dropped silently: the import succeeds
    // and no box appears.
    QVERIFY(b.importa(testo(progetto()) + QByteArray(1, '\0') + QByteArray("[[[ rifiuti")));
    QCOMPARE(b.ultimoPiano()->nome, QStringLiteral("Terra"));
    QCOMPARE(b.messaggi.quanti(), 0);
}

namespace {

QJsonValue valoreACaso(QRandomGenerator& r)
{
    // Values of each JSON type, chosen near the edges of the conversions: 2147483648 is one more
    // than the largest 32-bit integer, 2.5 is no integer at all, and 1e300 is finite but overflows
    // once it is multiplied often enough.
    static const QJsonValue valori[] = {
        QJsonValue(), QJsonValue(true), QJsonValue(QStringLiteral("true")), QJsonValue(0), QJsonValue(-1),
        QJsonValue(1), QJsonValue(2.5), QJsonValue(1e300), QJsonValue(-1e300), QJsonValue(2147483648.0),
        QJsonValue(1e-300), QJsonValue(QStringLiteral("x")), QJsonValue(QJsonArray{1, 2}),
        QJsonValue(QJsonObject{{QStringLiteral("x"), 1}}), QJsonValue(QJsonArray{QJsonObject()}),
    };
    return valori[r.bounded(int(sizeof valori / sizeof valori[0]))];
}

// Replaces or removes one value somewhere in the tree.
QJsonValue muta(const QJsonValue& v, QRandomGenerator& r, int profondita = 0)
{
    // The root is exempt, because profondita is 0 there: an object stays an object and keeps most
    // of its structure. Further down, one visit in four replaces the whole subtree.
    if (profondita > 0 && r.bounded(4) == 0)
        return valoreACaso(r);
    if (v.isObject()) {
        QJsonObject o = v.toObject();
        if (o.isEmpty())
            return o;
        // Follows a single path: one key is chosen and only its value is changed, or removed one
        // time in eight. Qt's JSON types are values, so the caller's tree is not altered.
        const QString chiave = o.keys().at(r.bounded(o.size()));
        if (r.bounded(8) == 0)
            o.remove(chiave);
        else
            o.insert(chiave, muta(o.value(chiave), r, profondita + 1));
        return o;
    }
    if (v.isArray()) {
        QJsonArray a = v.toArray();
        if (a.isEmpty())
            return QJsonArray{valoreACaso(r)};
        const int i = r.bounded(a.size());
        // Of six draws, one removes the element, one repeats it at the end and the other four go
        // deeper into it.
        switch (r.bounded(6)) {
        case 0:
            a.removeAt(i);
            break;
        case 1:
            a.append(a.at(i));
            break;
        default:
            a.replace(i, muta(a.at(i), r, profondita + 1));
            break;
        }
        return a;
    }
    // A plain value has nothing to descend into, so reaching one always draws a replacement, which
    // may happen to equal the old value.
    return valoreACaso(r);
}

// Gives the mutations something to hit in each part of the format: a strip, a wall with a load, a
// second floor with a turned wall, and an empty floor.
QJsonObject progettoCompleto()
{
    QJsonObject o = progetto();
    o.insert(QStringLiteral("MurArm"), QStringLiteral("true"));
    o.insert(QStringLiteral("ArrayFondazioni"), QJsonArray{oggetto(R"({"Lx": 4, "Ly": 0.8, "NumMat": 0})")});
    QJsonObject setto = settoBase();
    setto.insert(QStringLiteral("ArrayCarichi"), QJsonArray{oggetto(R"({"PesoProprio": 0.3, "colore.g": 200,
        "ArrayVertici": [{"x": 0, "y": 0}, {"x": 4, "y": 0}, {"x": 4, "y": 2}]})")});
    // Values taken out of a QJsonObject are copies. The array and the floor are changed on the
    // side and have to be put back at each level, or the change is lost.
    QJsonArray piani = o.value(QStringLiteral("ArrayPiani")).toArray();
    QJsonObject primo = piani.at(0).toObject();
    primo.insert(QStringLiteral("ArraySetti"), QJsonArray{setto, settoBase()});
    piani.replace(0, primo);
    piani.append(oggetto(R"({"descriz": "Primo", "quota": 6, "ArraySetti": [{"Lx": 3, "angolo": 1}]})"));
    // A floor without walls is tolerated as long as another floor has one.
    piani.append(QJsonObject());
    o.insert(QStringLiteral("ArrayPiani"), piani);
    return o;
}

bool finito(QPointF p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

}  // namespace

void TestImportExportJSON::mutazioni()
{
    // The import writes a trace for every item; thousands of files would
    // spend their time in it.
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    // The seed is fixed, so each run produces the same files and a failure can be repeated. A
    // change in the number or order of draws changes all the inputs that follow.
    QRandomGenerator r(20240611u);
    const QJsonObject base = progettoCompleto();
    const QByteArray testoBase = testo(base);
    QElapsedTimer tempo;
    tempo.start();

    std::unique_ptr<Banco> b;
    int accettati = 0, rifiutati = 0, importati = 0;
    for (int giro = 0; giro < 3000; ++giro) {
        QByteArray dati;
        // The three kinds of damage take turns, a thousand rounds each.
        switch (giro % 3) {
        case 0: {  // structure: values of every type in every place
            QJsonValue v = base;
            for (int k = 1 + r.bounded(4); k > 0; --k)
                v = muta(v, r);
            dati = testo(v.toObject());
            break;
        }
        case 1: {  // bytes: flipped, cut, repeated
            dati = testoBase;
            for (int k = 1 + r.bounded(4); k > 0; --k) {
                const int i = r.bounded(dati.size());
                switch (r.bounded(3)) {
                case 0:
                    dati[i] = char(r.bounded(256));
                    break;
                case 1:
                    dati.truncate(i);
                    break;
                default:
                    dati.insert(i, dati.mid(r.bounded(dati.size()), r.bounded(40)));
                    break;
                }
                // Cutting at 0 leaves nothing, and choosing a position in the next step needs at
                // least one byte.
                if (dati.isEmpty())
                    break;
            }
            break;
        }
        default: {  // digits: numbers swapped for large, tiny and negative ones
            dati = testoBase;
            static const char* numeri[] = {"0", "-0", "1e308", "-1e308", "1e-320", "99999999999", "-7", "0.5"};
            for (int k = 1 + r.bounded(6); k > 0; --k) {
                const int i = dati.indexOf(':', r.bounded(dati.size()));
                // Skips the step when no colon follows the chosen position, or when what comes
                // after it is not a number but text, an object or an array.
                if (i < 0 || i + 1 >= dati.size() || !(std::isdigit(uchar(dati.at(i + 1))) || dati.at(i + 1) == '-'))
                    continue;
                int fine = i + 1;
                while (fine < dati.size() && QByteArray("0123456789.-eE+").contains(dati.at(fine)))
                    ++fine;
                // For "Lx":4, the colon is at i and fine stops at the comma, so only the 4 is
                // replaced, for example by 1e308. The text remains valid JSON apart from what the
                // new number means, and the values reach the checks behind the parser.
                dati.replace(i + 1, fine - i - 1, numeri[r.bounded(8)]);
            }
            break;
        }
        }

        ProgettoJson p;
        QString motivo;
        ProgettoJson::StatoFinestra stato;
        // The number of materials in a new window, against which NumMat is checked when the file
        // brings none.
        stato.materiali = 3;
        if (!ImportExportJSON::interpreta(dati, stato, p, motivo)) {
            // A refusal without a reason would leave the user with an empty explanation.
            QVERIFY(!motivo.isEmpty());
            ++rifiutati;
            continue;
        }
        ++accettati;
        // What a checked project promises the window.
        const int materiali = p.materiali.empty() ? 3 : int(p.materiali.size());
        // These bounds are those of the correction tables: an accepted project has them already
        // applied, so the window can take the values without checking them again.
        QVERIFY(p.generali.zona >= 1 && p.generali.zona <= 5);
        QVERIFY(p.generali.catSuolo >= 1 && p.generali.catSuolo <= 5);
        QVERIFY(p.generali.tipoCalcolo == 1 || p.generali.tipoCalcolo == 2);
        QVERIFY(p.scalaDisegno >= 0.1 && p.scalaDisegno <= 10000);
        // Sizes and interval mean something only when their flag is set; otherwise the window
        // keeps its own.
        QVERIFY(!p.conIntervallo || p.intervallo >= 1.0);
        QVERIFY(!p.conDimensioniFoglio || (p.larghezzaFoglio > 0 && p.altezzaFoglio > 0));
        bool conSetti = false;
        for (const ProgettoJson::Piano& piano : qAsConst(p.piani)) {
            conSetti = conSetti || !piano.setti.isEmpty();
            for (const ProgettoJson::Setto& s : piano.setti) {
                // NumMat is used as an index into the materials, the file's or the window's, so
                // one past the end would read outside the list.
                QVERIFY(s.NumMat >= 0 && s.NumMat < materiali);
                QVERIFY(finito(s.estremo1) && finito(s.estremo2) && std::isfinite(s.semiLarghezza));
                for (const ProgettoJson::Carico& c : s.carichi) {
                    for (const QPointF& v : c.vertici)
                        QVERIFY(finito(v));
                }
            }
        }
        QVERIFY(conSetti);

        // Every tenth accepted file goes all the way into a window.
        if (accettati % 10 != 0)
            continue;
        // A window serves 25 imports and is then replaced, so files are also imported on top of
        // earlier imports, and the scene does not grow without limit.
        if (!b || importati % 25 == 0) {
            // One message seam at a time: the old window's goes first.
            b.reset();
            b = std::make_unique<Banco>();
        }
        // What the parser accepted must not fail on its way through a file and into the window.
        QVERIFY(b->importa(dati));
        ++importati;
        const MainWindow& w = b->w;
        // pianoCorrente counts from one, hence the subtraction on the next line. The current floor
        // must also not be one marked as deleted.
        QVERIFY(w.pianoCorrente >= 1 && w.pianoCorrente <= w.piani.size());
        QVERIFY(!w.piani.at(w.pianoCorrente - 1)->cancellato);
        QVERIFY(w.scalaDisegno > 0 && std::isfinite(w.scalaDisegno));
        QVERIFY(!w.materiali.isEmpty());
        for (const CustomGraphicFloor* piano : w.piani) {
            for (const Tsetto* s : figliDi<Tsetto>(piano, TipoElemento::Tsetto)) {
                // Checked against the window's list this time: after the import, walls of all its
                // floors must fit the materials it holds now, including those brought by earlier
                // files.
                QVERIFY(s->NumMat >= 0 && s->NumMat < w.materiali.size());
                QVERIFY(std::isfinite(s->selectionPolygon.boundingRect().width()));
            }
        }
    }
    // Guards the test itself. Should the mutations become so strong that nothing passes, or so
    // weak that nothing is refused, the checks in the loop would hardly run and still succeed.
    QVERIFY(accettati > 100);
    QVERIFY(rifiutati > 100);
    QVERIFY(importati > 10);
    // A time limit for the whole loop, so an input that makes the import crawl counts as a failure
    // although its result is right.
    QVERIFY2(tempo.elapsed() < 50000, qPrintable(QString::number(tempo.elapsed())));
    QLoggingCategory::setFilterRules(QString());
}

// Supplies the program's entry point for this class. The moc output is included after it because
// the class with Q_OBJECT is defined in this .cpp and not in a header.
PILASTRIX_TEST_MAIN(TestImportExportJSON)
#include "tst_importexportjson.moc"
