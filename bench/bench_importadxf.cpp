// "Importa DWG-DXF" of large generated drawings, through the window's own
// entry point with the options dialog accepted (metres): 100,000 lines and
// 10,000 texts as a program of today writes them, 10,000 lines against
// 100,000, 20,000 inserts of a block, 100,000 lines over 3,000 layers, a
// spline of 200,000 control points, and a file of 200 MB, which the budget
// refuses before reading it.
//
// Each drawing prints the processor time of the import and the peak of the
// memory it took over what the window held before, and fails when a bound is
// passed: 4 s and 4 times the file for the lines and texts, 12 times the
// 10,000 lines for the 100,000, 4 s for the inserts and the layers, 2 s for
// the spline, 1 s for the refusal. Processor time, since the machines these
// run on are shared.

#include <benchmark/benchmark.h>

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <ctime>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <utility>

#include "app/mainwindow.h"
#include "bench/avviobenchmark.h"
#include "catturadialoghi.h"
#include "model/customgraphicfloor.h"
#include "model/tipoelemento.h"

namespace {

// Seconds of processor time used by the whole process, its threads added together; time spent
// waiting does not count. Only the difference between two calls is of use.
double tempoProcessore()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// A field of /proc/self/status, in bytes.
qint64 memoria(const char* campo)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    // A line reads like "VmRSS:   2048 kB": the name is cut off, the blanks trimmed, and the first
    // word, 2048, times 1024 gives 2097152. campo must include the colon, or the number would not
    // parse. A field that is not found gives 0, as does a file that cannot be opened.
    for (const QByteArray& riga : f.readAll().split('\n'))
        if (riga.startsWith(campo))
            return riga.mid(int(qstrlen(campo))).trimmed().split(' ').value(0).toLongLong() * 1024;
    return 0;
}

// The peak of the resident memory starts again from what is held now.
void azzeraPicco()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    // Writing 5 asks Linux to reset VmHWM, the figure importa() reads after the import. If the
    // file cannot be opened, the old peak stays.
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

// Writes the drawing a piece at a time, so that even 200 MB never sit whole
// in memory.
class Scrittore
{
public:
    explicit Scrittore(const QString& percorso) : m_f(percorso) { m_f.open(QIODevice::WriteOnly); }
    // Writes the tail still in the buffer; m_f, a member, is closed after this body has run. The
    // generators count on it: their file is complete only once their Scrittore goes out of scope.
    ~Scrittore() { svuota(); }
    // Returns nothing, so calls cannot be chained: the generators join the pieces with +, which
    // binds tighter, and pass the result to a single <<.
    void operator<<(const QByteArray& b)
    {
        m_buffer += b;
        // The buffer goes out once it passes 1 MiB, so it holds at most that plus the latest
        // piece.
        if (m_buffer.size() > (1 << 20))
            svuota();
    }
    void svuota()
    {
        m_f.write(m_buffer);
        m_buffer.clear();
    }

private:
    QFile m_f;
    QByteArray m_buffer;
};

// Fixed notation with three decimals, for the compact drawings: 0.5 becomes "0.500".
QByteArray numero(double v)
{
    return QByteArray::number(v, 'f', 3);
}

// The short prologue of the insert, spline and oversized drawings: a header and a layer table,
// with none of the handles, owners and layouts that prologoR2013() adds for entities. It closes
// its sections, so the caller opens the next one.
void intestazione(Scrittore& s, int layer)
{
    s << "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1027\n9\n$INSUNITS\n70\n6\n0\nENDSEC\n"
         "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLAYER\n5\n2\n330\n0\n100\nAcDbSymbolTable\n70\n"
      + QByteArray::number(layer) + "\n";
    // The first layer must be named "0", the one entities use by default; the others are L1, L2
    // and so on. Colours run from 1 to 250 and start again, so layer 250 has colour 1.
    for (int i = 0; i < layer; ++i)
        s << "0\nLAYER\n5\n" + QByteArray::number(0x100 + i, 16).toUpper()
                 + "\n330\n2\n100\nAcDbSymbolTableRecord\n100\nAcDbLayerTableRecord\n2\n"
                 + (i == 0 ? QByteArray("0") : "L" + QByteArray::number(i)) + "\n70\n0\n62\n"
                 + QByteArray::number(1 + i % 250) + "\n6\nContinuous\n";
    s << "0\nENDTAB\n0\nENDSEC\n";
}

