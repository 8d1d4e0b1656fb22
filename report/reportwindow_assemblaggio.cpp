// Rebuilding the report: the title, the body writer of the structure kind
// and site, and the foundation results that close every report.
#include "report/reportwindow.h"
#include "ui_reportwindow.h"

#include <QColor>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>

#include "app/mainwindow.h"
#include "engine/pxcalcoliordinaria.h"
#include "model/customgraphicfloor.h"
#include "model/formatter.h"
#include "report/impaginazione.h"

namespace {

using Ruolo = Impaginazione::Ruolo;

const QString aCapo = QStringLiteral("\n");

// Every label of the foundation section is 43 characters: the words, a run
// of dots, the unit, ": ".
QString etichettaFondazioni(const QString& parole, const QString& unita)
{
    constexpr int larghezza = 43;
    const int punti = qMax(0, larghezza - parole.size() - unita.size() - 2);
    return parole + QString(punti, QLatin1Char('.')) + unita + QStringLiteral(": ");
}

// The principal angle is stored in radians and shown in degrees.
constexpr double gradiPerRadiante = 57.29577951308232;

}  // namespace

void ReportWindow::nuovoReport()
{
    QTextBrowser* vista = ui->textBrowser;
    QTextDocument* documento = vista->document();
    // The report itself is no edit of the user's: "Annulla" takes back what
    // the user changes afterwards, never a piece of the report.
    vista->setUndoRedoEnabled(false);
    svuotaSenzaImpaginare();
    vista->setTextColor(QColor(0, 0, 0, 255));
    scriviSenzaImpaginare([this, vista, documento] {
        // One edit block round the whole report: one change for the view
        // to follow, not one per piece the writers append.
        QTextCursor blocco(documento);
        blocco.beginEditBlock();
        Impaginazione t(vista);
        t.titolo(Ruolo::Titolo, QStringLiteral("RELAZIONE\n\n"));
        AggRisult();
        blocco.endEditBlock();
    });
    vista->setUndoRedoEnabled(true);
}

void ReportWindow::AggRisult()
{
    // Whether the results are current is the recalculation's business: a
    // report written after an aborted or skipped run must not mark them so.
    MainWindow* w = finestraPrincipale();
    if (!w || !w->calcoliOrdinaria)
        return;
    const bool sismico = w->calcoliOrdinaria->datiGenerali.zona <= 4;
    if (w->tipoStruttura > 1) {
        if (sismico)
            FaiterisOrdNTE();
        else
            faiterisGenNTC2005();
    } else if (sismico) {
        FaiterisArmNTE2005();
    } else {
        FaiterisArmNTE2005Verticale();
    }
    faiterisFond();
}

void ReportWindow::faiterisFond()
{
    MainWindow* w = finestraPrincipale();
    if (!w || !w->calcoliOrdinaria || !w->pianoFondazioni || w->pianoFondazioni->NumOfElements() < 1)
        return;
    const PXcalcoli& m = *w->calcoliOrdinaria;
    const RisultatiFondazioni& f = w->pianoFondazioni->risultatiFondazioni;
    const Formatter coeff = w->FormatCoefficienti();
    const Formatter lung = w->FormatLunghezza();
    const Formatter angolo = w->FormatAngle();

    QVector<int> condizioni;
    if (m.calcoloSismico && m.datiGenerali.sismaVerticale > 0)
        condizioni = {1, 2, 3, 4};
    else if (w->tipoStruttura <= 1 && m.datiGenerali.zona > 4)
        // The vertical-load calculation of reinforced masonry and formwork
        // blocks fills condition 2 alone; condition 1 would show whatever an
        // earlier run left there.
        condizioni = {2};
    else
        condizioni = {1, 2};

    Impaginazione t(ui->textBrowser);
    t.scrivi(aCapo + aCapo);
    t.titolo(Ruolo::Sezione, QStringLiteral("RISULTATI FONDAZIONI\n"));
    t.scrivi(aCapo);

    auto riga = [&t](const QString& parole, const QString& unita, const QString& valore) {
        t.rigaValore(etichettaFondazioni(parole, unita), valore);
    };
    riga(QStringLiteral("Area totale fondazioni"), QStringLiteral("m^2"), coeff.formatReal(f.areaFondazioni, 9, 2));
    riga(QStringLiteral("Coordinata X baricentro fondazioni"), QStringLiteral("m"),
         lung.formatReal(f.xBaricentroFondazioni, 9, 2));
    riga(QStringLiteral("Coordinata Y baricentro fondazioni"), QStringLiteral("m"),
         lung.formatReal(f.yBaricentroFondazioni, 9, 2));
    riga(QStringLiteral("Momenti di inerzia baricentrico Jx"), QStringLiteral("m^4"),
         coeff.formatReal(f.JxFondazioni, 9, 2));
    riga(QStringLiteral("Momenti di inerzia baricentrico Jy"), QStringLiteral("m^4"),
         coeff.formatReal(f.JyFondazioni, 9, 2));
    riga(QStringLiteral("Momenti di inerzia baricentrico Jxy"), QStringLiteral("m^4"),
         coeff.formatReal(f.JxyFondazioni, 9, 2));
    riga(QStringLiteral("Angolo inclinazione asse principale"), QStringLiteral("gr"),
         angolo.formatReal(f.angoloAssePrincipale * gradiPerRadiante, 9, 2));
    riga(QStringLiteral("Momento principale di inerzia m"), QStringLiteral("m^4"),
         coeff.formatReal(f.JmFondazioni, 9, 2));
    riga(QStringLiteral("Momento principale di inerzia n"), QStringLiteral("m^4"),
         coeff.formatReal(f.JnFondazioni, 9, 2));

    t.scrivi(aCapo);
    t.titolo(Ruolo::Intestazione, QStringLiteral("PRESSIONI\n"));

    auto valore = [&coeff](double v) { return coeff.formatReal(v, 9, 3); };
    for (int c : condizioni) {
        const int k = c - 1;
        t.scrivi(aCapo);
        t.rigaValore(QStringLiteral("Condizione di carico: "), coeff.formatInt(c, 3));
        riga(QStringLiteral("Pressione max"), QStringLiteral("t/m^2"), valore(f.pressioneMax[k]));
        riga(QStringLiteral("Coordinata X"), QStringLiteral("m"), valore(f.puntoPressioneMax[k].x()));
        riga(QStringLiteral("Coordinata Y"), QStringLiteral("m"), valore(f.puntoPressioneMax[k].y()));
        t.scrivi(aCapo);
        riga(QStringLiteral("Pressione min"), QStringLiteral("t/m^2"), valore(f.pressioneMin[k]));
        riga(QStringLiteral("Coordinata X"), QStringLiteral("m"), valore(f.puntoPressioneMin[k].x()));
        riga(QStringLiteral("Coordinata Y"), QStringLiteral("m"), valore(f.puntoPressioneMin[k].y()));
    }
}
