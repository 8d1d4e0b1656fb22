/*
 * Decides who answers a message box: the installed responder comes first, then the default one,
 * and the box runs its own modal loop only when both are empty.
 */
#include "app/messaggi.h"

#include <QMessageBox>

namespace {
Messaggi::Risponditore& risponditore()
{
    // Built at first use, so the order in which static objects start does not matter.
    static Messaggi::Risponditore r;
    return r;
}

Messaggi::Risponditore& predefinito()
{
    static Messaggi::Risponditore r;
    return r;
}
}  // namespace

int Messaggi::esegui(QMessageBox& box)
{
    if (risponditore())
        return risponditore()(box);
    if (predefinito())
        return predefinito()(box);
    return box.exec();
}

void Messaggi::impostaRisponditore(Risponditore r)
{
    risponditore() = std::move(r);
}

void Messaggi::impostaRisponditorePredefinito(Risponditore r)
{
    predefinito() = std::move(r);
}