// A group as programs of today write it: the code right-aligned in three
// columns, then the value.
QByteArray gruppo(int codice, const QByteArray& valore)
{
    // Code 8 with value "0" becomes "  8", a line break, "0" and another line break; a three-digit
    // code such as 100 gets no padding.
    return QByteArray::number(codice).rightJustified(3, ' ') + '\n' + valore + '\n';
}

// DXF handles are hexadecimal text: 0x1F becomes "1F", the form in which the prologue, the
// entities and the epilogue also write some of them by hand.
QByteArray handle(quint64 h)
{
    return QByteArray::number(h, 16).toUpper();
}

// Coordinates as a program writes its doubles: the shortest text that reads
// back the same value, sixteen or seventeen digits for a drawn point.
QByteArray coordinata(double v)
{
    // Seventeen significant digits are enough to bring any double back exactly; the 'g' format
    // drops trailing zeros, so 1.25 stays "1.25".
    return QByteArray::number(v, 'g', 17);
}

// A pseudo-random offset in [0, 1): the same drawing on every run.
double scarto(quint64& stato)
{
    // A linear congruential step; the unsigned product wraps modulo 2^64 by definition. The caller
    // keeps stato and passes it on, since the next value follows from it.
    stato = stato * 6364136223846793005ULL + 1442695040888963407ULL;
    // Takes the upper 53 bits, as many as a double holds exactly, so the quotient cannot round up
    // to 1.
    return double(stato >> 11) / double(quint64(1) << 53);
}

