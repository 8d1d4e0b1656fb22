// The walk that turns the plan into 3D entities, and the entity builders:
// prisms for thick lines, walls and strips, tessellated fans for polygons.
#include "view3d/scenemodifier.h"

#include <QGraphicsItem>
#include <Qt3DCore/QEntity>
#include <Qt3DCore/QTransform>
#include <Qt3DExtras/QPhongAlphaMaterial>
#include <Qt3DExtras/QPlaneMesh>
#include <Qt3DRender/QAttribute>
#include <Qt3DRender/QBuffer>
#include <Qt3DRender/QCullFace>
#include <Qt3DRender/QDepthTest>
#include <Qt3DRender/QGeometry>
#include <Qt3DRender/QGeometryRenderer>
#include <Qt3DRender/QPickEvent>
#include <Qt3DRender/QRenderPass>
#include <Qt3DRender/QShaderProgram>
#include <QUrl>

#include <algorithm>

#include "app/mainwindow.h"
#include "editor/scene.h"
#include "engine/pxcalcoliordinaria.h"
#include "model/customgraphicfloor.h"
#include "model/custompolygonitem.h"
#include "model/gridrect.h"
#include "model/tfondrec.h"
#include "model/tipoelemento.h"
#include "model/tpolcar.h"
#include "model/tsetto.h"
#include "view3d/materialephong.h"
#include "view3d/mesh3d.h"
#include "view3d/mypicker.h"

using namespace Qt3DRender;

namespace {

// A free line or free polygon the user deleted is only hidden by the plan,
// and one under a deleted floor or wall goes with it.
bool assenteDalModello(const QGraphicsItem* item)
{
    const QGraphicsItem* genitore = item->parentItem();
    if (genitore ? !item->isVisibleTo(genitore) : !item->isVisible())
        return true;
    for (; genitore; genitore = genitore->parentItem()) {
        if (eCancellato(genitore))
            return true;
    }
    return false;
}

QAttribute* attributo(QBuffer* buffer, const QString& nome, int offset, int conteggio)
{
    auto* a = new QAttribute;
    a->setAttributeType(QAttribute::VertexAttribute);
    a->setBuffer(buffer);
    a->setVertexBaseType(QAttribute::Float);
    a->setVertexSize(3);
    a->setByteOffset(uint(offset));
    a->setByteStride(uint(sizeof(mesh3d::Vertice)));
    a->setCount(uint(conteggio));
    a->setName(nome);
    return a;
}

// Geometry renderer over a vertex list and an index list.
QGeometryRenderer* renderer(const QVector<mesh3d::Vertice>& vertici, const QByteArray& indici, bool indici32,
                            int conteggioIndici)
{
    auto* r = new QGeometryRenderer;
    auto* g = new QGeometry(r);
    auto* bv = new QBuffer(g);
    auto* bi = new QBuffer(g);
    bv->setType(QBuffer::VertexBuffer);
    bi->setType(QBuffer::IndexBuffer);
    bv->setData(mesh3d::bytes(vertici));
    bi->setData(indici);
    g->addAttribute(attributo(bv, QAttribute::defaultPositionAttributeName(), 0, vertici.size()));
    g->addAttribute(attributo(bv, QAttribute::defaultNormalAttributeName(), 12, vertici.size()));
    auto* ai = new QAttribute;
    ai->setAttributeType(QAttribute::IndexAttribute);
    ai->setBuffer(bi);
    ai->setVertexBaseType(indici32 ? QAttribute::UnsignedInt : QAttribute::UnsignedShort);
    ai->setVertexSize(1);
    ai->setByteOffset(0);
    ai->setByteStride(0);
    ai->setCount(uint(conteggioIndici));
    g->addAttribute(ai);
    r->setInstanceCount(1);
    r->setIndexOffset(0);
    r->setFirstInstance(0);
    r->setPrimitiveType(QGeometryRenderer::Triangles);
    r->setGeometry(g);
    return r;
}

}  // namespace

