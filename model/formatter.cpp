#include "model/formatter.h"

#include "app/messaggi.h"

#include <QJSEngine>
#include <QJSValue>
#include <QLineEdit>
#include <QMessageBox>
#include <QTableWidgetItem>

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

void mostraErrore(const QString& testo, const QString& informativo)
{
    QMessageBox box;
    box.setText(testo);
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

QString Formatter::formatReal(double value, int width, int decimals) const
{
    return QStringLiteral("%1").arg(value * factor, width, 'f', decimals, QLatin1Char(' '));
}

QString Formatter::formatInt(int value) const
{
    return formatInt(value, width);
}

QString Formatter::formatInt(int value, int width) const
{
    return QStringLiteral("%1").arg(value, width, 10, QLatin1Char(' '));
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
                           bool segnalaNonNumero, double& value) const
{
    double letto = 0.0;
    if (!stringToReal(text, letto)) {
        if (segnalaNonNumero)
            mostraErrore(QStringLiteral("errore espressione algebrica"),
                         QStringLiteral("Non è un numero o è infinito"));
        return false;
    }
    // Bounds are in stored units but shown in the unit the user types in.
    if (letto > max) {
        mostraErrore(QStringLiteral("Valore troppo grande"),
                     QStringLiteral("Deve essere minore di ") + formatReal(max));
        return false;
    }
    if (letto < min) {
        mostraErrore(QStringLiteral("Valore troppo piccolo"),
                     QStringLiteral("Deve essere maggiore di ") + formatReal(min));
        return false;
    }
    value = letto;
    return true;
}

bool Formatter::lineEditToReal(QLineEdit* edit, double min, double max, double& value) const
{
    if (leggiEntro(edit->text(), min, max, true, value))
        return true;
    restituisciAllUtente(edit);
    return false;
}

bool Formatter::lineEditToReal(QTableWidgetItem* item, double min, double max, double& value) const
{
    return leggiEntro(item->data(Qt::DisplayRole).toString(), min, max, true, value);
}

bool Formatter::lineEditToReal(QLineEdit* edit, double& value) const
{
    return leggiEntro(edit->text(), minValue, maxValue, false, value);
}
