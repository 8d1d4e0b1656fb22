/*
 * Turns a drawing database into the bytes of a DXF file, as text or binary, for R12 or later
 * versions. ScritturaDxf::scrivi() first rounds the requested version to one that can be written,
 * then hands the work to a Scrittore, which appends group after group to one buffer. The group
 * writers at the bottom layer hide the text and binary forms, so the section writers above them
 * only choose codes and values. Names are settled before any table is written, because tables and
 * entities must spell them alike. Handles are drawn from one counter during the whole run, so the
 * seed in the header can be filled in only at the end.
 */
#include "exchange/scritturadxf.h"

#include <QHash>
#include <QSet>
#include <QTextCodec>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "exchange/conversionikit.h"
#include "exchange/oddbentity.h"

namespace {

constexpr double gradiPerRadiante = 57.29577951308232;

// Gives the byte width of an integer group in a binary file, where nothing but the code tells a
// reader how long the value is. A wrong width would shift every group after it. For example 62
// takes 2 bytes, 90 takes 4, 160 takes 8 and 290 takes 1; the text form does not use this.
int larghezzaIntera(int c)
{
    if (c >= 290 && c <= 299)
        return 1;
    if ((c >= 90 && c <= 99) || (c >= 420 && c <= 429) || (c >= 440 && c <= 459) || c == 1071)
        return 4;
    if (c >= 160 && c <= 169)
        return 8;
    return 2;
}

// A predefined pattern line: angle (degrees), base point, offset, dashes,
// all for scale 1 and angle 0.
struct LineaSchema {
    // The angle is in degrees, while the offset is measured in the line's own frame: dx along the
    // line and dy across it. tratteggio() turns both into the drawing's frame.
    double angolo;
    double bx, by, dx, dy;
    // Lengths along the line, where a negative one is a gap; an empty list means a continuous
    // line.
    std::vector<double> trattini;
};

// Expects the name in upper case, as tratteggio() passes it. A name that is not listed gives an
// empty list, from which the caller writes a line count of zero.
std::vector<LineaSchema> schemaPredefinito(const QString& nome)
{
    if (nome == QLatin1String("ANSI31"))
        return {{45.0, 0.0, 0.0, 0.0, 0.125, {}}};
    if (nome == QLatin1String("ANGLE"))
        return {{0.0, 0.0, 0.0, 0.0, 0.275, {0.2, -0.075}}, {90.0, 0.0, 0.0, 0.0, 0.275, {0.2, -0.075}}};
    return {};
}

// Builds one file in memory. The buffer, the handle counter and the name maps grow during the run
// and are not reset, so an instance serves a single call of scrivi(). It keeps a reference to the
// database, which must outlive it.
class Scrittore
{
public:
    Scrittore(const OdDbDatabase& db, const ScritturaDxf::Opzioni& o)
        : m_db(db), m_commento(o.commento), m_anteprima(o.anteprima), m_bin(o.binario), m_v(o.versione), m_r12(o.versione <= OdDb::kDHL_1009),
          m_utf8(o.versione >= OdDb::kDHL_1021), m_codec(QTextCodec::codecForName("windows-1252"))
    {
        // Without a valid date the current time is used, so two runs on the same drawing then
        // differ in their bytes. The time becomes a Julian date: 2440587.5 is the start of 1970 in
        // UTC, so noon of that day, 43200000 ms, gives 0.5 + 2440587.5 = 2440588.0.
        const QDateTime data = o.data.isValid() ? o.data : QDateTime::currentDateTimeUtc();
        m_giuliano = double(data.toMSecsSinceEpoch()) / 86400000.0 + 2440587.5;
        // New handles start above the highest one found in the database, so a handle made here
        // cannot repeat one of the drawing's own. Empty slots of the database are skipped.
        quint64 massimo = 0;
        for (int i = 0; i < db.approxNumObjects(); ++i)
            if (const OdDbObject* x = db.oggetto(i))
                massimo = std::max(massimo, x->getDbHandle().valore);
        m_prossimo = massimo + 1;
    }

    QByteArray scrivi()
    {
        if (m_bin)
            m_out.append("AutoCAD Binary DXF\r\n\x1a", 22);  // the text and its zero byte
        // Readers skip a comment wherever it stands; at the head it names the
        // file's maker before anything else is read.
        if (!m_commento.isEmpty())
            t(999, m_commento);
        // Must come before the first call of nome(): until the maps are filled, that method only
        // cleans a name and knows nothing of the suffixes that keep two cleaned names apart.
        preparaNomi();
        // Handles the database does not hold: tables, records and objects the
        // file needs besides the drawing's own.
        m_hVport = nuovo(); m_hVportRec = nuovo(); m_hView = nuovo(); m_hUcs = nuovo(); m_hAppid = nuovo();
        m_hAppidRec = nuovo(); m_hDimstyle = nuovo(); m_hDimstyleRec = nuovo(); m_hBlockRecordTable = nuovo();
        m_hRadice = nuovo(); m_hGruppi = nuovo(); m_hByBlock = nuovo(); m_hByLayer = nuovo();
        const OdDbSymbolTable* blocchi = tabella(m_db.getBlockTableId());
        if (blocchi)
            for (const OdDbObjectId& id : blocchi->record()) {
                // Every block is framed by a BLOCK and an ENDBLK, each with a handle of its own
                // besides that of the block record. Both are kept under the record's index, where
                // blocchiSezione() looks them up.
                m_hInizio.insert(id.indice(), nuovo());
                m_hFine.insert(id.indice(), nuovo());
            }
        // Entities that need more handles than their own (heavy polylines and
        // the texts a multi-line text becomes in R12) take them as written,
        // so the seed is written last of all by patching: reserve it here.
        header();
        if (!m_r12)
            sezione("CLASSES", [] {});
        sezione("TABLES", [this] { tabelle(); });
        sezione("BLOCKS", [this] { blocchiSezione(); });
        sezione("ENTITIES", [this] { entitaSpazi(); });
        if (!m_r12)
            sezione("OBJECTS", [this] { oggetti(); });
        if (!m_r12 && !m_anteprima.isEmpty())
            sezione("THUMBNAILIMAGE", [this] { anteprima(); });
        t(0, "EOF");
        // Has to follow the last call of nuovo(). Sections written after the header still draw
        // handles, and a seed taken earlier could equal one already used in the file.
        correggiSeme();
        return m_out;
    }

private:
    // --- groups ---
    void codice(int c)
    {
        // In text the code stands on its own line, padded to three places, so 5 becomes two blanks
        // and a 5.
        if (!m_bin) {
            char b[16];
            const int n = std::snprintf(b, sizeof b, "%3d\n", c);
            m_out.append(b, n);
            return;
        }
        // Binary R12 gives a code one byte, and the byte 255 announces a code of two bytes, low
        // byte first. So 1071 (0x42F) is written FF 2F 04 in R12, and 2F 04 in later versions,
        // where each code takes two bytes.
        if (m_r12) {
            if (c < 255) {
                m_out.append(char(c));
                return;
            }
            m_out.append(char(255));
        }
        m_out.append(char(c & 0xff)).append(char((c >> 8) & 0xff));
    }

