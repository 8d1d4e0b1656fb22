#include "exchange/dbdumper.h"

#include <QCoreApplication>
#include <QDebug>
#include <QGraphicsRectItem>
#include <QLabel>
#include <QMessageBox>
#include <QPen>
#include <QProgressBar>
#include <QStatusBar>

#include "app/mainwindow.h"
#include "app/messaggi.h"
#include "editor/scene.h"
#include "exchange/conversionikit.h"
#include "exchange/oddbentity.h"
#include "exchange/oddbentity_dumper.h"
#include "model/customgraphicfloor.h"
#include "model/dxfgraphicsitem.h"
#include "model/tipoelemento.h"

double gScale = 1.0;
OdCmColor g_currentColor;
OdString g_currentLineType;
int g_currentWeight = 0;
std::vector<OdString> g_attributeText;
LimitiImportazione g_limiti;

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
      m_app(app),
      m_piano(floor),
      m_percorso(filePath),
      m_nomeBloccoLayout(layoutBlockName)
{
    gScale = scale;
    g_limiti = LimitiImportazione();
    // Attribute texts that no definition took belong to the import that
    // queued them.
    g_attributeText.clear();
    m_barra->setTextVisible(false);
    m_barra->setObjectName(QStringLiteral("ProgressBar"));
    m_etichetta->setObjectName(QStringLiteral("StatusLabel"));
    if (statusBar) {
        statusBar->addWidget(m_barra, 0);
        statusBar->addWidget(m_etichetta, 0);
    }
}

DbDumper::~DbDumper()
{
    g_attributeText.clear();
    g_limiti.blocchiAperti.clear();
    delete m_barra;
    delete m_etichetta;
    if (m_app)
        m_app->processEvents();
    qDebug() << "Destroy Dumper";
}

void DbDumper::dump(OdDbDatabase* db, int indent)
{
    dumpBlocks(db, indent);
}

void DbDumper::dumpBlocks(OdDbDatabase* db, int indent)
{
    const double s = gScale;
    auto* finestra = m_scene ? qobject_cast<MainWindow*>(m_scene->parent()) : nullptr;
    int& contatore = finestra ? finestra->contatoreImport : m_contatoreLocale;
    OdGeExtents3d estensione;
    bool estensioneValida = false;
    QGraphicsRectItem* cornice = nullptr;

    auto* blocchi = OdDbSymbolTable::cast(db->getBlockTableId().safeOpenObject());
    if (!blocchi)
        throw OdError(QStringLiteral("Tabella dei blocchi non valida"));
    for (const OdDbObjectId& idBlocco : blocchi->record()) {
        auto* blocco = OdDbBlockTableRecord::cast(idBlocco.openObject());
        if (!blocco)
            continue;
        if (blocco->getName() != m_nomeBloccoLayout)
            continue;
        m_barra->setMinimum(0);
        m_barra->setMaximum(db->approxNumObjects());

        auto* livello = new DXFGraphicsItem(m_piano);
        livello->setZValue(-10000);
        livello->nome = m_percorso;
        const bool bloccato = finestra && finestra->bloccoElementiGrafici;
        livello->bloccato = bloccato;
        livello->setEnabled(!bloccato);
        m_radice = new CustomGraphicFloor(livello);
        m_radice->nome = QStringLiteral("DXFRoot");
        m_gruppoCorrente = m_radice;

        cornice = new QGraphicsRectItem(livello);
        QPen penna(Qt::cyan, 3, Qt::DashLine);
        penna.setCosmetic(true);
        cornice->setPen(penna);
        estensioneValida = blocco->getGeomExtents(estensione) == eOk && estensione.isValid();
        if (estensioneValida) {
            const QRectF r(s * estensione.minPoint.x, -s * estensione.minPoint.y,
                           s * (estensione.maxPoint.x - estensione.minPoint.x),
                           s * (estensione.minPoint.y - estensione.maxPoint.y));
            qDebug() << r;
            cornice->setRect(r);
            cornice->setAcceptedMouseButtons(Qt::NoButton);
        } else {
            cornice->setRect(QRectF(0, 0, 100, -100));
        }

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

        const int massimo = m_barra->maximum();
        for (const OdDbObjectId& id : blocco->entita()) {
            // Whole percentages in integers; a maximum of 0 shows no progress.
            if (massimo > 0) {
                const int p = int(qint64(contatore) * 100 / massimo);
                const int q = int(qint64(m_barra->value()) * 100 / massimo);
                if (p != q) {
                    m_barra->setValue(contatore);
                    m_etichetta->setText(QStringLiteral("%1 %").arg(p));
                    if (m_app)
                        m_app->processEvents();
                }
            }
            ++contatore;
            g_currentColor.setRGB(0, 0, 0);
            g_currentLineType = OdString("CONTINUOUS");
            g_currentWeight = 100;
            dumpEntity(id, indent + 2);
        }
    }
    if (cornice && estensioneValida) {
        const QPointF p(-s * estensione.minPoint.x, s * estensione.minPoint.y);
        cornice->setPos(p);
        spostaContenuto(m_radice, p);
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
    auto* gestore = dynamic_cast<OdDbEntity_Dumper*>(entita->queryX(OdDbEntity_Dumper::desc()));
    if (gestore && m_gruppoCorrente)
        gestore->dump(entita, indent, m_gruppoCorrente);
}