// An R2013 drawing as a program of today saves it: header, classes, every
// table with handles, owners and subclass markers, model and paper space
// with their block records and layouts, and the objects section.
void prologoR2013(Scrittore& s, int layer)
{
    // $HANDSEED is the next free handle and must lie above those in use: lines count up from
    // 0x10000 and texts from 0x800000, so 10,000 texts end at 0x80270F, below FFFFFF. The extent
    // of 1250 matches the 1000 columns of 1.25 m that linea() fills.
    s << gruppo(0, "SECTION") + gruppo(2, "HEADER") + gruppo(9, "$ACADVER") + gruppo(1, "AC1027")
             + gruppo(9, "$ACADMAINTVER") + gruppo(70, "105") + gruppo(9, "$DWGCODEPAGE") + gruppo(3, "ANSI_1252")
             + gruppo(9, "$INSBASE") + gruppo(10, "0.0") + gruppo(20, "0.0") + gruppo(30, "0.0")
             + gruppo(9, "$EXTMIN") + gruppo(10, "0.0") + gruppo(20, "0.0") + gruppo(30, "0.0")
             + gruppo(9, "$EXTMAX") + gruppo(10, "1250.0") + gruppo(20, "1250.0") + gruppo(30, "0.0")
             + gruppo(9, "$LTSCALE") + gruppo(40, "1.0") + gruppo(9, "$MEASUREMENT") + gruppo(70, "1")
             + gruppo(9, "$INSUNITS") + gruppo(70, "6") + gruppo(9, "$HANDSEED") + gruppo(5, "FFFFFF")
             + gruppo(0, "ENDSEC");
    s << gruppo(0, "SECTION") + gruppo(2, "CLASSES") + gruppo(0, "CLASS") + gruppo(1, "ACDBDICTIONARYWDFLT")
             + gruppo(2, "AcDbDictionaryWithDefault") + gruppo(3, "ObjectDBX Classes") + gruppo(90, "0")
             + gruppo(91, "1") + gruppo(280, "0") + gruppo(281, "0") + gruppo(0, "CLASS") + gruppo(1, "LAYOUT")
             + gruppo(2, "AcDbLayout") + gruppo(3, "ObjectDBX Classes") + gruppo(90, "0") + gruppo(91, "2")
             + gruppo(280, "0") + gruppo(281, "0") + gruppo(0, "ENDSEC");
    s << gruppo(0, "SECTION") + gruppo(2, "TABLES");
    // Opens a table and leaves it open: the records follow, then the caller writes ENDTAB. voci is
    // the declared number of records and has to agree with what is written.
    const auto tabella = [&s](const char* nome, quint64 h, int voci) {
        s << gruppo(0, "TABLE") + gruppo(2, nome) + gruppo(5, handle(h)) + gruppo(330, "0")
                 + gruppo(100, "AcDbSymbolTable") + gruppo(70, QByteArray::number(voci));
    };
    // Just the groups shared by the records: type, handle, owning table and the subclass markers.
    // The caller appends the name and the remaining fields, in that order.
    const auto record = [](const char* tipo, quint64 h, quint64 tabella, const char* sottoclasse) {
        return gruppo(0, tipo) + gruppo(5, handle(h)) + gruppo(330, handle(tabella))
               + gruppo(100, "AcDbSymbolTableRecord") + gruppo(100, sottoclasse);
    };
    tabella("VPORT", 0x8, 1);
    // The view is centred at 625, the middle of the 1250 m extent, and is as tall as that extent.
    s << record("VPORT", 0x30, 0x8, "AcDbViewportTableRecord") + gruppo(2, "*Active") + gruppo(70, "0")
             + gruppo(10, "0.0") + gruppo(20, "0.0") + gruppo(11, "1.0") + gruppo(21, "1.0")
             + gruppo(12, "625.0") + gruppo(22, "625.0") + gruppo(40, "1250.0") + gruppo(41, "1.34")
             + gruppo(0, "ENDTAB");
    tabella("LTYPE", 0x5, 3);
    // The first entry spells out its type so that the list's type can be deduced; the shorter
    // entries after it convert to that type.
    for (const auto& [h, nome] : {std::pair<quint64, const char*>{0x14, "ByBlock"}, {0x15, "ByLayer"},
                                  {0x16, "Continuous"}})
        s << record("LTYPE", h, 0x5, "AcDbLinetypeTableRecord") + gruppo(2, nome) + gruppo(70, "0")
                 + gruppo(3, qstrcmp(nome, "Continuous") == 0 ? "Solid line" : "") + gruppo(72, "65")
                 + gruppo(73, "0") + gruppo(40, "0.0");
    s << gruppo(0, "ENDTAB");
    tabella("LAYER", 0x2, layer);
    // Layer handles start above the fixed ones of the tables and must stay below 0x10000, where
    // the lines begin: 3,000 layers end at 0xCB7. The names have to match those linea() writes.
    for (int i = 0; i < layer; ++i)
        s << record("LAYER", 0x100 + quint64(i), 0x2, "AcDbLayerTableRecord")
                 + gruppo(2, i == 0 ? QByteArray("0") : "L" + QByteArray::number(i)) + gruppo(70, "0")
                 + gruppo(62, QByteArray::number(1 + i % 250)) + gruppo(6, "Continuous") + gruppo(370, "-3")
                 + gruppo(390, "F") + gruppo(347, "47");
    s << gruppo(0, "ENDTAB");
    tabella("STYLE", 0x3, 1);
    s << record("STYLE", 0x11, 0x3, "AcDbTextStyleTableRecord") + gruppo(2, "Standard") + gruppo(70, "0")
             + gruppo(40, "0.0") + gruppo(41, "1.0") + gruppo(50, "0.0") + gruppo(71, "0") + gruppo(42, "2.5")
             + gruppo(3, "txt") + gruppo(4, "") + gruppo(0, "ENDTAB");
    // Views and coordinate systems have no records, but their tables are still present, declared
    // with a count of 0 and closed at once.
    tabella("VIEW", 0x6, 0);
    s << gruppo(0, "ENDTAB");
    tabella("UCS", 0x7, 0);
    s << gruppo(0, "ENDTAB");
    tabella("APPID", 0x9, 1);
    s << record("APPID", 0x12, 0x9, "AcDbRegAppTableRecord") + gruppo(2, "ACAD") + gruppo(70, "0")
             + gruppo(0, "ENDTAB");
    tabella("DIMSTYLE", 0xA, 1);
    // Written out by hand instead of with record(), because a dimension style carries its handle
    // in group 105, not 5.
    s << gruppo(100, "AcDbDimStyleTable") + gruppo(71, "1") + gruppo(0, "DIMSTYLE") + gruppo(105, "27")
             + gruppo(330, "A") + gruppo(100, "AcDbSymbolTableRecord") + gruppo(100, "AcDbDimStyleTableRecord")
             + gruppo(2, "Standard") + gruppo(70, "0") + gruppo(0, "ENDTAB");
    tabella("BLOCK_RECORD", 0x1, 2);
    // Group 340 points to the layout of the space: 22 here and 1E for paper space are the handles
    // epilogoR2013() gives its LAYOUT objects. The record's own handle, 1F, is the owner that
    // lines and texts name in group 330.
    s << record("BLOCK_RECORD", 0x1F, 0x1, "AcDbBlockTableRecord") + gruppo(2, "*Model_Space")
             + gruppo(340, "22") + gruppo(70, "0") + gruppo(280, "1") + gruppo(281, "0");
    s << record("BLOCK_RECORD", 0x1B, 0x1, "AcDbBlockTableRecord") + gruppo(2, "*Paper_Space")
             + gruppo(340, "1E") + gruppo(70, "0") + gruppo(280, "1") + gruppo(281, "0");
    s << gruppo(0, "ENDTAB") + gruppo(0, "ENDSEC");
    s << gruppo(0, "SECTION") + gruppo(2, "BLOCKS");
    // An empty block for each space, its begin and end with handles of their own and both owned by
    // the matching block record.
    for (const auto& [h, fine, bloccoRecord, nome] :
         {std::tuple<quint64, quint64, quint64, const char*>{0x20, 0x21, 0x1F, "*Model_Space"},
          {0x1C, 0x1D, 0x1B, "*Paper_Space"}})
        s << gruppo(0, "BLOCK") + gruppo(5, handle(h)) + gruppo(330, handle(bloccoRecord))
                 + gruppo(100, "AcDbEntity") + gruppo(8, "0") + gruppo(100, "AcDbBlockBegin") + gruppo(2, nome)
                 + gruppo(70, "0") + gruppo(10, "0.0") + gruppo(20, "0.0") + gruppo(30, "0.0") + gruppo(3, nome)
                 + gruppo(1, "") + gruppo(0, "ENDBLK") + gruppo(5, handle(fine)) + gruppo(330, handle(bloccoRecord))
                 + gruppo(100, "AcDbEntity") + gruppo(8, "0") + gruppo(100, "AcDbBlockEnd");
    // ENTITIES stays open: the caller adds its entities, and the first group of epilogoR2013()
    // closes the section.
    s << gruppo(0, "ENDSEC") + gruppo(0, "SECTION") + gruppo(2, "ENTITIES");
}

