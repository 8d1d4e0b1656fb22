#include "report/scritturadifferita.h"

#include <QTextEdit>

namespace {

// Held back at most (characters): enough to make the cost of one insertion
// nothing, small enough to stay in the processor's cache and in memory the
// allocator reuses, where a run as long as a report's section took fresh
// pages from the system for every copy.
constexpr int limiteInSospeso = 8192;

}  // namespace

ScritturaDifferita::ScritturaDifferita(QTextEdit* vista)
    : QObject(vista)
    , m_vista(vista)
    , m_cursore(vista->textCursor())
    , m_formato(m_cursore.charFormat())
{
    // What QTextCursor::insertText(const QString&) takes from the cursor.
    m_formato.clearProperty(QTextFormat::ObjectType);
}

ScritturaDifferita::~ScritturaDifferita()
{
    svuota();
    m_vista->setCurrentCharFormat(m_formato);
}

ScritturaDifferita* ScritturaDifferita::di(const QTextEdit* vista)
{
    return vista ? vista->findChild<ScritturaDifferita*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void ScritturaDifferita::scrivi(const QString& testo)
{
    if (testo.isEmpty())
        return;
    // Formats are compared property by property: only once one was merged.
    if (m_formatoToccato) {
        m_formatoToccato = false;
        if (!(m_formatoInSospeso == m_formato))
            svuota();
    }
    // "\r\n" is one paragraph end within one insertion, two across two: a
    // text with a carriage return goes in on its own.
    const bool ritorno = testo.contains(QLatin1Char('\r'));
    if (ritorno || m_ritorno)
        svuota();
    if (m_inSospeso.isEmpty())
        m_formatoInSospeso = m_formato;
    m_inSospeso += testo;
    m_ritorno = ritorno;
    if (m_inSospeso.size() >= limiteInSospeso)
        svuota();
}

void ScritturaDifferita::unisciFormato(const QTextCharFormat& modifica)
{
    m_formato.merge(modifica);
    m_formatoToccato = true;
}

void ScritturaDifferita::svuota()
{
    if (m_inSospeso.isEmpty())
        return;
    m_cursore.insertText(m_inSospeso, m_formatoInSospeso);
    // Keeps its memory for the next run.
    m_inSospeso.resize(0);
    m_ritorno = false;
}
