// Body of the report for ordinary masonry on a non-seismic site: vertical
// loads with wind (combination 1) and vertical loads alone (combination 2).
#include "report/reportwindow.h"
#include "ui_reportwindow.h"

#include <QDateTime>

#include "app/mainwindow.h"
#include "engine/pxcalcoliordinaria.h"
#include "model/formatter.h"
#include "report/impaginazione.h"
#include "report/percorsireport.h"

// Writes the whole body in one pass: heading, legend, building size and total loads, then the
// floors once for each load combination. The combination number travels as the first argument of
// the floor methods, so this path does not set the engine's cond as the seismic report does.
void ReportWindow::faiterisGenNTC2005()
{
    MainWindow* w = finestraPrincipale();
    // Without a window or its ordinary-masonry engine there is nothing to read, and the text
    // browser is left as it was.
    if (!w || !w->calcoliOrdinaria)
        return;
    // The reference is const, so this method itself only reads results that must have been
    // computed beforehand.
    const PXcalcoli& m = *w->calcoliOrdinaria;
    using Ruolo = Impaginazione::Ruolo;
    Impaginazione testo(ui->textBrowser);

    testo.intestazioneCorpo(QStringLiteral("EDIFICIO IN MURATURA ORDINARIA\n"), w->normativa,
                            w->windowTitle(), QDateTime::currentDateTime());
    testo.scrivi(QStringLiteral("Kx, ky: rigidezze in direzione X ed Y\n"
                                "TX, TY: forze in direzione X ed Y\n"
                                "MX, MY: momenti in direzione X ed Y\n"
                                "Eb  : eccentricità\n"
                                "beta: coefficiente di parzializzazione\n"
                                "l'  : lunghezza parte compressae\n"
                                "fd  : tensione rottura a taglio\n"
                                "ea  : eccentricita' accidentale\n"
                                "ea  : eccentricita' strutturale\n"
                                "ea  : eccentricita' vento\n"
                                "T   : Taglio\n"
                                "T ult: Taglio ultimo\n"));
    testo.regola(60);

    const Formatter lunghezze = w->FormatLunghezza();
    const Formatter carichi = w->FormatCarichi();
    const Formatter forze = w->FormatForze();
    testo.rigaValore(QStringLiteral("Dimensione X fabbricato................ : "),
                     lunghezze.formatReal(m.dimensioneX, 10, 3));
    testo.rigaValore(QStringLiteral("Dimensione Y fabbricato................ : "),
                     lunghezze.formatReal(m.dimensioneY, 10, 3));
    // Condition 1 carries the reduced live loads that go with the wind.
    testo.rigaValore(QStringLiteral("Peso totale dell'edificio.........t: "),
                     carichi.formatReal(m.totaliSismici.pesoTotaleEdificio[0], 5, 2));
    // The wind totals have one value per direction and no condition index, unlike the weight
    // above, because only combination 1 includes wind.
    testo.rigaValore(QStringLiteral("Azione orizzontale totale X.......t: "),
                     forze.formatReal(m.totaliVento.forzaVentoX, 5, 2));
    testo.rigaValore(QStringLiteral("Azione orizzontale totale Y.......t: "),
                     forze.formatReal(m.totaliVento.forzaVentoY, 5, 2));

    // The list holds positions in w->piani and not printed floor numbers. It is built once, so
    // both combinations cover the same floors in the same order.
    const QVector<int> riportati = PercorsiReport::pianiRiportati(w->piani);

    testo.scrivi(QStringLiteral("\n"));
    testo.titolo(Ruolo::Titolo,
                 QStringLiteral("COMBINAZIONE DI CARICO 1 = 1.3 G1 + 1.5 G2 + 1.5 V + 1.5Q  eps\n"));
    testo.scrivi(QStringLiteral("Carichi permanenti + Vento + Accidentale ridotto\n"));
    testo.regola(86);
    // Each floor gets its wind actions and then its checks before the next floor starts, which
    // keeps a floor's cause and outcome together.
    for (int i : riportati) {
        StampaAzioni1Vento(1, i);
        StampaVerifiche1NTE2005(1, i);
    }

    testo.scrivi(QStringLiteral("\n"));
    testo.titolo(Ruolo::Titolo, QStringLiteral("COMBINAZIONE DI CARICO 2 = 1.3 G1 + 1.5 G2 + 1.5 Q\n"));
    testo.scrivi(QStringLiteral("Carichi permanenti + Accidentale\n"));
    testo.regola(69);
    testo.scrivi(QStringLiteral("\n"));
    // There is no wind in this combination, so the wind actions are left out and only the checks
    // are written.
    for (int i : riportati)
        StampaVerifiche1NTE2005(2, i);
}
