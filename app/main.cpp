/*
 * Builds the application before Avvio, which keeps a reference to it.
 */
#include "app/avvio.h"
#include "app/memoriaprocesso.h"
#include "app/myapplication.h"

int main(int argc, char** argv)
{
    MemoriaProcesso::trattieniMemoriaLiberata();
    MyApplication app(argc, argv);
    Avvio avvio(app);
    return avvio.esegui();
}
