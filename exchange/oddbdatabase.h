#pragma once

#include <QHash>
#include <QString>

#include <memory>
#include <unordered_map>
#include <vector>

#include "exchange/odbase.h"
#include "exchange/odcmcolor.h"
#include "exchange/odrxclass.h"

class OdDbDatabase;
class OdDbObject;

#define OD_DICHIARA_CLASSE(Classe)                                                             \
    static OdRxClass* desc();                                                                  \
    OdRxClass* isA() const override { return desc(); }                                         \
    static Classe* cast(const OdRxObject* o) { return const_cast<Classe*>(dynamic_cast<const Classe*>(o)); }

#define OD_DEFINISCI_CLASSE(Classe, Genitore)                                                  \
    OdRxClass* Classe::desc()                                                                  \
    {                                                                                          \
        static OdRxClass c(QStringLiteral(#Classe), Genitore::desc());                         \
        return &c;                                                                             \
    }

// The handle of an object in its drawing; its text is upper-case hex.
struct OdDbHandle {
    quint64 valore = 0;
    OdString ascii() const;
    bool isNull() const { return valore == 0; }
};

// Names an object of a database; opening it gives the object or nothing.
class OdDbObjectId
{
public:
    OdDbObjectId() = default;
    OdDbObjectId(const OdDbDatabase* db, int indice) : m_db(db), m_indice(indice) {}

    bool isNull() const { return !m_db || m_indice < 0; }
    bool operator==(const OdDbObjectId& o) const { return m_db == o.m_db && m_indice == o.m_indice; }
    // Null when the object does not exist or, unless asked, is erased.
    OdDbObject* openObject(bool apriCancellati = false) const;
    // The same, raising OdError in place of giving nothing.
    OdDbObject* safeOpenObject(bool apriCancellati = false) const;
    OdDbHandle getHandle() const;
    const OdDbDatabase* database() const { return m_db; }
    int indice() const { return m_indice; }

private:
    const OdDbDatabase* m_db = nullptr;
    int m_indice = -1;
};

class OdDbObject : public OdRxObject
{
public:
    OD_DICHIARA_CLASSE(OdDbObject)
    OdDbObjectId objectId() const { return m_id; }
    OdDbHandle getDbHandle() const { return m_handle; }
    OdDbObjectId ownerId() const { return m_proprietario; }
    bool isErased() const { return m_cancellato; }

    // Set by the database and its reader.
    OdDbObjectId m_id;
    OdDbHandle m_handle;
    OdDbObjectId m_proprietario;
    bool m_cancellato = false;
};

class OdDbSymbolTableRecord : public OdDbObject
{
public:
    OD_DICHIARA_CLASSE(OdDbSymbolTableRecord)
    OdString getName() const { return m_nome; }
    OdString m_nome;
};

class OdDbLayerTableRecord : public OdDbSymbolTableRecord
{
public:
    OD_DICHIARA_CLASSE(OdDbLayerTableRecord)
    OdCmColor color() const { return m_colore; }
    OdDbObjectId linetypeObjectId() const { return m_tipoLinea; }
    OdDb::LineWeight lineWeight() const { return m_spessore; }
    bool isOff() const { return m_spento; }
    bool isFrozen() const { return m_congelato; }

    OdCmColor m_colore;
    OdDbObjectId m_tipoLinea;
    OdDb::LineWeight m_spessore = OdDb::kLnWtByLwDefault;
    bool m_spento = false;
    bool m_congelato = false;
};

class OdDbLinetypeTableRecord : public OdDbSymbolTableRecord
{
public:
    OD_DICHIARA_CLASSE(OdDbLinetypeTableRecord)
    OdString comments() const { return m_descrizione; }
    OdString m_descrizione;
    // Dash lengths (negative for gaps) and the length of the whole pattern;
    // none for a continuous line.
    std::vector<double> m_trattini;
    double m_lunghezzaSchema = 0.0;
};

class OdDbTextStyleTableRecord : public OdDbSymbolTableRecord
{
public:
    OD_DICHIARA_CLASSE(OdDbTextStyleTableRecord)
    OdString fileName() const { return m_font; }
    double textSize() const { return m_altezza; }
    double xScale() const { return m_larghezza; }
    OdString m_font;
    double m_altezza = 0.0;
    double m_larghezza = 1.0;
    double m_altezzaPrecedente = 0.2;
    // A TrueType style names its typeface and its weight and slant apart
    // from the font file; a shape-font style leaves them empty and off.
    OdString m_carattere;
    bool m_grassetto = false;
    bool m_corsivo = false;
};

// The walk of the extents of nested blocks: each block is measured once and
// its box transformed for every insert of it, and the walk visits a bounded
// number of entities in all.
struct EstensioniBlocchi {
    struct Voce {
        bool inCorso = false;
        bool fatta = false;
        OdResult esito = eInvalidExtents;
        OdGeExtents3d estensione;
    };
    qint64 budget = 2000000;
    std::unordered_map<int, Voce> blocchi;
};

// A block: its entities in their order, its base point and, for a layout's
// block, the layout it belongs to.
class OdDbBlockTableRecord : public OdDbSymbolTableRecord
{
public:
    OD_DICHIARA_CLASSE(OdDbBlockTableRecord)
    const std::vector<OdDbObjectId>& entita() const { return m_entita; }
    OdGePoint3d origin() const { return m_origine; }
    OdDbObjectId getLayoutId() const { return m_layout; }
    bool isLayout() const { return !m_layout.isNull(); }
    // The box of the block's entities (inserts included, nested to a bounded
    // depth); eInvalidExtents when nothing of it has a place.
    OdResult getGeomExtents(OdGeExtents3d& estensione) const;
    OdResult estensioneLimitata(OdGeExtents3d& estensione, int profondita, EstensioniBlocchi& contesto) const;

    std::vector<OdDbObjectId> m_entita;
    OdGePoint3d m_origine;
    OdDbObjectId m_layout;
};

// A table of named records, in the order the drawing gives them.
class OdDbSymbolTable : public OdDbObject
{
public:
    OD_DICHIARA_CLASSE(OdDbSymbolTable)
    const std::vector<OdDbObjectId>& record() const { return m_record; }
    // The record of that name, compared without regard to case as drawings
    // do; null when there is none. Looked up through an index of the names,
    // so a drawing of thousands of layers costs no scan per entity.
    OdDbObjectId getAt(const OdString& nome) const;
    std::vector<OdDbObjectId> m_record;

private:
    OdDbObjectId cercaInOrdine(const QString& chiave) const;
    mutable QHash<QString, OdDbObjectId> m_indice;
    mutable size_t m_recordIndicizzati = 0;
    mutable OdDbObjectId m_primoIndicizzato;
};

class OdDbLayout : public OdDbObject
{
public:
    OD_DICHIARA_CLASSE(OdDbLayout)
    OdString getLayoutName() const { return m_nome; }
    int getTabOrder() const { return m_ordine; }
    OdDbObjectId getBlockTableRecordId() const { return m_blocco; }
    OdString m_nome;
    int m_ordine = 0;
    OdDbObjectId m_blocco;
};

class OdDbDictionary : public OdDbObject
{
public:
    OD_DICHIARA_CLASSE(OdDbDictionary)
    struct Voce {
        OdString nome;
        OdDbObjectId id;
    };
    const std::vector<Voce>& voci() const { return m_voci; }
    std::vector<Voce> m_voci;
};

namespace OdDb {
enum DwgVersion { kDHL_1009 = 16, kDHL_1012 = 17, kDHL_1014 = 21, kDHL_1015 = 23, kDHL_1018 = 25,
                  kDHL_1021 = 27, kDHL_1024 = 29, kDHL_1027 = 31, kDHL_1032 = 33, kDHL_Unknown = 0 };
// "AC1015" and the like; empty for an unknown version.
const char* DwgVersionToStr(DwgVersion v);
}  // namespace OdDb

// A drawing held in memory: its header, its tables, blocks, layouts and
// entities. Objects are owned by the database and named by their ids.
class OdDbDatabase
{
public:
    enum TipoFile { kDwg = 0, kDxf = 1, kDxb = 2 };

    OdDbDatabase();
    ~OdDbDatabase();

    // An empty drawing as a new one starts: layer "0", the linetype
    // "CONTINUOUS", the text style "STANDARD", model and paper space with
    // their layouts "Model" and "Layout1".
    static std::shared_ptr<OdDbDatabase> nuovo();
    // The empty tables and the layout dictionary every database has.
    void creaTabelle();
    OdDbDatabase(const OdDbDatabase&) = delete;
    OdDbDatabase& operator=(const OdDbDatabase&) = delete;

    OdDb::DwgVersion originalFileVersion(void* = nullptr) const { return m_versione; }
    int originalFileType() const { return m_tipo; }
    int approxNumObjects() const { return int(m_oggetti.size()); }

    OdDbObjectId getLayerTableId() const { return m_tabellaLayer; }
    OdDbObjectId getLinetypeTableId() const { return m_tabellaTipiLinea; }
    OdDbObjectId getTextStyleTableId() const { return m_tabellaStili; }
    OdDbObjectId getBlockTableId() const { return m_tabellaBlocchi; }
    OdDbObjectId getLayoutDictionaryId(bool = false) const { return m_dizionarioLayout; }
    OdGePoint3d getEXTMIN() const { return m_extMin; }
    OdGePoint3d getEXTMAX() const { return m_extMax; }
    int getINSUNITS() const { return m_insUnits; }
    QString codePage() const { return m_codePage; }

    // Takes the object and gives it its id and, when it has none, a handle.
    OdDbObjectId aggiungi(std::unique_ptr<OdDbObject> oggetto);
    OdDbObject* oggetto(int indice) const;
    // Frees an object whose part in an import is done: its id opens nothing
    // from then on, as for an object the file never had.
    void rilascia(const OdDbObjectId& id);
    // Gives an object of the database the handle its file names it by; a
    // handle already taken leaves it as it is.
    void impostaHandle(OdDbObject* oggetto, quint64 handle);
    // The object with that handle; null id when none.
    OdDbObjectId idPerHandle(quint64 handle) const;
    // The layouts of the layout dictionary, in the dictionary's order.
    std::vector<OdDbLayout*> layouts() const;

    // Written by the reader.
    OdDb::DwgVersion m_versione = OdDb::kDHL_Unknown;
    int m_tipo = kDxf;
    QString m_codePage;
    OdGePoint3d m_extMin;
    OdGePoint3d m_extMax;
    int m_insUnits = 0;
    // Entities, table records and objects left out as no drawing can hold
    // them (an ellipse with no axis, a spline with knots out of order).
    int m_vociScartate = 0;
    OdDbObjectId m_tabellaLayer;
    OdDbObjectId m_tabellaTipiLinea;
    OdDbObjectId m_tabellaStili;
    OdDbObjectId m_tabellaBlocchi;
    OdDbObjectId m_dizionarioLayout;

private:
    std::vector<std::unique_ptr<OdDbObject>> m_oggetti;
    quint64 m_prossimoHandle = 0x100000;
    QHash<quint64, int> m_handle;
};

using OdDbDatabasePtr = std::shared_ptr<OdDbDatabase>;
