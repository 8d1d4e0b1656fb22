// The in-plane compression-bending check of the walls, after the linear
// and after the non-linear analysis of ordinary masonry.
#include "report/reportwindow.h"
#include "ui_reportwindow.h"

#include "app/mainwindow.h"
#include "engine/pxcalcoliordinaria.h"
#include "model/customgraphicfloor.h"
#include "model/formatter.h"
#include "model/tsetto.h"
#include "report/impaginazione.h"
#include "report/percorsireport.h"

namespace {

// Both checks below open through this helper, so their headings stay alike. The shear report has a
// helper of the same name with other spacing; the unnamed namespaces keep the two apart at link
// time.
void apriSezione(Impaginazione& testo)
{
    testo.scrivi(QStringLiteral("\n"));
    testo.scrivi(QStringLiteral("\n"));
    testo.titolo(Impaginazione::Ruolo::Sezione, QStringLiteral("VERIFICA A PRESSOFLESSIONE\n"));
}

}  // namespace

// Reports the linear check from values already held in the floors and walls: no moment or factor
// is worked out here. Each reported floor gets a heading, one line per wall and the two lines of
// its minimum.
void ReportWindow::StampaVerificaComplNTE()
{
    int c = 0;
    MainWindow* w = finestraInCondizione(c);
    if (!w)
        return;
    const Formatter coefficienti = w->FormatCoefficienti();
    const Formatter forze = w->FormatForze();
    const Formatter momenti = w->FormatMomenti();
    const Formatter pressioni = w->FormatPressione();
    Impaginazione testo(ui->textBrowser);

    apriSezione(testo);
    // Counts the floors printed, not their places in the list. If pianiRiportati yields the places
    // 0 and 2, the headings carry 1 and 2, while i still picks the floor.
    int numero = 0;
    for (int i : PercorsiReport::pianiRiportati(w->piani)) {
        const CustomGraphicFloor* piano = w->piani[i];
        testo.intestazionePianoVerifica(++numero, 1, coefficienti);
        testo.intestazioneTabella(
            QStringLiteral("Setto         N          M  Sigma medio    M Ultimo       cs\n"), 61,
            QStringLiteral("  n.           t          tm        t/mq          tm\n"), 61);

        // Wall numbers restart at 1 on each floor and follow the order of settiVivi.
        int m = 0;
        for (const Tsetto* setto : PercorsiReport::settiVivi(piano)) {
            ++m;
            const RisultatiSetto& r = setto->risultati;
            const DatiPressoflessione& d = r.datiPressoflessione;
            // The star depends on the stored factor alone: 0.999 is marked, exactly 1.0 is not.
            // The non-linear table uses another limit and also weighs the result of the whole
            // floor.
            testo.scrivi(coefficienti.formatInt(m, 4) + QStringLiteral("  ")
                         + forze.formatReal(r.N[c], 11, 3)
                         + momenti.formatReal(d.MPressoflessione[c], 11, 3)
                         + pressioni.formatReal(d.sigmaPressoflessione[c], 12, 2)
                         + momenti.formatReal(d.MUltimoPressoflessione[c], 12, 2)
                         + coefficienti.formatReal(r.CsPressoflessione[c], 9, 3)
                         + (r.CsPressoflessione[c] < 1.0 ? QStringLiteral(" *\n")
                                                         : QStringLiteral("\n")));
        }
        testo.scrivi(QStringLiteral("\n"));

        // The minimum comes from the floor's stored results and is not gathered in the loop above,
        // so a change to which walls are listed does not change it.
        const MinimiPiano& minimi = piano->risultati.minimiPiano;
        testo.rigaValore(QStringLiteral("Coefficiente di sicurezza minimo ................:"),
                         coefficienti.formatReal(minimi.minPressoflessione[c], 12, 3));
        testo.rigaValore(QStringLiteral("Relativo al setto n°................... .........:"),
                         Impaginazione::nomeSettoMinimo(piano, minimi.settoMinPressoflessione[c]));
    }
}

// Reports the same check after the non-linear analysis. Here the outcome of the floor as a whole
// takes precedence over the single walls, and no minimum is printed.
void ReportWindow::StampaVerificaComplNonLineareNTE()
{
    int c = 0;
    MainWindow* w = finestraInCondizione(c);
    if (!w)
        return;
    const Formatter coefficienti = w->FormatCoefficienti();
    const Formatter momenti = w->FormatMomenti();
    Impaginazione testo(ui->textBrowser);

    apriSezione(testo);
    int numero = 0;
    for (int i : PercorsiReport::pianiRiportati(w->piani)) {
        const CustomGraphicFloor* piano = w->piani[i];
        testo.intestazionePianoVerifica(++numero, 1, coefficienti);
        const DatiPushoverPiano& dp = piano->risultati.datiPushoverPiano;
        // Both flags of condition c have to be set. One false flag is enough to print the warning
        // and to let the wall lines carry stars.
        const bool pianoVerificato = dp.verificatoPiano[c][0] && dp.verificatoPiano[c][1];
        if (!pianoVerificato) {
            testo.avvisoPianoCollassato(QStringLiteral("Mu/m"), QStringLiteral("momenti M"));
            testo.scrivi(QStringLiteral("\n"));
        }
        testo.intestazioneTabella(
            QStringLiteral("Setto           M             M Ultimo     Mu/M\n"), 50,
            QStringLiteral("  n.            tm                   tm       \n"), 50);

        int m = 0;
        for (const Tsetto* setto : PercorsiReport::settiVivi(piano)) {
            ++m;
            const RisultatiSetto& r = setto->risultati;
            const DatiPressoflessione& d = r.datiPressoflessione;
            QString riga = coefficienti.formatInt(m, 4) + momenti.formatReal(d.MPressoflessione[c], 13, 3);
            // For a steel wall the text takes the place of both the ultimate moment and the ratio.
            // The star further down is still decided for it, from the stored factor.
            if (Impaginazione::settoInAcciaio(setto, w->materiali)) {
                riga += QStringLiteral("  Setto in acciaio equivalente");
            } else {
                riga += momenti.formatReal(d.MUltimoPressoflessione[c], 20, 2)
                        + coefficienti.formatReal(r.CsPressoflessione[c], 11, 3);
            }
            // Strict and slightly above one: a factor of 1.001 or less does not count as holding.
            // On a verified floor that has no effect, so a wall at 0.90 stays unmarked there and
            // gets its star only when the floor has failed.
            const bool regge = r.CsPressoflessione[c] > 1.001;
            riga += (regge || pianoVerificato) ? QStringLiteral("\n") : QStringLiteral(" *\n");
            testo.scrivi(riga);
        }
        testo.scrivi(QStringLiteral("\n"));
    }
}
