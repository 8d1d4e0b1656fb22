// The compression-bending sections of reinforced masonry and formwork-block
// walls: the design of the end bars in the wall's plane, and the check out
// of its plane with the steel the wall has.
#include "report/reportwindow.h"
#include "ui_reportwindow.h"

#include <cmath>

#include "app/mainwindow.h"
#include "engine/armatura.h"
#include "engine/pxcalcoliarmata.h"
#include "model/customgraphicfloor.h"
#include "model/formatter.h"
#include "model/tsetto.h"
#include "report/impaginazione.h"
#include "report/percorsireport.h"

namespace {

using Ruolo = Impaginazione::Ruolo;

const QString aCapo = QStringLiteral("\n");
const QString dueSpazi = QStringLiteral("  ");

// The engine keeps Nu in kg and Mu in kg cm; the report shows t and t m.
constexpr double kgPerT = 1000.0;
constexpr double kgCmPerTm = 100000.0;

// The bars at both ends of the wall: the design keeps those of one end.
int ferriDoppi(double nf)
{
    return int(2.0 * nf);
}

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

bool ReportWindow::StampaProgettoArmatureNTE(const CustomGraphicFloor* piano, int c)
{
    MainWindow* w = finestraPrincipale();
    if (!w || !piano || c < 1 || c > 4)
        return true;
    const int k = c - 1;
    const bool blocchi = w->tipoStruttura == 0;
    const Formatter coeff = w->FormatCoefficienti();
    const Formatter forze = w->FormatForze();
    const Formatter momenti = w->FormatMomenti();
    Impaginazione t(ui->textBrowser);

    t.scrivi(aCapo);
    t.titolo(Ruolo::Sezione, QStringLiteral("PRESSOFLESSIONE: PROGETTO ARMATURE E VERIFICHE MATERIALI\n"));
    t.scrivi(aCapo);
    t.intestazioneTabella(QStringLiteral("Setto      N          M     As    nf  N ultimo   M ultimo   * \n"), 62,
                          QStringLiteral("  n.        t         tm    cmq               t         tm    \n"), 62);

    bool verificato = true;
    int n = 0;
    for (const Tsetto* s : PercorsiReport::settiVivi(piano)) {
        const RisultatiSetto& r = s->risultati;
        const DatiArmatura& a = r.datiArmatura;
        const double M = momentoNelPiano(r.MX[k], r.MY[k], s->angolo);
        const int doppi = ferriDoppi(a.numeroFerriEstremita[k]);
        double As = 2.0 * a.areaFerriEstremita[k];
        QString nf;
        if (blocchi) {
            As += a.areaFerriDiffusi;
            nf = coeff.formatInt(a.numeroFerriDiffusi, 3) + QLatin1Char('+') + coeff.formatInt(doppi, 2);
        } else {
            nf = coeff.formatInt(doppi, 6);
        }
        const double Mu = a.MUltimo[k] / kgCmPerTm;
        // The calculation fails the wall by bending and, for formwork
        // blocks, by crushing under the mean stress: its factor keeps the
        // smaller of the two.
        const bool fallito = !piano->rigido || M > Mu || !(r.CsPressoflessione[k] >= 1.0);
        if (fallito)
            verificato = false;
        t.scrivi(coeff.formatInt(++n, 4) + dueSpazi + forze.formatReal(r.N[k], 7, 3) + dueSpazi
                 + momenti.formatReal(M, 9, 3) + dueSpazi + coeff.formatReal(As, 5, 2) + nf + QLatin1Char(' ')
                 + forze.formatReal(a.NUltimo[k] / kgPerT, 9, 3) + dueSpazi + momenti.formatReal(Mu, 9, 3)
                 + dueSpazi + (fallito ? QStringLiteral(" * \n") : QStringLiteral("   \n")));
    }
    t.scrivi(aCapo);
    t.verdetto(verificato);
    return verificato;
}

bool ReportWindow::StampaVerificaPerpArmNTE(const CustomGraphicFloor* piano, int c)
{
    MainWindow* w = finestraPrincipale();
    if (!w || !piano || c < 1 || c > 4)
        return true;
    const int k = c - 1;
    const bool blocchi = w->tipoStruttura == 0;
    const int strati = w->calcoliArmata ? w->calcoliArmata->generaliArmata.num_strati_vert : 2;
    const Formatter coeff = w->FormatCoefficienti();
    const Formatter forze = w->FormatForze();
    const Formatter momenti = w->FormatMomenti();
    Impaginazione t(ui->textBrowser);

    t.scrivi(aCapo + aCapo);
    t.titolo(Ruolo::Sezione, QStringLiteral("PRESSOFLESSIONE ORTOGONALE AL PIANO: VERIFICHE MATERIALI\n"));
    t.scrivi(aCapo);
    t.regola(66, QLatin1Char('_'));
    t.scrivi(QStringLiteral("Setto      N          M     As   nf   N ultimo  M ultimo     cs * \n"));
    t.scrivi(QStringLiteral("  n.        t         tm    cmq               t        tm      \n"));
    t.regola(66, QLatin1Char('_'));

    bool verificato = true;
    int n = 0;
    for (const Tsetto* s : PercorsiReport::settiVivi(piano)) {
        const RisultatiSetto& r = s->risultati;
        const DatiArmatura& a = r.datiArmatura;
        const double cs = r.CsOrtogonale[k];
        const double Mu = a.MUltimoOrtogonale[k] / kgCmPerTm;
        // The design moment is not kept on the wall: it is what the factor
        // was taken against. A factor of 0 leaves it unbounded.
        const QString testoM = numeroOTrattini(momenti, Mu / cs, 9, 3);
        const int doppi = ferriDoppi(a.numeroFerriEstremita[k]);
        double As = 2.0 * a.areaFerriEstremita[k];
        QString nf = coeff.formatInt(doppi, 3);
        if (blocchi && strati >= 2) {
            As = a.areaFerriDiffusi;
            nf = coeff.formatInt(a.numeroFerriDiffusi, 5);
        } else if (blocchi) {
            As += a.areaFerriDiffusi;
            nf = coeff.formatInt(a.numeroFerriDiffusi, 4) + QLatin1Char('+') + coeff.formatInt(doppi, 1);
        }
        // The calculation fails the wall on its factor as well as on the
        // section's own verdict.
        const bool fallito = !piano->rigido || !a.verificatoOrtogonale[k] || !(cs >= 1.0);
        if (fallito)
            verificato = false;
        t.scrivi(coeff.formatInt(++n, 4) + dueSpazi + forze.formatReal(r.datiOrtogonale.sforzoNormaleOrt[k], 7, 3)
                 + dueSpazi + testoM + dueSpazi + coeff.formatReal(As, 5, 2) + nf + dueSpazi
                 + forze.formatReal(a.NUltimoOrtogonale[k] / kgPerT, 9, 3) + dueSpazi + momenti.formatReal(Mu, 8, 3)
                 + numeroOTrattini(coeff, cs, 7, 2) + dueSpazi
                 + (fallito ? QStringLiteral(" * \n") : QStringLiteral("   \n")));
    }
    t.scrivi(aCapo);
    t.verdetto(verificato);
    return verificato;
}
