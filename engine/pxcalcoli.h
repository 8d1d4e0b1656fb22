#pragma once

#include <QColor>
#include <QObject>
#include <QPointF>
#include <QPolygonF>
#include <QString>

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/azionisismiche.h"
#include "engine/geometriasostegni.h"
#include "engine/ripartizionetaglio.h"
#include "engine/tinters.h"
#include "model/tgeneraliordnte.h"

class AmbitoRicalcolo;
class CustomGraphicFloor;
class IstantaneaEdificio;
class MainWindow;
class MappaSostegni;
class Tmateriale;
class Tsetto;
// Direction of a pushover (engine/pushover.h).
enum class tdir;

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
    // the tension edge); `tensione` is work space of the section check. The
    // lists are sized from the wall by `dimensiona`, outside the check, so
    // that the check itself allocates nothing; it reads no more bars than
    // the lists hold.
    struct ArmaturaDiffusa {
        int numeroFerri = 0;
        std::vector<double> area;
        std::vector<double> posizione;
        std::vector<double> tensione;

        // Room for n bars (none below 0), all zero, and numeroFerri = n.
        void dimensiona(int n)
        {
            n = n < 0 ? 0 : n;
            area.assign(size_t(n), 0.0);
            posizione.assign(size_t(n), 0.0);
            tensione.assign(size_t(n), 0.0);
            numeroFerri = n;
        }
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

    // --- Building size, height, period and floor search -------------------
    // Plan box of the wall outlines of all live floors, with the accidental
    // eccentricities.
    void CalcDimensioniFabbricato();
    double CalcolaPeriodoStruttura(double H);
    void CalcolaAltezza();
    // Ti of the shared general data from the building's height.
    void CalcolaPeriodoAltezza();
    // spostamentoEdificio[c - 1][dir], c 1 to 4, dir 0 X or 1 Y.
    void CalcolaDeformazioneEdificio(int c, int dir);
    // deformazioneMassimaEdificio: the larger top displacement, in X or in
    // Y, under the seismic weights applied horizontally (NTC 2018 §7.3.3.2),
    // with the stiffnesses the last linear run left in the walls and floors.
    void CalcolaMaxDeformazioneEdificio();
    // Ti of the shared general data from deformazioneMassimaEdificio.
    void CalcolaPeriodoDeformazione();
    // Next live floor above index i (from -1) or below index i (up to the
    // number of floors); -1 when there is none.
    int CercaPianoSuperiore(int i);
    int CercaPianoInferiore(int i);

    // --- Resets at the start of a load condition ---------------------------
    // Clears the slab-side flags and the working fields of the first n
    // conditions of every live wall.
    void PXAzzerasolai(int n);
    // The same for all four conditions, after seeding CsTaglio of `cond`
    // from the previous computation.
    void Azzerasolai();

    // --- Wall loads ----------------------------------------------------------
    // Area in m2 of a polygon in plan centimetres; 0 below three vertices.
    void Gauss(QPolygonF poly, double& area);
    // G and Q of every live wall by itself, for the current condition.
    void SommaCaricoPol();

    // --- Load transfer to the floor below ---------------------------------
    // The ends of w's axis shortened (lengthened) by a quarter of its
    // thickness: estremoSin at the line's second point, estremoDes at its
    // first.
    void CalcolaRiduzione(Tsetto* w, QPointF& estremoSin, QPointF& estremoDes);
    void CalcolaAumento(Tsetto* w, QPointF& estremoSin, QPointF& estremoDes);
    bool Destra2(const double& x, const double& y, const double& x1, const double& y1, const double& x2,
                 const double& y2);
    bool Interseca(const double& x1, const double& y1, const double& x2, const double& y2, const double& x3,
                   const double& y3, const double& x4, const double& y4);
    bool Intersezione(QPointF p1, QPointF p2, QPointF p3, QPointF p4, QPointF& punto);
    void AggiungiListaInt(const Tinters& t);
    void EliminaInclusi();
    // Spreads the loads of `superiore` over the walls of the interval list
    // (two entries or more); a and b are the ends of its lengthened axis.
    void RipartizioneCarichi(bool lungoY, Tsetto* superiore, QPointF a, QPointF b, double& lunghezza);
    void CalcolaBaric();
    void CalcolaMomentoInerzia();
    void CalcolaTensioni(Tsetto* superiore);
    // Spreads MX and MY of `superiore` (condition `cond`) over the walls of
    // the interval list; moves the list's end entries, so a caller holding
    // intervals it means to keep passes a copy.
    void RipartizioneMomenti(bool lungoY, Tsetto* superiore, QPointF a, QPointF b);
    // Passes the vertical loads of the current condition down, floor by
    // floor from the top.
    void Distribuiscicarichi();

    // --- Seismic masses and storey forces ----------------------------------
    // Weights of the floors and of the building, base shears of condition c.
    void CalAzOrizzNTE(int c);
    // The same with the weights of the floors (t, one per floor of piani) in
    // `pesiPiani` when it holds them, and left there when it is empty.
    void CalAzOrizzNTE(int c, std::vector<double>* pesiPiani);
    // Storey forces and shears of condition `cond`.
    void CalcAzOrizzPianoNTE();
    // Centres of mass of condition `cond`, moved by the accidental
    // eccentricity, and their eccentricities from the stiffness centre; the
    // M markers stand there.
    void BarMasseNTE();
    // The same for conditions 1 to 4 of the vertical loads, without
    // accidental eccentricity; condition 1 counts the variable loads.
    void BarMasse();

    // --- Wall stiffness and stiffness centre -------------------------------
    void CalcRigidSetto();
    // Stiffness centre of every live floor; the R markers stand there. A
    // direction without stiffness is reported and keeps its coordinate.
    void BarRigid();
    // First period (s) of a wall strip bending out of its plane.
    double CalcolaPeriodoSetto(double h, double t, double gamma, double E);

    // --- Storey shear to walls and moments handed down ---------------------
    // Polar stiffness of the floors and TX, TY of the walls, condition `cond`.
    void CalcForzaOrizzSettoNTE();
    // The same for floor i of the run's snapshot alone; with `nota`, the
    // floor's stiffness sums as ripartizioneRigidezze takes them.
    void CalcForzaOrizzSettoPiano(const IstantaneaEdificio& ed, int i,
                                  std::optional<RipartizionePiano>* nota = nullptr);
    // MX, MY and N at the base of every live wall, condition `cond`.
    void CalAzSettiNTE();
    // The same for the live walls of floor i of the run's snapshot.
    void CalAzSettiPiano(const IstantaneaEdificio& ed, int i);
    // Mean stress and G / E of the live walls of floor i.
    void assegnaSONTE(int i);
    // Hands MX and MY of condition `cond` (and over several supports the
    // axial forces of their couple) down to the supporting walls.
    void DistribuisciMomenti();
    // The same for the walls of floor `piano` alone, down to the next live
    // floor below; from the top floor down, floor by floor, it hands on what
    // DistribuisciMomenti does.
    void DistribuisciMomentiPiano(int piano);

    // --- Eccentricities and axial loads of walls ---------------------------
    // Centroid (m) and area (m2) of a polygon in plan centimetres.
    void BaricentroPol(QPolygonF* polygon, double& x, double& y, double& area);
    void CalcolaSolaioSxDx();
    void CalcolaN1Sup();
    void calcolaN();
    // Es, Ea, Ev, Eb of one wall for condition c and section 1 to 3; the
    // second argument is not read.
    void TrovaEccentricita(int c, int, Tsetto* setto, int sezione);
    // The same for every live wall of the run's snapshot, sections 1 to
    // `sezioni`: the direction of each wall is the snapshot's, and the
    // general data are looked up once, not per wall.
    void TrovaEccentricitaSetti(const IstantaneaEdificio& ed, int c, int sezioni);
    // The same for the live walls of floor `piano` of the snapshot.
    void TrovaEccentricitaPiano(const IstantaneaEdificio& ed, int piano, int c, int sezioni);
    void CalcoloEccentricita();

    // --- Section resistance by strain compatibility (kg, cm) ---------------
    // Two bar layers of area As at dp from each face.
    void VerificaMuraturaNTEOrt(double M, double N, double As, double fyd, double fd, double b, double h,
                                double dp, int& zona, double& Nu, double& Mu, bool& verificato);
    // End bars of area As plus the distributed bars of armaturaDiffusa.
    void VerificaMuraturaNTE(double M, double N, double As, double fyd, double fd, double b, double h,
                             int& zona, double& Nu, double& Mu, bool& verificato);

    // --- One seismic load condition ----------------------------------------
    // The stages of condition c that the analysis drivers share, once the
    // driver has signed the spectral ordinates: loads and their transfer,
    // storey forces, stiffness and mass centres, shear to the walls, moments
    // handed down, per-floor actions and eccentricities.
    void CalcolaCondizione(int c);

    // --- Overturning of walls -------------------------------------------------
    // Own overturning and resisting moments of the live walls of floor
    // `piano` for the current condition.
    void AzioniRibaltanti(int piano);
    // Hands the overturning (and, unless the external walls are tied to the
    // floors, the out-of-plane) actions of floor `piano` to the walls that
    // support them on the next live floor below. The forces at the top are
    // the same in every condition: without `forzeInSommita` they are left
    // as they are, for a caller that hands them down once for all four.
    void DistribuisciRibaltamento(int piano, bool forzeInSommita = true);
    // Shares the actions of `setto` among the entries of the interval list
    // by the midpoints of the gaps; `lunghezza` returns the length shared.
    void RipartizioneMomentiRibaltanti(bool lungoY, Tsetto* setto, QPointF p1, QPointF p2, double& lunghezza,
                                       bool forzeInSommita);
    void VerificaRibaltamento(int piano);

    // --- Out-of-plane actions and check -----------------------------------
    void AzioniOrtogonali(int piano);
    // Reduction coefficient Phi for eccentricity e, free height h0 and
    // thickness t (m), from tabellaPhi.
    double EstraiPhiTabella(double e, double h0, double t);
    void VerificaOrtogonale(int piano);

    // --- In-plane shear check ---------------------------------------------
    // Checks `setto` for condition `cond`; the floor index is not read.
    void VerificaTaglioNTE(int piano, Tsetto* setto);
    // The same for the live walls of floor `piano` of the run's snapshot, in
    // order, each with the snapshot's direction; with `finoAlPrimoNonVerificato`
    // it stops after the first wall that fails.
    void VerificaTaglioPiano(const IstantaneaEdificio& ed, int piano, bool finoAlPrimoNonVerificato);

    // --- Colour classes ------------------------------------------------------
    // classeColore of the live walls of floor i, then a repaint.
    void memorizzacolori2(int i);
    void AggiornaColori();

    // --- Flexible floors and in-plane check of a floor ---------------------
    void ForzeUltimeFlessibili(int i);
    void CalcolaCFlessibile(int i);
    void VerificaComplanareNTE(int i);

    // --- Foundation pressures ----------------------------------------------
    // Area and centroid of the live strips; places and shows the F marker.
    void baricentroFond();
    // Second moments about the centroid and principal axes.
    void MomInerFond();
    // Loads and moments on the foundation plan in condition `cond`.
    void calcolaAzTotali();
    // Largest and smallest corner pressure of condition `cond`.
    void CalcolaPressioniMaxMin();
    // A plan point (m, Y up) in the principal axes through the centroid.
    void RuotaAssi(const double& x, const double& y, const double& alpha, double& u, double& v);
    // Keeps p as the extreme pressure of condition c (1 to 4) when it is one;
    // `contorno` is the strip's outline in m, Y up.
    void VediMaxMin(int c, const QPolygonF* contorno, int k, const double& p);

    // --- Linear analysis -----------------------------------------------------
    // Largest wall displacement (m) of floor `piano` in condition `cond`:
    // force over stiffness, in both directions or in one.
    double DeformazioneMassimaLineare(int piano, int nonUsato = 0);
    double DeformazioneMassimaLineareX(int piano);
    double DeformazioneMassimaLineareY(int piano);
    struct DeformazioniMassime {
        double entrambe = 0.0;  // m
        double X = 0.0;
        double Y = 0.0;
    };
    // The three of them in one walk of the floor's walls.
    DeformazioniMassime DeformazioniMassimeLineari(int piano);
    // The linear static seismic analysis of ordinary masonry, four load
    // conditions. Expects Ti set and annullaCalcolo cleared by the caller;
    // leaves Se and Sve non-negative and cond as it found it. Inside a
    // recalculation it may take what does not depend on the seismic
    // intensity from an earlier run (ricalcoloRapido).
    void CalcolaLineare();

    // --- Non-linear analysis -------------------------------------------------
    // The pushover of a rigid floor, on floor `piano`
    // (index in piani), load condition `cond` and phase `fase` (1 elastic,
    // 2 ultimate) where named; each does nothing on a deleted or empty
    // floor, except that CalcolaDxrminDyrmin still sets both start values.
    void azzeraPLXePLY(int piano);
    void rigidezzeiniziali(int piano);
    void forzeultime(int piano);
    // Largest wall displacement (m) of the pushover state in phase `fase`.
    double DeformazioneMassima(int piano, int fase);
    double DeformazioneMassimaX(int piano, int fase);
    double DeformazioneMassimaY(int piano, int fase);
    void baricentrorigidezze(int fase, int piano);
    void calcolaEccentricita(int fase, int piano);
    void momentopolare(tdir d, int fase, int piano);
    void calcolaroxroy(tdir d, int fase, int piano);
    void calcoladoxdoy(tdir d, int piano);
    void CalcolaDxrminDyrmin(tdir d, int piano);
    void calcoladxedy(tdir d, int fase, int piano);
    void calcolafxefy(tdir d, int fase, int piano);
    void calcolaforzareattiva(tdir d, int fase, int piano);
    void RicalcolaForzeSpostamenti(double fattore, int piano, tdir d);
    void FaseElastica(int piano, tdir d);
    // Bounded: a floor that neither verifies nor fails within the step
    // limit keeps its last step and stays not verified.
    void FaseUltima(int piano, tdir d);
    void plasticizzazione(tdir d, int fase, int piano);
    // Keep and put back the X results of floor `piano` while its Y
    // pushover runs.
    void MemorizzaRisX(int piano);
    void RegistraRisX(int piano);
    // In-plane shear and bending factors of the walls of floor `piano` from
    // the forces of its own final pushover (phase 2 on a rigid floor, the
    // acting force of phase slot 1 on a flexible one).
    void MemorizzaAzioniTaglio(int piano);
    void MemorizzaAzioniMomento(int piano);
    // The non-linear static seismic analysis of ordinary masonry, four
    // load conditions. Expects Ti set; leaves Se and Sve non-negative and
    // cond as it found it.
    void Calcola();

    // --- Non-seismic analysis: vertical loads and wind ---------------------
    // Ordinary masonry on a non-seismic site: condition 2 with the vertical
    // loads alone, then condition 1 with the wind on the external walls,
    // each with the checks of every floor, the colour classes and the soil
    // pressures. Clears calcoloSismico; leaves cond as it found it.
    void CalcolaNTE2005Vento();
    // Wind surfaces of the floors and total wind forces of the building.
    void CalcAzVento();
    // Storey wind shears VX, VY of the floors.
    void CalcAzVentoPiano();
    // Vertical-load checks of condition 1 with the wind normal to the face
    // of an external wall, or without it for an internal one; w is a live
    // wall of floor index i.
    void VerifiNormEstNTE2005(int i, Tsetto* w);
    void VerifiNormIntNTE(int i, Tsetto* w);
    // Compression with bending of w with its out-of-plane and in-plane
    // eccentricities, condition `cond`.
    void VerificaPressFlessNTE2005Vento(int i, Tsetto* w);
    // The floors' wind surfaces summed by CalcAzVento (m2).
    double sommaSuperficieVentoX = 0.0;
    double sommaSuperficieVentoY = 0.0;

    // --- Snapshot of the building -----------------------------------------
    // Takes the snapshot of the live building for the run that starts; inside
    // a recalculation scope the stages of the run share it, outside every
    // stage takes its own. False (with a message and annullaCalcolo set)
    // when a wall names no material.
    bool PrendiIstantanea();

    // The load transfer reuses the supports found once per recalculation;
    // false finds them again in every transfer, as the tests and the
    // benchmark compare. Both give bit-identical loads.
    bool usaMappaSostegni = true;
    // Inside a recalculation the linear analysis of ordinary masonry keeps
    // what does not depend on the seismic intensity from its first full run,
    // and the capacity search evaluates its runs for their verdict alone;
    // false computes every run in full, as the tests and the benchmark
    // compare. Both give bit-identical results and the same search.
    bool ricalcoloRapido = true;
    // Set while a recalculation scope is open on this engine.
    AmbitoRicalcolo* ambitoRicalcolo = nullptr;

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
    // In-plane shear amplification of the formwork-block shear check,
    // (q + 1) / 2; its seismic driver sets it at the start of every run.
    double amplificazioneTaglio = 1.0;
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

protected:
    // The general data all kinds share: those of calcoliOrdinaria.
    TGeneraliOrdNTE& generaliCondivisi();
    // The snapshot the running stage reads: the run's inside a recalculation
    // scope, else a new one kept in `proprio`. Null without a window.
    const IstantaneaEdificio* edificio(std::unique_ptr<IstantaneaEdificio>& proprio);

private:
    bool controllaMateriali(const IstantaneaEdificio& edificio);
    void trasferimentoSemplice(const IstantaneaEdificio& edificio);
    void trasferimentoConMappa(const MappaSostegni& mappa);
    // The support map of the running recalculation, or a new one kept in
    // `propria` outside a recalculation.
    const MappaSostegni& mappaSostegni(const IstantaneaEdificio& ed, std::unique_ptr<MappaSostegni>& propria);
    // The moments of the entries [prima, fine) of the map's voci, in order.
    void distribuisciMomentiVoci(const MappaSostegni& mappa, size_t prima, size_t fine, int c);
    void mancaSostegno(Tsetto* setto, const CustomGraphicFloor* piano);
    void verificaTaglioSetto(Tsetto* setto, double angolo, const QVector<Tmateriale*>& materiali,
                             const TGeneraliOrdNTE& g);

    // Scratch of the plain transfer, kept so its loop allocates nothing.
    std::vector<AsseSetto> ridottiInferiori;
    std::vector<int> candidatiSostegno;
    // Scratch of the storey forces, one entry per floor of piani.
    std::vector<PianoSismico> lavoroPiani;
};
