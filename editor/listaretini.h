#pragma once

#include <QBrush>

class QComboBox;
class Tmateriale;
class brushComboBox;

// The hatch list: the fill brushes a material's hatch index points into.
// 0 solid, 1 to 39 pattern tiles, 40 to 53 Qt brush styles, 54 and 55
// gradients. Every brush is black but the gradients (black to white).
constexpr int NumeroRetini = 56;

// The entry painted for a hatch index the list does not hold, and for a
// material that no longer exists: entry 3, the hatch of a new material,
// so such a wall still shows up in the plan.
constexpr int RetinoDiRiserva = 3;

// Builds the brush of entry indice; an index outside the list gives the
// brush of RetinoDiRiserva.
QBrush creaBrushRetino(int indice);

// Empties combo and fills it with the hatch list: entry i has its name as
// text and its brush as decoration data; the list rows paint as swatches.
void riempiListaRetini(brushComboBox* combo);

// The brush that combo (a filled hatch list) holds at indice. An index the
// combo does not hold gives its RetinoDiRiserva entry; without a filled
// combo the brush is built afresh.
QBrush brushRetino(const QComboBox* combo, int indice);

// The hatch of a material; a null material (an index past the end of the
// material list) gives the RetinoDiRiserva entry.
QBrush brushMateriale(const QComboBox* combo, const Tmateriale* materiale);
