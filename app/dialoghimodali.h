#pragma once

#include <functional>

class QDialog;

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

}  // namespace DialoghiModali
