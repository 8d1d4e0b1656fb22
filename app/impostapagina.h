#pragma once

#include <functional>

class QPrinter;
class QWidget;

// The page-setup dialog that fills the sheet size runs through esegui(),
// like the message boxes, so that a test can answer it without a modal loop.
namespace ImpostaPagina {

// Receives the printer the dialog works on (a responder may change its page
// layout) and returns what exec() would have returned.
using Risponditore = std::function<int(QPrinter& printer)>;

// A QPageSetupDialog on the printer, application-modal, or the installed
// responder; returns QDialog::Accepted or QDialog::Rejected.
int esegui(QPrinter* printer, QWidget* parent);

// Installs a responder in place of the dialog; an empty one restores it.
void impostaRisponditore(Risponditore r);

}  // namespace ImpostaPagina
