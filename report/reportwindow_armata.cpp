// The report body of a reinforced-masonry or formwork-block building on a
// seismic site, after the linear seismic analysis of its kind's engine.
#include "report/reportwindow.h"
#include "ui_reportwindow.h"

#include <QDateTime>
#include <QTextBrowser>

#include "app/mainwindow.h"
#include "engine/pxcalcoliarmata.h"
#include "engine/pxcalcoliblocchi.h"
#include "engine/pxcalcoliordinaria.h"
#include "model/customgraphicfloor.h"
#include "model/formatter.h"
#include "model/tsetto.h"
#include "report/impaginazione.h"
#include "report/percorsireport.h"

namespace {

using Ruolo = Impaginazione::Ruolo;

const QString aCapo = QStringLiteral("\n");

// Kind 0 is formwork blocks and any other kind reinforced masonry, the same split motoreDelTipo
// makes, so the title and the engine the figures come from agree.
QString titoloEdificio(int tipoStruttura)
{
    return tipoStruttura == 0 ? QStringLiteral("EDIFICIO CON PARETI IN BLOCCHI CASSERO E CA DEBOLMENTE ARMATO\n")
                              : QStringLiteral("EDIFICIO IN MURATURA ARMATA\n");
}

// The engine of the structure kind: formwork blocks (0) or reinforced
// masonry (any other kind that reaches these writers).
PXcalcoli* motoreDelTipo(const MainWindow& w)
{
    // The two engines are separate classes, so the casts give both branches of the conditional one
    // pointer type. The pointer is not tested here: callers check both engines before they
    // dereference the result.
    return w.tipoStruttura == 0 ? static_cast<PXcalcoli*>(w.calcoliBlocchi)
                                : static_cast<PXcalcoli*>(w.calcoliArmata);
}

// Writes the symbols and the rule that closes them. The heading and the opening rule come from the
// caller, which draws it with the same 59 underscores; change both lengths together.
void scriviLegenda(Impaginazione& t)
{
    // Each entry carries its own line break. Continuation lines begin with eleven blanks, the
    // width of a padded symbol, its colon and a blank, so that they fall under the explanation.
    static const char* const righe[] = {
        "Kx, ky   : rigidezze del setto in direzione X ed Y\n",
        "N, TX, TY, MX, MY: sforzo normale, taglio e momenti agenti\n",
        "           sul setto direzione X ed Y\n",
        "As       : area di acciaio necessaria per la verifica del\n",
        "           setto verificato con armatura doppia\n",
        "nf       : numero minimo di barre necessarie per la sezione\n",
        "N, M, T  : Sforzo normale, momento flettente e taglio agenti\n",
        "           sul setto direzione X ed Y\n",
        "Tu mur   : taglio ultimo della muratura\n",
        "Tu acc   : taglio ultimo delle armature\n",
        "Tu ultimo: taglio ultimo di calcolo della sezione\n",
        " *       : setto non verificato\n",
    };
    for (const char* riga : righe)
        t.scrivi(QString::fromUtf8(riga));
    t.regola(59, QLatin1Char('_'));
    t.scrivi(aCapo);
}

// Takes the spectrum, the period and the other site data from the ordinary engine whatever the
// structure kind, while the plan dimensions and accidental eccentricities come from the engine
// handed in as `motore`. The ordinary engine must therefore exist even for a building it did not
// calculate.
void scriviEdificioSismico(Impaginazione& t, const MainWindow& w, const PXcalcoli& motore)
{
    const TGeneraliOrdNTE& g = w.calcoliOrdinaria->datiGenerali;
    const TGeneraliOrdNTE::Spettro& sp = g.ParametriSpettro;
    const bool verticale = g.sismaVerticale > 0;
    const Formatter coeff = w.FormatCoefficienti();
    const Formatter lung = w.FormatLunghezza();
    // Both helpers fix ten characters and three decimals, so the values line up after labels of
    // equal length. They hold references to the local formatters and must not outlive this
    // function.
    auto c = [&coeff](double v) { return coeff.formatReal(v, 10, 3); };
    auto l = [&lung](double v) { return lung.formatReal(v, 10, 3); };

    t.rigaValore(QStringLiteral("I° periodo di vibrazione............... s: "), c(g.Ti));
    t.rigaValore(QStringLiteral("Periodo dello spettro Tc............... s: "), c(sp.TC));
    // Strict comparison: a period equal to Tc gives no warning. The warning only adds text, and
    // the rest of the data follows as usual.
    if (g.Ti > sp.TC) {
        t.scrivi(QStringLiteral("ATTENZIONE: primo periodo della struttura > Tc!\n"));
        t.scrivi(QStringLiteral("Il sistema costruttivo Kastelbloc non è applicabile.\n"));
    }
    t.rigaValore(QStringLiteral("Se/g spettro di risposta orizzontale.... : "), c(sp.Se));
    // The vertical spectrum is listed only when the vertical earthquake is on, the same setting
    // that makes the body writer produce four groups instead of two.
    if (verticale)
        t.rigaValore(QStringLiteral("Sve/g spettro di risposta verticale..... : "), c(sp.Sve));
    t.rigaValore(QStringLiteral("Se/g spettro di risposta orizzontale SLE : "), c(sp.SeSLE));
    if (verticale)
        t.rigaValore(QStringLiteral("Sve/g spettro di risposta verticale SLE. : "), c(sp.SveSLE));
    t.rigaValore(QStringLiteral("Coefficiente stratigrafico ............. : "), c(sp.Ss));
    t.rigaValore(QStringLiteral("Coef. amplificazione topografica ....... : "), c(g.st));
    t.rigaValore(QStringLiteral("Coefficiente di riduzione Lambda........ : "), c(sp.lambda));
    t.rigaValore(QStringLiteral("Fattore di struttura.................... : "), c(g.fs));
    t.rigaValore(QStringLiteral("Dimensione X fabbricato................. : "), c(motore.dimensioneX));
    t.rigaValore(QStringLiteral("Dimensione Y fabbricato................. : "), l(motore.dimensioneY));
    t.rigaValore(QStringLiteral("Eccentricità accidentale X.............. : "), l(motore.eccAccidentaleX));
    t.rigaValore(QStringLiteral("Eccentricità accidentale y.............. : "), l(motore.eccAccidentaleY));

    t.scrivi(aCapo);
    t.scrivi(QStringLiteral("Condizioni di carico con sisma: E + G1 + G2 + psi* Q\n"));
    t.scrivi(QStringLiteral("Carico permanente+Carico Accidentale+Azione sismica\n"));
    t.scrivi(QStringLiteral("psi: coefficiente di combinazione dei carichi variabili\n"));
    t.scrivi(QStringLiteral("E: azione sismica\n"));
    t.scrivi(aCapo);
}

// Stands in for the seismic block when there was no seismic run: the horizontal totals are then
// those of the wind, and no spectrum is shown.
void scriviEdificioVerticale(Impaginazione& t, const MainWindow& w, const PXcalcoli& motore)
{
    const Formatter forze = w.FormatForze();
    t.scrivi(aCapo);
    t.rigaValore(QStringLiteral("Peso totale dell'edificio.........t: "),
                 forze.formatReal(motore.totaliSismici.pesoTotaleEdificio[0], 5, 2));
    t.rigaValore(QStringLiteral("Azione orizzontale totale X.......t: "),
                 forze.formatReal(motore.totaliVento.forzaVentoX, 5, 2));
    t.rigaValore(QStringLiteral("Azione orizzontale totale Y.......t: "),
                 forze.formatReal(motore.totaliVento.forzaVentoY, 5, 2));
    t.scrivi(aCapo);
}

// Storey actions, numbered by the floor's index in piani (deleted floors
// counted), and the base shear of condition c.
void scriviAzioniGruppo(Impaginazione& t, const MainWindow& w, const PXcalcoli& motore,
                        const QVector<int>& riportati, int c)
{
    const Formatter forze = w.FormatForze();
    const Formatter coeff = w.FormatCoefficienti();
    // Conditions count from 1 and the result arrays from 0, so condition 3 reads element 2. There
    // is no range check here; the caller's loop keeps c between 1 and 4.
    const int k = c - 1;
    // With floors 0 and 2 reported, these lines read 0 and 2, while the floor headings further
    // down read 1 and 2.
    for (int i : riportati)
        t.rigaValore(QStringLiteral("Azione sismica al piano ") + coeff.formatInt(i, 3) + QStringLiteral("......t: "),
                     forze.formatReal(w.piani.at(i)->risultati.forzaPiano[k], 5, 2));
    t.rigaValore(QStringLiteral("Azione sismica totale alla base..t: "),
                 forze.formatReal(motore.totaliSismici.taglioBase[k], 5, 2));
}

// Only conditions 1 and 2 have a text. Groups 3 and 4, which appear when the vertical earthquake
// is on, get no combination line here.
void scriviCombinazioneVerticale(Impaginazione& t, int c)
{
    if (c == 1) {
        t.scrivi(QStringLiteral("COMBINAZIONE DI CARICO 1 = 1.3 G1 + 1.5 G2 + 1.5 V + 1.5Q  eps\n"));
        t.scrivi(QStringLiteral("Carichi permanenti + Vento + Accidentale ridotto\n"));
        t.regola(86);
    } else if (c == 2) {
        t.scrivi(QStringLiteral("COMBINAZIONE DI CARICO 2 = 1.3 G1 + 1.5 G2 + 1.5 Q\n"));
        t.scrivi(QStringLiteral("Carichi permanenti + Accidentale\n"));
        t.regola(69);
        t.scrivi(aCapo);
    }
}

// The stiffness centre has one value for all load conditions; weight, mass centre, eccentricities
// and storey shear are picked by condition, so they can change from group to group for the same
// floor.
void scriviDatiPiano(Impaginazione& t, const MainWindow& w, const CustomGraphicFloor& piano, int c)
{
    const Formatter forze = w.FormatForze();
    const Formatter rig = w.FormatRigidezza();
    const Formatter lung = w.FormatLunghezza();
    const RisultatiPiano& r = piano.risultati;
    const int k = c - 1;
    t.rigaValore(QStringLiteral("Peso ridotto di piano............t: "), forze.formatReal(r.pesoPiano[k], 5, 2));
    t.rigaValore(QStringLiteral("Baricentro rigidezze XR..........m: "), rig.formatReal(r.Xrigid, 5, 2));
    t.rigaValore(QStringLiteral("Baricentro rigidezze YR..........m: "), lung.formatReal(r.Yrigid, 5, 2));
    t.rigaValore(QStringLiteral("Baricentro masse XM..............m: "), lung.formatReal(r.XmassaCond[k], 5, 2));
    t.rigaValore(QStringLiteral("Baricentro masse YM..............m: "), lung.formatReal(r.YmassaCond[k], 5, 2));
    t.rigaValore(QStringLiteral("Eccentricità EX..................m: "), lung.formatReal(r.Ex[k], 5, 2));
    t.rigaValore(QStringLiteral("Eccentricità EY..................m: "), lung.formatReal(r.Ey[k], 5, 2));
    t.rigaValore(QStringLiteral("Azione sismica di piano..........t: "), forze.formatReal(r.taglioPiano[k], 5, 2));
}

// Lists the live walls of one floor with their stiffnesses, which do not depend on the condition,
// and their actions under condition c.
void scriviSollecitazioni(Impaginazione& t, const MainWindow& w, const CustomGraphicFloor* piano, int c)
{
    const Formatter coeff = w.FormatCoefficienti();
    const Formatter rig = w.FormatRigidezza();
    const Formatter forze = w.FormatForze();
    const Formatter momenti = w.FormatMomenti();
    const QString sep = QStringLiteral("  ");
    const int k = c - 1;

    t.scrivi(aCapo);
    t.titolo(Ruolo::Sezione, QStringLiteral("SOLLECITAZIONI\n"));
    t.scrivi(aCapo);
    // The rules match the rows: four characters for the wall number plus six columns of two blanks
    // and seven characters make 4 + 6 x 9 = 58. A change to a field width must be carried into the
    // names, the units and both rule lengths.
    t.intestazioneTabella(QStringLiteral("Setto    Kx       Ky       TX       TY       MY       MX\n"), 58,
                          QStringLiteral("  n.     t/m      t/m        t        t       tm       tm\n"), 58);
    // Numbering restarts on each floor and follows settiVivi, so the first live wall is 1.
    int n = 0;
    for (const Tsetto* s : PercorsiReport::settiVivi(piano)) {
        const RisultatiSetto& r = s->risultati;
        // MY is written before MX, as in the column names.
        t.scrivi(coeff.formatInt(++n, 4) + sep + rig.formatReal(r.RigidX, 7, 0) + sep
                 + rig.formatReal(r.RigidY, 7, 0) + sep + forze.formatReal(r.TX[k], 7, 3) + sep
                 + forze.formatReal(r.TY[k], 7, 3) + sep + momenti.formatReal(r.MY[k], 7, 3) + sep
                 + momenti.formatReal(r.MX[k], 7, 3) + aCapo);
    }
}

}  // namespace

