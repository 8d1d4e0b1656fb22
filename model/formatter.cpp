#include "model/formatter.h"

#include "app/messaggi.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHeaderView>
#include <QJSEngine>
#include <QJSValue>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QTableWidget>
#include <QTableWidgetItem>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

// Far beyond any arithmetic a user types, short enough not to look frozen.
constexpr std::chrono::milliseconds tempoMassimoEspressione(1000);

// evaluate() blocks the GUI thread, so no timer could stop an endless script:
// a second thread interrupts the engine once the time is up. The destructor
// joins the thread, and the interruption happens under the same lock that
// marks the end, so the engine is never touched after the guard is gone.
class SorveglianteEspressione
{
public:
    SorveglianteEspressione(QJSEngine& engine, std::chrono::milliseconds limite)
        : m_thread([this, &engine, limite] {
              std::unique_lock<std::mutex> lock(m_mutex);
              if (!m_cv.wait_for(lock, limite, [this] { return m_finito; }))
                  engine.setInterrupted(true);
          })
    {
    }

    ~SorveglianteEspressione()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_finito = true;
        }
        m_cv.notify_one();
        m_thread.join();
    }

    SorveglianteEspressione(const SorveglianteEspressione&) = delete;
    SorveglianteEspressione& operator=(const SorveglianteEspressione&) = delete;

private:
    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_finito = false;
    std::thread m_thread;  // last: starts once the members above exist
};

// A fresh engine each time, so a variable typed in one field is unknown in the next.
double valutaEspressione(const QString& testo)
{
    QJSEngine engine;
    QJSValue risultato;
    {
        SorveglianteEspressione sorvegliante(engine, tempoMassimoEspressione);
        risultato = engine.evaluate(testo, QString(), 1);
    }
    if (engine.isInterrupted())
        return std::nan("");
    return risultato.toNumber();
}

// The name a user reads beside a field: a label's text without its
// mnemonic and its closing colon.
QString pulito(QString testo)
{
    testo.remove(QLatin1Char('&'));
    testo = testo.simplified();
    while (testo.endsWith(QLatin1Char(':')))
        testo.chop(1);
    return testo.trimmed();
}

// A field's name from the labels that stand before it, nearest first: the
// farthest is the name, the nearer ones its unit ("Lunghezza", "m" gives
// "Lunghezza (m)").
QString nomeDaEtichette(QStringList vicinePrima)
{
    vicinePrima.removeAll(QString());
    if (vicinePrima.isEmpty())
        return QString();
    const QString nome = vicinePrima.takeLast();
    if (vicinePrima.isEmpty())
        return nome;
    std::reverse(vicinePrima.begin(), vicinePrima.end());
    return QStringLiteral("%1 (%2)").arg(nome, vicinePrima.join(QLatin1Char(' ')));
}

const QLabel* etichetta(QLayoutItem* voce)
{
    return voce ? qobject_cast<const QLabel*>(voce->widget()) : nullptr;
}

// The layout, among `radice` and the layouts inside it, that holds `campo`.
QLayout* layoutDi(QLayout* radice, const QWidget* campo)
{
    if (!radice)
        return nullptr;
    for (int i = 0; i < radice->count(); ++i) {
        QLayoutItem* voce = radice->itemAt(i);
        if (voce->widget() == campo)
            return radice;
        if (QLayout* dentro = layoutDi(voce->layout(), campo))
            return dentro;
    }
    return nullptr;
}

// The label of a field in its form: its buddy, the label of its form row,
// the labels just before it in its grid row, box or hand-placed row; an
// empty name when none.
QString nomeCampo(const QWidget* campo)
{
    if (!campo)
        return QString();
    if (!campo->accessibleName().isEmpty())
        return pulito(campo->accessibleName());
    const QWidget* finestra = campo->window();
    for (const QLabel* l : finestra->findChildren<QLabel*>())
        if (l->buddy() == campo && !pulito(l->text()).isEmpty())
            return pulito(l->text());
    const QWidget* padre = campo->parentWidget();
    QLayout* layout = padre ? layoutDi(padre->layout(), campo) : nullptr;
    auto* c = const_cast<QWidget*>(campo);
    QStringList vicine;
    if (auto* modulo = qobject_cast<QFormLayout*>(layout)) {
        if (const auto* l = qobject_cast<QLabel*>(modulo->labelForField(c)))
            return pulito(l->text());
    } else if (auto* griglia = qobject_cast<QGridLayout*>(layout)) {
        int riga = 0, colonna = 0, righe = 0, colonne = 0;
        griglia->getItemPosition(griglia->indexOf(c), &riga, &colonna, &righe, &colonne);
        for (int k = colonna - 1; k >= 0; --k) {
            QLayoutItem* voce = griglia->itemAtPosition(riga, k);
            if (!voce)
                continue;
            const QLabel* l = etichetta(voce);
            if (!l)
                break;
            vicine << pulito(l->text());
        }
        // A field under its name, with only its unit beside it.
        if (riga > 0) {
            if (const QLabel* sopra = etichetta(griglia->itemAtPosition(riga - 1, colonna)))
                vicine << pulito(sopra->text());
        }
    } else if (layout) {
        for (int i = layout->indexOf(c) - 1; i >= 0; --i) {
            const QLabel* l = etichetta(layout->itemAt(i));
            if (!l)
                break;
            vicine << pulito(l->text());
        }
    } else if (padre) {
        // A form placed by hand: the labels on the field's left whose height
        // spans the field's middle, back to the nearest other widget.
        const QRect g = campo->geometry();
        QList<const QWidget*> riga;
        for (const QWidget* w : padre->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            const QRect e = w->geometry();
            if (w != campo && e.right() <= g.left() && e.top() <= g.center().y() && e.bottom() >= g.center().y())
                riga << w;
        }
        std::sort(riga.begin(), riga.end(),
                  [](const QWidget* a, const QWidget* b) { return a->geometry().right() > b->geometry().right(); });
        for (const QWidget* w : riga) {
            const auto* l = qobject_cast<const QLabel*>(w);
            if (!l)
                break;
            vicine << pulito(l->text());
        }
    }
    return nomeDaEtichette(vicine);
}

