// The serviceability drift check of the ordinary-masonry seismic report
// after a linear analysis.
#include "report/reportwindow.h"
#include "ui_reportwindow.h"

#include "app/mainwindow.h"
#include "engine/pxcalcoliordinaria.h"
#include "model/customgraphicfloor.h"
#include "model/formatter.h"
#include "report/impaginazione.h"
#include "report/percorsireport.h"

// Writes, floor by floor, the drift d, the storey height h and their ratio, and has the ratio
// judged against the engine's displacement limit. It goes on only for tipoCalcolo 1, so after
// another kind of analysis not even the heading appears. The condition c is used as an array index
// just as it stands, without the c - 1 of the sections that take a condition number. Nothing is
// returned, so the outcome of the check stays in the text.
void ReportWindow::StampaVerificaDeformazioni()
{
    int c = 0;
    MainWindow* w = finestraInCondizione(c);
    if (!w)
        return;
    const PXcalcoliOrdinaria& motore = *w->calcoliOrdinaria;
    // After a non-linear analysis each rigid floor carries its own drift
    // block among its pushover results.
    if (motore.datiGenerali.tipoCalcolo != 1)
        return;

    const Formatter coefficienti = w->FormatCoefficienti();
    const Formatter lunghezze = w->FormatLunghezza();
    Impaginazione testo(ui->textBrowser);

    testo.scrivi(QStringLiteral("\n"));
    testo.titolo(Impaginazione::Ruolo::Sezione,
                 QStringLiteral("VERIFICA ALLO STATO LIMITE D'ESERCIZIO\n"));
    testo.scrivi(QStringLiteral("\n"));

    int numero = 0;
    // i is the position in w->piani, which altezzaInterpiano needs to find the storey. numero
    // counts the reported floors from 1, so the two part as soon as a floor is left out.
    for (int i : PercorsiReport::pianiRiportati(w->piani)) {
        const CustomGraphicFloor* piano = w->piani[i];
        ++numero;
        testo.scrivi(QStringLiteral("PIANO n° ") + coefficienti.formatInt(numero, 3)
                     + QStringLiteral(" - ") + piano->nome + QStringLiteral("\n"));
        testo.scrivi(QStringLiteral("\n"));

        const double h = altezzaInterpiano(*w, i);
        const double d = piano->risultati.deformazionePiano[c];

        testo.rigaValore(QStringLiteral("Deformazione max del piano (d)....mm: "),
                         Impaginazione::millimetri(coefficienti, d, 10, 4));
        testo.rigaValore(QStringLiteral("Altezza del piano (h) ............mm: "),
                         Impaginazione::millimetri(lunghezze, h, 10, 2));
        // The ratio is taken from the stored values, not from the millimetre texts above, so
        // rounding in the print does not reach the check. It needs d and h in the same unit: d =
        // 0.006 and h = 3.0 give 0.002, shown as 0.00200.
        const double rapporto = d / h;
        testo.rigaValore(QStringLiteral("Rapporto d/h .......................: "),
                         coefficienti.formatReal(rapporto, 10, 5));
        testo.verificaSpostamento(rapporto, motore.limiteSpostamento, lunghezze);
        testo.scrivi(QStringLiteral("\n"));
    }
}
