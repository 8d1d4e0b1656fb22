#pragma once

#include <QByteArray>
#include <QVector>
#include <QtGlobal>

class CustomGraphicFloor;
class GridRect;
class Tmateriale;
class cameraItem;

// A project file read whole and checked, not yet in any window. Records
// that the window reads through its own operations are kept as byte ranges
// of the file; items and materials are owned here until they are handed
// over, and destroyed with the staging when the file is refused.
struct ProgettoLetto {
    // Where a record lies in the file.
    struct Fetta {
        qint64 inizio = 0;
        qint64 lunghezza = 0;
    };

    ProgettoLetto() = default;
    ProgettoLetto(const ProgettoLetto&) = delete;
    ProgettoLetto& operator=(const ProgettoLetto&) = delete;
    ~ProgettoLetto();

    // The bytes of one record of the file.
    QByteArray byteDi(Fetta f) const;

    QByteArray dati;
    int versione = 0;

    GridRect* foglio = nullptr;
    cameraItem* camera = nullptr;
    Fetta generali;
    bool conTipoStruttura = false;
    qint32 tipoStruttura = 2;
    bool conNormativa = false;
    qint32 normativa = 0;
    bool conInterruttori = false;
    // sismaBonus, verificaOrtogonale, verificaPressoflessione,
    // verificaRibaltamento, verificaTaglio
    bool interruttori[5] = {false, true, true, true, true};
    Fetta colori;
    Fetta parametriGrafici;
    Fetta armatura;
    QVector<Tmateriale*> materiali;
    CustomGraphicFloor* fondazioni = nullptr;
    QVector<CustomGraphicFloor*> piani;

    // The trailing block, when the file has one.
    bool conCoda = false;
    double C1 = 0.0;
    double C2 = 0.0;
    double Copriferro = 0.0;
    double tensioneCalcolo = 0.0;
    double moduloElastico = 0.0;
    double gammaEOrd = 0.0;
    double Snellezza = 0.0;
    bool primoPianoInterrato = false;
    QVector<bool> interrati;
};
