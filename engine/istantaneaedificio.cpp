/*
 * Copies the live building out of the graphics items into flat lists for a calculation run. prendi
 * visits the floors in order and appends each live wall's data, its mapped outline and its load
 * polygons. Floors and walls find their share by a first index and a count, so entries must be
 * added in walking order. The foundation strips come last, with contours in metres and Y up, while
 * wall outlines stay in plan centimetres with y down. Walls and strips lacking a material are
 * gathered by name and do not stop the walk.
 */
#include "engine/istantaneaedificio.h"

#include <QLineF>

#include <cmath>

#include "app/mainwindow.h"
#include "engine/carichisetto.h"
#include "engine/dimensioniedificio.h"
#include "engine/tracciacalcolo.h"
#include "model/customgraphicfloor.h"
#include "model/geometrialinea.h"
#include "model/geometriapoligono.h"
#include "model/tfondrec.h"
#include "model/tipoelemento.h"
#include "model/tmateriale.h"
#include "model/tpolcar.h"
#include "model/tsetto.h"

namespace {

// A floor's smallest-factor references may name a wall that has since left
// the floor (an undone addition whose command was discarded): drop them
// before a stage or a reader can follow them.
void scartaRiferimentiOrfani(CustomGraphicFloor* piano)
{
    const QList<QGraphicsItem*> figli = piano->childItems();
    auto verifica = [&figli](const Tsetto*(&riferimenti)[4]) {
        for (const Tsetto*& r : riferimenti) {
            if (!r)
                continue;
            // Addresses are compared and r is never followed, because the wall it names may
            // already be destroyed.
            bool trovato = false;
            for (const QGraphicsItem* f : figli)
                trovato = trovato || static_cast<const QGraphicsItem*>(r) == f;
            if (!trovato)
                r = nullptr;
        }
    };
    MinimiPiano& m = piano->risultati.minimiPiano;
    verifica(m.settoMinOrtogonale);
    verifica(m.settoMinPressoflessione);
    verifica(m.settoMinRibaltamento);
}

// The strips in plan metres with Y up, as the foundation stages read them.
// A strip whose material index names none has no weight: it is listed with
// the walls without material, so that the run stops rather than leave the
// strip's own weight out of the soil pressures.
void prendiFondazioni(const MainWindow& w, IstantaneaEdificio& ist)
{
    // The foundation floor must exist here: prendi checks it before calling.
    for (QGraphicsItem* figlio : w.pianoFondazioni->childItems()) {
        if (!eDiTipo(figlio, TipoElemento::Tfondrec))
            continue;
        auto* f = static_cast<Tfondrec*>(figlio);
        if (f->cancellato)
            continue;
        FondazioneCalcolo fc;
        fc.striscia = f;
        fc.lunghezza = f->Lx;
        fc.larghezza = f->Ly;
        fc.altezza = f->Lz;
        fc.Xg = f->Xg;
        fc.Yg = f->Yg;
        fc.angolo = angoloAsse(f);
        fc.prPermanente = f->PrPermanente;
        fc.prEsercizio = f->PrEsercizio;
        // A negative index, one past the list and a null entry all count as no material; densita
        // then keeps its default of 0.
        if (f->NumMat >= 0 && f->NumMat < w.materiali.size() && w.materiali[f->NumMat])
            fc.densita = w.materiali[f->NumMat]->Pesospec;
        else
            ist.settiSenzaMateriale << QStringLiteral("%1 (%2)").arg(f->nome, w.pianoFondazioni->nome);
        // Plan centimetres with y down become metres with Y up: the corner (250, -100) is stored
        // as (2.5, 1).
        for (const QPointF& p : sagomaDi(f).contorno)
            fc.contorno << QPointF(p.x() * 0.01, -p.y() * 0.01);
        ist.fondazioni.push_back(fc);
    }
}

} // namespace

SagomaSetto sagomaDi(const Tsetto* s)
{
    SagomaSetto g;
    // The support geometry reads corners 0 to 3, so a polygon with fewer is replaced by one built
    // from the line. Both are in the item's own coordinates, so the same mapToScene serves either.
    const QPolygonF proprio = s->selectionPolygon.size() >= 4
        ? s->selectionPolygon
        : contornoLinea(s->line(), s->semiLarghezza, LatoContorno::Centro);
    g.contorno = s->mapToScene(proprio);
    g.angolo = angoloAsse(s);
    g.spessore = s->Ly;
    return g;
}

