// Sections of the non-seismic ordinary-masonry report: the wind actions of a
// floor and the checks of its walls under wind and under vertical loads.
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

using Ruolo = Impaginazione::Ruolo;

// N within N Ultimo; a comparison with a value that is no number fails.
bool entroUltimo(double N, double NUltimo)
{
    // The limit itself still passes: N = 12.0 against N Ultimo = 12.0 is within.
    return N <= NUltimo;
}

// Both endings have two characters before the line break, so marked and unmarked lines are equally
// long.
QString segno(bool verificato)
{
    return verificato ? QStringLiteral("  \n") : QStringLiteral(" *\n");
}

// Prints the title of a check and the actions it is made for. The column header is left to the
// caller, since the tables that follow differ in columns and width.
void apriVerifica(Impaginazione& testo, const QString& titolo, const QString& azioni)
{
    testo.titolo(Ruolo::Sezione, titolo);
    testo.scrivi(QStringLiteral("\n"));
    testo.scrivi(azioni);
    testo.scrivi(QStringLiteral("\n"));
}

// Compression-bending under the vertical loads of combination c (0 or 1)
// at the base section of every wall, the column headed "Ev" showing the
// in-plane eccentricity; false when any wall exceeds its N Ultimo. The two
// combinations do not share the format of the N Ultimo column: the caller
// hands it in.
bool tabellaCarichiVerticali(Impaginazione& testo, const QVector<Tsetto*>& setti, int c,
                             const MainWindow& w, const Formatter& formatoUltimo)
{
    const Formatter coefficienti = w.FormatCoefficienti();
    const Formatter lunghezze = w.FormatLunghezza();
    const Formatter forze = w.FormatForze();
    const Formatter pressioni = w.FormatPressione();
    testo.scrivi(QStringLiteral(" n.      Ea      Es      Ev        N   Sigma medio N Ultimo  *\n"));
    testo.regola(62);
    bool verificato = true;
    int numero = 0;
    for (const Tsetto* s : setti) {
        const RisultatiSetto& r = s->risultati;
        // This outcome is worked out here from the two values shown in the row, unlike the
        // normal-wind and shear tables, which take a flag stored with the wall.
        const bool ok = entroUltimo(r.N[c], r.datiOrtogonale.sforzoUltimoOrt[c]);
        // The result is only gathered and the loop never stops early, so the walls after a failing
        // one are still listed.
        verificato = verificato && ok;
        testo.scrivi(coefficienti.formatInt(++numero, 3) + QStringLiteral("  ")
                     + lunghezze.formatReal(r.Ea[c][2], 6, 4) + QStringLiteral("  ")
                     + lunghezze.formatReal(r.Es[c][2], 6, 4) + QStringLiteral("  ")
                     + lunghezze.formatReal(r.Eb[c][2], 6, 4) + QStringLiteral("  ")
                     + forze.formatReal(r.N[c], 7, 3) + QStringLiteral("  ")
                     + pressioni.formatReal(r.datiOrtogonale.sigmaMediaOrt[c], 12, 3) + QStringLiteral("  ")
                     + formatoUltimo.formatReal(r.datiOrtogonale.sforzoUltimoOrt[c], 7, 3) + QStringLiteral("  ")
                     + segno(ok));
    }
    return verificato;
}

} // namespace

