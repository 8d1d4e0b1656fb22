#include "model/registro.h"

// Debug and info off: only warnings pass unless a rule says otherwise.
Q_LOGGING_CATEGORY(registroAvvio, "pilastrix.avvio", QtWarningMsg)
Q_LOGGING_CATEGORY(registroFinestra, "pilastrix.finestra", QtWarningMsg)
Q_LOGGING_CATEGORY(registroDialoghi, "pilastrix.dialoghi", QtWarningMsg)
Q_LOGGING_CATEGORY(registroEditor, "pilastrix.editor", QtWarningMsg)
Q_LOGGING_CATEGORY(registroFile, "pilastrix.file", QtWarningMsg)
Q_LOGGING_CATEGORY(registroModello, "pilastrix.modello", QtWarningMsg)
Q_LOGGING_CATEGORY(registroDxf, "pilastrix.dxf", QtWarningMsg)
