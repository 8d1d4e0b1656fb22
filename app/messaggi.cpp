#include "app/messaggi.h"

#include <QMessageBox>

namespace {
Messaggi::Risponditore& risponditore()
{
    static Messaggi::Risponditore r;
    return r;
}
}  // namespace

int Messaggi::esegui(QMessageBox& box)
{
    if (risponditore())
        return risponditore()(box);
    return box.exec();
}

void Messaggi::impostaRisponditore(Risponditore r)
{
    risponditore() = std::move(r);
}