// Prints the actions of one floor for condition k. It does not ask for calcoliOrdinaria, as
// StampaVerifiche1NTE2005 does, because it reads only results held by the floor and its walls.
void ReportWindow::StampaAzioni1Vento(int k, int indicePiano)
{
    MainWindow* w = finestraPrincipale();
    // The order matters: w is tested before the list of floors is read through it, and the index
    // before it is used. The bounds on k keep c within 0 to 3 below.
    if (!w || indicePiano < 0 || indicePiano >= w->piani.size() || k < 1 || k > 4)
        return;
    const CustomGraphicFloor* piano = w->piani[indicePiano];
    if (!piano)
        return;
    const int c = k - 1;
    const RisultatiPiano& rp = piano->risultati;
    const Formatter coefficienti = w->FormatCoefficienti();
    const Formatter lunghezze = w->FormatLunghezza();
    const Formatter carichi = w->FormatCarichi();
    const Formatter rigidezze = w->FormatRigidezza();
    const Formatter forze = w->FormatForze();
    const Formatter momenti = w->FormatMomenti();
    Impaginazione testo(ui->textBrowser);

    testo.scrivi(QStringLiteral("\n"));
    testo.titolo(Ruolo::Titolo, QStringLiteral("AZIONI DI PIANO\n"));
    testo.scrivi(QStringLiteral("\n"));
    // This report numbers a floor by its place in the list, deleted floors
    // included.
    testo.intestazionePianoQuota(indicePiano + 1, piano->nome, piano->quota, coefficienti, lunghezze);
    // The weight, the stiffness centre and the horizontal actions of the floor do not depend on c,
    // so they read the same whichever k is asked for.
    testo.rigaValore(QStringLiteral("Peso totale di piano....................t:  "),
                     carichi.formatReal(rp.pesoTotalePiano[0], 5, 2));
    testo.rigaValore(QStringLiteral("Baricentro rigidezze XR.................m:  "),
                     rigidezze.formatReal(rp.Xrigid, 5, 2));
    testo.rigaValore(QStringLiteral("Baricentro rigidezze YR.................m:  "),
                     rigidezze.formatReal(rp.Yrigid, 5, 2));
    testo.rigaValore(QStringLiteral("Azione orizzontale di piano X...........t:  "),
                     lunghezze.formatReal(rp.VX, 5, 2));
    testo.rigaValore(QStringLiteral("Azione orizzontale di piano Y...........t:  "),
                     lunghezze.formatReal(rp.VY, 5, 2));

    testo.scrivi(QStringLiteral("\n"));
    testo.titolo(Ruolo::Sezione, QStringLiteral("AZIONI SUI SETTI\n"));
    testo.scrivi(QStringLiteral("\n"));
    testo.intestazioneTabella(QStringLiteral("Setto        Kx         Ky      TX      TY       MX       MY\n"), 62,
                              QStringLiteral("  n.         t/m        t/m       t       t      t/m      t/m\n"), 62);
    // Walls are counted among those settiVivi returns, whereas the floor number above is the place
    // in the full list.
    int numero = 0;
    for (const Tsetto* s : PercorsiReport::settiVivi(piano)) {
        const RisultatiSetto& r = s->risultati;
        // The stiffnesses are stored once per wall, while shears and moments are taken for
        // condition c: with k = 3 the row shows TX[2], TY[2], MX[2] and MY[2].
        testo.scrivi(coefficienti.formatInt(++numero, 4) + QStringLiteral("  ")
                     + rigidezze.formatReal(r.RigidX, 10, 0) + QLatin1Char(' ')
                     + rigidezze.formatReal(r.RigidY, 10, 0) + QLatin1Char(' ') + forze.formatReal(r.TX[c], 7, 2)
                     + QLatin1Char(' ') + forze.formatReal(r.TY[c], 7, 2) + QLatin1Char(' ')
                     + momenti.formatReal(r.MX[c], 8, 2) + QLatin1Char(' ') + momenti.formatReal(r.MY[c], 8, 2)
                     + QLatin1Char('\n'));
    }
    testo.scrivi(QStringLiteral("\n"));
}

