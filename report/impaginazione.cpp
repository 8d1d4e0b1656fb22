/*
 * Writes the building blocks of a plain-text report into a text view: titles, rules, table heads,
 * floor headings and verdicts. Text passes through scrivi and formatting through unisciFormato,
 * and both choose between the view's deferred writer, when there is one, and the view itself. The
 * current character format is shared by all that is written, so titolo and scriviRosso set it back
 * to body font or black when done. The remaining functions write nothing: they build strings or
 * answer questions about a wall and its material.
 */
#include "report/impaginazione.h"

#include <QColor>
#include <QDateTime>
#include <QTextCharFormat>
#include <QTextEdit>

#include "engine/pushover.h"
#include "model/customgraphicfloor.h"
#include "model/formatter.h"
#include "model/tipoelemento.h"
#include "model/tmateriale.h"
#include "model/tsetto.h"
#include "report/scritturadifferita.h"

namespace {

const QColor rosso(255, 0, 0, 255);
const QColor nero(0, 0, 0, 255);

}  // namespace

const QString Impaginazione::marcatoreValoreEnorme = QStringLiteral("  ------");

// Columns are lined up with spaces, which needs a fixed-width family. Table heads and body text
// share size 9, so that bold heads stay in line with the rows under them.
QFont Impaginazione::font(Ruolo ruolo)
{
    const QString famiglia = QStringLiteral("Courier");
    switch (ruolo) {
    case Ruolo::Titolo:
        return QFont(famiglia, 14, QFont::Bold, false);
    case Ruolo::Sezione:
        return QFont(famiglia, 12, QFont::Bold, false);
    case Ruolo::Intestazione:
        return QFont(famiglia, 9, QFont::Bold, false);
    case Ruolo::Testo:
        break;
    }
    return QFont(famiglia, 9, QFont::Normal, false);
}

Impaginazione::Impaginazione(QTextEdit* vista)
    : m_vista(vista)
{
}

ScritturaDifferita* Impaginazione::differita()
{
    // Looked for again until found: a writer made before the writing began
    // must not go round what the writing holds back.
    if (!m_differita)
        m_differita = ScritturaDifferita::di(m_vista);
    // Still null while the view has no deferred writer; callers then write to the view directly.
    return m_differita;
}

void Impaginazione::usa(Ruolo ruolo)
{
    usa(font(ruolo));
}

void Impaginazione::unisciFormato(const QTextCharFormat& modifica)
{
    // What QTextEdit::setCurrentFont and setTextColor do, held back while a
    // writing is deferred.
    if (ScritturaDifferita* scrittura = differita())
        scrittura->unisciFormato(modifica);
    else
        m_vista->mergeCurrentCharFormat(modifica);
}

void Impaginazione::usa(const QFont& font)
{
    QTextCharFormat formato;
    // Only font properties are set, so merging this format leaves the text colour as it was.
    // colore does the reverse.
    formato.setFont(font);
    unisciFormato(formato);
}

void Impaginazione::scrivi(const QString& testo)
{
    if (ScritturaDifferita* scrittura = differita())
        scrittura->scrivi(testo);
    else
        m_vista->insertPlainText(testo);
}

void Impaginazione::colore(const QColor& colore)
{
    QTextCharFormat formato;
    formato.setForeground(QBrush(colore));
    unisciFormato(formato);
}

// Goes back to black, not to the colour in use before the call.
void Impaginazione::scriviRosso(const QString& testo)
{
    colore(rosso);
    scrivi(testo);
    colore(nero);
}

// Ends in the body font whatever was in use before. No newline is added, so the text must bring
// its own.
void Impaginazione::titolo(Ruolo ruolo, const QString& testo)
{
    usa(ruolo);
    scrivi(testo);
    usa(Ruolo::Testo);
}

void Impaginazione::regola(int lunghezza, QChar carattere)
{
    // A zero or negative length still writes the newline, leaving an empty rule line.
    scrivi(QString(qMax(0, lunghezza), carattere) + QLatin1Char('\n'));
}

void Impaginazione::rigaValore(const QString& etichetta, const QString& valore)
{
    scrivi(etichetta + valore + QLatin1Char('\n'));
}

