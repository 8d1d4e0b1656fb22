#pragma once

#include <cstdint>

// Colours of the drawing-exchange layer: a colour method and its data. An
// ACI index counts into the 256-entry palette; in a drawing the index 0
// means "by block" and 256 "by layer", and a layer that is off stores its
// index negated.
class OdCmEntityColor
{
public:
    enum ColorMethod {
        kByLayer = 0xC0,
        kByBlock = 0xC1,
        kByColor = 0xC2,
        kByACI = 0xC3,
        kByPen = 0xC4,
        kForeground = 0xC5,
        kLayerOff = 0xC6,
        kLayerFrozen = 0xC7,
        kNone = 0xC8,
    };

    OdCmEntityColor() = default;
    explicit OdCmEntityColor(ColorMethod m) : m_metodo(m) {}

    ColorMethod colorMethod() const { return m_metodo; }
    void setColorMethod(ColorMethod m) { m_metodo = m; }
    // An ACI colour; 0 becomes by block, 256 by layer.
    void setColorIndex(int indice);
    int colorIndex() const;
    void setRGB(std::uint8_t r, std::uint8_t g, std::uint8_t b);

    bool isByLayer() const { return m_metodo == kByLayer || (m_metodo == kByACI && m_indice == 256); }
    bool isByBlock() const { return m_metodo == kByBlock || (m_metodo == kByACI && m_indice == 0); }
    bool isByColor() const { return m_metodo == kByColor; }
    bool isByACI() const { return m_metodo == kByACI; }
    std::uint8_t red() const { return m_r; }
    std::uint8_t green() const { return m_g; }
    std::uint8_t blue() const { return m_b; }

    // The ACI palette: red, green and blue of each index 0 to 255.
    static const std::uint8_t (&mLUT)[256][3];

    // A colour read from a drawing's group 62 (and 420 when present):
    // negative indices (a layer that is off) count by their magnitude, and
    // an index outside 0 to 256 is refused as damaged.
    static bool daIndiceDxf(int indice, OdCmEntityColor& colore);

private:
    ColorMethod m_metodo = kByLayer;
    int m_indice = 256;
    std::uint8_t m_r = 0;
    std::uint8_t m_g = 0;
    std::uint8_t m_b = 0;
};

// The layer's colour object; the same data as the packed form.
using OdCmColor = OdCmEntityColor;

namespace OdDb {
// Lineweights in hundredths of a millimetre, with three special values. The
// underlying type is fixed: every step of the series (up to 211) must be a
// value the type can hold, not only the named ones.
enum LineWeight : int {
    kLnWt000 = 0,
    kLnWtByLayer = -1,
    kLnWtByBlock = -2,
    kLnWtByLwDefault = -3,
};
// True for a value a drawing may hold: a step of the standard series or a
// special value.
bool lineWeightValido(int valore);
}  // namespace OdDb
