#include <QString>

#include <cmath>
#include <vector>

#include "exchange/oddbentity.h"

namespace {

struct Formato {
    double altezza = 0.0;
    double larghezza = 1.0;
    OdCmEntityColor colore;
    OdString font;
    bool grassetto = false;
    bool corsivo = false;
};

struct Pezzo {
    QString testo;
    Formato formato;
};

// A glyph's advance as a share of the text height, on average.
constexpr double avanzamentoMedio = 0.8;

double larghezzaStimata(const Pezzo& p)
{
    return p.testo.size() * p.formato.altezza * p.formato.larghezza * avanzamentoMedio;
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
    std::vector<Formato> pila;
    Formato corrente = base;
    std::vector<std::vector<Pezzo>> righe(1);
    auto aggiungi = [&](const QString& t) {
        auto& riga = righe.back();
        if (riga.empty() || riga.back().formato.altezza != corrente.altezza
            || riga.back().formato.larghezza != corrente.larghezza || riga.back().formato.font != corrente.font
            || riga.back().formato.grassetto != corrente.grassetto || riga.back().formato.corsivo != corrente.corsivo
            || riga.back().formato.colore.colorMethod() != corrente.colore.colorMethod()
            || riga.back().formato.colore.colorIndex() != corrente.colore.colorIndex()
            || riga.back().formato.colore.red() != corrente.colore.red()
            || riga.back().formato.colore.green() != corrente.colore.green()
            || riga.back().formato.colore.blue() != corrente.colore.blue())
            riga.push_back({QString(), corrente});
        riga.back().testo += t;
    };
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
            const QChar k = s.at(i + 2).toLower();
            aggiungi(k == QLatin1Char('c') ? QStringLiteral("Ø") : k == QLatin1Char('d') ? QStringLiteral("°")
                     : k == QLatin1Char('p') ? QStringLiteral("±") : QString(s.at(i + 2)));
            i += 3;
        } else if (c == QLatin1Char('\\') && i + 1 < s.size()) {
            const QChar k = s.at(i + 1);
            i += 2;
            switch (k.toLatin1()) {
            case 'P': righe.emplace_back(); break;
            case '~': aggiungi(QStringLiteral(" ")); break;
            case '\\': case '{': case '}': aggiungi(QString(k)); break;
            case 'L': case 'l': case 'O': case 'o': case 'K': case 'k': break;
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
                aggiungi(v);
                break;
            }
            case 'U': {
                // \U+XXXX
                if (s.midRef(i, 1) == QLatin1String("+")) {
                    bool ok = false;
                    const uint u = s.midRef(i + 1, 4).toUInt(&ok, 16);
                    if (ok) {
                        aggiungi(QString(QChar(ushort(u))));
                        i += 5;
                    }
                }
                break;
            }
            case 'A': case 'Q': case 'T': case 'p':
                valore(s, i);
                break;
            default:
                aggiungi(QString(k));
                break;
            }
        } else {
            aggiungi(QString(c));
            ++i;
        }
    }

    // The drawing's line-spacing factor scales the standard 5/3 of the height.
    const double interlinea = 5.0 / 3.0 * m_altezza * m_fattoreInterlinea;
    const int n = int(righe.size());
    // Attachments run from 1 to 9; any other number a file holds (INT_MIN
    // among them) is the default, top left.
    const int attacco = m_attacco >= 1 && m_attacco <= 9 ? m_attacco : 1;
    const int verticale = (attacco - 1) / 3;    // 0 top, 1 middle, 2 bottom
    const int orizzontale = (attacco - 1) % 3;  // 0 left, 1 centre, 2 right
    double primaRiga = -m_altezza;
    if (verticale == 1)
        primaRiga += ((n - 1) * interlinea + m_altezza) / 2.0;
    else if (verticale == 2)
        primaRiga += (n - 1) * interlinea + m_altezza;
    const double cs = std::cos(m_rotazione), sn = std::sin(m_rotazione);
    for (int r = 0; r < n; ++r) {
        double lunghezza = 0.0;
        for (const Pezzo& p : righe[size_t(r)])
            lunghezza += larghezzaStimata(p);
        double x = orizzontale == 0 ? 0.0 : orizzontale == 1 ? -lunghezza / 2.0 : -lunghezza;
        const double y = primaRiga - r * interlinea;
        for (const Pezzo& p : righe[size_t(r)]) {
            if (p.testo.isEmpty())
                continue;
            OdDbMTextFragment f;
            f.location = {m_posizione.x + x * cs - y * sn, m_posizione.y + x * sn + y * cs, m_posizione.z};
            f.text = OdString::daQString(p.testo);
            f.capsHeight = p.formato.altezza;
            f.widthFactor = p.formato.larghezza;
            f.color = p.formato.colore;
            f.fontName = p.formato.font;
            f.bold = p.formato.grassetto;
            f.italic = p.formato.corsivo;
            if (!callback(&f, param))
                return;
            x += larghezzaStimata(p);
        }
    }
}
