#pragma once

#include <QStringList>
#include <functional>

class QDialog;

// Answers every modal dialog of the editor and the editing actions raised
// while it lives, and records the class of each one.
class CatturaDialoghi
{
public:
    using Risposta = std::function<int(QDialog&)>;

    // Returns Accepted without touching the dialog: the element keeps what
    // initDialog wrote into it.
    static int accetta(QDialog&);
    static int annulla(QDialog&);
    // Presses the dialog's OK button, so that its own checks and writes run,
    // and returns the result the dialog gave itself.
    static int premiOk(QDialog& d);

    explicit CatturaDialoghi(Risposta r = accetta);
    ~CatturaDialoghi();

    void rispondi(Risposta r) { m_risposta = std::move(r); }
    const QStringList& classi() const { return m_classi; }
    int quanti() const { return m_classi.size(); }

private:
    Risposta m_risposta;
    QStringList m_classi;
};
