#pragma once

#include <QString>

class QGraphicsItem;
class QGraphicsScene;
class MainWindow;

// The kind word of an item in the texts of the undo commands.
QString createCommandString(QGraphicsItem* item);

// The document window that owns a scene, if any.
MainWindow* finestraDi(QGraphicsScene* scena);

// Every recorded change marks the document modified and the results stale.
void segnaDocumento(QGraphicsScene* scena);
