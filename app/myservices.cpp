#include "app/myservices.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>

#include "exchange/conversionikit.h"
#include "exchange/dbdumper.h"
#include "exchange/kitdisegno.h"
#include "exchange/letturadxf.h"
#include "exchange/oddbdatabase.h"
#include "model/registro.h"

MyServices g_svcs;

MyServices::~MyServices() = default;

void MyServices::init()
{
    KitDisegno::odInitialize(this);
}

void MyServices::uninit()
{
    KitDisegno::odUninitialize();
    qCDebug(registroAvvio) << "bye bye cruel word :(°°°°";
}

void MyServices::createProgressBar(QStatusBar* sb)
{
    progressBar = new QProgressBar;
    progressBar->setTextVisible(false);
    progressLabel = new QLabel(QStringLiteral("0%"));
    // The same button as the build's: reading a large file takes seconds too.
    cancelButton = new QPushButton(QObject::tr("Annulla"));
    cancelButton->setObjectName(QStringLiteral("AnnullaImportazione"));
    annullato = false;
    QObject::connect(cancelButton, &QPushButton::clicked, [this] { annullato = true; });
    sb->addWidget(progressBar, 0);
    sb->addWidget(progressLabel, 0);
    sb->addWidget(cancelButton, 0);
}

void MyServices::destroyProgressBar()
{
    delete progressBar;
    delete progressLabel;
    delete cancelButton;
    progressBar = nullptr;
    progressLabel = nullptr;
    cancelButton = nullptr;
}

void MyServices::start(const OdString&)
{
    qCDebug(registroAvvio) << "################start!";
    if (progressBar)
        progressBar->show();
    if (progressLabel)
        progressLabel->show();
}

void MyServices::stop()
{
    if (progressBar)
        progressBar->hide();
    if (progressLabel)
        progressLabel->hide();
    qCDebug(registroAvvio) << "################stop";
}

void MyServices::setLimit(int max)
{
    meterLimit = max;
    meterOld = 0;
    meterCurrent = 0;
}

void MyServices::meterProgress()
{
    ++meterCurrent;
    // The display moves when the steps since the last refresh pass 0.7 per
    // cent of the limit, compared in integers: (current - old) / limit × 100
    // > 0.7. A limit of 0 or less never refreshes.
    if (meterLimit <= 0 || (meterCurrent - meterOld) * 1000 <= 7 * meterLimit)
        return;
    const double p = double(meterCurrent) / double(meterLimit) * 100.0;
    const QString testo = toQString(meterPrefix) + QStringLiteral("Progress: %1%").arg(p, 0, 'f', 2);
    qCDebug(registroAvvio).noquote() << testo;
    if (progressBar)
        progressBar->setValue(int(p));
    if (progressLabel)
        progressLabel->setText(testo);
    meterOld = meterCurrent;
    QCoreApplication::processEvents();
}

std::shared_ptr<OdDbDatabase> MyServices::createDatabase()
{
    return OdDbDatabase::nuovo();
}

std::shared_ptr<OdDbDatabase> MyServices::readFile(const OdString& percorso)
{
    // One step of the meter per 64 KiB read, at least one in all.
    constexpr qint64 passo = 64 * 1024;
    qint64 passiFatti = 0;
    bool avviato = false;
    auto avanzamento = [&](qint64 letti, qint64 totale) {
        if (!avviato) {
            start();
            setLimit(int(qMin<qint64>(totale / passo + 1, 1 << 30)));
            avviato = true;
        }
        while (passiFatti < letti / passo) {
            ++passiFatti;
            meterProgress();
        }
        // The meter processes the events, the press of "Annulla" among them.
        if (annullato)
            throw ImportazioneAnnullata();
    };
    try {
        std::shared_ptr<OdDbDatabase> db = LetturaDxf::leggiFile(toQString(percorso), avanzamento);
        if (avviato)
            stop();
        return db;
    } catch (...) {
        if (avviato)
            stop();
        throw;
    }
}
