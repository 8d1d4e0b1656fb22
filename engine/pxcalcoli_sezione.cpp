// Section resistance of reinforced masonry by strain compatibility, for
// the reinforced and formwork-block engines (kg and cm).
#include "engine/pxcalcoli.h"

#include <algorithm>

#include "engine/sezionemuratura.h"

namespace {

// Copies a finished check into the callers' reference parameters, so both checks below overwrite
// zona, Nu, Mu and verificato in the same way whatever the outcome.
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
    // The caller gives the cover directly in the section's own unit, while VerificaMuraturaNTE
    // takes it from the shared settings.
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
    // The factor brings the shared cover to the section's centimetres: a setting of 0.03 becomes
    // 3.
    s.copriferro = g.Copriferro * 100.0;
    s.Es = g.moduloElastico;
    BarreDiffuse barre;
    ArmaturaDiffusa& a = armaturaDiffusa;
    const size_t spazio = std::min({a.area.size(), a.posizione.size(), a.tensione.size()});
    // The count never exceeds the shortest of the three arrays, so the pointers below are not read
    // past their end: 12 bars with arrays of 10, 10 and 8 give 8. A negative count is turned into
    // 0 before the cast, which would otherwise make it huge.
    barre.n = a.numeroFerri < 0 ? 0 : int(std::min(size_t(a.numeroFerri), spazio));
    barre.area = a.area.data();
    barre.posizione = a.posizione.data();
    barre.tensione = a.tensione.data();
    restituisci(verificaConBarreDiffuse(M, N, s, barre), zona, Nu, Mu, verificato);
}