void epilogoR2013(Scrittore& s)
{
    s << gruppo(0, "ENDSEC") + gruppo(0, "SECTION") + gruppo(2, "OBJECTS");
    // The root dictionary C owns D, the empty group list, and 1A, the layout list. The handles
    // under 350 must be those of the objects that follow.
    s << gruppo(0, "DICTIONARY") + gruppo(5, "C") + gruppo(330, "0") + gruppo(100, "AcDbDictionary")
             + gruppo(281, "1") + gruppo(3, "ACAD_GROUP") + gruppo(350, "D") + gruppo(3, "ACAD_LAYOUT")
             + gruppo(350, "1A");
    s << gruppo(0, "DICTIONARY") + gruppo(5, "D") + gruppo(330, "C") + gruppo(100, "AcDbDictionary")
             + gruppo(281, "1");
    s << gruppo(0, "DICTIONARY") + gruppo(5, "1A") + gruppo(330, "C") + gruppo(100, "AcDbDictionary")
             + gruppo(281, "1") + gruppo(3, "Layout1") + gruppo(350, "1E") + gruppo(3, "Model")
             + gruppo(350, "22");
    // The other half of the link made in the block records: layout 22 names record 1F and layout
    // 1E names 1B. Changing a handle on one side breaks the pair.
    for (const auto& [h, nome, ordine, bloccoRecord] :
         {std::tuple<quint64, const char*, const char*, quint64>{0x22, "Model", "0", 0x1F},
          {0x1E, "Layout1", "1", 0x1B}})
        s << gruppo(0, "LAYOUT") + gruppo(5, handle(h)) + gruppo(330, "1A") + gruppo(100, "AcDbPlotSettings")
                 + gruppo(1, "") + gruppo(4, "A3") + gruppo(6, "") + gruppo(40, "7.5") + gruppo(41, "20.0")
                 + gruppo(42, "7.5") + gruppo(43, "20.0") + gruppo(44, "420.0") + gruppo(45, "297.0")
                 + gruppo(70, "1024") + gruppo(72, "1") + gruppo(100, "AcDbLayout") + gruppo(1, nome)
                 + gruppo(70, "1") + gruppo(71, ordine) + gruppo(10, "0.0") + gruppo(20, "0.0")
                 + gruppo(11, "420.0") + gruppo(21, "297.0") + gruppo(330, handle(bloccoRecord));
    s << gruppo(0, "ENDSEC") + gruppo(0, "EOF");
}

