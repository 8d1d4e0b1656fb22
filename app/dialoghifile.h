#pragma once

#include <QString>
#include <functional>

class QWidget;

// Every file dialog of the program runs through apri() or salva(), so that a
// test can answer it without a native or modal dialog ever blocking it.
namespace DialoghiFile {

struct Richiesta {
    bool salvataggio = false;  // false: open an existing file
    QWidget* parent = nullptr;
    QString titolo;
    QString cartella;  // start directory or start name
    QString filtro;
    QString filtroScelto;  // preselected filter; a responder may change it
};

// Returns the chosen file name, or an empty string for a cancelled dialog.
using Risponditore = std::function<QString(Richiesta&)>;

// QFileDialog::getOpenFileName, or the installed responder. When filtroScelto
// is given, it preselects a filter and receives the one finally chosen.
QString apri(QWidget* parent, const QString& titolo, const QString& cartella = QString(),
             const QString& filtro = QString(), QString* filtroScelto = nullptr);

// QFileDialog::getSaveFileName, or the installed responder.
QString salva(QWidget* parent, const QString& titolo, const QString& cartella = QString(),
              const QString& filtro = QString(), QString* filtroScelto = nullptr);

// Installs a responder in place of the dialogs; an empty one restores them.
void impostaRisponditore(Risponditore r);

}  // namespace DialoghiFile
