#pragma once

#include <QHash>
#include <QPen>
#include <QPointF>
#include <QString>

#include <vector>

#include "exchange/letturadxf.h"
#include "exchange/odbase.h"
#include "exchange/odcmcolor.h"

class CustomGraphicFloor;
class OdDbDatabase;
class OdDbEntity;
class OdDbObjectId;
class QCoreApplication;
class QLabel;
class QProgressBar;
class QPushButton;
class QStatusBar;
class Scene;
class DXFGraphicsItem;
class LineeImportate;
class OdDbBlockTableRecord;
class OdDbPolyline;

// What the builder and the entity handlers share during one import: the
// unit factor to centimetres, and what by-block entities inherit from the
// insert they lie in (reset to black, "CONTINUOUS" and 100 before each
// entity of the layout).
extern double gScale;
extern OdCmColor g_currentColor;
extern OdString g_currentLineType;
extern int g_currentWeight;
// The plan editor's scene of the import under way: the drawing is built
// apart from it, and the handlers give their items grips through it.
extern Scene* g_scenaImport;

// What a layout asks of an import once its inserts are expanded: the items
// it makes and the points they hold (path samples, grips and the like).
// Each block is measured once, however often it is inserted.
struct StimaImportazione {
    double entita = 0;
    double vertici = 0;
};
StimaImportazione stimaImportazione(const OdDbBlockTableRecord* blocco);

// The drawing an import accepts, in terms that do not depend on the machine:
// whatever fits imports in about ten seconds on one core; a larger one is
// refused before any work, with a box that names the limit.
struct BudgetImportazione {
    static constexpr qint64 massimoByte = LetturaDxf::massimoByte;
    static constexpr qint64 massimoEntita = 400000;
    static constexpr double massimoVertici = 8000000;
    // Empty when the estimate fits; otherwise the text of the limit passed.
    static QString superato(const StimaImportazione& stima);
    static QString superatoByte(qint64 byte);
};

// Inserts multiply the entities of their blocks: a few bytes of drawing can
// ask for billions of items, or put a block inside itself. The inserts of one
// import build at most `massimo` entities, nested inserts included (about four
// items each, so a project holding the layer still opens and the import takes
// seconds), draw no block inside itself and nest at most `massimaProfondita`
// deep. The layout's own entities are bounded by the file's size.
struct LimitiImportazione {
    static constexpr int massimaProfondita = 32;
    qint64 massimo = BudgetImportazione::massimoEntita;
    qint64 costruite = 0;
    bool esaurito = false;
    int tralasciati = 0;            // inserts of a block already being drawn, or too deep
    std::vector<int> blocchiAperti;  // the blocks being drawn, outermost first

    // Takes one entity from the budget; false once it is spent.
    bool prendi();
};
extern LimitiImportazione g_limiti;

// What one import did not draw: the entities of kinds it has no items for,
// by run-time class name, and the entities the reader left out as invalid.
struct NonDisegnati {
    QHash<QString, int> perClasse;
    int nonValide = 0;

    void conta(const OdDbEntity* entita);
    // "441 punti, 162 tratteggi", the most frequent first; empty when none.
    QString elenco() const;
};
extern NonDisegnati g_nonDisegnati;

// The one copy of an equal pen made earlier in the import under way, so that
// the items of a drawing share a handful of pens rather than each holding
// its own.
QPen pennaCondivisa(const QPen& penna);

// The run of lines of the import under way that a line of this pen joins
// under this group: the group's last run of the pen, or a new one when
// there is none or it is full.
LineeImportate* lineeDi(CustomGraphicFloor* gruppo, const QPen& penna);

// False for what the drawing hides: an entity marked invisible, or one on a
// layer that is off or frozen.
bool entitaMostrata(const OdDbEntity* entita);
// The samples of one spline, at most: twenty per control point up to this.
constexpr double massimoCampioniSpline = 250000;
// The points a polyline segment is drawn with: one for a straight segment,
// one per angle step along an arc (at most a full turn's worth). The
// builder draws with these steps and the import's estimate counts them.
int passiSegmentoPolilinea(double bulge);
// The points of a whole polyline as it is drawn, its first one included.
double puntiPolilinea(const OdDbPolyline* polilinea);

// Thrown by the progress step when the user pressed "Annulla".
struct ImportazioneAnnullata {
};

// The progress of the import under way: every converted entity counts one
// step; a few times a second the bar and the label move and events are
// processed (the drawing is built outside the scene, so nothing of the plan
// repaints), and a press of "Annulla" ends the import.
namespace AvanzamentoImport {
void passo();
// The steps of the import under way, or of the last one.
int passi();
}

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
    QPushButton* m_annulla;
    QCoreApplication* m_app;
    CustomGraphicFloor* m_piano;
    QString m_percorso;
    OdString m_nomeBloccoLayout;
    CustomGraphicFloor* m_radice = nullptr;
    // Built apart from the scene and attached whole when complete; a build
    // cut short by an error or by "Annulla" leaves nothing behind.
    DXFGraphicsItem* m_livello = nullptr;
};
