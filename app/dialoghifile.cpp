/*
 * Sends open and save requests through one function, chiedi(), which asks the installed responder
 * or else the matching QFileDialog call. apri() and salva() differ only in the flag they put in
 * the request. The responder is shared by the whole program.
 */
#include "app/dialoghifile.h"

#include <QFileDialog>

namespace {
DialoghiFile::Risponditore& risponditore()
{
    // Built on first use and returned by reference, so impostaRisponditore() can replace it in
    // place.
    static DialoghiFile::Risponditore r;
    return r;
}

QString chiedi(DialoghiFile::Richiesta richiesta, QString* filtroScelto)
{
    // The filter travels inside the request, so a responder and a real dialog read and change the
    // same field.
    if (filtroScelto)
        richiesta.filtroScelto = *filtroScelto;
    QString nome;
    if (risponditore()) {
        nome = risponditore()(richiesta);
    } else if (richiesta.salvataggio) {
        nome = QFileDialog::getSaveFileName(richiesta.parent, richiesta.titolo, richiesta.cartella,
                                            richiesta.filtro, &richiesta.filtroScelto);
    } else {
        nome = QFileDialog::getOpenFileName(richiesta.parent, richiesta.titolo, richiesta.cartella,
                                            richiesta.filtro, &richiesta.filtroScelto);
    }
    // Copied back after a cancelled dialog too, when the returned name is empty.
    if (filtroScelto)
        *filtroScelto = richiesta.filtroScelto;
    return nome;
}
}  // namespace

QString DialoghiFile::apri(QWidget* parent, const QString& titolo, const QString& cartella,
                           const QString& filtro, QString* filtroScelto)
{
    return chiedi({false, parent, titolo, cartella, filtro, QString()}, filtroScelto);
}

QString DialoghiFile::salva(QWidget* parent, const QString& titolo, const QString& cartella,
                            const QString& filtro, QString* filtroScelto)
{
    return chiedi({true, parent, titolo, cartella, filtro, QString()}, filtroScelto);
}

void DialoghiFile::impostaRisponditore(Risponditore r)
{
    risponditore() = std::move(r);
}
