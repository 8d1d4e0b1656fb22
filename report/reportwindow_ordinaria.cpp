// The report body of an ordinary-masonry building on a seismic site, after
// the linear (structure factor) or the non-linear (pushover) analysis.
#include "report/reportwindow.h"
#include "ui_reportwindow.h"

#include <QDateTime>
#include <QFont>
#include <QTextBrowser>

#include "app/mainwindow.h"
#include "engine/pxcalcoliordinaria.h"
#include "model/customgraphicfloor.h"
#include "model/formatter.h"
#include "model/tsetto.h"
#include "report/impaginazione.h"
#include "report/percorsireport.h"

namespace {

using Ruolo = Impaginazione::Ruolo;

const QString aCapo = QStringLiteral("\n");

// The building's verdict stands out from the body: its own font, used
// nowhere else.
QFont fontEsito()
{
    // The arguments after the family are the point size, the weight and the italic flag. Qt takes
    // the closest match when the family is not installed.
    return QFont(QStringLiteral("Courier"), 10, QFont::Bold, false);
}

// Explains the symbols of the chosen analysis from one of two lists, then adds the safety factor,
// which both kinds of report use.
void scriviLegenda(Impaginazione& t, bool lineare)
{
    // The entries are narrow strings with accented letters and are decoded with fromUtf8, so this
    // source has to stay in UTF-8. Each entry brings its own line end.
    static const char* const lineari[] = {
        "Kx, ky: rigidezze in direzione X ed Y\n",
        "TX, TY: forze in direzione X ed Y\n",
        "MX, MY: momenti in direzione X ed Y\n",
        "Eb  : eccentricità\n",
        "beta: coefficiente di parzializzazione\n",
        "l'  : lunghezza parte compressae\n",
        "fd  : tensione rottura a taglio\n",
        "T: Taglio\n",
        "T ult: Taglio ultimo\n",
    };
    // The order counts here, because the explanation of fix and fiy runs over two entries and the
    // second makes sense only right after the first.
    static const char* const nonLineari[] = {
        "dx, dy: spostamenti in direzione X ed Y\n",
        "dox, doy: spostamenti al limite elastico in direzione X ed Y\n",
        "fix, fiy: rapporti tra gli spostamenti calcolati e gli\n",
        "          spostamenti al limite elastico in direzione X ed Y\n",
        "Kx, ky: rigidezze in direzione X ed Y\n",
        "Kox, koy: rigidezze elastiche in direzione X ed Y\n",
        "Fxr, Fyr: Forze resistenti in direzione X ed Y\n",
        "Fu: Forza ultima\n",
        "T: Taglio\n",
        "T ult: Taglio ultimo\n",
        "fd  : tensione rottura a taglio\n",
        "Eb  : eccentricità\n",
        "beta: coefficiente di parzializzazione\n",
        "l'  : lunghezza parte compressae\n",
    };
    if (lineare) {
        for (const char* riga : lineari)
            t.scrivi(QString::fromUtf8(riga));
    } else {
        for (const char* riga : nonLineari)
            t.scrivi(QString::fromUtf8(riga));
    }
    t.scrivi(QStringLiteral("cs  : coefficiente di sicurezza\n"));
    t.regola(60);
    t.scrivi(aCapo);
}

// Prints the data shared by all the groups, so it is called once, before the loop on the
// conditions. The vertical spectrum lines appear only with vertical seismic action, and one line
// changes with the analysis: the structure factor for the linear one, the viscous damping for the
// other.
void scriviSpettroEdificio(Impaginazione& t, const MainWindow& w, const PXcalcoli& m, bool lineare)
{
    const TGeneraliOrdNTE& g = m.datiGenerali;
    const TGeneraliOrdNTE::Spettro& sp = g.ParametriSpettro;
    // FaiterisOrdNTE makes the same test to decide how many groups to print. The two must stay
    // alike, or the vertical groups would appear without their spectrum values.
    const bool verticale = g.sismaVerticale > 0;
    const Formatter coeff = w.FormatCoefficienti();
    const Formatter lung = w.FormatLunghezza();
    // The two lambdas fix the width and decimals and differ only in the formatter, coefficients or
    // lengths. They hold the formatters by reference, so they must not outlive this function.
    auto c = [&coeff](double v) { return coeff.formatReal(v, 10, 3); };
    auto l = [&lung](double v) { return lung.formatReal(v, 10, 3); };

    t.rigaValore(QStringLiteral("I° periodo di vibrazione.............. s: "), c(g.Ti));
    t.rigaValore(QStringLiteral("Se/g spettro di risposta orizzontale SLU: "), c(sp.Se));
    if (verticale)
        t.rigaValore(QStringLiteral("Sve/g spettro di risposta verticale. SLU: "), c(sp.Sve));
    t.rigaValore(QStringLiteral("Se/g spettro di risposta orizzontale SLE: "), c(sp.SeSLE));
    if (verticale)
        t.rigaValore(QStringLiteral("Sve/g spettro di risposta verticale SLE : "), c(sp.SveSLE));
    t.rigaValore(QStringLiteral("Coefficiente stratigrafico ............ : "), c(sp.Ss));
    t.rigaValore(QStringLiteral("Coef. amplificazione topografica ...... : "), c(g.st));
    t.rigaValore(QStringLiteral("Coefficiente di riduzione Lambda....... : "), c(sp.lambda));
    if (lineare)
        t.rigaValore(QStringLiteral("Fattore di struttura q................. : "), c(g.fs));
    else
        t.rigaValore(QStringLiteral("Coef. smorzamento viscoso equivalente. %: "), c(g.viscosita));
    t.rigaValore(QStringLiteral("Dimensione X fabbricato................ : "), l(m.dimensioneX));
    t.rigaValore(QStringLiteral("Dimensione Y fabbricato................ : "), l(m.dimensioneY));
    t.rigaValore(QStringLiteral("Eccentricità accidentale X............. : "), l(m.eccAccidentaleX));
    t.rigaValore(QStringLiteral("Eccentricità accidentale y............. : "), l(m.eccAccidentaleY));

    t.scrivi(aCapo);
    t.scrivi(QStringLiteral("Condizioni di carico con sisma: E + G1 + G2 + psi* Q\n"));
    t.scrivi(QStringLiteral("Carico permanente+Carico Accidentale+Azione sismica\n"));
    t.scrivi(QStringLiteral("psi: coefficiente di combinazione dei carichi variabili\n"));
    t.scrivi(QStringLiteral("E: azione sismica\n"));
    t.scrivi(lineare ? QStringLiteral("Calcolo di tipo lineare con fattore di struttura\n")
                     : QStringLiteral("Calcolo di tipo non lineare - C.7.8.1.5.4 - Circ. 2/2/09 n. 617\n"));
    t.scrivi(aCapo);
}

// Weight, storey actions (numbered by the index in piani, deleted floors
// counted), base shear and the verdict of condition c.
void scriviTotaliGruppo(Impaginazione& t, const MainWindow& w, const PXcalcoli& m, const QVector<int>& riportati,
                        int c, bool lineare)
{
    const Formatter carichi = w.FormatCarichi();
    const Formatter coeff = w.FormatCoefficienti();
    // Conditions are counted from 1 and the result arrays from 0, so condition 3 reads index 2.
    const int k = c - 1;

    t.rigaValore(QStringLiteral("Peso dell'edificio...............t: "),
                 carichi.formatReal(m.totaliSismici.pesoEdificio[k], 8, 2));
    for (int i : riportati) {
        // The floor is used without a null test, which relies on riportati naming only floors that
        // exist.
        const RisultatiPiano& r = w.piani.at(i)->risultati;
        const QString piano = QStringLiteral("Azione sismica al piano ") + coeff.formatInt(i, 3);
        t.rigaValore(piano + QStringLiteral(" SLU..t: "), carichi.formatReal(r.forzaPiano[k], 8, 2));
        // The serviceability force is printed only for the non-linear analysis, so each floor
        // takes one line in the linear report and two in the other.
        if (!lineare)
            t.rigaValore(piano + QStringLiteral(" SLE..t: "), carichi.formatReal(r.forzaPianoSLE[k], 8, 2));
    }
    t.rigaValore(QStringLiteral("Azione sismica totale alla base..t: "),
                 carichi.formatReal(m.totaliSismici.taglioBase[k], 8, 2));
    t.scrivi(aCapo);

    // The font is set before the branch so that both outcomes get it; the failing one is also
    // written in red.
    t.usa(fontEsito());
    if (!m.tuttoVerificato)
        t.scriviRosso(QStringLiteral("ATTENZIONE! EDIFICIO NON VERIFICATO\n"));
    else
        t.scrivi(QStringLiteral("EDIFICIO VERIFICATO\n"));
    t.scrivi(aCapo);
}

// Prints the centres of stiffness and mass and the distance between them. None of these values has
// a condition index, so the function needs no group number.
void scriviBaricentri(Impaginazione& t, const MainWindow& w, const RisultatiPiano& r)
{
    const Formatter rig = w.FormatRigidezza();
    const Formatter lung = w.FormatLunghezza();
    t.rigaValore(QStringLiteral("Baricentro rigidezze XR..........m: "), rig.formatReal(r.Xrigid, 8, 2));
    t.rigaValore(QStringLiteral("Baricentro rigidezze YR..........m: "), rig.formatReal(r.Yrigid, 8, 2));
    t.rigaValore(QStringLiteral("Baricentro masse XM..............m: "), lung.formatReal(r.Xmassa, 8, 2));
    t.rigaValore(QStringLiteral("Baricentro masse YM..............m: "), lung.formatReal(r.Ymassa, 8, 2));
    // The eccentricity is mass minus stiffness and keeps its sign: with Xmassa = 5.20 and Xrigid =
    // 4.90 it is 0.30, and with the two exchanged it is -0.30.
    t.rigaValore(QStringLiteral("Eccentricità EX..................m: "), rig.formatReal(r.Xmassa - r.Xrigid, 8, 2));
    t.rigaValore(QStringLiteral("Eccentricità EY..................m: "), rig.formatReal(r.Ymassa - r.Yrigid, 8, 2));
}

// Writes one row per live wall for the linear analysis. The stiffnesses are the same for all
// conditions, while shears and moments are taken at index c - 1.
void scriviSettiLineare(Impaginazione& t, const MainWindow& w, const CustomGraphicFloor* piano, int c)
{
    const Formatter coeff = w.FormatCoefficienti();
    const Formatter rig = w.FormatRigidezza();
    const Formatter forze = w.FormatForze();
    const Formatter momenti = w.FormatMomenti();
    const QString sep = QStringLiteral("  ");
    const int k = c - 1;

    t.intestazioneTabella(QStringLiteral("Setto    Kx       Ky       TX       TY       MY       MX\n"), 58,
                          QStringLiteral("  n.      t/m      t/m        t        t       tm       tm\n"), 59);
    int n = 0;
    for (const Tsetto* s : PercorsiReport::settiVivi(piano)) {
        const RisultatiSetto& r = s->risultati;
        // MY comes before MX to match the heading; exchanging the two here alone would put each
        // moment under the wrong title.
        t.scrivi(coeff.formatInt(++n, 4) + sep + rig.formatReal(r.RigidX, 7, 0) + sep
                 + rig.formatReal(r.RigidY, 7, 0) + sep + forze.formatReal(r.TX[k], 7, 3) + sep
                 + forze.formatReal(r.TY[k], 7, 3) + sep + momenti.formatReal(r.MY[k], 7, 3) + sep
                 + momenti.formatReal(r.MX[k], 7, 3) + aCapo);
    }
    t.scrivi(aCapo);
}

// Writes the starting values of the walls for the non-linear analysis. It takes no condition,
// because elastic stiffness, elastic limits, ultimate force and mean stress are stored once per
// wall.
void scriviSettiNonLineare(Impaginazione& t, const MainWindow& w, const CustomGraphicFloor* piano)
{
    const Formatter coeff = w.FormatCoefficienti();
    const Formatter rig = w.FormatRigidezza();
    const Formatter lung = w.FormatLunghezza();
    const Formatter forze = w.FormatForze();
    const Formatter pressione = w.FormatPressione();

    t.intestazioneTabella(QStringLiteral("Setto       Kox       Koy     dox     doy     Fu  Pressione\n"), 60,
                          QStringLiteral("  n.         t/m       t/m      mm      mm      t       t/mq\n"), 60);
    int n = 0;
    for (const Tsetto* s : PercorsiReport::settiVivi(piano)) {
        const RisultatiSetto& r = s->risultati;
        const DatiPushoverSetto& p = r.datiPushoverSetto;
        // The elastic-limit displacements are stored in metres and shown in
        // mm; the "no limit" sentinel is tested before scaling.
        t.scrivi(coeff.formatInt(++n, 4) + QStringLiteral("  ") + rig.formatReal(p.Kox, 10, 1)
                 + rig.formatReal(p.Koy, 10, 1) + Impaginazione::valoreOMarcatore(lung, p.dox, 8, 2, 1000.0)
                 + Impaginazione::valoreOMarcatore(lung, p.doy, 8, 2, 1000.0)
                 + Impaginazione::valoreOMarcatore(forze, p.Fu, 8, 3)
                 // The wall's mean vertical stress is its pressure.
                 + pressione.formatReal(r.sigma0, 10, 3) + aCapo);
    }
}

}  // namespace

