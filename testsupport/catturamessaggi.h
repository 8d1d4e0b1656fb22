#pragma once

#include <QMessageBox>
#include <QString>
#include <QStringList>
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

    // Installs, for the whole test program, the answer to a box raised
    // while no CatturaMessaggi lives: the box is recorded, answered with
    // Cancel, and the running test fails at once naming its text (an
    // expected failure when the test announced one with QEXPECT_FAIL). A
    // box outside any test function ends the program with its text.
    static void installaRispostaInattesa();
    // The texts of the unexpected boxes met so far.
    static const QStringList& inattesi();

private:
    QVector<Box> m_boxes;
    QMessageBox::StandardButton m_risposta;
};
