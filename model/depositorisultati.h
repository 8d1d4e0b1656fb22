#pragma once

struct RisultatiSetto;

// The walls' results, kept apart from the walls and packed together in
// groups. Inline they made every wall a few kilobytes wide, so that each walk
// over a big plan's items met a new page at every wall; packed, a run that
// goes through the walls in order reads their results in address order.
// A group goes back to the system when its last block is given back.
namespace DepositoRisultati {

// A block at its initial values (all zero), the caller's until given back.
RisultatiSetto* prendi();
// Gives back a block prendi gave (never null).
void rendi(RisultatiSetto* r) noexcept;

// Groups held now, for the tests.
int gruppi();

}  // namespace DepositoRisultati
