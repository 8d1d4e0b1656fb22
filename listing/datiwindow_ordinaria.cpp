// The listing of ordinary masonry, and the blocks that the listing of the
// other two kinds shares with it: materials, floors and foundations.
#include "listing/datiwindow.h"
#include "listing/righedati.h"
#include "ui_datiwindow.h"

#include <QDateTime>
#include <QTextBrowser>

#include "app/mainwindow.h"
#include "engine/pxcalcoliordinaria.h"
#include "model/customgraphicfloor.h"
#include "model/formatter.h"
#include "model/tipoelemento.h"
#include "model/tmateriale.h"
#include "model/tpolcar.h"
#include "model/tsetto.h"
#include "report/impaginazione.h"

using Ruolo = Impaginazione::Ruolo;

namespace {

// Writes the ordinary masonry listing and the three blocks that FaiteDatiArmNTE() also calls. Rows
// are fixed-width text: the headings are typed by hand to match the widths given to the
// formatters, so a changed width needs its heading changed too. Materials, walls and foundation
// strips are tied together by the material number, the position in the window's list plus one.
// Cancelled items are left out throughout, and the blocks appear in the order in which they are
// called.
const QString aCapo = QStringLiteral("\n");

// The last column of a row takes at most this many characters of its text,
// counted from the first.
constexpr int larghezzaDescrizione = 29;
constexpr int larghezzaTipoCarico = 23;

// The stored angle is in radians, the column shows degrees.
constexpr double gradiPerRadiante = 57.29577951308232;

// Live walls of a floor in child order.
QVector<const Tsetto*> settiVivi(const CustomGraphicFloor* piano)
{
    // The pointers still belong to the floor's scene items, so the result is good only while those
    // items live. The type test comes before the cast, since a floor may hold children of other
    // kinds.
    QVector<const Tsetto*> setti;
    for (const QGraphicsItem* figlio : piano->childItems())
        if (eDiTipo(figlio, TipoElemento::Tsetto) && !eCancellato(figlio))
            setti << static_cast<const Tsetto*>(figlio);
    return setti;
}

}  // namespace

void DatiWindow::faitedatiOrd()
{
    MainWindow* w = finestraPrincipale();
    // Without the engine there are no general data to list. The test also protects scriviPiani(),
    // which calls the engine for the polygon areas and does not test the pointer itself.
    if (!w || !w->calcoliOrdinaria)
        return;
    const TGeneraliOrdNTE& g = w->calcoliOrdinaria->datiGenerali;
    // The variant follows the last calculation, not the zone now set.
    const bool sismico = w->calcoliOrdinaria->calcoloSismico;
    const Formatter coeff = w->FormatCoefficienti();
    Impaginazione t(ui->textBrowser);

    t.titolo(Ruolo::Titolo, QStringLiteral("EDIFICIO IN MURATURA ORDINARIA\n"));
    t.scrivi(aCapo);
    t.scrivi(Impaginazione::rigaDocumento(w->windowTitle()));
    t.scrivi(Impaginazione::rigaData(QDateTime::currentDateTime()));
    t.scrivi(aCapo);

    t.titolo(Ruolo::Titolo, QStringLiteral("DATI GENERALI\n"));
    t.scrivi(aCapo);
    // Labels are given bare here and get their final form from RigheDati::etichetta(), whereas the
    // listing of the other two kinds types out its dots and colons. The lambda holds t by
    // reference and must not outlive it.
    auto riga = [&t](const QString& etichetta, const QString& valore) {
        t.rigaValore(RigheDati::etichetta(etichetta), valore);
    };
    riga(QStringLiteral("Descrizione Lavoro"), g.Descriz);
    // The two variants share the job description alone: a seismic listing gives the zone, the soil
    // and the spectrum data, the other one the wind data, the minimum B/H ratio and the mortar
    // class.
    if (sismico) {
        riga(QStringLiteral("Zona sismica"), RigheDati::zona(g.zona));
        riga(QStringLiteral("Categoria del suolo"), RigheDati::suolo(g.catSuolo));
        riga(QStringLiteral("Accelerazione orizzontale ag"), coeff.formatReal(g.agMax, 6, 3));
        riga(QStringLiteral("Fattore di amplificazione spettrale F0"), coeff.formatReal(g.f0, 6, 3));
        riga(QStringLiteral("Tc'"), coeff.formatReal(g.tcInizio, 6, 3));
        riga(QStringLiteral("Accelerazione orizzontale ag per SLE"), coeff.formatReal(g.agMaxSLE, 6, 3));
        riga(QStringLiteral("Fattore amplificazione spettrale F0 per SLE"), coeff.formatReal(g.f0SLE, 6, 3));
        riga(QStringLiteral("Tc' per SLE"), coeff.formatReal(g.tcInizioSLE, 6, 3));
        riga(QStringLiteral("Fattore di amplificazione topografica"), coeff.formatReal(g.st, 6, 3));
        riga(QStringLiteral("Coefficiente di combinazione dei carichi psi"), coeff.formatReal(g.psi, 6, 3));
        riga(QStringLiteral("Coefficiente di amplificazione delle azioni"), coeff.formatReal(g.gammaEOrd, 6, 3));
        riga(QStringLiteral("Fattore di confidenza"), coeff.formatReal(g.gammaMord, 6, 3));
    } else {
        riga(QStringLiteral("Pressione del vento (kg/mq)"), w->FormatPressione().formatReal(g.PresVento, 6, 2));
        riga(QStringLiteral("Coefficiente per superfici sopravento"), coeff.formatReal(g.C1, 6, 2));
        riga(QStringLiteral("Coefficiente per superfici sottovento"), coeff.formatReal(g.C2, 6, 2));
        riga(QStringLiteral("Rapporto minimo B/H"), coeff.formatReal(g.rappBH, 6, 2));
        riga(QStringLiteral("Classe della malta"), g.classeMalta);
    }
    t.scrivi(aCapo);
    t.scrivi(aCapo);

    // The same flag that chose the general data decides on the note under the materials table, so
    // the two agree.
    scriviMateriali(*w, sismico);
    scriviPiani(*w, true);
    scriviFondazioni(*w);
}

