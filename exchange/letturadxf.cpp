/*
 * Reads a DXF drawing, text or binary, into a new database. Bytes come from a sliding window, are
 * cut into group pairs, and the pairs are gathered into records that are dispatched by the section
 * they stand in. Links between objects are first kept as names and handles, because a target may
 * come later in the file; they are resolved in one pass after EOF. Damage to the file's structure
 * throws OdError and ends the reading, while an unusable entry throws VoceNonValida and is
 * dropped, counted and its pending links withdrawn. The header sets the text encoding for what
 * follows it.
 */
#include "exchange/letturadxf.h"

#include <QFile>
#include <QHash>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QTextCodec>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "exchange/interpolazionespline.h"
#include "exchange/oddbentity.h"

Q_LOGGING_CATEGORY(lcLetturaDxf, "pilastrix.dxf.lettura", QtInfoMsg)

namespace {

constexpr double duePi = 6.283185307179586;
constexpr double gradi = 0.017453292519943295;
// Coordinates beyond this are no drawing's: the file is damaged.
constexpr double massimaCoordinata = 1e12;
// The array's own terminator is the zero byte, so its sizeof, 22, covers the 21 characters and
// that byte together.
const char sentinellaBinaria[] = "AutoCAD Binary DXF\r\n\x1a";  // followed by a zero byte

// Chooses which value field of Coppia is filled and, in a binary file, how many bytes the value
// takes.
enum class Tipo { Testo, Reale, Intero, Binario };

// Codes outside the listed ranges are text, among them names, handles (5, 330) and subclass
// markers (100). In a binary file a wrong class would read the wrong number of bytes and throw
// every later pair out of step.
Tipo tipoDi(int c)
{
    if ((c >= 10 && c <= 59) || (c >= 110 && c <= 149) || (c >= 210 && c <= 239) || (c >= 460 && c <= 469)
        || (c >= 1010 && c <= 1059))
        return Tipo::Reale;
    if ((c >= 60 && c <= 99) || (c >= 160 && c <= 179) || (c >= 270 && c <= 299) || (c >= 370 && c <= 389)
        || (c >= 400 && c <= 409) || (c >= 420 && c <= 429) || (c >= 440 && c <= 459) || (c >= 1060 && c <= 1071))
        return Tipo::Intero;
    if ((c >= 310 && c <= 319) || c == 1004)
        return Tipo::Binario;
    return Tipo::Testo;
}

// Width in bytes of an integer group in a binary file.
int larghezzaIntera(int c)
{
    if (c >= 290 && c <= 299)
        return 1;
    if ((c >= 90 && c <= 99) || (c >= 420 && c <= 429) || (c >= 440 && c <= 459) || c == 1071)
        return 4;
    if (c >= 160 && c <= 169)
        return 8;
    // The remaining integer codes take two bytes. So 290 is read from 1 byte, 62 from 2, 90 from 4
    // and 160 from 8.
    return 2;
}

// One entity, table record or object that no drawing can hold: it is left
// out and counted, and the reading goes on.
struct VoceNonValida {
    // The reason; sezione() writes it to the debug log.
    QString cosa;
};

// The bytes of the drawing, whole in memory or a piece at a time from its
// file: the pieces already read are let go, so that a large file is never
// held whole beside the records it becomes. Positions are counted from the
// start of the file; none before the last one let go is asked for again.
class Sorgente
{
public:
    // With no file behind it the window is the whole drawing from the start: carica() has nothing
    // to add and lascia() removes nothing.
    explicit Sorgente(const QByteArray& dati) : m_finestra(dati), m_totale(dati.size()) {}
    // The device is not owned. It must stand at its first byte, as positions are counted from
    // there, and must outlive this object.
    Sorgente(QIODevice* file, qint64 totale) : m_file(file), m_totale(totale) {}

    qint64 size() const { return m_totale; }

    // Loads pieces until byte i is in the window; past the end it gives a zero byte. A position
    // before m_base would become a negative index, so callers must not go back behind what
    // lascia() was told.
    char at(qint64 i)
    {
        while (i >= m_base + m_finestra.size())
            if (!carica())
                return '\0';
        return m_finestra.at(int(i - m_base));
    }

    // The first `c` from `da` on and before `fino` (the end when negative);
    // -1 when there is none.
    qint64 indexOf(char c, qint64 da, qint64 fino = -1)
    {
        const qint64 limite = fino < 0 ? m_totale : std::min(fino, m_totale);
        qint64 cerca = da;
        for (;;) {
            const qint64 fineFinestra = std::min(m_base + m_finestra.size(), limite);
            if (cerca < fineFinestra) {
                // The pointer is worked out afresh on each round, because carica() appends to the
                // window and may move its bytes.
                const char* inizio = m_finestra.constData() + (cerca - m_base);
                const void* trovato = std::memchr(inizio, c, size_t(fineFinestra - cerca));
                if (trovato)
                    return m_base + (static_cast<const char*>(trovato) - m_finestra.constData());
                // What has been searched is not searched again after the next piece is loaded.
                cerca = fineFinestra;
            }
            if (cerca >= limite || !carica())
                return -1;
        }
    }

    QByteArray mid(qint64 a, qint64 n)
    {
        // Asking for the last byte first brings the whole range into the window. If the file ends
        // sooner, the result is shorter than n.
        if (n > 0)
            at(a + n - 1);
        return m_finestra.mid(int(a - m_base), int(n));
    }

    // Looks at position 0, so it can be used only before lascia() has let the first bytes go.
    bool inizia(const char* testo, int n)
    {
        return m_totale >= n && mid(0, n) == QByteArray::fromRawData(testo, n);
    }

    // The bytes before `pos` are read.
    void lascia(qint64 pos)
    {
        // Removing bytes moves the rest of the window down, so doing it after each pair would copy
        // the same tail over and over; the threshold spreads that cost.
        if (m_file && pos - m_base >= sogliaRilascio) {
            m_finestra.remove(0, int(pos - m_base));
            m_base = pos;
        }
    }

private:
    // A piece is read as the window runs out; the bytes read go once a
    // megabyte of them has gathered (what stays is moved down, at most a
    // piece and the line being read).
    static constexpr qint64 pezzo = qint64(256) << 10;
    static constexpr qint64 sogliaRilascio = qint64(1) << 20;

    // One more piece of the file; false at its end. A file that ends before
    // its size said (cut while being read) ends there.
    bool carica()
    {
        const qint64 caricati = m_base + m_finestra.size();
        if (!m_file || caricati >= m_totale)
            return false;
        const QByteArray parte = m_file->read(std::min(pezzo, m_totale - caricati));
        if (parte.isEmpty()) {
            // Lowering the total keeps size() and the end tests built on it in step with the bytes
            // that were really there, so a cut file is reported as ending early.
            m_totale = caricati;
            return false;
        }
        m_finestra.append(parte);
        return true;
    }

    QIODevice* m_file = nullptr;
    QByteArray m_finestra;
    // File position of the window's first byte; a file position i is found at i - m_base.
    qint64 m_base = 0;
    qint64 m_totale = 0;
};

// The code decides, through tipoDi(), which of the three values is meaningful: a caller that asks
// for another one gets no converted value.
struct Coppia {
    int codice = 0;
    QByteArray testo;
    double reale = 0.0;
    qint64 intero = 0;
};

// Group code and value pairs, one at a time, from either kind of file.
class Lettore
{
public:
    explicit Lettore(Sorgente& dati) : m_dati(dati)
    {
        const int n = int(sizeof(sentinellaBinaria));  // the text and its zero byte
        if (dati.inizia(sentinellaBinaria, n)) {
            m_binario = true;
            m_pos = n;
            // Files before R13 write one-byte group codes. The first group is
            // 0 "SECTION" or a 999 comment: two zero bytes, or 999 written in
            // two bytes (E7 03), mean two-byte codes; a one-byte file writes
            // its 999 behind the escape byte 255.
            const auto byte = [&](qint64 i) { return i < dati.size() ? quint8(dati.at(i)) : 0x100; };
            const bool zeroDueByte = byte(m_pos) == 0 && byte(m_pos + 1) == 0;
            const bool commentoDueByte = byte(m_pos) == 0xE7 && byte(m_pos + 1) == 0x03;
            // After the sentinel, 00 00 means two-byte codes; 00 53, a zero and the S of SECTION,
            // means one-byte codes.
            m_codiciCorti = !(zeroDueByte || commentoDueByte);
            return;
        }
        // The UTF-8 mark is stepped over; left in place it would make the first group code
        // unreadable.
        if (dati.inizia("\xEF\xBB\xBF", 3))
            m_pos = 3;
        // Lines end in LF, CR LF or, from some older writers, CR alone: the
        // first line end of the file tells which (a CR before the byte that
        // precedes the first LF).
        const qint64 lf = dati.indexOf('\n', m_pos);
        // In "0 CR LF" the LF is at 2 and the search stops before 1, so the CR that belongs to the
        // line end is not counted. In "0 CR SECTION CR" the CR at 1 is found, whether or not an LF
        // follows later.
        m_soloCr = lf < 0 ? dati.indexOf('\r', m_pos) >= 0 : dati.indexOf('\r', m_pos, lf - 1) >= 0;
    }

    bool binario() const { return m_binario; }
    qint64 posizione() const { return m_pos; }
    qint64 totale() const { return m_dati.size(); }
    bool fine() const { return m_pos >= m_dati.size(); }

