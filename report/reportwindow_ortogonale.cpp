// The check of the walls under actions perpendicular to their plane.
#include "report/reportwindow.h"
#include "ui_reportwindow.h"

#include "app/mainwindow.h"
#include "engine/pxcalcoliordinaria.h"
#include "model/customgraphicfloor.h"
#include "model/formatter.h"
#include "model/tsetto.h"
#include "report/impaginazione.h"
#include "report/percorsireport.h"

// Writes, for each reported floor, a table of its walls followed by the lowest factor, the wall it
// belongs to and the verdict. All the figures are read from the stored results at the condition
// index c; nothing is computed here.
void ReportWindow::StampaVerificaPerpNTE()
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

    testo.scrivi(QStringLiteral("\n"));
    testo.scrivi(QStringLiteral("\n"));
    testo.titolo(Impaginazione::Ruolo::Sezione,
                 QStringLiteral("VERIFICA PER AZIONI PERPENDICOLARI AI SETTI\n"));

    // Floors are numbered in the order they are printed, so a position left out of the list leaves
    // no gap in the numbers.
    int numero = 0;
    for (int i : PercorsiReport::pianiRiportati(w->piani)) {
        const CustomGraphicFloor* piano = w->piani[i];
        testo.intestazionePianoVerifica(++numero, 1, coefficienti);
        testo.intestazioneTabella(
            QStringLiteral("Setto      N      T      M Sigma med  N ultimo   Sd/g     Cs\n"), 61,
            QStringLiteral("  n.        t      t     tm      t/mq        t\n"), 61);

        // The wall count starts again on every floor and follows the order of the live walls.
        int m = 0;
        for (const Tsetto* setto : PercorsiReport::settiVivi(piano)) {
            ++m;
            const RisultatiSetto& r = setto->risultati;
            const DatiOrtogonale& o = r.datiOrtogonale;
            // The closing asterisk marks a factor below 1. The test uses the stored value and not
            // the printed text, so 0.9996 is marked although it rounds to 1.000, while exactly 1
            // is not.
            testo.scrivi(coefficienti.formatInt(m, 4) + QStringLiteral("  ")
                         + forze.formatReal(o.sforzoNormaleOrt[c], 7, 3)
                         + forze.formatReal(o.taglioOrt[c], 7, 3)
                         + momenti.formatReal(o.momentoOrt[c], 7, 3)
                         // A wall with no compressed strip left (Phi 0)
                         // has no finite mean stress nor, without axial
                         // force, a finite factor.
                         + Impaginazione::valoreOMarcatore(pressioni, o.sigmaMediaOrt[c], 10, 2)
                         + pressioni.formatReal(o.sforzoUltimoOrt[c], 10, 2)
                         + forze.formatReal(o.accelerazioneOrt[c], 7, 3)
                         + Impaginazione::valoreOMarcatore(coefficienti, r.CsOrtogonale[c], 7, 3)
                         + (r.CsOrtogonale[c] < 1.0 ? QStringLiteral(" *\n") : QStringLiteral("\n")));
        }
        testo.scrivi(QStringLiteral("\n"));

        const MinimiPiano& minimi = piano->risultati.minimiPiano;
        // The minimum comes from the floor's results and is not gathered from the rows above, so
        // it agrees with them only if both stem from the same calculation.
        const double minimo = minimi.minOrtogonale[c];
        // The lowest factor can itself lack a finite value, so it takes the same marker path as
        // the factor in the rows.
        testo.rigaValore(QStringLiteral("Coefficiente di Sicurezza minimo ................:"),
                         Impaginazione::valoreOMarcatore(coefficienti, minimo, 12, 3));
        testo.rigaValore(QStringLiteral("Relativo al setto n°.............................:"),
                         Impaginazione::nomeSettoMinimo(piano, minimi.settoMinOrtogonale[c]));
        // A minimum that is not a number passes, as its wall's line goes
        // unmarked.
        testo.verdetto(!(minimo < 1.0));
    }
}
