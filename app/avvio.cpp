/*
 * Prepares the process in the constructor and runs it in esegui(). The constructor sets the
 * application names, builds the quit state machine, initialises g_svcs, creates the first window,
 * installs Qt's translation and makes the data folder current. The window is shown only in
 * esegui(), just before the event loop.
 */
#include "app/avvio.h"

#include <QApplication>
#include <QDebug>
#include <QLibraryInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QState>

#include "app/mainwindow.h"
#include "app/myservices.h"
#include "model/registro.h"

Avvio::Avvio(QApplication& app)
    : m_app(app)
{
    // These names must precede the AppDataLocation query below, because Qt builds that path from
    // them.
    QApplication::setApplicationName(QStringLiteral("Pilastrix"));
    QApplication::setOrganizationName(QStringLiteral("Valtorbanca"));
    QApplication::setOrganizationDomain(QStringLiteral("valtorbanca.it"));

    m_stato1 = new QState(&m_macchina);
    m_stato2 = new QState(&m_macchina);
    m_stato3 = new QState(&m_macchina);
    m_stato1->assignProperty(&m_app, "quitOnLastWindowClosed", false);
    m_stato1->addTransition(&m_app, &QGuiApplication::lastWindowClosed, m_stato2);
    QObject::connect(m_stato2, &QState::entered, [] {
        qCDebug(registroAvvio) << "ultima finestra chiusa";
        g_svcs.uninit();
    });
    // This transition has no condition, so it follows at once after entered: uninit() has run
    // before the third state sets quitOnLastWindowClosed to true.
    m_stato2->addTransition(m_stato3);
    m_stato3->assignProperty(&m_app, "quitOnLastWindowClosed", true);
    m_macchina.setInitialState(m_stato1);
    m_macchina.start();

    g_svcs.init();

    m_primaFinestra = new MainWindow;

    // The locale it_IT gives "qt_it_IT"; QTranslator also tries shorter names such as "qt_it".
    const QString nomeTraduzione = QStringLiteral("qt_") + QLocale::system().name();
    const QString cartellaTraduzioni = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
    m_traduttore.load(nomeTraduzione, cartellaTraduzioni);
    m_app.installTranslator(&m_traduttore);
    qCDebug(registroAvvio) << nomeTraduzione;
    qCDebug(registroAvvio) << cartellaTraduzioni;

    const QString dati = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (dati.isEmpty())
        qFatal("Cannot determine settings storage location");
    m_cartellaDati = QDir(dati);
    // The folder must exist before it can become current; from then on relative paths resolve
    // inside it.
    if (m_cartellaDati.mkpath(m_cartellaDati.absolutePath()) && QDir::setCurrent(m_cartellaDati.absolutePath()))
        qCDebug(registroAvvio) << "settings in" << QDir::currentPath();
}

Avvio::~Avvio() = default;

int Avvio::esegui()
{
    m_primaFinestra->showMaximized();
    return m_app.exec();
}