    // The next pair; OdError when the file ends inside one or holds a value
    // that is not one. Comments (group 999) may stand anywhere, even before
    // the first section, and are passed over.
    Coppia prossima()
    {
        // Pairs read earlier hold bytes of their own, so the window may drop theirs here.
        m_dati.lascia(m_pos);
        Coppia c;
        // The loop also stops at the end of the file: a closing comment is then returned as it is,
        // and record() or its caller reports the missing EOF.
        do {
            if (m_binario)
                leggiBinaria(c);
            else
                leggiTesto(c);
        } while (c.codice == 999 && !fine());
        return c;
    }

    // Names the place where the current pair begins, not where reading stopped: a line counted
    // from 1 in a text file, a byte offset in a binary one.
    [[noreturn]] void errore(const QString& cosa) const
    {
        const QString dove = m_binario ? QStringLiteral("byte %1").arg(m_inizioCoppia)
                                       : QStringLiteral("riga %1").arg(m_rigaCoppia);
        throw OdError(QStringLiteral("File DXF danneggiato (%1): %2").arg(dove, cosa));
    }

private:
    QByteArray riga()
    {
        if (fine())
            errore(QStringLiteral("il file finisce a metà di un gruppo"));
        const qint64 a = m_pos;
        qint64 b = m_dati.indexOf(m_soloCr ? '\r' : '\n', a);
        // The last line may lack its line end. m_pos then becomes one more than the size, which
        // fine() still takes as the end.
        if (b < 0)
            b = m_dati.size();
        m_pos = b + 1;
        ++m_riga;
        qint64 e = b;
        // For "10 CR LF" b is 3, at the LF, and e goes back to 2, leaving "10". The test on a
        // keeps an empty line from reaching into the line before it.
        if (e > a && m_dati.at(e - 1) == '\r')
            --e;
        return m_dati.mid(a, e - a);
    }

    void leggiTesto(Coppia& c)
    {
        m_rigaCoppia = m_riga + 1;
        bool ok = false;
        const QByteArray codice = riga().trimmed();
        c.codice = codice.toInt(&ok);
        if (!ok || c.codice < -5 || c.codice > 1071)
            errore(QStringLiteral("codice di gruppo non valido"));
        // The value line is read whatever the code is, so that codes and values stay paired.
        QByteArray valore = riga();
        switch (tipoDi(c.codice)) {
        case Tipo::Reale:
            c.reale = valore.trimmed().toDouble(&ok);
            if (!ok || !std::isfinite(c.reale))
                errore(QStringLiteral("numero non valido"));
            break;
        case Tipo::Intero:
            c.intero = valore.trimmed().toLongLong(&ok);
            if (!ok) {
                // Some writers put an integer as a real ("0.0"); a whole one
                // is read, anything else is damage.
                const double v = valore.trimmed().toDouble(&ok);
                // Below 9.0e15 a double still holds whole numbers exactly, so the conversion loses
                // nothing: "3.0" gives 3, while "3.5" is refused.
                if (!ok || !(std::fabs(v) < 9.0e15) || v != std::floor(v))
                    errore(QStringLiteral("intero non valido"));
                c.intero = qint64(v);
            }
            break;
        default:
            // Text keeps its spaces, which may matter; the users of names and markers trim them.
            // Binary chunks come here too and stay as the characters written in the file.
            c.testo = valore;
            break;
        }
    }

    void richiedi(qint64 n)
    {
        // Compared with what is left rather than added to m_pos, so a large n cannot overflow the
        // sum.
        if (n < 0 || n > m_dati.size() - m_pos)
            errore(QStringLiteral("il file finisce a metà di un gruppo"));
    }

    // Reads a little-endian integer, starting from its highest byte: E7 03 becomes 0x03E7, that is
    // 999.
    qint64 intero(int byte)
    {
        richiedi(byte);
        quint64 v = 0;
        for (int i = byte - 1; i >= 0; --i)
            v = (v << 8) | quint8(m_dati.at(m_pos + i));
        m_pos += byte;
        // Sign-extended from its width.
        if (byte < 8 && (v >> (8 * byte - 1)) & 1)
            v |= ~quint64(0) << (8 * byte);
        return qint64(v);
    }

    void leggiBinaria(Coppia& c)
    {
        m_inizioCoppia = m_pos;
        if (m_codiciCorti) {
            richiedi(1);
            c.codice = quint8(m_dati.at(m_pos));
            ++m_pos;
            // 255 is an escape in files with one-byte codes: the true code follows in two bytes.
            // This is how codes above 254, such as those of extended data, are written.
            if (c.codice == 255)
                c.codice = int(intero(2));
        } else {
            c.codice = int(intero(2));
        }
        if (c.codice < -5 || c.codice > 1071)
            errore(QStringLiteral("codice di gruppo non valido"));
        switch (tipoDi(c.codice)) {
        case Tipo::Reale: {
            richiedi(8);
            // The eight bytes are put together as an integer and their bits then copied into the
            // double, with no numeric conversion.
            quint64 bit = quint64(intero(8));
            std::memcpy(&c.reale, &bit, 8);
            if (!std::isfinite(c.reale))
                errore(QStringLiteral("numero non valido"));
            break;
        }
        case Tipo::Intero:
            c.intero = intero(m_codiciCorti && c.codice >= 90 && c.codice <= 99 ? 4 : larghezzaIntera(c.codice));
            break;
        case Tipo::Binario: {
            richiedi(1);
            // One length byte comes first, so a chunk holds at most 255 bytes.
            const int n = quint8(m_dati.at(m_pos));
            ++m_pos;
            richiedi(n);
            c.testo = m_dati.mid(m_pos, n);
            m_pos += n;
            break;
        }
        case Tipo::Testo: {
            // Text runs to a zero byte, which is consumed but not kept. The search may load
            // further pieces of the file.
            const qint64 z = m_dati.indexOf('\0', m_pos);
            if (z < 0)
                errore(QStringLiteral("testo senza terminazione"));
            c.testo = m_dati.mid(m_pos, z - m_pos);
            m_pos = z + 1;
            break;
        }
        }
    }

    // Held by reference: the source must outlive the reader, so both entry points declare it
    // before their Costruttore.
    Sorgente& m_dati;
    qint64 m_pos = 0;
    qint64 m_riga = 0;
    qint64 m_rigaCoppia = 0;
    qint64 m_inizioCoppia = 0;
    bool m_binario = false;
    bool m_codiciCorti = false;
    bool m_soloCr = false;
};

// An object of the file: the value of its 0 group and the groups that follow.
struct Record {
    QByteArray tipo;
    // In file order, repeats included. Polylines, splines and hatches rely on that order, since a
    // code such as 10 returns for each point.
    std::vector<Coppia> coppie;

    // Gives the first pair with that code, or null. The pointer is good as long as the record's
    // list is not changed; the getters below build on it and fall back to their default.
    const Coppia* trova(int codice) const
    {
        for (const Coppia& c : coppie)
            if (c.codice == codice)
                return &c;
        return nullptr;
    }
    QByteArray testo(int codice, const QByteArray& altrimenti = QByteArray()) const
    {
        const Coppia* c = trova(codice);
        return c ? c->testo : altrimenti;
    }
    double reale(int codice, double altrimenti = 0.0) const
    {
        const Coppia* c = trova(codice);
        return c ? c->reale : altrimenti;
    }
    qint64 intero(int codice, qint64 altrimenti = 0) const
    {
        const Coppia* c = trova(codice);
        return c ? c->intero : altrimenti;
    }
    int conta(int codice) const
    {
        int n = 0;
        for (const Coppia& c : coppie)
            n += c.codice == codice;
        return n;
    }
};

// Handles are hexadecimal: "1F" gives 31. Unreadable text gives 0, which collegaLayout() takes as
// no handle.
quint64 handleDi(const QByteArray& t)
{
    bool ok = false;
    const quint64 h = t.trimmed().toULongLong(&ok, 16);
    return ok ? h : 0;
}

// Turns records into database objects. It keeps one pair of look-ahead in m_prossima and, beside
// the database, lists of links to make at the end.
class Costruttore
{
public:
    Costruttore(Sorgente& dati, const LetturaDxf::Avanzamento& avanzamento)
        : m_lettore(dati), m_avanzamento(avanzamento), m_db(new OdDbDatabase)
    {
    }

    // Can be called once per object: the database is moved out at the end. The tables are created
    // first because the reading of entries adds to them.
    std::unique_ptr<OdDbDatabase> leggi()
    {
        m_db->m_tipo = m_lettore.binario() ? OdDbDatabase::kDxb : OdDbDatabase::kDxf;
        m_db->creaTabelle();
        // Primes the look-ahead: record() expects the group 0 that opens a record to have been
        // read already.
        m_prossima = m_lettore.prossima();
        m_haProssima = true;
        bool eof = false;
        while (!eof) {
            Record r = record();
            if (r.tipo == "EOF") {
                eof = true;
            } else if (r.tipo == "SECTION") {
                sezione(r);
            } else {
                m_lettore.errore(QStringLiteral("atteso SECTION, trovato %1").arg(QString::fromLatin1(r.tipo)));
            }
        }
        completa();
        return std::move(m_db);
    }

private:
    // Gathers the pairs that follow a group 0. The next group 0 shows where the record ends and is
    // kept in m_prossima to open the one after it.
    Record record()
    {
        if (!m_haProssima)
            m_lettore.errore(QStringLiteral("il file finisce senza EOF"));
        if (m_prossima.codice != 0)
            m_lettore.errore(QStringLiteral("atteso un gruppo 0"));
        Record r;
        r.tipo = m_prossima.testo.trimmed();
        if (r.tipo == "EOF") {
            // Nothing is read after EOF, so whatever follows it in the file has no effect.
            m_haProssima = false;
            return r;
        }
        for (;;) {
            // A record other than EOF must be followed by another group 0, so the file may not end
            // here.
            if (m_lettore.fine()) {
                m_lettore.errore(QStringLiteral("il file finisce senza EOF"));
            }
            Coppia c = m_lettore.prossima();
            if (c.codice == 0) {
                m_prossima = c;
                break;
            }
            r.coppie.push_back(std::move(c));
        }
        // The counter moves only when a callback was given; progress is then reported once per 256
        // records, in bytes read and total.
        if (m_avanzamento && ++m_contatoreRecord % 256 == 0)
            m_avanzamento(m_lettore.posizione(), m_lettore.totale());
        return r;
    }