// Prints the wall checks of one floor. With k = 1 there are three tables: bending under normal
// wind, bending under parallel wind and shear. With k = 2 there is one, for vertical loads. They
// share one result, which decides the verdict at the end.
void ReportWindow::StampaVerifiche1NTE2005(int k, int indicePiano)
{
    MainWindow* w = finestraPrincipale();
    // calcoliOrdinaria is only tested, never read through: if it is null, nothing is printed, not
    // even the title.
    if (!w || !w->calcoliOrdinaria || indicePiano < 0 || indicePiano >= w->piani.size())
        return;
    const CustomGraphicFloor* piano = w->piani[indicePiano];
    if (!piano)
        return;
    const Formatter coefficienti = w->FormatCoefficienti();
    const Formatter lunghezze = w->FormatLunghezza();
    const Formatter forze = w->FormatForze();
    const Formatter momenti = w->FormatMomenti();
    const Formatter pressioni = w->FormatPressione();
    // Fetched once and used for all the tables, so a wall has the same number in each of them.
    const QVector<Tsetto*> setti = PercorsiReport::settiVivi(piano);
    Impaginazione testo(ui->textBrowser);

    testo.scrivi(QStringLiteral("\n"));
    testo.titolo(Ruolo::Titolo, QStringLiteral("VERIFICHE SETTI\n"));
    testo.scrivi(QStringLiteral("\n"));

    // Any wall that fails any of the floor's tables fails the floor.
    bool verificato = true;

    if (k == 1) {
        apriVerifica(testo, QStringLiteral("Verifica a pressoflessione\n"),
                     QStringLiteral("Azioni: Carico Perman.+ Vento normale alle pareti\n"));
        testo.regola(71);
        testo.scrivi(QStringLiteral("  n.      Ea      Es      Ev        N         M Sigma medio N Ultimo  *\n"));
        testo.regola(71);
        int numero = 0;
        for (const Tsetto* s : setti) {
            const RisultatiSetto& r = s->risultati;
            // The wind bends an external wall most at mid-height.
            const int sezione = s->esterno ? 1 : 2;
            // The outcome is the stored flag, not a comparison of the N and N Ultimo printed in
            // this row.
            const bool ok = r.verificatoVentoNormale;
            verificato = verificato && ok;
            // One section index serves the three eccentricities and N, so those columns describe
            // the same section: 1 for an external wall, 2 for an internal one. The moment, the
            // mean stress and N Ultimo have no section index and are read for combination 0.
            testo.scrivi(coefficienti.formatInt(++numero, 4) + QStringLiteral("  ")
                         + lunghezze.formatReal(r.Ea[0][sezione], 6, 3) + QStringLiteral("  ")
                         + lunghezze.formatReal(r.Es[0][sezione], 6, 3) + QStringLiteral("  ")
                         + lunghezze.formatReal(r.Ev[0][sezione], 6, 3) + QStringLiteral("  ")
                         + forze.formatReal(r.NSezione[0][sezione], 7, 3) + QStringLiteral("  ")
                         + momenti.formatReal(r.datiPressoflessione.MPressoflessione[0], 8, 3)
                         + QStringLiteral("  ") + pressioni.formatReal(r.datiOrtogonale.sigmaMediaOrt[0], 10, 2)
                         + QStringLiteral("  ") + lunghezze.formatReal(r.datiOrtogonale.sforzoUltimoOrt[0], 7, 2)
                         + segno(ok));
        }

        // Shared by the next two checks, bending and shear, which are made for the same actions.
        const QString ventoParallelo =
            QStringLiteral("Azioni: Carico Perman.+ accidentale + Vento parallelo alle pareti\n");
        testo.scrivi(QStringLiteral("\n"));
        apriVerifica(testo, QStringLiteral("Verifica a pressoflessione\n"), ventoParallelo);
        // The call has to stand to the left of &&. With the operands swapped, a failure in the
        // first table would short-circuit the expression, and this table would not be printed at
        // all.
        verificato = tabellaCarichiVerticali(testo, setti, 0, *w, pressioni) && verificato;

        testo.scrivi(QStringLiteral("\n"));
        apriVerifica(testo, QStringLiteral("Verifica a taglio\n"), ventoParallelo);
        testo.scrivi(QStringLiteral(" n.      Eb   Beta   Area      T         T ult      cs   *\n"));
        testo.scrivi(QStringLiteral("          m   l'/l     m2      t             t\n"));
        testo.regola(58);
        // The counter still holds the number of walls from the first table. Without the reset, the
        // shear rows of a floor with 8 walls would start at 9.
        numero = 0;
        for (const Tsetto* s : setti) {
            const RisultatiSetto& r = s->risultati;
            const DatiTaglio& d = r.datiTaglio[0];
            // Irregular masonry is checked for diagonal cracking, where the
            // in-plane eccentricity and the compressed part play no role.
            const bool irregolare = Impaginazione::muraturaIrregolare(s, w->materiali);
            // Nothing acting leaves the factor at the engine's "no limit".
            const double cs = r.CsTaglio[0];
            // Written as a negated comparison so that NaN is caught too: NaN <= limit is false,
            // and the negation makes it true. Such a wall shows dashes, as one with a huge or
            // infinite factor does.
            const bool senzaFattore = !(std::fabs(cs) <= Impaginazione::sogliaValoreEnorme);
            // The stored flag alone decides. A wall whose factor is shown as dashes can still pass
            // or fail the floor.
            verificato = verificato && d.verificato;
            // The replacement texts are as wide as the numbers they stand for: "Verif." fills the
            // 6 of the eccentricity, " diag" the 5 of Beta and "  --- " the 6 of the factor. The
            // slots 1, 3, 0 and 4 are Beta, area, acting shear and ultimate shear.
            testo.scrivi(coefficienti.formatInt(++numero, 3) + QStringLiteral("  ")
                         + (irregolare ? QStringLiteral("Verif.") : lunghezze.formatReal(r.Eb[0][0], 6, 4))
                         + QStringLiteral("  ")
                         + (irregolare ? QStringLiteral(" diag") : coefficienti.formatReal(d.slot[1], 5, 3))
                         + QStringLiteral("  ") + coefficienti.formatReal(d.slot[3], 5, 3) + QStringLiteral("  ")
                         + forze.formatReal(d.slot[0], 5, 2) + QStringLiteral("  ")
                         + pressioni.formatReal(d.slot[4], 12, 2) + QStringLiteral("  ")
                         + (senzaFattore ? QStringLiteral("  --- ") : coefficienti.formatReal(cs, 6, 2))
                         + QStringLiteral("  ") + segno(d.verificato));
        }
    } else if (k == 2) {
        testo.scrivi(QStringLiteral("\n"));
        apriVerifica(testo, QStringLiteral("Verifica per azioni verticali\n"),
                     QStringLiteral("Azioni: Carico Permanente + Carico Accidentale\n"));
        // Combination 1 here, where the tables for k = 1 use 0, and N Ultimo in the format of
        // forces instead of pressures. Nothing has failed yet at this point, but the same operand
        // order keeps the table printed if another check is added before it.
        verificato = tabellaCarichiVerticali(testo, setti, 1, *w, forze) && verificato;
    }

    testo.scrivi(QStringLiteral("\n"));
    testo.usa(Ruolo::Sezione);
    if (verificato)
        testo.scrivi(QStringLiteral("EDIFICIO VERIFICATO\n"));
    else
        testo.scriviRosso(QStringLiteral("EDIFICIO NON VERIFICATO\n"));
    // The body style is chosen again after the verdict, whichever of the two texts was written.
    testo.usa(Ruolo::Testo);
}