double angoloAsse(const Tsetto* s)
{
    const QLineF l = s->line();
    // atan2(0, 0) would give 0 and lose the stored direction, so a line of no length is caught
    // first. A line from (0, 0) to (0, 100) gives pi/2, which points down the plan.
    if (l.dx() == 0.0 && l.dy() == 0.0)
        return s->angolo;
    return std::atan2(l.dy(), l.dx());
}

IstantaneaEdificio IstantaneaEdificio::prendi(const MainWindow& w)
{
    IstantaneaEdificio ist;
    ist.piani.resize(size_t(w.piani.size()));
    // Room for every child of the live floors: the walls' lists are taken
    // whole once, not grown copy by copy through a large building.
    size_t figli = 0;
    // Children of every type are counted, so this is an upper limit on the walls and the two lists
    // do not reallocate while they fill.
    for (const CustomGraphicFloor* piano : w.piani)
        figli += piano->cancellato ? 0 : size_t(piano->childItems().size());
    ist.setti.reserve(figli);
    ist.sagome.reserve(figli);
    for (int i = 0; i < w.piani.size(); ++i) {
        CustomGraphicFloor* piano = w.piani[i];
        PianoCalcolo& pc = ist.piani[size_t(i)];
        pc.piano = piano;
        pc.vivo = !piano->cancellato;
        // Set before deleted floors are skipped, so that they too hold a valid start, with a count
        // of 0. Their orphaned references are dropped as well.
        pc.primoSetto = int(ist.setti.size());
        scartaRiferimentiOrfani(piano);
        if (!pc.vivo)
            continue;
        for (QGraphicsItem* figlio : piano->childItems()) {
            qCDebug(tracciaCalcolo) << "Tipo elemento:" << figlio->type() << "setto"
                                    << tipoDi(TipoElemento::Tsetto);
            if (!eDiTipo(figlio, TipoElemento::Tsetto))
                continue;
            auto* setto = static_cast<Tsetto*>(figlio);
            if (setto->cancellato)
                continue;
            SettoCalcolo sc;
            sc.setto = setto;
            sc.piano = i;
            sc.lunghezza = setto->Lx;
            sc.spessore = setto->Ly;
            sc.altezza = setto->Lz;
            sc.prPermanente = setto->PrPermanente;
            sc.prEsercizio = setto->PrEsercizio;
            const bool materiale = setto->NumMat >= 0 && setto->NumMat < w.materiali.size()
                && w.materiali[setto->NumMat];
            if (materiale) {
                sc.materiale = w.materiali[setto->NumMat];
                sc.densita = sc.materiale->Pesospec;
            } else
                ist.settiSenzaMateriale << QStringLiteral("%1 (%2)").arg(setto->nome, piano->nome);
            // The wall's loads are the run of entries added from here on. With 5 loads already
            // listed and 2 live polygons on this wall, primoCarico is 5 and numCarichi becomes 2.
            sc.primoCarico = int(ist.carichi.size());
            for (QGraphicsItem* sotto : setto->childItems()) {
                if (!eDiTipo(sotto, TipoElemento::TPolCar))
                    continue;
                auto* pol = static_cast<TPolCar*>(sotto);
                if (pol->cancellato)
                    continue;
                CaricoCalcolo cc;
                cc.area = areaGauss(pol->polygon());
                cc.G1 = pol->PesoProprio;
                cc.G2 = pol->CarichiPerm;
                cc.Q = pol->CarichiEser;
                cc.psiSisma = pol->psiSisma;
                cc.psiVento = pol->psiVento;
                // Mapped to the scene so that it shares the coordinates of the wall outlines.
                cc.baricentro = baricentroPoligono(pol->mapToScene(pol->polygon())).baricentro;
                ist.carichi.push_back(cc);
            }
            sc.numCarichi = int(ist.carichi.size()) - sc.primoCarico;
            // The two lists grow together: one index must find both a wall and its outline.
            ist.setti.push_back(sc);
            ist.sagome.push_back(sagomaDi(setto));
        }
        pc.numSetti = int(ist.setti.size()) - pc.primoSetto;
        // Built from the mapped outlines of this floor's walls alone, so it has to wait until
        // numSetti is known.
        BoxFabbricato box;
        for (int k = pc.primoSetto; k < pc.primoSetto + pc.numSetti; ++k)
            for (const QPointF& p : ist.sagome[size_t(k)].contorno)
                box.allarga(p);
        pc.diagonale = box.diagonale();
    }
    if (w.pianoFondazioni)
        prendiFondazioni(w, ist);
    return ist;
}
