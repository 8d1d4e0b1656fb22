#pragma once

#include <Qt3DRender/QMaterial>

class QColor;
namespace Qt3DRender {
class QParameter;
class QRenderPass;
}

// A Phong material of the program's own, with the parameters ka, kd, ks and
// shininess of the forward renderer's Phong lighting and one technique each
// for OpenGL 3 core, OpenGL 2 and OpenGL ES 2. Qt's own Phong material builds
// its fragment code from shader graphs, so a pass of its cannot be given
// other code; this one leaves the fragment stage to SceneModifier's
// adjustPhongMaterial, which makes it two-sided.
class MaterialePhong : public Qt3DRender::QMaterial
{
    Q_OBJECT

public:
    explicit MaterialePhong(Qt3DCore::QNode* parent = nullptr);

    void setAmbient(const QColor& c);
    void setDiffuse(const QColor& c);
    void setSpecular(const QColor& c);
    void setShininess(float s);
    QColor ambient() const;
    QColor diffuse() const;

    // The render pass of technique i (0 OpenGL 3, 1 OpenGL 2, 2 OpenGL ES 2).
    Qt3DRender::QRenderPass* passo(int i) const;

private:
    Qt3DRender::QParameter* ka;
    Qt3DRender::QParameter* kd;
    Qt3DRender::QParameter* ks;
    Qt3DRender::QParameter* lucentezza;
    Qt3DRender::QRenderPass* passi[3];
};