    // Writes a value that is already encoded and closes it with a newline, or with a zero byte in
    // binary. The value must not contain its own terminator, or the reader would take the rest as
    // the next group.
    void grezzo(int c, const QByteArray& valore)
    {
        codice(c);
        m_out.append(valore);
        m_out.append(m_bin ? '\0' : '\n');
    }

    // For fixed words of the format: the bytes go out as they are, with neither cleaning nor
    // encoding. Text that comes from the drawing goes through the overloads below.
    void t(int c, const char* ascii) { grezzo(c, QByteArray(ascii)); }

    // A text of the drawing: control characters become blanks, and the
    // bytes follow the file's encoding.
    void t(int c, const QString& testo, int massimo = 0)
    {
        // A line break left inside a value would end the group early and make the rest read as a
        // code, hence the cleaning before anything is written. The limit counts UTF-16 units
        // before encoding, so the bytes written can be more than `massimo`; 0 means no limit.
        QString s = testo;
        for (QChar& ch : s)
            if (ch.unicode() < 0x20 || ch.unicode() == 0x7f)
                ch = QLatin1Char(' ');
        // A cut never leaves half of a surrogate pair.
        if (massimo > 0 && s.size() > massimo)
            s.truncate(s.at(massimo - 1).isHighSurrogate() ? massimo - 1 : massimo);
        grezzo(c, codifica(s));
    }
    void t(int c, const OdString& testo, int massimo = 0) { t(c, toQString(testo), massimo); }

    // From kDHL_1021 on the file is UTF-8. Before that it is Windows-1252, with an escape for what
    // the code page lacks: é becomes the single byte E9, while Ω (U+03A9) becomes the seven
    // characters \U+03A9.
    QByteArray codifica(const QString& s) const
    {
        if (m_utf8)
            return s.toUtf8();
        QByteArray r;
        for (const QChar ch : s) {
            // The code page has no character outside the basic plane: each
            // half of its surrogate pair travels as an escape of its own (the
            // codec would swallow a lone half).
            if (ch.unicode() < 0x80) {
                r.append(char(ch.unicode()));
            } else if (!ch.isSurrogate() && m_codec->canEncode(ch)) {
                r.append(m_codec->fromUnicode(QString(ch)));
            } else {
                char b[16];
                std::snprintf(b, sizeof b, "\\U+%04X", unsigned(ch.unicode()));
                r.append(b);
            }
        }
        return r;
    }

    void r(int c, double v)
    {
        // Infinity and NaN have no form that a reader of the file could take, so they are written
        // as zero.
        if (!std::isfinite(v))
            v = 0.0;
        codice(c);
        if (m_bin) {
            // The bits are copied into an integer and sent low byte first, so the result does not
            // depend on the byte order of the machine.
            quint64 bit;
            std::memcpy(&bit, &v, 8);
            for (int i = 0; i < 8; ++i)
                m_out.append(char((bit >> (8 * i)) & 0xff));
            return;
        }
        if (v == 0.0)
            v = 0.0;  // no "-0"
        char b[32];
        // The shortest digits that read back to the same double, with a point whatever the locale.
        // A whole number comes out without a point and gets one, so 5 is written 5.0; a form with
        // an exponent, such as 1e+30, is left as it is.
        const auto res = std::to_chars(b, b + sizeof b, v);
        m_out.append(b, int(res.ptr - b));
        if (std::find(b, res.ptr, '.') == res.ptr && std::find(b, res.ptr, 'e') == res.ptr)
            m_out.append(".0");
        m_out.append('\n');
    }

    // In binary the value is cut to the width of its code, low byte first. Negative values survive
    // as two's complement: -7 under code 62 becomes F9 FF.
    void i(int c, qint64 v)
    {
        codice(c);
        if (m_bin) {
            const int n = larghezzaIntera(c);
            for (int k = 0; k < n; ++k)
                m_out.append(char((quint64(v) >> (8 * k)) & 0xff));
            return;
        }
        m_out.append(QByteArray::number(v)).append('\n');
    }

    // Binary data in chunks of 127 bytes: as hexadecimal text, or in a
    // binary file behind a byte that gives the chunk's length.
    void b(int c, const QByteArray& dati)
    {
        // 300 bytes make three groups of 127, 127 and 46 bytes, in text 254, 254 and 92 digits.
        // The binary branch does not use grezzo(), since the data may hold zero bytes and its end
        // is given by the length in front. Empty data writes no group at all.
        constexpr int pezzo = 127;
        for (int da = 0; da < dati.size(); da += pezzo) {
            const QByteArray x = dati.mid(da, pezzo);
            if (!m_bin) {
                grezzo(c, x.toHex().toUpper());
                continue;
            }
            codice(c);
            m_out.append(char(x.size()));
            m_out.append(x);
        }
    }

    // Handles are upper-case hexadecimal text in both forms, so even in a binary file 255 is
    // written as the characters FF with a closing zero byte.
    void h(int c, quint64 handle) { grezzo(c, QByteArray::number(handle, 16).toUpper()); }

