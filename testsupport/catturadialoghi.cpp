/*
 * Puts a callable in place of the user for modal dialogs. The constructor registers a responder
 * that notes each dialog's class name before passing the dialog to the current answer, and the
 * destructor clears it.
 */
#include "catturadialoghi.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

#include "app/dialoghimodali.h"

int CatturaDialoghi::accetta(QDialog&)
{
    return QDialog::Accepted;
}

int CatturaDialoghi::annulla(QDialog&)
{
    return QDialog::Rejected;
}

int CatturaDialoghi::premiOk(QDialog& d)
{
    // Starting from Rejected means a missing OK button, or a click that leaves the dialog open,
    // never reads as acceptance.
    d.setResult(QDialog::Rejected);
    if (auto* pulsanti = d.findChild<QDialogButtonBox*>()) {
        if (QPushButton* ok = pulsanti->button(QDialogButtonBox::Ok))
            ok->click();
    }
    return d.result();
}

CatturaDialoghi::CatturaDialoghi(Risposta r)
    : m_risposta(std::move(r))
{
    DialoghiModali::impostaRisponditore([this](QDialog& d) {
        m_classi.append(QString::fromLatin1(d.metaObject()->className()));
        return m_risposta(d);
    });
}

CatturaDialoghi::~CatturaDialoghi()
{
    DialoghiModali::impostaRisponditore({});
}
