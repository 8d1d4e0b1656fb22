#pragma once

#include <QColor>
#include <functional>

class QWidget;

// The colour dialog runs through scegli(), like the message boxes, so that a
// test can answer it without a modal loop blocking it.
namespace SceltaColore {

// Receives the initial colour and returns the chosen one, or an invalid
// colour for a cancelled dialog.
using Risponditore = std::function<QColor(const QColor& iniziale)>;

// QColorDialog::getColor with no title and no options, or the installed
// responder.
QColor scegli(const QColor& iniziale, QWidget* parent);

// Installs a responder in place of the dialog; an empty one restores it.
void impostaRisponditore(Risponditore r);

}  // namespace SceltaColore
