// The walk that turns the plan into 3D entities, and the entity builders:
// prisms for thick lines, walls and strips, tessellated fans for polygons.
#include "view3d/scenemodifier.h"

#include <QGraphicsItem>
#include <QMessageBox>
#include <Qt3DCore/QEntity>
#include <Qt3DCore/QTransform>
#include <Qt3DExtras/QPhongAlphaMaterial>
#include <Qt3DExtras/QPlaneMesh>
#include <Qt3DRender/QAttribute>
#include <Qt3DRender/QBuffer>
#include <Qt3DRender/QCullFace>
#include <Qt3DRender/QDepthTest>
#include <Qt3DRender/QEffect>
#include <Qt3DRender/QGeometry>
#include <Qt3DRender/QGeometryRenderer>
#include <Qt3DRender/QPickEvent>
#include <Qt3DRender/QRenderPass>
#include <Qt3DRender/QShaderProgram>
#include <QUrl>

#include <algorithm>

#include "app/mainwindow.h"
#include "app/messaggi.h"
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
    // For an item with a parent only its own hiding counts: isVisibleTo takes the parent as
    // visible, so an item on a floor that the plan merely hides is still drawn.
    if (genitore ? !item->isVisibleTo(genitore) : !item->isVisible())
        return true;
    // Deletion is looked for in every ancestor, not just the nearest, since a deleted floor may be
    // several levels up.
    for (; genitore; genitore = genitore->parentItem()) {
        if (eCancellato(genitore))
            return true;
    }
    return false;
}

// Describes three floats inside each interleaved Vertice record: `offset` is in bytes from the
// start of the record, and the stride of one whole record leads to the next vertex. The attribute
// has no parent here; the geometry adopts it in addAttribute.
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

// Geometry renderer over a vertex list and a 32-bit index list.
QGeometryRenderer* renderer(const QVector<mesh3d::Vertice>& vertici, const QVector<quint32>& indici)
{
    auto* r = new QGeometryRenderer;
    // Ownership follows the tree: the renderer owns the geometry, and the geometry its buffers, so
    // deleting the renderer frees them all.
    auto* g = new QGeometry(r);
    auto* bv = new QBuffer(g);
    auto* bi = new QBuffer(g);
    bv->setData(mesh3d::bytes(vertici));
    // This constructor copies the bytes, so the caller may empty its lists as soon as the renderer
    // is made.
    bi->setData(QByteArray(reinterpret_cast<const char*>(indici.constData()), int(indici.size() * sizeof(quint32))));
    g->addAttribute(attributo(bv, QAttribute::defaultPositionAttributeName(), 0, vertici.size()));
    // The normal follows the three position floats, 3 x 4 = 12 bytes into the record.
    g->addAttribute(attributo(bv, QAttribute::defaultNormalAttributeName(), 12, vertici.size()));
    auto* ai = new QAttribute;
    ai->setAttributeType(QAttribute::IndexAttribute);
    ai->setBuffer(bi);
    ai->setVertexBaseType(QAttribute::UnsignedInt);
    ai->setVertexSize(1);
    ai->setByteOffset(0);
    ai->setByteStride(0);
    ai->setCount(uint(indici.size()));
    g->addAttribute(ai);
    r->setInstanceCount(1);
    r->setIndexOffset(0);
    r->setFirstInstance(0);
    r->setPrimitiveType(QGeometryRenderer::Triangles);
    r->setGeometry(g);
    return r;
}

}  // namespace

void SceneModifier::svuota()
{
    // The tables and pointers refer to nodes inside the model, so they are cleared along with it;
    // a material left in the table would be handed to the next build after its deletion. On the
    // first build the model is null and the delete does nothing.
    materiali.clear();
    gruppi.clear();
    indiceGruppi.clear();
    condivisi = nullptr;
    terreno = nullptr;
    elementoCorrente = nullptr;
    delete modello;
    modello = nullptr;
}