// Goes through the whole list of the window but prints only materials in use. Each question to
// EsisteMateriale() scans the floors and the foundations again, so the cost grows with materials
// times elements.
void DatiWindow::scriviMateriali(MainWindow& w, bool nota)
{
    const Formatter coeff = w.FormatCoefficienti();
    const Formatter pressione = w.FormatPressione();
    const QString sep = QStringLiteral("  ");
    Impaginazione t(ui->textBrowser);

    t.titolo(Ruolo::Sezione, QStringLiteral("DATI DEI MATERIALI\n"));
    t.regola(83);
    t.scrivi(QStringLiteral("  num       E        G    fvk0      fk P.Spec   Tipo Coeff.             descrizione\n"));
    t.scrivi(QStringLiteral("         t/mq     t/mq    t/mq    t/mq   t/mc   Mur. sicur.     \n"));
    t.regola(83);
    for (int i = 0; i < w.materiali.size(); ++i) {
        if (!EsisteMateriale(i))
            continue;
        const Tmateriale& m = *w.materiali.at(i);
        // The number is the position in the whole list, not a count of printed rows: with
        // materials 0 and 2 in use the table shows 1 and 3. The walls and foundations tables print
        // NumMat + 1, so renumbering here would break their references. The two masonry type texts
        // are both seven characters wide, which keeps the coefficient in its column.
        t.scrivi(coeff.formatInt(i + 1, 4) + sep + pressione.formatReal(m.E, 7, 0) + sep
                 + pressione.formatReal(m.G, 7, 0) + sep + pressione.formatReal(m.fvk0, 6, 2) + sep
                 + pressione.formatReal(m.fk, 6, 2) + sep + coeff.formatReal(m.Pesospec, 5, 2)
                 + (m.tipoMuratura != 0 ? QStringLiteral(" scarsa") : QStringLiteral("  buona"))
                 + coeff.formatReal(m.gammaEmme, 7, 2) + sep + m.nome.left(larghezzaDescrizione) + aCapo);
    }
    // Under seismic actions the code takes the partial safety coefficient
    // of masonry as 2.
    if (nota)
        t.scrivi(QStringLiteral("Nota: trattandosi di verifica sismica il coefficiente parziale di "
                                "sicurezza è assunto = ")
                 + coeff.formatReal(2.0, 7, 2));
    // The note has no line end of its own, so the first of these two ends its line and one blank
    // line remains; without the note both give blank lines.
    t.scrivi(aCapo);
    t.scrivi(aCapo);
}

