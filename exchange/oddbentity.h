#pragma once

#include <vector>

#include "exchange/oddbdatabase.h"

// The entities of a drawing that the exchange code reads. Every entity
// knows its layer by name and by id (null when the layer table lacks it),
// its own colour, linetype name and lineweight, and whether it lies in
// paper space.
class OdDbEntity : public OdDbObject
{
public:
    OD_DICHIARA_CLASSE(OdDbEntity)
    OdString layer() const { return m_layer; }
    OdDbObjectId layerId() const { return m_layerId; }
    OdCmColor color() const { return m_colore; }
    OdCmEntityColor entityColor() const { return m_colore; }
    OdString linetype() const { return m_tipoLinea; }
    OdDb::LineWeight lineWeight() const { return m_spessore; }
    bool isVisible() const { return m_visibile; }
    bool inPaperSpace() const { return m_paperSpace; }
    // The block record that holds the entity; null for one outside any.
    OdDbObjectId blockId() const { return m_bloccoProprietario; }
    // The box of the entity's geometry; eInvalidExtents when it has none.
    virtual OdResult getGeomExtents(OdGeExtents3d& e) const;

    OdString m_layer = OdString("0");
    OdDbObjectId m_layerId;
    OdCmColor m_colore;
    OdString m_tipoLinea = OdString("BYLAYER");
    OdDb::LineWeight m_spessore = OdDb::kLnWtByLayer;
    bool m_visibile = true;
    bool m_paperSpace = false;
    OdDbObjectId m_bloccoProprietario;
};

// An entity of a class that carries nothing the exchange reads: it keeps
// only its run-time class (a hatch, a dimension, a viewport, ...).
class OdDbEntitaGenerica : public OdDbEntity
{
public:
    explicit OdDbEntitaGenerica(OdRxClass* classe) : m_classe(classe) {}
    OdRxClass* isA() const override { return m_classe; }

private:
    OdRxClass* m_classe;
};

// A curve answers its parameter range and its points by parameter; the
// end parameter always lies after the start parameter.
class OdDbCurve : public OdDbEntity
{
public:
    OD_DICHIARA_CLASSE(OdDbCurve)
    virtual OdResult getStartParam(double& p) const = 0;
    virtual OdResult getEndParam(double& p) const = 0;
    virtual OdResult getPointAtParam(double param, OdGePoint3d& punto) const = 0;
    OdResult getStartPoint(OdGePoint3d& p) const;
    OdResult getEndPoint(OdGePoint3d& p) const;
    OdResult getGeomExtents(OdGeExtents3d& e) const override;
};

class OdDbLine : public OdDbCurve
{
public:
    OD_DICHIARA_CLASSE(OdDbLine)
    OdResult getStartParam(double& p) const override;
    OdResult getEndParam(double& p) const override;
    OdResult getPointAtParam(double param, OdGePoint3d& punto) const override;
    OdResult getGeomExtents(OdGeExtents3d& e) const override;
    OdGePoint3d m_inizio;
    OdGePoint3d m_fine;
};

class OdDbCircle : public OdDbCurve
{
public:
    OD_DICHIARA_CLASSE(OdDbCircle)
    OdGePoint3d center() const { return m_centro; }
    double radius() const { return m_raggio; }
    OdResult getStartParam(double& p) const override;
    OdResult getEndParam(double& p) const override;
    OdResult getPointAtParam(double param, OdGePoint3d& punto) const override;
    OdGePoint3d m_centro;
    double m_raggio = 0.0;
};

// Angles in radians, counter-clockwise, in the drawing's own plane.
class OdDbArc : public OdDbCurve
{
public:
    OD_DICHIARA_CLASSE(OdDbArc)
    OdGePoint3d center() const { return m_centro; }
    double radius() const { return m_raggio; }
    double startAngle() const { return m_inizio; }
    double endAngle() const { return m_fine; }
    OdResult getStartParam(double& p) const override;
    OdResult getEndParam(double& p) const override;
    OdResult getPointAtParam(double param, OdGePoint3d& punto) const override;
    OdGePoint3d m_centro;
    double m_raggio = 0.0;
    double m_inizio = 0.0;
    double m_fine = 0.0;
};

