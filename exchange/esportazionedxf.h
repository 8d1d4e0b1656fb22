#pragma once

#include <QDateTime>
#include <QString>

#include "exchange/scritturadxf.h"

class MainWindow;

// The export of the model as a drawing file: the file types and format
// versions the options dialog offers, and the write itself.
namespace EsportazioneDxf {

// Filter and caption of the save dialog for a file type (0 "Dwg", 1 "Dxf",
// 2 "Dxb"): a binary DXF is a ".dxf" file too. Empty for any other type.
QString filtro(int tipo);
QString titolo(int tipo);
// The name the export writes: a name typed without an extension gets ".dxf".
QString conEstensione(const QString& nome);
// The version code of a version index (0 "ACAD12" to 7 "ACAD2014"); 31 for
// an index outside the list.
int codiceVersione(int indice);

// The options of an export of type 1 (DXF) or 2 (binary DXF) in the version
// of a version index: the header dates of `data` (now when invalid), the
// program named in the head comment, and a preview of the drawing.
ScritturaDxf::Opzioni opzioni(const OdDbDatabase& db, int tipo, int versione, const QDateTime& data = {});

// Writes the window's model to `percorso` as DXF (type 1) or binary DXF
// (type 2) of the version index: a new drawing filled from the model, written
// through a temporary file so that a failed export leaves any earlier file as
// it was. Returns an empty text on success, else what went wrong; a DWG
// (type 0) is refused. `data` fixes the header dates (the current time when
// invalid). The model is only read.
QString esporta(MainWindow* w, int tipo, int versione, const QString& percorso, const QDateTime& data = {});

}  // namespace EsportazioneDxf
