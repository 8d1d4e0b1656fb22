/*
 * Defines the trace's logging category, whose QtInfoMsg threshold leaves debug messages out by
 * default.
 */
#include "engine/tracciacalcolo.h"

Q_LOGGING_CATEGORY(tracciaCalcolo, "pilastrix.calcolo", QtInfoMsg)
