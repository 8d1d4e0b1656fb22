// The floor and wall results of the non-linear (pushover) analysis of
// ordinary masonry, with the capacity acceleration they give.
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

namespace {

// The phase slot a state code selects: 1 the elastic phase, any other code
// the post-elastic one, as the phase line of the report reads it.
int slotFase(int stato)
{
    // Codes such as 0, 2 or -1 all give 1, so the result can index a pair of phase values whatever
    // code the caller passes.
    return stato == 1 ? 0 : 1;
}

}  // namespace

// Writes one floor's non-linear results for the group whose index finestraInCondizione puts in c:
// weight and shear, a block for X and one for Y, then the serviceability check on d/h. The two
// state codes choose the phase from which stiffness and inertia are read. indicePiano is the
// position in w->piani, while numeroPiano is only the number printed. Besides writing text, the
// call can lower PGAclv in the engine, so it has an effect beyond the page.
void ReportWindow::StampaFase1NTE(int statoX, int statoY, int indicePiano, int numeroPiano)
{
    int c = 0;
    MainWindow* w = finestraInCondizione(c);
    // The tests run left to right, so piani is read only once there is a window and the index is
    // in range. An empty slot in the list also ends the call, before a single line is written.
    if (!w || indicePiano < 0 || indicePiano >= w->piani.size() || !w->piani[indicePiano])
        return;
    // This reference is not const because the loop below may lower PGAclv. Nothing here resets
    // that value, so the minimum carries over from one direction, floor and group to the next.
    PXcalcoliOrdinaria& motore = *w->calcoliOrdinaria;
    const CustomGraphicFloor* piano = w->piani[indicePiano];

    const Formatter coefficienti = w->FormatCoefficienti();
    const Formatter forze = w->FormatForze();
    const Formatter lunghezze = w->FormatLunghezza();
    const Formatter rigidezze = w->FormatRigidezza();
    const RisultatiPiano& rp = piano->risultati;
    const DatiPushoverPiano& dp = rp.datiPushoverPiano;
    // The same shear divides the reacting force in both directions. A shear of zero makes the
    // ratios infinite, or not a number when the force is zero too, without stopping the report.
    const double taglio = rp.taglioPiano[c];
    Impaginazione testo(ui->textBrowser);

    testo.scrivi(QStringLiteral(" \n"));
    testo.scrivi(QStringLiteral("PIANO n° ") + coefficienti.formatInt(numeroPiano, 3)
                 + QStringLiteral("  ") + piano->nome + QStringLiteral("     Quota...m: ")
                 + lunghezze.formatReal(piano->quota, 5, 2) + QStringLiteral("\n"));
    testo.regola(48);
    testo.rigaValore(QStringLiteral("Peso del piano.....................t: "),
                     forze.formatReal(rp.pesoPiano[c], 10, 2));
    testo.rigaValore(QStringLiteral("Azione sismica al piano............t: "),
                     forze.formatReal(taglio, 10, 2));
    testo.scrivi(QStringLiteral("\n"));

    // d is 0 for X and 1 for Y, and is also the last index of the force, displacement and verdict
    // arrays. The stiffness and inertia arrays take the phase f there instead. Both indexes run
    // over 0 and 1, so swapping them would compile and quietly read another figure.
    for (int d = 0; d < 2; ++d) {
        const bool inX = d == 0;
        const QString asse = inX ? QStringLiteral("X") : QStringLiteral("Y");
        const int stato = inX ? statoX : statoY;
        const int f = slotFase(stato);
        const double rigidezza = inX ? dp.rigidezzaTotaleX[c][f] : dp.rigidezzaTotaleY[c][f];
        const double inerzia = inX ? dp.momentoInerziaXCondizione[c][f]
                                   : dp.momentoInerziaYCondizione[c][f];
        const double R = dp.forzaReattivaPiano[c][d];
        // The sign of the force is dropped, so only its size counts. With R = -30 t and a shear of
        // 20 t the factor is 1.5, and with agMax = 0.2 the PGA below becomes 0.3.
        const double rapporto = std::fabs(R / taglio);
        const double pga = std::fabs(R / taglio * motore.datiGenerali.agMax);

        testo.titolo(Impaginazione::Ruolo::Sezione, QStringLiteral("DIREZIONE ") + asse
                                                        + QStringLiteral(":\n"));
        testo.rigaValore(QStringLiteral("Rigidezza totale direzione ") + asse
                             + QStringLiteral(".....t/m: "),
                         rigidezze.formatReal(rigidezza, 10, 0));
        testo.rigaValore(QStringLiteral("Momento di inerzia ") + asse
                             + QStringLiteral(".............m^4: "),
                         coefficienti.formatReal(inerzia, 10, 0));
        testo.rigaValore(QStringLiteral("Forza reattiva direzione ") + asse
                             + QStringLiteral(".........t: "),
                         forze.formatReal(R, 10, 2));
        testo.rigaValore(QStringLiteral("Spostamento direzione ") + asse
                             + QStringLiteral("...........mm: "),
                         Impaginazione::millimetri(lunghezze, dp.spostamentoAzione[c][d], 10, 2));
        // The non-linear analysis has no capacity search: the capacity at
        // the life-safety limit is the smallest PGA of the floors. A PGA
        // that is not a number, or infinite, never lowers it.
        if (motore.PGAclv > pga)
            motore.PGAclv = pga;
        testo.rigaValore(QStringLiteral("PGA clv ") + asse
                             + QStringLiteral(" ..........................: "),
                         coefficienti.formatReal(pga, 10, 3));
        testo.rigaValore(QStringLiteral("Coefficiente di sicurezza ") + asse
                             + QStringLiteral(".........: "),
                         coefficienti.formatReal(rapporto, 10, 3));
        testo.scrivi(QStringLiteral("\n"));
        // This is the same test as in slotFase, so the sentence agrees with the phase whose
        // stiffness was printed above. A change to the meaning of the codes has to reach both
        // places.
        testo.scrivi(stato == 1 ? QStringLiteral("L'azione sismica ricade in fase elastica\n")
                                : QStringLiteral("L'azione sismica ricade in fase plastica\n"));
        testo.scrivi(QStringLiteral("\n"));
        // C.7.8.1.5.4: the floor holds when its reacting force exceeds the
        // storey shear by a quarter (the applied force is at most 80 % of it).
        if (dp.verificatoPiano[c][d]) {
            testo.scrivi(QStringLiteral("Il piano è globalmente VERIFICATO in base al punto "
                                        "C.7.8.1.5.4 - Circ. 2/2/09 n. 617\n"));
            testo.scrivi(QStringLiteral("La forza applicata è <= della forza massima ridotta del 20%\n"));
        } else {
            // The verdict is read from the results and not worked out from the factor printed
            // above, so a factor over 1 can stand beside a failure. For a shear of 20 t and a
            // reacting force of 22 t the factor is 1.1, yet 80 % of 22 is 17.6, which is less than
            // 20.
            testo.scrivi(QStringLiteral("Il piano NON è globalmente VERIFICATO in base al punto "
                                        "C.7.8.1.5.4 - Circ. 2/2/09 n. 617\n"));
            testo.scrivi(QStringLiteral("La forza applicata è > della forza massima ridotta del 20%\n"));
        }
        testo.scrivi(QStringLiteral("\n"));
    }

    testo.titolo(Impaginazione::Ruolo::Sezione,
                 QStringLiteral("VERIFICA ALLO STATO LIMITE D'ESERCIZIO\n"));
    testo.scrivi(QStringLiteral("\n"));
    // The deformation has one value per condition and none per direction, which is why this check
    // stands outside the loop.
    const double dMax = rp.deformazionePiano[c];
    const double h = altezzaInterpiano(*w, indicePiano);
    testo.rigaValore(QStringLiteral("Deformazione max del piano (d)....mm:"),
                     Impaginazione::millimetri(lunghezze, dMax, 10, 4));
    testo.rigaValore(QStringLiteral("Altezza del piano (h) ............mm:"),
                     Impaginazione::millimetri(lunghezze, h, 10, 2));
    // The ratio uses the stored values and not the millimetre texts, so the rounding of the two
    // lines above does not enter it. A deformation of 0.006 over a height of 3 gives 0.002, hence
    // the five decimals.
    const double rapporto = dMax / h;
    testo.rigaValore(QStringLiteral("Rapporto d/h .......................: "),
                     lunghezze.formatReal(rapporto, 10, 5));
    testo.verificaSpostamento(rapporto, motore.limiteSpostamento, lunghezze);
    testo.scrivi(QStringLiteral("\n"));
}

