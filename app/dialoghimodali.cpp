/*
 * Runs a modal dialog through the installed responder, or through exec() when there is none, after
 * adjusting the focus of its cancelling buttons.
 */
#include "app/dialoghimodali.h"

#include <QAbstractButton>
#include <QDialog>
#include <QDialogButtonBox>

namespace {
DialoghiModali::Risponditore& risponditore()
{
    static DialoghiModali::Risponditore r;
    return r;
}
}  // namespace

int DialoghiModali::esegui(QDialog& dialogo)
{
    // Done before the choice, so a responder gets the dialog with the same focus policies as a
    // user.
    annullaSenzaVerifiche(&dialogo);
    if (risponditore())
        return risponditore()(dialogo);
    return dialogo.exec();
}

void DialoghiModali::impostaRisponditore(Risponditore r)
{
    risponditore() = std::move(r);
}

void DialoghiModali::annullaSenzaVerifiche(QWidget* dialogo)
{
    if (!dialogo)
        return;
    // findChildren() searches recursively, so button boxes nested in inner widgets are reached
    // too.
    for (QDialogButtonBox* pulsanti : dialogo->findChildren<QDialogButtonBox*>()) {
        for (QAbstractButton* b : pulsanti->buttons()) {
            // Still reached with Tab, as the keyboard user expects.
            if (pulsanti->buttonRole(b) == QDialogButtonBox::RejectRole)
                b->setFocusPolicy(Qt::TabFocus);
        }
    }
}
