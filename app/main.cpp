#include "app/avvio.h"
#include "app/myapplication.h"

int main(int argc, char** argv)
{
    MyApplication app(argc, argv);
    Avvio avvio(app);
    return avvio.esegui();
}