// Only warns: the caller goes on with the floor's sections, whose own verdicts fail it. titolo
// brings the body font back, so the lines after the heading need no font change.
void ReportWindow::avvisoPianoNonRigido(Impaginazione& t)
{
    t.regola(67);
    t.titolo(Ruolo::Intestazione, QStringLiteral("ATTENZIONE!!!\n"));
    t.scrivi(QStringLiteral("Il piano non è rigido. Per la verifica di murature armate il piano\n"));
    t.scrivi(QStringLiteral("deve essere rigido.\n"));
    t.regola(67);
}

// Writes the header and legend, then the building data, then one block per load condition, and
// last the safety indicators. Each block calls the section writers floor by floor and folds their
// results into the group's verdict.
void ReportWindow::FaiterisArmNTE2005()
{
    MainWindow* w = finestraPrincipale();
    // Both kind engines are required, not just the one in use, because the seismic flag is read
    // from each. Returning here leaves the view untouched.
    if (!w || !w->calcoliOrdinaria || !w->calcoliArmata || !w->calcoliBlocchi)
        return;
    const PXcalcoli& ordinaria = *w->calcoliOrdinaria;
    const PXcalcoli& motore = *motoreDelTipo(*w);
    const bool verticale = ordinaria.datiGenerali.sismaVerticale > 0;
    // No seismic run of either engine since the window was built: what the
    // walls hold are the vertical loads.
    const bool sismico = w->calcoliArmata->calcoloSismico || w->calcoliBlocchi->calcoloSismico;
    const bool blocchi = w->tipoStruttura == 0;
    // Section methods append to this same view, StampaVerificaDeformazioniArm through an
    // Impaginazione of its own, so the order of the calls is the order of the text.
    Impaginazione t(ui->textBrowser);

    t.scrivi(aCapo);
    t.titolo(Ruolo::Sezione, titoloEdificio(w->tipoStruttura));
    t.scrivi(aCapo);
    t.scrivi(Impaginazione::rigaNormativa(w->normativa));
    t.scrivi(aCapo);
    t.scrivi(Impaginazione::rigaDocumento(w->windowTitle()));
    t.scrivi(Impaginazione::rigaData(QDateTime::currentDateTime()));
    t.scrivi(aCapo);
    t.titolo(Ruolo::Sezione, QStringLiteral("RISULTATI\n"));
    t.scrivi(aCapo);
    t.scrivi(QStringLiteral("Significato dei simboli\n"));
    t.regola(59, QLatin1Char('_'));
    scriviLegenda(t);

    if (sismico)
        scriviEdificioSismico(t, *w, motore);
    else
        scriviEdificioVerticale(t, *w, motore);

    // One list serves both the storey actions and the floor loop, so they cover the same floors.
    // It holds indices into w->piani and leaves out null floors, which is why the loop
    // dereferences without a test.
    const QVector<int> riportati = PercorsiReport::pianiRiportati(w->piani);
    const Formatter coeff = w->FormatCoefficienti();
    // Conditions 3 and 4 exist only with the vertical earthquake.
    const int ultimoGruppo = verticale ? 4 : 2;
    for (int c = 1; c <= ultimoGruppo; ++c) {
        t.scrivi(aCapo);
        t.titolo(Ruolo::Sezione,
                 QStringLiteral("GRUPPO CONDIZIONI DI CARICO N.") + coeff.formatInt(c, 3) + aCapo);
        t.scrivi(aCapo);
        if (sismico) {
            for (const QString& riga : Impaginazione::righeDirezione(c, verticale))
                t.scrivi(riga);
            t.scrivi(aCapo);
            scriviAzioniGruppo(t, *w, motore, riportati, c);
        } else {
            scriviCombinazioneVerticale(t, c);
        }

        t.scrivi(aCapo);
        // Speaks for the whole building, from a flag read before this group's floors are written;
        // the group's own verdict comes at its end.
        if (!ordinaria.tuttoVerificato)
            t.scriviRosso(QStringLiteral("ATTENZIONE! EDIFICIO NON VERIFICATO\n"));
        else
            t.scrivi(QStringLiteral("EDIFICIO VERIFICATO\n"));
        t.scrivi(aCapo);

        // Sections can only turn this false. With no reported floor, or with the three checks
        // switched off, it stays true.
        bool gruppoVerificato = true;
        // n is the number printed in the heading, i the floor's index in piani.
        for (int n = 1; n <= riportati.size(); ++n) {
            const int i = riportati.at(n - 1);
            const CustomGraphicFloor* piano = w->piani.at(i);
            if (!piano->rigido)
                avvisoPianoNonRigido(t);
            // The floor's data and actions belong to the seismic report; otherwise the checks
            // follow directly.
            if (sismico) {
                t.scrivi(aCapo);
                t.intestazionePianoQuota(n, piano->nome, piano->quota, coeff, w->FormatLunghezza());
                scriviDatiPiano(t, *w, *piano, c);
                scriviSollecitazioni(t, *w, piano, c);
            }
            // &= evaluates its right side even when the verdict is already false, so later
            // sections are still written after a failure. A short-circuiting && with the verdict
            // first would drop them from the report.
            if (w->verificaPressoflessione)
                gruppoVerificato &= StampaProgettoArmatureNTE(piano, c);
            if (w->verificaOrtogonale)
                gruppoVerificato &= StampaVerificaPerpArmNTE(piano, c);
            // The instability section hangs on the shear switch: with shear off, block walls get
            // neither. False leaves out the extra closing blank line.
            if (w->verificaTaglio) {
                gruppoVerificato &= StampaVerificaTaglioArmNTE(piano, c);
                if (blocchi)
                    gruppoVerificato &= StampaVerificaInstabilitaArmNTE(piano, c, false);
            }
            // Takes the index in piani, not the running number, since the storey height is found
            // by searching for the floor below in that list.
            StampaVerificaDeformazioniArm(i, c);
        }

        // The drift verdicts are the serviceability state's own and do not
        // enter the group's.
        t.scrivi(aCapo);
        t.scrivi(QStringLiteral("Condizione di carico n.") + coeff.formatInt(c, 2) + aCapo);
        t.scrivi(gruppoVerificato ? QStringLiteral(" VERIFICATA\n") : QStringLiteral(" NON VERIFICATA!\n"));
    }

    StampaIndicatoriSicurezza();
}

