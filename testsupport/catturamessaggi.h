#pragma once

#include <QMessageBox>
#include <QString>
#include <QVector>

// Answers every message box raised while it lives and records what it said.
class CatturaMessaggi
{
public:
    struct Box {
        QString testo;
        QString informativo;
        QMessageBox::StandardButtons pulsanti;
    };

    explicit CatturaMessaggi(QMessageBox::StandardButton risposta = QMessageBox::Cancel);
    ~CatturaMessaggi();

    void rispondi(QMessageBox::StandardButton risposta) { m_risposta = risposta; }
    const QVector<Box>& boxes() const { return m_boxes; }
    int quanti() const { return m_boxes.size(); }
    void svuota() { m_boxes.clear(); }

private:
    QVector<Box> m_boxes;
    QMessageBox::StandardButton m_risposta;
};