void DatiWindow::scriviPiani(MainWindow& w, bool ordinaria)
{
    const Formatter coeff = w.FormatCoefficienti();
    const Formatter lunghezza = w.FormatLunghezza();
    const Formatter pressione = w.FormatPressione();
    const Formatter forze = w.FormatForze();
    const Formatter carichi = w.FormatCarichi();
    const Formatter angolo = w.FormatAngle();
    const Formatter area;  // square metres as they are, no factor
    Impaginazione t(ui->textBrowser);

    t.titolo(Ruolo::Titolo, QStringLiteral("DATI DEI PIANI\n"));
    for (const CustomGraphicFloor* piano : qAsConst(w.piani)) {
        // This is the same test that EsisteMateriale() applies to floors. If the two differed, a
        // wall could refer to a material missing from the table, or a material could be listed for
        // a floor that is not.
        if (piano->cancellato || piano->NumOfElements() <= 0)
            continue;
        // Both tables of the floor are built from this one list, so they cover the same walls in
        // the same order.
        const QVector<const Tsetto*> setti = settiVivi(piano);

        t.scrivi(aCapo);
        t.titolo(Ruolo::Intestazione, QStringLiteral("Piano..............:   ") + piano->nome + aCapo);
        t.scrivi(QStringLiteral("N. setti...........:  ") + coeff.formatInt(piano->NumOfElements(), 3) + aCapo);
        t.scrivi(QStringLiteral("Quota.............m: ") + lunghezza.formatReal(piano->quota, 7, 2) + aCapo);
        t.scrivi(aCapo);

        t.titolo(Ruolo::Sezione, QStringLiteral("CARATTERISTICHE DEI SETTI MURARI\n"));
        t.regola(84);
        if (ordinaria) {
            t.scrivi(QStringLiteral("num.    Lx    Ly    Lz     Xg     Yg    Ang Pressione Pressione  F Spin.  F Res. Num\n"));
            t.scrivi(QStringLiteral("         m     m     m      m      m      ° Perm.t/mq Eser.t/mq     t/m     t/m  Mat.\n"));
        } else {
            t.scrivi(QStringLiteral("num.     Lx     Ly     Lz     Xg     Yg  Pressione  Pressione  F Spin.  F Res.  Num\n"));
            t.scrivi(QStringLiteral("          m      m      m      m      m  Perm.t/mq  Eser.t/mq     t/m     t/m   Mat.\n"));
        }
        t.regola(84);
        int k = 0;
        for (const Tsetto* s : setti) {
            ++k;
            // Both layouts add up to 83 characters. The angle column takes 7 in ordinary masonry,
            // gained by narrowing the three sizes, the two pressures, the first force and the
            // material number by one character each. A stored angle of pi/2 is listed as 90.00.
            if (ordinaria)
                t.scrivi(coeff.formatInt(k, 4) + lunghezza.formatReal(s->Lx, 6, 2)
                         + lunghezza.formatReal(s->Ly, 6, 2) + lunghezza.formatReal(s->Lz, 6, 2)
                         + lunghezza.formatReal(s->Xg, 7, 2) + lunghezza.formatReal(s->Yg, 7, 2)
                         + angolo.formatReal(s->angolo * gradiPerRadiante, 7, 2)
                         + pressione.formatReal(s->PrPermanente, 10, 2)
                         + pressione.formatReal(s->PrEsercizio, 10, 2)
                         + forze.formatReal(s->ForzaSuperioreSpingente, 8, 2)
                         + forze.formatReal(s->ForzaSuperioreResistente, 8, 2)
                         + coeff.formatInt(s->NumMat + 1, 4) + aCapo);
            else
                t.scrivi(coeff.formatInt(k, 4) + lunghezza.formatReal(s->Lx, 7, 2)
                         + lunghezza.formatReal(s->Ly, 7, 2) + lunghezza.formatReal(s->Lz, 7, 2)
                         + lunghezza.formatReal(s->Xg, 7, 2) + lunghezza.formatReal(s->Yg, 7, 2)
                         + pressione.formatReal(s->PrPermanente, 11, 2)
                         + pressione.formatReal(s->PrEsercizio, 11, 2)
                         + forze.formatReal(s->ForzaSuperioreSpingente, 9, 2)
                         + forze.formatReal(s->ForzaSuperioreResistente, 8, 2)
                         + coeff.formatInt(s->NumMat + 1, 5) + aCapo);
        }
        t.scrivi(aCapo);
        t.scrivi(aCapo);

        t.titolo(Ruolo::Sezione, QStringLiteral("CARATTERISTICHE DEI POLIGONI DI CARICO\n"));
        t.regola(79);
        t.scrivi(QStringLiteral("num.  Setto P.Proprio  Carico      Carico       Area psi   psi    Descrizione\n"));
        t.scrivi(QStringLiteral("      Rif.       t/mq  Perm.t/mq   Eser.t/mq      mq sisma vento\n"));
        t.regola(79);
        // Polygons are numbered through the whole floor, not wall by wall: a wall with two
        // polygons followed by one with three gives 1 to 5.
        k = 0;
        // Load polygons are children of their wall, so those of a cancelled wall are left out with
        // it, even if not cancelled themselves.
        for (const Tsetto* s : setti)
            for (const QGraphicsItem* figlio : s->childItems()) {
                if (!eDiTipo(figlio, TipoElemento::TPolCar) || eCancellato(figlio))
                    continue;
                const TPolCar* p = static_cast<const TPolCar*>(figlio);
                // Gauss() hands the polygon's area back through its second argument, and the row
                // prints it with the plain formatter.
                double superficie = 0.0;
                w.calcoliOrdinaria->Gauss(p->polygon(), superficie);
                // The wall is referred to by its name, not by its number in the table above. The
                // name is padded on the left to six characters but not cut, so a longer one pushes
                // the rest of the row to the right.
                t.scrivi(coeff.formatInt(++k, 4) + QStringLiteral("%1").arg(s->nome, 6)
                         + carichi.formatReal(p->PesoProprio, 11, 2)
                         + carichi.formatReal(p->CarichiPerm, 11, 2)
                         + carichi.formatReal(p->CarichiEser, 11, 2) + area.formatReal(superficie, 8, 2)
                         + coeff.formatReal(p->psiSisma, 7, 2) + coeff.formatReal(p->psiVento, 7, 2)
                         + QStringLiteral("  ") + p->Descrizione.left(larghezzaTipoCarico) + aCapo);
            }
    }
}

