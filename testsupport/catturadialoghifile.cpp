/*
 * Feeds queued names to file dialogs, first in first out, through a responder that captures this
 * object and is cleared on destruction.
 */
#include "catturadialoghifile.h"

CatturaDialoghiFile::CatturaDialoghiFile(const QStringList& risposte)
{
    for (const QString& r : risposte)
        m_risposte.enqueue(r);
    DialoghiFile::impostaRisponditore([this](DialoghiFile::Richiesta& richiesta) {
        m_richieste.append(richiesta);
        return m_risposte.isEmpty() ? QString() : m_risposte.dequeue();
    });
}

CatturaDialoghiFile::~CatturaDialoghiFile()
{
    DialoghiFile::impostaRisponditore({});
}
