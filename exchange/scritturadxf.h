#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include "exchange/oddbdatabase.h"

// Writes a database of the exchange layer as a DXF drawing, ASCII or binary,
// in one of the versions R12, R2000, R2004, R2007, R2010 and R2013. The file
// holds a comment, the header (version, code page, extents, dates, next
// handle), the tables, the blocks, the entities and, from R2000, the
// dictionaries with the layouts and the preview. Written entities: lines,
// light polylines, texts, multi-line texts and hatches. R12 has no hatch,
// lineweight, light polyline, multi-line text or true colour: it gets heavy
// polylines, one text per line of a multi-line text, the nearest colour
// index, and names as that version allows them. Before R2007 text is
// written in the Windows-1252 code page, with characters outside it as
// \U+XXXX (each half of a surrogate pair on its own); from R2007 in UTF-8.
// No name or text can break the file: control characters become blanks.
namespace ScritturaDxf {

struct Opzioni {
    bool binario = false;
    OdDb::DwgVersion versione = OdDb::kDHL_1027;
    // Creation and update date of the header; the current time when invalid.
    QDateTime data;
    // The comment at the head of the file (group 999); none when empty.
    QString commento;
    // The preview, a BMP without its file header, written from R2000 in the
    // THUMBNAILIMAGE section; none when empty.
    QByteArray anteprima;
};

// The version written for a version code of the export: codes the writer has
// no format of its own for go to the nearest one it writes (R13 and R14 to
// R2000, R2018 and later to R2013).
OdDb::DwgVersion versioneScritta(int codice);

QByteArray scrivi(const OdDbDatabase& db, const Opzioni& opzioni);

// A layer name a drawing accepts: the characters < > / \ " : ; ? * | = `
// and control characters become '_', blanks at the ends go, and an empty
// name becomes "_".
QString nomeValido(const QString& nome);

// The ACI index (1 to 255) whose palette colour is nearest.
int indiceVicino(int r, int g, int b);

}  // namespace ScritturaDxf