    // The coordinates of a point lie ten codes apart: p(10, q) writes codes 10, 20 and 30, and
    // p(210, q) writes 210, 220 and 230. With `z` false the third is left out, for points that the
    // format keeps in two dimensions.
    void p(int c, const OdGePoint3d& q, bool z = true)
    {
        r(c, q.x);
        r(c + 10, q.y);
        if (z)
            r(c + 20, q.z);
    }

    template <class F>
    void sezione(const char* nome, F corpo)
    {
        t(0, "SECTION");
        t(2, nome);
        corpo();
        t(0, "ENDSEC");
    }

    // Each call uses up a handle, so it belongs only where the handle is really written or kept.
    // After the last call m_prossimo is the first free one, which is what the seed must hold.
    quint64 nuovo() { return m_prossimo++; }

    // --- names ---
    const OdDbSymbolTable* tabella(const OdDbObjectId& id) const { return OdDbSymbolTable::cast(id.openObject()); }

    // The names the tables are written with: R12 names are upper case, of
    // letters, digits, '_', '-' and '$', at most 31 characters, and stay
    // unique after the change.
    void preparaNomi()
    {
        const OdDbObjectId tabelle[3] = {m_db.getLayerTableId(), m_db.getLinetypeTableId(),
                                         m_db.getTextStyleTableId()};
        // The index k is the table number that nome() takes: 0 for layers, 1 for linetypes, 2 for
        // text styles. The set of used names starts afresh for each table, so a layer and a style
        // may share a name.
        for (int k = 0; k < 3; ++k) {
            QSet<QString> usati;
            if (const OdDbSymbolTable* tab = tabella(tabelle[k]))
                for (const OdDbObjectId& id : tab->record())
                    if (const auto* rec = OdDbSymbolTableRecord::cast(id.openObject())) {
                        const QString originale = toQString(rec->getName());
                        QString nome = m_r12 ? nomeR12(originale) : ScritturaDxf::nomeValido(originale);
                        const QString base = nome;
                        // Cleaning can make two names equal, and names are compared without regard
                        // to case. In R12 the layers "A B" and "A.B" both become A_B, so the
                        // second is written A_B_2. The base is shortened first, to 29 characters
                        // for "_2", so that the suffix still fits within 31.
                        for (int n = 2; usati.contains(nome.toUpper()); ++n) {
                            const QString suffisso = QStringLiteral("_%1").arg(n);
                            nome = (m_r12 ? base.left(31 - suffisso.size()) : base) + suffisso;
                        }
                        usati.insert(nome.toUpper());
                        // The key is the original name in upper case, so an entity that spells its
                        // layer with other capitals still finds the name the table was written
                        // with.
                        m_nomi[k].insert(originale.toUpper(), nome);
                    }
        }
    }

