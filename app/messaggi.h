#pragma once

#include <functional>

class QMessageBox;

// Every modal message box of the program runs through esegui(), so that a
// test can answer boxes without a nested event loop ever blocking it.
namespace Messaggi {

using Risponditore = std::function<int(QMessageBox&)>;

// Runs the box modally, or hands it to the installed responder, and returns
// the button that answered it (a QMessageBox::StandardButton value).
int esegui(QMessageBox& box);

// Installs a responder in place of the modal loop; an empty one restores it.
void impostaRisponditore(Risponditore r);

// The answer given when no responder is installed, in place of the modal
// loop; an empty one restores the loop. A test program installs one that
// fails the test, so that a box nobody expected cannot wait for a click.
void impostaRisponditorePredefinito(Risponditore r);

}  // namespace Messaggi
