// The in-plane shear check of the walls, after the linear and after the
// non-linear analysis of ordinary masonry.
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

// Slots of a wall's shear block as the ordinary-masonry checks fill it.
constexpr int slotTaglio = 0;
constexpr int slotBeta = 1;
// Slot 2 is passed over because neither table here prints it. StampaVerifiche1NTE2005 reads the
// same block with the plain indices 0, 1, 3 and 4, so a renumbering of these constants has to be
// repeated there.
constexpr int slotArea = 3;
constexpr int slotTaglioUltimo = 4;
constexpr int slotFvd = 5;

// Ends with a blank line, which the helper of the same name in the bending report does not do.
void apriSezione(Impaginazione& testo)
{
    testo.scrivi(QStringLiteral("\n"));
    testo.titolo(Impaginazione::Ruolo::Sezione, QStringLiteral("VERIFICA A TAGLIO DEI SETTI\n"));
    testo.scrivi(QStringLiteral("\n"));
}

// Unlike the other checks' tables, the shear tables open with a rule and
// keep the names and the units together.
void testataTabella(Impaginazione& testo, const QString& nomi, const QString& unita, int larghezza)
{
    testo.scrivi(QStringLiteral("\n"));
    // One width serves the rules above and below the column names. The caller passes it by hand,
    // 63 and 39 in this file, so it has to be changed along with the header texts.
    testo.regola(larghezza);
    testo.scrivi(nomi);
    testo.scrivi(unita);
    testo.regola(larghezza);
}

}  // namespace

// Prints the linear shear check and closes each floor with a verdict gathered from its own wall
// lines, not read from the floor's results.
void ReportWindow::StampaVerificaTaglio()
{
    int c = 0;
    MainWindow* w = finestraInCondizione(c);
    if (!w)
        return;
    const Formatter coefficienti = w->FormatCoefficienti();
    const Formatter lunghezze = w->FormatLunghezza();
    const Formatter forze = w->FormatForze();
    Impaginazione testo(ui->textBrowser);

    apriSezione(testo);
    int numero = 0;
    for (int i : PercorsiReport::pianiRiportati(w->piani)) {
        const CustomGraphicFloor* piano = w->piani[i];
        testo.intestazionePianoVerifica(++numero, 3, coefficienti);
        testataTabella(testo,
                       QStringLiteral("  n.      Eb   Beta  Area     fvd        T   T ult       cs  *\n"),
                       QStringLiteral("           m   l'/l    m2    t/m2        t       t\n"), 63);

        // One unverified wall turns this false and nothing turns it back until the next floor.
        // With no walls to list it stays true.
        bool pianoVerificato = true;
        int m = 0;
        for (const Tsetto* setto : PercorsiReport::settiVivi(piano)) {
            ++m;
            const RisultatiSetto& r = setto->risultati;
            const DatiTaglio& t = r.datiTaglio[c];
            QString riga = coefficienti.formatInt(m, 4);
            if (Impaginazione::muraturaIrregolare(setto, w->materiali)) {
                // The diagonal-cracking rule has no eccentricity and no
                // partialisation: one text the width of both columns.
                riga += QStringLiteral(" Taglio diag.   ");
            } else {
                // The fixed text of the other branch has 16 characters, and the fields here add up
                // to the same: 2 + 6 + 2 + 5 + 1. A new width on one side needs the same change on
                // the other, or the columns after it shift.
                riga += QStringLiteral("  ") + lunghezze.formatReal(r.Eb[c][0], 6, 4)
                        + QStringLiteral("  ") + coefficienti.formatReal(t.slot[slotBeta], 5, 3)
                        + QStringLiteral(" ");
            }
            // The columns do not follow the order of the slots: area (3), fvd (5), acting shear
            // (0), ultimate shear (4), then the factor, which is kept outside the block.
            riga += coefficienti.formatReal(t.slot[slotArea], 5, 3)
                    + forze.formatReal(t.slot[slotFvd], 8, 2) + QStringLiteral("   ")
                    + forze.formatReal(t.slot[slotTaglio], 6, 2) + QStringLiteral("  ")
                    + forze.formatReal(t.slot[slotTaglioUltimo], 6, 2)
                    + coefficienti.formatReal(r.CsTaglio[c], 9, 2);
            // The mark follows the stored flag, not a comparison of the printed shears or factor,
            // and the same flag feeds the verdict of the floor.
            if (t.verificato) {
                riga += QStringLiteral("    \n");
            } else {
                riga += QStringLiteral("  *\n");
                pianoVerificato = false;
            }
            testo.scrivi(riga);
        }
        testo.scrivi(QStringLiteral("\n"));
        testo.verdetto(pianoVerificato);
    }
}

// Prints the shear check after the non-linear analysis. The floor's outcome is read before its
// table rather than gathered from it, so there is no closing verdict; a failed floor is announced
// by a warning above the table instead.
void ReportWindow::StampaVerificaTaglioNonLineare()
{
    int c = 0;
    MainWindow* w = finestraInCondizione(c);
    if (!w)
        return;
    const Formatter coefficienti = w->FormatCoefficienti();
    const Formatter forze = w->FormatForze();
    Impaginazione testo(ui->textBrowser);

    apriSezione(testo);
    int numero = 0;
    for (int i : PercorsiReport::pianiRiportati(w->piani)) {
        const CustomGraphicFloor* piano = w->piani[i];
        testo.intestazionePianoVerifica(++numero, 3, coefficienti);
        const DatiPushoverPiano& dp = piano->risultati.datiPushoverPiano;
        // The same pair of flags as in the non-linear bending check, so both reports call the same
        // floors failed.
        const bool pianoVerificato = dp.verificatoPiano[c][0] && dp.verificatoPiano[c][1];
        if (!pianoVerificato)
            testo.avvisoPianoCollassato(QStringLiteral("Tu/T"), QStringLiteral("forze di taglio T"));
        testataTabella(testo, QStringLiteral("  n.        T      T ultimo     Tu/T  *\n"),
                       QStringLiteral("           t             t\n"), 39);

        int m = 0;
        for (const Tsetto* setto : PercorsiReport::settiVivi(piano)) {
            ++m;
            const RisultatiSetto& r = setto->risultati;
            const DatiTaglio& t = r.datiTaglio[c];
            const double T = t.slot[slotTaglio];
            QString riga = coefficienti.formatInt(m, 4) + forze.formatReal(T, 9, 2);
            // A steel wall shows its acting shear and this text only. It is never starred here,
            // even on a failed floor.
            if (Impaginazione::settoInAcciaio(setto, w->materiali)) {
                riga += QStringLiteral(" Setto in acciaio equivalente    \n");
            } else {
                const double Tu = t.slot[slotTaglioUltimo];
                riga += forze.formatReal(Tu, 14, 2) + coefficienti.formatReal(r.CsTaglio[c], 9, 2);
                // The shear acts in either sense: the resistance is set
                // against its magnitude, as the safety factor is.
                const bool regge = Tu > std::fabs(T) + 0.0001;
                // A star needs both a failed floor and a wall that does not hold. With T = -5.00
                // and Tu = 5.00 the test is 5.00 > 5.0001, which is false: the wall is marked on a
                // failed floor and left unmarked on a verified one.
                riga += (regge || pianoVerificato) ? QStringLiteral("    \n") : QStringLiteral("  *\n");
            }
            testo.scrivi(riga);
        }
        testo.scrivi(QStringLiteral("\n"));
    }
}
