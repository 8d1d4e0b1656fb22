#pragma once

#include <QDir>
#include <QStateMachine>
#include <QTranslator>

class MainWindow;
class QApplication;
class QState;

// Start-up and shutdown of the program. The objects live for the whole run,
// in this order; the quit machine keeps the application alive after the last
// window has closed until the drawing kit has been shut down.
class Avvio
{
public:
    explicit Avvio(QApplication& app);
    ~Avvio();

    // Shows the first window and runs the event loop; returns its exit code.
    int esegui();

    MainWindow* primaFinestra() const { return m_primaFinestra; }

private:
    QApplication& m_app;
    QStateMachine m_macchina;
    QState* m_stato1;
    QState* m_stato2;
    QState* m_stato3;
    QTranslator m_traduttore;
    QDir m_cartellaDati;
    MainWindow* m_primaFinestra = nullptr;
};
