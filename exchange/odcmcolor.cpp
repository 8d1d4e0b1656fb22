/*
 * Keeps a colour as a method plus its data, and builds the palette that turns an index into red,
 * green and blue. The table is computed once, and setColorIndex copies from it, so the components
 * can be read without another lookup. Drawing values are screened here too: daIndiceDxf refuses
 * colour indices out of range, and lineWeightValido accepts just the listed lineweights.
 */
#include "exchange/odcmcolor.h"

#include <cmath>


void OdCmEntityColor::setColorIndex(int indice)
{
    // The method stays kByACI even for 0 and 256; isByBlock and isByLayer recognise those two by
    // the index. 256 lies past the palette, so the components keep their former values.
    m_metodo = kByACI;
    m_indice = indice;
    if (indice >= 0 && indice <= 255) {
        m_r = mLUT[indice][0];
        m_g = mLUT[indice][1];
        m_b = mLUT[indice][2];
    }
}

int OdCmEntityColor::colorIndex() const
{
    if (m_metodo == kByACI)
        return m_indice;
    if (m_metodo == kByLayer)
        return 256;
    if (m_metodo == kByBlock)
        return 0;
    // A true colour has no index of its own and answers 7.
    return 7;
}

void OdCmEntityColor::setRGB(std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    m_metodo = kByColor;
    m_r = r;
    m_g = g;
    m_b = b;
}

// On refusal the colour passed in is left untouched. For example -3 sets index 3, while 257
// returns false.
bool OdCmEntityColor::daIndiceDxf(int indice, OdCmEntityColor& colore)
{
    const int valore = indice < 0 ? -indice : indice;
    if (valore > 256)
        return false;
    if (valore == 256)
        colore.setColorMethod(kByLayer);
    else if (valore == 0)
        colore.setColorMethod(kByBlock);
    else
        colore.setColorIndex(valore);
    return true;
}

namespace {

// The palette as drawing programs share it: nine named colours, then 24
// hues of 15 degrees at five brightnesses, each full and half saturated,
// then six greys.
struct Tavolozza {
    std::uint8_t v[256][3];
    Tavolozza()
    {
        static const std::uint8_t primi[10][3] = {{0, 0, 0},       {255, 0, 0},   {255, 255, 0},
                                                  {0, 255, 0},     {0, 255, 255}, {0, 0, 255},
                                                  {255, 0, 255},   {255, 255, 255}, {128, 128, 128},
                                                  {192, 192, 192}};
        for (int i = 0; i < 10; ++i)
            for (int k = 0; k < 3; ++k)
                v[i][k] = primi[i][k];
        static const double luminosita[5] = {255, 165, 127, 76, 38};
        for (int i = 10; i < 250; ++i) {
            // Index 31 traced: hue (21 / 10) * 15 = 30 degrees, level 0 and pale, so the maximum
            // is 255 and the minimum 127. Then h is 0.5, sector 0, and the rising component is 127
            // + 128 * 0.5 = 191, which gives 255, 191, 127.
            const double tinta = ((i - 10) / 10) * 15.0;
            const int livello = (i % 10) / 2;
            const bool tenue = (i % 10) % 2 == 1;
            const double massimo = luminosita[livello];
            const double minimo = tenue ? std::floor(massimo / 2.0) : 0.0;
            const double h = tinta / 60.0;
            const int settore = int(h) % 6;
            const double f = h - std::floor(h);
            const double sale = minimo + (massimo - minimo) * f;
            const double scende = massimo - (massimo - minimo) * f;
            double r = 0, g = 0, b = 0;
            switch (settore) {
            case 0: r = massimo; g = sale; b = minimo; break;
            case 1: r = scende; g = massimo; b = minimo; break;
            case 2: r = minimo; g = massimo; b = sale; break;
            case 3: r = minimo; g = scende; b = massimo; break;
            case 4: r = sale; g = minimo; b = massimo; break;
            default: r = massimo; g = minimo; b = scende; break;
            }
            v[i][0] = std::uint8_t(std::lround(r));
            v[i][1] = std::uint8_t(std::lround(g));
            v[i][2] = std::uint8_t(std::lround(b));
        }
        static const std::uint8_t grigi[6] = {51, 91, 132, 173, 214, 255};
        for (int i = 0; i < 6; ++i)
            v[250 + i][0] = v[250 + i][1] = v[250 + i][2] = grigi[i];
    }
};

const Tavolozza& tavolozza()
{
    // Built at the first call and alive until the program ends, so the reference mLUT binds to it
    // stays good.
    static const Tavolozza t;
    return t;
}

}  // namespace

const std::uint8_t (&OdCmEntityColor::mLUT)[256][3] = tavolozza().v;

bool OdDb::lineWeightValido(int valore)
{
    static const int passi[] = {0, 5, 9, 13, 15, 18, 20, 25, 30, 35, 40, 50, 53,
                                60, 70, 80, 90, 100, 106, 120, 140, 158, 200, 211};
    if (valore == kLnWtByLayer || valore == kLnWtByBlock || valore == kLnWtByLwDefault)
        return true;
    // The match is exact, with no rounding to the nearest step: 25 passes, 26 doesn't.
    for (int p : passi)
        if (p == valore)
            return true;
    return false;
}
