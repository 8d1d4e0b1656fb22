/*
 * Answers message boxes through two responders: one bound to an object's lifetime, which stores
 * what each box showed, and a default one, which turns a box into a test failure.
 */
#include "catturamessaggi.h"

#include <QtTest>

#include "app/messaggi.h"

namespace {

// A function-local static is built on first use, so the default responder and inattesi() share one
// list whatever the order of static initialisation.
QStringList& elencoInattesi()
{
    static QStringList l;
    return l;
}

} // namespace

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

void CatturaMessaggi::installaRispostaInattesa()
{
    Messaggi::impostaRisponditorePredefinito([](QMessageBox& box) {
        QString testo = box.text();
        if (!box.informativeText().isEmpty())
            testo += QStringLiteral(" / ") + box.informativeText();
        elencoInattesi().append(testo);
        const QByteArray descrizione = QStringLiteral("Riquadro inatteso: \"%1\"").arg(testo).toUtf8();
        if (!QTest::currentTestFunction())
            qFatal("%s", descrizione.constData());
        // qVerify rather than qFail: a test that means to meet the box can
        // announce it with QEXPECT_FAIL.
        QTest::qVerify(false, "nessun riquadro inatteso", descrizione.constData(), __FILE__, __LINE__);
        // qVerify records the failure and returns, so the code that raised the box still needs a
        // button to carry on with.
        return int(QMessageBox::Cancel);
    });
}

const QStringList& CatturaMessaggi::inattesi()
{
    return elencoInattesi();
}
