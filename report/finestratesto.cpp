#include "report/finestratesto.h"

#include <QApplication>
#include <QBuffer>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLayout>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QScrollBar>
#include <QStatusBar>
#include <QTextBrowser>
#include <QTextCodec>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentWriter>

#include "app/dialoghifile.h"
#include "app/mainwindow.h"
#include "app/messaggi.h"
#include "editor/scene.h"
#include "report/documentorelazione.h"
#include "report/scritturadifferita.h"
#include "model/registro.h"

namespace {

// Far above any report or listing; a larger file is none of ours, and
// reading it whole could exhaust memory.
constexpr qint64 dimensioneMassimaHtml = 64LL * 1024 * 1024;
constexpr qint64 bloccoLettura = 1LL << 20;
constexpr int durataMessaggio = 2000;  // ms

class CursoreAttesa
{
public:
    CursoreAttesa() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CursoreAttesa() { QApplication::restoreOverrideCursor(); }
    CursoreAttesa(const CursoreAttesa&) = delete;
    CursoreAttesa& operator=(const CursoreAttesa&) = delete;
};

// Reads in blocks, so that a device with no size of its own (a pipe, a
// special file) cannot make the read endless either. False with `errore`
// set when the file cannot be read or exceeds the limit.
bool leggiLimitato(QFile& file, QByteArray& dati, QString& errore)
{
    if (file.size() > dimensioneMassimaHtml) {
        errore = QStringLiteral("File too large (over 64 MB)");
        return false;
    }
    while (!file.atEnd()) {
        const QByteArray blocco = file.read(bloccoLettura);
        if (blocco.isEmpty()) {
            if (file.error() != QFileDevice::NoError) {
                errore = file.errorString();
                return false;
            }
            break;
        }
        dati += blocco;
        if (dati.size() > dimensioneMassimaHtml) {
            errore = QStringLiteral("File too large (over 64 MB)");
            return false;
        }
    }
    return true;
}

}  // namespace

FinestraTesto::FinestraTesto(QWidget* parent)
    : QMainWindow(parent)
{
}

FinestraTesto::~FinestraTesto() = default;

void FinestraTesto::collegaVista(QTextBrowser* vista, const QString& filtroHtml)
{
    m_vista = vista;
    m_filtroHtml = filtroHtml;
    m_vista->setDocument(new DocumentoRelazione(m_vista));
    m_vista->setOpenLinks(false);
    m_vista->setOpenExternalLinks(false);
}

void FinestraTesto::scriviSenzaImpaginare(const std::function<void()>& scrivi)
{
    QTextDocument* documento = m_vista->document();
    // A null page (0 by 0, not an invalid one) is what leaves the text unlaid.
    documento->setPageSize(QSizeF(0, 0));
    {
        // The writers' pieces go in a run of one format at a time.
        ScritturaDifferita differita(m_vista);
        scrivi();
    }
    // The reader starts from the top; the cursor goes there while nothing
    // is laid out, as moving it from the end would lay out all the text
    // before it at once.
    m_vista->moveCursor(QTextCursor::Start);
    documento->setPageSize(QSizeF(larghezzaTesto(), -1));
    // Made visible in a view not yet sized, the cursor may have scrolled it
    // by a few pixels.
    m_vista->verticalScrollBar()->setValue(m_vista->verticalScrollBar()->minimum());
    m_vista->horizontalScrollBar()->setValue(m_vista->horizontalScrollBar()->minimum());
}

void FinestraTesto::svuotaSenzaImpaginare()
{
    m_vista->document()->setPageSize(QSizeF(0, 0));
    m_vista->clear();
}

qreal FinestraTesto::larghezzaTesto()
{
    if (!m_vista->isVisible()) {
        // A window not yet shown has not placed its view: place it as the
        // window's size will, rather than wrap at a default widget's few
        // pixels.
        if (layout())
            layout()->activate();
        if (centralWidget() && centralWidget()->layout())
            centralWidget()->layout()->activate();
        // A report is longer than its window: the vertical bar takes its
        // share of the width.
        const int barra = m_vista->verticalScrollBar()->sizeHint().width();
        return qMax(1, m_vista->width() - 2 * m_vista->frameWidth() - barra);
    }
    return qMax(1, m_vista->viewport()->width());
}

MainWindow* FinestraTesto::finestraPrincipale() const
{
    return scene ? qobject_cast<MainWindow*>(scene->parent()) : nullptr;
}

void FinestraTesto::loadFile(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QFile::ReadOnly | QFile::Text)) {
        avvisaLettura(fileName, file.errorString());
        return;
    }
    QByteArray dati;
    QString errore;
    bool letto = false;
    {
        CursoreAttesa attesa;
        letto = leggiLimitato(file, dati, errore);
        if (letto) {
            // The text is saved as UTF-8 and says so; another file may name
            // its own encoding.
            QTextCodec* codifica = QTextCodec::codecForHtml(dati, QTextCodec::codecForName("UTF-8"));
            m_vista->setHtml(codifica->toUnicode(dati));
        }
    }
    if (!letto) {
        avvisaLettura(fileName, errore);
        return;
    }
    statusBar()->showMessage(QStringLiteral("File loaded"), durataMessaggio);
}

bool FinestraTesto::saveFile(const QString& fileName)
{
    QByteArray html;
    {
        CursoreAttesa attesa;
        html = m_vista->document()->toHtml("utf-8").toUtf8();
    }
    if (!scriviFile(fileName, html, true))
        return false;
    statusBar()->showMessage(QStringLiteral("File saved"), durataMessaggio);
    return true;
}