    void sezione(const Record& r)
    {
        const QByteArray nome = r.testo(2).trimmed();
        // Header variables start with group 9, not 0, so they all belong to the SECTION record
        // itself and have been read by now.
        if (nome == "HEADER")
            intestazione(r);
        for (;;) {
            Record x = record();
            if (x.tipo == "ENDSEC")
                return;
            if (x.tipo == "EOF" || x.tipo == "SECTION")
                m_lettore.errore(QStringLiteral("sezione %1 senza ENDSEC").arg(QString::fromLatin1(nome)));
            // Taken before each entry, so that a failure halfway removes just the links that this
            // entry added.
            const Collegamenti prima = collegamenti();
            try {
                // Records of a section with another name match no branch: they are read up to
                // ENDSEC and dropped.
                if (nome == "TABLES")
                    voceTabella(x);
                else if (nome == "BLOCKS")
                    voceBlocchi(x);
                else if (nome == "ENTITIES")
                    entitaDi(x, nullptr);
                else if (nome == "OBJECTS")
                    oggetto(x);
            } catch (const VoceNonValida& v) {
                // Only VoceNonValida is caught. An OdError from a broken structure passes through
                // and ends the whole reading.
                tornaA(prima);
                ++m_db->m_vociScartate;
                qCDebug(lcLetturaDxf) << "voce" << x.tipo << "tralasciata:" << v.cosa;
            }
        }
    }

    // Leaves the entry being built. The nearest handler decides what is lost: in sezione() the
    // whole entry, in inserto() a single attribute.
    [[noreturn]] void scarta(const QString& cosa) const { throw VoceNonValida{cosa}; }

    // The links still to make when the tables are read hold plain pointers to
    // the records: an entry left out takes its own links with it, or they
    // would point at a destroyed record.
    struct Collegamenti {
        size_t tipiLineaLayer, proprietari, layoutDiBlocco, bloccoDiLayout, inserti;
    };
    Collegamenti collegamenti() const
    {
        return {m_tipiLineaLayer.size(), m_proprietari.size(), m_layoutDiBlocco.size(), m_bloccoDiLayout.size(),
                m_inserti.size()};
    }
    void tornaA(const Collegamenti& c)
    {
        // The smaller of the two sizes is taken, so this step can shorten a list but not pad it
        // with empty links.
        m_tipiLineaLayer.resize(std::min(m_tipiLineaLayer.size(), c.tipiLineaLayer));
        m_proprietari.resize(std::min(m_proprietari.size(), c.proprietari));
        m_layoutDiBlocco.resize(std::min(m_layoutDiBlocco.size(), c.layoutDiBlocco));
        m_bloccoDiLayout.resize(std::min(m_bloccoDiLayout.size(), c.bloccoDiLayout));
        m_inserti.resize(std::min(m_inserti.size(), c.inserti));
    }

    // --- header ---
    void intestazione(const Record& r)
    {
        QByteArray variabile, versioneScritta;
        bool haVersione = false;
        for (const Coppia& c : r.coppie) {
            if (c.codice == 9) {
                // A variable's name comes in group 9 and its values follow in other groups, so the
                // name is remembered until the next 9.
                variabile = c.testo.trimmed();
                continue;
            }
            if (variabile == "$ACADVER" && c.codice == 1) {
                haVersione = true;
                versioneScritta = c.testo.trimmed();
                m_db->m_versione = versione(versioneScritta);
            }
            else if (variabile == "$DWGCODEPAGE" && c.codice == 3)
                m_db->m_codePage = QString::fromLatin1(c.testo.trimmed());
            else if (variabile == "$INSUNITS" && c.codice == 70)
                m_db->m_insUnits = int(c.intero);
            else if (variabile == "$EXTMIN")
                coordinata(m_db->m_extMin, c);
            else if (variabile == "$EXTMAX")
                coordinata(m_db->m_extMax, c);
        }
        if (m_db->m_versione == OdDb::kDHL_Unknown) {
            // Writers that name no version, or one before R12, write what R12
            // readers read: the oldest dialect known here.
            if (!haVersione || versioneAntica(versioneScritta))
                m_db->m_versione = OdDb::kDHL_1009;
            else
                m_lettore.errore(QStringLiteral("versione del disegno sconosciuta"));
        }
        // From AC1021 on text is UTF-8; before that it is in the drawing's code page. Text read
        // before this point is decoded with the defaults of the members.
        m_utf8 = m_db->m_versione >= OdDb::kDHL_1021;
        if (!m_utf8) {
            QByteArray nome = m_db->m_codePage.toLatin1().toUpper();
            // Code page names are turned into codec names: ANSI_1252 becomes windows-1252 and
            // DOS850 becomes IBM850. A name with no codec falls back to windows-1252.
            if (nome.startsWith("ANSI_"))
                nome = "windows-" + nome.mid(5);
            else if (nome.startsWith("DOS"))
                nome = "IBM" + nome.mid(3);
            m_codec = QTextCodec::codecForName(nome);
            if (!m_codec)
                m_codec = QTextCodec::codecForName("windows-1252");
        }
    }

    // Sets one coordinate per call, as x, y and z of a header point arrive in separate pairs;
    // other codes change nothing.
    static void coordinata(OdGePoint3d& p, const Coppia& c)
    {
        if (c.codice == 10)
            p.x = c.reale;
        else if (c.codice == 20)
            p.y = c.reale;
        else if (c.codice == 30)
            p.z = c.reale;
    }

    // "AC1006" and before, and the "AC2.x" of the first releases.
    static bool versioneAntica(const QByteArray& v)
    {
        if (v.startsWith("AC2.") || v.startsWith("AC1.") || v == "AC2" || v == "AC1")
            return true;
        bool ok = false;
        // Takes the number after AC: 1000 to 1008 counts as old. Text that is no number leaves ok
        // false and is not old.
        const int n = v.startsWith("AC") ? v.mid(2).toInt(&ok) : 0;
        return ok && n >= 1000 && n < 1009;
    }

    static OdDb::DwgVersion versione(const QByteArray& v)
    {
        static const struct {
            const char* nome;
            OdDb::DwgVersion v;
        } versioni[] = {{"AC1009", OdDb::kDHL_1009}, {"AC1012", OdDb::kDHL_1012}, {"AC1014", OdDb::kDHL_1014},
                        {"AC1015", OdDb::kDHL_1015}, {"AC1018", OdDb::kDHL_1018}, {"AC1021", OdDb::kDHL_1021},
                        {"AC1024", OdDb::kDHL_1024}, {"AC1027", OdDb::kDHL_1027}, {"AC1032", OdDb::kDHL_1032}};
        for (const auto& x : versioni)
            if (v == x.nome)
                return x.v;
        return OdDb::kDHL_Unknown;
    }

    OdString stringa(const QByteArray& b) const
    {
        QString s = m_utf8 || !m_codec ? QString::fromUtf8(b) : m_codec->toUnicode(b);
        // Characters outside the code page travel as \U+XXXX.
        if (s.contains(QLatin1String("\\U+"))) {
            static const QRegularExpression escape(QStringLiteral("\\\\U\\+([0-9A-Fa-f]{4})"));
            QString r;
            int ultimo = 0;
            auto it = escape.globalMatch(s);
            while (it.hasNext()) {
                const auto m = it.next();
                r += s.midRef(ultimo, m.capturedStart() - ultimo);
                // Each escape gives one UTF-16 unit, so \U+00D8 becomes Ø, and a character beyond
                // 16 bits needs two escapes in a row.
                r += QChar(ushort(m.captured(1).toUInt(nullptr, 16)));
                ultimo = m.capturedEnd();
            }
            r += s.midRef(ultimo);
            s = r;
        }
        return OdString::daQString(s);
    }

    // --- tables ---
    OdDbSymbolTable* tabella(const OdDbObjectId& id) const { return OdDbSymbolTable::cast(id.openObject()); }

    void nomina(OdDbObject& o, const Record& r)
    {
        // The handle is in group 5, or in 105 when there is no 5.
        o.m_handle.valore = handleDi(r.testo(5, r.testo(105)));
        if (const Coppia* c = r.trova(330))
            m_proprietari.push_back({&o, handleDi(c->testo)});
    }

