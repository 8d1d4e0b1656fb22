#include "exchange/dbdumper.h"

#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QGraphicsRectItem>
#include <QLabel>
#include <QMessageBox>
#include <QPen>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "app/mainwindow.h"
#include "app/messaggi.h"
#include "editor/scene.h"
#include "exchange/conversionikit.h"
#include "exchange/estensionedisegnabile.h"
#include "exchange/oddbentity.h"
#include "exchange/oddbentity_dumper.h"
#include "model/cserialize.h"
#include "model/corniceestensione.h"
#include "model/customgraphicfloor.h"
#include "model/dxfgraphicsitem.h"
#include "model/lineeimportate.h"
#include "model/registro.h"
#include "model/tipoelemento.h"

double gScale = 1.0;
OdCmColor g_currentColor;
OdString g_currentLineType;
int g_currentWeight = 0;
Scene* g_scenaImport = nullptr;
LimitiImportazione g_limiti;
NonDisegnati g_nonDisegnati;

namespace {
// The distinct pens of the import under way, by a digest of what tells them
// apart; a drawing has a few, a few thousand at most with a colour per layer.
QMultiHash<uint, QPen> g_penne;
constexpr int massimoPenne = 4096;
// The open run of each group and pen of the import under way.
QHash<QPair<CustomGraphicFloor*, uint>, LineeImportate*> g_linee;

uint impronta(const QPen& p)
{
    return qHash(p.color().rgba()) ^ qHash(p.widthF()) ^ (uint(p.style()) << 4) ^ (uint(p.isCosmetic()) << 8);
}
}  // namespace

QPen pennaCondivisa(const QPen& penna)
{
    const uint h = impronta(penna);
    for (auto it = g_penne.constFind(h); it != g_penne.constEnd() && it.key() == h; ++it)
        if (it.value() == penna)
            return it.value();
    if (g_penne.size() < massimoPenne)
        g_penne.insert(h, penna);
    return penna;
}

LineeImportate* lineeDi(CustomGraphicFloor* gruppo, const QPen& penna)
{
    LineeImportate*& corrente = g_linee[qMakePair(gruppo, impronta(penna))];
    if (!corrente || corrente->piena() || corrente->pen() != penna)
        corrente = new LineeImportate(penna, gruppo);
    return corrente;
}

namespace {

// The name of a kind in the report, singular and plural.
struct NomeTipo {
    const char* classe;
    const char* uno;
    const char* molti;
};
const NomeTipo nomiTipo[] = {
    {"OdDbPoint", "punto", "punti"},
    {"OdDbHatch", "tratteggio", "tratteggi"},
    {"OdDbSolid", "campitura", "campiture"},
    {"OdDbTrace", "traccia", "tracce"},
    {"OdDbFace", "faccia 3D", "facce 3D"},
    {"OdDbLeader", "direttrice", "direttrici"},
    {"OdDb3dPolyline", "polilinea 3D", "polilinee 3D"},
    {"OdDbRasterImage", "immagine", "immagini"},
    {"OdDbWipeout", "maschera", "maschere"},
    {"OdDbRotatedDimension", "quota", "quote"},
    {"OdDbAlignedDimension", "quota", "quote"},
    {"OdDb2LineAngularDimension", "quota", "quote"},
    {"OdDb3PointAngularDimension", "quota", "quote"},
    {"OdDbDiametricDimension", "quota", "quote"},
    {"OdDbRadialDimension", "quota", "quote"},
    {"OdDbOrdinateDimension", "quota", "quote"},
    {"OdDbArcDimension", "quota", "quote"},
    {"OdDbMline", "multilinea", "multilinee"},
    {"OdDbTable", "tabella", "tabelle"},
    {"OdDbRay", "semiretta", "semirette"},
    {"OdDbXline", "retta", "rette"},
    {"OdDb3dSolid", "solido 3D", "solidi 3D"},
    {"OdDbBody", "corpo 3D", "corpi 3D"},
    {"OdDbRegion", "regione", "regioni"},
    {"OdDbShape", "forma", "forme"},
    {"OdDbFcf", "tolleranza", "tolleranze"},
    {"OdDbOle2Frame", "oggetto OLE", "oggetti OLE"},
    {"OdDbArcAlignedText", "testo su arco", "testi su arco"},
    {"OdDbProxyEntity", "entità proxy", "entità proxy"},
    {"OdDbPolyFaceMesh", "mesh", "mesh"},
    {"OdDbPolygonMesh", "mesh", "mesh"},
};

}  // namespace

