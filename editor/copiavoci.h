#pragma once

class QComboBox;

// Makes target hold exactly the swatch entries of origine (texts and
// decoration data, same rows) and share its delegate, which reads the swatch
// of row i from the combo it paints. Nothing for a null or the same target.
void copiaVociCampione(const QComboBox& origine, QComboBox* target);
