#include "catturamessaggi.h"

#include "app/messaggi.h"

CatturaMessaggi::CatturaMessaggi(QMessageBox::StandardButton risposta)
    : m_risposta(risposta)
{
    Messaggi::impostaRisponditore([this](QMessageBox& box) {
        m_boxes.append({box.text(), box.informativeText(), box.standardButtons()});
        return int(m_risposta);
    });
}

CatturaMessaggi::~CatturaMessaggi()
{
    Messaggi::impostaRisponditore({});
}
