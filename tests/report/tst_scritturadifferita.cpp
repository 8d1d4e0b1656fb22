// The report written a run at a time gives the document that writing it
// piece by piece into the view gives: the same text in the same formats, and
// the same HTML.
#include <QBrush>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include "app/mainwindow.h"
#include "bench/edificioregolare.h"
#include "engine/pxcalcoliordinaria.h"
#include "model/tmateriale.h"
#include "editor/scene.h"
#include "report/impaginazione.h"
#include "report/reportwindow.h"
#include "report/scritturadifferita.h"
#include "testmain.h"

namespace {

QString comeTesto(const QTextFormat& formato)
{
    QStringList proprieta;
    const QMap<int, QVariant> tutte = formato.properties();
    for (auto it = tutte.cbegin(); it != tutte.cend(); ++it) {
        const QVariant& v = it.value();
        const QString valore = v.userType() == QMetaType::QBrush
                                   ? v.value<QBrush>().color().name(QColor::HexArgb)
                                         + QString::number(v.value<QBrush>().style())
                                   : v.toString();
        proprieta << QString::number(it.key()) + QLatin1Char('=') + valore;
    }
    return proprieta.join(QLatin1Char(','));
}

// Every block with its formats, every fragment with its text and format.
QStringList struttura(const QTextDocument* documento)
{
    QStringList righe;
    for (QTextBlock b = documento->begin(); b.isValid(); b = b.next()) {
        righe << QStringLiteral("blocco ") + comeTesto(b.blockFormat()) + QStringLiteral(" | ")
                     + comeTesto(b.charFormat());
        for (auto it = b.begin(); !it.atEnd(); ++it)
            righe << QLatin1Char('[') + it.fragment().text() + QStringLiteral("] ")
                         + comeTesto(it.fragment().charFormat());
    }
    return righe;
}

// One writer's step: a piece of text ("T"), a font ("F", role number) or a
// colour ("C", "r" or "n").
void esegui(Impaginazione& t, const QString& passo)
{
    const QString resto = passo.mid(1);
    switch (passo.at(0).toLatin1()) {
    case 'T':
        t.scrivi(resto);
        break;
    case 'F':
        t.usa(static_cast<Impaginazione::Ruolo>(resto.toInt()));
        break;
    case 'R':
        t.scriviRosso(resto);
        break;
    case 'Q':
        // A font of a writer's own, not one of the roles.
        t.usa(QFont(QStringLiteral("Courier"), 10, QFont::Bold, false));
        break;
    }
}

}  // namespace

class TestScritturaDifferita : public QObject
{
    Q_OBJECT

private slots:
    void comePezzoPerPezzo_data();
    void comePezzoPerPezzo();
    void relazioneComePezzoPerPezzo();
};

void TestScritturaDifferita::comePezzoPerPezzo_data()
{
    QTest::addColumn<QStringList>("passi");

    QTest::newRow("righe intere") << QStringList{"Tuno\n", "Tdue\n", "Ttre\n"};
    QTest::newRow("una riga a pezzi") << QStringList{"Tuno ", "Tdue ", "Ttre\n"};
    QTest::newRow("coda dopo a capo") << QStringList{"Tuno\ndue", "T tre\n", "Tquattro"};
    QTest::newRow("inizia con a capo") << QStringList{"T\n\nuno", "T due", "T\ntre\n"};
    QTest::newRow("ritorno diviso") << QStringList{"Tuno\r", "T\ndue\r\n", "Ttre\r", "Tquattro"};
    QTest::newRow("vuoti") << QStringList{"T", "Tuno", "T", "F0", "T", "Tdue\n"};
    QTest::newRow("titoli") << QStringList{"F0", "TRELAZIONE\n\n", "F3", "Ttesto\n", "F1", "TSEZIONE\n",
                                           "F3", "Tcorpo"};
    QTest::newRow("stesso font di nuovo") << QStringList{"F3", "Tuno", "F3", "T due", "F0", "F3", "T tre\n"};
    QTest::newRow("rosso in riga") << QStringList{"T   1  ", "RNON VERIFICATO", "T  dopo\n",
                                                  "RNON VERIFICATO\n", "Tnero\n"};
    QTest::newRow("font proprio in rosso") << QStringList{"Q", "RROSSO\n", "F3", "Tnero\n"};
    QStringList lunga;
    for (int i = 0; i < 3000; ++i)
        lunga << QStringLiteral("T%1 riga di una tabella lunga").arg(i) << QStringLiteral("T fine\n");
    lunga << QStringLiteral("F2") << QStringLiteral("Tcoda");
    QTest::newRow("oltre il limite") << lunga;
}

