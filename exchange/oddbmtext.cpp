#include <QString>

#include <cmath>
#include <vector>

#include "exchange/conversionikit.h"
#include "exchange/misuratesto.h"
#include "exchange/oddbentity.h"

namespace {

struct Formato {
    double altezza = 0.0;
    double larghezza = 1.0;
    OdCmEntityColor colore;
    OdString font;
    bool grassetto = false;
    bool corsivo = false;
    bool sottolineato = false;
    bool sopralineato = false;

    bool operator==(const Formato& o) const
    {
        return altezza == o.altezza && larghezza == o.larghezza && font == o.font && grassetto == o.grassetto
               && corsivo == o.corsivo && sottolineato == o.sottolineato && sopralineato == o.sopralineato
               && colore.colorMethod() == o.colore.colorMethod() && colore.colorIndex() == o.colore.colorIndex()
               && colore.red() == o.colore.red() && colore.green() == o.colore.green()
               && colore.blue() == o.colore.blue();
    }
};

struct Pezzo {
    QString testo;
    Formato formato;
};
using Pezzi = std::vector<Pezzo>;

void aggiungi(Pezzi& riga, const QString& t, const Formato& f)
{
    if (riga.empty() || !(riga.back().formato == f))
        riga.push_back({QString(), f});
    riga.back().testo += t;
}

// A non-breaking space (\~) stands apart from the spaces a line may break
// at until the lines are made; it is drawn as a space.
constexpr char16_t spazioUnito = 0x00A0;

QString disegnato(QString t)
{
    return t.replace(QChar(spazioUnito), QLatin1Char(' '));
}

class Misure
{
public:
    double di(const Pezzo& p)
    {
        const Formato& f = p.formato;
        // The family as the item takes it from the fragment.
        return m_misura.larghezza(disegnato(p.testo), toQString(f.font), f.grassetto, f.corsivo, f.altezza,
                                  f.larghezza);
    }
    double di(const Pezzi& pezzi)
    {
        double l = 0.0;
        for (const Pezzo& p : pezzi)
            l += di(p);
        return l;
    }

private:
    MisuraTesto m_misura;
};

// A word with the spaces before it: a line may break before the word, and
// the spaces then go.
struct Parola {
    Pezzi spazi, testo;
    double larghezzaSpazi = 0.0, larghezzaTesto = 0.0;
};

// The lines of one paragraph wrapped at `limite` (drawing units): a line
// takes words while they fit, and at least one, so a word longer than the
// width stands whole on its own line.
std::vector<Pezzi> aCapo(const Pezzi& paragrafo, double limite, Misure& misure)
{
    std::vector<Parola> parole(1);
    for (const Pezzo& p : paragrafo) {
        const QString& t = p.testo;
        for (int i = 0; i < t.size();) {
            const bool spazio = t.at(i) == QLatin1Char(' ');
            int j = i;
            while (j < t.size() && (t.at(j) == QLatin1Char(' ')) == spazio)
                ++j;
            if (spazio) {
                if (!parole.back().testo.empty())
                    parole.emplace_back();
                aggiungi(parole.back().spazi, t.mid(i, j - i), p.formato);
            } else {
                aggiungi(parole.back().testo, t.mid(i, j - i), p.formato);
            }
            i = j;
        }
    }
    // Spaces that end a paragraph would only push it onto a line of its own.
    if (parole.size() > 1 && parole.back().testo.empty())
        parole.pop_back();
    for (Parola& w : parole) {
        w.larghezzaSpazi = misure.di(w.spazi);
        w.larghezzaTesto = misure.di(w.testo);
    }

    // Spaces that open the paragraph stay, as an indent of its first line.
    auto componi = [&](size_t da, size_t a) {
        Pezzi riga;
        for (size_t k = da; k < a; ++k) {
            if (k > da || k == 0)
                for (const Pezzo& p : parole[k].spazi)
                    aggiungi(riga, p.testo, p.formato);
            for (const Pezzo& p : parole[k].testo)
                aggiungi(riga, p.testo, p.formato);
        }
        return riga;
    };
    std::vector<Pezzi> righe;
    const size_t n = parole.size();
    for (size_t i = 0; i < n;) {
        double l = (i == 0 ? parole[0].larghezzaSpazi : 0.0) + parole[i].larghezzaTesto;
        size_t j = i + 1;
        while (j < n && l + parole[j].larghezzaSpazi + parole[j].larghezzaTesto <= limite) {
            l += parole[j].larghezzaSpazi + parole[j].larghezzaTesto;
            ++j;
        }
        Pezzi riga = componi(i, j);
        // Measured whole, a line may kern a hair wider than its words did
        // one by one.
        while (j > i + 1 && misure.di(riga) > limite)
            riga = componi(i, --j);
        righe.push_back(std::move(riga));
        i = j;
    }
    return righe;
}

// The value of a code up to its ';' (or the end); `i` moves past it.
QString valore(const QString& s, int& i)
{
    const int fine = s.indexOf(QLatin1Char(';'), i);
    const int f = fine < 0 ? s.size() : fine;
    const QString v = s.mid(i, f - i);
    i = f < s.size() ? f + 1 : f;
    return v;
}

}  // namespace