    void voceTabella(const Record& r)
    {
        // These two only frame the entries of a table; each entry says its own type.
        if (r.tipo == "TABLE" || r.tipo == "ENDTAB")
            return;
        const OdString nome = stringa(r.testo(2));
        if (r.tipo == "LAYER") {
            auto l = std::make_unique<OdDbLayerTableRecord>();
            nomina(*l, r);
            l->m_nome = nome;
            // The sign carries the layer's state: -3 is colour 3 on a layer that is off. Without
            // group 62 the index is 7.
            const int indice = int(r.intero(62, 7));
            if (!OdCmEntityColor::daIndiceDxf(indice, l->m_colore))
                scarta(QStringLiteral("colore di layer non valido"));
            // A layer cannot take its colour from itself or from a block.
            if (!l->m_colore.isByACI())
                l->m_colore.setColorIndex(7);
            // A true colour replaces the index colour. It is packed as 0xRRGGBB: 16711680 is
            // 0xFF0000, so 255, 0, 0.
            if (const Coppia* c = r.trova(420))
                l->m_colore.setRGB(quint8(c->intero >> 16), quint8(c->intero >> 8), quint8(c->intero));
            l->m_spento = indice < 0;
            // The lowest bit of group 70 marks a frozen layer.
            l->m_congelato = r.intero(70) & 1;
            l->m_spessore = spessore(r, OdDb::kLnWtByLwDefault);
            // Linked to its linetype once the tables are read, and only once
            // the database owns it: a refused entry is destroyed here.
            OdDbLayerTableRecord* letto = l.get();
            const OdString tipoLinea = stringa(r.testo(6, "CONTINUOUS"));
            tabella(m_db->m_tabellaLayer)->m_record.push_back(m_db->aggiungi(std::move(l)));
            m_tipiLineaLayer.push_back({letto, tipoLinea});
        } else if (r.tipo == "LTYPE") {
            auto t = std::make_unique<OdDbLinetypeTableRecord>();
            nomina(*t, r);
            t->m_nome = nome;
            t->m_descrizione = stringa(r.testo(3));
            tabella(m_db->m_tabellaTipiLinea)->m_record.push_back(m_db->aggiungi(std::move(t)));
        } else if (r.tipo == "STYLE") {
            auto s = std::make_unique<OdDbTextStyleTableRecord>();
            nomina(*s, r);
            s->m_nome = nome;
            s->m_font = stringa(r.testo(3));
            s->m_altezza = misura(r.reale(40));
            s->m_larghezza = misura(r.reale(41, 1.0));
            leggiCarattere(r, *s);
            tabella(m_db->m_tabellaStili)->m_record.push_back(m_db->aggiungi(std::move(s)));
        } else if (r.tipo == "BLOCK_RECORD") {
            // Goes through blocco(), so the record made here is the one that BLOCK later finds by
            // name and fills.
            OdDbBlockTableRecord* b = blocco(nome);
            // The record already belongs to the database at this point, so the handle is set
            // through the database and not by nomina().
            m_db->impostaHandle(b, handleDi(r.testo(5)));
            if (const Coppia* c = r.trova(340))
                m_layoutDiBlocco.push_back({b, handleDi(c->testo)});
        }
    }

    // The typeface of a TrueType style lies in the style's extended data of
    // the application "ACAD": its name (1000) and its flags (1071), where
    // bit 24 is italic and bit 25 bold.
    void leggiCarattere(const Record& r, OdDbTextStyleTableRecord& s)
    {
        bool acad = false;
        for (const Coppia& c : r.coppie) {
            // A 1001 opens the data of one application and closes that of the one before, so
            // strings and flags of other applications are ignored.
            if (c.codice == 1001)
                acad = c.testo.trimmed() == "ACAD";
            else if (acad && c.codice == 1000 && s.m_carattere.isEmpty())
                s.m_carattere = stringa(c.testo);
            else if (acad && c.codice == 1071) {
                s.m_corsivo = c.intero & 0x1000000;
                s.m_grassetto = c.intero & 0x2000000;
            }
        }
    }

    OdDb::LineWeight spessore(const Record& r, OdDb::LineWeight altrimenti)
    {
        const Coppia* c = r.trova(370);
        if (!c)
            return altrimenti;
        // An invalid value drops the whole entry, as the cast below would otherwise make an
        // enumerator that does not exist.
        if (!OdDb::lineWeightValido(int(c->intero)))
            scarta(QStringLiteral("spessore di linea non valido"));
        return OdDb::LineWeight(c->intero);
    }

    // Passes a length or coordinate through unchanged, or drops the entry when it lies beyond the
    // limit. The reader has already refused values that are not finite.
    double misura(double v) const
    {
        if (std::fabs(v) > massimaCoordinata)
            scarta(QStringLiteral("valore fuori misura"));
        return v;
    }

    // An angle in degrees from the file, in radians.
    double angolo(double v) const
    {
        // Checked in degrees, before the conversion; 1e6 leaves room for many whole turns.
        if (std::fabs(v) > 1e6)
            scarta(QStringLiteral("angolo fuori misura"));
        return v * gradi;
    }

    // The codes of a point's y and z are those of x plus 10 and plus 20: 11, 21, 31 for a second
    // point. Missing coordinates are 0.
    OdGePoint3d punto(const Record& r, int codice) const
    {
        return {misura(r.reale(codice)), misura(r.reale(codice + 10)), misura(r.reale(codice + 20))};
    }

    // The block record of that name, made when the drawing has none yet.
    OdDbBlockTableRecord* blocco(OdString nome)
    {
        // Compared in capitals, so $Model_Space in any mix of case is renamed to *Model_Space and
        // leads to the same record.
        const QString n = QString::fromUcs4(nome.data(), int(nome.size())).toUpper();
        if (n == QLatin1String("$MODEL_SPACE"))
            nome = OdString("*Model_Space");
        else if (n == QLatin1String("$PAPER_SPACE"))
            nome = OdString("*Paper_Space");
        OdDbSymbolTable* t = tabella(m_db->m_tabellaBlocchi);
        // An existing record is returned, so BLOCK_RECORD, BLOCK and the entities of a space share
        // one record per name.
        if (auto* b = OdDbBlockTableRecord::cast(t->getAt(nome).openObject()))
            return b;
        auto nuovo = std::make_unique<OdDbBlockTableRecord>();
        nuovo->m_nome = nome;
        OdDbBlockTableRecord* b = nuovo.get();
        t->m_record.push_back(m_db->aggiungi(std::move(nuovo)));
        return b;
    }

    // --- blocks and entities ---
    void voceBlocchi(const Record& r)
    {
        if (r.tipo == "BLOCK") {
            // An unclosed or nested block is a broken structure, not a bad entry: it would put
            // entities in the wrong place, so the reading ends.
            if (m_bloccoAperto)
                m_lettore.errore(QStringLiteral("BLOCK dentro un altro blocco"));
            // Assigned before punto() can throw: the block then stays open, and its entities and
            // its ENDBLK are still accepted.
            m_bloccoAperto = blocco(stringa(r.testo(2)));
            // The block's entities are read all the same: a base point out
            // of measure is the only thing left out.
            m_bloccoAperto->m_origine = punto(r, 10);
            return;
        }
        if (r.tipo == "ENDBLK") {
            if (!m_bloccoAperto)
                m_lettore.errore(QStringLiteral("ENDBLK senza BLOCK"));
            m_bloccoAperto = nullptr;
            return;
        }
        if (!m_bloccoAperto)
            m_lettore.errore(QStringLiteral("entità fuori da un blocco"));
        entitaDi(r, m_bloccoAperto);
    }

    // A null destination means the ENTITIES section, where the entity's own flag chooses between
    // model and paper space.
    void entitaDi(const Record& r, OdDbBlockTableRecord* destinazione)
    {
        std::unique_ptr<OdDbEntity> e = crea(r);
        // An unknown type gives null and is passed over without being counted as discarded.
        if (!e)
            return;
        if (!destinazione)
            destinazione = blocco(OdString(e->m_paperSpace ? "*Paper_Space" : "*Model_Space"));
        // Set while e still holds the entity; the next line hands it to the database and keeps its
        // id in the block.
        e->m_bloccoProprietario = destinazione->objectId();
        destinazione->m_entita.push_back(m_db->aggiungi(std::move(e)));
    }

    // Reads the groups that entities have in common. It may still refuse the entity after nomina()
    // has listed a link; the handler that catches it cuts that link off again.
    void proprieta(OdDbEntity& e, const Record& r)
    {
        nomina(e, r);
        if (const Coppia* c = r.trova(8))
            e.m_layer = stringa(c->testo);
        if (const Coppia* c = r.trova(62)) {
            if (!OdCmEntityColor::daIndiceDxf(int(c->intero), e.m_colore))
                scarta(QStringLiteral("indice di colore non valido"));
        }
        // Comes after the index colour so that the true colour wins when both are given.
        if (const Coppia* c = r.trova(420))
            e.m_colore.setRGB(quint8(c->intero >> 16), quint8(c->intero >> 8), quint8(c->intero));
        if (const Coppia* c = r.trova(6))
            e.m_tipoLinea = stringa(c->testo);
        e.m_spessore = spessore(r, OdDb::kLnWtByLayer);
        // Group 67 with value 1 puts the entity in paper space. Visibility works the other way
        // round: 60 absent or 0 means visible.
        e.m_paperSpace = r.intero(67) == 1;
        e.m_visibile = r.intero(60) == 0;
    }

    // Sequences (the vertices of a polyline, the attributes of an insert):
    // the records up to SEQEND.
    std::vector<Record> sequenza(const QByteArray& tipoAtteso)
    {
        std::vector<Record> voci;
        for (;;) {
            // Takes records straight from the stream, so a caller must ask for the sequence right
            // after its header record and before another record is read.
            Record x = record();
            if (x.tipo == "SEQEND")
                return voci;
            if (x.tipo != tipoAtteso)
                m_lettore.errore(QStringLiteral("sequenza senza SEQEND"));
            voci.push_back(std::move(x));
        }
    }

