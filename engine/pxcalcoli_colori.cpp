// Colour classes of the walls: the smallest safety factor among the checks
// switched on, banded by the thresholds of the colour scale.
#include "engine/pxcalcoli.h"

#include <cmath>

#include "app/mainwindow.h"
#include "editor/scene.h"
#include "engine/ambitoricalcolo.h"
#include "engine/istantaneaedificio.h"
#include "engine/numerisicuri.h"
#include "engine/pxcalcoliordinaria.h"
#include "model/customgraphicfloor.h"
#include "model/tsetto.h"

namespace {

// The governing factor v takes x when x is not larger; NaN never does.
void prendi(double& v, double x)
{
    if (x <= v)
        v = x;
}

// Band of v: the last threshold test that holds decides, so thresholds
// edited out of order still give one class.
int classeDi(double v, const PXcalcoli::ScalaColori& scala)
{
    constexpr double tolleranza = 0.0001;
    int classe = 6;
    if (v < scala[4].soglia - tolleranza)
        classe = 5;
    if (v < scala[3].soglia - tolleranza)
        classe = 4;
    if (v < scala[2].soglia - tolleranza)
        classe = 3;
    if (v < scala[1].soglia - tolleranza)
        classe = 2;
    return classe;
}

// Smallest ratio of the floor's reacting force to its storey shear over the
// conditions and directions of the non-linear analysis.
double rapportoPiano(const RisultatiPiano& p)
{
    double R = infinitoCalcolo;
    for (int c = 0; c < 4; ++c) {
        for (int d = 0; d < 2; ++d) {
            const double x = std::fabs(rapportoLimitato(p.datiPushoverPiano.forzaReattivaPiano[c][d], p.taglioPiano[c]));
            if (x < R)
                R = x;
        }
    }
    return R;
}

struct Interruttori {
    bool taglio, pressoflessione, ortogonale, ribaltamento;
};

double fattoreGovernante(const Tsetto& s, const Interruttori& in, int zona, int tipoStruttura, bool nonLineare,
                         double R)
{
    const RisultatiSetto& r = s.risultati;
    double v = infinitoCalcolo;
    if (zona != 5) {
        for (int c = 0; c < 4; ++c) {
            if (in.taglio)
                prendi(v, r.CsTaglio[c]);
            if (in.ortogonale)
                prendi(v, r.CsOrtogonale[c]);
            if (in.pressoflessione)
                prendi(v, r.CsPressoflessione[c]);
            // Only an external wall can overturn out of the building.
            if (s.esterno && in.ribaltamento)
                prendi(v, r.CsRibaltamento[c]);
            // A wall near failure on a floor that yields first follows the floor.
            if (nonLineare && v < 1.001 && R < v)
                v = R;
        }
        return v;
    }
    if (tipoStruttura == 0 || tipoStruttura == 1) {
        // Vertical loads alone, whatever the switches say.
        const double x = r.CsPressoflessione[1];
        return (x > infinitoCalcolo || std::isnan(x)) ? infinitoCalcolo : x;
    }
    if (in.taglio)
        prendi(v, r.CsTaglio[0]);
    if (in.ortogonale) {
        prendi(v, r.CsOrtogonale[0]);
        prendi(v, r.CsOrtogonale[1]);
    }
    return v;
}

void coloraPiano(PXcalcoli& motore, const MainWindow& w, const IstantaneaEdificio& ed, int i)
{
    if (!ed.pianoVivo(i))
        return;
    const PianoCalcolo& pc = ed.piani[size_t(i)];
    if (pc.numSetti <= 0)
        return;
    // What all kinds share lives in calcoliOrdinaria: general data and scale.
    const PXcalcoli& condiviso = w.calcoliOrdinaria ? static_cast<const PXcalcoli&>(*w.calcoliOrdinaria) : motore;
    const TGeneraliOrdNTE& g = condiviso.datiGenerali;
    const bool nonLineare = g.tipoCalcolo != 1;
    const double R = nonLineare ? rapportoPiano(pc.piano->risultati) : infinitoCalcolo;
    const Interruttori in{w.verificaTaglio, w.verificaPressoflessione, w.verificaOrtogonale, w.verificaRibaltamento};
    for (int k = pc.primoSetto; k < pc.primoSetto + pc.numSetti; ++k) {
        if (const Tsetto* avanti = ed.settoAvanti(size_t(k))) {
            const RisultatiSetto& ra = avanti->risultati;
            anticipa(avanti->esterno, avanti->classeColore, ra.CsTaglio, ra.CsOrtogonale, ra.CsPressoflessione,
                     ra.CsRibaltamento);
        }
        Tsetto* s = ed.setti[size_t(k)].setto;
        const double v = fattoreGovernante(*s, in, g.zona, w.tipoStruttura, nonLineare, R);
        s->classeColore = classeDi(v, condiviso.scalaColori);
    }
}

// The run's snapshot inside a recalculation; a fresh walk otherwise, without
// the material check, which colouring does not need.
const IstantaneaEdificio* istantaneaColori(const PXcalcoli& m, const MainWindow& w,
                                           std::unique_ptr<IstantaneaEdificio>& proprio)
{
    if (m.ambitoRicalcolo && m.ambitoRicalcolo->istantanea)
        return m.ambitoRicalcolo->istantanea.get();
    proprio = std::make_unique<IstantaneaEdificio>(IstantaneaEdificio::prendi(w));
    return proprio.get();
}

void ridisegna(const MainWindow& w)
{
    if (w.scene)
        w.scene->update(QRectF());
}

} // namespace

void PXcalcoli::memorizzacolori2(int i)
{
    MainWindow* w = finestra();
    if (!w)
        return;
    std::unique_ptr<IstantaneaEdificio> proprio;
    coloraPiano(*this, *w, *istantaneaColori(*this, *w, proprio), i);
    ridisegna(*w);
}

void PXcalcoli::AggiornaColori()
{
    MainWindow* w = finestra();
    if (!w)
        return;
    std::unique_ptr<IstantaneaEdificio> proprio;
    const IstantaneaEdificio& ed = *istantaneaColori(*this, *w, proprio);
    for (int i = 0; i < ed.numeroPiani(); ++i)
        coloraPiano(*this, *w, ed, i);
    ridisegna(*w);
}