void linea(Scrittore& s, int i, int layer, quint64& stato)
{
    const double x = (i % 1000) * 1.25 + 0.25 * scarto(stato), y = (i / 1000) * 1.25 + 0.25 * scarto(stato);
    s << gruppo(0, "LINE") + gruppo(5, handle(0x10000 + quint64(i))) + gruppo(330, "1F")
             + gruppo(100, "AcDbEntity") + gruppo(8, layer == 0 ? QByteArray("0") : "L" + QByteArray::number(layer))
             + gruppo(100, "AcDbLine") + gruppo(10, coordinata(x)) + gruppo(20, coordinata(y)) + gruppo(30, "0.0")
             + gruppo(11, coordinata(x + 0.5 + 0.5 * scarto(stato))) + gruppo(21, coordinata(y + 0.5 * scarto(stato)))
             + gruppo(31, "0.0");
}

void testo(Scrittore& s, int i, quint64& stato)
{
    // Texts stand 100 to a row, 12.5 m apart: number 250 is placed within a metre of (625, 25).
    // Their handles start far above those of the lines, so the two series do not meet. A TEXT
    // entity carries its AcDbText marker twice, hence the repeated last group.
    s << gruppo(0, "TEXT") + gruppo(5, handle(0x800000 + quint64(i))) + gruppo(330, "1F")
             + gruppo(100, "AcDbEntity") + gruppo(8, "0") + gruppo(100, "AcDbText")
             + gruppo(10, coordinata((i % 100) * 12.5 + scarto(stato))) + gruppo(20, coordinata((i / 100) * 12.5 + scarto(stato)))
             + gruppo(30, "0.0") + gruppo(40, "0.25") + gruppo(1, "Vano " + QByteArray::number(i))
             + gruppo(100, "AcDbText");
}

void righe(const QString& percorso, int linee, int testi, int layer = 1)
{
    Scrittore s(percorso);
    quint64 stato = 43;
    prologoR2013(s, layer);
    // Lines go round the layers in turn: with 100,000 lines over 3,000 layers the first 1,000 get
    // 34 lines and the others 33. layer must be at least 1, as it is the divisor.
    for (int i = 0; i < linee; ++i)
        linea(s, i, i % layer, stato);
    for (int i = 0; i < testi; ++i)
        testo(s, i, stato);
    epilogoR2013(s);
}

void inserti(const QString& percorso, int n)
{
    Scrittore s(percorso);
    intestazione(s, 1);
    s << "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n8\n0\n2\nFINESTRA\n70\n0\n10\n0.0\n20\n0.0\n30\n0.0\n";
    // The four sides of a 1.2 x 0.3 m rectangle, which every insert refers to by the block's name.
    const char* lati[] = {"10\n0\n20\n0\n11\n1.2\n21\n0\n", "10\n1.2\n20\n0\n11\n1.2\n21\n0.3\n",
                          "10\n1.2\n20\n0.3\n11\n0\n21\n0.3\n", "10\n0\n20\n0.3\n11\n0\n21\n0\n"};
    for (const char* l : lati)
        s << QByteArray("0\nLINE\n8\n0\n") + l;
    s << "0\nENDBLK\n8\n0\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n";
    // 200 inserts to a row, 2 m apart, each turned 15 degrees more than the last: number 205
    // stands at (10, 2) with an angle of 3075 % 360 = 195.
    for (int i = 0; i < n; ++i)
        s << "0\nINSERT\n8\n0\n2\nFINESTRA\n10\n" + numero((i % 200) * 2.0) + "\n20\n" + numero((i / 200) * 2.0)
                 + "\n30\n0.0\n50\n" + QByteArray::number((i * 15) % 360) + "\n";
    s << "0\nENDSEC\n0\nEOF\n";
}

