#include "report/impaginazione.h"

#include <QColor>
#include <QDateTime>
#include <QTextEdit>

#include "model/customgraphicfloor.h"
#include "model/formatter.h"
#include "model/tipoelemento.h"
#include "model/tsetto.h"

namespace {

const QColor rosso(255, 0, 0, 255);
const QColor nero(0, 0, 0, 255);

}  // namespace

const QString Impaginazione::marcatoreValoreEnorme = QStringLiteral("  ------");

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

void Impaginazione::usa(Ruolo ruolo)
{
    usa(font(ruolo));
}

void Impaginazione::usa(const QFont& font)
{
    m_vista->setCurrentFont(font);
}

void Impaginazione::scrivi(const QString& testo)
{
    m_vista->insertPlainText(testo);
}

void Impaginazione::scriviRosso(const QString& testo)
{
    m_vista->setTextColor(rosso);
    m_vista->insertPlainText(testo);
    m_vista->setTextColor(nero);
}

void Impaginazione::titolo(Ruolo ruolo, const QString& testo)
{
    usa(ruolo);
    scrivi(testo);
    usa(Ruolo::Testo);
}

void Impaginazione::regola(int lunghezza, QChar carattere)
{
    scrivi(QString(qMax(0, lunghezza), carattere) + QLatin1Char('\n'));
}

void Impaginazione::rigaValore(const QString& etichetta, const QString& valore)
{
    scrivi(etichetta + valore + QLatin1Char('\n'));
}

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
    usa(Ruolo::Testo);
    scrivi(QStringLiteral("\n"));
    titolo(Ruolo::Sezione, QStringLiteral("GRUPPO CONDIZIONI DI CARICO N.")
                               + coefficienti.formatInt(condizione, 3) + QLatin1Char('\n'));
    scrivi(QStringLiteral("\n"));
    for (const QString& riga : righeDirezione(condizione, sismaVerticale))
        scrivi(riga);
    scrivi(QStringLiteral("\n"));
}

QString Impaginazione::valoreOMarcatore(const Formatter& formatter, double valore, int larghezza,
                                        int decimali, double scala)
{
    if (valore > sogliaValoreEnorme)
        return marcatoreValoreEnorme;
    return formatter.formatReal(valore * scala, larghezza, decimali);
}

QString Impaginazione::millimetri(const Formatter& formatter, double metri, int larghezza,
                                  int decimali)
{
    return formatter.formatReal(metri * 1000.0, larghezza, decimali);
}

QString Impaginazione::rigaNormativa(int normativa)
{
    return normativa == 1 ? QStringLiteral("Norme Tecniche per le Costruzioni - DM 14/01/2008\n")
                          : QStringLiteral("Norme Tecniche per le Costruzioni - DM 17/01/2018\n");
}

QString Impaginazione::rigaDocumento(const QString& titoloFinestra)
{
    return QStringLiteral("Documento: ") + titoloFinestra + QLatin1Char('\n');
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
    QString verticale;
    if (sismaVerticale)
        verticale = condizione <= 2 ? QStringLiteral(" e +Z") : QStringLiteral(" e -Z");
    return {QStringLiteral("Sisma in direzione ") + orizzontale + QStringLiteral("X") + verticale
                + QLatin1Char('\n'),
            QStringLiteral("Sisma in direzione ") + orizzontale + QStringLiteral("Y") + verticale
                + QLatin1Char('\n')};
}

QVector<int> Impaginazione::pianiRiportati(const QVector<CustomGraphicFloor*>& piani)
{
    QVector<int> indici;
    for (int i = 0; i < piani.size(); ++i) {
        const CustomGraphicFloor* p = piani[i];
        if (p && !p->cancellato && p->NumOfElements() > 0)
            indici.append(i);
    }
    return indici;
}

QVector<Tsetto*> Impaginazione::settiVivi(const CustomGraphicFloor* piano)
{
    QVector<Tsetto*> setti;
    if (!piano)
        return setti;
    for (QGraphicsItem* figlio : piano->childItems()) {
        if (figlio->type() != tipoDi(TipoElemento::Tsetto))
            continue;
        auto* s = static_cast<Tsetto*>(figlio);
        if (!s->cancellato)
            setti.append(s);
    }
    return setti;
}