void SceneModifier::addMyScene(Scene* s)
{
    addBase();
    MainWindow* w = finestra();
    if (!w || !s)
        return;
    const QList<QGraphicsItem*> tutti = s->items(Qt::AscendingOrder);
    for (QGraphicsItem* item : tutti) {
        const bool linea = eDiTipo(item, TipoElemento::CustomLineItem);
        const bool poligono = eDiTipo(item, TipoElemento::CustomPolygonItem);
        if ((!linea && !poligono) || assenteDalModello(item))
            continue;
        if (linea)
            addCustomLine(static_cast<CustomLineItem*>(item));
        else
            addGeneralPolygon(static_cast<CustomPolygonItem*>(item));
    }
    if (w->pianoFondazioni && w->pianoFondazioni->NumOfElements() >= 1) {
        for (QGraphicsItem* figlio : w->pianoFondazioni->childItems()) {
            if (eDiTipo(figlio, TipoElemento::Tfondrec) && !eCancellato(figlio))
                addFondazione(static_cast<Tfondrec*>(figlio));
        }
    }
    for (int i = 0; i < w->piani.size(); ++i) {
        const CustomGraphicFloor* piano = w->piani.at(i);
        if (piano->cancellato)
            continue;
        const int sotto = w->calcoliOrdinaria->CercaPianoInferiore(i);
        const int base = sotto >= 0 ? mesh3d::centimetriInteri(w->piani.at(sotto)->quota) : 0;
        for (QGraphicsItem* figlio : piano->childItems()) {
            if (!eDiTipo(figlio, TipoElemento::Tsetto) || eCancellato(figlio))
                continue;
            auto* muro = static_cast<Tsetto*>(figlio);
            addSetto(muro, base);
            const double cima = muro->Lz * 100.0 + base;
            for (QGraphicsItem* carico : muro->childItems()) {
                if (eDiTipo(carico, TipoElemento::TPolCar) && !eCancellato(carico))
                    addGeneralPoligonoCarico(static_cast<TPolCar*>(carico), cima);
            }
        }
    }
}

void SceneModifier::addBase()
{
    MainWindow* w = finestra();
    const QRectF foglio = w && w->foglio ? w->foglio->rect() : QRectF();
    auto* mesh = new Qt3DExtras::QPlaneMesh;
    mesh->setWidth(float(foglio.width() / 100.0));
    mesh->setHeight(float(foglio.height() / 100.0));
    float y0 = 0.0f;
    if (w) {
        const int k = w->calcoliOrdinaria->CercaPianoSuperiore(-1);
        if (k >= 0 && w->piani.at(k)->interrato)
            y0 = float(w->piani.at(k)->quota);
    }
    auto* trasforma = new Qt3DCore::QTransform;
    trasforma->setScale(1.0f);
    trasforma->setTranslation(QVector3D(mesh->width() * 0.5f, y0, mesh->height() * -0.5f));
    auto* materiale = new Qt3DExtras::QPhongAlphaMaterial;
    materiale->setDiffuse(QColor(170, 170, 170));
    materiale->setAmbient(QColor(221, 221, 221).darker(300));
    materiale->setAlpha(0.7f);
    terreno = new Qt3DCore::QEntity(radice);
    terreno->setObjectName(QStringLiteral("terra"));
    terreno->addComponent(mesh);
    terreno->addComponent(materiale);
    terreno->addComponent(trasforma);
}

void SceneModifier::adjustPhongMaterial(MaterialePhong* material)
{
    const QByteArray moderno = QShaderProgram::loadSource(QUrl(QStringLiteral("qrc:/shader/myphongold.frag")));
    const QByteArray classico = QShaderProgram::loadSource(QUrl(QStringLiteral("qrc:/shader/myphong.frag")));
    auto* facce = new QCullFace;
    facce->setMode(QCullFace::NoCulling);
    auto* profondita = new QDepthTest;
    profondita->setDepthFunction(QDepthTest::LessOrEqual);
    for (int i = 0; i < 3; ++i) {
        QRenderPass* passo = material->passo(i);
        // OpenGL 2 cannot compile the core-profile text: only the first
        // technique takes it.
        passo->shaderProgram()->setFragmentShaderCode(i == 0 ? moderno : classico);
        passo->addRenderState(facce);
        passo->addRenderState(profondita);
    }
}

void SceneModifier::dimenticaElementi()
{
    for (myPicker* p : radice->findChildren<myPicker*>())
        p->dimentica();
}