    // The object coordinate system of a planar entity (arcs, circles,
    // polylines, texts, inserts) from its normal, by the format's
    // arbitrary-axis algorithm; its points, directions and angles are taken
    // into world coordinates and seen from above. The plane seen from below
    // (normal 0, 0, -1) mirrors x.
    struct Ocs {
        // The defaults are the world axes, which polilinea() uses as they are for 3D polylines.
        OdGePoint3d ax{1, 0, 0}, ay{0, 1, 0}, n{0, 0, 1};

        // Seen from above, the plane's turning sense is reversed.
        bool rovesciato() const { return n.z < 0.0; }
        // With normal (0, 0, -1) the axes are (-1, 0, 0) and (0, 1, 0), so (3, 4, 0) becomes (-3,
        // 4, 0).
        OdGePoint3d wcs(const OdGePoint3d& p) const
        {
            return {p.x * ax.x + p.y * ay.x + p.z * n.x, p.x * ax.y + p.y * ay.y + p.z * n.y,
                    p.x * ax.z + p.y * ay.z + p.z * n.z};
        }
        // The world angle, seen from above, of the plane's direction at angle a.
        double angolo(double a) const
        {
            const double c = std::cos(a), s = std::sin(a);
            // With normal (0, 0, -1) a direction of 30 degrees becomes 150, and 0 becomes 180.
            return std::atan2(c * ax.y + s * ay.y, c * ax.x + s * ay.x);
        }
    };

    Ocs ocsDi(const Record& r) const
    {
        Ocs o;
        OdGePoint3d n{r.reale(210, 0.0), r.reale(220, 0.0), r.reale(230, 1.0)};
        const double l = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
        // The normal is checked before the division; an absent one is (0, 0, 1) and passes.
        if (!(l > 1e-12) || !std::isfinite(l))
            scarta(QStringLiteral("normale nulla"));
        n = {n.x / l, n.y / l, n.z / l};
        // Near the vertical, with x and y both under 1/64, the x axis is world Y cross normal;
        // elsewhere it is world Z cross normal, whose length would shrink towards zero near the
        // vertical.
        OdGePoint3d a = std::fabs(n.x) < 1.0 / 64 && std::fabs(n.y) < 1.0 / 64 ? OdGePoint3d{n.z, 0.0, -n.x}
                                                                                : OdGePoint3d{-n.y, n.x, 0.0};
        const double la = std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z);
        a = {a.x / la, a.y / la, a.z / la};
        o.n = n;
        o.ax = a;
        // Normal cross x axis: both have length 1 and are perpendicular, so this one needs no
        // scaling.
        o.ay = {n.y * a.z - n.z * a.y, n.z * a.x - n.x * a.z, n.x * a.y - n.y * a.x};
        return o;
    }

    // Builds the entity for a record, or gives null for an unknown type. POLYLINE and INSERT also
    // consume the records that belong to them. The common properties are read at the end, in one
    // place for the known types.
    std::unique_ptr<OdDbEntity> crea(const Record& r)
    {
        const QByteArray& t = r.tipo;
        std::unique_ptr<OdDbEntity> e;
        if (t == "LINE") {
            auto l = std::make_unique<OdDbLine>();
            // The ends of a line are world points, so unlike arcs and circles they do not pass
            // through Ocs.
            l->m_inizio = punto(r, 10);
            l->m_fine = punto(r, 11);
            e = std::move(l);
        } else if (t == "CIRCLE") {
            auto c = std::make_unique<OdDbCircle>();
            c->m_centro = ocsDi(r).wcs(punto(r, 10));
            c->m_raggio = raggio(r);
            e = std::move(c);
        } else if (t == "ARC") {
            auto a = std::make_unique<OdDbArc>();
            const Ocs o = ocsDi(r);
            a->m_centro = o.wcs(punto(r, 10));
            a->m_raggio = raggio(r);
            double inizio = angolo(r.reale(50)), fine = angolo(r.reale(51));
            // The span keeps its size; seen from below the ends trade places.
            const double ampiezza = fine - inizio;
            // An arc from 0 to 30 degrees under normal (0, 0, -1): the end, 30, becomes 150 and is
            // now the start; adding the span of 30 gives 150 to 180.
            inizio = o.angolo(o.rovesciato() ? fine : inizio);
            fine = inizio + ampiezza;
            normalizza(inizio, fine);
            a->m_inizio = inizio;
            a->m_fine = fine;
            e = std::move(a);
        } else if (t == "ELLIPSE") {
            auto el = std::make_unique<OdDbEllipse>();
            el->m_centro = punto(r, 10);
            el->m_asseMaggiore = punto(r, 11);
            el->m_rapporto = r.reale(40, 1.0);
            // The ratio of minor to major axis must be above 0 and at most 1, and the major axis
            // must keep some length when seen from above.
            if (!(el->m_rapporto > 0.0 && el->m_rapporto <= 1.0)
                || std::hypot(el->m_asseMaggiore.x, el->m_asseMaggiore.y) == 0.0)
                scarta(QStringLiteral("ellisse non valida"));
            // These are parameters in radians already, so they do not go through angolo(), which
            // converts degrees.
            double inizio = r.reale(41, 0.0), fine = r.reale(42, duePi);
            if (std::fabs(inizio) > 1e6 || std::fabs(fine) > 1e6)
                scarta(QStringLiteral("ellisse non valida"));
            normalizza(inizio, fine);
            el->m_inizio = inizio;
            el->m_fine = fine;
            el->m_normaleInvertita = ocsDi(r).rovesciato();
            e = std::move(el);
        } else if (t == "LWPOLYLINE") {
            auto p = std::make_unique<OdDbPolyline>();
            leggiVerticiLeggeri(r, *p);
            e = std::move(p);
        } else if (t == "POLYLINE") {
            e = polilinea(r);
        } else if (t == "SPLINE") {
            e = spline(r);
        } else if (t == "POINT") {
            auto p = std::make_unique<OdDbPoint>();
            p->m_posizione = punto(r, 10);
            e = std::move(p);
        } else if (t == "TEXT") {
            auto x = std::make_unique<OdDbText>();
            testo(r, *x);
            e = std::move(x);
        } else if (t == "ATTDEF") {
            auto x = std::make_unique<OdDbAttributeDefinition>();
            testo(r, *x);
            x->m_etichetta = stringa(r.testo(2));
            x->m_richiesta = stringa(r.testo(3));
            x->m_flag = int(r.intero(70));
            e = std::move(x);
        } else if (t == "MTEXT") {
            e = testoMultiplo(r);
        } else if (t == "INSERT") {
            e = inserto(r);
        } else if (t == "HATCH") {
            e = tratteggio(r);
        } else if (t == "DIMENSION" && !r.testo(2).trimmed().isEmpty()) {
            // A dimension carries its drawn geometry in a block of its own,
            // placed at its group 12 (the origin when absent).
            auto b = std::make_unique<OdDbBlockReference>();
            b->m_nomeBlocco = stringa(r.testo(2).trimmed());
            b->m_posizione = ocsDi(r).wcs(punto(r, 12));
            b->m_posizione.z = 0.0;
            // Listed so that completa() can find the block by name, as it may be defined later. If
            // proprieta() below refuses the entity, tornaA() removes this pointer.
            m_inserti.push_back(b.get());
            e = std::move(b);
        } else if (t == "ATTRIB" || t == "VERTEX" || t == "SEQEND") {
            // inserto() and polilinea() take their own ATTRIB, VERTEX and SEQEND records, so one
            // that gets here belongs to no sequence.
            scarta(QStringLiteral("%1 fuori sequenza").arg(QString::fromLatin1(t)));
        } else {
            OdRxClass* classe = classeGenerica(r);
            if (!classe)
                return nullptr;  // an object the exchange does not know is passed over
            // Keeps the run-time class and the common properties, not the geometry.
            e = std::make_unique<OdDbEntitaGenerica>(classe);
        }
        proprieta(*e, r);
        return e;
    }

    OdRxClass* classeGenerica(const Record& r) const
    {
        // Built once and kept for later calls. It maps the type to the function that gives the
        // class, so that function is called at each lookup.
        static const QHash<QByteArray, OdRxClass* (*)()> classi = {
            {"HATCH", &OdDbHatch::desc}, {"SOLID", &OdDbSolid::desc}, {"TRACE", &OdDbTrace::desc},
            {"3DFACE", &OdDbFace::desc}, {"ARC_DIMENSION", &OdDbArcDimension::desc},
            {"LEADER", &OdDbLeader::desc}, {"MLINE", &OdDbMline::desc}, {"ACAD_TABLE", &OdDbTable::desc},
            {"VIEWPORT", &OdDbViewport::desc}, {"IMAGE", &OdDbRasterImage::desc},
            {"WIPEOUT", &OdDbWipeout::desc}, {"RAY", &OdDbRay::desc}, {"XLINE", &OdDbXline::desc},
            {"3DSOLID", &OdDb3dSolid::desc}, {"BODY", &OdDbBody::desc}, {"REGION", &OdDbRegion::desc},
            {"SHAPE", &OdDbShape::desc}, {"TOLERANCE", &OdDbFcf::desc}, {"OLE2FRAME", &OdDbOle2Frame::desc},
            {"ARCALIGNEDTEXT", &OdDbArcAlignedText::desc}, {"ACAD_PROXY_ENTITY", &OdDbProxyEntity::desc},
            {"MULTILEADER", &OdDbEntity::desc}, {"MESH", &OdDbEntity::desc}, {"HELIX", &OdDbEntity::desc},
            {"LIGHT", &OdDbEntity::desc}, {"SURFACE", &OdDbEntity::desc}, {"UNDERLAY", &OdDbEntity::desc},
        };
        if (r.tipo == "DIMENSION") {
            // The low three bits of group 70 give the kind and the higher ones are flags: 33 is 32
            // + 1, an aligned dimension.
            switch (r.intero(70) & 7) {
            case 0: return OdDbRotatedDimension::desc();
            case 1: return OdDbAlignedDimension::desc();
            case 2: return OdDb2LineAngularDimension::desc();
            case 3: return OdDbDiametricDimension::desc();
            case 4: return OdDbRadialDimension::desc();
            case 5: return OdDb3PointAngularDimension::desc();
            default: return OdDbOrdinateDimension::desc();
            }
        }
        const auto it = classi.constFind(r.tipo);
        return it == classi.constEnd() ? nullptr : it.value()();
    }

