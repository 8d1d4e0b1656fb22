#pragma once

#include <QFont>
#include <QMainWindow>
#include <QPointer>
#include <QString>

#include <memory>

class MainWindow;
class QPageSetupDialog;
class QPrinter;
class Scene;
class Ui_ReportWindow;

// The calculation report of one document window: an editable text view the
// report writers append to, with commands to reopen and save it as HTML,
// print it and export it. It reaches the document window, its floors and its
// engines only as the parent of `scene`.
class ReportWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit ReportWindow(QWidget* parent = nullptr);
    ~ReportWindow() override;

    // Shows the file's content, read as HTML, in place of the whole report.
    void loadFile(const QString& fileName);
    // Writes the report as HTML; false, after telling the user, when the file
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

    QFont fontTitolo;
    QFont fontSezione;
    QFont fontIntestazione;
    QFont fontTesto;

public slots:
    void printDocument(QPrinter* printer);

private slots:
    void on_actionOpen_triggered();
    void on_actionSave_triggered();
    void on_actionPrint_triggered();
    void on_actionPrint_Setup_triggered();
    void on_actionPrint_Preview_triggered();
    void on_actionEsporta_PDF_triggered();
    void on_actionCopy_triggered();
    void on_actionCut_triggered();
    void on_actionPaste_triggered();
    void on_actionDelete_triggered();
    void on_actionUndo_triggered();
    void on_actionRedo_triggered();
    void on_actionEsporta_ODF_triggered();
    void on_actionEsporta_TXT_triggered();

private:
    // The document window that owns `scene`, or null before it is set.
    MainWindow* finestraPrincipale() const;
    // Asks for an export name; empty when cancelled. A name without suffix
    // gets `estensione`.
    QString chiediNomeEsportazione(const QString& titolo, const QString& filtro,
                                   const QString& estensione);
    // Replaces the file only once every byte is written.
    bool scriviFile(const QString& fileName, const QByteArray& dati, bool testo);
    void avvisaScrittura(const QString& fileName, const QString& errore);
    void avvisaLettura(const QString& fileName, const QString& errore);

    Ui_ReportWindow* ui;
    // Built on first use; it keeps a printer of its own.
    std::unique_ptr<QPageSetupDialog> pageSetup;
};
