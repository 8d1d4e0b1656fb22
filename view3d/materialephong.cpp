/*
 * Makes Phong materials whose colours are their own and whose shader programs come from a shared
 * effect. nuovoEffetto builds the effect with vertex code alone; fragment code is left to be set
 * on the passes reached through passo. A material then adds its four parameters and points at that
 * effect, so the setters change one material and leave the others as they were.
 */
#include "view3d/materialephong.h"

#include <QColor>
#include <QUrl>
#include <Qt3DRender/QEffect>
#include <Qt3DRender/QFilterKey>
#include <Qt3DRender/QGraphicsApiFilter>
#include <Qt3DRender/QParameter>
#include <Qt3DRender/QRenderPass>
#include <Qt3DRender/QShaderProgram>
#include <Qt3DRender/QTechnique>

using namespace Qt3DRender;

namespace {

QTechnique* tecnica(QGraphicsApiFilter::Api api, QGraphicsApiFilter::OpenGLProfile profilo, int major,
                    int minor, const char* vertici)
{
    auto* t = new QTechnique;
    // The renderer uses a technique only when this filter matches the running graphics context.
    t->graphicsApiFilter()->setApi(api);
    t->graphicsApiFilter()->setProfile(profilo);
    t->graphicsApiFilter()->setMajorVersion(major);
    t->graphicsApiFilter()->setMinorVersion(minor);
    // The forward renderer of Qt's 3D window draws only techniques with this key.
    auto* chiave = new QFilterKey(t);
    chiave->setName(QStringLiteral("renderingStyle"));
    chiave->setValue(QStringLiteral("forward"));
    t->addFilterKey(chiave);
    auto* passo = new QRenderPass(t);
    auto* programma = new QShaderProgram(passo);
    // loadSource reads the resource at once, so a wrong path shows up as empty code rather than a
    // build error.
    programma->setVertexShaderCode(QShaderProgram::loadSource(QUrl(QString::fromLatin1(vertici))));
    passo->setShaderProgram(programma);
    t->addRenderPass(passo);
    return t;
}

}  // namespace

MaterialePhong::MaterialePhong(QEffect* effetto, Qt3DCore::QNode* parent)
    : QMaterial(parent)
    , ka(new QParameter(QStringLiteral("ka"), QColor::fromRgbF(0.05, 0.05, 0.05)))
    , kd(new QParameter(QStringLiteral("kd"), QColor::fromRgbF(0.7, 0.7, 0.7)))
    , ks(new QParameter(QStringLiteral("ks"), QColor::fromRgbF(0.01, 0.01, 0.01)))
    , lucentezza(new QParameter(QStringLiteral("shininess"), 150.0f))
{
    // A material's parameters take precedence over its effect's.
    addParameter(ka);
    // Adding a parameter that has no parent makes the material its owner.
    addParameter(kd);
    addParameter(ks);
    addParameter(lucentezza);
    setEffect(effetto);
}

QEffect* MaterialePhong::nuovoEffetto(Qt3DCore::QNode* parent)
{
    auto* effetto = new QEffect(parent);
    // The order of these calls gives the index that passo takes.
    effetto->addTechnique(tecnica(QGraphicsApiFilter::OpenGL, QGraphicsApiFilter::CoreProfile, 3, 1,
                                  "qrc:/shader/myphongold.vert"));
    effetto->addTechnique(tecnica(QGraphicsApiFilter::OpenGL, QGraphicsApiFilter::NoProfile, 2, 0,
                                  "qrc:/shader/myphong.vert"));
    effetto->addTechnique(tecnica(QGraphicsApiFilter::OpenGLES, QGraphicsApiFilter::NoProfile, 2, 0,
                                  "qrc:/shader/myphong.vert"));
    return effetto;
}

void MaterialePhong::setAmbient(const QColor& c) { ka->setValue(c); }
void MaterialePhong::setDiffuse(const QColor& c) { kd->setValue(c); }
void MaterialePhong::setSpecular(const QColor& c) { ks->setValue(c); }
void MaterialePhong::setShininess(float s) { lucentezza->setValue(s); }
QColor MaterialePhong::ambient() const { return ka->value().value<QColor>(); }
QColor MaterialePhong::diffuse() const { return kd->value().value<QColor>(); }

// Index i must be 0, 1 or 2; each technique from tecnica holds exactly one pass, so the first is
// the one.
QRenderPass* MaterialePhong::passo(QEffect* effetto, int i)
{
    return effetto->techniques().at(i)->renderPasses().first();
}