// Both texts must end with a newline of their own, or the rule would start on the same line.
void Impaginazione::intestazioneTabella(const QString& nomi, int regolaNomi, const QString& unita,
                                        int regolaUnita)
{
    scrivi(nomi);
    regola(regolaNomi);
    scrivi(unita);
    regola(regolaUnita);
}

void Impaginazione::intestazioneGruppo(int condizione, bool sismaVerticale,
                                       const Formatter& coefficienti)
{
    // The font left by the previous block is unknown here, so the group starts by setting it.
    usa(Ruolo::Testo);
    scrivi(QStringLiteral("\n"));
    titolo(Ruolo::Sezione, QStringLiteral("GRUPPO CONDIZIONI DI CARICO N.")
                               + coefficienti.formatInt(condizione, 3) + QLatin1Char('\n'));
    scrivi(QStringLiteral("\n"));
    // Outside conditions 1 to 4 the list is empty and only the title and blank lines are written.
    for (const QString& riga : righeDirezione(condizione, sismaVerticale))
        scrivi(riga);
    scrivi(QStringLiteral("\n"));
}

void Impaginazione::intestazioneCorpo(const QString& titoloEdificio, int normativa,
                                      const QString& titoloFinestra, const QDateTime& quando)
{
    scrivi(QStringLiteral("\n"));
    titolo(Ruolo::Titolo, titoloEdificio);
    // Ends the title's line, since titolo adds no newline; it makes a blank line only if
    // titoloEdificio brings its own.
    scrivi(QStringLiteral("\n"));
    scrivi(rigaNormativa(normativa));
    scrivi(QStringLiteral("\n"));
    scrivi(rigaDocumento(titoloFinestra));
    scrivi(rigaData(quando));
    scrivi(QStringLiteral("\n"));
    titolo(Ruolo::Titolo, QStringLiteral("RISULTATI\n"));
    scrivi(QStringLiteral("\n"));
    // Opens the legend with its heading and rule; the entries themselves are left to the caller.
    scrivi(QStringLiteral("Significato dei simboli\n"));
    regola(60);
}

void Impaginazione::intestazionePianoQuota(int numero, const QString& nome, double quota,
                                           const Formatter& coefficienti,
                                           const Formatter& lunghezze)
{
    scrivi(QStringLiteral("Piano n. ") + coefficienti.formatInt(numero, 3) + QStringLiteral("  ")
           + nome + QStringLiteral("        Quota...m: ") + lunghezze.formatReal(quota, 5, 2)
           + QLatin1Char('\n'));
    regola(50);
}

void Impaginazione::intestazionePianoVerifica(int numero, int cifre, const Formatter& coefficienti)
{
    scrivi(QStringLiteral("\n"));
    scrivi(QStringLiteral("PIANO n° ") + coefficienti.formatInt(numero, cifre)
           + QStringLiteral("\n"));
    scrivi(QStringLiteral("\n"));
}

void Impaginazione::avvisoPianoCollassato(const QString& rapporto, const QString& azioni)
{
    scrivi(QStringLiteral("ATTENZIONE: il piano non è verificato, ") + rapporto
           + QStringLiteral(" si riferisce a ") + azioni + QLatin1Char('\n'));
    // The twelve leading spaces match the length of "ATTENZIONE: ", so the sentence continues
    // under its own start.
    scrivi(QStringLiteral("            presenti al momento del collasso del piano\n"));
}

void Impaginazione::verdetto(bool verificato)
{
    if (verificato)
        scrivi(QStringLiteral("VERIFICATO\n"));
    else
        scriviRosso(QStringLiteral("NON VERIFICATO\n"));
}

// The threshold is compared with the value before scaling, and only upwards: a large negative
// value is formatted as a number. The marker is 8 characters long, so a width of 10 adds two
// spaces, while a width of 6 still gets all 8 because rightJustified does not cut by default.
QString Impaginazione::valoreOMarcatore(const Formatter& formatter, double valore, int larghezza,
                                        int decimali, double scala)
{
    // A column wider than the marker keeps its width, so the rows stay
    // aligned.
    if (valore > sogliaValoreEnorme)
        return marcatoreValoreEnorme.rightJustified(larghezza);
    return formatter.formatReal(valore * scala, larghezza, decimali);
}

