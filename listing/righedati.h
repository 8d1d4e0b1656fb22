#pragma once

#include <QString>

// Pieces of text that both listing writers print the same way.
namespace RigheDati {

// A label of the ordinary-masonry general data: padded with blanks to 44
// characters, then ": ". A longer label is not cut.
QString etichetta(const QString& testo);
// Zone 1 to 4, or 5 for a non-seismic site; nothing for any other value.
QString zona(int zona);
// Soil category 1 to 5 as A to E; nothing for any other value.
QString suolo(int categoria);

}  // namespace RigheDati
