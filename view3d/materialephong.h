#pragma once

#include <Qt3DRender/QMaterial>

class QColor;
namespace Qt3DRender {
class QEffect;
class QParameter;
class QRenderPass;
}

// A Phong material of the program's own, with the parameters ka, kd, ks and
// shininess of the forward renderer's Phong lighting, drawn by an effect of
// one technique each for OpenGL 3 core, OpenGL 2 and OpenGL ES 2. Qt's own
// Phong material builds its fragment code from shader graphs, so a pass of
// its cannot be given other code; this one leaves the fragment stage to
// SceneModifier's adjustPhongMaterial, which makes it two-sided.
//
// The parameters belong to the material and the programs to the effect, so
// that every material of a scene shares one effect: its shaders are loaded
// and compiled once, whatever the number of colours.
class MaterialePhong : public Qt3DRender::QMaterial
{
    Q_OBJECT

public:
    // `effetto` comes from nuovoEffetto and is not owned.
    MaterialePhong(Qt3DRender::QEffect* effetto, Qt3DCore::QNode* parent = nullptr);

    // The three techniques with their vertex programs, without fragment code.
    static Qt3DRender::QEffect* nuovoEffetto(Qt3DCore::QNode* parent = nullptr);
    // The render pass of technique i (0 OpenGL 3, 1 OpenGL 2, 2 OpenGL ES 2)
    // of an effect made by nuovoEffetto.
    static Qt3DRender::QRenderPass* passo(Qt3DRender::QEffect* effetto, int i);

    void setAmbient(const QColor& c);
    void setDiffuse(const QColor& c);
    void setSpecular(const QColor& c);
    void setShininess(float s);
    QColor ambient() const;
    QColor diffuse() const;

private:
    Qt3DRender::QParameter* ka;
    Qt3DRender::QParameter* kd;
    Qt3DRender::QParameter* ks;
    Qt3DRender::QParameter* lucentezza;
};
