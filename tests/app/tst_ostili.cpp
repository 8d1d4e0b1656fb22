#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGraphicsTextItem>
#include <QTextBrowser>
#include <QTextDocument>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUndoStack>

#include <sys/resource.h>

#include "app/mainwindow.h"
#include "catturadialoghi.h"
#include "catturadialoghifile.h"
#include "catturamessaggi.h"
#include "dialogs/project/dialogparametrigrafico.h"
#include "dialogs/project/fileimpostazioni.h"
#include "dialogs/project/materialidialog.h"
#include "editor/scene.h"
#include "exchange/esportazionedxf.h"
#include "exchange/letturadxf.h"
#include "exchange/odbase.h"
#include "exchange/oddbdatabase.h"
#include "model/cserialize.h"
#include "model/customgraphicfloor.h"
#include "model/documentosenzarisorse.h"
#include "model/tmateriale.h"
#include "report/reportwindow.h"
#include "testmain.h"
#include "ui_mainwindow.h"

// Hostile files, kept under tests/data/ostili (the seeds of the fuzz
// targets too), opened through the window's own entry points: the project
// reader, the JSON import, the report's reopen, the DXF import, and the
// default-materials and graphic-settings files put where the window reads
// them. A file whose name begins with "rifiutato" must be refused with one
// box and leave the open project and the settings as they were; one that
// begins with "aperto" must open without a box, with its text; a drawing
// that begins with "qualsiasi" may go either way. An imported drawing saves
// and reopens, and the settings export a drawing the import reads back.
// Everything within a bounded time and memory.
class TestOstili : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void apri_data();
    void apri();
    void importaDxf_data();
    void importaDxf();
};

namespace {

constexpr qint64 tempoMassimo = 3000;  // ms, under the sanitizers too

// What a refused file must leave alone.
// The bytes of the saved project, the materials and the two settings files.
QByteArray impronta(MainWindow& w)
{
    QTemporaryDir cartella;
    const QString nome = cartella.filePath(QStringLiteral("impronta.pltw"));
    if (!CSerialize::saveGraphics(nome, &w))
        return QByteArray();
    QFile f(nome);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    QByteArray dati = f.readAll();
    QDataStream out(&dati, QIODevice::Append);
    for (const Tmateriale* m : qAsConst(w.materiali))
        out << *m;
    return dati + FileImpostazioni::datiGrafico(w) + FileImpostazioni::datiColori(w);
}

struct Stato {
    QVector<CustomGraphicFloor*> piani;
    int elementi = 0;
    int comandi = 0;
    bool modificato = false;
    QString nomeFile;
    QVector<Tmateriale*> materiali;
    int numeroPiano = 0;
    QByteArray progetto;

    static Stato di(MainWindow& w)
    {
        return {w.piani,      w.scene->items().size(),          w.undoStack->count(), w.isWindowModified(),
                w.nomeFile,   w.materiali, CustomGraphicFloor::numeroPiano, impronta(w)};
    }
    bool operator==(const Stato& o) const
    {
        return piani == o.piani && elementi == o.elementi && comandi == o.comandi && modificato == o.modificato
               && nomeFile == o.nomeFile && materiali == o.materiali && numeroPiano == o.numeroPiano
               && progetto == o.progetto;
    }
};

QString cartellaDati()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

void togliFilePredefiniti()
{
    for (const char* nome : {"materiali.pltmat", "grafico.pltcfg", "colori.pltcfg"})
        QFile::remove(cartellaDati() + QLatin1Char('/') + QLatin1String(nome));
}

// The file where the window reads it: the default materials, or the graphic
// settings.
bool mettiNeiDati(const QString& percorso, const QString& nome)
{
    QDir().mkpath(cartellaDati());
    togliFilePredefiniti();
    return QFile::copy(percorso, cartellaDati() + QLatin1Char('/') + nome);
}

// Whether a drawing exported from the window reads back through the import's
// reader.
QString esportaERileggi(MainWindow& w)
{
    QTemporaryDir cartella;
    const QString nome = cartella.filePath(QStringLiteral("esportato.dxf"));
    const QString errore = EsportazioneDxf::esporta(&w, 1, 5, nome);
    if (!errore.isEmpty())
        return errore;
    try {
        LetturaDxf::leggiFile(nome);
    } catch (const OdError& e) {
        return e.description();
    }
    return QString();
}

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

void TestOstili::initTestCase()
{
    // A file that asked for unbounded memory fails the test, not the
    // machine. The sanitizers reserve address space of their own and bound
    // allocations themselves.
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
#if defined(__has_feature)
#if !__has_feature(address_sanitizer) && !__has_feature(thread_sanitizer) && !__has_feature(memory_sanitizer)
#define PILASTRIX_LIMITA_MEMORIA
#endif
#else
#define PILASTRIX_LIMITA_MEMORIA
#endif
#endif
#ifdef PILASTRIX_LIMITA_MEMORIA
    const rlimit limite{rlim_t(4) << 30, rlim_t(4) << 30};
    QCOMPARE(setrlimit(RLIMIT_AS, &limite), 0);
#endif
}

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
    const bool qualsiasi = nome.startsWith(QLatin1String("qualsiasi"));
    bool atteso = nome.startsWith(QLatin1String("aperto"));
    QVERIFY(atteso || qualsiasi || nome.startsWith(QLatin1String("rifiutato")));
    togliFilePredefiniti();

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
    } else if (nome.endsWith(QLatin1String(".dxf"))) {
        CatturaDialoghi opzioni;  // the options as offered: the model in metres
        CustomGraphicFloor* piano = w.piani.at(w.pianoCorrente - 1);
        const int figli = piano->childItems().size();
        w.ui->actionDWG_DXF->trigger();
        QCOMPARE(dialoghi.quante(), 1);
        if (qualsiasi)
            atteso = messaggi.quanti() == 0;
        QCOMPARE(piano->childItems().size(), figli + (atteso ? 1 : 0));
        if (atteso) {
            QTemporaryDir cartella;
            const QString salvato = cartella.filePath(QStringLiteral("importato.pltw"));
            QVERIFY(CSerialize::saveGraphics(salvato, &w));
            MainWindow riaperta;
            QVERIFY(riaperta.loadFile(salvato));
        }
    } else if (nome.endsWith(QLatin1String(".pltmat"))) {
        QVERIFY(mettiNeiDati(percorso, QStringLiteral("materiali.pltmat")));
        materialiDialog dialogo(&w);
        QCOMPARE(dialogo.leggiMaterialiDefault(), atteso);
    } else if (nome.endsWith(QLatin1String(".pltcfg"))) {
        QVERIFY(mettiNeiDati(percorso, QStringLiteral("grafico.pltcfg")));
        DialogParametriGrafico dialogo(&w);
        QCOMPARE(dialogo.leggiParametriDefault(), atteso);
        const QString errore = esportaERileggi(w);
        QVERIFY2(errore.isEmpty(), qPrintable(errore));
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

    togliFilePredefiniti();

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
