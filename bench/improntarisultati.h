/*
 * Flattens the state of a building into one sequence of 64-bit entries and compares two such
 * sequences position by position. improntaRisultati walks the window and hands floors, walls,
 * foundations and engines to the free functions, which append to a single ImprontaRisultati; its
 * differenze then reports the entries that disagree. Values are copied, so a print stays valid
 * while the same window is recalculated. Position alone pairs two entries, so both sides must be
 * walked in the same order; the labels serve only the message.
 */
#pragma once

// Every result a recalculation leaves, as bits: the fields of every wall,
// floor and the foundation floor, the floor markers and what the engines
// keep. Two recalculations of one building, in one window or in two built
// alike, agree bit for bit when their prints are equal; the benchmark and
// the tests compare the quick recalculation with the plain one this way.

#include <QGraphicsItem>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <cstring>
#include <vector>

#include "app/mainwindow.h"
#include "engine/pxcalcoliarmata.h"
#include "engine/pxcalcoliblocchi.h"
#include "engine/pxcalcoliordinaria.h"
#include "model/customgraphicfloor.h"
#include "model/risultatipiano.h"
#include "model/risultatisetto.h"
#include "model/symbol.h"
#include "model/tipoelemento.h"
#include "model/tsetto.h"

// The three vectors run in parallel: entry i has its value, label and kind at index i of each.
// Append through the two aggiungi overloads, which push to all three; a push to one alone would
// shift labels and kinds against the values.
struct ImprontaRisultati {
    std::vector<std::uint64_t> bit;
    // What each entry is, for the message of a difference.
    std::vector<QString> nomi;
    std::vector<bool> reali;

    void aggiungi(const QString& nome, double v)
    {
        std::uint64_t b = 0;
        // Copies the representation instead of converting the value, so the comparison is stricter
        // than ==: 0.0 and -0.0 differ, while two NaNs with the same bits agree.
        std::memcpy(&b, &v, sizeof b);
        bit.push_back(b);
        nomi.push_back(nome);
        reali.push_back(true);
    }
    void aggiungi(const QString& nome, std::uint64_t v)
    {
        bit.push_back(v);
        nomi.push_back(nome);
        reali.push_back(false);
    }
    template <class T, size_t N>
    void aggiungiInteri(const QString& nome, const T (&a)[N])
    {
        for (const T& x : a)
            aggiungiIntero(nome, x);
    }
    // A two-dimensional array matches both templates and this one wins as the more specialised;
    // each row then goes to the one-dimensional form. A [2][3] array gives six entries, row by
    // row, under one label.
    template <class T, size_t N, size_t M>
    void aggiungiInteri(const QString& nome, const T (&a)[N][M])
    {
        for (const auto& riga : a)
            aggiungiInteri(nome, riga);
    }
    template <class T>
    void aggiungiIntero(const QString& nome, T x)
    {
        // Going through int64_t keeps the sign: -1 is stored as sixty-four one bits and differenze
        // prints it as -1 again. The explicit type also selects the overload, since a plain int
        // would be ambiguous between uint64_t and double.
        aggiungi(nome, std::uint64_t(std::int64_t(x)));
    }
    void aggiungiPunto(const QString& nome, const QPointF& p)
    {
        aggiungi(nome + QStringLiteral(".x"), p.x());
        aggiungi(nome + QStringLiteral(".y"), p.y());
    }

    // The first entries that differ, for a test message; empty when equal.
    QString differenze(const ImprontaRisultati& altra, int quante = 5) const
    {
        QStringList d;
        // A length mismatch takes one of the quante places, so with the default 5 at most four
        // entries follow it. The common stretch is still compared, but past a missing entry the
        // pairs may hold unrelated values.
        if (bit.size() != altra.bit.size())
            d << QStringLiteral("%1 valori contro %2").arg(bit.size()).arg(altra.bit.size());
        // quante must be at least 1: with 0 the loop never starts, and prints of equal length
        // would come back as equal whatever they hold.
        for (size_t i = 0; i < bit.size() && i < altra.bit.size() && d.size() < quante; ++i) {
            if (bit[i] == altra.bit[i])
                continue;
            if (!reali[i]) {
                d << QStringLiteral("%1: %2 / %3").arg(nomi[i]).arg(qint64(bit[i])).arg(qint64(altra.bit[i]));
                continue;
            }
            double a = 0.0, b = 0.0;
            std::memcpy(&a, &bit[i], sizeof a);
            std::memcpy(&b, &altra.bit[i], sizeof b);
            // Seventeen significant digits tell any two distinct finite doubles apart, so a
            // difference in the last bit still shows as two different numbers.
            d << QStringLiteral("%1: %2 / %3").arg(nomi[i]).arg(a, 0, 'g', 17).arg(b, 0, 'g', 17);
        }
        return d.join(QStringLiteral("; "));
    }
};

