/*
 * Turns on one logging category's debug messages while an object lives, through a process-wide
 * filter that runs the earlier one first. Nested objects must end in reverse order, as each
 * restores the name it found.
 */
#include "categoriaaccesa.h"

#include <QLoggingCategory>

namespace {

QLoggingCategory::CategoryFilter filtroDiSistema = nullptr;
QByteArray nomeAcceso;

void filtro(QLoggingCategory* categoria)
{
    if (filtroDiSistema)
        filtroDiSistema(categoria);
    if (!nomeAcceso.isEmpty() && nomeAcceso == categoria->categoryName())
        categoria->setEnabled(QtDebugMsg, true);
}

} // namespace

CategoriaAccesa::CategoriaAccesa(const char* nome)
    : m_precedente(nomeAcceso)
{
    nomeAcceso = nome;
    // Installing re-runs the filter over every existing category.
    QLoggingCategory::CategoryFilter vecchio = QLoggingCategory::installFilter(filtro);
    // When nested, the filter replaced is `filtro` itself; storing it would make it recurse
    // endlessly.
    if (vecchio != filtro)
        filtroDiSistema = vecchio;
}

CategoriaAccesa::~CategoriaAccesa()
{
    nomeAcceso = m_precedente;
    if (nomeAcceso.isEmpty()) {
        QLoggingCategory::installFilter(filtroDiSistema);
        filtroDiSistema = nullptr;
    } else {
        QLoggingCategory::installFilter(filtro);
    }
}