bool entitaMostrata(const OdDbEntity* entita)
{
    if (!entita->isVisible())
        return false;
    const auto* layer = OdDbLayerTableRecord::cast(entita->layerId().openObject());
    return !layer || (!layer->isOff() && !layer->isFrozen());
}

void NonDisegnati::conta(const OdDbEntity* entita)
{
    const QString classe = entita->isA()->name();
    // A viewport is how paper space frames model space, not a drawn thing.
    if (classe == QLatin1String("OdDbViewport"))
        return;
    ++perClasse[classe];
}

QString NonDisegnati::elenco() const
{
    // Kinds sharing a name (the dimensions) are summed under it.
    QHash<QString, std::pair<int, QString>> perNome;
    for (auto it = perClasse.constBegin(); it != perClasse.constEnd(); ++it) {
        const char* uno = "altra entità";
        const char* molti = "altre entità";
        for (const NomeTipo& n : nomiTipo)
            if (it.key() == QLatin1String(n.classe)) {
                uno = n.uno;
                molti = n.molti;
            }
        auto& v = perNome[QString::fromUtf8(molti)];
        v.first += it.value();
        v.second = QString::fromUtf8(uno);
    }
    std::vector<std::pair<int, QString>> voci;
    for (auto it = perNome.constBegin(); it != perNome.constEnd(); ++it)
        voci.push_back({it.value().first, it.value().first == 1 ? it.value().second : it.key()});
    std::sort(voci.begin(), voci.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    QStringList parti;
    for (const auto& v : voci)
        parti << QStringLiteral("%1 %2").arg(v.first).arg(v.second);
    return parti.join(QStringLiteral(", "));
}

namespace {

// The widgets and counters of the progress step of the import under way.
struct StatoAvanzamento {
    QProgressBar* barra = nullptr;
    QLabel* etichetta = nullptr;
    QCoreApplication* app = nullptr;
    QElapsedTimer orologio;
    // The first refresh comes with the first entities: the bar shows and
    // "Annulla" answers from the start, however short the import.
    qint64 ultimoGiro = -(qint64(1) << 40);
    int passiDaControllo = 0;
    bool annullato = false;
};
StatoAvanzamento g_avanzamento;
// Outlives the import, for whoever asks how far it went.
int g_passi = 0;

// Milliseconds between two refreshes of the bar: a few a second.
constexpr qint64 intervalloAvanzamento = 200;

// Points a handler makes for one entity, as the handlers sample it.
double verticiDi(const OdDbEntity* e)
{
    if (OdDbLine::cast(e))
        return 3;
    if (auto* s = OdDbSpline::cast(e))
        return std::min(20.0 * double(s->m_controllo.size()), massimoCampioniSpline) + 2;
    if (auto* p = OdDbPolyline::cast(e))
        return puntiPolilinea(p) + 2;
    if (OdDbEllipse::cast(e))
        return 122;
    if (OdDbArc::cast(e))
        return 60;
    if (auto* m = OdDbMText::cast(e))
        return double(m->m_testo.size());
    return 1;
}

struct Misura {
    StimaImportazione stima;
    bool inCorso = false;
};

StimaImportazione misuraBlocco(const OdDbBlockTableRecord* blocco, std::unordered_map<int, Misura>& misure,
                               int profondita)
{
    Misura& m = misure[blocco->objectId().indice()];
    // A block inside itself, or nested past the handler's depth, is not drawn.
    if (m.inCorso || profondita > LimitiImportazione::massimaProfondita)
        return {};
    if (m.stima.entita > 0 || m.stima.vertici > 0)
        return m.stima;
    m.inCorso = true;
    StimaImportazione s;
    for (const OdDbObjectId& id : blocco->entita()) {
        auto* e = OdDbEntity::cast(id.openObject());
        if (!e)
            continue;
        s.entita += 1;
        if (auto* inserto = OdDbBlockReference::cast(e)) {
            // An array insert draws its block once per row and column.
            double copie = 1.0;
            if (auto* m = OdDbMInsertBlock::cast(e))
                copie = double(std::max(1, m->m_righe)) * double(std::max(1, m->m_colonne));
            if (auto* b = OdDbBlockTableRecord::cast(inserto->blockTableRecord().openObject())) {
                const StimaImportazione interno = misuraBlocco(b, misure, profondita + 1);
                s.entita += copie * interno.entita;
                s.vertici += copie * interno.vertici;
            }
            continue;
        }
        s.vertici += verticiDi(e);
    }
    // The map may have grown meanwhile: its entry is found again.
    Misura& fine = misure[blocco->objectId().indice()];
    fine.inCorso = false;
    fine.stima = s;
    return s;
}

QString migliaia(double v)
{
    return QLocale(QLocale::Italian).toString(qint64(v));
}

}  // namespace

StimaImportazione stimaImportazione(const OdDbBlockTableRecord* blocco)
{
    std::unordered_map<int, Misura> misure;
    return blocco ? misuraBlocco(blocco, misure, 0) : StimaImportazione();
}

QString BudgetImportazione::superato(const StimaImportazione& stima)
{
    if (!(stima.entita <= massimoEntita))
        return QObject::tr("Il disegno, con i blocchi espansi, conta circa %1 entità: il limite per un'importazione è di %2 entità.")
            .arg(migliaia(std::min(stima.entita, 1e18)), migliaia(massimoEntita));
    if (!(stima.vertici <= massimoVertici))
        return QObject::tr("Il disegno, con i blocchi espansi, conta circa %1 vertici e punti di curva: il limite per un'importazione è di %2.")
            .arg(migliaia(std::min(stima.vertici, 1e18)), migliaia(massimoVertici));
    return QString();
}

QString BudgetImportazione::superatoByte(qint64 byte)
{
    if (byte <= massimoByte)
        return QString();
    return QObject::tr("Il file è di %1 MB: il limite per un'importazione è di %2 MB.")
        .arg(byte / (1024 * 1024))
        .arg(massimoByte / (1024 * 1024));
}

void AvanzamentoImport::passo()
{
    StatoAvanzamento& a = g_avanzamento;
    ++g_passi;
    // The clock is read every 64 entities; a few hundred microseconds apart.
    if (++a.passiDaControllo < 64 || !a.orologio.isValid())
        return;
    a.passiDaControllo = 0;
    const qint64 ora = a.orologio.elapsed();
    if (ora - a.ultimoGiro < intervalloAvanzamento)
        return;
    a.ultimoGiro = ora;
    if (a.barra && a.etichetta) {
        const int m = std::max(1, a.barra->maximum());
        a.barra->setValue(std::min(g_passi, m));
        a.etichetta->setText(QStringLiteral("%1 %").arg(int(std::min<qint64>(qint64(g_passi) * 100 / m, 100))));
    }
    if (a.app)
        a.app->processEvents();
    if (a.annullato)
        throw ImportazioneAnnullata();
}

int AvanzamentoImport::passi()
{
    return g_passi;
}

bool LimitiImportazione::prendi()
{
    if (costruite >= massimo) {
        esaurito = true;
        return false;
    }
    ++costruite;
    return true;
}

DbDumper::DbDumper(Scene* scene, CustomGraphicFloor* floor, QStatusBar* statusBar, QCoreApplication* app,
                   QString filePath, double scale, OdString layoutBlockName)
    : m_scene(scene),
      m_barra(new QProgressBar),
      m_etichetta(new QLabel(QStringLiteral("0 %"))),
      m_annulla(new QPushButton(QObject::tr("Annulla"))),
      m_app(app),
      m_piano(floor),
      m_percorso(filePath),
      m_nomeBloccoLayout(layoutBlockName)
{
    gScale = scale;
    g_scenaImport = scene;
    g_limiti = LimitiImportazione();
    g_nonDisegnati = NonDisegnati();
    EstensioneDisegnabile::inizia();
    g_penne.clear();
    g_linee.clear();
    m_barra->setTextVisible(false);
    m_barra->setObjectName(QStringLiteral("ProgressBar"));
    m_etichetta->setObjectName(QStringLiteral("StatusLabel"));
    m_annulla->setObjectName(QStringLiteral("AnnullaImportazione"));
    if (statusBar) {
        statusBar->addWidget(m_barra, 0);
        statusBar->addWidget(m_etichetta, 0);
        statusBar->addWidget(m_annulla, 0);
    }
    g_avanzamento = StatoAvanzamento();
    g_passi = 0;
    g_avanzamento.barra = m_barra;
    g_avanzamento.etichetta = m_etichetta;
    g_avanzamento.app = app;
    g_avanzamento.orologio.start();
    QObject::connect(m_annulla, &QPushButton::clicked, [] { g_avanzamento.annullato = true; });
}

DbDumper::~DbDumper()
{
    g_limiti.blocchiAperti.clear();
    g_penne.clear();
    g_linee.clear();
    g_avanzamento = StatoAvanzamento();
    g_scenaImport = nullptr;
    delete m_livello;
    delete m_barra;
    delete m_etichetta;
    delete m_annulla;
    if (m_app)
        m_app->processEvents();
    qCDebug(registroDxf) << "Destroy Dumper";
}

void DbDumper::dump(OdDbDatabase* db, int indent)
{
    g_nonDisegnati.nonValide = db->m_vociScartate;
    dumpBlocks(db, indent);
}

void DbDumper::dumpBlocks(OdDbDatabase* db, int indent)
{
    const double s = gScale;
    auto* finestra = m_scene ? qobject_cast<MainWindow*>(m_scene->parent()) : nullptr;
    OdGeExtents3d estensione;
    bool estensioneValida = false;
    CorniceEstensione* cornice = nullptr;

    auto* blocchi = OdDbSymbolTable::cast(db->getBlockTableId().safeOpenObject());
    if (!blocchi)
        throw OdError(QStringLiteral("Tabella dei blocchi non valida"));
    for (const OdDbObjectId& idBlocco : blocchi->record()) {
        auto* blocco = OdDbBlockTableRecord::cast(idBlocco.openObject());
        if (!blocco)
            continue;
        if (blocco->getName() != m_nomeBloccoLayout)
            continue;
        if (m_livello) {
            m_livello->setParentItem(m_piano);
            m_livello = nullptr;
        }
        const StimaImportazione stima = stimaImportazione(blocco);
        const QString oltre = BudgetImportazione::superato(stima);
        if (!oltre.isEmpty())
            throw OdError(oltre);
        // The step counts entities with the inserts expanded, as the estimate.
        m_barra->setMinimum(0);
        m_barra->setMaximum(int(std::max(1.0, stima.entita)));

        m_livello = new DXFGraphicsItem(nullptr);
        DXFGraphicsItem* livello = m_livello;
        livello->setZValue(-10000);
        livello->nome = m_percorso;
        const bool bloccato = finestra && finestra->bloccoElementiGrafici;
        livello->bloccato = bloccato;
        livello->setEnabled(!bloccato);
        m_radice = new CustomGraphicFloor(livello);
        m_radice->nome = QStringLiteral("DXFRoot");
        m_gruppoCorrente = m_radice;

        cornice = new CorniceEstensione(livello);
        QPen penna(Qt::cyan, 3, Qt::DashLine);
        penna.setCosmetic(true);
        cornice->setPen(penna);

        auto* layer = OdDbSymbolTable::cast(db->getLayerTableId().safeOpenObject());
        if (!layer)
            throw OdError(QStringLiteral("Tabella dei layer non valida"));
        for (const OdDbObjectId& idLayer : layer->record()) {
            auto* record = OdDbLayerTableRecord::cast(idLayer.safeOpenObject());
            if (!record)
                throw OdError(QStringLiteral("Layer non valido"));
            auto* gruppo = new CustomGraphicFloor(m_gruppoCorrente);
            gruppo->nome = toQString(record->getName());
            m_layer.insert(toQString(record->getDbHandle().ascii()), gruppo);
        }

        // The frame spans what is drawn: an entity beyond the plan's range is
        // left out and counted, and takes no part in the frame.
        estensione = OdGeExtents3d();
        for (const OdDbObjectId& id : blocco->entita()) {
            AvanzamentoImport::passo();
            if (const auto* e = OdDbEntity::cast(id.openObject())) {
                if (!EstensioneDisegnabile::entro(e, nullptr)) {
                    if (entitaMostrata(e))
                        ++g_nonDisegnati.nonValide;
                    db->rilascia(id);
                    continue;
                }
                OdGeExtents3d parte;
                if (EstensioneDisegnabile::estensioneCornice(e, parte))
                    estensione.addExt(parte);
            }
            g_currentColor.setRGB(0, 0, 0);
            g_currentLineType = OdString("CONTINUOUS");
            g_currentWeight = 100;
            dumpEntity(id, indent + 2);
            // The layout's entity is now items of the drawing: its record
            // goes, so that the file's records and the drawing's items are
            // not held twice. The blocks' entities stay for later inserts.
            db->rilascia(id);
        }
        estensioneValida = estensione.isValid();
        if (estensioneValida) {
            const QRectF r(s * estensione.minPoint.x, -s * estensione.minPoint.y,
                           s * (estensione.maxPoint.x - estensione.minPoint.x),
                           s * (estensione.minPoint.y - estensione.maxPoint.y));
            qCDebug(registroDxf) << r;
            cornice->setRect(r);
            cornice->setAcceptedMouseButtons(Qt::NoButton);
        } else {
            cornice->setRect(QRectF(0, 0, 100, -100));
        }
    }
    if (cornice && estensioneValida) {
        const QPointF p(-s * estensione.minPoint.x, s * estensione.minPoint.y);
        cornice->setPos(p);
        spostaContenuto(m_radice, p);
    }
    // A drawing wider than a project holds, even moved to the origin, is
    // refused before it joins the floor and before any notice of what it
    // left out: a refused import says one thing.
    if (m_livello && !CSerialize::entroEstensione(m_livello))
        throw OdError(QObject::tr("Il disegno, spostato all'origine, si estende oltre %1 km: "
                                  "scegliere un'unità più piccola o dividerlo.")
                          .arg(CSerialize::estensioneMassima / 100000.0));
    // The whole drawing joins the floor at once.
    if (m_livello) {
        m_livello->setParentItem(m_piano);
        m_livello = nullptr;
    }
    avvisaSeIncompleto();
}

// A survey in map coordinates lies hundreds of kilometres from the origin:
// the shift goes onto the drawn items, not onto the groups, so that every
// group stays at the layer's origin and the tree's extents are the drawing's
// own, which the plan can show and the project file reads back.
void DbDumper::spostaContenuto(CustomGraphicFloor* radice, const QPointF& p)
{
    if (!radice)
        return;
    const auto sposta = [&p](QGraphicsItem* item) {
        if (!eDiTipo(item, TipoElemento::symbol))
            item->setPos(item->pos() + p);
    };
    for (QGraphicsItem* figlio : radice->childItems()) {
        if (eDiTipo(figlio, TipoElemento::CustomGraphicFloor)) {
            for (QGraphicsItem* elemento : figlio->childItems())
                sposta(elemento);
        } else {
            sposta(figlio);
        }
    }
}

void DbDumper::avvisaSeIncompleto() const
{
    QStringList motivi;
    if (g_limiti.esaurito)
        motivi << QObject::tr("Raggiunto il limite di %1 entità per importazione: il resto del disegno è stato tralasciato.")
                      .arg(g_limiti.massimo);
    if (g_limiti.tralasciati > 0)
        motivi << QObject::tr("%1 inserimenti di blocchi che contengono se stessi o annidati oltre %2 livelli sono stati tralasciati.")
                      .arg(g_limiti.tralasciati)
                      .arg(LimitiImportazione::massimaProfondita);
    if (g_nonDisegnati.nonValide > 0)
        motivi << QObject::tr("Voci non valide tralasciate: %1.").arg(g_nonDisegnati.nonValide);
    const QString elenco = g_nonDisegnati.elenco();
    if (!elenco.isEmpty())
        motivi << QObject::tr("Non disegnati: %1.").arg(elenco);
    if (motivi.isEmpty())
        return;
    // No parent: the window stays disabled for the length of the import.
    QMessageBox box(QMessageBox::Warning, QObject::tr("Importa DWG-DXF"),
                    QObject::tr("Il disegno %1 è stato importato solo in parte.").arg(m_percorso), QMessageBox::Ok);
    box.setInformativeText(motivi.join(QLatin1Char('\n')));
    Messaggi::esegui(box);
}

void DbDumper::dumpEntity(const OdDbObjectId& id, int indent)
{
    auto* entita = OdDbEntity::cast(id.openObject());
    if (!entita)
        return;
    // An entity on a layer the layer table lacks goes to the root group.
    m_gruppoCorrente = m_layer.value(toQString(entita->layerId().getHandle().ascii()), m_radice);
    if (entita->layerId().isNull())
        m_gruppoCorrente = m_radice;
    if (!entitaMostrata(entita))
        return;
    auto* gestore = dynamic_cast<OdDbEntity_Dumper*>(entita->queryX(OdDbEntity_Dumper::desc()));
    if (gestore && m_gruppoCorrente)
        gestore->dump(entita, indent, m_gruppoCorrente);
}
