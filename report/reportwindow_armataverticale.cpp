// The report body of a reinforced-masonry or formwork-block building on a
// non-seismic site: the vertical loads, load condition 2, alone.
#include "report/reportwindow.h"
#include "ui_reportwindow.h"

#include <QDateTime>
#include <QTextBrowser>

#include "app/mainwindow.h"
#include "engine/pxcalcoliordinaria.h"
#include "model/customgraphicfloor.h"
#include "model/formatter.h"
#include "report/impaginazione.h"
#include "report/percorsireport.h"

namespace {

using Ruolo = Impaginazione::Ruolo;

const QString aCapo = QStringLiteral("\n");

// The only load condition of the non-seismic run of these kinds.
constexpr int condizioneVerticale = 2;

}  // namespace

// Writes straight into the report's text browser. The section methods called below open their own
// Impaginazione on the same browser, so the order of the calls is the order on the page. AggRisult
// comes here for tipoStruttura 0 or 1 when zona is above 4, and adds the foundation results
// afterwards. Without a main window or its ordinary engine nothing is written.
void ReportWindow::FaiterisArmNTE2005Verticale()
{
    MainWindow* w = finestraPrincipale();
    if (!w || !w->calcoliOrdinaria)
        return;
    // AggRisult sends kinds above 1 to other writers, so from there a value other than 0 means
    // reinforced masonry.
    const bool blocchi = w->tipoStruttura == 0;
    const Formatter coeff = w->FormatCoefficienti();
    Impaginazione t(ui->textBrowser);

    t.scrivi(aCapo);
    t.titolo(Ruolo::Titolo, blocchi ? QStringLiteral("EDIFICIO CON PARETI IN BLOCCHI CASSERO E CA DEBOLMENTE ARMATO\n")
                                    : QStringLiteral("EDIFICIO IN MURATURA ARMATA\n"));
    if (blocchi)
        t.scrivi(aCapo);
    t.scrivi(aCapo);
    t.scrivi(Impaginazione::rigaNormativa(w->normativa));
    t.scrivi(aCapo);
    t.scrivi(Impaginazione::rigaDocumento(w->windowTitle()));
    t.scrivi(Impaginazione::rigaData(QDateTime::currentDateTime()));
    t.scrivi(aCapo);
    t.titolo(Ruolo::Sezione, QStringLiteral("RISULTATI\n"));
    t.scrivi(aCapo);
    t.scrivi(QStringLiteral("Significato dei simboli\n"));
    t.regola(60, QLatin1Char('_'));

    t.scrivi(QStringLiteral("As       : area di acciaio necessaria per la verifica del\n"));
    t.scrivi(QStringLiteral("           setto verificato con armatura doppia\n"));
    t.scrivi(QStringLiteral("nf       : numero minimo di barre necessarie per la sezione\n"));
    t.scrivi(QStringLiteral("N, M     : Sforzo normale e momento flettente agenti sul setto\n"));
    t.scrivi(QStringLiteral(" *       : setto non verificato\n"));
    t.regola(60, QLatin1Char('_'));
    t.scrivi(aCapo + aCapo);

    t.titolo(Ruolo::Intestazione, QStringLiteral("COMBINAZIONE DI CARICO = 1.3 G1 + 1.5 G2 + 1.5 Q\n"));
    t.scrivi(QStringLiteral("Carichi permanenti + Accidentale\n"));
    t.regola(69, QLatin1Char('_'));
    t.scrivi(aCapo);
    t.scrivi(aCapo + aCapo + aCapo);

    // This verdict is the engine's own flag, while the closing line gathers the results of the
    // sections printed below. The two are worked out separately.
    if (!w->calcoliOrdinaria->tuttoVerificato)
        t.scriviRosso(QStringLiteral("ATTENZIONE! EDIFICIO NON VERIFICATO\n"));
    else
        t.scrivi(QStringLiteral("EDIFICIO VERIFICATO\n"));
    t.scrivi(aCapo);

    // The sections are handed the condition: the ordinary engine's `cond`
    // belongs to the calculation and stays as it was.
    const int c = condizioneVerticale;
    // Starts true and can only be turned false by a section. With no reported floor, or with no
    // section printed, the closing line therefore reads VERIFICATA.
    bool verificata = true;
    const Formatter forze = w->FormatForze();
    const QVector<int> riportati = PercorsiReport::pianiRiportati(w->piani);
    // n is the floor number shown to the reader, while riportati holds positions in w->piani. If
    // riportati is {0, 2}, n = 2 reads riportati.at(1) and so takes w->piani.at(2), printed as
    // floor 2.
    for (int n = 1; n <= riportati.size(); ++n) {
        const CustomGraphicFloor* piano = w->piani.at(riportati.at(n - 1));
        // The notice does not skip the floor. Its sections are still printed, and they mark their
        // walls as failed because the floor is not rigid.
        if (!piano->rigido)
            avvisoPianoNonRigido(t);
        t.scrivi(aCapo);
        t.intestazionePianoQuota(n, piano->nome, piano->quota, coeff, w->FormatLunghezza());
        // Conditions count from 1 and the result arrays from 0, so condition 2 reads pesoPiano[1].
        t.rigaValore(QStringLiteral("Peso del piano...................t: "),
                     forze.formatReal(piano->risultati.pesoPiano[c - 1], 5, 2));
        t.scrivi(aCapo);
        // The &= evaluates its right side even when verificata is already false. A short-circuit
        // && would drop the tables that follow the first failure. When the option is off, the
        // section is left out and has no say in the verdict.
        if (w->verificaPressoflessione)
            verificata &= StampaProgettoArmatureNTE(piano, c);
        t.scrivi(aCapo);
        if (blocchi) {
            // The slenderness check belongs to formwork blocks alone. The last argument asks the
            // section for one more blank line after its verdict.
            verificata &= StampaVerificaInstabilitaArmNTE(piano, c, true);
            t.scrivi(aCapo);
        }
    }

    t.scrivi(aCapo);
    t.scrivi(QStringLiteral("Condizione di carico carichi verticali ") + coeff.formatInt(c, 2) + aCapo);
    t.scrivi(verificata ? QStringLiteral(" VERIFICATA\n") : QStringLiteral(" NON VERIFICATA!\n"));
}
