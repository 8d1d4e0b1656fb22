// The overturning check of the external walls.
#include "report/reportwindow.h"
#include "ui_reportwindow.h"

#include <algorithm>
#include <cmath>

#include "app/mainwindow.h"
#include "engine/pxcalcoliordinaria.h"
#include "model/customgraphicfloor.h"
#include "model/formatter.h"
#include "model/tsetto.h"
#include "report/impaginazione.h"
#include "report/percorsireport.h"

// Prints the stored overturning results floor by floor. The section title is repeated inside the
// loop, so each floor opens a section of its own, unlike the bending and shear reports, which
// print their title once.
void ReportWindow::StampaRibaltamento()
{
    int c = 0;
    MainWindow* w = finestraInCondizione(c);
    if (!w)
        return;
    const Formatter coefficienti = w->FormatCoefficienti();
    const Formatter momenti = w->FormatMomenti();
    Impaginazione testo(ui->textBrowser);

    int numero = 0;
    for (int i : PercorsiReport::pianiRiportati(w->piani)) {
        const CustomGraphicFloor* piano = w->piani[i];
        testo.scrivi(QStringLiteral("\n"));
        testo.titolo(Impaginazione::Ruolo::Sezione, QStringLiteral("VERIFICA A RIBALTAMENTO\n"));
        // The number is raised before the test for external walls, so a floor that ends up without
        // a table still has its heading and uses up a number.
        testo.intestazionePianoVerifica(++numero, 3, coefficienti);
        testo.scrivi(QStringLiteral("\n"));

        // Only a wall on the outside of the building can overturn out of
        // it; the internal walls keep their numbers but get no line.
        const QVector<Tsetto*> setti = PercorsiReport::settiVivi(piano);
        // none_of is also true for an empty list, so a floor with no walls to list stops here as
        // well, before the table header and the minimum lines.
        if (std::none_of(setti.begin(), setti.end(), [](const Tsetto* s) { return s->esterno; }))
            continue;

        testo.intestazioneTabella(
            QStringLiteral("Setto Momento Ribaltante Momento Resistente  Coef.Sicur\n"), 56,
            QStringLiteral("  n.                   tm                 tm\n"), 56);
        int m = 0;
        for (const Tsetto* setto : setti) {
            // Counted before the internal walls are skipped: for walls that are internal,
            // external, external, the two lines printed are numbered 2 and 3.
            ++m;
            if (!setto->esterno)
                continue;
            const RisultatiSetto& r = setto->risultati;
            // Moments and factor are shown as magnitudes, so the sense of the overturning is not
            // visible in the table: a stored -3.2 appears as 3.2.
            testo.scrivi(coefficienti.formatInt(m, 4) + QStringLiteral("  ")
                         + momenti.formatReal(std::fabs(r.datiRibaltamento.momentoRibaltante[c]), 19, 3)
                         + momenti.formatReal(std::fabs(r.datiRibaltamento.momentoResistente[c]), 19, 3)
                         + coefficienti.formatReal(std::fabs(r.CsRibaltamento[c]), 12, 3)
                         + QStringLiteral("\n"));
        }
        testo.scrivi(QStringLiteral("\n"));

        const MinimiPiano& minimi = piano->risultati.minimiPiano;
        // Taken as a magnitude like the factors in the table, so that the two can be compared.
        testo.rigaValore(QStringLiteral("Coeff. sicurezza minimo verifica a ribaltamento :"),
                         coefficienti.formatReal(std::fabs(minimi.minRibaltamento[c]), 12, 3));
        testo.rigaValore(QStringLiteral("Riferito al setto n°..........................  :"),
                         Impaginazione::nomeSettoMinimo(piano, minimi.settoMinRibaltamento[c]));
    }
}
