#pragma once

#include <QColor>
#include <QString>

#include "app/mainwindow.h"
#include "edificio.h"
#include "report/reportwindow.h"

class PXcalcoliOrdinaria;
class QTextBrowser;

// The two colours of report text: a failed check, and everything else.
inline const QColor rosso(255, 0, 0);
inline const QColor nero(0, 0, 0);

// The text view a report window writes into, and its plain text.
QTextBrowser* vistaDi(ReportWindow& r);
QString testoDi(ReportWindow& r);
// Colour of the first character of the first `pezzo` at or after the first
// `dopo` (from the top when `dopo` is empty); invalid when either is missing.
QColor coloreDi(ReportWindow& r, const QString& pezzo, const QString& dopo = QString());
// A file of tests/data as UTF-8 text; one it cannot read gives a text naming
// it, which no report equals.
QString leggiDati(const QString& nome);

// A document window, a layout builder over it and a report window that
// writes from it.
struct BancoRelazione {
    MainWindow w;
    Edificio e{w};
    ReportWindow r;

    BancoRelazione();
    // The ordinary-masonry engine as an analysis of kind `tipoCalcolo`
    // (1 linear, 2 pushover) leaves it, standing at load condition
    // `condizione` as the report body sets it for a group.
    BancoRelazione(int condizione, int tipoCalcolo);

    PXcalcoliOrdinaria& motore();
    QString testo() { return testoDi(r); }
};
