#pragma once

class OdDbEntity;
class QGraphicsItem;
struct OdGeExtents3d;

// What an import may draw: an entity whose extent, where its inserts put
// it, is wider or taller than the plan can draw, lies beyond any
// coordinate a drawing means, or comes through inserts scaled to nothing
// or to infinity, is left out before any item is made for it. A few bytes
// can ask for a circle of a billion kilometres; Qt would spend minutes
// stroking and hit-testing it, and the project file could not hold it.
namespace EstensioneDisegnabile {

// The plan's range: no drawn entity is wider or taller (centimetres).
double larghezzaMassima();
// No drawn point lies farther from the drawing's own origin (centimetres):
// a survey in map coordinates lies well within it.
constexpr double distanzaMassima = 1e12;
// The product of an insert's scales with those of the inserts around it.
constexpr double scalaMinima = 1e-6;
constexpr double scalaMassima = 1e8;

// Forgets the blocks measured by the previous import.
void inizia();
// The box an entity's drawing cannot leave, in the drawing's units, before
// any insert around it: wide enough for any font's glyphs and any arc of a
// polyline. False for an entity that draws nothing measurable.
bool estensioneLocale(const OdDbEntity* e, OdGeExtents3d& r);
// True when the entity, drawn under `genitore` (null: the layout itself)
// at the import's unit factor, stays within what the plan draws.
bool entro(const OdDbEntity* e, const QGraphicsItem* genitore);
// The extents of an entity of the layout as the frame counts them; the
// blocks are measured once per import.
bool estensioneCornice(const OdDbEntity* e, OdGeExtents3d& r);

}  // namespace EstensioneDisegnabile
