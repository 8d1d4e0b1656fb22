#include "app/dialoghimodali.h"

#include <QDialog>

namespace {
DialoghiModali::Risponditore& risponditore()
{
    static DialoghiModali::Risponditore r;
    return r;
}
}  // namespace

int DialoghiModali::esegui(QDialog& dialogo)
{
    if (risponditore())
        return risponditore()(dialogo);
    return dialogo.exec();
}

void DialoghiModali::impostaRisponditore(Risponditore r)
{
    risponditore() = std::move(r);
}
