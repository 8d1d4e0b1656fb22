// Lateral stiffness of the walls, the stiffness centre of each floor and
// the period of a wall strip.
#include "engine/pxcalcoli.h"

#include "engine/esitipiano.h"
#include "engine/istantaneaedificio.h"
#include "engine/rigidezze.h"
#include "model/customgraphicfloor.h"
#include "model/tmateriale.h"
#include "model/tsetto.h"

void PXcalcoli::CalcRigidSetto()
{
    std::unique_ptr<IstantaneaEdificio> proprio;
    const IstantaneaEdificio* ed = edificio(proprio);
    if (!ed || !ed->materialiValidi())
        return;
    const double rappBH = generaliCondivisi().rappBH;
    for (const PianoCalcolo& pc : ed->piani) {
        if (!pc.vivo)
            continue;
        const bool rigido = pc.piano->rigido;
        for (int i = pc.primoSetto; i < pc.primoSetto + pc.numSetti; ++i) {
            const SettoCalcolo& s = ed->setti[size_t(i)];
            // A wall on a flexible floor has no fixed top: it works as a
            // cantilever whatever its own constraint says. The axis angle
            // is the snapshot's: reading it again from the item would visit
            // the scene's own record of every wall.
            const RigidezzaSetto k = rigidezzaSetto(s.lunghezza, s.spessore, s.altezza, s.materiale->G,
                                                    s.materiale->E, ed->sagome[size_t(i)].angolo,
                                                    s.setto->vincolo == 2 && rigido, rappBH);
            s.setto->risultati.RigidX = k.X;
            s.setto->risultati.RigidY = k.Y;
        }
    }
}

void PXcalcoli::BarRigid()
{
    std::unique_ptr<IstantaneaEdificio> proprio;
    const IstantaneaEdificio* ed = edificio(proprio);
    if (!ed)
        return;
    for (int i = 0; i < ed->numeroPiani(); ++i) {
        const PianoCalcolo& pc = ed->piani[size_t(i)];
        if (!pc.vivo)
            continue;
        double Kx = 0.0, Ky = 0.0, Sx = 0.0, Sy = 0.0;
        for (int s = pc.primoSetto; s < pc.primoSetto + pc.numSetti; ++s) {
            const Tsetto* setto = ed->setti[size_t(s)].setto;
            const RisultatiSetto& r = setto->risultati;
            Kx += r.RigidX;
            Ky += r.RigidY;
            Sx += setto->Xg * r.RigidY;
            Sy += setto->Yg * r.RigidX;
        }
        RisultatiPiano& rp = pc.piano->risultati;
        // A direction without stiffness leaves its coordinate as it was.
        if (!senzaRigidezza(Ky, Kx + Ky))
            rp.Xrigid = Sx / Ky;
        else
            avvisaSenzaSettiResistenti(i, 'Y');
        if (!senzaRigidezza(Kx, Kx + Ky))
            rp.Yrigid = Sy / Kx;
        else
            avvisaSenzaSettiResistenti(i, 'X');
        rp.datiPushoverPiano.XRfase[0] = rp.Xrigid;
        rp.datiPushoverPiano.YRfase[0] = rp.Yrigid;
        posaSimbolo(pc.piano->simboloR, rp.Xrigid, rp.Yrigid);
    }
}

double PXcalcoli::CalcolaPeriodoSetto(double h, double t, double gamma, double E)
{
    return periodoSetto(h, t, gamma, E);
}
