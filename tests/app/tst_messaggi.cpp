// The message seam in a test program: a box that no test asked to answer
// fails the running test at once, naming its text, and a test that
// installs its own catcher answers its boxes itself.
#include <QMessageBox>
#include <QtTest>

#include "app/messaggi.h"
#include "catturamessaggi.h"
#include "testmain.h"

class TestMessaggi : public QObject
{
    Q_OBJECT

private slots:
    void riquadroInattesoFallisce();
    void catturaVoluta();
};

void TestMessaggi::riquadroInattesoFallisce()
{
    const int prima = CatturaMessaggi::inattesi().size();
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Pilastrix"), QStringLiteral("Impossibile aprire il file"),
                    QMessageBox::Ok);
    box.setInformativeText(QStringLiteral("prova.pltw"));
    // The default answer's failure is the point of this test.
    QEXPECT_FAIL("", "un riquadro che nessuno aspetta fa fallire il test", Continue);
    const int risposta = Messaggi::esegui(box);
    QCOMPARE(risposta, int(QMessageBox::Cancel));
    QCOMPARE(CatturaMessaggi::inattesi().size(), prima + 1);
    QCOMPARE(CatturaMessaggi::inattesi().last(), QStringLiteral("Impossibile aprire il file / prova.pltw"));
}

void TestMessaggi::catturaVoluta()
{
    const int prima = CatturaMessaggi::inattesi().size();
    {
        CatturaMessaggi messaggi(QMessageBox::Yes);
        QMessageBox box(QMessageBox::Question, QStringLiteral("Pilastrix"), QStringLiteral("Salvare?"),
                        QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(Messaggi::esegui(box), int(QMessageBox::Yes));
        QCOMPARE(messaggi.quanti(), 1);
        QCOMPARE(messaggi.boxes().first().testo, QStringLiteral("Salvare?"));
    }
    QCOMPARE(CatturaMessaggi::inattesi().size(), prima);
}

PILASTRIX_TEST_MAIN(TestMessaggi)
#include "tst_messaggi.moc"
