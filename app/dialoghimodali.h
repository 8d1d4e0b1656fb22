#pragma once

#include <functional>

class QDialog;
class QWidget;

// Every modal dialog that the plan editor and the editing actions open runs
// through esegui(), so that a test can answer it (fill it in, press its
// buttons or just return a result) without a nested event loop blocking it.
namespace DialoghiModali {

// Receives the dialog, already loaded with its element, and returns what
// exec() would have returned.
using Risponditore = std::function<int(QDialog&)>;

// QDialog::exec, or the installed responder.
int esegui(QDialog& dialogo);

// Installs a responder in place of the modal loop; an empty one restores it.
void impostaRisponditore(Risponditore r);

// The cancelling buttons of the dialog's button boxes take no focus from a
// click: the field being edited is not left, so its check does not run and
// raise a box, and Cancel always closes. esegui() applies it to every
// dialog; a dialog shown without waiting gets it from whoever shows it.
void annullaSenzaVerifiche(QWidget* dialogo);

}  // namespace DialoghiModali
