#include "editor/snap.h"

#include <cmath>
#include <limits>

double arrotondaAGriglia(double valore, double passo)
{
    if (!(passo > 0.0) || !std::isfinite(valore))
        return valore;
    // Whole centimetres held as a 32-bit integer: clamp first, a coordinate
    // beyond that range has no meaning in a building plan.
    const double limite = double(std::numeric_limits<int>::max());
    const double centimetri = std::round(std::fmax(-limite, std::fmin(limite, valore)));
    return std::round(centimetri / passo) * passo;
}