// Parameter t gives centre + major·cos t + minor·sin t; the angle of a
// point is measured from the major axis.
class OdDbEllipse : public OdDbCurve
{
public:
    OD_DICHIARA_CLASSE(OdDbEllipse)
    OdGePoint3d center() const { return m_centro; }
    double radiusRatio() const { return m_rapporto; }
    double startAngle() const;
    double endAngle() const;
    double paramAtAngle(double angolo) const;
    double angleAtParam(double param) const;
    OdResult getStartParam(double& p) const override;
    OdResult getEndParam(double& p) const override;
    OdResult getPointAtParam(double param, OdGePoint3d& punto) const override;
    OdGePoint3d m_centro;
    OdGePoint3d m_asseMaggiore{1, 0, 0};
    double m_rapporto = 1.0;
    double m_inizio = 0.0;
    double m_fine = 6.283185307179586;
    bool m_normaleInvertita = false;  // drawn in the plane seen from below
};

// The vertices of a plane polyline, each with the bulge of the segment that
// starts there; parameter i is vertex i, and a closed one returns to vertex 0
// at parameter n.
struct VerticePolilinea {
    OdGePoint3d punto;
    double bulge = 0.0;
};

class OdDbPolyline : public OdDbCurve
{
public:
    OD_DICHIARA_CLASSE(OdDbPolyline)
    int numVerts() const { return int(m_vertici.size()); }
    bool isClosed() const { return m_chiusa; }
    double getBulgeAt(int i) const { return m_vertici.at(size_t(i)).bulge; }
    OdResult getStartParam(double& p) const override;
    OdResult getEndParam(double& p) const override;
    OdResult getPointAtParam(double param, OdGePoint3d& punto) const override;
    std::vector<VerticePolilinea> m_vertici;
    bool m_chiusa = false;
};

// The heavy polylines of older drawings: their vertices follow as VERTEX
// entities. A 2D one behaves as a light polyline.
class OdDb2dPolyline : public OdDbPolyline
{
public:
    OD_DICHIARA_CLASSE(OdDb2dPolyline)
};

class OdDb3dPolyline : public OdDbPolyline
{
public:
    OD_DICHIARA_CLASSE(OdDb3dPolyline)
};

class OdDbSpline : public OdDbCurve
{
public:
    OD_DICHIARA_CLASSE(OdDbSpline)
    void getNurbsData(int& grado, std::vector<OdGePoint3d>& controllo, std::vector<double>& nodi,
                      std::vector<double>& pesi) const;
    OdResult getStartParam(double& p) const override;
    OdResult getEndParam(double& p) const override;
    OdResult getPointAtParam(double param, OdGePoint3d& punto) const override;
    // True for data a curve can be drawn from: enough knots in order, enough
    // control points for the degree, positive weights.
    bool datiCoerenti() const;

    int m_grado = 3;
    std::vector<double> m_nodi;
    std::vector<OdGePoint3d> m_controllo;
    std::vector<double> m_pesi;

private:
    // The verdict of datiCoerenti for the data as they were when it was
    // given: a curve sampled at thousands of parameters checks its knots once.
    struct Verifica {
        int grado = -1;
        const void* nodi = nullptr;
        const void* controllo = nullptr;
        const void* pesi = nullptr;
        size_t quantiNodi = 0, quantiControllo = 0, quantiPesi = 0;
        bool coerenti = false;
    };
    bool coerentiInMemoria() const;
    mutable Verifica m_verifica;
};

class OdDbPoint : public OdDbEntity
{
public:
    OD_DICHIARA_CLASSE(OdDbPoint)
    OdGePoint3d position() const { return m_posizione; }
    OdResult getGeomExtents(OdGeExtents3d& e) const override;
    OdGePoint3d m_posizione;
};