// Builds the whole seismic report. Legend and spectrum come first, then the loop repeats the same
// sequence for each load group: totals and verdict, starting values of the floors, the pushover
// results if the analysis is non-linear, the checks switched on in the window, and the safety
// indicators. The results must already be in the engine; this method picks the sections and their
// order and sets cond for them.
void ReportWindow::FaiterisOrdNTE()
{
    MainWindow* w = finestraPrincipale();
    if (!w || !w->calcoliOrdinaria)
        return;
    // The engine is taken without const because the loop below writes its cond.
    PXcalcoli& m = *w->calcoliOrdinaria;
    const TGeneraliOrdNTE& g = m.datiGenerali;
    // Only the value 1 selects the linear report; any other value leads to the non-linear one.
    const bool lineare = g.tipoCalcolo == 1;
    const bool verticale = g.sismaVerticale > 0;
    Impaginazione t(ui->textBrowser);

    t.intestazioneCorpo(QStringLiteral("EDIFICIO IN MURATURA ORDINARIA\n"), w->normativa,
                        w->windowTitle(), QDateTime::currentDateTime());
    scriviLegenda(t, lineare);
    scriviSpettroEdificio(t, *w, m, lineare);

    const QVector<int> riportati = PercorsiReport::pianiRiportati(w->piani);
    const int ultimoGruppo = verticale ? 4 : 2;
    // The sections read the group from `cond`; the engine's own value is
    // put back afterwards, since one past the last group indexes no array.
    const int condPrima = m.cond;
    // The engine's field is itself the loop counter, so the sections called without arguments work
    // on the current group. Nothing in the body may change it, and a return from inside would skip
    // the restoring line. After the last turn it holds 3 or 5.
    for (m.cond = 1; m.cond <= ultimoGruppo; ++m.cond) {
        const int c = m.cond;
        t.intestazioneGruppo(c, verticale, w->FormatCoefficienti());
        scriviTotaliGruppo(t, *w, m, riportati, c, lineare);

        t.titolo(Ruolo::Titolo, QStringLiteral("VALORI INIZIALI DEI SETTI\n"));
        t.scrivi(aCapo);
        // n is the printed number and i the position in piani. With riportati holding 0, 2 and 3,
        // the second floor has n = 2 and i = 2, and the first has n = 1 and i = 0.
        for (int n = 1; n <= riportati.size(); ++n) {
            const int i = riportati.at(n - 1);
            const CustomGraphicFloor* piano = w->piani.at(i);
            t.scrivi(aCapo);
            t.intestazionePianoQuota(n, piano->nome, piano->quota, w->FormatCoefficienti(),
                                     w->FormatLunghezza());
            // A floor that is not rigid gets its own section in place of the stiffness centres and
            // the wall table, so the rest of the turn is skipped.
            if (!piano->rigido) {
                StampaPianoFlessibile(i, c, n);
                continue;
            }
            scriviBaricentri(t, *w, piano->risultati);
            t.scrivi(aCapo);
            t.titolo(Ruolo::Sezione, QStringLiteral("SOLLECITAZIONI\n"));
            t.scrivi(aCapo);
            if (lineare)
                scriviSettiLineare(t, *w, piano, c);
            else
                scriviSettiNonLineare(t, *w, piano);
        }

        // The pushover results take a second pass over the floors, so they follow the starting
        // values of the whole building instead of alternating with them.
        if (!lineare) {
            for (int n = 1; n <= riportati.size(); ++n) {
                const int i = riportati.at(n - 1);
                const CustomGraphicFloor* piano = w->piani.at(i);
                // This test comes before the one on rigidity, so the note about the buried floor
                // is printed even when that floor is flexible. It concerns the first reported
                // floor, whatever its position in piani.
                if (n == 1 && m.primoPianoInterrato) {
                    t.scrivi(QStringLiteral(" \n"));
                    t.scrivi(QStringLiteral("Il piano 1 è completamente interrato. Non si applicano azioni sismiche\n"));
                    t.scrivi(QStringLiteral(" \n"));
                    continue;
                }
                // Flexible floors were already dealt with in the first pass and have no pushover
                // section.
                if (!piano->rigido)
                    continue;
                const DatiPushoverPiano& p = piano->risultati.datiPushoverPiano;
                // The state is stored per condition and direction, index 0 for X and 1 for Y.
                // Reading it once gives both calls below the same phase.
                const int statoX = p.faseAzione[c - 1][0];
                const int statoY = p.faseAzione[c - 1][1];
                StampaFase1NTE(statoX, statoY, i, n);
                StampaFase2NTE(statoX, statoY, i);
            }
        }

        // The window's flags decide whether a check is printed, and the kind of analysis decides
        // which version of it.
        if (w->verificaTaglio) {
            if (lineare)
                StampaVerificaTaglio();
            else
                StampaVerificaTaglioNonLineare();
        }
        if (w->verificaPressoflessione) {
            if (lineare)
                StampaVerificaComplNTE();
            else
                StampaVerificaComplNonLineareNTE();
        }
        // This check and the overturning one have a single version for both analyses.
        if (w->verificaOrtogonale)
            StampaVerificaPerpNTE();
        if (w->verificaRibaltamento)
            StampaRibaltamento();
        // The non-linear report already has its displacement check at the end of StampaFase1NTE,
        // so this section is for the linear one only.
        if (lineare)
            StampaVerificaDeformazioni();
        // The floors of this group have lowered PGAclv by now in the non-linear case, so this call
        // must stay after the floor loop if it is to find the updated value.
        StampaIndicatoriSicurezza();
    }
    // Gives back the value saved before the loop, so code that runs after the report finds the
    // engine on the condition it had.
    m.cond = condPrima;
}
