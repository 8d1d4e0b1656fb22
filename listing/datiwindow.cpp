#include "listing/datiwindow.h"

#include "ui_datiwindow.h"

#include <QTextBrowser>
#include <QTextCharFormat>

#include "app/mainwindow.h"
#include "model/cancellabile.h"
#include "model/customgraphicfloor.h"
#include "model/tipoelemento.h"
#include "model/tsetto.h"
#include "report/impaginazione.h"

DatiWindow::DatiWindow(QWidget* parent)
    : FinestraTesto(parent), ui(new Ui_DatiWindow)
{
    ui->setupUi(this);
    collegaVista(ui->textBrowser, QStringLiteral("File HTML (*.html)"));
}

DatiWindow::~DatiWindow()
{
    delete ui;
}

void DatiWindow::nuovoReport()
{
    QTextBrowser* vista = ui->textBrowser;
    // The listing itself is no edit of the user's: "Annulla" takes back what
    // the user changes afterwards, never a piece of the listing.
    vista->setUndoRedoEnabled(false);
    svuotaSenzaImpaginare();
    // Nothing of a reopened file's formats (its colour above all) may carry
    // over into the listing, which sets fonts only.
    vista->setCurrentCharFormat(QTextCharFormat());
    scriviSenzaImpaginare([this, vista] {
        Impaginazione t(vista);
        t.usa(QFont(QStringLiteral("Courier"), 16, QFont::Bold, false));
        t.scrivi(QStringLiteral("RELAZIONE\n\n"));
        t.usa(Impaginazione::Ruolo::Testo);
        if (MainWindow* w = finestraPrincipale()) {
            // Formwork-block walls (0) and reinforced masonry (1) share a
            // writer; any other kind is listed as ordinary masonry.
            if (static_cast<unsigned>(w->tipoStruttura) <= 1u)
                FaiteDatiArmNTE();
            else
                faitedatiOrd();
        }
    });
    vista->setUndoRedoEnabled(true);
}

bool DatiWindow::EsisteMateriale(int index)
{
    MainWindow* w = finestraPrincipale();
    if (!w)
        return false;
    for (const CustomGraphicFloor* piano : qAsConst(w->piani)) {
        if (piano->cancellato || piano->NumOfElements() <= 0)
            continue;
        for (const QGraphicsItem* figlio : piano->childItems())
            if (figlio->type() == tipoDi(TipoElemento::Tsetto) && !eCancellato(figlio)
                && static_cast<const Tsetto*>(figlio)->NumMat == index)
                return true;
    }
    if (w->pianoFondazioni && w->pianoFondazioni->NumOfElements() > 0)
        for (const QGraphicsItem* figlio : w->pianoFondazioni->childItems())
            if (figlio->type() == tipoDi(TipoElemento::Tfondrec) && !eCancellato(figlio)
                && static_cast<const Tsetto*>(figlio)->NumMat == index)
                return true;
    return false;
}

void DatiWindow::printDati(QPrinter* printer)
{
    printDocument(printer);
}
