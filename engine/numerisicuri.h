#pragma once

#include <cmath>

// Stored results hold no NaN and no infinity: an unbounded safety factor or
// ratio is kept as +-1e99, the value the report and the colour scale read
// as "no limit".
constexpr double infinitoCalcolo = 1e99;

// x bounded to +-1e99; NaN, which no rule defines, reads as +1e99.
inline double limitaFinito(double x)
{
    if (std::isnan(x))
        return infinitoCalcolo;
    if (x > infinitoCalcolo)
        return infinitoCalcolo;
    if (x < -infinitoCalcolo)
        return -infinitoCalcolo;
    return x;
}

// a / b for a safety factor or a ratio: nothing acting (b = 0) gives an
// unbounded value signed like a, and 0 / 0 counts as nothing acting.
inline double rapportoLimitato(double a, double b)
{
    if (b == 0.0)
        return a < 0.0 ? -infinitoCalcolo : infinitoCalcolo;
    return limitaFinito(a / b);
}
