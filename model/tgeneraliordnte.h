#pragma once

#include <QObject>
#include <QString>

class QDataStream;

// General seismic and wind data of a project, shared by all three structure
// kinds; the record held by the ordinary-masonry engine is the project's.
class TGeneraliOrdNTE : public QObject
{
    Q_OBJECT

public:
    // Response-spectrum values that each seismic run derives from the site
    // data. They are working results: never saved, never edited.
    struct Spettro
    {
        double agSLU = 0.0;
        double agSLE = 0.0;
        double Ss = 0.0;
        double SsSLE = 0.0;
        double Cc = 0.0;
        double CcSLE = 0.0;
        double TB = 0.0;
        double TC = 0.0;
        double TD = 0.0;
        double TBSLE = 0.0;
        double TCSLE = 0.0;
        double TDSLE = 0.0;
        double Fv = 0.0;
        double FvSLE = 0.0;
        double Se = 0.0;
        double Sve = 0.0;
        double SeSLE = 0.0;
        double SveSLE = 0.0;
        double lambda = 0.0;
        double moltiplicatoreSpettro = 1.0;  // multiplier of the horizontal ordinate
    };

    explicit TGeneraliOrdNTE(QObject* parent = nullptr);

    QString Descriz;
    qint32 zona = 2;            // 1..4 seismic zones, 5 non-seismic site
    double Ti = 1.0;            // s
    qint32 catSuolo = 3;        // 1..5 for soils A..E
    double fs = 2.8;            // behaviour factor q
    double psi = 0.3;
    double rappBH = 0.3;
    double gammaEOrd = 1.0;
    double gammaMord = 1.0;     // confidence factor FC
    double Copriferro = 0.15;   // m
    double Snellezza = 1.0;
    double tensioneCalcolo = 3900.0;    // daN/cm2
    double moduloElastico = 2100000.0;  // daN/cm2
    double psiVento = 0.7;
    double viscosita = 5.0;     // %
    double PresVento = 80.0;    // daN/m2
    QString classeMalta;
    double C1 = 0.8;
    double C2 = 0.4;
    double agMax = 0.16;        // g
    double f0 = 2.38;
    double tcInizio = 0.27;     // s
    double st = 1.0;
    double agMaxSLE = 0.08;     // g
    double f0SLE = 2.3;
    double tcInizioSLE = 0.25;  // s
    qint32 sismaVerticale = 0;  // not 0: vertical seismic action considered
    qint32 tipoCalcolo = 1;     // 1 linear, 2 non-linear
    bool vincolati = true;

    Spettro ParametriSpettro;
};

QDataStream& operator<<(QDataStream& out, const TGeneraliOrdNTE& g);
QDataStream& operator>>(QDataStream& in, TGeneraliOrdNTE& g);