bool FinestraTesto::esportaPdf(const QString& fileName)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        m_vista->print(&pdf);
    }
    return scriviFile(fileName, buffer.data(), false);
}

bool FinestraTesto::esportaOdf(const QString& fileName)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // Always OpenDocument text, whatever the suffix of the chosen name.
    QTextDocumentWriter writer(&buffer, "odf");
    if (!writer.write(m_vista->document())) {
        avvisaScrittura(fileName, QStringLiteral("OpenDocument writer failed"));
        return false;
    }
    return scriviFile(fileName, buffer.data(), false);
}

bool FinestraTesto::esportaTxt(const QString& fileName)
{
    return scriviFile(fileName, m_vista->toPlainText().toUtf8(), true);
}

bool FinestraTesto::scriviFile(const QString& fileName, const QByteArray& dati, bool testo)
{
    QSaveFile file(fileName);
    QIODevice::OpenMode modo = QIODevice::WriteOnly;
    if (testo)
        modo |= QIODevice::Text;
    if (!file.open(modo)) {
        avvisaScrittura(fileName, file.errorString());
        return false;
    }
    bool scritto = false;
    {
        CursoreAttesa attesa;
        scritto = file.write(dati) == dati.size() && file.commit();
    }
    if (!scritto) {
        avvisaScrittura(fileName, file.errorString());
        return false;
    }
    return true;
}

void FinestraTesto::avvisaScrittura(const QString& fileName, const QString& errore)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Application"),
                    QStringLiteral("Cannot write file %1:\n%2.")
                        .arg(QDir::toNativeSeparators(fileName), errore),
                    QMessageBox::Ok, this);
    Messaggi::esegui(box);
}

void FinestraTesto::avvisaLettura(const QString& fileName, const QString& errore)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Application"),
                    QStringLiteral("Cannot read file %1:\n%2.")
                        .arg(QDir::toNativeSeparators(fileName), errore),
                    QMessageBox::Ok, this);
    Messaggi::esegui(box);
}

QString FinestraTesto::chiediNomeEsportazione(const QString& titolo, const QString& filtro,
                                             const QString& estensione)
{
    QString nome = DialoghiFile::salva(nullptr, titolo, QString(), filtro);
    if (!nome.isEmpty() && QFileInfo(nome).suffix().isEmpty())
        nome += estensione;
    return nome;
}

void FinestraTesto::on_actionOpen_triggered()
{
    const QString nome = DialoghiFile::apri(this, QString());
    if (!nome.isEmpty())
        loadFile(nome);
}

void FinestraTesto::on_actionSave_triggered()
{
    // The name is used as chosen: the filter only limits what the dialog lists.
    const QString nome = DialoghiFile::salva(this, QString(), QString(), m_filtroHtml);
    if (nome.isEmpty())
        return;
    if (!saveFile(nome))
        qCDebug(registroFinestra) << "File non salvato";
}

void FinestraTesto::on_actionPrint_triggered()
{
    MainWindow* finestra = finestraPrincipale();
    if (!finestra || !finestra->printer)
        return;
    // The document window's printer: what is chosen here stays with it.
    QPrintDialog dialogo(finestra->printer, this);
    if (dialogo.exec() != QDialog::Accepted)
        return;
    printDocument(finestra->printer);
}

void FinestraTesto::on_actionPrint_Setup_triggered()
{
    if (!pageSetup)
        pageSetup = std::make_unique<QPageSetupDialog>();
    pageSetup->show();
}

void FinestraTesto::on_actionPrint_Preview_triggered()
{
    MainWindow* finestra = finestraPrincipale();
    if (!finestra || !finestra->printer)
        return;
    QPrintPreviewDialog anteprima(finestra->printer, this);
    connect(&anteprima, &QPrintPreviewDialog::paintRequested, this, &FinestraTesto::printDocument);
    anteprima.exec();
}

void FinestraTesto::printDocument(QPrinter* printer)
{
    m_vista->print(printer);
}

void FinestraTesto::on_actionEsporta_PDF_triggered()
{
    const QString nome = chiediNomeEsportazione(QStringLiteral("Esporta PDF"),
                                                QStringLiteral("*.pdf"), QStringLiteral(".pdf"));
    if (!nome.isEmpty())
        esportaPdf(nome);
}

void FinestraTesto::on_actionEsporta_ODF_triggered()
{
    const QString nome = chiediNomeEsportazione(QStringLiteral("Esporta Open Office"),
                                                QStringLiteral("*.odt"), QStringLiteral(".odt"));
    if (!nome.isEmpty())
        esportaOdf(nome);
}

void FinestraTesto::on_actionEsporta_TXT_triggered()
{
    const QString nome = chiediNomeEsportazione(QStringLiteral("Esporta formato testo"),
                                                QStringLiteral("*.txt"), QStringLiteral(".txt"));
    if (!nome.isEmpty())
        esportaTxt(nome);
}

void FinestraTesto::on_actionCopy_triggered()
{
    m_vista->copy();
}

void FinestraTesto::on_actionCut_triggered()
{
    m_vista->cut();
}

void FinestraTesto::on_actionPaste_triggered()
{
    m_vista->paste();
}

void FinestraTesto::on_actionDelete_triggered()
{
    // Deletes the selection as one edit that "Annulla" takes back.
    QTextCursor cursore = m_vista->textCursor();
    if (!cursore.hasSelection())
        return;
    cursore.removeSelectedText();
    m_vista->setTextCursor(cursore);
}

void FinestraTesto::on_actionUndo_triggered()
{
    m_vista->undo();
}

void FinestraTesto::on_actionRedo_triggered()
{
    m_vista->redo();
}
