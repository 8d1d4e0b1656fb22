// Section resistance of reinforced masonry by strain compatibility, for
// the reinforced and formwork-block engines (kg and cm).
#include "engine/pxcalcoli.h"

#include "engine/sezionemuratura.h"

namespace {

void restituisci(const EsitoSezione& e, int& zona, double& Nu, double& Mu, bool& verificato)
{
    zona = e.zona;
    Nu = e.Nu;
    Mu = e.Mu;
    verificato = e.verificato;
}

} // namespace

void PXcalcoli::VerificaMuraturaNTEOrt(double M, double N, double As, double fyd, double fd, double b, double h,
                                       double dp, int& zona, double& Nu, double& Mu, bool& verificato)
{
    verificato = false;
    SezioneMuratura s;
    s.As = As;
    s.fyd = fyd;
    s.fd = fd;
    s.b = b;
    s.h = h;
    s.copriferro = dp;
    s.Es = generaliCondivisi().moduloElastico;
    restituisci(verificaDueStrati(M, N, s), zona, Nu, Mu, verificato);
}

void PXcalcoli::VerificaMuraturaNTE(double M, double N, double As, double fyd, double fd, double b, double h,
                                    int& zona, double& Nu, double& Mu, bool& verificato)
{
    verificato = false;
    const TGeneraliOrdNTE& g = generaliCondivisi();
    SezioneMuratura s;
    s.As = As;
    s.fyd = fyd;
    s.fd = fd;
    s.b = b;
    s.h = h;
    s.copriferro = g.Copriferro * 100.0;
    s.Es = g.moduloElastico;
    BarreDiffuse barre;
    ArmaturaDiffusa& a = armaturaDiffusa;
    barre.n = a.numeroFerri < 0 ? 0 : (a.numeroFerri > maxFerriDiffusi ? maxFerriDiffusi : a.numeroFerri);
    barre.area = a.area;
    barre.posizione = a.posizione;
    barre.tensione = a.tensione;
    restituisci(verificaConBarreDiffuse(M, N, s, barre), zona, Nu, Mu, verificato);
}
