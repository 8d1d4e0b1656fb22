#pragma once

#include <QObject>
#include <QString>
#include <QTextCharFormat>
#include <QTextCursor>

class QTextEdit;

// Holds back what the report writers append to a view and inserts it a run
// of one format at a time, where appending piece by piece paid for every
// piece a lookup of the format under the cursor, of its block's format and
// an edit of its own. The document that comes out is the one the pieces
// inserted one by one make: the same text in the same formats, so the same
// HTML.
//
// Made a child of the view for as long as the writing lasts; whoever writes
// to the view finds it with di() and goes through it.
class ScritturaDifferita : public QObject
{
    Q_OBJECT

public:
    // Takes over from the view's cursor as it stands: its position and the
    // format it would give the next text.
    explicit ScritturaDifferita(QTextEdit* vista);
    // Inserts what is left and hands the format in force back to the view.
    ~ScritturaDifferita() override;

    // The writing in progress into `vista`, or null.
    static ScritturaDifferita* di(const QTextEdit* vista);

    // As QTextEdit::insertPlainText.
    void scrivi(const QString& testo);
    // As QTextEdit::mergeCurrentCharFormat: it holds for what follows.
    void unisciFormato(const QTextCharFormat& modifica);
    // Inserts what is held back.
    void svuota();

private:
    QTextEdit* m_vista;
    QTextCursor m_cursore;
    // The format the view's cursor would hold now, and the one of the text
    // held back.
    QTextCharFormat m_formato;
    QTextCharFormat m_formatoInSospeso;
    QString m_inSospeso;
    // The text held back has a carriage return.
    bool m_ritorno = false;
    // A format was merged since the last piece.
    bool m_formatoToccato = false;
};
