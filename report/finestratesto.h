#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class MainWindow;
class QByteArray;
class QPageSetupDialog;
class QPrinter;
class QTextBrowser;
class Scene;

// A window of text that a document window writes for the user (the report,
// the input-data listing): an editable view with the commands to reopen and
// save it as HTML, print, preview and export it, and the editing commands.
// The subclass builds its form, whose actions carry the names of the slots
// below, and hands its view over with collegaVista().
class FinestraTesto : public QMainWindow
{
    Q_OBJECT

public:
    ~FinestraTesto() override;

    // Shows the file's content, read as HTML, in place of the whole text.
    void loadFile(const QString& fileName);
    // Writes the text as HTML; false, after telling the user, when the file
    // could not be written (any earlier file of that name is then untouched).
    bool saveFile(const QString& fileName);

    // The exports behind "Esporta PDF", "Esporta ODF" and "Esporta TXT", with
    // the name already chosen; false, after telling the user, on failure.
    bool esportaPdf(const QString& fileName);
    bool esportaOdf(const QString& fileName);
    bool esportaTxt(const QString& fileName);

    // Set by the document window right after building this one. Guarded:
    // this window has no parent and may outlive the document window.
    QPointer<Scene> scene;

public slots:
    void printDocument(QPrinter* printer);

protected:
    explicit FinestraTesto(QWidget* parent);

    // The view every command works on, and the name filter of "Salva come".
    // Its document loads no resource, and it follows no link: a reopened
    // file may name anything.
    void collegaVista(QTextBrowser* vista, const QString& filtroHtml);
    // Runs `scrivi`, which appends to the view, with the view's document
    // unpaged, so that nothing is laid out while it writes; then lays the
    // text out at the width it is read at, the cursor at its start and the
    // view at its top. A page set anew lays the text out in steps of bounded
    // size, whereas Qt's layout of one change taller
    // than about 8.4 million pixels never ends (the report of a building of
    // some 10,000 walls laid out at a hidden view's few pixels is).
    void scriviSenzaImpaginare(const std::function<void()>& scrivi);
    // Empties the view without laying out the empty text: the view keeps
    // the vertical bar the last text gave it, so that the next text is laid
    // out once, at the width it is read at, rather than once without the
    // bar and again when its length brings the bar back.
    void svuotaSenzaImpaginare();
    // The width (px) the lines wrap at: the view's, or for a window not
    // shown yet the one its view will have once shown.
    qreal larghezzaTesto();
    // The document window that owns `scene`, or null before it is set.
    MainWindow* finestraPrincipale() const;

private slots:
    void on_actionOpen_triggered();
    void on_actionSave_triggered();
    void on_actionPrint_triggered();
    void on_actionPrint_Setup_triggered();
    void on_actionPrint_Preview_triggered();
    void on_actionEsporta_PDF_triggered();
    void on_actionEsporta_ODF_triggered();
    void on_actionEsporta_TXT_triggered();
    void on_actionCopy_triggered();
    void on_actionCut_triggered();
    void on_actionPaste_triggered();
    void on_actionDelete_triggered();
    void on_actionUndo_triggered();
    void on_actionRedo_triggered();

private:
    // Asks for an export name; empty when cancelled. A name without suffix
    // gets `estensione`.
    QString chiediNomeEsportazione(const QString& titolo, const QString& filtro,
                                   const QString& estensione);
    // Replaces the file only once every byte is written.
    bool scriviFile(const QString& fileName, const QByteArray& dati, bool testo);
    void avvisaScrittura(const QString& fileName, const QString& errore);
    void avvisaLettura(const QString& fileName, const QString& errore);

    QTextBrowser* m_vista = nullptr;
    QString m_filtroHtml;
    // Built on first use; it keeps a printer of its own.
    std::unique_ptr<QPageSetupDialog> pageSetup;
};