QString nomeCella(const QTableWidgetItem* item)
{
    const QTableWidget* tabella = item ? item->tableWidget() : nullptr;
    if (!tabella)
        return QString();
    const QTableWidgetItem* intestazione = tabella->horizontalHeaderItem(item->column());
    const QString colonna = intestazione ? pulito(intestazione->text()) : QString();
    if (colonna.isEmpty())
        return QString();
    return QStringLiteral("%1, riga %2").arg(colonna).arg(item->row() + 1);
}

// The box names the field it is about, when the field has a name.
void mostraErrore(const QString& campo, const QString& testo, const QString& informativo)
{
    QMessageBox box;
    box.setText(campo.isEmpty() ? testo : QStringLiteral("%1: %2").arg(campo, testo));
    box.setInformativeText(informativo);
    box.setStandardButtons(QMessageBox::Cancel);
    Messaggi::esegui(box);
}

void restituisciAllUtente(QLineEdit* edit)
{
    edit->setFocus(Qt::OtherFocusReason);
    edit->end(false);
    edit->selectAll();
}

}  // namespace

Formatter::Formatter() = default;

Formatter::Formatter(double factor, int decimals, int width)
    : factor(factor), decimals(decimals), width(width)
{
}

QString Formatter::formatReal(double value) const
{
    return formatReal(value, width, decimals);
}

namespace {

// What QString::arg does with a field width and blanks, without parsing a
// "%1" for every number: the reports and listings format hundreds of
// thousands of them.
QString allarga(const QString& testo, int larghezza)
{
    if (larghezza > 0)
        return testo.rightJustified(larghezza);
    if (larghezza < 0)
        return testo.leftJustified(-larghezza);
    return testo;
}

}  // namespace

QString Formatter::formatReal(double value, int width, int decimals) const
{
    const double mostrato = value * factor;
    // Qt spells an infinity and a NaN its own way in a field.
    if (!std::isfinite(mostrato))
        return QStringLiteral("%1").arg(mostrato, width, 'f', decimals, QLatin1Char(' '));
    return allarga(QString::number(mostrato, 'f', decimals), width);
}

QString Formatter::formatInt(int value) const
{
    return formatInt(value, width);
}

QString Formatter::formatInt(int value, int width) const
{
    return allarga(QString::number(value), width);
}

bool Formatter::stringToReal(QString text, double& value) const
{
    // Italian users type a decimal comma.
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    const double mostrato = valutaEspressione(text);
    if (!std::isfinite(mostrato))
        return false;
    // A tiny factor can still overflow a finite typed value.
    const double memorizzato = mostrato / factor;
    if (!std::isfinite(memorizzato))
        return false;
    value = memorizzato;
    return true;
}

bool Formatter::leggiEntro(const QString& text, double min, double max,
                           bool segnalaNonNumero, double& value,
                           const std::function<QString()>& campo) const
{
    double letto = 0.0;
    if (!stringToReal(text, letto)) {
        if (segnalaNonNumero)
            mostraErrore(campo(), QStringLiteral("errore espressione algebrica"),
                         QStringLiteral("Non è un numero o è infinito"));
        return false;
    }
    // Bounds are in stored units but shown in the unit the user types in.
    if (letto > max) {
        mostraErrore(campo(), QStringLiteral("Valore troppo grande"),
                     QStringLiteral("Deve essere minore di ") + formatReal(max));
        return false;
    }
    if (letto < min) {
        mostraErrore(campo(), QStringLiteral("Valore troppo piccolo"),
                     QStringLiteral("Deve essere maggiore di ") + formatReal(min));
        return false;
    }
    value = letto;
    return true;
}

bool Formatter::lineEditToReal(QLineEdit* edit, double min, double max, double& value) const
{
    if (leggiEntro(edit->text(), min, max, true, value, [edit] { return nomeCampo(edit); }))
        return true;
    restituisciAllUtente(edit);
    return false;
}

bool Formatter::lineEditToReal(QTableWidgetItem* item, double min, double max, double& value) const
{
    return leggiEntro(item->data(Qt::DisplayRole).toString(), min, max, true, value, [item] { return nomeCella(item); });
}

bool Formatter::lineEditToReal(QLineEdit* edit, double& value) const
{
    return leggiEntro(edit->text(), minValue, maxValue, false, value, [edit] { return nomeCampo(edit); });
}
