#pragma once

#include <QLoggingCategory>

// Trace of the calculation's inner loops: off unless enabled with
// QT_LOGGING_RULES="pilastrix.calcolo.debug=true".
Q_DECLARE_LOGGING_CATEGORY(tracciaCalcolo)
