// The in-plane shear section of reinforced masonry and formwork-block walls,
// and the slenderness section of formwork-block walls.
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

const QString aCapo = QStringLiteral("\n");

// Slots of the shear block (datiTaglio) the report reads.
constexpr int slotTuMuratura = 1;  // formwork blocks: mean pressure
constexpr int slotTuAcciaio = 2;
constexpr int slotTuUltimo = 4;
// Formwork blocks: the resistance of the bars and that of the strut, the
// smaller of which is Tu ultimo.
constexpr int slotTuStaffe = 7;
constexpr int slotTuBielle = 8;

// A value above 1e30 is the engine's "no limit" (an unbounded factor, or one
// that is not a number): hyphens right-aligned in the column, never a number
// a hundred digits long.
QString numeroOTrattini(const Formatter& f, double valore, int larghezza, int decimali)
{
    if (!(std::fabs(valore) <= Impaginazione::sogliaValoreEnorme))
        return QString(6, QLatin1Char('-')).rightJustified(larghezza);
    return f.formatReal(valore, larghezza, decimali);
}

}  // namespace

bool ReportWindow::StampaVerificaTaglioArmNTE(const CustomGraphicFloor* piano, int c)
{
    MainWindow* w = finestraPrincipale();
    if (!w || !w->calcoliOrdinaria || !piano || c < 1 || c > 4)
        return true;
    const int k = c - 1;
    const bool blocchi = w->tipoStruttura == 0;
    const Formatter coeff = w->FormatCoefficienti();
    const Formatter forze = w->FormatForze();
    const Formatter pressione = w->FormatPressione();
    // Capacity design of concrete walls: the calculation checks the
    // formwork-block wall against the acting shear amplified by (q + 1) / 2.
    const double amplificazione = (w->calcoliOrdinaria->datiGenerali.fs + 1.0) / 2.0;
    Impaginazione t(ui->textBrowser);

    t.scrivi(aCapo);
    t.titolo(Ruolo::Sezione, QStringLiteral("VERIFICA A TAGLIO\n"));
    t.scrivi(aCapo + aCapo);
    if (blocchi)
        t.intestazioneTabella(QStringLiteral("Setto      Taglio   Pressione media      Tu ultimo     cs  * \n"), 62,
                              QStringLiteral("  n.             t                 t              t          \n"), 62);
    else
        t.intestazioneTabella(QStringLiteral("Setto    Taglio  Tu muratura   Tu acciaio    Tu ultimo   * \n"), 62,
                              QStringLiteral("  n.           t            t            t \t         t    \n"), 62);

    bool verificato = true;
    int n = 0;
    QString nota;
    for (const Tsetto* s : PercorsiReport::settiVivi(piano)) {
        const RisultatiSetto& r = s->risultati;
        const DatiTaglio& d = r.datiTaglio[k];
        const double T = std::fabs(r.TX[k] * std::cos(s->angolo)) + std::fabs(r.TY[k] * std::sin(s->angolo));
        const double Tu = d.slot[slotTuUltimo];
        QString riga = coeff.formatInt(++n, 4);
        bool fallito = !piano->rigido || !d.verificato;
        if (blocchi) {
            // The factor is the one the mark is decided on: against the
            // amplified shear.
            const double Td = T * amplificazione;
            fallito = fallito || !(Tu >= Td);
            riga += forze.formatReal(T, 14, 3) + coeff.formatReal(d.slot[slotTuMuratura], 19, 3)
                    + pressione.formatReal(Tu, 14, 3) + numeroOTrattini(pressione, Tu / Td, 7, 3)
                    + (fallito ? QStringLiteral("  *\n") : QStringLiteral("  \n"));
            nota += QStringLiteral("Setto") + coeff.formatInt(n, 4) + QStringLiteral(": Tu staffe")
                    + forze.formatReal(d.slot[slotTuStaffe], 11, 3) + QStringLiteral(" t   Tu bielle")
                    + forze.formatReal(d.slot[slotTuBielle], 11, 3) + QStringLiteral(" t\n");
        } else {
            riga += forze.formatReal(T, 12, 3) + forze.formatReal(d.slot[slotTuMuratura], 13, 3)
                    + forze.formatReal(d.slot[slotTuAcciaio], 13, 3) + forze.formatReal(Tu, 13, 3)
                    + (fallito ? QStringLiteral("   *\n") : QStringLiteral("   \n"));
        }
        if (fallito)
            verificato = false;
        t.scrivi(riga);
    }
    t.scrivi(aCapo);
    if (blocchi) {
        // NTC §4.1.2.3.5.2: the table has no room for the two resistances
        // that Tu ultimo is the smaller of.
        t.scrivi(QStringLiteral("cs = Tu ultimo / (Taglio x (q+1)/2), (q+1)/2 = ")
                 + coeff.formatReal(amplificazione, 5, 3).trimmed() + aCapo);
        t.scrivi(QStringLiteral("Tu ultimo = min(Tu staffe, Tu bielle)\n"));
        t.scrivi(nota);
        t.scrivi(aCapo);
    }
    t.verdetto(verificato);
    return verificato;
}

bool ReportWindow::StampaVerificaInstabilitaArmNTE(const CustomGraphicFloor* piano, int c, bool rigaFinale)
{
    MainWindow* w = finestraPrincipale();
    if (!w || !piano || c < 1 || c > 4)
        return true;
    const int k = c - 1;
    const Formatter coeff = w->FormatCoefficienti();
    const Formatter forze = w->FormatForze();
    Impaginazione t(ui->textBrowser);

    t.scrivi(aCapo);
    t.titolo(Ruolo::Sezione, QStringLiteral("VERIFICA INSTABILITA'\n"));
    t.scrivi(aCapo);
    // The unit line says "t" under pure numbers: the report has always
    // printed it so.
    t.intestazioneTabella(QStringLiteral("Setto     N/A/fcd      lambda limite        lambda     cs  * \n"), 62,
                          QStringLiteral("  n.             t                  t             t          \n"), 62);

    bool verificato = true;
    int n = 0;
    for (const Tsetto* s : PercorsiReport::settiVivi(piano)) {
        const DatiInstabilita& d = s->risultati.datiInstabilita;
        const double cs = d.CsInstabilita[k];
        // A wall without compression cannot buckle: its unbounded factor
        // passes.
        const bool fallito = !piano->rigido || cs < 1.0;
        if (fallito)
            verificato = false;
        t.scrivi(coeff.formatInt(++n, 4) + forze.formatReal(d.rapportoNAfcd[k], 14, 3)
                 + numeroOTrattini(forze, d.snellezzaLimite[k], 19, 3)
                 + forze.formatReal(d.snellezza[k], 14, 3) + numeroOTrattini(forze, cs, 7, 3)
                 + (fallito ? QStringLiteral("  *\n") : QStringLiteral("  \n")));
    }
    t.scrivi(aCapo);
    t.verdetto(verificato);
    if (rigaFinale)
        t.scrivi(aCapo);
    return verificato;
}
