#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGraphicsTextItem>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUndoStack>

#include "app/mainwindow.h"
#include "catturadialoghi.h"
#include "catturadialoghifile.h"
#include "catturamessaggi.h"
#include "editor/scene.h"
#include "model/customgraphicfloor.h"
#include "model/documentosenzarisorse.h"
#include "report/reportwindow.h"
#include "testmain.h"
#include "ui_mainwindow.h"

// Hostile files, kept under tests/data/ostili (the seeds of the fuzz
// targets too), opened through the window's own entry points: the project
// reader, the JSON import and the report's reopen. A file whose name begins
// with "rifiutato" must be refused with one box and leave the open project
// as it was; one that begins with "aperto" must open without a box, with
// its text. Either way within a bounded time.
class TestOstili : public QObject
{
    Q_OBJECT

private slots:
    void apri_data();
    void apri();
    void importaDxf_data();
    void importaDxf();
};

namespace {

constexpr qint64 tempoMassimo = 3000;  // ms, under the sanitizers too

// What a refused file must leave alone.
struct Stato {
    QVector<CustomGraphicFloor*> piani;
    int elementi = 0;
    int comandi = 0;
    bool modificato = false;
    QString nomeFile;
    int materiali = 0;

    static Stato di(const MainWindow& w)
    {
        return {w.piani, w.scene->items().size(), w.undoStack->count(), w.isWindowModified(), w.nomeFile,
                w.materiali.size()};
    }
    bool operator==(const Stato& o) const
    {
        return piani == o.piani && elementi == o.elementi && comandi == o.comandi && modificato == o.modificato
               && nomeFile == o.nomeFile && materiali == o.materiali;
    }
};

QString testoDelPiano(const CustomGraphicFloor* piano)
{
    QString testo;
    for (QGraphicsItem* figlio : piano->childItems())
        if (auto* t = qgraphicsitem_cast<QGraphicsTextItem*>(figlio)) {
            if (!qobject_cast<DocumentoSenzaRisorse*>(t->document()))
                return QStringLiteral("documento che carica risorse");
            testo += t->toPlainText();
        }
    return testo;
}

}  // namespace

void TestOstili::apri_data()
{
    QTest::addColumn<QString>("percorso");
    const QDir cartella(QFINDTESTDATA("../data/ostili"));
    const QFileInfoList file = cartella.entryInfoList(QDir::Files, QDir::Name);
    QVERIFY(file.size() >= 10);
    for (const QFileInfo& f : file)
        if (!f.fileName().startsWith(QLatin1String("dxf_")))
            QTest::newRow(qPrintable(f.fileName())) << f.absoluteFilePath();
}

void TestOstili::apri()
{
    QFETCH(QString, percorso);
    const QString nome = QFileInfo(percorso).fileName();
    const bool atteso = nome.startsWith(QLatin1String("aperto"));
    QVERIFY(atteso || nome.startsWith(QLatin1String("rifiutato")));

    MainWindow w;
    w.show();
    auto* testoAperto = new QGraphicsTextItem(QStringLiteral("aperto prima"), w.piani.first());
    w.undoStack->push(new QUndoCommand(QStringLiteral("modifica")));
    w.setWindowModified(true);
    w.nomeFile = QStringLiteral("aperto.pltw");
    const Stato prima = Stato::di(w);

    CatturaMessaggi messaggi(QMessageBox::Ok);
    CatturaDialoghiFile dialoghi({percorso});
    QElapsedTimer tempo;
    tempo.start();
    if (nome.endsWith(QLatin1String(".pltw"))) {
        QCOMPARE(w.loadFile(percorso), atteso);
        if (atteso) {
            // Images named by address stay in the text, unloaded; those held
            // inline are gone.
            QString testo = testoDelPiano(w.piani.first());
            if (!nome.contains(QLatin1String("in_linea")))
                testo.remove(QChar::ObjectReplacementCharacter);
            QCOMPARE(testo, QStringLiteral("testo"));
        }
    } else if (nome.endsWith(QLatin1String(".json"))) {
        w.ui->actionJSON->trigger();
        QCOMPARE(dialoghi.quante(), 1);
    } else {
        ReportWindow relazione;
        relazione.loadFile(percorso);
        auto* vista = relazione.findChild<QTextBrowser*>();
        QVERIFY(vista);
        QVERIFY(qobject_cast<DocumentoSenzaRisorse*>(vista->document()));
        if (atteso && nome.contains(QLatin1String("risorse"))) {
            QVERIFY(vista->toPlainText().contains(QStringLiteral("testo")));
            vista->grab();
        }
    }
    QVERIFY2(tempo.elapsed() < tempoMassimo, qPrintable(QString::number(tempo.elapsed())));

    QCOMPARE(messaggi.quanti(), atteso ? 0 : 1);
    if (!atteso) {
        QVERIFY(Stato::di(w) == prima);
        QCOMPARE(testoAperto->parentItem(), w.piani.first());
    }
}

// Drawings through "Importa DWG-DXF", the options dialog accepted: one whose
// name holds "rifiutato" is refused with one box before anything is built,
// and leaves the project as it was; one that holds "importato" lays its layer
// under the floor. Either way within a bounded time.
void TestOstili::importaDxf_data()
{
    QTest::addColumn<QString>("percorso");
    const QDir cartella(QFINDTESTDATA("../data/ostili"));
    for (const QFileInfo& f : cartella.entryInfoList({QStringLiteral("dxf_*")}, QDir::Files, QDir::Name))
        QTest::newRow(qPrintable(f.fileName())) << f.absoluteFilePath();
}

void TestOstili::importaDxf()
{
    QFETCH(QString, percorso);
    const QString nome = QFileInfo(percorso).fileName();
    const bool rifiutato = nome.contains(QLatin1String("rifiutato"));
    QVERIFY(rifiutato || nome.contains(QLatin1String("importato")));

    MainWindow w;
    w.setWindowModified(false);
    CustomGraphicFloor* piano = w.piani.at(w.pianoCorrente - 1);
    const Stato prima = Stato::di(w);
    const int figli = piano->childItems().size();
    CatturaMessaggi messaggi(QMessageBox::Ok);
    CatturaDialoghiFile file({percorso});
    CatturaDialoghi dialoghi;
    QElapsedTimer tempo;
    tempo.start();
    w.ui->actionDWG_DXF->trigger();
    QVERIFY2(tempo.elapsed() < 5000, qPrintable(QString::number(tempo.elapsed())));
    QCOMPARE(dialoghi.quanti(), 1);
    if (rifiutato) {
        QCOMPARE(messaggi.quanti(), 1);
        QVERIFY(messaggi.boxes().first().informativo.contains(QStringLiteral("limite")));
        QVERIFY(Stato::di(w) == prima);
    } else {
        QCOMPARE(piano->childItems().size(), figli + 1);
        QVERIFY(w.isWindowModified());
    }
    QVERIFY(w.isEnabled());
}

PILASTRIX_TEST_MAIN(TestOstili)
#include "tst_ostili.moc"