void TestScritturaDifferita::comePezzoPerPezzo()
{
    QFETCH(QStringList, passi);

    QTextEdit pezzi;
    QTextEdit differita;
    for (QTextEdit* vista : {&pezzi, &differita}) {
        vista->setUndoRedoEnabled(false);
        vista->setTextColor(QColor(0, 0, 0));
    }
    {
        Impaginazione t(&pezzi);
        for (const QString& passo : passi)
            esegui(t, passo);
    }
    {
        // One writer made before the writing begins, one after.
        Impaginazione prima(&differita);
        ScritturaDifferita scrittura(&differita);
        Impaginazione dopo(&differita);
        for (int i = 0; i < passi.size(); ++i)
            esegui(i % 2 ? prima : dopo, passi.at(i));
    }
    QVERIFY(!ScritturaDifferita::di(&differita));
    QCOMPARE(differita.toPlainText(), pezzi.toPlainText());
    QCOMPARE(struttura(differita.document()), struttura(pezzi.document()));
    QCOMPARE(differita.toHtml(), pezzi.toHtml());
    // What the view would give the next text.
    QCOMPARE(comeTesto(differita.currentCharFormat()), comeTesto(pezzi.currentCharFormat()));
    QCOMPARE(differita.textCursor().position(), pezzi.textCursor().position());
}

// A whole report, with its titles, tables and failed checks in red.
void TestScritturaDifferita::relazioneComePezzoPerPezzo()
{
    MainWindow w;
    edificioregolare::edificioRegolare(w, 3, 12);
    // Masonry weak enough for checks to fail.
    Tmateriale& muratura = *w.materiali[0];
    muratura.fk = 20.0;
    muratura.fvk0 = 1.0;
    muratura.fvk = 1.0;
    w.calcoliOrdinaria->datiGenerali.zona = 2;
    w.calcoliOrdinaria->datiGenerali.tipoCalcolo = 1;
    w.setNormativa(0);
    w.daRicalcolare = true;
    w.FaiCalcoliNecessari();
    QVERIFY(!w.daRicalcolare);

    ReportWindow r;
    r.scene = w.scene;
    auto* vista = r.findChild<QTextBrowser*>(QStringLiteral("textBrowser"));
    QVERIFY(vista);
    QTextDocument* documento = vista->document();

    // The report carries the time it was written: the two writings compare
    // with it left out (a slow machine may write them seconds apart).
    const QRegularExpression ora(QStringLiteral("\\b\\w+ \\w+ +\\d{1,2} \\d{2}:\\d{2}:\\d{2} \\d{4}\\b"));
    const QString segnaposto = QStringLiteral("<ora>");
    r.nuovoReport();
    const QStringList differita = struttura(documento).replaceInStrings(ora, segnaposto);
    const QString htmlDifferita = documento->toHtml().replace(ora, segnaposto);
    QVERIFY(documento->toPlainText().contains(ora));

    // The writers straight into the view, as the report was written before.
    vista->setUndoRedoEnabled(false);
    vista->clear();
    vista->setTextColor(QColor(0, 0, 0, 255));
    documento->setPageSize(QSizeF(0, 0));
    QTextCursor blocco(documento);
    blocco.beginEditBlock();
    Impaginazione t(vista);
    t.titolo(Impaginazione::Ruolo::Titolo, QStringLiteral("RELAZIONE\n\n"));
    r.AggRisult();
    blocco.endEditBlock();
    const QStringList pezzi = struttura(documento).replaceInStrings(ora, segnaposto);
    const QString htmlPezzi = documento->toHtml().replace(ora, segnaposto);
    QVERIFY(differita.size() > 1000);
    QVERIFY(differita.filter(QStringLiteral("VERIFICATO")).size() > 10);
    QVERIFY(htmlDifferita.contains(QStringLiteral("color:#ff0000")));
    QCOMPARE(differita, pezzi);
    QCOMPARE(htmlDifferita, htmlPezzi);
}

PILASTRIX_TEST_MAIN(TestScritturaDifferita)
#include "tst_scritturadifferita.moc"
