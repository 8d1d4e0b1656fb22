/*
 * Registers the two resource sets on the first call; later calls find the static already
 * initialised and do nothing.
 */
#include "app/risorse.h"

#include <QtGlobal>

static void inizializzaRisorseGlobali()
{
    Q_INIT_RESOURCE(pilastrix);
    Q_INIT_RESOURCE(shader);
}

void inizializzaRisorse()
{
    // The comma expression gives the void call a value, so that it can initialise a static.
    static const bool fatto = (inizializzaRisorseGlobali(), true);
    Q_UNUSED(fatto);
}
