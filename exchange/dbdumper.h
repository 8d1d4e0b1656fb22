#pragma once

#include <QHash>
#include <QString>

#include <vector>

#include "exchange/odbase.h"
#include "exchange/odcmcolor.h"

class CustomGraphicFloor;
class OdDbDatabase;
class OdDbObjectId;
class QCoreApplication;
class QLabel;
class QProgressBar;
class QStatusBar;
class Scene;

// What the builder and the entity handlers share during one import: the
// unit factor to centimetres, and what by-block entities inherit from the
// insert they lie in (reset to black, "CONTINUOUS" and 100 before each
// entity of the layout), and the attribute texts of the current insert.
extern double gScale;
extern OdCmColor g_currentColor;
extern OdString g_currentLineType;
extern int g_currentWeight;
extern std::vector<OdString> g_attributeText;

// Turns the chosen layout of a drawing into an imported-drawing layer under
// a floor: a "DXFRoot" group with one group per drawing layer, the dashed
// frame of the extents, and the items the handlers make, shifted so that the
// extents' lower-left corner lies at the layer's origin.
class DbDumper
{
public:
    DbDumper(Scene* scene, CustomGraphicFloor* floor, QStatusBar* statusBar, QCoreApplication* app,
             QString filePath, double scale, OdString layoutBlockName);
    ~DbDumper();
    DbDumper(const DbDumper&) = delete;
    DbDumper& operator=(const DbDumper&) = delete;

    virtual void dumpBlocks(OdDbDatabase* db, int indent);
    virtual void dumpEntity(const OdDbObjectId& id, int indent);
    virtual void dump(OdDbDatabase* db, int indent);

private:
    CustomGraphicFloor* m_gruppoCorrente = nullptr;
    Scene* m_scene;
    QHash<QString, CustomGraphicFloor*> m_layer;
    QProgressBar* m_barra;
    QLabel* m_etichetta;
    QCoreApplication* m_app;
    CustomGraphicFloor* m_piano;
    QString m_percorso;
    OdString m_nomeBloccoLayout;
    CustomGraphicFloor* m_radice = nullptr;
    int m_contatoreLocale = 0;  // when the scene has no window
};
