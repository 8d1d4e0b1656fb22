/*
 * Stores a drawing as one list of objects owned by the database and reached through ids, each a
 * database pointer with a list index. Objects enter through aggiungi, which gives them id and
 * handle, and openObject turns an id back into a pointer. Symbol tables find records by
 * case-folded name through an index extended at each search, and block boxes are computed
 * recursively with a cache shared by one request. A blank drawing is built in order of dependence:
 * tables first, then the records that refer to one another.
 */
#include "exchange/oddbdatabase.h"

#include "exchange/oddbentity.h"

OdRxClass* OdDbObject::desc()
{
    // A local static is made at the first call, so the descriptor is ready whatever the order in
    // which static objects start up, and its address stays the same.
    static OdRxClass c(QStringLiteral("OdDbObject"), odRxObjectDesc());
    return &c;
}
OD_DEFINISCI_CLASSE(OdDbSymbolTableRecord, OdDbObject)
OD_DEFINISCI_CLASSE(OdDbLayerTableRecord, OdDbSymbolTableRecord)
OD_DEFINISCI_CLASSE(OdDbLinetypeTableRecord, OdDbSymbolTableRecord)
OD_DEFINISCI_CLASSE(OdDbTextStyleTableRecord, OdDbSymbolTableRecord)
OD_DEFINISCI_CLASSE(OdDbBlockTableRecord, OdDbSymbolTableRecord)
OD_DEFINISCI_CLASSE(OdDbSymbolTable, OdDbObject)
OD_DEFINISCI_CLASSE(OdDbLayout, OdDbObject)
OD_DEFINISCI_CLASSE(OdDbDictionary, OdDbObject)

OdString OdDbHandle::ascii() const
{
    // Uppercase hexadecimal without prefix or padding: 255 gives "FF".
    return OdString::daQString(QString::number(valore, 16).toUpper());
}

// Gives null for a null id, a released object, or an erased one unless the caller asks for those.
// The pointer stays owned by the database.
OdDbObject* OdDbObjectId::openObject(bool apriCancellati) const
{
    if (isNull())
        return nullptr;
    OdDbObject* o = m_db->oggetto(m_indice);
    if (!o || (o->isErased() && !apriCancellati))
        return nullptr;
    return o;
}

OdDbObject* OdDbObjectId::safeOpenObject(bool apriCancellati) const
{
    OdDbObject* o = openObject(apriCancellati);
    if (!o)
        throw OdError(isNull() ? QStringLiteral("Oggetto nullo") : QStringLiteral("Oggetto non aperto"));
    return o;
}

OdDbHandle OdDbObjectId::getHandle() const
{
    // Goes round openObject, so an erased object still tells its handle.
    const OdDbObject* o = isNull() ? nullptr : m_db->oggetto(m_indice);
    return o ? o->getDbHandle() : OdDbHandle();
}

OdResult OdDbBlockTableRecord::getGeomExtents(OdGeExtents3d& estensione) const
{
    // The cache lasts for this call only, so changes made to the drawing between two calls are
    // seen.
    EstensioniBlocchi contesto;
    return estensioneLimitata(estensione, 0, contesto);
}

// Each block is summed once per context and its result reused, however many references insert it.
// On failure the caller's box isn't written.
OdResult OdDbBlockTableRecord::estensioneLimitata(OdGeExtents3d& estensione, int profondita,
                                                  EstensioniBlocchi& contesto) const
{
    EstensioniBlocchi::Voce& voce = contesto.blocchi[m_id.indice()];
    // A block inside itself has no box of its own.
    if (voce.inCorso || profondita > 32)
        return eInvalidExtents;
    if (!voce.fatta) {
        // Set before the walk: a reference leading back here finds the flag and is refused, which
        // ends the recursion.
        voce.inCorso = true;
        OdGeExtents3d somma;
        for (const OdDbObjectId& id : m_entita) {
            // The budget is shared by all the blocks of the request. Once it runs out the walk
            // stops, and the box summed so far becomes the block's result.
            if (--contesto.budget < 0)
                break;
            auto* e = OdDbEntity::cast(id.openObject());
            if (!e)
                continue;
            OdGeExtents3d parte;
            const auto* inserto = OdDbBlockReference::cast(e);
            const OdResult r = inserto ? inserto->estensioneLimitata(parte, profondita + 1, contesto)
                                       : e->getGeomExtents(parte);
            // An entity without a box is left out and doesn't fail the block.
            if (r == eOk)
                somma.addExt(parte);
        }
        // The map's nodes stay where they are as it grows.
        voce.inCorso = false;
        voce.fatta = true;
        // A block where nothing had a box is remembered as invalid, so it isn't walked again.
        voce.esito = somma.isValid() ? eOk : eInvalidExtents;
        voce.estensione = somma;
    }
    if (voce.esito != eOk)
        return eInvalidExtents;
    estensione = voce.estensione;
    return eOk;
}

