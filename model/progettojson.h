#pragma once

#include <QColor>
#include <QPointF>
#include <QPolygonF>
#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>
#include <vector>

#include "model/tgeneraliordnte.h"
#include "model/tmateriale.h"

// A JSON project description read whole and checked, not yet in any window.
// Every value here is one the window can take as it stands: what was out of
// range has been replaced already, and each replacement is listed in
// `correzioni`. Geometry is in scene centimetres with y down.
struct ProgettoJson {
    // What the checks compare against in the window that will receive the
    // project: a value out of range keeps the window's own.
    struct StatoFinestra {
        int materiali = 0;
        double scalaDisegno = 100.0;
    };

    struct Carico {
        double PesoProprio = 0.0;
        double CarichiPerm = 0.0;
        double CarichiEser = 0.0;
        QColor colore = QColor(0, 0, 0);
        double psiVento = 0.0;
        double psiSisma = 0.0;
        QString Descrizione;
        QPolygonF vertici;  // scene cm
    };

    // A wall or a foundation strip.
    struct Setto {
        QPointF estremo1;  // scene cm
        QPointF estremo2;
        double semiLarghezza = 0.0;  // cm
        double Lx = 0.0;
        double Ly = 0.0;
        double Lz = 0.0;
        double angolo = 0.0;  // as stored: minus the file's value
        double Xg = 0.0;
        double Yg = 0.0;
        double risega = 0.0;
        double PrPermanente = 0.0;
        double PrEsercizio = 0.0;
        double ForzaSuperioreSpingente = 0.0;
        double ForzaSuperioreResistente = 0.0;
        int NumMat = 0;
        int vincolo = 2;
        bool esterno = false;
        QVector<Carico> carichi;
    };

    struct Piano {
        QString nome;
        double quota = 0.0;
        QVector<Setto> setti;
    };

    ProgettoJson() = default;
    ProgettoJson(const ProgettoJson&) = delete;
    ProgettoJson& operator=(const ProgettoJson&) = delete;

    int tipoStruttura = 2;
    // Every field the file sets; `vincolati` and the spectrum results are
    // never taken from here.
    TGeneraliOrdNTE generali;

    // Each of these is false when the file's value was refused and the
    // window keeps its own.
    bool conScala = false;
    double scalaDisegno = 100.0;
    bool conDimensioniFoglio = false;
    double larghezzaFoglio = 0.0;  // cm, at the scale in force after the import
    double altezzaFoglio = 0.0;
    bool conPosizioneFoglio = false;
    QPointF posizioneFoglio;  // scene position of the lower-left corner
    bool conIntervallo = false;
    double intervallo = 100.0;  // cm

    // Empty when the window keeps its materials.
    std::vector<std::unique_ptr<Tmateriale>> materiali;
    QVector<Setto> fondazioni;
    QVector<Piano> piani;

    QStringList correzioni;
};
