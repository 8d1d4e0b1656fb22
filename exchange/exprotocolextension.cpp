/*
 * Gives the import's drawing handlers a lifetime of one import. initialize() creates two runtime
 * classes, publishes them through the static desc() accessors, allocates one set of handlers and
 * attaches each to its entity class; uninitialize() undoes this in reverse dependency order. In
 * between, a dump routine finds the handler of an entity by calling queryX() with
 * OdDbEntity_Dumper::desc() and casting the result. The table OD_RIGHE drives both attaching and
 * detaching, so the two stay in step.
 */
#include "exchange/exprotocolextension.h"

#include <QDebug>

#include "exchange/dbdumper.h"
#include "exchange/oddbentity.h"
#include "exchange/oddbentity_dumper.h"
#include "model/registro.h"

namespace {
// Shared by the whole process, not held per registry: the key under which handlers are attached
// and looked up. Null except between initialize() and uninitialize().
OdRxClass* g_descEntita = nullptr;
OdRxClass* g_descOggetto = nullptr;
}  // namespace

// Null while no registry is initialised, so a lookup by this key belongs inside an import.
OdRxClass* OdDbEntity_Dumper::desc() { return g_descEntita; }
void OdDbEntity_Dumper::impostaDesc(OdRxClass* classe) { g_descEntita = classe; }
// Every class without items of its own ends here: the import counts it to
// tell the user what the underlay lacks.
void OdDbEntity_Dumper::dump(OdDbEntity* entity, int, CustomGraphicFloor*) const
{
    if (entity)
        g_nonDisegnati.conta(entity);
}
OdRxClass* OdDbObject_Dumper::desc() { return g_descOggetto; }
void OdDbObject_Dumper::impostaDesc(OdRxClass* classe) { g_descOggetto = classe; }
// Draws nothing and, unlike the entity version, adds nothing to the count of what was not drawn.
void OdDbObject_Dumper::dump(OdDbObject*, int, CustomGraphicFloor*) const {}

// Entity classes and their handlers, in the order of registration.
#define OD_RIGHE(X)                                                   \
    X(OdDb2LineAngularDimension, m_2LineAngularDimension)             \
    X(OdDb2dPolyline, m_2dPolyline)                                   \
    X(OdDb3PointAngularDimension, m_3PointAngularDimension)           \
    X(OdDb3dPolyline, m_3dPolyline)                                   \
    X(OdDb3dSolid, m_3dSolid)                                         \
    X(OdDbAlignedDimension, m_alignedDimension)                       \
    X(OdDbArc, m_arc)                                                 \
    X(OdDbArcAlignedText, m_arcAlignedText)                           \
    X(OdDbArcDimension, m_arcDimension)                               \
    X(OdDbBlockReference, m_blockReference)                           \
    X(OdDbBody, m_body)                                               \
    X(OdDbCircle, m_circle)                                           \
    X(OdDbDiametricDimension, m_diametricDimension)                   \
    X(OdDbEllipse, m_ellipse)                                         \
    X(OdDbEntity, m_entity)                                           \
    X(OdDbFace, m_face)                                               \
    X(OdDbFcf, m_fcf)                                                 \
    X(OdDbHatch, m_hatch)                                             \
    X(OdDbLeader, m_leader)                                           \
    X(OdDbLine, m_line)                                               \
    X(OdDbMInsertBlock, m_mInsertBlock)                               \
    X(OdDbMText, m_mText)                                             \
    X(OdDbMline, m_mline)                                             \
    X(OdDbOle2Frame, m_ole2Frame)                                     \
    X(OdDbOrdinateDimension, m_ordinateDimension)                     \
    X(OdDbPoint, m_point)                                             \
    X(OdDbPolyFaceMesh, m_polyFaceMesh)                               \
    X(OdDbPolygonMesh, m_polygonMesh)                                 \
    X(OdDbPolyline, m_polyline)                                       \
    X(OdDbProxyEntity, m_proxyEntity)                                 \
    X(OdDbProxyObject, m_proxyEntity)                                 \
    X(OdDbRadialDimension, m_radialDimension)                         \
    X(OdDbRasterImage, m_rasterImage)                                 \
    X(OdDbRay, m_ray)                                                 \
    X(OdDbRegion, m_region)                                           \
    X(OdDbRotatedDimension, m_rotatedDimension)                       \
    X(OdDbShape, m_shape)                                             \
    X(OdDbSolid, m_solid)                                             \
    X(OdDbSpline, m_spline)                                           \
    X(OdDbTable, m_table)                                             \
    X(OdDbText, m_text)                                               \
    X(OdDbTrace, m_trace)                                             \
    X(OdDbViewport, m_viewport)                                       \
    X(OdDbWipeout, m_wipeout)                                         \
    X(OdDbXline, m_xline)