void ReportWindow::StampaVerificaDeformazioniArm(int indicePiano, int c)
{
    MainWindow* w = finestraPrincipale();
    // The ordinary engine is needed for the storey height, the other two for the choice of the
    // drift limit. The range tests keep c - 1 and the floor index inside their arrays, but a null
    // floor is not caught, so pass indices from pianiRiportati.
    if (!w || !w->calcoliOrdinaria || !w->calcoliArmata || !w->calcoliBlocchi || c < 1 || c > 4
        || indicePiano < 0 || indicePiano >= w->piani.size())
        return;
    const CustomGraphicFloor* piano = w->piani.at(indicePiano);
    const Formatter lunghezze = w->FormatLunghezza();
    Impaginazione t(ui->textBrowser);

    t.scrivi(aCapo);
    t.titolo(Ruolo::Sezione, QStringLiteral("VERIFICA ALLO STATO LIMITE D'ESERCIZIO\n"));
    t.scrivi(aCapo);

    const double d = piano->risultati.deformazionePiano[c - 1];
    const double h = altezzaInterpiano(*w, indicePiano);
    // Both lengths are in metres: d = 0.006 and h = 3.0 give 0.002, shown as 0.00200, while the
    // lines below show 6.0000 and 3000.00 mm. A zero height gives infinity or, with zero drift,
    // not a number, and neither passes the check.
    const double rapporto = d / h;
    t.rigaValore(QStringLiteral("Deformazione max del piano (d)....mm: "),
                 Impaginazione::millimetri(lunghezze, d, 10, 4));
    t.rigaValore(QStringLiteral("Altezza del piano (h) ............mm: "),
                 Impaginazione::millimetri(lunghezze, h, 10, 2));
    t.rigaValore(QStringLiteral("Rapporto d/h .......................: "), lunghezze.formatReal(rapporto, 10, 5));
    // The unrounded ratio is judged, not the five decimals printed: against a limit of 0.003, a
    // ratio of 0.002998 prints as 0.00300 and still passes.
    t.verificaSpostamento(rapporto, motoreDelTipo(*w)->limiteSpostamento, lunghezze);
    t.scrivi(aCapo);
}
