#pragma once

#include <QPointF>

#include <QString>

#include "exchange/oddbentity.h"

class MainWindow;
class QGraphicsTextItem;

// Writes the model of a document window into a new drawing: the sheet's
// grid as dashed lines, the foundation strips on the layer "Fondazioni", and
// per live floor with elements a layer with its walls (outline and "ANGLE"
// hatch), load polygons (outline and "ANSI31" hatch), names and free texts.
// What is written depends on the deleted flags only, never on what the plan
// shows. The model is only read.
class DbFiller
{
public:
    void fillDatabase(OdDbDatabase* db, MainWindow* w);

    OdDbObjectId addLinetypes(OdDbDatabase* db);
    OdDbObjectId addLinetype(OdDbDatabase* db, const OdString& nome, const OdString& commenti);
    OdDbObjectId addLayer(OdDbDatabase* db, const OdString& nome, short colore, const OdString& tipoLinea);
    OdDbObjectId addStyle(OdDbDatabase* db, const OdString& nome, double altezza, double larghezza,
                          double altezzaPrecedente, double obliquo, const OdString& font, bool forma,
                          const OdString& carattere, bool grassetto, bool corsivo, int insieme, int famiglia);
    OdDbObjectId addTextEnt(OdDbBlockTableRecord* blocco, const OdGePoint3d& posizione,
                            const OdGePoint3d& allineamento, const OdString& testo, double altezza, int orizzontale,
                            int verticale, const OdDbObjectId& layer, const OdDbObjectId& stile,
                            const OdCmColor* colore);

    // The contents of a multi-line text that shows `testo` as it stands:
    // backslashes and braces escaped, every line break a paragraph break.
    static QString contenutoMText(const QString& testo);
    // Where the item's first line starts, in the item's own coordinates (the
    // left end of its baseline), and the height of a capital of its font:
    // a drawing's text height is a capital's, and an MTEXT attached at its
    // top left hangs its first line's capitals from its insertion point.
    // Measured on a copy: the item stays untouched.
    struct PrimaRiga {
        QPointF origine;
        double maiuscole = 0.0;
        double fattoreInterlinea = 1.0;
    };
    static PrimaRiga primaRiga(const QGraphicsTextItem& item);
};