// Writes the wall tables that go with StampaFase1NTE, one for X and one for Y, and must get the
// same state codes, or the walls would show another phase than their floor. It prints no floor
// name or number, so it has to follow that call directly for the reader to know which floor it
// means.
void ReportWindow::StampaFase2NTE(int statoX, int statoY, int indicePiano)
{
    int c = 0;
    MainWindow* w = finestraInCondizione(c);
    if (!w || indicePiano < 0 || indicePiano >= w->piani.size() || !w->piani[indicePiano])
        return;
    const CustomGraphicFloor* piano = w->piani[indicePiano];

    const Formatter coefficienti = w->FormatCoefficienti();
    const Formatter forze = w->FormatForze();
    const Formatter lunghezze = w->FormatLunghezza();
    const Formatter rigidezze = w->FormatRigidezza();
    // The list is taken once and walked for both directions, so a wall has the same number in the
    // X and the Y table.
    const QVector<Tsetto*> setti = PercorsiReport::settiVivi(piano);
    Impaginazione testo(ui->textBrowser);

    testo.scrivi(QStringLiteral("\n"));
    testo.titolo(Impaginazione::Ruolo::Sezione, QStringLiteral("VALORI RELATIVI AI SETTI\n"));
    testo.scrivi(QStringLiteral("\n"));

    for (int d = 0; d < 2; ++d) {
        const bool inX = d == 0;
        const int f = slotFase(inX ? statoX : statoY);
        if (!inX)
            testo.scrivi(QStringLiteral("\n"));
        testo.titolo(Impaginazione::Ruolo::Intestazione,
                     inX ? QStringLiteral("SISMA IN DIREZIONE X\n")
                         : QStringLiteral("SISMA IN DIREZIONE Y\n"));
        testo.scrivi(QStringLiteral("\n"));
        testo.intestazioneTabella(
            inX ? QStringLiteral("Setto  *       dx     dox     fix       Kx      Fxr\n")
                : QStringLiteral("Setto  *       dy     doy     fiy        Ky     Fyr\n"),
            53, QStringLiteral("  n.            mm      mm               t/m      t  \n"), 53);

        // The number is the wall's place in the list of live walls, counted from 1 and started
        // again for each direction.
        int k = 0;
        for (const Tsetto* setto : setti) {
            ++k;
            const DatiPushoverSetto& p = setto->risultati.datiPushoverSetto;
            // The flag belongs to the chosen phase as well as to the condition, so the same wall
            // can be marked in one phase and not in the other.
            const bool plastico = (inX ? p.PLX[c][f] : p.PLY[c][f]) == 1;
            // Each of the three marks is four characters long, which keeps the columns after it
            // aligned.
            QString marca = QStringLiteral("    ");
            if (plastico)
                marca = inX ? QStringLiteral("  X ") : QStringLiteral("  Y ");
            // dox and doy have neither condition nor phase index, unlike the other figures of the
            // row, since they are limits of the wall itself. They can hold a marker instead of a
            // number, so they go through valoreOMarcatore, with the factor 1000 that turns metres
            // into millimetres.
            testo.scrivi(coefficienti.formatInt(k, 4) + QStringLiteral("  ") + marca
                         + Impaginazione::millimetri(lunghezze, inX ? p.dx[c][f] : p.dy[c][f], 8, 3)
                         + Impaginazione::valoreOMarcatore(lunghezze, inX ? p.dox : p.doy, 8, 3,
                                                           1000.0)
                         + forze.formatReal(inX ? p.fix[c][f] : p.fiy[c][f], 8, 3)
                         + rigidezze.formatReal(inX ? p.Kx[c][f] : p.Ky[c][f], 10, 0)
                         + forze.formatReal(inX ? p.Fxr[c][f] : p.Fyr[c][f], 8, 2)
                         + QStringLiteral("\n"));
        }
    }
    testo.scrivi(QStringLiteral("\n"));
    testo.scrivi(QStringLiteral("\n"));
}