    double raggio(const Record& r) const
    {
        const double v = misura(r.reale(40));
        // A radius of zero is accepted.
        if (!(v >= 0.0))
            scarta(QStringLiteral("raggio negativo"));
        return v;
    }

    // Brings a pair of angles or parameters into one turn, the end after the
    // start; equal ends make a full turn.
    static void normalizza(double& inizio, double& fine)
    {
        // A span written as 2π with the digits the writer had (6.28318530718)
        // is a full turn, not the sliver left after taking whole turns away.
        if (std::fabs(std::fabs(fine - inizio) - duePi) <= 1e-9) {
            inizio = std::fmod(inizio, duePi);
            if (inizio < 0.0)
                inizio += duePi;
            fine = inizio + duePi;
            return;
        }
        // fmod keeps the sign of its first argument, so a negative angle needs one turn added: -90
        // degrees becomes 270.
        inizio = std::fmod(inizio, duePi);
        if (inizio < 0.0)
            inizio += duePi;
        fine = std::fmod(fine, duePi);
        if (fine < 0.0)
            fine += duePi;
        // From 350 to 10 degrees: the end becomes 370, so the span is 20. Equal ends get a whole
        // turn here.
        if (fine <= inizio)
            fine += duePi;
    }

    // A hatch: its pattern and its loops. A polyline loop gives its
    // vertices; a loop of edges gives the points its edges name, in order.
    // Every count is checked against the pairs that follow it.
    std::unique_ptr<OdDbEntity> tratteggio(const Record& r)
    {
        auto h = std::make_unique<OdDbHatch>();
        const std::vector<Coppia>& cc = r.coppie;
        const size_t n = cc.size();
        // scarta() throws, so the code after a failed test may rely on that test having passed.
        auto guasto = [this] { scarta(QStringLiteral("tratteggio non valido")); };
        size_t k = 0;
        // Starts after the hatch's own marker, since groups before it can use the same codes;
        // without a marker the reading starts at the first pair.
        for (size_t j = 0; j < n; ++j)
            if (cc[j].codice == 100 && cc[j].testo.trimmed() == "AcDbHatch") {
                k = j + 1;
                break;
            }
        // -1 stands for no count seen, which differs from a count of 0.
        qint64 anelli = -1;
        const size_t inizio = k;
        for (; k < n; ++k) {
            if (cc[k].codice == 2 && h->m_schema.isEmpty())
                h->m_schema = stringa(cc[k].testo.trimmed());
            else if (cc[k].codice == 71)
                h->m_associativo = cc[k].intero != 0;
            else if (cc[k].codice == 91) {
                anelli = cc[k].intero;
                ++k;
                break;
            }
        }
        if (anelli < 0 && k >= n) {
            anelli = 0;  // a hatch that names no loops has none
            // Goes back to the start, so that the last loop still finds the style, angle and
            // scale.
            k = inizio;
        }
        // A loop takes at least one pair, so a count larger than the pairs left must be wrong and
        // is refused before the loops are read.
        if (anelli < 0 || anelli > qint64(n - k))
            guasto();
        for (qint64 a = 0; a < anelli; ++a) {
            if (k >= n || cc[k].codice != 92)
                guasto();
            // Bit 2 of group 92 marks a polyline loop; otherwise the loop is made of edges.
            const bool polilinea = cc[k++].intero & 2;
            std::vector<OdGePoint3d> punti;
            if (polilinea) {
                bool conBulge = false;
                while (k < n && cc[k].codice != 93) {
                    // A non-zero 72 says that vertices may carry a bulge in group 42.
                    if (cc[k].codice == 72)
                        conBulge = cc[k].intero != 0;
                    ++k;
                }
                if (k >= n)
                    guasto();
                const qint64 vertici = cc[k++].intero;
                // A vertex takes two pairs or more, so half of what is left is the upper bound.
                if (vertici < 0 || vertici > qint64(n - k) / 2)
                    guasto();
                for (qint64 v = 0; v < vertici; ++v) {
                    if (k + 1 >= n || cc[k].codice != 10 || cc[k + 1].codice != 20)
                        guasto();
                    punti.push_back({misura(cc[k].reale), misura(cc[k + 1].reale), 0.0});
                    k += 2;
                    if (conBulge && k < n && cc[k].codice == 42)
                        ++k;
                }
            } else {
                // Edges are not counted: they end at group 97, the list of source objects, or at
                // the 92 of the next loop.
                for (; k < n && cc[k].codice != 97 && cc[k].codice != 92; ++k)
                    if (cc[k].codice == 10 && k + 1 < n && cc[k + 1].codice == 20) {
                        const OdGePoint3d q{misura(cc[k].reale), misura(cc[k + 1].reale), 0.0};
                        // One edge usually starts where the last one ended, so a point equal to
                        // its predecessor is kept once.
                        if (punti.empty() || punti.back().x != q.x || punti.back().y != q.y)
                            punti.push_back(q);
                    }
            }
            if (k < n && cc[k].codice == 97) {
                const qint64 sorgenti = cc[k++].intero;
                if (sorgenti < 0 || sorgenti > qint64(n - k))
                    guasto();
                // The references to source objects are skipped, one pair each, to arrive at the
                // next loop's 92 or at the closing groups.
                k += size_t(sorgenti);
            }
            h->m_anelli.push_back(std::move(punti));
        }
        for (; k < n; ++k) {
            if (cc[k].codice == 75)
                h->m_stile = int(cc[k].intero);
            else if (cc[k].codice == 76)
                h->m_tipoSchema = int(cc[k].intero);
            else if (cc[k].codice == 52)
                h->m_angolo = angolo(cc[k].reale);
            else if (cc[k].codice == 41)
                h->m_scala = misura(cc[k].reale);
            else if (cc[k].codice == 78)
                break;  // the pattern's own lines follow
        }
        return h;
    }

    void leggiVerticiLeggeri(const Record& r, OdDbPolyline& p)
    {
        const Ocs o = ocsDi(r);
        const double quota = misura(r.reale(38));
        for (const Coppia& c : r.coppie) {
            // Group 10 opens a vertex, and 20 and 42 complete the last one opened; before the
            // first 10 they are ignored.
            if (c.codice == 10) {
                p.m_vertici.push_back({{misura(c.reale), 0.0, quota}, 0.0});
            } else if (c.codice == 20 && !p.m_vertici.empty()) {
                p.m_vertici.back().punto.y = misura(c.reale);
            } else if (c.codice == 42 && !p.m_vertici.empty()) {
                // Seen from below, a counterclockwise arc turns clockwise, so the bulge changes
                // sign with the view.
                p.m_vertici.back().bulge = bulge(o.rovesciato() ? -c.reale : c.reale);
            }
        }
        for (VerticePolilinea& v : p.m_vertici) {
            // The elevation takes part in the change of axes, because a tilted normal moves x and
            // y with it; z is cleared only afterwards.
            v.punto = o.wcs(v.punto);
            v.punto.z = 0.0;
        }
        if (const Coppia* n = r.trova(90)) {
            // A count that does not match means lost or extra vertices, so the polyline is dropped
            // rather than drawn wrong. Without group 90 nothing is compared.
            if (n->intero != qint64(p.m_vertici.size()))
                scarta(QStringLiteral("numero di vertici diverso da quello dichiarato"));
        }
        // Must come before controllaArchi(), which checks the closing segment only when this flag
        // is set.
        p.m_chiusa = r.intero(70) & 1;
        controllaArchi(p);
    }

    // A bulge on a long chord makes an arc far larger than its vertices:
    // every arc must stay within the coordinates a drawing can hold.
    void controllaArchi(const OdDbPolyline& p) const
    {
        const size_t n = p.m_vertici.size();
        // An open polyline of 4 vertices has 3 segments; a closed one has 4, the last going back
        // to the first vertex.
        const size_t segmenti = p.m_chiusa ? n : (n > 0 ? n - 1 : 0);
        for (size_t i = 0; i < segmenti; ++i) {
            const double b = p.m_vertici[i].bulge;
            if (b == 0.0)
                continue;
            const OdGePoint3d& a = p.m_vertici[i].punto;
            const OdGePoint3d& c = p.m_vertici[(i + 1) % n].punto;
            const double corda = std::hypot(c.x - a.x, c.y - a.y);
            // Chord 2 with bulge 1 gives 2 x 2 / 4 = 1, the radius of a half circle. A small bulge
            // makes it grow: 0.001 on the same chord gives about 500.
            const double raggio = corda * (1.0 + b * b) / (4.0 * std::fabs(b));
            const double distanza = std::max(std::hypot(a.x, a.y), std::hypot(c.x, c.y));
            // No point of the arc is farther than one diameter from either end, so this sum bounds
            // the whole arc.
            if (!(distanza + 2.0 * raggio <= massimaCoordinata))
                scarta(QStringLiteral("arco fuori misura"));
        }
    }

