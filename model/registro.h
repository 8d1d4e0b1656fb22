#pragma once

#include <QLoggingCategory>

// The program's developer traces, by area, all off by default so that a
// user's terminal stays quiet and no time goes into formatting them. One
// rule turns them all on:
//   QT_LOGGING_RULES="pilastrix.*.debug=true"
// or one area alone, e.g. "pilastrix.file.debug=true". The calculation's
// own trace is tracciaCalcolo ("pilastrix.calcolo").
Q_DECLARE_LOGGING_CATEGORY(registroAvvio)     // pilastrix.avvio: start-up, services
Q_DECLARE_LOGGING_CATEGORY(registroFinestra)  // pilastrix.finestra: document window, printing
Q_DECLARE_LOGGING_CATEGORY(registroDialoghi)  // pilastrix.dialoghi
Q_DECLARE_LOGGING_CATEGORY(registroEditor)    // pilastrix.editor: scene, commands, grips
Q_DECLARE_LOGGING_CATEGORY(registroFile)      // pilastrix.file: project files
Q_DECLARE_LOGGING_CATEGORY(registroModello)   // pilastrix.modello: the drawing's items
Q_DECLARE_LOGGING_CATEGORY(registroDxf)       // pilastrix.dxf: drawing exchange
