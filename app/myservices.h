#pragma once

#include <QtGlobal>

#include <memory>

#include "exchange/odbase.h"

class OdDbDatabase;
class QLabel;
class QProgressBar;
class QPushButton;
class QStatusBar;

// The one services object of the drawing-exchange kit: the kit is brought up
// with it before any window exists and shut down after the last one closed.
// It reads drawings, and while it works a bar and a percentage label in a
// window's status bar follow its steps.
class MyServices
{
public:
    MyServices() = default;
    MyServices(const MyServices&) = delete;
    MyServices& operator=(const MyServices&) = delete;
    virtual ~MyServices();

    void init();
    void uninit();

    // The bar, label and "Annulla" of the progress meter, in the given
    // status bar; an earlier set stays where it is, forgotten.
    void createProgressBar(QStatusBar* sb);
    void destroyProgressBar();

    // The progress meter, driven by the kit's long operations.
    virtual void start(const OdString& testo = OdString());
    virtual void stop();
    virtual void meterProgress();
    virtual void setLimit(int max);

    // A new, empty drawing for an export to fill.
    std::shared_ptr<OdDbDatabase> createDatabase();
    // Reads a drawing file with the progress meter; OdError when it cannot,
    // ImportazioneAnnullata when "Annulla" was pressed meanwhile.
    std::shared_ptr<OdDbDatabase> readFile(const OdString& percorso);

    QProgressBar* barra() const { return progressBar; }
    QLabel* etichetta() const { return progressLabel; }

private:
    OdString meterPrefix;
    qint64 meterLimit = 0;
    qint64 meterCurrent = 0;
    qint64 meterOld = 0;
    QProgressBar* progressBar = nullptr;
    QLabel* progressLabel = nullptr;
    QPushButton* cancelButton = nullptr;
    bool annullato = false;
};

extern MyServices g_svcs;