    double bulge(double b) const
    {
        // Beyond this a segment is a full circle of vanishing chord.
        if (std::fabs(b) > 1e6)
            scarta(QStringLiteral("curvatura fuori misura"));
        return b;
    }

    std::unique_ptr<OdDbEntity> polilinea(const Record& r)
    {
        const int flag = int(r.intero(70));
        // The vertices are taken from the stream before the kind is looked at: those of a mesh
        // must be consumed too, or they would turn up as stray records.
        const std::vector<Record> vertici = sequenza("VERTEX");
        // Bit 16 is a polygon mesh and bit 64 a polyface mesh; both keep only their class.
        if (flag & (16 | 64)) {
            return std::make_unique<OdDbEntitaGenerica>(flag & 64 ? OdDbPolyFaceMesh::desc()
                                                                  : OdDbPolygonMesh::desc());
        }
        std::unique_ptr<OdDbPolyline> p;
        if (flag & 8)
            p = std::make_unique<OdDb3dPolyline>();
        else
            p = std::make_unique<OdDb2dPolyline>();
        // A 3D polyline's vertices are world points already.
        const Ocs o = flag & 8 ? Ocs() : ocsDi(r);
        const double quota = misura(r.reale(30));
        for (const Record& v : vertici) {
            // Spline frame points are not part of the drawn shape.
            if (int(v.intero(70)) & 16)
                continue;
            OdGePoint3d q = punto(v, 10);
            if (!(flag & 8)) {
                // The vertices of a 2D polyline take their height from the polyline's own group
                // 30, not from their own.
                q.z = quota;
                q = o.wcs(q);
                q.z = 0.0;
            }
            p->m_vertici.push_back({q, flag & 8 ? 0.0 : bulge(o.rovesciato() ? -v.reale(42) : v.reale(42))});
        }
        p->m_chiusa = flag & 1;
        controllaArchi(*p);
        return p;
    }

    // Reads control points, knots and weights, or fit points when there are no control points.
    // Points are kept at z = 0, as the z groups are not read. The data must pass datiCoerenti() on
    // either way out.
    std::unique_ptr<OdDbEntity> spline(const Record& r)
    {
        auto s = std::make_unique<OdDbSpline>();
        s->m_grado = int(r.intero(71, 3));
        std::vector<OdGePoint3d> adattamento;
        for (size_t i = 0; i < r.coppie.size(); ++i) {
            const Coppia& c = r.coppie[i];
            if (c.codice == 40)
                s->m_nodi.push_back(misura(c.reale));
            else if (c.codice == 41)
                s->m_pesi.push_back(c.reale);
            else if (c.codice == 10)
                s->m_controllo.push_back({misura(c.reale), 0.0, 0.0});
            else if (c.codice == 20 && !s->m_controllo.empty())
                s->m_controllo.back().y = misura(c.reale);
            else if (c.codice == 11)
                adattamento.push_back({misura(c.reale), 0.0, 0.0});
            else if (c.codice == 21 && !adattamento.empty())
                adattamento.back().y = misura(c.reale);
        }
        const struct {
            int codice;
            size_t letti;
        } conteggi[] = {{72, s->m_nodi.size()}, {73, s->m_controllo.size()}, {74, adattamento.size()}};
        // A count that is present must agree with what was read; an absent one is not required.
        for (const auto& k : conteggi) {
            if (const Coppia* n = r.trova(k.codice)) {
                if (n->intero != qint64(k.letti))
                    scarta(QStringLiteral("numero di punti della spline diverso da quello dichiarato"));
            }
        }
        // Control points take precedence: when both kinds are given the fit points are counted and
        // then left unused.
        if (s->m_controllo.empty() && adattamento.size() >= 2) {
            // A spline given by its fit points alone is the cubic through
            // them, with the end tangents the writer stored.
            OdGePoint3d t0, t1;
            const bool conT0 = r.trova(12) != nullptr, conT1 = r.trova(13) != nullptr;
            if (conT0)
                t0 = punto(r, 12);
            if (conT1)
                t1 = punto(r, 13);
            // Weights belong to control points, and the ones about to be computed have none.
            s->m_pesi.clear();
            if (InterpolazioneSpline::daPuntiDiPassaggio(adattamento, conT0 ? &t0 : nullptr, conT1 ? &t1 : nullptr,
                                                         s->m_grado, s->m_controllo, s->m_nodi)
                && s->datiCoerenti())
                return s;
            // When no cubic can be made, the points are joined by straight segments. The failed
            // attempt may have left control points and knots behind, so both are cleared.
            s->m_grado = 1;
            s->m_controllo.clear();
            s->m_controllo = adattamento;
            s->m_nodi.clear();
            s->m_pesi.clear();
            s->m_nodi.push_back(0.0);
            for (size_t i = 0; i < adattamento.size(); ++i)
                s->m_nodi.push_back(double(i));
            // The first and last knots are doubled: three points give 0, 0, 1, 2, 2, the 3 + 1 + 1
            // knots that degree 1 needs.
            s->m_nodi.push_back(double(adattamento.size() - 1));
        }
        if (!s->datiCoerenti())
            scarta(QStringLiteral("spline non valida"));
        return s;
    }

    // Shared by TEXT, ATTDEF and ATTRIB, which store these fields under the same codes except for
    // the vertical mode.
    void testo(const Record& r, OdDbText& x)
    {
        const Ocs o = ocsDi(r);
        x.m_posizione = o.wcs(punto(r, 10));
        // Without a second point the alignment point is the insertion point.
        x.m_allineamento = r.trova(11) ? o.wcs(punto(r, 11)) : x.m_posizione;
        x.m_altezza = misura(r.reale(40));
        x.m_rotazione = o.angolo(angolo(r.reale(50)));
        x.m_specchiato = o.rovesciato();
        x.m_larghezza = misura(r.reale(41, 1.0));
        x.m_testo = stringa(r.testo(1));
        if (r.trova(7))
            x.m_stile = stringa(r.testo(7));
        x.m_modoOrizzontale = int(r.intero(72));
        // In attributes group 73 has another use, so their vertical mode is in 74.
        x.m_modoVerticale = int(r.intero(r.tipo == "TEXT" ? 73 : 74));
    }

    std::unique_ptr<OdDbEntity> testoMultiplo(const Record& r)
    {
        auto m = std::make_unique<OdDbMText>();
        m->m_posizione = punto(r, 10);
        m->m_altezza = misura(r.reale(40));
        m->m_larghezza = misura(r.reale(41));
        m->m_attacco = int(r.intero(71, 1));
        // The insertion point and the direction are world ones; a rotation
        // alone is measured in the text's own plane.
        const Ocs o = ocsDi(r);
        // A direction vector wins over the angle of group 50 when both are present.
        if (r.trova(11))
            m->m_rotazione = std::atan2(misura(r.reale(21)), misura(r.reale(11)));
        else
            m->m_rotazione = o.angolo(angolo(r.reale(50)));
        m->m_specchiato = o.rovesciato();
        // Values outside 0.25 to 4 are brought to the nearer limit instead of dropping the text: 5
        // becomes 4.
        m->m_fattoreInterlinea = qBound(0.25, r.reale(44, 1.0), 4.0);
        // Long contents come in pieces of group 3 before the last one, 1.
        QByteArray tutto;
        for (const Coppia& c : r.coppie)
            if (c.codice == 3)
                tutto += c.testo;
        tutto += r.testo(1);
        // Decoded after joining, because a character of several bytes, or a \U+ escape, may be
        // split between two pieces.
        m->m_testo = stringa(tutto);
        if (r.trova(7))
            m->m_stile = stringa(r.testo(7));
        return m;
    }

    std::unique_ptr<OdDbEntity> inserto(const Record& r)
    {
        // The attributes are read first: a insert left out leaves none of
        // its records behind in the file.
        std::vector<OdDbObjectId> attributi;
        if (r.intero(66) == 1) {
            for (const Record& a : sequenza("ATTRIB")) {
                // A bad attribute is dropped and counted by itself, with its own links; the insert
                // and its other attributes go on.
                const Collegamenti prima = collegamenti();
                try {
                    auto x = std::make_unique<OdDbAttribute>();
                    testo(a, *x);
                    x->m_etichetta = stringa(a.testo(2));
                    x->m_flag = int(a.intero(70));
                    proprieta(*x, a);
                    attributi.push_back(m_db->aggiungi(std::move(x)));
                } catch (const VoceNonValida&) {
                    tornaA(prima);
                    ++m_db->m_vociScartate;
                }
            }
        }
        const int colonne = int(r.intero(70, 1)), righe = int(r.intero(71, 1));
        std::unique_ptr<OdDbBlockReference> b;
        // More than one column or row makes an array insert; a plain one does not read the
        // spacings.
        if (colonne > 1 || righe > 1) {
            auto m = std::make_unique<OdDbMInsertBlock>();
            m->m_colonne = colonne;
            m->m_righe = righe;
            m->m_passoColonne = misura(r.reale(44));
            m->m_passoRighe = misura(r.reale(45));
            b = std::move(m);
        } else {
            b = std::make_unique<OdDbBlockReference>();
        }
        b->m_nomeBlocco = stringa(r.testo(2));
        const Ocs o = ocsDi(r);
        b->m_posizione = o.wcs(punto(r, 10));
        b->m_posizione.z = 0.0;
        b->m_scala = {misura(r.reale(41, 1.0)), misura(r.reale(42, 1.0)), misura(r.reale(43, 1.0))};
        b->m_rotazione = o.angolo(angolo(r.reale(50)));
        // Seen from below the block is mirrored: turned by the world angle
        // of its x axis, its y axis reversed.
        if (o.rovesciato())
            b->m_scala.y = -b->m_scala.y;
        b->m_attributi = std::move(attributi);
        // Comes after the last test in this method; proprieta() may still refuse the insert, and
        // the pointer is then cut off by tornaA().
        m_inserti.push_back(b.get());
        return b;
    }