    // Upper case comes first and the cut last, since Unicode can lengthen a string when raising
    // it: "ß" becomes "SS". Accented letters are outside A to Z and turn into '_'.
    static QString nomeR12(const QString& nome)
    {
        QString r;
        for (const QChar ch : nome.toUpper()) {
            const ushort u = ch.unicode();
            const bool ok = (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_' || u == '-' || u == '$';
            r.append(ok ? ch : QLatin1Char('_'));
        }
        if (r.isEmpty())
            r = QStringLiteral("_");
        return r.left(31);
    }

    // `tabella` is 0, 1 or 2 as in preparaNomi(). A name with no record in the table, such as a
    // linetype given only by default, is cleaned by the same rule but gets no suffix.
    QString nome(int tabella, const OdString& originale) const
    {
        const QString o = toQString(originale);
        return m_nomi[tabella].value(o.toUpper(), m_r12 ? nomeR12(o) : ScritturaDxf::nomeValido(o));
    }

    // --- header ---
    void variabile(const char* nome) { t(9, nome); }

    void header()
    {
        sezione("HEADER", [this] {
            variabile("$ACADVER");
            t(1, OdDb::DwgVersionToStr(m_v));
            variabile("$DWGCODEPAGE");
            t(3, "ANSI_1252");
            variabile("$INSBASE");
            p(10, OdGePoint3d());
            variabile("$EXTMIN");
            p(10, m_db.getEXTMIN());
            variabile("$EXTMAX");
            p(10, m_db.getEXTMAX());
            if (!m_r12) {
                variabile("$INSUNITS");
                i(70, m_db.getINSUNITS());
                variabile("$MEASUREMENT");
                i(70, 1);  // metric
            }
            variabile("$TDCREATE");
            r(40, m_giuliano);
            variabile("$TDUPDATE");
            r(40, m_giuliano);
            if (m_r12) {
                variabile("$HANDLING");
                i(70, 1);
            }
            variabile("$HANDSEED");
            // The position is taken before h() and the length after it, so the pair covers the
            // whole group, with code, value and terminator. correggiSeme() replaces that range as
            // one piece.
            m_posizioneSeme = m_out.size();
            h(5, 0xFFFFFFFFFFull);  // room for the final seed, patched at the end
            m_lunghezzaSeme = m_out.size() - m_posizioneSeme;
        });
    }

    // Swaps the buffer for an empty one so that h() builds the group in the file's own form, then
    // swaps back. The new group is usually shorter than the reserved one and everything behind it
    // moves up. The stored position and length are then out of date, so this may run only once.
    void correggiSeme()
    {
        QByteArray seme;
        {
            QByteArray salva;
            std::swap(salva, m_out);
            h(5, m_prossimo);
            std::swap(salva, m_out);
            seme = salva;
        }
        m_out.replace(m_posizioneSeme, m_lunghezzaSeme, seme);
    }

    // --- tables ---
    void apriTabella(const char* nome, quint64 handle, int quanti)
    {
        t(0, "TABLE");
        t(2, nome);
        if (!m_r12) {
            h(5, handle);
            h(330, 0);
            t(100, "AcDbSymbolTable");
        }
        i(70, quanti);
    }

    void record(const char* tipo, quint64 handle, quint64 tabella, const char* sottoclasse)
    {
        t(0, tipo);
        if (m_r12)
            return;
        // A dimension style carries its handle under 105, while the other records use 5. R12 has
        // left the method by now, so its records consist of their type and the fields the caller
        // adds.
        h(std::strcmp(tipo, "DIMSTYLE") == 0 ? 105 : 5, handle);
        h(330, tabella);
        t(100, "AcDbSymbolTableRecord");
        t(100, sottoclasse);
    }

    void tabelle()
    {
        // The active viewport frames the drawing's entities, or the header's
        // extents when none has a place.
        OdGeExtents3d e;
        if (const auto* ms = modelSpace())
            ms->getGeomExtents(e);
        if (!e.isValid()) {
            e.addPoint(m_db.getEXTMIN());
            e.addPoint(m_db.getEXTMAX());
        }
        // A width or height of at least 1 keeps the view from collapsing when the drawing is a
        // single point or a straight line.
        const double larghezza = std::max(e.maxPoint.x - e.minPoint.x, 1.0);
        const double altezza = std::max(e.maxPoint.y - e.minPoint.y, 1.0);
        apriTabella("VPORT", m_hVport, 1);
        record("VPORT", m_hVportRec, m_hVport, "AcDbViewportTableRecord");
        t(2, "*ACTIVE");
        i(70, 0);
        p(10, {0, 0}, false);
        p(11, {1, 1}, false);
        p(12, {(e.minPoint.x + e.maxPoint.x) / 2, (e.minPoint.y + e.maxPoint.y) / 2}, false);
        p(13, {0, 0}, false);
        p(14, {1, 1}, false);
        p(15, {1, 1}, false);
        p(16, {0, 0, 1});
        p(17, {0, 0, 0});
        // The view is given by its height, and the 1.5 under code 41 is its width to height ratio.
        // The height must therefore also cover the width divided by 1.5, with 5% to spare. A
        // drawing of 300 by 100 gives max(100, 200) * 1.05 = 210, and so a view 315 wide.
        r(40, std::max(altezza, larghezza / 1.5) * 1.05);
        r(41, 1.5);
        r(42, 50.0);
        r(43, 0.0);
        r(44, 0.0);
        r(50, 0.0);
        r(51, 0.0);
        i(71, 0);
        i(72, 1000);
        i(73, 1);
        i(74, 3);
        i(75, 0);
        i(76, 0);
        i(77, 0);
        i(78, 0);
        t(0, "ENDTAB");

        const OdDbSymbolTable* tipi = tabella(m_db.getLinetypeTableId());
        std::vector<const OdDbLinetypeTableRecord*> recTipi;
        // Outside R12 the table must hold ByBlock and ByLayer, and those the drawing lacks are
        // added. The records are gathered first because the count goes out ahead of them: three
        // records with ByLayer among them but no ByBlock give 3 + 1 + 0 = 4.
        bool conByBlock = false, conByLayer = false;
        if (tipi)
            for (const OdDbObjectId& id : tipi->record())
                if (const auto* x = OdDbLinetypeTableRecord::cast(id.openObject())) {
                    recTipi.push_back(x);
                    const QString n = toQString(x->getName()).toUpper();
                    conByBlock |= n == QLatin1String("BYBLOCK");
                    conByLayer |= n == QLatin1String("BYLAYER");
                }
        const bool aggiungi = !m_r12;
        apriTabella("LTYPE", tipi ? tipi->getDbHandle().valore : nuovo(),
                    int(recTipi.size()) + (aggiungi && !conByBlock) + (aggiungi && !conByLayer));
        const quint64 hTipi = tipi ? tipi->getDbHandle().valore : 0;
        if (aggiungi && !conByBlock)
            tipoLinea(m_hByBlock, hTipi, QStringLiteral("ByBlock"), QString(), {}, 0.0);
        if (aggiungi && !conByLayer)
            tipoLinea(m_hByLayer, hTipi, QStringLiteral("ByLayer"), QString(), {}, 0.0);
        for (const auto* x : recTipi)
            tipoLinea(x->getDbHandle().valore, hTipi, nome(1, x->getName()), toQString(x->comments()),
                      x->m_trattini, x->m_lunghezzaSchema);
        t(0, "ENDTAB");

        const OdDbSymbolTable* layer = tabella(m_db.getLayerTableId());
        apriTabella("LAYER", layer ? layer->getDbHandle().valore : nuovo(), layer ? int(layer->record().size()) : 0);
        if (layer)
            for (const OdDbObjectId& id : layer->record())
                if (const auto* x = OdDbLayerTableRecord::cast(id.openObject())) {
                    record("LAYER", x->getDbHandle().valore, layer->getDbHandle().valore, "AcDbLayerTableRecord");
                    t(2, nome(0, x->getName()));
                    i(70, x->isFrozen() ? 1 : 0);
                    // A layer cannot take its colour from a layer or a block, so 256 and 0 fall
                    // back to 7. This has to be settled before the sign is applied, because a
                    // layer that is off is marked by a negative colour: colour 3 becomes -3, while
                    // 0 could not carry a sign.
                    int indice = indiceColore(x->color());
                    if (indice <= 0 || indice > 255)
                        indice = 7;
                    i(62, x->isOff() ? -indice : indice);
                    // Stands in when the layer's linetype id does not lead to a linetype record.
                    // It passes through nome() like the others, so it takes the spelling of the
                    // table's own record if there is one.
                    OdString tipo("CONTINUOUS");
                    if (const auto* lt = OdDbLinetypeTableRecord::cast(x->linetypeObjectId().openObject()))
                        tipo = lt->getName();
                    t(6, nome(1, tipo));
                    if (!m_r12)
                        i(370, x->lineWeight());
                }
        t(0, "ENDTAB");

        const OdDbSymbolTable* stili = tabella(m_db.getTextStyleTableId());
        apriTabella("STYLE", stili ? stili->getDbHandle().valore : nuovo(), stili ? int(stili->record().size()) : 0);
        if (stili)
            for (const OdDbObjectId& id : stili->record())
                if (const auto* x = OdDbTextStyleTableRecord::cast(id.openObject())) {
                    record("STYLE", x->getDbHandle().valore, stili->getDbHandle().valore, "AcDbTextStyleTableRecord");
                    t(2, nome(2, x->getName()));
                    i(70, 0);
                    r(40, x->textSize());
                    r(41, x->xScale());
                    r(50, 0.0);
                    i(71, 0);
                    r(42, x->m_altezzaPrecedente);
                    t(3, x->fileName());
                    t(4, "");
                }
        t(0, "ENDTAB");

        apriTabella("VIEW", m_hView, 0);
        t(0, "ENDTAB");
        apriTabella("UCS", m_hUcs, 0);
        t(0, "ENDTAB");
        apriTabella("APPID", m_hAppid, 1);
        record("APPID", m_hAppidRec, m_hAppid, "AcDbRegAppTableRecord");
        t(2, "ACAD");
        i(70, 0);
        t(0, "ENDTAB");
        apriTabella("DIMSTYLE", m_hDimstyle, 1);
        if (!m_r12)
            t(100, "AcDbDimStyleTable");
        record("DIMSTYLE", m_hDimstyleRec, m_hDimstyle, "AcDbDimStyleTableRecord");
        t(2, m_r12 ? "STANDARD" : "Standard");
        i(70, 0);
        t(0, "ENDTAB");

        if (!m_r12) {
            const OdDbSymbolTable* blocchi = tabella(m_db.getBlockTableId());
            apriTabella("BLOCK_RECORD", m_hBlockRecordTable, blocchi ? int(blocchi->record().size()) : 0);
            if (blocchi)
                for (const OdDbObjectId& id : blocchi->record())
                    if (const auto* b = OdDbBlockTableRecord::cast(id.openObject())) {
                        // The record's own handle is the one that BLOCK, ENDBLK and the block's
                        // entities name as their owner, so it must be the same in all these
                        // places. The handle under 340 ties a layout block to its LAYOUT object,
                        // which points back from oggetti().
                        record("BLOCK_RECORD", b->getDbHandle().valore, m_hBlockRecordTable, "AcDbBlockTableRecord");
                        t(2, nomeBlocco(*b));
                        if (b->isLayout())
                            h(340, b->getLayoutId().getHandle().valore);
                    }
            t(0, "ENDTAB");
        }
    }

    void tipoLinea(quint64 handle, quint64 tabella, const QString& n, const QString& descrizione,
                   const std::vector<double>& trattini, double lunghezza)
    {
        record("LTYPE", handle, tabella, "AcDbLinetypeTableRecord");
        t(2, n);
        i(70, 0);
        t(3, descrizione);
        i(72, 65);
        // The number of dashes goes before the dashes and must match the groups that follow. Later
        // versions want a 74 after each 49, which R12 does not know.
        i(73, int(trattini.size()));
        r(40, lunghezza);
        for (double d : trattini) {
            r(49, d);
            if (!m_r12)
                i(74, 0);
        }
    }

    // --- blocks and entities ---
    const OdDbBlockTableRecord* blocco(const char* nome) const
    {
        if (const OdDbSymbolTable* b = tabella(m_db.getBlockTableId()))
            if (const auto* x = OdDbBlockTableRecord::cast(b->getAt(OdString(nome)).openObject()))
                return x;
        return nullptr;
    }
    const OdDbBlockTableRecord* modelSpace() const { return blocco("*Model_Space"); }

    // Block names keep their '*' (the layouts' own blocks carry it); only
    // what would break the file goes.
    static QString nomeBlocco(const OdDbBlockTableRecord& b)
    {
        QString n = toQString(b.getName());
        for (QChar& ch : n)
            if (ch.unicode() < 0x20 || ch.unicode() == 0x7f)
                ch = QLatin1Char('_');
        return n.isEmpty() ? QStringLiteral("_") : n;
    }

    // Matches the beginning of the name only, so numbered paper spaces such as *Paper_Space0 count
    // too.
    static bool spazioCarta(const QString& n) { return n.startsWith(QLatin1String("*Paper_Space"), Qt::CaseInsensitive); }

    void blocchiSezione()
    {
        const OdDbSymbolTable* blocchi = tabella(m_db.getBlockTableId());
        if (!blocchi)
            return;
        for (const OdDbObjectId& id : blocchi->record()) {
            const auto* b = OdDbBlockTableRecord::cast(id.openObject());
            if (!b)
                continue;
            QString n = nomeBlocco(*b);
            const bool carta = spazioCarta(n);
            // R12 does not accept '*' in the names of the two spaces and knows them by these fixed
            // ones. This test comes before the general cleaning, which would turn *Model_Space
            // into _MODEL_SPACE.
            if (m_r12 && b->isLayout())
                n = carta ? QStringLiteral("$PAPER_SPACE") : QStringLiteral("$MODEL_SPACE");
            else if (m_r12)
                n = nomeR12(n);
            t(0, "BLOCK");
            if (!m_r12) {
                h(5, m_hInizio.value(id.indice()));
                h(330, b->getDbHandle().valore);
                t(100, "AcDbEntity");
                if (carta)
                    i(67, 1);
            }
            t(8, "0");
            if (!m_r12)
                t(100, "AcDbBlockBegin");
            t(2, n);
            i(70, 0);
            p(10, b->origin());
            t(3, n);
            t(1, "");
            // Layout blocks get only their frame here. entitaSpazi() writes the entities of
            // *Model_Space and *Paper_Space in the ENTITIES section, and writing them here as well
            // would repeat them with the same handles.
            if (!b->isLayout())
                for (const OdDbObjectId& e : b->entita())
                    entita(e, b->getDbHandle().valore, false);
            t(0, "ENDBLK");
            if (!m_r12) {
                h(5, m_hFine.value(id.indice()));
                h(330, b->getDbHandle().valore);
                t(100, "AcDbEntity");
                if (carta)
                    i(67, 1);
            }
            t(8, "0");
            if (!m_r12)
                t(100, "AcDbBlockEnd");
        }
    }

    void entitaSpazi()
    {
        if (const auto* ms = modelSpace())
            for (const OdDbObjectId& e : ms->entita())
                entita(e, ms->getDbHandle().valore, false);
        if (const auto* ps = blocco("*Paper_Space"))
            for (const OdDbObjectId& e : ps->entita())
                entita(e, ps->getDbHandle().valore, true);
    }

    // Reduces any colour to one index: 256 for by layer, 0 for by block, the nearest palette entry
    // for a true colour. Callers treat 256 and 0 in their own way, so both must stay distinct from
    // the real colours 1 to 255.
    static int indiceColore(const OdCmEntityColor& c)
    {
        if (c.isByLayer())
            return 256;
        if (c.isByBlock())
            return 0;
        if (c.isByColor())
            return ScritturaDxf::indiceVicino(c.red(), c.green(), c.blue());
        return c.colorIndex();
    }

    // Writes the head shared by all entities and ends with the class marker, after which the
    // caller adds its own groups. Values that equal the reader's default, such as a by-layer
    // colour or linetype, are left out. `sottoclasse` may be null when no marker is wanted.
    void comune(const char* tipo, const OdDbEntity& e, quint64 handle, quint64 proprietario, bool carta,
                const char* sottoclasse)
    {
        t(0, tipo);
        h(5, handle);
        if (!m_r12) {
            h(330, proprietario);
            t(100, "AcDbEntity");
        }
        if (carta)
            i(67, 1);
        t(8, nome(0, e.layer()));
        const QString tipoLinea = toQString(e.linetype());
        if (tipoLinea.compare(QLatin1String("BYLAYER"), Qt::CaseInsensitive) != 0)
            t(6, nome(1, e.linetype()));
        const int indice = indiceColore(e.color());
        if (indice != 256)
            i(62, indice);
        // The exact colour goes out beside the index, which older readers fall back on. It is
        // packed as red, green, blue from the high byte down: 255, 128, 0 gives 0xFF8000, that is
        // 16744448.
        if (e.color().isByColor() && m_v >= OdDb::kDHL_1018)
            i(420, (qint64(e.color().red()) << 16) | (qint64(e.color().green()) << 8) | e.color().blue());
        if (!m_r12 && e.lineWeight() != OdDb::kLnWtByLayer)
            i(370, e.lineWeight());
        if (!e.isVisible())
            i(60, 1);
        if (!m_r12 && sottoclasse)
            t(100, sottoclasse);
    }

    void entita(const OdDbObjectId& id, quint64 proprietario, bool carta)
    {
        const auto* e = OdDbEntity::cast(id.openObject());
        if (!e)
            return;
        const quint64 hd = e->getDbHandle().valore;
        // The class is compared exactly, by pointer, so an object of a class derived from one of
        // these does not match its branch. The static casts below rest on this test. An entity
        // that matches no branch writes nothing, and neither does a hatch in R12.
        const OdRxClass* classe = e->isA();
        if (classe == OdDbLine::desc()) {
            const auto* l = static_cast<const OdDbLine*>(e);
            comune("LINE", *e, hd, proprietario, carta, "AcDbLine");
            p(10, l->m_inizio);
            p(11, l->m_fine);
        } else if (classe == OdDbPolyline::desc() || classe == OdDb2dPolyline::desc()) {
            polilinea(*static_cast<const OdDbPolyline*>(e), hd, proprietario, carta);
        } else if (classe == OdDbText::desc()) {
            const auto* x = static_cast<const OdDbText*>(e);
            testo(*e, hd, proprietario, carta, x->position(), x->alignmentPoint(), x->height(), x->rotation(),
                  x->widthFactor(), x->textString(), x->m_stile, x->horizontalMode(), x->verticalMode());
        } else if (classe == OdDbMText::desc()) {
            testoMultiplo(*static_cast<const OdDbMText*>(e), hd, proprietario, carta);
        } else if (classe == OdDbHatch::desc() && !m_r12) {
            tratteggio(*static_cast<const OdDbHatch*>(e), hd, proprietario, carta);
        }
    }

    void polilinea(const OdDbPolyline& pl, quint64 hd, quint64 proprietario, bool carta)
    {
        if (!m_r12) {
            comune("LWPOLYLINE", pl, hd, proprietario, carta, "AcDbPolyline");
            i(90, pl.numVerts());
            i(70, pl.isClosed() ? 1 : 0);
            for (const VerticePolilinea& v : pl.m_vertici) {
                p(10, v.punto, false);
                // A vertex without a bulge starts a straight segment, which is what a reader
                // assumes when the group is absent.
                if (v.bulge != 0.0)
                    r(42, v.bulge);
            }
            return;
        }
        // R12 has no light polyline: each vertex is an entity of its own, and a SEQEND closes the
        // run that the 66 announces. Each of them takes a fresh handle, so a polyline of 4
        // vertices uses up 5 besides its own.
        comune("POLYLINE", pl, hd, proprietario, carta, nullptr);
        i(66, 1);
        p(10, OdGePoint3d());
        i(70, pl.isClosed() ? 1 : 0);
        for (const VerticePolilinea& v : pl.m_vertici) {
            t(0, "VERTEX");
            h(5, nuovo());
            t(8, nome(0, pl.layer()));
            p(10, v.punto);
            if (v.bulge != 0.0)
                r(42, v.bulge);
            i(70, 0);
        }
        t(0, "SEQEND");
        h(5, nuovo());
        t(8, nome(0, pl.layer()));
    }

    // Serves both single-line texts and the pieces of a multi-line text in R12, which is why
    // geometry and contents come as arguments while `e` supplies only the common properties. The
    // rotation arrives in radians and is written in degrees.
    void testo(const OdDbEntity& e, quint64 hd, quint64 proprietario, bool carta, const OdGePoint3d& posizione,
               const OdGePoint3d& allineamento, double altezza, double rotazione, double larghezza,
               const OdString& contenuto, const OdString& stile, int orizzontale, int verticale)
    {
        comune("TEXT", e, hd, proprietario, carta, "AcDbText");
        p(10, posizione);
        r(40, altezza);
        t(1, contenuto, m_utf8 ? 0 : 250);
        if (rotazione != 0.0)
            r(50, rotazione * gradiPerRadiante);
        r(41, larghezza);
        t(7, nome(2, stile));
        i(72, orizzontale);
        // With both modes 0 the text hangs on its first point and the second is not needed. With
        // another mode the reader places the text by this second point, so it must be present.
        if (orizzontale != 0 || verticale != 0)
            p(11, allineamento);
        // The class marker is given twice on purpose: the format keeps the vertical mode in a
        // second part of the same class, and the 73 has to follow it.
        if (!m_r12)
            t(100, "AcDbText");
        i(73, verticale);
    }

    struct Frammenti {
        std::vector<OdDbMTextFragment> voci;
    };
    // Callback for explodeFragments(): `param` is the Frammenti passed beside it. Each fragment is
    // copied into the list, so the pointer is not kept after the return.
    static int raccogli(OdDbMTextFragment* f, void* param)
    {
        static_cast<Frammenti*>(param)->voci.push_back(*f);
        return 1;
    }

    void testoMultiplo(const OdDbMText& m, quint64 hd, quint64 proprietario, bool carta)
    {
        if (m_r12) {
            // One text per run, on its baseline; the first keeps the handle.
            Frammenti f;
            m.explodeFragments(&Scrittore::raccogli, &f);
            // Turns false only after a piece has been written, so empty pieces at the start do not
            // use up the original handle. Later pieces get new ones, since a handle may occur only
            // once in the file.
            bool primo = true;
            for (const OdDbMTextFragment& x : f.voci) {
                if (x.text.isEmpty())
                    continue;
                testo(m, primo ? hd : nuovo(), proprietario, carta, x.location, x.location, m.textHeight(),
                      m.rotation(), x.widthFactor, x.text, m.m_stile, 0, 0);
                primo = false;
            }
            return;
        }
        comune("MTEXT", m, hd, proprietario, carta, "AcDbMText");
        p(10, m.location());
        r(40, m.textHeight());
        r(41, m.width());
        i(71, m.attachment());
        i(72, 1);
        // Contents travel in pieces of 250 characters, the last under code 1;
        // a piece never ends inside a surrogate pair.
        QString s = toQString(m.contents());
        // 600 characters become two pieces of 250 under code 3 and the last 100 under code 1.
        // Exactly 250 skip the loop and go out whole under 1, and an empty text still writes its
        // 1. If the 250th unit is the first half of a pair, the piece ends at 249.
        while (s.size() > 250) {
            int n = 250;
            if (s.at(n - 1).isHighSurrogate())
                --n;
            t(3, s.left(n));
            s.remove(0, n);
        }
        t(1, s);
        t(7, nome(2, m.m_stile));
        r(50, m.rotation() * gradiPerRadiante);
        i(73, 2);
        r(44, m.m_fattoreInterlinea);
    }

    void tratteggio(const OdDbHatch& x, quint64 hd, quint64 proprietario, bool carta)
    {
        comune("HATCH", x, hd, proprietario, carta, "AcDbHatch");
        p(10, OdGePoint3d());
        p(210, {0, 0, 1});
        const QString schema = toQString(x.patternName());
        t(2, schema);
        i(70, schema.compare(QLatin1String("SOLID"), Qt::CaseInsensitive) == 0 ? 1 : 0);
        // The outline is not linked to its source objects, so the hatch is
        // written as not associative.
        i(71, 0);
        i(91, x.numLoops());
        // Each loop is written as a closed polyline without bulges, in two dimensions. The vertex
        // count precedes the points, and the 97 closes the loop with zero source objects, in
        // keeping with the 71 above.
        for (const auto& anello : x.m_anelli) {
            i(92, 3);  // external, polyline
            i(72, 0);
            i(73, 1);
            i(93, int(anello.size()));
            for (const OdGePoint3d& q : anello)
                p(10, q, false);
            i(97, 0);
        }
        i(75, x.m_stile);
        i(76, x.m_tipoSchema);
        const double angolo = x.patternAngle() * gradiPerRadiante;
        const double scala = x.patternScale();
        r(52, angolo);
        r(41, scala);
        i(77, 0);
        const std::vector<LineaSchema> linee = schemaPredefinito(schema.toUpper());
        i(78, int(linee.size()));
        // patternAngle() is in radians and is used here as it is, while the angles of the
        // predefined lines are in degrees. `angolo` is the same angle in degrees, so that the two
        // can be added for code 53.
        const double c = std::cos(x.patternAngle()), s = std::sin(x.patternAngle());
        for (const LineaSchema& l : linee) {
            r(53, l.angolo + angolo);
            r(43, (l.bx * c - l.by * s) * scala);
            r(44, (l.bx * s + l.by * c) * scala);
            // The offset is given in the line's own direction: turn it with
            // the line, then with the hatch.
            const double a = l.angolo * M_PI / 180.0;
            const double ox = l.dx * std::cos(a) - l.dy * std::sin(a);
            const double oy = l.dx * std::sin(a) + l.dy * std::cos(a);
            r(45, (ox * c - oy * s) * scala);
            r(46, (ox * s + oy * c) * scala);
            i(79, int(l.trattini.size()));
            for (double d : l.trattini)
                r(49, d * scala);
        }
        i(98, 0);
    }

    // --- objects ---
    void dizionario(quint64 handle, quint64 proprietario, const std::vector<std::pair<QString, quint64>>& voci)
    {
        t(0, "DICTIONARY");
        h(5, handle);
        h(330, proprietario);
        t(100, "AcDbDictionary");
        i(281, 1);
        for (const auto& v : voci) {
            t(3, v.first);
            h(350, v.second);
        }
    }

    void oggetti()
    {
        const auto* layout = OdDbDictionary::cast(m_db.getLayoutDictionaryId().openObject());
        const quint64 hLayout = layout ? layout->getDbHandle().valore : nuovo();
        // The root dictionary comes first in the section, as readers take the first object for the
        // root and reach the others through it. Its entries name the handles of the two
        // dictionaries written next, so those must be known by now.
        dizionario(m_hRadice, 0, {{QStringLiteral("ACAD_GROUP"), m_hGruppi}, {QStringLiteral("ACAD_LAYOUT"), hLayout}});
        dizionario(m_hGruppi, m_hRadice, {});
        std::vector<std::pair<QString, quint64>> voci;
        if (layout)
            for (const auto& v : layout->voci())
                voci.push_back({toQString(v.nome), v.id.getHandle().valore});
        dizionario(hLayout, m_hRadice, voci);
        for (const OdDbLayout* l : m_db.layouts()) {
            t(0, "LAYOUT");
            h(5, l->getDbHandle().valore);
            h(330, hLayout);
            t(100, "AcDbPlotSettings");
            t(1, "");
            t(4, "");
            t(6, "");
            for (int c = 40; c <= 47; ++c)
                r(c, 0.0);
            r(48, 0.0);
            r(49, 0.0);
            r(140, 0.0);
            r(141, 0.0);
            r(142, 1.0);
            r(143, 1.0);
            i(70, 688);
            i(72, 0);
            i(73, 0);
            i(74, 5);
            t(7, "");
            i(75, 16);
            r(147, 1.0);
            r(148, 0.0);
            r(149, 0.0);
            // The marker starts the second part of the object and gives the codes a new meaning: 1
            // and 70 have already been used for the plot settings and now belong to the layout.
            // Moving a group across this line would change what it says.
            t(100, "AcDbLayout");
            t(1, l->getLayoutName());
            i(70, 1);
            i(71, l->getTabOrder());
            p(10, {0, 0}, false);
            p(11, {420, 297}, false);
            p(12, {0, 0, 0});
            p(14, m_db.getEXTMIN());
            p(15, m_db.getEXTMAX());
            r(146, 0.0);
            p(13, {0, 0, 0});
            p(16, {1, 0, 0});
            p(17, {0, 1, 0});
            i(76, 0);
            // A second 330, this time not the owner but the block that holds the layout's
            // entities. It is the other half of the link that tabelle() writes as 340 in the block
            // record.
            h(330, l->getBlockTableRecordId().getHandle().valore);
        }
    }

    void anteprima()
    {
        // The size counts the bytes of the image itself, not the hexadecimal digits, which are
        // twice as many in a text file.
        i(90, m_anteprima.size());
        b(310, m_anteprima);
    }

    const OdDbDatabase& m_db;
    const QString m_commento;
    const QByteArray m_anteprima;
    QByteArray m_out;
    bool m_bin;
    OdDb::DwgVersion m_v;
    bool m_r12;
    bool m_utf8;
    // Belongs to Qt and is not deleted here; it is used only while the text is not UTF-8.
    QTextCodec* m_codec;
    double m_giuliano = 0.0;
    quint64 m_prossimo = 1;
    // Place and length in m_out of the reserved seed group. They hold as long as nothing is
    // inserted ahead of it, so the buffer only grows at its end until correggiSeme().
    int m_posizioneSeme = 0;
    int m_lunghezzaSeme = 0;
    QHash<QString, QString> m_nomi[3];  // layers, linetypes, styles
    QHash<int, quint64> m_hInizio, m_hFine;
    quint64 m_hVport = 0, m_hVportRec = 0, m_hView = 0, m_hUcs = 0, m_hAppid = 0, m_hAppidRec = 0,
            m_hDimstyle = 0, m_hDimstyleRec = 0, m_hBlockRecordTable = 0, m_hRadice = 0, m_hGruppi = 0,
            m_hByBlock = 0, m_hByLayer = 0;
};

}  // namespace

// Rounds a version code up to the next one the writer can produce, and takes anything above 29 as
// the newest. For example 17 and 23 both give kDHL_1015, while 24 gives kDHL_1018. Whatever lies
// at 16 or below becomes R12.
OdDb::DwgVersion ScritturaDxf::versioneScritta(int codice)
{
    if (codice <= 16)
        return OdDb::kDHL_1009;
    if (codice <= 23)
        return OdDb::kDHL_1015;
    if (codice <= 25)
        return OdDb::kDHL_1018;
    if (codice <= 27)
        return OdDb::kDHL_1021;
    if (codice <= 29)
        return OdDb::kDHL_1024;
    return OdDb::kDHL_1027;
}

QByteArray ScritturaDxf::scrivi(const OdDbDatabase& db, const Opzioni& opzioni)
{
    Opzioni o = opzioni;
    // Done on a copy before the writer is built, because its constructor derives the R12 layout
    // and the encoding from this value and the header states it. All three must agree on one
    // version.
    o.versione = versioneScritta(int(o.versione));
    return Scrittore(db, o).scrivi();
}

QString ScritturaDxf::nomeValido(const QString& nome)
{
    static const QString vietati = QStringLiteral("<>/\\\":;?*|=`");
    QString r = nome;
    // Replacing comes before trimming, so a tab at the end of a name becomes '_' and stays, while
    // plain blanks at the ends go: " A/B " gives A_B. A name left empty becomes "_", since a
    // record needs one.
    for (QChar& ch : r)
        if (ch.unicode() < 0x20 || ch.unicode() == 0x7f || vietati.contains(ch))
            ch = QLatin1Char('_');
    r = r.trimmed();
    return r.isEmpty() ? QStringLiteral("_") : r;
}

int ScritturaDxf::indiceVicino(int r, int g, int b)
{
    // Compares the squares of the distances in red, green and blue, at most 3 * 255 * 255 =
    // 195075, so no root is needed. The search starts at 1 because 0 stands for by block. The
    // strict comparison keeps the lowest index when two entries are equally near, and -1 means
    // that nothing has been compared yet.
    int migliore = 7;
    long minimo = -1;
    for (int k = 1; k < 256; ++k) {
        const auto& c = OdCmEntityColor::mLUT[k];
        const long d = long(c[0] - r) * (c[0] - r) + long(c[1] - g) * (c[1] - g) + long(c[2] - b) * (c[2] - b);
        if (minimo < 0 || d < minimo) {
            minimo = d;
            migliore = k;
        }
    }
    return migliore;
}
