/*
 * Fills in the report window's view and fonts, and gives the report writers two lookups into the
 * document window: the current load condition as an array index, and a storey's height.
 */
#include "report/reportwindow.h"
#include "ui_reportwindow.h"

#include "app/mainwindow.h"
#include "engine/pxcalcoliordinaria.h"
#include "model/customgraphicfloor.h"
#include "report/impaginazione.h"

ReportWindow::ReportWindow(QWidget* parent)
    : FinestraTesto(parent), ui(new Ui_ReportWindow)
{
    ui->setupUi(this);
    collegaVista(ui->textBrowser, QStringLiteral("Formato HTML (*.html)"));
    fontTitolo = Impaginazione::font(Impaginazione::Ruolo::Titolo);
    fontSezione = Impaginazione::font(Impaginazione::Ruolo::Sezione);
    fontIntestazione = Impaginazione::font(Impaginazione::Ruolo::Intestazione);
    fontTesto = Impaginazione::font(Impaginazione::Ruolo::Testo);
}

ReportWindow::~ReportWindow()
{
    delete ui;
}

MainWindow* ReportWindow::finestraInCondizione(int& c) const
{
    MainWindow* w = finestraPrincipale();
    if (!w || !w->calcoliOrdinaria)
        return nullptr;
    // c is written even when the range test then returns null, so use it only with a window.
    c = w->calcoliOrdinaria->cond - 1;
    return c >= 0 && c <= 3 ? w : nullptr;
}

double ReportWindow::altezzaInterpiano(MainWindow& w, int indicePiano)
{
    // Levels 6.0 and 3.0 give 3.0; a negative index from the search means no floor below.
    const double quota = w.piani[indicePiano]->quota;
    const int sotto = w.calcoliOrdinaria->CercaPianoInferiore(indicePiano);
    return sotto < 0 ? quota : quota - w.piani[sotto]->quota;
}
