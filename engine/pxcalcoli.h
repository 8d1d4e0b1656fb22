#pragma once

#include <QColor>
#include <QObject>
#include <QString>

#include <array>

#include "engine/tinters.h"
#include "model/tgeneraliordnte.h"

class MainWindow;

// The calculation engine. It keeps no model of its own: every stage reaches
// floors, walls and materials through the parent window and writes its
// results into the model items and into the fields below.
//
// Arrays marked [c] hold one value per load condition: element c - 1 is
// condition c (1 to 4). Arrays marked [d] are by direction (0 X, 1 Y).
//
// The variants add no virtual operation: a variant's stage hides the base
// stage of the same name, and the static type at the call site decides.
class PXcalcoli : public QObject
{
    Q_OBJECT

public:
    // One band of the result colour scale: walls whose smallest safety
    // factor reaches `soglia` move to the next band.
    struct VoceScalaColori {
        QColor colore;
        double soglia = 0.0;
    };
    using ScalaColori = std::array<VoceScalaColori, 6>;

    // Weights and base shears of the building, by condition.
    struct TotaliSismici {
        double pesoEdificio[4] = {0, 0, 0, 0};        // t
        double pesoTotaleEdificio[4] = {0, 0, 0, 0};  // t
        double taglioBase[4] = {0, 0, 0, 0};          // t, ultimate limit state
        double taglioBaseSLE[4] = {0, 0, 0, 0};       // t, serviceability
    };

    // Total wind forces of the building.
    struct TotaliVento {
        double forzaVentoX = 0.0;  // t
        double forzaVentoY = 0.0;  // t
    };

    // Seismic risk classification ("Sisma Bonus"); the report fills it,
    // except the return-period exponent, which the capacity search sets.
    struct RischioSismico {
        double periodoRitornoClv = 0.0;  // years
        double periodoRitornoCld = 0.0;
        double lambdaSLV = 0.0;          // 1/year
        double lambdaSLD = 0.0;
        double lambdaSLC = 0.0;
        double lambdaSLO = 0.0;
        double lambdaSLR = 0.0;
        double valorePAM = 0.0;          // %
        QString classePAM;
        QString classeISV;
        QString classeRischio;
        double esponenteTR = 0.0;
    };

    // Building-wide outcome of the non-linear analysis: smallest ratios of
    // reacting force to storey shear over floors and conditions, [d].
    struct PushoverEdificio {
        double resistenzaElastica[2] = {0, 0};
        double resistenzaUltima[2] = {0, 0};
        double rapportoAlfa = 0.0;  // Alfa_u / Alfa_1
    };

    // Distributed vertical bars of the section being checked (cm2, cm from
    // the tension edge); `tensione` is work space of the section check.
    static constexpr int maxFerriDiffusi = 1000;
    struct ArmaturaDiffusa {
        int numeroFerri = 0;
        double area[maxFerriDiffusi] = {};
        double posizione[maxFerriDiffusi] = {};
        double tensione[maxFerriDiffusi] = {};
    };

    static constexpr int maxIntersezioni = 50;

    explicit PXcalcoli(MainWindow* parent);
    ~PXcalcoli() override;

    // Serviceability drift limit (storey drift over storey height) for a
    // structure kind as the window numbers it (0 formwork blocks,
    // 1 reinforced, 2 ordinary masonry) and a code edition (1 NTC 2008,
    // any other value NTC 2018).
    static double limiteSpostamentoNormativa(int tipoStruttura, int normativa);

    static ScalaColori scalaColoriPredefinita();

    MainWindow* finestra() const;

    TGeneraliOrdNTE datiGenerali;
    TotaliSismici totaliSismici;
    double dimensioneX = 0.0;  // m
    double dimensioneY = 0.0;
    double eccAccidentaleX = 0.0;  // m
    double eccAccidentaleY = 0.0;
    bool primoPianoInterrato = false;
    TotaliVento totaliVento;
    double baricentroIntervalli = 0.0;
    double inerziaIntervalli = 0.0;
    int fase = 0;  // pushover phase: 1 elastic, 2 ultimate
    ScalaColori scalaColori;
    int cond = 0;  // current load condition, 1 to 4
    bool tuttoVerificato = false;
    bool calcoloSismico = false;
    // Capacities in g; 1e99 stands for "no limit found yet".
    double PGAcld = 0.0;
    RischioSismico RisultatiRischioSismico;
    PushoverEdificio RisultatiPushoverEdificio;
    double limiteSpostamento = 0.0;
    double PGAclv = 1e99;
    double xMinFabbricato = 0.0;  // m
    double yMaxFabbricato = 0.0;  // m, Y up
    double gammaQ = 0.0;
    double gammaG = 0.0;
    Tinters listaIntersezioni[maxIntersezioni];
    int numIntersezioni = 0;
    // Reduction coefficients Phi with their headers: row 0 holds the
    // slenderness h0/t, column 0 the eccentricity coefficient m = 6e/t.
    double tabellaPhi[6][6] = {};
    ArmaturaDiffusa armaturaDiffusa;
    // The same coefficients slenderness-major: [lambda][m].
    double tabellaPhiLambda[5][5] = {};
    double lambdaPhi[5] = {};
    double mPhi[5] = {};
    double altezzaEdificio = 0.0;  // m
    double spostamentoEdificio[4][2] = {};  // m, [c][0 X, 1 Y]
    double deformazioneMassimaEdificio = 0.0;  // m
    bool annullaCalcolo = false;  // a wall found no support below
};