void SceneModifier::aggiungiPrisma(CustomLineItem* item, double b, double t, const QColor& colore,
                                   const char* nome, const char* proprieta, bool ambienteDefault)
{
    std::array<QPointF, 4> angoli;
    const QPolygonF& contorno = item->selectionPolygon;
    for (int i = 0; i < 4; ++i)
        angoli[std::size_t(i)] = i < contorno.size() ? item->mapToScene(contorno.at(i)) : item->scenePos();
    const QVector<mesh3d::Vertice> vertici = mesh3d::verticiPrisma(angoli, b, t);
    const std::array<quint16, 36>& indici = mesh3d::indiciPrisma();

    auto* entita = new Qt3DCore::QEntity(radice);
    auto* materiale = new MaterialePhong;
    materiale->setDiffuse(colore);
    if (!ambienteDefault)
        materiale->setAmbient(colore.darker(250));
    adjustPhongMaterial(materiale);
    auto* picker = new myPicker(entita, item, scene);
    connect(picker, &myPicker::pressed, picker, &myPicker::pressedpick1);
    entita->addComponent(picker);
    entita->setObjectName(QString::fromLatin1(nome));
    entita->setProperty(proprieta, QVariant::fromValue(qlonglong(reinterpret_cast<quintptr>(item))));
    entita->addComponent(renderer(vertici,
                                  QByteArray(reinterpret_cast<const char*>(indici.data()),
                                             int(indici.size() * sizeof(quint16))),
                                  false, int(indici.size())));
    entita->addComponent(materiale);
}

void SceneModifier::addSetto(Tsetto* wall, double base)
{
    MainWindow* w = finestra();
    // Out-of-date results show as in the plan, in entry 5, not in the
    // colours of an earlier calculation.
    const int classe = w && w->daRicalcolare ? 5 : std::min(std::max(wall->classeColore, 0), 5);
    const QColor colore = w ? w->calcoliOrdinaria->scalaColori[std::size_t(classe)].colore : QColor(Qt::gray);
    aggiungiPrisma(wall, base, wall->Lz * 100.0 + base, colore, "Setto", "SettoItem", false);
}

void SceneModifier::addFondazione(Tfondrec* strip)
{
    // Two-sided like the walls: a strip's top normal points into the prism,
    // and its top would vanish seen from above.
    aggiungiPrisma(strip, -(strip->Lz * 100.0), 0.0, QColor(100, 100, 100), "Setto", "SettoItem", false);
}

void SceneModifier::addCustomLine(CustomLineItem* line)
{
    aggiungiPrisma(line, 0.0, 500.0, QColor(0xffff00), "Custom Mesh Line", "CustomLineItem", true);
}

void SceneModifier::addGeneralPolygon(CustomPolygonItem* polygon)
{
    aggiungiPoligono(polygon, 0.0, QColor(0xffff00));
}

void SceneModifier::addGeneralPoligonoCarico(TPolCar* load, double elevation)
{
    aggiungiPoligono(load, elevation, load->colore);
}

void SceneModifier::aggiungiPoligono(CustomPolygonItem* item, double elevazione, const QColor& colore)
{
    mesh3d::Tessellazione t;
    if (!mesh3d::tessella(item->mapToScene(item->polygon()), elevazione, t))
        return;
    elementoCorrente = item;
    createPolygonTriangleFan(t, colore);
}

void SceneModifier::createPolygonTriangleFan(const mesh3d::Tessellazione& t, const QColor& colore)
{
    const mesh3d::MeshPoligono m = mesh3d::ventaglio(t);
    auto* entita = new Qt3DCore::QEntity(radice);
    auto* materiale = new MaterialePhong;
    materiale->setDiffuse(colore);
    materiale->setAmbient(colore.darker(250));
    adjustPhongMaterial(materiale);
    auto* picker = new myPicker(entita, elementoCorrente, scene);
    connect(picker, &myPicker::pressed, picker, &myPicker::pressedpick1);
    entita->addComponent(picker);
    entita->setObjectName(QStringLiteral("Poligono di carico"));
    entita->setProperty("carico", QVariant::fromValue(qlonglong(reinterpret_cast<quintptr>(elementoCorrente))));
    entita->addComponent(renderer(m.vertici, m.indici, m.indici32, m.conteggioIndici));
    entita->addComponent(materiale);
}
