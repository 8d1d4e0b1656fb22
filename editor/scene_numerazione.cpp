// Element names: walls "n-k", strips "f-k", load polygons "(n-k)", where n
// counts the live floors from 1 and k the live elements of each kind.

#include "editor/scene.h"

#include <QDebug>

#include "app/mainwindow.h"
#include "model/customgraphicfloor.h"
#include "model/tfondrec.h"
#include "model/tipoelemento.h"
#include "model/tpolcar.h"
#include "model/tsetto.h"
#include "model/registro.h"

namespace {

bool settoVivo(const QGraphicsItem* item)
{
    return eDiTipo(item, TipoElemento::Tsetto) && !eCancellato(item);
}

QString nomeNumerato(int piano, int k)
{
    return QString::number(piano) + QLatin1Char('-') + QString::number(k);
}

void mostraEtichette(QGraphicsItem* elemento, bool visibili)
{
    for (QGraphicsItem* figlio : elemento->childItems()) {
        if (eDiTipo(figlio, TipoElemento::LabelItem))
            figlio->setVisible(visibili);
    }
}

// Names the live load polygons of a live wall of floor n, k counting the
// floor's load polygons named so far.
void numeraCarichiDi(QGraphicsItem* setto, int n, int& k)
{
    for (QGraphicsItem* carico : setto->childItems()) {
        if (!eDiTipo(carico, TipoElemento::TPolCar) || eCancellato(carico))
            continue;
        static_cast<TPolCar*>(carico)->setNome(QLatin1Char('(') + nomeNumerato(n, ++k) + QLatin1Char(')'));
    }
}

// The wall's own label and those of its load polygons.
void mostraNumeriSetto(QGraphicsItem* setto, bool setti, bool carichi)
{
    for (QGraphicsItem* c : setto->childItems()) {
        if (eDiTipo(c, TipoElemento::TPolCar))
            mostraEtichette(c, carichi);
        else if (eDiTipo(c, TipoElemento::LabelItem))
            c->setVisible(setti);
    }
}

}  // namespace

void Scene::NumeraSetti()
{
    if (!mainWindow)
        return;
    int n = 0;
    for (CustomGraphicFloor* piano : mainWindow->piani) {
        if (piano->cancellato)
            continue;
        ++n;
        int k = 0;
        for (QGraphicsItem* figlio : piano->childItems()) {
            qCDebug(registroEditor) << "Tipo elemento:" << figlio->type();
            if (!settoVivo(figlio))
                continue;
            qCDebug(registroEditor) << "setto" << figlio->type();
            static_cast<Tsetto*>(figlio)->setNome(nomeNumerato(n, ++k));
        }
    }
}

void Scene::NumeraFondazioni()
{
    if (!mainWindow || !mainWindow->pianoFondazioni)
        return;
    int k = 0;
    for (QGraphicsItem* figlio : mainWindow->pianoFondazioni->childItems()) {
        if (!eDiTipo(figlio, TipoElemento::Tfondrec) || eCancellato(figlio))
            continue;
        static_cast<Tfondrec*>(figlio)->setNome(QStringLiteral("f-") + QString::number(++k));
    }
}

void Scene::NumeraCarichi()
{
    if (!mainWindow)
        return;
    int n = 0;
    for (CustomGraphicFloor* piano : mainWindow->piani) {
        if (piano->cancellato)
            continue;
        ++n;
        int k = 0;
        for (QGraphicsItem* figlio : piano->childItems()) {
            qCDebug(registroEditor) << "Tipo elemento:" << figlio->type();
            if (!settoVivo(figlio))
                continue;
            qCDebug(registroEditor) << "setto" << figlio->type();
            numeraCarichiDi(figlio, n, k);
        }
    }
}

void Scene::AggiornaVisibilitaNumeri()
{
    if (!mainWindow)
        return;
    const bool setti = mainWindow->vediNumeriSetti;
    const bool carichi = mainWindow->vediNumeriCarichi;
    qCDebug(registroEditor) << "Numera setti:" << (setti ? "true" : "false");
    qCDebug(registroEditor) << "Numera carichi:" << (carichi ? "true" : "false");

    // Deleted walls are included: their labels must be right when undo
    // brings them back.
    for (CustomGraphicFloor* piano : mainWindow->piani) {
        if (piano->cancellato)
            continue;
        for (QGraphicsItem* figlio : piano->childItems()) {
            if (eDiTipo(figlio, TipoElemento::Tsetto))
                mostraNumeriSetto(figlio, setti, carichi);
        }
    }

    if (!mainWindow->pianoFondazioni)
        return;
    for (QGraphicsItem* figlio : mainWindow->pianoFondazioni->childItems()) {
        if (eDiTipo(figlio, TipoElemento::Tfondrec))
            mostraEtichette(figlio, mainWindow->vediNumeriFondazioni);
    }
}

void Scene::preparaElementiLetti()
{
    if (!mainWindow)
        return;
    // One pass over each element, which the four steps apart took four
    // times: on a big project each pass met most elements outside the
    // processor's caches.
    const bool setti = mainWindow->vediNumeriSetti;
    const bool carichi = mainWindow->vediNumeriCarichi;
    int n = 0;
    for (CustomGraphicFloor* piano : mainWindow->piani) {
        if (piano->cancellato)
            continue;
        ++n;
        int kSetti = 0;
        int kCarichi = 0;
        for (QGraphicsItem* figlio : piano->childItems()) {
            qCDebug(registroEditor) << "Tipo elemento:" << figlio->type();
            if (!eDiTipo(figlio, TipoElemento::Tsetto))
                continue;
            auto* setto = static_cast<Tsetto*>(figlio);
            // A deleted wall's labels are still set: undo may bring it back.
            const bool vivo = !eCancellato(setto);
            if (vivo) {
                qCDebug(registroEditor) << "setto" << figlio->type();
                setto->createSelectionPolygon();
                setto->aggiungiEtichetta();
                setto->setNome(nomeNumerato(n, ++kSetti));
                numeraCarichiDi(setto, n, kCarichi);
            }
            mostraNumeriSetto(setto, setti, carichi);
        }
    }

    if (!mainWindow->pianoFondazioni)
        return;
    for (QGraphicsItem* figlio : mainWindow->pianoFondazioni->childItems()) {
        if (!eDiTipo(figlio, TipoElemento::Tfondrec))
            continue;
        auto* striscia = static_cast<Tfondrec*>(figlio);
        if (!eCancellato(striscia)) {
            striscia->createSelectionPolygon();
            striscia->aggiungiEtichetta();
        }
        mostraEtichette(striscia, mainWindow->vediNumeriFondazioni);
    }
}
