#pragma once

#include <QHash>
#include <QPointF>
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

// Inserts multiply the entities of their blocks: a few bytes of drawing can
// ask for billions of items, or put a block inside itself. The inserts of one
// import build at most `massimo` entities, nested inserts included (about four
// items each, so a project holding the layer still opens and the import takes
// seconds), draw no block inside itself and nest at most `massimaProfondita`
// deep. The layout's own entities are bounded by the file's size.
struct LimitiImportazione {
    static constexpr qint64 massimoPredefinito = 100000;
    static constexpr int massimaProfondita = 32;
    qint64 massimo = massimoPredefinito;
    qint64 costruite = 0;
    bool esaurito = false;
    int tralasciati = 0;            // inserts of a block already being drawn, or too deep
    std::vector<int> blocchiAperti;  // the blocks being drawn, outermost first

    // Takes one entity from the budget; false once it is spent.
    bool prendi();
};
extern LimitiImportazione g_limiti;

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
    // For tests of the budget: the entities one import may build.
    void impostaMassimoEntita(qint64 massimo) { g_limiti.massimo = massimo; }

private:
    // A box naming what the budget or a self-inserting block left out.
    void avvisaSeIncompleto() const;
    static void spostaContenuto(CustomGraphicFloor* radice, const QPointF& p);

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
