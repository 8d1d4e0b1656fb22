#pragma once

#include <QFont>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <QVector>

class CustomGraphicFloor;
class QColor;
class Formatter;
class QDateTime;
class QTextCharFormat;
class QTextEdit;
class ScritturaDifferita;
class Tmateriale;
class Tsetto;

// Appends the report, piece by piece, to the end of a text view as fixed-width
// text: columns come only from field widths and blanks in a monospaced font,
// never from tabs, alignment or the text engine's tables. The report writers
// build one of these over the window's view and write through it.
class Impaginazione
{
public:
    // Font roles of the report, all of the family "Courier".
    enum class Ruolo {
        Titolo,        // 14 pt bold: report and main titles
        Sezione,       // 12 pt bold: section titles, load-condition groups
        Intestazione,  // 9 pt bold: headings inside a section
        Testo,         // 9 pt normal: everything else
    };

    static QFont font(Ruolo ruolo);

    // Stands in a column for a value above 1e30 (a "no limit" sentinel of the
    // engine), in place of a number dozens of digits long.
    static const QString marcatoreValoreEnorme;
    static constexpr double sogliaValoreEnorme = 1e30;

    explicit Impaginazione(QTextEdit* vista);

    // Font and colour stay in force for everything inserted afterwards.
    void usa(Ruolo ruolo);
    void usa(const QFont& font);
    void scrivi(const QString& testo);
    // A failed check: red, then black again at once, so a writer can never
    // leave the rest of the report red.
    void scriviRosso(const QString& testo);

    // A heading in the font of its role; the body font follows it. The text
    // carries its own line break.
    void titolo(Ruolo ruolo, const QString& testo);
    // A run of `lunghezza` characters (hyphens unless told) and a line break.
    void regola(int lunghezza, QChar carattere = QLatin1Char('-'));
    // The label literal as it stands (dots, unit and ": " included), the
    // value and a line break.
    void rigaValore(const QString& etichetta, const QString& valore);
    // Column names, a rule, the units line, a rule; each line of names and
    // units carries its own line break.
    void intestazioneTabella(const QString& nomi, int regolaNomi, const QString& unita,
                             int regolaUnita);
    // Opening of a load-condition group of the seismic reports: its number,
    // then the two directions of the earthquake for that condition.
    void intestazioneGruppo(int condizione, bool sismaVerticale, const Formatter& coefficienti);
    // Opening of a report body: the building's title, the code, document
    // and date lines, "RISULTATI", and the heading of the symbols legend
    // with the rule that opens it.
    void intestazioneCorpo(const QString& titoloEdificio, int normativa,
                           const QString& titoloFinestra, const QDateTime& quando);
    // A floor heading with its name and level, underlined.
    void intestazionePianoQuota(int numero, const QString& nome, double quota,
                                const Formatter& coefficienti, const Formatter& lunghezze);
    // A floor heading inside a check section, between blank lines; the
    // sections differ in how many columns the number takes.
    void intestazionePianoVerifica(int numero, int cifre, const Formatter& coefficienti);
    // A floor that gave way in the pushover: its table's ratios (`rapporto`)
    // refer to the actions (`azioni`) present when the floor collapsed.
    void avvisoPianoCollassato(const QString& rapporto, const QString& azioni);
    // Verdict line of a floor: black when verified, red otherwise.
    void verdetto(bool verificato);

    // formatReal of value x scala, or the marker when value (unscaled, so a
    // length in metres shown in mm is tested in metres) exceeds 1e30.
    static QString valoreOMarcatore(const Formatter& formatter, double valore, int larghezza,
                                    int decimali, double scala = 1.0);
    // A length stored in metres, shown in millimetres.
    static QString millimetri(const Formatter& formatter, double metri, int larghezza,
                              int decimali);

    // Header lines shared by every report body, each with its line break.
    // `normativa` as the window holds it: 1 NTC 2008, anything else NTC 2018.
    static QString rigaNormativa(int normativa);
    static QString rigaDocumento(const QString& titoloFinestra);
    static QString rigaData(const QDateTime& quando);
    // The two direction lines of load condition 1 to 4; none for any other.
    static QStringList righeDirezione(int condizione, bool sismaVerticale);

    // The name of the wall a floor minimum refers to, or "Error" when there
    // is none or it is no longer a child of the floor (only the pointer is
    // compared, so a reference to a destroyed wall is never followed).
    static QString nomeSettoMinimo(const CustomGraphicFloor* piano, const Tsetto* setto);
    // A wall standing for a steel frame: its material's description begins
    // with "ACCIAIO" in any case. A material index naming none is masonry.
    static bool settoInAcciaio(const Tsetto* setto, const QVector<Tmateriale*>& materiali);
    // A wall of irregular masonry, whose shear resistance comes from
    // diagonal cracking. A material index naming none is regular masonry.
    static bool muraturaIrregolare(const Tsetto* setto, const QVector<Tmateriale*>& materiali);

    // Verdict line of the serviceability drift check: verified only while
    // the ratio d/h stays strictly below the limit (a ratio that is not a
    // number fails); the limit is shown with three decimals.
    void verificaSpostamento(double rapporto, double limite, const Formatter& lunghezze);

private:
    void colore(const QColor& colore);
    // The view's writing in progress, or null.
    ScritturaDifferita* differita();
    void unisciFormato(const QTextCharFormat& modifica);

    QTextEdit* m_vista;
    // The view's writing in progress, once found, takes every piece.
    QPointer<ScritturaDifferita> m_differita;
};