// One handler per kind of entity, held by value. The entity classes are given the addresses of
// these members, so the set must stay allocated until every row is detached. dump() is const, so
// one instance serves all entities of its class. A new handler needs both a member here and a row
// in OD_RIGHE with the same member name.
struct EntityDumperSet {
    OdDb2LineAngularDimension_Dumper m_2LineAngularDimension;
    OdDb2dPolyline_Dumper m_2dPolyline;
    OdDb3PointAngularDimension_Dumper m_3PointAngularDimension;
    OdDb3dPolyline_Dumper m_3dPolyline;
    OdDb3dSolid_Dumper m_3dSolid;
    OdDbAlignedDimension_Dumper m_alignedDimension;
    OdDbArc_Dumper m_arc;
    OdDbArcAlignedText_Dumper m_arcAlignedText;
    OdDbArcDimension_Dumper m_arcDimension;
    OdDbBlockReference_Dumper m_blockReference;
    OdDbBody_Dumper m_body;
    OdDbCircle_Dumper m_circle;
    OdDbDiametricDimension_Dumper m_diametricDimension;
    OdDbEllipse_Dumper m_ellipse;
    // The base handler itself, attached to OdDbEntity: its dump() counts the entity instead of
    // drawing it.
    OdDbEntity_Dumper m_entity;
    OdDbFace_Dumper m_face;
    OdDbFcf_Dumper m_fcf;
    OdDbHatch_Dumper m_hatch;
    OdDbLeader_Dumper m_leader;
    OdDbLine_Dumper m_line;
    OdDbMInsertBlock_Dumper m_mInsertBlock;
    OdDbMText_Dumper m_mText;
    OdDbMline_Dumper m_mline;
    OdDbOle2Frame_Dumper m_ole2Frame;
    OdDbOrdinateDimension_Dumper m_ordinateDimension;
    OdDbPoint_Dumper m_point;
    OdDbPolyFaceMesh_Dumper m_polyFaceMesh;
    OdDbPolygonMesh_Dumper m_polygonMesh;
    OdDbPolyline_Dumper m_polyline;
    // Serves two rows of the table, OdDbProxyEntity and OdDbProxyObject, so the table has one row
    // more than this set has members.
    OdDbProxyEntity_Dumper m_proxyEntity;
    OdDbRadialDimension_Dumper m_radialDimension;
    OdDbRasterImage_Dumper m_rasterImage;
    OdDbRay_Dumper m_ray;
    OdDbRegion_Dumper m_region;
    OdDbRotatedDimension_Dumper m_rotatedDimension;
    OdDbShape_Dumper m_shape;
    OdDbSolid_Dumper m_solid;
    OdDbSpline_Dumper m_spline;
    OdDbTable_Dumper m_table;
    OdDbText_Dumper m_text;
    OdDbTrace_Dumper m_trace;
    OdDbViewport_Dumper m_viewport;
    OdDbWipeout_Dumper m_wipeout;
    OdDbXline_Dumper m_xline;
};

// Only logs. The handlers come off in uninitialize(), which has to run before the object goes.
ExProtocolExtension::~ExProtocolExtension()
{
    qCDebug(registroDxf) << "~ExProtocolExtension()";
}

// Both classes are created before the shared descriptors or m_gestori change, so when
// newOdRxClass() throws, a registry already at work keeps its own.
void ExProtocolExtension::initialize()
{
    OdRxClass* entita = newOdRxClass(QStringLiteral("OdDbEntity_Dumper"), odRxObjectDesc());
    OdRxClass* oggetto = nullptr;
    try {
        oggetto = newOdRxClass(QStringLiteral("OdDbObject_Dumper"), odRxObjectDesc());
    } catch (...) {
        // Nothing else refers to the first class yet; left registered, its name would still be
        // taken at the next attempt.
        deleteOdRxClass(entita);
        throw;
    }
    OdDbEntity_Dumper::impostaDesc(entita);
    OdDbObject_Dumper::impostaDesc(oggetto);
    m_gestori = new EntityDumperSet;
// The row X(OdDbArc, m_arc), for example, becomes OdDbArc::desc()->addX(entita,
// &m_gestori->m_arc).
#define OD_REGISTRA(Classe, membro) Classe::desc()->addX(entita, &m_gestori->membro);
    OD_RIGHE(OD_REGISTRA)
#undef OD_REGISTRA
}

void ExProtocolExtension::uninitialize()
{
    qCDebug(registroDxf) << "ExProtocolExtension::uninitialize()";
    // Makes a repeated call, or one without initialize(), harmless: the descriptors would be null
    // below.
    if (!m_gestori)
        return;
    // Kept in a local because the shared pointer is cleared before the class is deleted.
    OdRxClass* entita = OdDbEntity_Dumper::desc();
// Detaching needs only the key, so the member column goes unused here.
#define OD_TOGLI(Classe, membro) Classe::desc()->delX(entita);
    OD_RIGHE(OD_TOGLI)
#undef OD_TOGLI
    OdDbEntity_Dumper::impostaDesc(nullptr);
    // The class can go only now: it was the key of every delX() above.
    deleteOdRxClass(entita);
    deleteOdRxClass(OdDbObject_Dumper::desc());
    OdDbObject_Dumper::impostaDesc(nullptr);
    // Freed after the detaching loop, since until then the entity classes held pointers into the
    // set.
    delete m_gestori;
    // Turns inizializzato() false again and lets the same object be initialised for another
    // import.
    m_gestori = nullptr;
}
