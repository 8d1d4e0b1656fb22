#pragma once

// Grid rounding of the plan editor. The step is in whole centimetres; a step
// that is not positive means no grid and returns the value unchanged.
// The value is first rounded to whole centimetres (halves away from zero),
// then to the nearest multiple of the step (halves away from zero).
double arrotondaAGriglia(double valore, double passo);
