/*
 * Passes calculation results on to the user interface: it places plan symbols, warns of a floor
 * without resisting walls and records a failed check.
 */
#include "engine/esitipiano.h"

#include "app/mainwindow.h"
#include "engine/ambitoricalcolo.h"
#include "engine/pxcalcoliordinaria.h"
#include "model/symbol.h"

void posaSimbolo(symbol* simbolo, double X, double Y)
{
    if (!simbolo)
        return;
    // Metres with Y up become plan centimetres with y down.
    simbolo->setPos(X * 100.0, -Y * 100.0);
    simbolo->setVisible(true);
}

void avvisaSenzaSettiResistenti(int piano, char direzione)
{
    AmbitoRicalcolo::avvisa(QStringLiteral("Mancanza di setti resistenti"),
                            QStringLiteral("Al piano %1 non ci sono setti resistenti in direzione %2")
                                .arg(piano)
                                .arg(QChar(direzione)));
}

void segnaNonVerificato(PXcalcoli& motore)
{
    // Cleared on the running engine first, so the failure is kept even without a window; the
    // window's calcoliOrdinaria gets the same mark when it exists.
    motore.tuttoVerificato = false;
    if (MainWindow* w = motore.finestra(); w && w->calcoliOrdinaria)
        w->calcoliOrdinaria->tuttoVerificato = false;
}