// One line of text. Alignment modes as drawings store them: horizontal 0
// left, 1 centre, 2 right, 3 aligned, 4 middle, 5 fit; vertical 0 baseline,
// 1 bottom, 2 middle, 3 top.
class OdDbText : public OdDbEntity
{
public:
    OD_DICHIARA_CLASSE(OdDbText)
    OdGePoint3d position() const { return m_posizione; }
    OdGePoint3d alignmentPoint() const { return m_allineamento; }
    double height() const { return m_altezza; }
    double rotation() const { return m_rotazione; }
    double widthFactor() const { return m_larghezza; }
    OdString textString() const { return m_testo; }
    OdDbObjectId textStyle() const { return m_stileId; }
    int horizontalMode() const { return m_modoOrizzontale; }
    int verticalMode() const { return m_modoVerticale; }
    OdResult getGeomExtents(OdGeExtents3d& e) const override;

    OdGePoint3d m_posizione;
    OdGePoint3d m_allineamento;
    double m_altezza = 0.0;
    double m_rotazione = 0.0;
    double m_larghezza = 1.0;
    OdString m_testo;
    OdString m_stile = OdString("STANDARD");
    OdDbObjectId m_stileId;
    int m_modoOrizzontale = 0;
    int m_modoVerticale = 0;
    // Written in a plane seen from below: the glyphs mirror across the
    // baseline, seen from above.
    bool m_specchiato = false;
};

class OdDbAttributeDefinition : public OdDbText
{
public:
    OD_DICHIARA_CLASSE(OdDbAttributeDefinition)
    OdString tag() const { return m_etichetta; }
    OdString prompt() const { return m_richiesta; }
    bool isConstant() const { return m_flag & 2; }
    bool isInvisible() const { return m_flag & 1; }
    OdString m_etichetta;
    OdString m_richiesta;
    int m_flag = 0;
};

class OdDbAttribute : public OdDbText
{
public:
    OD_DICHIARA_CLASSE(OdDbAttribute)
    OdString tag() const { return m_etichetta; }
    bool isInvisible() const { return m_flag & 1; }
    OdString m_etichetta;
    int m_flag = 0;
};

// One run of a multi-line text in one format, on one line: where its
// baseline starts, its text, and the format the codes gave it.
struct OdDbMTextFragment {
    OdGePoint3d location;
    OdString text;
    double capsHeight = 0.0;
    double widthFactor = 1.0;
    OdCmEntityColor color;
    OdString fontName;
    bool bold = false;
    bool italic = false;
    bool underlined = false;
    bool overlined = false;
};

// Called once per fragment; the walk goes on while it returns non-zero.
using OdDbMTextFragmentCallback = int (*)(OdDbMTextFragment* fragment, void* param);

// Multi-line text: its raw contents with the drawing's format codes.
class OdDbMText : public OdDbEntity
{
public:
    OD_DICHIARA_CLASSE(OdDbMText)
    // Splits the contents at paragraph breaks and format changes, and wraps
    // each paragraph at the reference width when there is one. Line spacing
    // is 5/3 of the text height times the spacing factor; runs are as wide
    // as the fonts their items paint with draw them.
    void explodeFragments(OdDbMTextFragmentCallback callback, void* param, void* worldDraw = nullptr) const;
    OdGePoint3d location() const { return m_posizione; }
    double textHeight() const { return m_altezza; }
    double width() const { return m_larghezza; }
    double rotation() const { return m_rotazione; }
    int attachment() const { return m_attacco; }
    OdString contents() const { return m_testo; }
    OdDbObjectId textStyle() const { return m_stileId; }
    OdResult getGeomExtents(OdGeExtents3d& e) const override;

    OdGePoint3d m_posizione;
    double m_altezza = 0.0;
    double m_larghezza = 0.0;
    double m_rotazione = 0.0;
    int m_attacco = 1;
    bool m_specchiato = false;  // as for a single-line text
    double m_fattoreInterlinea = 1.0;  // group 44, 0.25 to 4
    OdString m_testo;
    OdString m_stile = OdString("STANDARD");
    OdDbObjectId m_stileId;
};