QString Impaginazione::millimetri(const Formatter& formatter, double metri, int larghezza,
                                  int decimali)
{
    // Takes metres: 0.0123 is printed as 12.3, to the decimals asked for.
    return formatter.formatReal(metri * 1000.0, larghezza, decimali);
}

QString Impaginazione::rigaNormativa(int normativa)
{
    // Every value other than 1 selects the 2018 text, with no error for an unknown code.
    return normativa == 1 ? QStringLiteral("Norme Tecniche per le Costruzioni - DM 14/01/2008\n")
                          : QStringLiteral("Norme Tecniche per le Costruzioni - DM 17/01/2018\n");
}

QString Impaginazione::rigaDocumento(const QString& titoloFinestra)
{
    // The window title carries Qt's "[*]" mark of a modified document, which only the
    // title bar interprets.
    QString titolo = titoloFinestra;
    titolo.remove(QStringLiteral("[*]"));
    return QStringLiteral("Documento: ") + titolo + QLatin1Char('\n');
}

QString Impaginazione::rigaData(const QDateTime& quando)
{
    return quando.toString(Qt::TextDate) + QLatin1Char('\n');
}

QStringList Impaginazione::righeDirezione(int condizione, bool sismaVerticale)
{
    if (condizione < 1 || condizione > 4)
        return {};
    // Conditions 1 to 4 combine the signs of the horizontal and the vertical
    // action: (+,+), (-,+), (+,-), (-,-).
    const QString orizzontale = (condizione % 2 == 1) ? QStringLiteral("+") : QStringLiteral("-");
    // Stays empty without vertical action, in which case conditions 1 and 3 give the same lines,
    // as do 2 and 4.
    QString verticale;
    if (sismaVerticale)
        verticale = condizione <= 2 ? QStringLiteral(" e +Z") : QStringLiteral(" e -Z");
    // Condition 3 with vertical action has an odd number and is above 2, so it gives "+X e -Z" and
    // "+Y e -Z"; condition 2 gives "-X e +Z" and "-Y e +Z".
    return {QStringLiteral("Sisma in direzione ") + orizzontale + QStringLiteral("X") + verticale
                + QLatin1Char('\n'),
            QStringLiteral("Sisma in direzione ") + orizzontale + QStringLiteral("Y") + verticale
                + QLatin1Char('\n')};
}

// The wall is looked up by address among the floor's direct children and its name is read only
// once found. A null argument, or a wall that belongs to another floor, gives "Error".
QString Impaginazione::nomeSettoMinimo(const CustomGraphicFloor* piano, const Tsetto* setto)
{
    if (piano && setto) {
        for (const QGraphicsItem* figlio : piano->childItems()) {
            if (figlio == static_cast<const QGraphicsItem*>(setto))
                return setto->nome;
        }
    }
    return QStringLiteral("Error");
}

bool Impaginazione::settoInAcciaio(const Tsetto* setto, const QVector<Tmateriale*>& materiali)
{
    // The project reader accepts any integer as NumMat, so the index is checked against the list
    // before use. A wall without a valid material counts as not steel.
    if (!setto || setto->NumMat < 0 || setto->NumMat >= materiali.size() || !materiali[setto->NumMat])
        return false;
    return materialeAcciaio(materiali[setto->NumMat]->nome);
}

bool Impaginazione::muraturaIrregolare(const Tsetto* setto, const QVector<Tmateriale*>& materiali)
{
    // Same guard as settoInAcciaio: with no valid material the masonry is reported as not
    // irregular.
    if (!setto || setto->NumMat < 0 || setto->NumMat >= materiali.size() || !materiali[setto->NumMat])
        return false;
    return materiali[setto->NumMat]->tipoMuratura != 0;
}

void Impaginazione::verificaSpostamento(double rapporto, double limite, const Formatter& lunghezze)
{
    const QString testoLimite = lunghezze.formatReal(limite, 5, 3);
    // The comparison is strict. With a limit of 0.005 a ratio of 0.004 passes, while exactly 0.005
    // is written in red as not verified, and so is a NaN ratio, since it compares false. The line
    // shows the limit, not the ratio.
    if (limite > rapporto)
        scrivi(QStringLiteral("d < ") + testoLimite + QStringLiteral(" h - VERIFICATO\n"));
    else
        scriviRosso(QStringLiteral("d > ") + testoLimite + QStringLiteral(" h - NON VERIFICATO\n"));
}
