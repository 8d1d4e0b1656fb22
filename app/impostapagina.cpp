/*
 * Passes a printer to the installed responder, or to an application-modal page-setup dialog when
 * there is none.
 */
#include "app/impostapagina.h"

#include <QPageSetupDialog>
#include <QPrinter>

namespace {
ImpostaPagina::Risponditore& risponditore()
{
    static ImpostaPagina::Risponditore r;
    return r;
}
}  // namespace

int ImpostaPagina::esegui(QPrinter* printer, QWidget* parent)
{
    // The responder takes a reference, so printer must not be null here.
    if (risponditore())
        return risponditore()(*printer);
    QPageSetupDialog dialogo(printer, parent);
    dialogo.setWindowModality(Qt::ApplicationModal);
    return dialogo.exec();
}

void ImpostaPagina::impostaRisponditore(Risponditore r)
{
    risponditore() = std::move(r);
}
