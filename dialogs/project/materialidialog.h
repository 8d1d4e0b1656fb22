#pragma once

#include <QDialog>
#include <QVector>

class MainWindow;
class QAbstractButton;
class Tmateriale;
class Ui_materialiDialog;

// "Materiali": the window's material list as a table, and the user's default
// list, the file "materiali.pltmat" in the application-data folder. Walls and
// strips keep their material index whatever the list becomes, so a new list
// is refused, with the elements named, when it would take away or shift a
// material in use; it is never empty. Its parent must be the document window.
class materialiDialog : public QDialog
{
    Q_OBJECT

public:
    static const QString nomeFile;

    explicit materialiDialog(QWidget* parent);
    ~materialiDialog() override;

    void initTable();

    // Replaces `materiali` by the rows once every number has been read and
    // the new list passes; false, after a box, with the list untouched.
    bool accettaMateriali();
    // accettaMateriali, then the default-materials file; false, after a box,
    // when either fails.
    bool salvaMaterialiDefault();
    // Replaces `materiali` by the default-materials file. False when there is
    // no file (silently) or it is damaged or would lose a material in use (a
    // box says so); the list is then untouched.
    bool leggiMaterialiDefault();

private slots:
    void on_buttonBox_clicked(QAbstractButton* button);
    void on_nuovoMateriale_clicked();
    void on_cancellMateriale_clicked();

private:
    void riempiRiga(int riga, const Tmateriale& m, int origine);
    // The new list goes in when it differs from the current one (true); the
    // old records go, except the template of new rows.
    bool sostituisci(QVector<Tmateriale*> nuovi);
    void segnaModifica();
    bool leggiFile(bool daModifica);
    void avvisa(const QString& testo, const QString& dettaglio);

    Ui_materialiDialog* ui;
    MainWindow* finestra;
};
