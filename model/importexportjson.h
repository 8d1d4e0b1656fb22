#pragma once

#include <QObject>
#include <QString>

#include "model/progettojson.h"

class MainWindow;
class QByteArray;

// The JSON project import into the document window that is its parent. The
// whole file is read and checked before the window is touched: a file that
// cannot serve changes nothing and says so in a box; values out of range
// are replaced (the window's own for the scale, sheet and materials, the
// record's default for the general data) and listed in one box.
class ImportExportJSON : public QObject
{
    Q_OBJECT

public:
    // Larger files are refused unread.
    static constexpr qint64 massimoFile = qint64(64) << 20;
    // Items the import may build, grips, labels and markers included: far
    // beyond any building, it keeps a forged file from exhausting memory and
    // from holding the window for more than about a minute (a load polygon
    // without vertices, two items, builds a name label, the dearest item).
    static constexpr qint64 massimoElementi = 750000;
    // Plan coordinates and half-widths beyond this (cm) are refused.
    static constexpr double limiteCoordinate = 1.0e8;
    // The drawing scales the graphic-parameters dialog accepts.
    static constexpr double scalaMinima = 0.1;
    static constexpr double scalaMassima = 10000.0;

    // `parent` is the MainWindow to import into.
    explicit ImportExportJSON(QObject* parent);
    ~ImportExportJSON() override;

    // Asks for a file and imports it; a cancelled dialog changes nothing.
    void readJson();
    // Imports the named file; false, with a box and nothing changed, when
    // it cannot be read or does not describe a usable project.
    bool importa(const QString& nomeFile);

    // Reads and checks the text of a file against the state of the window
    // that will receive it. False, with the reason in `motivo`, at the first
    // inconsistency; `progetto` is then of no use.
    static bool interpreta(const QByteArray& testo, const ProgettoJson::StatoFinestra& stato, ProgettoJson& progetto,
                           QString& motivo);

private:
    MainWindow* finestra() const;
    // Puts a checked project in place; nothing here can fail.
    void applica(ProgettoJson& progetto);
    void rifiuta(const QString& nomeFile, const QString& motivo);
};
