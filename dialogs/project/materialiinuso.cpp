/*
 * Finds which materials in use would be lost if the list changed, and names the elements that use
 * them. The caller's predicate says whether an index keeps its material; walls, foundations and
 * the defaults for new elements are tested against it and grouped by material. The result is one
 * line of text per lost material, or an empty string when the change may go ahead.
 */
#include "dialogs/project/materialiinuso.h"

#include <QMap>
#include <QStringList>

#include "app/mainwindow.h"
#include "model/customgraphicfloor.h"
#include "model/tipoelemento.h"
#include "model/tmateriale.h"
#include "model/tsetto.h"

namespace {

// Enough names for the user to find the elements; the rest are counted.
constexpr int nomiMostrati = 12;

struct Usi {
    QStringList setti;
    QStringList fondazioni;
    QStringList predefiniti;
};

QString elenco(const QStringList& nomi)
{
    // Fifteen names give the first twelve followed by "e altri 3".
    if (nomi.size() <= nomiMostrati)
        return nomi.join(QStringLiteral(", "));
    return QStringList(nomi.mid(0, nomiMostrati)).join(QStringLiteral(", "))
           + QStringLiteral(" e altri %1").arg(nomi.size() - nomiMostrati);
}

QString nomeElemento(const Tsetto* s)
{
    // Deleted elements still count as users of a material, and the suffix tells the user why they
    // may not see them.
    return s->cancellato ? s->nome + QStringLiteral(" (cancellato)") : s->nome;
}

}  // namespace

QString usiMaterialiPersi(const MainWindow& finestra, const std::function<bool(int)>& resta)
{
    const int numero = finestra.materiali.size();
    // The map is sorted by key, so the lines come out in material order.
    QMap<int, Usi> persi;
    // An index outside the current list has no material to lose, so it is never reported.
    auto perso = [&](int indice) { return indice >= 0 && indice < numero && !resta(indice); };

    for (const CustomGraphicFloor* piano : finestra.piani) {
        for (const QGraphicsItem* figlio : piano->childItems()) {
            if (!eDiTipo(figlio, TipoElemento::Tsetto))
                continue;
            const auto* s = static_cast<const Tsetto*>(figlio);
            if (perso(s->NumMat))
                persi[s->NumMat].setti.append(nomeElemento(s));
        }
    }
    // The foundation floor may be null, unlike the floors in piani.
    if (finestra.pianoFondazioni) {
        for (const QGraphicsItem* figlio : finestra.pianoFondazioni->childItems()) {
            if (!eDiTipo(figlio, TipoElemento::Tfondrec))
                continue;
            // Foundations are read through Tsetto, so their class must be Tsetto or derive from
            // it.
            const auto* s = static_cast<const Tsetto*>(figlio);
            if (perso(s->NumMat))
                persi[s->NumMat].fondazioni.append(nomeElemento(s));
        }
    }
    // A default counts as a use, since it too refers to its material by index.
    if (perso(finestra.defaultSetto.materiale))
        persi[finestra.defaultSetto.materiale].predefiniti.append(QStringLiteral("nuovi setti"));
    if (perso(finestra.defaultFondazione.materiale))
        persi[finestra.defaultFondazione.materiale].predefiniti.append(QStringLiteral("nuove fondazioni"));

    QStringList righe;
    for (auto it = persi.cbegin(); it != persi.cend(); ++it) {
        QStringList parti;
        if (!it->setti.isEmpty())
            parti << QStringLiteral("setti ") + elenco(it->setti);
        if (!it->fondazioni.isEmpty())
            parti << QStringLiteral("fondazioni ") + elenco(it->fondazioni);
        if (!it->predefiniti.isEmpty())
            parti << QStringLiteral("valori predefiniti di ") + it->predefiniti.join(QStringLiteral(" e "));
        // Index 0 is shown as "Materiale 1". The name comes from the window's list, so this must
        // run before that list is replaced.
        righe << QStringLiteral("Materiale %1 (%2): %3")
                     .arg(it.key() + 1)
                     .arg(finestra.materiali.at(it.key())->nome, parti.join(QStringLiteral("; ")));
    }
    return righe.join(QLatin1Char('\n'));
}