inline void aggiungiSetto(ImprontaRisultati& imp, const Tsetto& s)
{
    const QString n = s.nome + QLatin1Char(' ');
    const RisultatiSetto& r = s.risultati;
    // The callback receives doubles together with their field names. Integer and yes/no fields are
    // appended by hand below, so a new one that the visitor does not pass must be added there to
    // be compared.
    perOgniNumero(r, [&](const char* campo, double v) { imp.aggiungi(n + QLatin1String(campo), v); });
    imp.aggiungiIntero(n + QStringLiteral("solaioSx"), r.solaioSx);
    imp.aggiungiIntero(n + QStringLiteral("solaioDx"), r.solaioDx);
    for (const DatiTaglio& t : r.datiTaglio)
        imp.aggiungiIntero(n + QStringLiteral("datiTaglio.verificato"), t.verificato);
    for (const DatiPushoverSetto* p : {&r.datiPushoverSetto, &r.risultatiX}) {
        imp.aggiungiInteri(n + QStringLiteral("PLX"), p->PLX);
        imp.aggiungiInteri(n + QStringLiteral("PLY"), p->PLY);
    }
    imp.aggiungiInteri(n + QStringLiteral("verificatoOrtogonale"), r.datiArmatura.verificatoOrtogonale);
    imp.aggiungiIntero(n + QStringLiteral("numeroFerriDiffusi"), r.datiArmatura.numeroFerriDiffusi);
    imp.aggiungiIntero(n + QStringLiteral("classeColore"), s.classeColore);
}

// A wall a floor names as the one with the smallest factor, by its place
// among the floor's children (-1 for none), so that two windows holding the
// same building compare alike.
inline std::int64_t postoTraIFigli(const CustomGraphicFloor& p, const Tsetto* s)
{
    if (!s)
        return -1;
    // The index counts all children, not just walls: in a list of marker, wall A, wall B, wall B
    // gives 2. A wall that is not a child of this floor gives -1, like a null one. The const_cast
    // only satisfies the parameter type of indexOf; nothing is modified.
    return p.childItems().indexOf(static_cast<QGraphicsItem*>(const_cast<Tsetto*>(s)));
}

inline void aggiungiPiano(ImprontaRisultati& imp, const CustomGraphicFloor& p)
{
    const QString n = p.nome + QLatin1Char(' ');
    const RisultatiPiano& r = p.risultati;
    perOgniNumero(r, [&](const char* campo, double v) { imp.aggiungi(n + QLatin1String(campo), v); });
    const MinimiPiano& m = r.minimiPiano;
    for (int c = 0; c < 4; ++c) {
        imp.aggiungiIntero(n + QStringLiteral("settoMinOrtogonale"), postoTraIFigli(p, m.settoMinOrtogonale[c]));
        imp.aggiungiIntero(n + QStringLiteral("settoMinPressoflessione"),
                           postoTraIFigli(p, m.settoMinPressoflessione[c]));
        imp.aggiungiIntero(n + QStringLiteral("settoMinRibaltamento"), postoTraIFigli(p, m.settoMinRibaltamento[c]));
    }
    const DatiPushoverPiano& d = r.datiPushoverPiano;
    imp.aggiungiInteri(n + QStringLiteral("verificatoPiano"), d.verificatoPiano);
    imp.aggiungiInteri(n + QStringLiteral("faseAzione"), d.faseAzione);
    imp.aggiungiInteri(n + QStringLiteral("verificatoSLE"), d.verificatoSLE);
    imp.aggiungiIntero(n + QStringLiteral("collassoX"), d.collassoX);
    imp.aggiungiIntero(n + QStringLiteral("collassoY"), d.collassoY);
    imp.aggiungiIntero(n + QStringLiteral("superamentoDrift"), d.superamentoDrift);
    // Inside this loop m is the marker and hides the MinimiPiano above. A null marker adds no
    // entries, so one present on one side only changes the length by three: x, y and visibility.
    for (const symbol* m : {p.simboloM, p.simboloR, p.simboloF}) {
        if (!m)
            continue;
        imp.aggiungiPunto(n + m->text, m->pos());
        // isVisible() is also false when a parent item is hidden, so floors must be shown or
        // hidden alike on both sides for this entry to agree.
        imp.aggiungiIntero(n + m->text + QStringLiteral(" visibile"), m->isVisible());
    }
}

inline void aggiungiFondazioni(ImprontaRisultati& imp, const RisultatiFondazioni& r)
{
    // These values share one label, so a message does not tell which field differs. The braced
    // list also requires every element to have the same type.
    for (double v : {r.areaFondazioni, r.xBaricentroFondazioni, r.yBaricentroFondazioni, r.JxFondazioni,
                     r.JyFondazioni, r.JxyFondazioni, r.angoloAssePrincipale, r.JmFondazioni, r.JnFondazioni})
        imp.aggiungi(QStringLiteral("fondazioni"), v);
    for (int c = 0; c < 4; ++c) {
        for (double v : {r.pressioneMax[c], r.pressioneMin[c], r.NFondazioni[c], r.MxFondazioni[c],
                         r.MyFondazioni[c], r.MXSetti[c], r.MYSetti[c], r.M1Fondazioni[c], r.M2Fondazioni[c],
                         r.MXSettiV[c], r.MXSettiU[c], r.MYSettiV[c], r.MYSettiU[c]})
            imp.aggiungi(QStringLiteral("fondazioni"), v);
        imp.aggiungiPunto(QStringLiteral("puntoPressioneMax"), r.puntoPressioneMax[c]);
        imp.aggiungiPunto(QStringLiteral("puntoPressioneMin"), r.puntoPressioneMin[c]);
    }
}