    // --- objects ---
    void oggetto(const Record& r)
    {
        if (r.tipo != "LAYOUT")
            return;
        auto l = std::make_unique<OdDbLayout>();
        nomina(*l, r);
        // The layout's own groups follow its subclass marker; the plot
        // settings before it have a name group of their own.
        Record proprio;
        bool dopoMarcatore = false;
        for (const Coppia& c : r.coppie) {
            if (c.codice == 100 && c.testo.trimmed() == "AcDbLayout")
                dopoMarcatore = true;
            else if (dopoMarcatore)
                proprio.coppie.push_back(c);
        }
        // Without a marker the whole record serves as the layout's own part.
        if (!dopoMarcatore)
            proprio = r;
        l->m_nome = stringa(proprio.testo(1));
        l->m_ordine = int(proprio.intero(71));
        if (l->m_ordine < 0 || l->m_ordine > 32767)
            scarta(QStringLiteral("ordine del layout non valido"));
        quint64 bloccoHandle = 0;
        for (const Coppia& c : proprio.coppie) {
            if (c.codice == 330) {
                // The first 330 of the layout's own part names its block; nomina() has already
                // used the first 330 of the whole record as the owner.
                bloccoHandle = handleDi(c.testo);
                break;
            }
        }
        m_bloccoDiLayout.push_back({l.get(), bloccoHandle});
        auto* dizionario = OdDbDictionary::cast(m_db->m_dizionarioLayout.openObject());
        // Copied first, because l is moved from in the next statement and the order of evaluation
        // must not matter.
        const OdString nome = l->m_nome;
        dizionario->m_voci.push_back({nome, m_db->aggiungi(std::move(l))});
    }

    // --- links that need the whole file ---
    void completa()
    {
        if (m_bloccoAperto)
            m_lettore.errore(QStringLiteral("blocco senza ENDBLK"));
        OdDbSymbolTable* layer = tabella(m_db->m_tabellaLayer);
        // Entities commonly lie on layer 0, so a drawing without one gets it, in first place. It
        // is listed for a linetype too, hence before the loop over m_tipiLineaLayer.
        if (layer->getAt(OdString("0")).isNull()) {
            auto zero = std::make_unique<OdDbLayerTableRecord>();
            zero->m_nome = OdString("0");
            zero->m_colore.setColorIndex(7);
            m_tipiLineaLayer.push_back({zero.get(), OdString("CONTINUOUS")});
            layer->m_record.insert(layer->m_record.begin(), m_db->aggiungi(std::move(zero)));
        }
        OdDbSymbolTable* tipi = tabella(m_db->m_tabellaTipiLinea);
        for (const auto& x : m_tipiLineaLayer)
            x.first->m_tipoLinea = tipi->getAt(x.second);
        OdDbSymbolTable* stili = tabella(m_db->m_tabellaStili);
        OdDbSymbolTable* blocchi = tabella(m_db->m_tabellaBlocchi);
        // Makes sure that model space exists even when no entity asked for it; collegaLayout()
        // looks it up by name.
        blocco(OdString("*Model_Space"));
        // Goes over the database by index rather than through the blocks, so attributes, which no
        // block lists, are linked as well.
        for (int i = 0; i < m_db->approxNumObjects(); ++i) {
            OdDbObject* o = m_db->oggetto(i);
            if (auto* e = OdDbEntity::cast(o))
                e->m_layerId = layer->getAt(e->m_layer);
            if (auto* t = OdDbText::cast(o))
                t->m_stileId = stili->getAt(t->m_stile);
            if (auto* m = OdDbMText::cast(o))
                m->m_stileId = stili->getAt(m->m_stile);
        }
        for (OdDbBlockReference* b : m_inserti)
            b->m_blocco = blocchi->getAt(b->m_nomeBlocco);
        // Owners are found by handle, so this needs the objects of the whole file, those read
        // after the owned one included.
        for (const auto& x : m_proprietari)
            x.first->m_proprietario = m_db->idPerHandle(x.second);
        collegaLayout(blocchi);
    }

    void collegaLayout(OdDbSymbolTable* blocchi)
    {
        for (const auto& x : m_bloccoDiLayout) {
            OdDbObjectId id = x.second ? m_db->idPerHandle(x.second) : OdDbObjectId();
            // A handle that is missing or leads to something other than a block record falls back
            // on the name: Model, in any case, gets model space, and other layouts get a null id.
            if (!OdDbBlockTableRecord::cast(id.openObject())) {
                const QString nome = QString::fromUcs4(x.first->m_nome.data(), int(x.first->m_nome.size()));
                id = nome.compare(QLatin1String("Model"), Qt::CaseInsensitive) == 0
                         ? blocchi->getAt(OdString("*Model_Space"))
                         : OdDbObjectId();
            }
            // The link is made both ways: the layout knows its block and, when there is one, the
            // block knows its layout.
            x.first->m_blocco = id;
            if (auto* b = OdDbBlockTableRecord::cast(id.openObject()))
                b->m_layout = x.first->objectId();
        }
        auto* dizionario = OdDbDictionary::cast(m_db->m_dizionarioLayout.openObject());
        if (!dizionario->m_voci.empty())
            return;
        // Drawings before R2000 have no layouts: model space and, when the
        // drawing has one, paper space stand in for them.
        aggiungiLayout(*dizionario, "Model", 0, blocchi->getAt(OdString("*Model_Space")));
        // Paper space exists here only if the file named it or an entity was placed in it.
        const OdDbObjectId carta = blocchi->getAt(OdString("*Paper_Space"));
        if (!carta.isNull())
            aggiungiLayout(*dizionario, "Layout1", 1, carta);
    }

    // Registers a layout under its name and links it with its block in both directions. The
    // database must own it first, as the id comes from there.
    void aggiungiLayout(OdDbDictionary& dizionario, const char* nome, int ordine, const OdDbObjectId& blocco)
    {
        auto l = std::make_unique<OdDbLayout>();
        l->m_nome = OdString(nome);
        l->m_ordine = ordine;
        l->m_blocco = blocco;
        const OdDbObjectId id = m_db->aggiungi(std::move(l));
        dizionario.m_voci.push_back({OdString(nome), id});
        if (auto* b = OdDbBlockTableRecord::cast(blocco.openObject()))
            b->m_layout = id;
    }

    Lettore m_lettore;
    LetturaDxf::Avanzamento m_avanzamento;
    std::unique_ptr<OdDbDatabase> m_db;
    // The group 0 pair that opens the next record; valid while m_haProssima is true, which ends
    // with EOF.
    Coppia m_prossima;
    bool m_haProssima = false;
    qint64 m_contatoreRecord = 0;
    bool m_utf8 = false;
    // In force until a header names another code page, and for a file that has no header.
    QTextCodec* m_codec = QTextCodec::codecForName("windows-1252");
    // The block whose entities are being read; null between ENDBLK and the next BLOCK. If it is
    // still set after EOF, completa() reports the block as unclosed.
    OdDbBlockTableRecord* m_bloccoAperto = nullptr;
    // The links to be made. The pointers refer to objects owned by m_db, so the lists are used
    // while it is still here, before leggi() hands it over.
    std::vector<std::pair<OdDbLayerTableRecord*, OdString>> m_tipiLineaLayer;
    std::vector<std::pair<OdDbObject*, quint64>> m_proprietari;
    std::vector<std::pair<OdDbBlockTableRecord*, quint64>> m_layoutDiBlocco;
    std::vector<std::pair<OdDbLayout*, quint64>> m_bloccoDiLayout;
    std::vector<OdDbBlockReference*> m_inserti;
};

}  // namespace

std::unique_ptr<OdDbDatabase> LetturaDxf::leggi(const QByteArray& dati, const Avanzamento& avanzamento)
{
    // Checked before anything is parsed; leggiFile() applies the same limit to the file's size.
    if (dati.size() > massimoByte)
        throw OdError(QStringLiteral("File troppo grande"));
    Sorgente sorgente(dati);
    Costruttore c(sorgente, avanzamento);
    return c.leggi();
}

std::unique_ptr<OdDbDatabase> LetturaDxf::leggiFile(const QString& percorso, const Avanzamento& avanzamento)
{
    QFile f(percorso);
    if (!f.open(QIODevice::ReadOnly))
        throw OdError(QStringLiteral("Impossibile aprire il file %1").arg(percorso));
    if (f.size() > massimoByte)
        throw OdError(QStringLiteral("File troppo grande: %1").arg(percorso));
    // A DWG file starts with its version code, "AC10" and two digits.
    const QByteArray inizio = f.peek(4);
    // peek() does not move the file's position, so the source below still starts from the first
    // byte.
    if (inizio == "AC10" || inizio == "AC15" || inizio == "AC12")
        throw OdError(QStringLiteral("I file DWG non sono letti: salvare il disegno come DXF"));
    // Read a piece at a time: the file's bytes go as its records are made.
    Sorgente sorgente(&f, f.size());
    Costruttore c(sorgente, avanzamento);
    return c.leggi();
}