void spline(const QString& percorso, int n)
{
    Scrittore s(percorso);
    intestazione(s, 1);
    // A cubic curve: group 71 is the degree, 72 the number of knots, 73 that of control points.
    // The knots must be n + 4, the control points plus the degree plus one, which the loop below
    // writes.
    s << "0\nSECTION\n2\nENTITIES\n0\nSPLINE\n8\n0\n70\n8\n71\n3\n72\n" + QByteArray::number(n + 4) + "\n73\n"
             + QByteArray::number(n) + "\n74\n0\n";
    for (int k = 0; k < n + 4; ++k)
        s << "40\n" + QByteArray::number(qBound(0, k - 3, n - 3)) + "\n";
    for (int i = 0; i < n; ++i)
        s << "10\n" + numero(i * 0.5) + "\n20\n" + numero((i * 7 % 13) * 0.25) + "\n30\n0.0\n";
    s << "0\nENDSEC\n0\nEOF\n";
}

void grande(const QString& percorso, qint64 byte)
{
    Scrittore s(percorso);
    intestazione(s, 1);
    s << "0\nSECTION\n2\nENTITIES\n";
    qint64 scritti = 0;
    // The size counts the lines alone and is tested before each one, so the file never falls short
    // of the request: it exceeds it by part of a line plus the header and the ending.
    for (int i = 0; scritti < byte; ++i) {
        const QByteArray r = "0\nLINE\n8\n0\n10\n" + numero(i % 1000) + "\n20\n" + numero(i / 1000)
                             + "\n11\n0.0\n21\n0.0\n";
        scritti += r.size();
        s << r;
    }
    s << "0\nENDSEC\n0\nEOF\n";
}

// What one import measured. The child process fills it in importa() and prints the four figures;
// the parent rebuilds it from that text in importaInProcesso().
struct Esito {
    double secondi = 0;
    // The peak of resident memory less what was resident just before the import, in units of 2^20
    // bytes like fileMB, so that the two can be compared.
    double piccoMB = 0;
    double fileMB = 0;
    // True when the current floor holds more DXF items after the import than before.
    bool importato = false;
    // Empty when the child process ended well and reported; otherwise how it
    // ended.
    QString guasto;
};

int livelli(const MainWindow& w)
{
    int n = 0;
    // Floors are numbered from 1, the list from 0. Only direct children of the current floor are
    // looked at, and each match adds 1.
    for (const QGraphicsItem* f : w.piani.at(w.pianoCorrente - 1)->childItems())
        n += eDiTipo(f, TipoElemento::DXFGraphicsItem);
    return n;
}

// The import in a process of its own, so that the peak of its memory is
// not hidden by what an earlier import left to the allocator.
Esito importaInProcesso(const QString& percorso)
{
    QProcess p;
    // Runs this same program again; main() recognises the option and performs the one import.
    p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--importa"), percorso});
    Esito e;
    // With -1 there is no time limit. The wait also returns false when the process could not
    // start, so that case is reported here as well.
    if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        e.guasto = QStringLiteral("l'importazione è finita male (%1, codice %2): %3")
                       .arg(p.exitStatus() == QProcess::NormalExit ? QStringLiteral("uscita")
                                                                   : QStringLiteral("interrotta"))
                       .arg(p.exitCode())
                       .arg(QString::fromLocal8Bit(p.readAllStandardError().right(400)));
        // The measures stay at zero, which passes the limits on time and memory, so callers have
        // to test guasto on its own.
        return e;
    }
    // The import may print lines of its own, so the measures are looked for on the last one, such
    // as "1.250000 96.000000 31.000000 1".
    const QList<QByteArray> v = p.readAllStandardOutput().trimmed().split('\n').last().split(' ');
    if (v.size() != 4) {
        e.guasto = QStringLiteral("l'importazione non ha riportato le sue misure");
        return e;
    }
    e.secondi = v[0].toDouble();
    e.piccoMB = v[1].toDouble();
    e.fileMB = v[2].toDouble();
    e.importato = v[3] == "1";
    return e;
}