void DatiWindow::scriviFondazioni(MainWindow& w)
{
    const CustomGraphicFloor* fondazioni = w.pianoFondazioni;
    // The foundation floor may be missing. In that case, or when it has no elements, the whole
    // section is left out, heading included; EsisteMateriale() applies the same test before
    // looking for materials there.
    if (!fondazioni || fondazioni->NumOfElements() <= 0)
        return;
    const Formatter coeff = w.FormatCoefficienti();
    const Formatter lunghezza = w.FormatLunghezza();
    Impaginazione t(ui->textBrowser);

    t.scrivi(aCapo);
    t.scrivi(aCapo);
    t.titolo(Ruolo::Sezione, QStringLiteral("CARATTERISTICHE DELLE FONDAZIONI\n"));
    t.regola(70);
    t.scrivi(QStringLiteral("num.     Lx     Ly     Lz     Xg     Yg  Pressione  Pressione  Num\n"));
    t.scrivi(QStringLiteral("          m      m      m      m      m  Perm.t/mq  Eser.t/mq  Mater.\n"));
    t.regola(70);
    int k = 0;
    for (const QGraphicsItem* figlio : fondazioni->childItems()) {
        // Skipped children do not raise k, so the printed strips are numbered from 1 without gaps.
        if (!eDiTipo(figlio, TipoElemento::Tfondrec) || eCancellato(figlio))
            continue;
        // A foundation strip is read through the wall type, as in EsisteMateriale(). This holds as
        // long as the class behind Tfondrec derives from Tsetto.
        const Tsetto* f = static_cast<const Tsetto*>(figlio);
        t.scrivi(coeff.formatInt(++k, 4) + lunghezza.formatReal(f->Lx, 7, 2) + lunghezza.formatReal(f->Ly, 7, 2)
                 + lunghezza.formatReal(f->Lz, 7, 2) + lunghezza.formatReal(f->Xg, 7, 2)
                 + lunghezza.formatReal(f->Yg, 7, 2) + coeff.formatReal(f->PrPermanente, 11, 2)
                 + coeff.formatReal(f->PrEsercizio, 11, 2) + coeff.formatInt(f->NumMat + 1, 7) + aCapo);
    }
}
