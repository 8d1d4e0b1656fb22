#pragma once

#include "exchange/odrxclass.h"

class CustomGraphicFloor;
class OdDbEntity;
class OdDbObject;

// The handler of an entity class during a drawing import: it makes the
// items of one entity as children of the group it is given. The base class
// is the fallback, which makes nothing. Handlers are found through the
// run-time class "OdDbEntity_Dumper", which exists only while an import's
// handlers are registered.
class OdDbEntity_Dumper : public OdRxObject
{
public:
    static OdRxClass* desc();
    static void impostaDesc(OdRxClass* classe);
    OdRxClass* isA() const override { return desc(); }
    virtual void dump(OdDbEntity* entity, int indent, CustomGraphicFloor* parent) const;
};

class OdDbObject_Dumper : public OdRxObject
{
public:
    static OdRxClass* desc();
    static void impostaDesc(OdRxClass* classe);
    OdRxClass* isA() const override { return desc(); }
    virtual void dump(OdDbObject* object, int indent, CustomGraphicFloor* parent) const;
};

#define OD_GESTORE(Nome)                                                                   \
    class Nome : public OdDbEntity_Dumper                                                  \
    {                                                                                      \
    public:                                                                                \
        void dump(OdDbEntity* entity, int indent, CustomGraphicFloor* parent) const override; \
    };

// Lines and curves.
OD_GESTORE(OdDbLine_Dumper)
OD_GESTORE(OdDbPolyline_Dumper)
OD_GESTORE(OdDb2dPolyline_Dumper)
OD_GESTORE(OdDbArc_Dumper)
OD_GESTORE(OdDbCircle_Dumper)
OD_GESTORE(OdDbEllipse_Dumper)
OD_GESTORE(OdDbSpline_Dumper)
// Texts and block inserts.
OD_GESTORE(OdDbText_Dumper)
OD_GESTORE(OdDbMText_Dumper)
OD_GESTORE(OdDbBlockReference_Dumper)
// An array insert: one copy of the block per row and column.
OD_GESTORE(OdDbMInsertBlock_Dumper)

// The classes whose entities an import passes over: each keeps a handler of
// its own so that it hides the handler of its base class.
#define OD_GESTORE_VUOTO(Nome) \
    class Nome : public OdDbEntity_Dumper {};
OD_GESTORE_VUOTO(OdDb2LineAngularDimension_Dumper)
OD_GESTORE_VUOTO(OdDb3PointAngularDimension_Dumper)
OD_GESTORE_VUOTO(OdDb3dPolyline_Dumper)
OD_GESTORE_VUOTO(OdDb3dSolid_Dumper)
OD_GESTORE_VUOTO(OdDbAlignedDimension_Dumper)
OD_GESTORE_VUOTO(OdDbArcAlignedText_Dumper)
OD_GESTORE_VUOTO(OdDbArcDimension_Dumper)
OD_GESTORE_VUOTO(OdDbBody_Dumper)
OD_GESTORE_VUOTO(OdDbDiametricDimension_Dumper)
OD_GESTORE_VUOTO(OdDbFace_Dumper)
OD_GESTORE_VUOTO(OdDbFcf_Dumper)
OD_GESTORE_VUOTO(OdDbHatch_Dumper)
OD_GESTORE_VUOTO(OdDbLeader_Dumper)
OD_GESTORE_VUOTO(OdDbMline_Dumper)
OD_GESTORE_VUOTO(OdDbOle2Frame_Dumper)
OD_GESTORE_VUOTO(OdDbOrdinateDimension_Dumper)
OD_GESTORE_VUOTO(OdDbPoint_Dumper)
OD_GESTORE_VUOTO(OdDbPolyFaceMesh_Dumper)
OD_GESTORE_VUOTO(OdDbPolygonMesh_Dumper)
OD_GESTORE_VUOTO(OdDbProxyEntity_Dumper)
OD_GESTORE_VUOTO(OdDbRadialDimension_Dumper)
OD_GESTORE_VUOTO(OdDbRasterImage_Dumper)
OD_GESTORE_VUOTO(OdDbRay_Dumper)
OD_GESTORE_VUOTO(OdDbRegion_Dumper)
OD_GESTORE_VUOTO(OdDbRotatedDimension_Dumper)
OD_GESTORE_VUOTO(OdDbShape_Dumper)
OD_GESTORE_VUOTO(OdDbSolid_Dumper)
OD_GESTORE_VUOTO(OdDbTable_Dumper)
OD_GESTORE_VUOTO(OdDbTrace_Dumper)
OD_GESTORE_VUOTO(OdDbViewport_Dumper)
OD_GESTORE_VUOTO(OdDbWipeout_Dumper)
OD_GESTORE_VUOTO(OdDbXline_Dumper)
