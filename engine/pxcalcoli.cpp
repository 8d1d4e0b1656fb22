#include "engine/pxcalcoli.h"

#include "app/mainwindow.h"

#include <algorithm>
#include <iterator>

namespace {

// NTC, masonry under compression and eccentric load: reduction coefficient
// Phi by slenderness lambda = h0/t (columns) and m = 6e/t (rows).
constexpr double phiConIntestazioni[6][6] = {
    {0.0, 0.0, 5.0, 10.0, 15.0, 20.0},
    {0.0, 1.00, 0.97, 0.86, 0.69, 0.53},
    {0.5, 0.74, 0.71, 0.61, 0.48, 0.36},
    {1.0, 0.59, 0.55, 0.45, 0.32, 0.23},
    {1.5, 0.44, 0.39, 0.27, 0.17, 0.0},
    {2.0, 0.33, 0.27, 0.15, 0.0, 0.0},
};

// The same table read by slenderness first, as the vertical-load check
// interpolates it.
constexpr double phiPerSnellezza[5][5] = {
    {1.00, 0.74, 0.59, 0.44, 0.33},
    {0.97, 0.71, 0.55, 0.39, 0.27},
    {0.86, 0.61, 0.45, 0.27, 0.15},
    {0.69, 0.48, 0.32, 0.17, 0.0},
    {0.53, 0.36, 0.23, 0.0, 0.0},
};

constexpr double snellezze[5] = {0.0, 5.0, 10.0, 15.0, 20.0};
constexpr double coefficientiM[5] = {0.0, 0.5, 1.0, 1.5, 2.0};

} // namespace

PXcalcoli::PXcalcoli(MainWindow* parent)
    : QObject(parent)
    , datiGenerali(nullptr)
    , scalaColori(scalaColoriPredefinita())
{
    std::copy(&phiConIntestazioni[0][0], &phiConIntestazioni[0][0] + 36, &tabellaPhi[0][0]);
    std::copy(&phiPerSnellezza[0][0], &phiPerSnellezza[0][0] + 25, &tabellaPhiLambda[0][0]);
    std::copy(std::begin(snellezze), std::end(snellezze), lambdaPhi);
    std::copy(std::begin(coefficientiM), std::end(coefficientiM), mPhi);

    // An engine built without a window (arithmetic tests) takes NTC 2018.
    const int normativa = parent ? parent->normativa : 0;
    limiteSpostamento = limiteSpostamentoNormativa(2, normativa);
}

PXcalcoli::~PXcalcoli() = default;

double PXcalcoli::limiteSpostamentoNormativa(int tipoStruttura, int normativa)
{
    const bool ntc2008 = normativa == 1;
    if (tipoStruttura == 1)
        return ntc2008 ? 0.005 : 0.003;
    return ntc2008 ? 0.003 : 0.002;
}

PXcalcoli::ScalaColori PXcalcoli::scalaColoriPredefinita()
{
    return {{
        {QColor(186, 8, 3), 0.6},
        {QColor(255, 12, 2), 0.8},
        {QColor(252, 2, 235), 1.0},
        {QColor(30, 3, 255), 1.5},
        {QColor(50, 115, 255), 2.0},
        {QColor(0, 181, 255), 3.0},
    }};
}

MainWindow* PXcalcoli::finestra() const
{
    return qobject_cast<MainWindow*>(parent());
}
