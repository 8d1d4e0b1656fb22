#pragma once

#include <QByteArray>

// Switches one logging category's debug output on for the life of the object,
// whatever the caller's environment says: QT_LOGGING_RULES (which some
// distributions set to "*.debug=false") overrides QLoggingCategory's own
// filter rules, so a test that waits for a debug line must install a filter.
class CategoriaAccesa
{
public:
    explicit CategoriaAccesa(const char* nome);
    ~CategoriaAccesa();
    CategoriaAccesa(const CategoriaAccesa&) = delete;
    CategoriaAccesa& operator=(const CategoriaAccesa&) = delete;

private:
    QByteArray m_precedente;
};