inline void aggiungiMotore(ImprontaRisultati& imp, const QString& n, const PXcalcoli& m)
{
    // The engine is seen as a PXcalcoli, so only members of that type can be read here. The prefix
    // n tells the engines apart in a message.
    const TGeneraliOrdNTE& g = m.datiGenerali;
    const TGeneraliOrdNTE::Spettro& sp = g.ParametriSpettro;
    imp.aggiungi(n + QStringLiteral("Ti"), g.Ti);
    imp.aggiungi(n + QStringLiteral("agMax"), g.agMax);
    for (double v : {sp.agSLU, sp.agSLE, sp.Ss, sp.SsSLE, sp.Cc, sp.CcSLE, sp.TB, sp.TC, sp.TD, sp.TBSLE, sp.TCSLE,
                     sp.TDSLE, sp.Fv, sp.FvSLE, sp.Se, sp.Sve, sp.SeSLE, sp.SveSLE, sp.lambda,
                     sp.moltiplicatoreSpettro})
        imp.aggiungi(n + QStringLiteral("ParametriSpettro"), v);
    const PXcalcoli::TotaliSismici& t = m.totaliSismici;
    for (int c = 0; c < 4; ++c)
        for (double v : {t.pesoEdificio[c], t.pesoTotaleEdificio[c], t.taglioBase[c], t.taglioBaseSLE[c]})
            imp.aggiungi(n + QStringLiteral("totaliSismici"), v);
    for (double v : {m.dimensioneX, m.dimensioneY, m.eccAccidentaleX, m.eccAccidentaleY, m.xMinFabbricato,
                     m.yMaxFabbricato, m.altezzaEdificio, m.deformazioneMassimaEdificio, m.PGAcld, m.PGAclv,
                     m.gammaG, m.gammaQ, m.RisultatiRischioSismico.esponenteTR,
                     m.RisultatiPushoverEdificio.resistenzaElastica[0],
                     m.RisultatiPushoverEdificio.resistenzaElastica[1],
                     m.RisultatiPushoverEdificio.resistenzaUltima[0], m.RisultatiPushoverEdificio.resistenzaUltima[1],
                     m.RisultatiPushoverEdificio.rapportoAlfa, m.totaliVento.forzaVentoX,
                     m.totaliVento.forzaVentoY})
        imp.aggiungi(n + QStringLiteral("motore"), v);
    imp.aggiungiInteri(n + QStringLiteral("spostamentoEdificio"), m.spostamentoEdificio);
    imp.aggiungiIntero(n + QStringLiteral("cond"), m.cond);
    imp.aggiungiIntero(n + QStringLiteral("tuttoVerificato"), m.tuttoVerificato);
    imp.aggiungiIntero(n + QStringLiteral("calcoloSismico"), m.calcoloSismico);
    imp.aggiungiIntero(n + QStringLiteral("annullaCalcolo"), m.annullaCalcolo);
    imp.aggiungiIntero(n + QStringLiteral("primoPianoInterrato"), m.primoPianoInterrato);
}

// Walls in child order of every floor of piani (deleted ones included: a
// run must leave them alone), the floors, the foundation floor, the engines.
inline ImprontaRisultati improntaRisultati(const MainWindow& w)
{
    ImprontaRisultati imp;
    // A floor's own entries come before those of its walls. The type check must stay ahead of the
    // static_cast, because childItems() can also return items that are not walls.
    for (const CustomGraphicFloor* p : w.piani) {
        aggiungiPiano(imp, *p);
        for (const QGraphicsItem* figlio : p->childItems())
            if (eDiTipo(figlio, TipoElemento::Tsetto))
                aggiungiSetto(imp, *static_cast<const Tsetto*>(figlio));
    }
    // Without a foundation floor these entries are left out, so a window that has one and a window
    // that lacks it differ in length.
    if (w.pianoFondazioni) {
        aggiungiPiano(imp, *w.pianoFondazioni);
        aggiungiFondazioni(imp, w.pianoFondazioni->risultatiFondazioni);
    }
    aggiungiMotore(imp, QStringLiteral("ordinaria "), *w.calcoliOrdinaria);
    aggiungiMotore(imp, QStringLiteral("armata "), *w.calcoliArmata);
    aggiungiMotore(imp, QStringLiteral("blocchi "), *w.calcoliBlocchi);
    // A print taken with the flag still set differs from one taken with it cleared, even when all
    // the figures agree.
    imp.aggiungiIntero(QStringLiteral("daRicalcolare"), bool(w.daRicalcolare));
    return imp;
}