void OdDbMText::explodeFragments(OdDbMTextFragmentCallback callback, void* param, void*) const
{
    const QString s = QString::fromUcs4(m_testo.data(), int(m_testo.size()));
    Formato base;
    base.altezza = m_altezza;
    base.colore = m_colore;
    // Runs without a font code are drawn in the typeface of the text's
    // style, as a single-line text is.
    if (const auto* stile = OdDbTextStyleTableRecord::cast(m_stileId.openObject())) {
        base.font = stile->m_carattere;
        base.grassetto = stile->m_grassetto;
        base.corsivo = stile->m_corsivo;
    }
    std::vector<Formato> pila;
    Formato corrente = base;
    std::vector<Pezzi> paragrafi(1);
    auto scrivi = [&](const QString& t) { aggiungi(paragrafi.back(), t, corrente); };
    for (int i = 0; i < s.size();) {
        const QChar c = s.at(i);
        if (c == QLatin1Char('{')) {
            pila.push_back(corrente);
            ++i;
        } else if (c == QLatin1Char('}')) {
            if (!pila.empty()) {
                corrente = pila.back();
                pila.pop_back();
            }
            ++i;
        } else if (c == QLatin1Char('%') && s.midRef(i, 2) == QLatin1String("%%") && i + 2 < s.size()) {
            // %%u and %%o switch underline and overline on and off; %%%
            // is the percent sign.
            const QChar k = s.at(i + 2).toLower();
            if (k == QLatin1Char('u'))
                corrente.sottolineato = !corrente.sottolineato;
            else if (k == QLatin1Char('o'))
                corrente.sopralineato = !corrente.sopralineato;
            else
                scrivi(k == QLatin1Char('c') ? QStringLiteral("Ø") : k == QLatin1Char('d') ? QStringLiteral("°")
                       : k == QLatin1Char('p') ? QStringLiteral("±") : QString(s.at(i + 2)));
            i += 3;
        } else if (c == QLatin1Char('\\') && i + 1 < s.size()) {
            const QChar k = s.at(i + 1);
            i += 2;
            switch (k.toLatin1()) {
            case 'P': paragrafi.emplace_back(); break;
            case '~': scrivi(QString(QChar(spazioUnito))); break;
            case '\\': case '{': case '}': scrivi(QString(k)); break;
            case 'L': corrente.sottolineato = true; break;
            case 'l': corrente.sottolineato = false; break;
            case 'O': corrente.sopralineato = true; break;
            case 'o': corrente.sopralineato = false; break;
            case 'K': case 'k': break;
            case 'f': case 'F': {
                const QStringList parti = valore(s, i).split(QLatin1Char('|'));
                corrente.font = OdString::daQString(parti.value(0));
                corrente.grassetto = parti.contains(QStringLiteral("b1"));
                corrente.corsivo = parti.contains(QStringLiteral("i1"));
                break;
            }
            case 'H': {
                QString v = valore(s, i);
                const bool relativo = v.endsWith(QLatin1Char('x'), Qt::CaseInsensitive);
                if (relativo)
                    v.chop(1);
                bool ok = false;
                const double h = v.toDouble(&ok);
                if (ok && std::isfinite(h) && h > 0.0 && h < 1e6)
                    corrente.altezza = relativo ? corrente.altezza * h : h;
                break;
            }
            case 'W': {
                bool ok = false;
                const double w = valore(s, i).toDouble(&ok);
                if (ok && std::isfinite(w) && w > 0.0 && w < 100.0)
                    corrente.larghezza = w;
                break;
            }
            case 'C': {
                bool ok = false;
                const int n = valore(s, i).toInt(&ok);
                if (ok && n >= 0 && n <= 256)
                    OdCmEntityColor::daIndiceDxf(n, corrente.colore);
                break;
            }
            case 'c': {
                bool ok = false;
                const uint v = valore(s, i).toUInt(&ok);
                if (ok)
                    corrente.colore.setRGB(quint8(v), quint8(v >> 8), quint8(v >> 16));
                break;
            }
            case 'S': {
                QString v = valore(s, i);
                v.replace(QLatin1Char('^'), QLatin1Char('/')).replace(QLatin1Char('#'), QLatin1Char('/'));
                scrivi(v);
                break;
            }
            case 'U': {
                // \U+XXXX; the empty-set sign drawings write stands for the
                // diameter sign.
                if (s.midRef(i, 1) == QLatin1String("+")) {
                    bool ok = false;
                    const uint u = s.midRef(i + 1, 4).toUInt(&ok, 16);
                    if (ok) {
                        scrivi(u == 0x2205 ? QStringLiteral("Ø") : QString(QChar(ushort(u))));
                        i += 5;
                    }
                }
                break;
            }
            case 'A': case 'Q': case 'T': case 'p':
                valore(s, i);
                break;
            default:
                scrivi(QString(k));
                break;
            }
        } else {
            scrivi(QString(c));
            ++i;
        }
    }

    // A reference width wraps each paragraph at its spaces; none (0) leaves
    // every paragraph on one line.
    Misure misure;
    std::vector<Pezzi> righe;
    if (m_larghezza > 0.0 && std::isfinite(m_larghezza)) {
        for (const Pezzi& p : paragrafi)
            for (Pezzi& r : aCapo(p, m_larghezza, misure))
                righe.push_back(std::move(r));
    } else {
        righe = std::move(paragrafi);
    }

    // The drawing's line-spacing factor scales the standard 5/3 of the height.
    const double interlinea = 5.0 / 3.0 * m_altezza * m_fattoreInterlinea;
    const int n = int(righe.size());
    // Attachments run from 1 to 9; any other number a file holds (INT_MIN
    // among them) is the default, top left.
    const int attacco = m_attacco >= 1 && m_attacco <= 9 ? m_attacco : 1;
    const int verticale = (attacco - 1) / 3;    // 0 top, 1 middle, 2 bottom
    const int orizzontale = (attacco - 1) % 3;  // 0 left, 1 centre, 2 right
    // The block of lines runs from the capitals of the first line to the
    // baseline of the last.
    double primaRiga = -m_altezza;
    if (verticale == 1)
        primaRiga += ((n - 1) * interlinea + m_altezza) / 2.0;
    else if (verticale == 2)
        primaRiga += (n - 1) * interlinea + m_altezza;
    // The text's own axes: along its baseline, and up its glyphs. A text
    // written in a plane seen from below has its glyphs mirrored across the
    // baseline, so its lines stack the other way as seen from above.
    const double cs = std::cos(m_rotazione), sn = std::sin(m_rotazione);
    const double sux = m_specchiato ? sn : -sn, suy = m_specchiato ? -cs : cs;
    for (int r = 0; r < n; ++r) {
        const Pezzi& riga = righe[size_t(r)];
        const double lunghezza = orizzontale == 0 ? 0.0 : misure.di(riga);
        double x = orizzontale == 0 ? 0.0 : orizzontale == 1 ? -lunghezza / 2.0 : -lunghezza;
        const double y = primaRiga - r * interlinea;
        for (const Pezzo& p : riga) {
            const double l = misure.di(p);
            if (p.testo.isEmpty()) {
                x += l;
                continue;
            }
            OdDbMTextFragment f;
            f.location = {m_posizione.x + x * cs + y * sux, m_posizione.y + x * sn + y * suy, m_posizione.z};
            f.text = OdString::daQString(disegnato(p.testo));
            f.capsHeight = p.formato.altezza;
            f.widthFactor = p.formato.larghezza;
            f.color = p.formato.colore;
            f.fontName = p.formato.font;
            f.bold = p.formato.grassetto;
            f.italic = p.formato.corsivo;
            f.underlined = p.formato.sottolineato;
            f.overlined = p.formato.sopralineato;
            if (!callback(&f, param))
                return;
            x += l;
        }
    }
}