Esito importa(const QString& percorso)
{
    MainWindow w;
    CatturaDialoghi dialoghi;
    // Taken before the import, so that success means the count has grown, whatever the floor held
    // already.
    const int prima = livelli(w);
    // What the window does once of itself (its first layout and paint) is
    // not the import's.
    QCoreApplication::processEvents();
    Esito e;
    e.fileMB = double(QFileInfo(percorso).size()) / (1 << 20);
    // The order matters: the peak is reset first and the resident size read next, so that the peak
    // of building the window does not count; the clock starts last, leaving both steps out of the
    // time.
    azzeraPicco();
    const qint64 residente = memoria("VmRSS:");
    const double t0 = tempoProcessore();
    w.importaDWGDXF(percorso);
    e.secondi = tempoProcessore() - t0;
    e.piccoMB = double(memoria("VmHWM:") - residente) / (1 << 20);
    e.importato = livelli(w) > prima;
    return e;
}

// Counters are printed beside the benchmark's own timing. That timing covers the whole child
// process, its start included, so the limits are checked on these figures instead.
void riporta(benchmark::State& state, const Esito& e)
{
    state.counters["cpu_s"] = e.secondi;
    state.counters["picco_MB"] = e.piccoMB;
    state.counters["file_MB"] = e.fileMB;
}

void controlla(benchmark::State& state, bool entro, const QString& cosa)
{
    if (!entro) {
        std::printf("OLTRE: %s\n", qPrintable(cosa));
        // Marks the run as failed, which Report turns into the exit code. It does not leave the
        // caller's loop body, so the checks after it still run and print their own line.
        state.SkipWithError(qPrintable(cosa));
    }
}

void BM_RigheETesti(benchmark::State& state)
{
    QTemporaryDir cartella;
    const QString p = cartella.filePath(QStringLiteral("righe_testi.dxf"));
    // Written before the timed loop, so generation is not measured. The folder and the drawing go
    // when cartella is destroyed.
    righe(p, 100000, 10000);
    for (auto _ : state) {
        const Esito e = importaInProcesso(p);
        riporta(state, e);
        controlla(state, e.guasto.isEmpty(), e.guasto);
        controlla(state, e.importato, QStringLiteral("non importato"));
        controlla(state, e.secondi <= 4.0, QStringLiteral("%1 s oltre 4 s").arg(e.secondi));
        // The limit follows the file: a drawing of 30 MB may take 120 MB.
        controlla(state, e.piccoMB <= 4.0 * e.fileMB,
                  QStringLiteral("%1 MB oltre 4 volte il file (%2 MB)").arg(e.piccoMB).arg(e.fileMB));
    }
}

void BM_RigheLineari(benchmark::State& state)
{
    QTemporaryDir cartella;
    const QString piccolo = cartella.filePath(QStringLiteral("righe10k.dxf"));
    const QString grande_ = cartella.filePath(QStringLiteral("righe100k.dxf"));
    righe(piccolo, 10000, 0);
    righe(grande_, 100000, 0);
    for (auto _ : state) {
        const Esito a = importaInProcesso(piccolo);
        const Esito b = importaInProcesso(grande_);
        riporta(state, b);
        controlla(state, a.guasto.isEmpty(), a.guasto);
        controlla(state, b.guasto.isEmpty(), b.guasto);
        // The floor of one millisecond avoids a division by zero, as after a failed child.
        // Strictly linear work gives 10; 0.2 s against 2.2 s gives 11 and passes, 2.6 s gives 13
        // and does not.
        const double rapporto = b.secondi / std::max(a.secondi, 1e-3);
        state.counters["rapporto"] = rapporto;
        state.counters["cpu_10k_s"] = a.secondi;
        controlla(state, rapporto <= 12.0,
                  QStringLiteral("100.000 linee %1 volte 10.000 (%2 s, %3 s)").arg(rapporto).arg(b.secondi).arg(a.secondi));
    }
}