// The member `scene` must already be set: the walk takes its items from `s`, but finestra() and
// the pickers go by the member. The steps depend on their order: the walk fills the groups,
// chiudiGruppi turns them into entities, and the warning waits until the model is in place.
void SceneModifier::addMyScene(Scene* s)
{
    svuota();
    modello = new Qt3DCore::QEntity;
    modello->setObjectName(QStringLiteral("Modello"));
    condivisi = new Qt3DCore::QNode(modello);
    poligoniEsclusi = 0;
    addBase();
    percorriPianta(s);
    chiudiGruppi();
    // Built whole, then put in the scene: Qt 3D takes a finished subtree in
    // one walk.
    modello->setParent(radice);
    avvisaPoligoniEsclusi();
}

void SceneModifier::percorriPianta(Scene* s)
{
    MainWindow* w = finestra();
    if (!w || !s)
        return;
    // Free lines and polygons are taken from the whole scene; strips, walls and loads come
    // afterwards from their parents, which give them their place in height.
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
        // A negative index means no floor below, and the walls then stand on elevation 0.
        // Otherwise they stand on that floor's elevation, turned from metres to whole centimetres.
        const int sotto = w->calcoliOrdinaria->CercaPianoInferiore(i);
        const int base = sotto >= 0 ? mesh3d::centimetriInteri(w->piani.at(sotto)->quota) : 0;
        for (QGraphicsItem* figlio : piano->childItems()) {
            if (!eDiTipo(figlio, TipoElemento::Tsetto) || eCancellato(figlio))
                continue;
            auto* muro = static_cast<Tsetto*>(figlio);
            addSetto(muro, base);
            // The same top that addSetto computes, so the loads of a wall lie level with its upper
            // face. A deleted wall has been skipped above, and its loads with it.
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
    // Without a window or a sheet the rectangle is empty and the ground has no extent.
    const QRectF foglio = w && w->foglio ? w->foglio->rect() : QRectF();
    auto* mesh = new Qt3DExtras::QPlaneMesh;
    mesh->setWidth(float(foglio.width() / 100.0));
    mesh->setHeight(float(foglio.height() / 100.0));
    float y0 = 0.0f;
    if (w) {
        const int k = w->calcoliOrdinaria->CercaPianoSuperiore(-1);
        // The 3D frame is in metres like `quota`, so the elevation is used here without
        // conversion.
        if (k >= 0 && w->piani.at(k)->interrato)
            y0 = float(w->piani.at(k)->quota);
    }
    auto* trasforma = new Qt3DCore::QTransform;
    trasforma->setScale(1.0f);
    // A plane mesh is centred on its origin; half its size moves a corner there. A sheet of 3000
    // by 2000 cm gives 30 by 20 m, shifted by 15 and -10, so it covers x from 0 to 30 and z from
    // -20 to 0.
    trasforma->setTranslation(QVector3D(mesh->width() * 0.5f, y0, mesh->height() * -0.5f));
    auto* materiale = new Qt3DExtras::QPhongAlphaMaterial;
    materiale->setDiffuse(QColor(170, 170, 170));
    materiale->setAmbient(QColor(221, 221, 221).darker(300));
    materiale->setAlpha(0.7f);
    // The ground is an entity of its own, outside the groups and without a picker. It adopts the
    // three components, which were made without a parent, and they go with the model.
    terreno = new Qt3DCore::QEntity(modello);
    terreno->setObjectName(QStringLiteral("terra"));
    terreno->addComponent(mesh);
    terreno->addComponent(materiale);
    terreno->addComponent(trasforma);
}

void SceneModifier::adjustPhongMaterial(Qt3DRender::QEffect* effect)
{
    const QByteArray moderno = QShaderProgram::loadSource(QUrl(QStringLiteral("qrc:/shader/myphongold.frag")));
    const QByteArray classico = QShaderProgram::loadSource(QUrl(QStringLiteral("qrc:/shader/myphong.frag")));
    // One pair of states serves all three passes. The effect owns them, as it outlives the single
    // builds.
    auto* facce = new QCullFace(effect);
    facce->setMode(QCullFace::NoCulling);
    auto* profondita = new QDepthTest(effect);
    profondita->setDepthFunction(QDepthTest::LessOrEqual);
    for (int i = 0; i < 3; ++i) {
        QRenderPass* passo = MaterialePhong::passo(effect, i);
        // OpenGL 2 cannot compile the core-profile text: only the first
        // technique takes it.
        passo->shaderProgram()->setFragmentShaderCode(i == 0 ? moderno : classico);
        passo->addRenderState(facce);
        passo->addRenderState(profondita);
    }
}

MaterialePhong* SceneModifier::materiale(const QColor& diffusa, const QColor& ambiente)
{
    // A reference to the table's entry: the first use of a colour pair inserts a null there, and
    // the assignment below fills it. The key includes the alpha of both colours.
    MaterialePhong*& m = materiali[qMakePair(diffusa.rgba(), ambiente.rgba())];
    if (!m) {
        m = new MaterialePhong(effetto, condivisi);
        m->setDiffuse(diffusa);
        m->setAmbient(ambiente);
    }
    return m;
}

// Finds or opens the group for a name and colour pair, with a key such as Setto/4284769380/ and
// then the ambient number. Walls and strips both pass "Setto", so equal colours put them in one
// group. The reference returned holds only until the next call, because a new group may move the
// list.
SceneModifier::Gruppo& SceneModifier::gruppo(const char* nome, const QColor& diffusa, const QColor& ambiente)
{
    const QString chiave = QString::fromLatin1(nome) + QLatin1Char('/') + QString::number(diffusa.rgba())
                           + QLatin1Char('/') + QString::number(ambiente.rgba());
    auto it = indiceGruppi.find(chiave);
    if (it == indiceGruppi.end()) {
        Gruppo g;
        g.nome = QString::fromLatin1(nome);
        g.materiale = materiale(diffusa, ambiente);
        // Without an entity until chiudiGruppi gives it one.
        g.picker = new myPicker(nullptr, scene);
        // The size before the append is the position the new group will take.
        it = indiceGruppi.insert(chiave, gruppi.size());
        gruppi.append(g);
    }
    return gruppi[*it];
}

// Ends the filling of the groups. Triangles must reach the renderer in the order in which they
// were registered with the picker, since it finds an element by triangle number alone.
void SceneModifier::chiudiGruppi()
{
    for (Gruppo& g : gruppi) {
        auto* entita = new Qt3DCore::QEntity(modello);
        entita->setObjectName(g.nome);
        // The picker has had no parent until now; from here the entity owns it and deletes it with
        // the model.
        g.picker->setParent(entita);
        connect(g.picker, &myPicker::pressed, g.picker, &myPicker::pressedpick1);
        entita->addComponent(g.picker);
        entita->addComponent(renderer(g.vertici, g.indici));
        entita->addComponent(g.materiale);
        // The renderer holds its own copy, so the lists are released. Nothing can be added to the
        // group after this, as its vertex numbers would start again from 0.
        g.vertici = QVector<mesh3d::Vertice>();
        g.indici = QVector<quint32>();
    }
}

void SceneModifier::dimenticaElementi()
{
    if (modello) {
        // The search goes down the whole subtree, since the pickers sit under the entities and not
        // directly under the model.
        for (myPicker* p : modello->findChildren<myPicker*>())
            p->dimentica();
    }
}

void SceneModifier::aggiungiPrisma(CustomLineItem* item, double b, double t, const QColor& colore,
                                   const char* nome, bool ambienteDefault)
{
    std::array<QPointF, 4> angoli;
    const QPolygonF& contorno = item->selectionPolygon;
    // An outline with fewer than four points is filled up with the item's position, so that the
    // prism still has its four corners.
    for (int i = 0; i < 4; ++i)
        angoli[std::size_t(i)] = i < contorno.size() ? item->mapToScene(contorno.at(i)) : item->scenePos();
    // Free lines keep the material's own dim ambient term.
    static const QColor ambientePredefinito = QColor::fromRgbF(0.05, 0.05, 0.05);
    Gruppo& g = gruppo(nome, colore, ambienteDefault ? ambientePredefinito : colore.darker(250));
    // Indices count from the start of the prism and must be shifted by the vertices already in the
    // group: the second prism has vertices 24 to 47, so its index 0 becomes 24.
    const quint32 primo = quint32(g.vertici.size());
    g.vertici += mesh3d::verticiPrisma(angoli, b, t);
    const std::array<quint16, 36>& indici = mesh3d::indiciPrisma();
    for (quint16 i : indici)
        g.indici.append(primo + i);
    // 36 indices are 12 triangles. The number must match what was just appended, or presses on
    // later elements of the group would reach the wrong item.
    g.picker->aggiungi(item, int(indici.size() / 3));
}

void SceneModifier::addSetto(Tsetto* wall, double base)
{
    MainWindow* w = finestra();
    // Out-of-date results show as in the plan, in entry 5, not in the
    // colours of an earlier calculation.
    const int classe = w && w->daRicalcolare ? 5 : std::min(std::max(wall->classeColore, 0), 5);
    // The class is held between 0 and 5 before it is used as an index: -1 gives entry 0 and 9
    // gives entry 5. Without a window there is no scale, and the wall is grey.
    const QColor colore = w ? w->calcoliOrdinaria->scalaColori[std::size_t(classe)].colore : QColor(Qt::gray);
    aggiungiPrisma(wall, base, wall->Lz * 100.0 + base, colore, "Setto", false);
}

// A strip hangs below elevation 0 whatever the floors are: a height of 0.5 m runs from -50 to 0
// cm.
void SceneModifier::addFondazione(Tfondrec* strip)
{
    // Two-sided like the walls: a strip's top normal points into the prism,
    // and its top would vanish seen from above.
    aggiungiPrisma(strip, -(strip->Lz * 100.0), 0.0, QColor(100, 100, 100), "Setto", false);
}

void SceneModifier::addCustomLine(CustomLineItem* line)
{
    // A free line has no height of its own and is drawn 5 m tall from elevation 0.
    aggiungiPrisma(line, 0.0, 500.0, QColor(0xffff00), "Custom Mesh Line", true);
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
    const QPolygonF contorno = item->mapToScene(item->polygon());
    mesh3d::Tessellazione t;
    // A failure has two causes. Only a refused outline is counted for the warning, so accettabile
    // is asked again to tell it from a failure of the tessellator; in both cases the polygon is
    // left out.
    if (!mesh3d::tessella(contorno, elevazione, t)) {
        if (!mesh3d::accettabile(contorno))
            ++poligoniEsclusi;
        return;
    }
    // Set before the call: createPolygonTriangleFan receives only the mesh and takes the item for
    // the picker from here.
    elementoCorrente = item;
    createPolygonTriangleFan(t, colore);
}

// One message gives the total for the build, however many polygons were left out.
void SceneModifier::avvisaPoligoniEsclusi()
{
    if (poligoniEsclusi == 0)
        return;
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Vista 3D"),
                    QStringLiteral("%1 poligoni hanno un contorno troppo complesso per la vista 3D (più di %2 "
                                   "vertici, o troppo ripiegato su se stesso) e non sono disegnati.")
                        .arg(poligoniEsclusi)
                        .arg(mesh3d::verticiMassimi),
                    QMessageBox::Ok, finestra());
    Messaggi::esegui(box);
}

void SceneModifier::createPolygonTriangleFan(const mesh3d::Tessellazione& t, const QColor& colore)
{
    const mesh3d::MeshPoligono m = mesh3d::ventaglio(t);
    // Free polygons come this way too, so one with the colour of a load shares its group.
    Gruppo& g = gruppo("Poligono di carico", colore, colore.darker(250));
    const quint32 primo = quint32(g.vertici.size());
    g.vertici += m.vertici;
    g.indici.reserve(g.indici.size() + m.conteggioIndici);
    for (int i = 0; i < m.conteggioIndici; ++i) {
        // Every index is widened to 32 bits after the shift: a polygon may fit in 16 bits by
        // itself while the group it joins goes past 65535 vertices.
        g.indici.append(primo
                        + (m.indici32 ? reinterpret_cast<const quint32*>(m.indici.constData())[i]
                                      : reinterpret_cast<const quint16*>(m.indici.constData())[i]));
    }
    // Three indices make a triangle: a four-cornered element is a fan of two triangles, 6 indices,
    // and counts as 2.
    g.picker->aggiungi(elementoCorrente, m.conteggioIndici / 3);
}
