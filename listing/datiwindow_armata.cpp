// The listing of reinforced masonry and of formwork-block walls: a general
// data section of its own, always seismic, with the steel and the
// reinforcement, then the blocks shared with ordinary masonry.
#include "listing/datiwindow.h"
#include "listing/righedati.h"
#include "ui_datiwindow.h"

#include <QDateTime>
#include <QTextBrowser>

#include <cmath>
#include <limits>

#include "app/mainwindow.h"
#include "engine/pxcalcoliarmata.h"
#include "engine/pxcalcoliordinaria.h"
#include "model/formatter.h"
#include "model/tgeneraliordntc_marm.h"
#include "report/impaginazione.h"

using Ruolo = Impaginazione::Ruolo;

namespace {

// Builds the listing from top to bottom: title, document lines, general data, steel,
// reinforcement, then the three blocks whose bodies are in listing/datiwindow_ordinaria.cpp. The
// figures come from two records, the general data of the ordinary masonry engine and the
// reinforcement record of the reinforced masonry engine, so both engines must exist. The structure
// kind picks the title and the lines that belong to one kind alone. nuovoReport() clears the view
// and writes the main heading before control arrives here.
const QString aCapo = QStringLiteral("\n");

// Bars per layer are listed whole, cut toward zero; a value past the range
// of an int (a damaged file) stops at its end rather than wrapping.
int interoTroncato(double valore)
{
    // NaN has to go first: it fails both range comparisons below and would reach the cast, which
    // is undefined for it.
    if (std::isnan(valore))
        return 0;
    const double troncato = std::trunc(valore);
    // The limits are compared as doubles, before the cast, because converting a value outside the
    // range of int is undefined. So 3.9 gives 3, -3.9 gives -3 and 1e12 gives 2147483647.
    if (troncato >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (troncato <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(troncato);
}

}  // namespace

void DatiWindow::FaiteDatiArmNTE()
{
    MainWindow* w = finestraPrincipale();
    // Without either engine the listing ends here, with just the heading that nuovoReport() wrote.
    // This test also covers scriviPiani(), which uses calcoliOrdinaria without testing it.
    if (!w || !w->calcoliOrdinaria || !w->calcoliArmata)
        return;
    const TGeneraliOrdNTE& g = w->calcoliOrdinaria->datiGenerali;
    // One reinforcement record serves both kinds: the formwork-block engine
    // has none of its own.
    const TGeneraliOrdNTC_MArm& a = w->calcoliArmata->generaliArmata;
    // nuovoReport() sends just kinds 0 and 1 here, so false means reinforced masonry.
    const bool blocchi = w->tipoStruttura == 0;
    const Formatter coeff = w->FormatCoefficienti();
    const Formatter pressione = w->FormatPressione();
    const Formatter lunghezza = w->FormatLunghezza();
    Impaginazione t(ui->textBrowser);

    t.titolo(Ruolo::Titolo, blocchi ? QStringLiteral("EDIFICIO CON PARETI IN BLOCCHI CASSERO E CA DEBOLMENTE ARMATO\n")
                                    : QStringLiteral("EDIFICIO IN MURATURA ARMATA\n"));
    t.scrivi(aCapo);
    t.scrivi(Impaginazione::rigaDocumento(w->windowTitle()));
    t.scrivi(Impaginazione::rigaData(QDateTime::currentDateTime()));
    t.scrivi(aCapo);
    t.scrivi(Impaginazione::rigaNormativa(w->normativa));
    t.scrivi(aCapo);

    t.titolo(Ruolo::Titolo, QStringLiteral("DATI GENERALI\n"));
    t.scrivi(g.Descriz + aCapo);
    t.rigaValore(QStringLiteral("Zona sismica ..............................: "), RigheDati::zona(g.zona));
    t.rigaValore(QStringLiteral("Categoria suolo ............................: "), RigheDati::suolo(g.catSuolo));
    // The mortar type is listed for reinforced masonry and left out for formwork-block walls.
    if (w->tipoStruttura == 1)
        t.rigaValore(QStringLiteral("Tipo di malta...............................: "), g.classeMalta);
    t.rigaValore(QStringLiteral("Accelerazione orizzontale ag                : "), coeff.formatReal(g.agMax, 6, 3));
    t.rigaValore(QStringLiteral("Fattore di amplificazione spettrale F0      : "), coeff.formatReal(g.f0, 6, 3));
    t.rigaValore(QStringLiteral("Tc'                                         : "), coeff.formatReal(g.tcInizio, 6, 3));
    t.rigaValore(QStringLiteral("Accelerazione orizzontale ag per SLE        : "), coeff.formatReal(g.agMaxSLE, 6, 3));
    t.rigaValore(QStringLiteral("Fattore amplificazione spettrale F0 per SLE : "), coeff.formatReal(g.f0SLE, 6, 3));
    t.rigaValore(QStringLiteral("Tc' per SLE                                 : "), coeff.formatReal(g.tcInizioSLE, 6, 3));
    t.rigaValore(QStringLiteral("Fattore di amplificazione topografica       : "), coeff.formatReal(g.st, 6, 3));
    t.rigaValore(QStringLiteral("Coefficiente di combinazione dei carichi psi: "), coeff.formatReal(g.psi, 6, 3));
    t.rigaValore(QStringLiteral("Coefficiente di amplificazione delle azioni : "), coeff.formatReal(g.gammaEOrd, 6, 3));
    t.rigaValore(QStringLiteral("Fattore di confidenza                       : "), coeff.formatReal(g.gammaMord, 6, 3));
    // The steel's data are split between the records: the yield stress is in the reinforcement
    // record, the design stress and the elastic modulus in the general data. The same goes for the
    // concentrated bars below, with the diameter in one and the distance from the edge in the
    // other.
    t.rigaValore(QStringLiteral("Tensione snervamento armature .....(daN/cmq): "), pressione.formatReal(a.tens_sner, 6, 3));
    t.rigaValore(QStringLiteral("Tensione di calcolo armature ......(daN/cmq): "), pressione.formatReal(g.tensioneCalcolo, 6, 3));
    t.rigaValore(QStringLiteral("Modulo elastico armature ..........(daN/cmq): "), pressione.formatReal(g.moduloElastico, 6, 2));

    t.scrivi(aCapo);
    t.scrivi(QStringLiteral("Armature concentrate\n"));
    t.rigaValore(QStringLiteral("Diametro armature principali ...........(mm): "), coeff.formatReal(a.diam_prin, 5, 1));
    t.rigaValore(QStringLiteral("Distanza delle armature dal lembo........(m): "), coeff.formatReal(g.Copriferro, 6, 3));

    t.scrivi(aCapo);
    t.scrivi(QStringLiteral("Armature diffuse orizzontali\n"));
    t.rigaValore(QStringLiteral("Diametro armature ......................(mm): "), coeff.formatReal(a.diam_oriz, 5, 1));
    // The number of bars is stored as a real number, so it goes through interoTroncato() before
    // the integer format: 2.9 is listed as 2.
    t.rigaValore(QStringLiteral("Numero di ferri per strato .................: "), coeff.formatInt(interoTroncato(a.num_ferri), 3));
    t.rigaValore(QStringLiteral("Distanza fra gli strati..................(m): "), lunghezza.formatReal(a.dist_fra, 6, 3));

    // Vertical distributed bars are listed for formwork-block walls alone; reinforced masonry goes
    // straight on to the materials.
    if (blocchi) {
        t.scrivi(aCapo);
        t.scrivi(QStringLiteral("Armature diffuse verticali\n"));
        t.rigaValore(QStringLiteral("Numero di strati............................: "), coeff.formatInt(a.num_strati_vert, 3));
        t.rigaValore(QStringLiteral("Copriferro ..............................(m): "), lunghezza.formatReal(a.copriferro_vert, 7, 3));
        t.rigaValore(QStringLiteral("Diametro ...............................(mm): "), coeff.formatReal(a.diam_vert, 5, 1));
        t.rigaValore(QStringLiteral("Interasse ...............................(m): "), lunghezza.formatReal(a.dist_vert, 7, 3));
    }
    t.scrivi(aCapo);

    // The note on the seismic safety coefficient belongs to ordinary
    // masonry alone.
    scriviMateriali(*w, false);
    // False selects the walls table without the angle column, whose other columns are wider in
    // exchange. The heading and the rows both follow this flag.
    scriviPiani(*w, false);
    scriviFondazioni(*w);
}
