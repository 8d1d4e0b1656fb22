/*
 * Gets a colour from the installed responder or, when that is empty, from the dialog; the parent
 * widget matters to the dialog alone, as the responder receives just the initial colour.
 */
#include "app/sceltacolore.h"

#include <QColorDialog>

namespace {
SceltaColore::Risponditore& risponditore()
{
    static SceltaColore::Risponditore r;
    return r;
}
}  // namespace

QColor SceltaColore::scegli(const QColor& iniziale, QWidget* parent)
{
    if (risponditore())
        return risponditore()(iniziale);
    return QColorDialog::getColor(iniziale, parent, QString());
}

void SceltaColore::impostaRisponditore(Risponditore r)
{
    risponditore() = std::move(r);
}