// An insert of a block, with the attributes that followed it in the file.
class OdDbBlockReference : public OdDbEntity
{
public:
    OD_DICHIARA_CLASSE(OdDbBlockReference)
    OdDbObjectId blockTableRecord() const { return m_blocco; }
    OdGePoint3d position() const { return m_posizione; }
    OdGePoint3d scaleFactors() const { return m_scala; }
    double rotation() const { return m_rotazione; }
    const std::vector<OdDbObjectId>& attributi() const { return m_attributi; }
    OdResult getGeomExtents(OdGeExtents3d& e) const override;
    OdResult estensioneLimitata(OdGeExtents3d& e, int profondita, EstensioniBlocchi& contesto) const;

    OdString m_nomeBlocco;
    OdDbObjectId m_blocco;
    OdGePoint3d m_posizione;
    OdGePoint3d m_scala{1, 1, 1};
    double m_rotazione = 0.0;
    std::vector<OdDbObjectId> m_attributi;
};

class OdDbMInsertBlock : public OdDbBlockReference
{
public:
    OD_DICHIARA_CLASSE(OdDbMInsertBlock)
    int m_colonne = 1;
    int m_righe = 1;
    double m_passoColonne = 0.0;
    double m_passoRighe = 0.0;
};

// A hatch: a pattern over the area its loops bound. Each loop is a closed
// outline of straight segments; the pattern is predefined and named, with its
// scale and its angle in radians.
class OdDbHatch : public OdDbEntity
{
public:
    OD_DICHIARA_CLASSE(OdDbHatch)
    enum HatchPatternType { kUserDefined = 0, kPreDefined = 1, kCustomDefined = 2 };
    OdString patternName() const { return m_schema; }
    double patternScale() const { return m_scala; }
    double patternAngle() const { return m_angolo; }
    bool associative() const { return m_associativo; }
    int numLoops() const { return int(m_anelli.size()); }
    OdResult getGeomExtents(OdGeExtents3d& e) const override;

    OdString m_schema;
    int m_tipoSchema = kPreDefined;
    double m_scala = 1.0;
    double m_angolo = 0.0;
    int m_stile = 0;  // 0 normal
    bool m_associativo = false;
    std::vector<std::vector<OdGePoint3d>> m_anelli;
};

// Classes the exchange names only to tell them apart.
#define OD_SOLO_CLASSE(Classe) \
    struct Classe { static OdRxClass* desc(); };
OD_SOLO_CLASSE(OdDbDimension)
OD_SOLO_CLASSE(OdDb2LineAngularDimension)
OD_SOLO_CLASSE(OdDb3PointAngularDimension)
OD_SOLO_CLASSE(OdDbAlignedDimension)
OD_SOLO_CLASSE(OdDbArcDimension)
OD_SOLO_CLASSE(OdDbDiametricDimension)
OD_SOLO_CLASSE(OdDbOrdinateDimension)
OD_SOLO_CLASSE(OdDbRadialDimension)
OD_SOLO_CLASSE(OdDbRotatedDimension)
OD_SOLO_CLASSE(OdDb3dSolid)
OD_SOLO_CLASSE(OdDbArcAlignedText)
OD_SOLO_CLASSE(OdDbBody)
OD_SOLO_CLASSE(OdDbFace)
OD_SOLO_CLASSE(OdDbFcf)
OD_SOLO_CLASSE(OdDbLeader)
OD_SOLO_CLASSE(OdDbMline)
OD_SOLO_CLASSE(OdDbOle2Frame)
OD_SOLO_CLASSE(OdDbPolyFaceMesh)
OD_SOLO_CLASSE(OdDbPolygonMesh)
OD_SOLO_CLASSE(OdDbProxyEntity)
OD_SOLO_CLASSE(OdDbProxyObject)
OD_SOLO_CLASSE(OdDbRasterImage)
OD_SOLO_CLASSE(OdDbRay)
OD_SOLO_CLASSE(OdDbRegion)
OD_SOLO_CLASSE(OdDbShape)
OD_SOLO_CLASSE(OdDbSolid)
OD_SOLO_CLASSE(OdDbTable)
OD_SOLO_CLASSE(OdDbTrace)
OD_SOLO_CLASSE(OdDbViewport)
OD_SOLO_CLASSE(OdDbWipeout)
OD_SOLO_CLASSE(OdDbXline)
