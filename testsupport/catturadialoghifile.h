#pragma once

#include <QQueue>
#include <QString>
#include <QVector>

#include "app/dialoghifile.h"

// Answers every file dialog raised while it lives with the queued names (an
// empty name, as a cancelled dialog, once the queue is empty) and records
// what each dialog asked.
class CatturaDialoghiFile
{
public:
    explicit CatturaDialoghiFile(const QStringList& risposte = {});
    ~CatturaDialoghiFile();

    void rispondi(const QString& nome) { m_risposte.enqueue(nome); }
    const QVector<DialoghiFile::Richiesta>& richieste() const { return m_richieste; }
    int quante() const { return m_richieste.size(); }

private:
    QQueue<QString> m_risposte;
    QVector<DialoghiFile::Richiesta> m_richieste;
};
