/*
 * Keeps the current services pointer, without owning it, and counts bring-ups and shutdowns
 * separately; a second bring-up simply replaces the pointer.
 */
#include "exchange/kitdisegno.h"

namespace {
MyServices* g_servizi = nullptr;
int g_inizializzazioni = 0;
int g_chiusure = 0;
}  // namespace

void KitDisegno::odInitialize(MyServices* servizi)
{
    g_servizi = servizi;
    ++g_inizializzazioni;
}

void KitDisegno::odUninitialize()
{
    g_servizi = nullptr;
    ++g_chiusure;
}

MyServices* KitDisegno::servizi()
{
    return g_servizi;
}

int KitDisegno::inizializzazioni()
{
    return g_inizializzazioni;
}

int KitDisegno::chiusure()
{
    return g_chiusure;
}