namespace {
// Folding makes names match whatever their case: "Muri" and "MURI" share one key.
QString chiaveNome(const OdString& nome)
{
    return QString::fromUcs4(nome.data(), int(nome.size())).toCaseFolded();
}
}  // namespace

// Linear search in table order: the first open record with this key wins, as in the index.
OdDbObjectId OdDbSymbolTable::cercaInOrdine(const QString& chiave) const
{
    for (const OdDbObjectId& id : m_record) {
        auto* r = OdDbSymbolTableRecord::cast(id.openObject());
        if (r && chiaveNome(r->getName()) == chiave)
            return id;
    }
    return OdDbObjectId();
}

OdDbObjectId OdDbSymbolTable::getAt(const OdString& nome) const
{
    const QString chiave = chiaveNome(nome);
    // Records are appended as a drawing is read: only the new ones join the
    // index, each under its name unless an earlier record holds it.
    const bool stessoInizio = !m_record.empty() && m_record.front() == m_primoIndicizzato;
    // The index is dropped when the list has shrunk or begins with another record, since the count
    // of indexed records then no longer describes it.
    if (m_recordIndicizzati > m_record.size() || (m_recordIndicizzati > 0 && !stessoInizio)) {
        m_indice.clear();
        m_recordIndicizzati = 0;
    }
    // With 3 records indexed out of 5, only positions 3 and 4 are read.
    for (; m_recordIndicizzati < m_record.size(); ++m_recordIndicizzati) {
        const OdDbObjectId& id = m_record[m_recordIndicizzati];
        if (auto* r = OdDbSymbolTableRecord::cast(id.openObject())) {
            const QString k = chiaveNome(r->getName());
            if (!m_indice.contains(k))
                m_indice.insert(k, id);
        }
    }
    // Kept for the next call, which compares it with the front of the list.
    if (!m_record.empty())
        m_primoIndicizzato = m_record.front();
    const auto it = m_indice.constFind(chiave);
    if (it == m_indice.constEnd())
        return OdDbObjectId();
    // A record renamed or erased since the index was made: the plain walk.
    auto* r = OdDbSymbolTableRecord::cast(it.value().openObject());
    if (!r || chiaveNome(r->getName()) != chiave)
        return cercaInOrdine(chiave);
    return it.value();
}

const char* OdDb::DwgVersionToStr(DwgVersion v)
{
    switch (v) {
    case kDHL_1009: return "AC1009";
    case kDHL_1012: return "AC1012";
    case kDHL_1014: return "AC1014";
    case kDHL_1015: return "AC1015";
    case kDHL_1018: return "AC1018";
    case kDHL_1021: return "AC1021";
    case kDHL_1024: return "AC1024";
    case kDHL_1027: return "AC1027";
    case kDHL_1032: return "AC1032";
    // An unlisted version gives an empty string and not null, so the result can be used as text
    // directly.
    default: return "";
    }
}

OdDbDatabase::OdDbDatabase() = default;
OdDbDatabase::~OdDbDatabase() = default;

// Must run before records are added, because they're appended to the tables opened through these
// ids.
void OdDbDatabase::creaTabelle()
{
    m_tabellaLayer = aggiungi(std::make_unique<OdDbSymbolTable>());
    m_tabellaTipiLinea = aggiungi(std::make_unique<OdDbSymbolTable>());
    m_tabellaStili = aggiungi(std::make_unique<OdDbSymbolTable>());
    m_tabellaBlocchi = aggiungi(std::make_unique<OdDbSymbolTable>());
    m_dizionarioLayout = aggiungi(std::make_unique<OdDbDictionary>());
}

