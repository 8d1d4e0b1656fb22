// The global check of a flexible floor in the initial values of the walls.
#include "report/reportwindow.h"
#include "ui_reportwindow.h"

#include <cmath>

#include "app/mainwindow.h"
#include "engine/pxcalcoliordinaria.h"
#include "model/customgraphicfloor.h"
#include "model/formatter.h"
#include "model/tsetto.h"
#include "report/impaginazione.h"
#include "report/percorsireport.h"

void ReportWindow::StampaPianoFlessibile(int indicePiano, int condizione, int numeroPiano)
{
    MainWindow* w = finestraPrincipale();
    if (!w || !w->calcoliOrdinaria || indicePiano < 0 || indicePiano >= w->piani.size()
        || condizione < 1 || condizione > 4)
        return;
    const CustomGraphicFloor* piano = w->piani[indicePiano];
    if (!piano)
        return;
    Impaginazione testo(ui->textBrowser);

    if (w->calcoliOrdinaria->datiGenerali.tipoCalcolo != 1) {
        testo.regola(67);
        testo.scrivi(QStringLiteral("ATTENZIONE!!!\n"));
        testo.scrivi(QStringLiteral("Per la verifica di piani flessibili il calcolo deve essere lineare\n"));
        testo.scrivi(QStringLiteral("Porre il piano rigido o cambiare tipo di calolo.\n"));
        testo.regola(67);
        return;
    }

    const Formatter coefficienti = w->FormatCoefficienti();
    const Formatter forze = w->FormatForze();
    const Formatter pressioni = w->FormatPressione();
    const int c = condizione - 1;

    testo.scrivi(QStringLiteral("VERIFICA GLOBALE PER PIANO FLESSIBILE\n"));
    testo.intestazionePianoVerifica(numeroPiano, 3, coefficienti);
    testo.scrivi(QStringLiteral("\n"));
    testo.intestazioneTabella(
        QStringLiteral("Setto          Fu          cs          Fi     Pressione\n"), 56,
        QStringLiteral("  n.             t                       t          t/mq\n"), 56);

    // Start value of the search; 0 stands for "no wall below it", which
    // leaves the wall line without a number.
    double minimo = 1000000.0;
    int settoMinimo = 0;
    int k = 0;
    for (const Tsetto* setto : PercorsiReport::settiVivi(piano)) {
        ++k;
        const RisultatiSetto& r = setto->risultati;
        const double Fu = r.datiPushoverSetto.Fu;
        // The linear analysis keeps the wall's seismic force of a flexible
        // floor in the phase-1 resisting force.
        const double Fi = r.datiPushoverSetto.Fxr[c][0];
        const double cs = std::fabs(Fu / Fi);
        // Strict: among equal factors the first wall stays; a factor that
        // is not a number changes nothing.
        if (cs < minimo) {
            minimo = cs;
            settoMinimo = k;
        }
        testo.scrivi(coefficienti.formatInt(k, 4) + QStringLiteral("  ")
                     + forze.formatReal(Fu, 12, 3) + coefficienti.formatReal(cs, 12, 3)
                     + forze.formatReal(Fi, 12, 3)
                     + pressioni.formatReal(r.N[c] / (setto->Lx * setto->Ly), 14, 3)
                     + QStringLiteral("\n"));
    }

    testo.scrivi(QStringLiteral("\n"));
    testo.rigaValore(QStringLiteral("Coefficiente di sicurezza minimo .............. :"),
                     coefficienti.formatReal(minimo, 12, 3));
    testo.rigaValore(QStringLiteral("Relativo al setto n°........................... :"),
                     settoMinimo > 0 ? coefficienti.formatInt(settoMinimo, 12) : QString());
    testo.scrivi(QStringLiteral("\n"));
}