// The common form for drawings with one time limit: genera writes the file at the path it
// receives, massimo is in seconds, and atteso says whether the drawing should end up on the floor.
void BM_Semplice(benchmark::State& state, const std::function<void(const QString&)>& genera, double massimo,
                 bool atteso)
{
    QTemporaryDir cartella;
    const QString p = cartella.filePath(QStringLiteral("disegno.dxf"));
    genera(p);
    for (auto _ : state) {
        const Esito e = importaInProcesso(p);
        riporta(state, e);
        // Needed most when atteso is false: a child that crashed leaves importato false and the
        // time at zero, so the two checks below would take it for a proper refusal.
        controlla(state, e.guasto.isEmpty(), e.guasto);
        controlla(state, e.importato == atteso, atteso ? QStringLiteral("non importato") : QStringLiteral("importato"));
        controlla(state, e.secondi <= massimo, QStringLiteral("%1 s oltre %2 s").arg(e.secondi).arg(massimo));
    }
}

}  // namespace

// One iteration per benchmark: left to itself the library chooses a number of repetitions, and
// each would start another process and another import.
BENCHMARK(BM_RigheETesti)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RigheLineari)->Iterations(1)->Unit(benchmark::kMillisecond);
// The second argument becomes part of the name, BM_Semplice/inserti_20000, by which a filter on
// the command line can pick this case.
BENCHMARK_CAPTURE(BM_Semplice, inserti_20000, [](const QString& p) { inserti(p, 20000); }, 4.0, true)
    ->Iterations(1)->Unit(benchmark::kMillisecond);
// As many lines as in the lines-and-texts drawing, without the texts, so what differs is mainly
// the number of layers.
BENCHMARK_CAPTURE(BM_Semplice, layer_3000, [](const QString& p) { righe(p, 100000, 0, 3000); }, 4.0, true)
    ->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Semplice, spline_200000, [](const QString& p) { spline(p, 200000); }, 2.0, true)
    ->Iterations(1)->Unit(benchmark::kMillisecond);
// The one case that expects no import: 200 x 2^20 bytes of lines, where a drawing that does get in
// counts as a failure.
BENCHMARK_CAPTURE(BM_Semplice, file_200MB, [](const QString& p) { grande(p, qint64(200) << 20); }, 1.0, false)
    ->Iterations(1)->Unit(benchmark::kMillisecond);

// One program with three uses: --genera writes a drawing and ends, --importa is the child started
// by importaInProcesso(), and otherwise the benchmarks run.
int main(int argc, char** argv)
{
    // The lines-and-texts drawing alone, for a memory profiler to import.
    if (argc == 3 && qstrcmp(argv[1], "--genera") == 0) {
        righe(QString::fromLocal8Bit(argv[2]), 100000, 10000);
        return 0;
    }
    if (argc == 3 && qstrcmp(argv[1], "--importa") == 0) {
        // Must come before QApplication, which picks its platform plugin when built. Any value
        // already set is replaced, so the child opens no window on a real screen.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // The user's own settings and default materials stay out of a timed
        // import, as in every other run of the benchmarks.
        QStandardPaths::setTestModeEnabled(true);
        QApplication app(argc, argv);
        qInstallMessageHandler(avviobenchmark::filtraMessaggi);
        // Nobody can click in the child, and the parent waits without a time limit: a box left
        // open would hang the whole run.
        Messaggi::impostaRisponditore([](QMessageBox&) { return int(QMessageBox::Ok); });
        const Esito e = importa(QString::fromLocal8Bit(argv[2]));
        // The leading line break puts the figures on a line of their own even after unfinished
        // output. Their order and number must match what importaInProcesso() reads.
        std::printf("\n%f %f %f %d\n", e.secondi, e.piccoMB, e.fileMB, e.importato ? 1 : 0);
        return 0;
    }
    // Prints as the console reporter does and also remembers whether a run failed, since esegui()
    // returns 0 even when a limit was passed.
    struct Report : benchmark::ConsoleReporter {
        void ReportRuns(const std::vector<Run>& runs) override
        {
            ConsoleReporter::ReportRuns(runs);
            for (const Run& r : runs)
                errori = errori || r.error_occurred;
        }
        // Never cleared: ReportRuns() is called again for later benchmarks, and one failure must
        // last to the end.
        bool errori = false;
    } report;
    const int esito = avviobenchmark::esegui(argc, argv, &report);
    // Non-zero when the arguments were refused or a run failed, so that a script can tell from the
    // exit code.
    return esito != 0 || report.errori ? 1 : 0;
}