std::shared_ptr<OdDbDatabase> OdDbDatabase::nuovo()
{
    auto db = std::make_shared<OdDbDatabase>();
    db->m_versione = OdDb::kDHL_1032;
    db->creaTabelle();
    auto tipo = std::make_unique<OdDbLinetypeTableRecord>();
    tipo->m_nome = OdString("CONTINUOUS");
    tipo->m_descrizione = OdString("Solid line");
    // The linetype is added before layer 0, which stores its id.
    const OdDbObjectId idTipo = db->aggiungi(std::move(tipo));
    OdDbSymbolTable::cast(db->m_tabellaTipiLinea.openObject())->m_record.push_back(idTipo);
    auto zero = std::make_unique<OdDbLayerTableRecord>();
    zero->m_nome = OdString("0");
    zero->m_colore.setColorIndex(7);
    zero->m_tipoLinea = idTipo;
    OdDbSymbolTable::cast(db->m_tabellaLayer.openObject())->m_record.push_back(db->aggiungi(std::move(zero)));
    auto stile = std::make_unique<OdDbTextStyleTableRecord>();
    stile->m_nome = OdString("STANDARD");
    stile->m_font = OdString("txt");
    OdDbSymbolTable::cast(db->m_tabellaStili.openObject())->m_record.push_back(db->aggiungi(std::move(stile)));
    auto* dizionario = OdDbDictionary::cast(db->m_dizionarioLayout.openObject());
    const char* const spazi[2][2] = {{"*Model_Space", "Model"}, {"*Paper_Space", "Layout1"}};
    for (int i = 0; i < 2; ++i) {
        auto blocco = std::make_unique<OdDbBlockTableRecord>();
        blocco->m_nome = OdString(spazi[i][0]);
        // The move hands over ownership but leaves the object at its address, so this pointer
        // still serves to set the layout below. Block and layout refer to each other, and the
        // layout's id doesn't exist yet.
        OdDbBlockTableRecord* b = blocco.get();
        const OdDbObjectId idBlocco = db->aggiungi(std::move(blocco));
        OdDbSymbolTable::cast(db->m_tabellaBlocchi.openObject())->m_record.push_back(idBlocco);
        auto layout = std::make_unique<OdDbLayout>();
        layout->m_nome = OdString(spazi[i][1]);
        layout->m_ordine = i;
        layout->m_blocco = idBlocco;
        const OdDbObjectId idLayout = db->aggiungi(std::move(layout));
        b->m_layout = idLayout;
        dizionario->m_voci.push_back({OdString(spazi[i][1]), idLayout});
    }
    return db;
}

OdDbObjectId OdDbDatabase::aggiungi(std::unique_ptr<OdDbObject> oggetto)
{
    // The id is the position in the list, so entries must never be removed or reordered.
    const int indice = int(m_oggetti.size());
    oggetto->m_id = OdDbObjectId(this, indice);
    // An object arriving with a handle keeps it if no other holds it; otherwise it takes the next
    // one from the counter.
    if (oggetto->m_handle.isNull() || m_handle.contains(oggetto->m_handle.valore))
        oggetto->m_handle.valore = m_prossimoHandle++;
    m_handle.insert(oggetto->m_handle.valore, indice);
    m_oggetti.push_back(std::move(oggetto));
    return OdDbObjectId(this, indice);
}

void OdDbDatabase::impostaHandle(OdDbObject* oggetto, quint64 handle)
{
    // Zero or a handle already in use is ignored, and the object keeps the one it has.
    if (handle == 0 || m_handle.contains(handle))
        return;
    // The old entry goes first, or the former handle would still lead to this object.
    m_handle.remove(oggetto->m_handle.valore);
    oggetto->m_handle.valore = handle;
    m_handle.insert(handle, oggetto->objectId().indice());
}

OdDbObject* OdDbDatabase::oggetto(int indice) const
{
    if (indice < 0 || size_t(indice) >= m_oggetti.size())
        return nullptr;
    return m_oggetti[size_t(indice)].get();
}

// Destroys the object but leaves its slot empty, so the other indices hold. Its handle stays in
// the map: idPerHandle still returns an id, which opens to null. Ids of another database are
// ignored.
void OdDbDatabase::rilascia(const OdDbObjectId& id)
{
    if (id.database() == this && id.indice() >= 0 && size_t(id.indice()) < m_oggetti.size())
        m_oggetti[size_t(id.indice())].reset();
}

OdDbObjectId OdDbDatabase::idPerHandle(quint64 handle) const
{
    const auto it = m_handle.constFind(handle);
    return it == m_handle.constEnd() ? OdDbObjectId() : OdDbObjectId(this, it.value());
}

std::vector<OdDbLayout*> OdDbDatabase::layouts() const
{
    std::vector<OdDbLayout*> r;
    if (auto* d = OdDbDictionary::cast(m_dizionarioLayout.openObject())) {
        // The order is that of the dictionary, not of m_ordine; entries that don't open as a
        // layout are skipped.
        for (const auto& v : d->voci())
            if (auto* l = OdDbLayout::cast(v.id.openObject()))
                r.push_back(l);
    }
    return r;
}
