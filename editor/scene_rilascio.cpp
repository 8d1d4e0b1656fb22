// The release that finishes a gesture of the plan editor, and the drop of
// pictures on the plan.

#include "editor/scene.h"

#include <QDebug>
#include <QGraphicsPixmapItem>
#include <QGraphicsRectItem>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QImage>
#include <QMessageBox>
#include <QMimeData>
#include <QUndoStack>
#include <QUrl>

#include "app/dialoghimodali.h"
#include "app/mainwindow.h"
#include "app/messaggi.h"
#include "app/stampafoglio.h"
#include "dialogs/elements/dialogcarpol.h"
#include "dialogs/elements/parametrifondazionedialog.h"
#include "dialogs/elements/parametrisettodialog.h"
#include "editor/addcommand.h"
#include "editor/regoledisegno.h"
#include "model/contestodisegno.h"
#include "model/customgraphicfloor.h"
#include "model/customlineitem.h"
#include "model/custompolygonitem.h"
#include "model/limitiimmagini.h"
#include "model/tfondrec.h"
#include "model/tipoelemento.h"
#include "model/tmateriale.h"
#include "model/tpolcar.h"
#include "model/tsetto.h"
#include "model/registro.h"

namespace {

// At most this many files of one drop become pictures.
constexpr int massimoFigurePerRilascio = 32;

QString lunghezza(const MainWindow* w, double valore)
{
    return w->FormatLunghezza().formatReal(valore, 6, 2);
}

QString carico(const MainWindow* w, double valore)
{
    return w->FormatCarichi().formatReal(valore, 6, 2);
}

void rilasciaSelezione(Scene& s, QPointF p)
{
    if (!s.selezioneNonVuota)
        return;
    if (eUnClic(s.puntoIniziale, p)) {
        // Only the move that this gesture's own press recorded is withdrawn;
        // anything newer belongs to someone else. Recording it marked the
        // document and the results; a click changed neither.
        if (s.ritiraComando(s.comandoPressione) && s.mainWindow) {
            s.mainWindow->daRicalcolare = s.ricalcolarePrimaDellaPressione;
            s.mainWindow->setWindowModified(s.modificatoPrimaDellaPressione);
        }
        return;
    }
    bool ricalcola = false;
    for (QGraphicsItem* item : s.selectedItems()) {
        if (eDiTipo(item, TipoElemento::Tsetto) || eDiTipo(item, TipoElemento::Tfondrec))
            static_cast<Tsetto*>(item)->aggiornaGeometria();
        if (eDiTipo(item, TipoElemento::Tsetto) || eDiTipo(item, TipoElemento::TPolCar))
            ricalcola = true;
    }
    if (ricalcola && s.mainWindow) {
        s.mainWindow->daRicalcolare = true;
        s.invalidate(QRectF(), QGraphicsScene::AllLayers);
    }
}

// The data dialog of a new wall or strip; true when accepted.
bool datiNuovoElemento(Scene& s, CustomLineItem* elemento)
{
    if (s.mode == Scene::Fondazioni) {
        ParametriFondazioneDialog d(s.mainWindow);
        d.initDialog(static_cast<Tfondrec*>(elemento));
        return DialoghiModali::esegui(d) == QDialog::Accepted;
    }
    ParametriSettoDialog d(s.mainWindow);
    d.initDialog(static_cast<Tsetto*>(elemento));
    return DialoghiModali::esegui(d) == QDialog::Accepted;
}

void rilasciaLinea(Scene& s, QPointF p, Qt::KeyboardModifiers modificatori)
{
    MainWindow* w = s.mainWindow;
    CustomLineItem* elemento = s.lineaCorrente;
    const QUndoCommand* aggiunta = s.comandoPressione;
    s.lineaCorrente = nullptr;
    s.comandoPressione = nullptr;

    s.mostraStato(QString());
    if (eUnClic(s.puntoIniziale, p)) {
        // A wall, a strip or a line needs two distinct ends: a click leaves
        // nothing behind and changes neither the document nor the results.
        s.scartaElemento(elemento, aggiunta);
        w->daRicalcolare = s.ricalcolarePrimaDellaPressione;
        w->setWindowModified(s.modificatoPrimaDellaPressione);
        return;
    }
    p = estremoNonCoincidente(s.puntoIniziale, p);
    const QPointF a = elemento->mapFromScene(s.puntoIniziale);
    const QPointF b = elemento->mapFromScene(p);
    elemento->setAdjustedLine(a.x(), a.y(), b.x(), b.y(), modificatori);
    elemento->updateSelectionPolygon();

    if (s.mode == Scene::Linea) {
        elemento->addHandles();
        return;
    }
    if (!datiNuovoElemento(s, elemento)) {
        // A cancelled dialog leaves no wall, and the marks its press found.
        s.scartaElemento(elemento, aggiunta);
        w->daRicalcolare = s.ricalcolarePrimaDellaPressione;
        w->setWindowModified(s.modificatoPrimaDellaPressione);
        return;
    }
    if (s.mode == Scene::Fondazioni)
        s.NumeraFondazioni();
    else
        s.NumeraSetti();
    // The dialog has rebuilt the axis on the body's centre line.
    const int lato = w->tracciamento;
    w->tracciamento = 1;
    elemento->updateSelectionPolygon();
    w->tracciamento = lato;
    elemento->addHandles();
    if (s.mode == Scene::Fondazioni)
        w->setFondazioneDefault(static_cast<Tfondrec*>(elemento));
    else
        w->setSettoDefault(static_cast<Tsetto*>(elemento));
}

void rilasciaRettangoloCarico(Scene& s, QPointF p)
{
    MainWindow* w = s.mainWindow;
    const QPointF a = s.puntoIniziale;
    s.mostraStato(QString());
    s.removeItem(s.rettangoloSelezione);
    delete s.rettangoloSelezione;
    s.rettangoloSelezione = nullptr;

    Tsetto* muro = s.settoCorrente;
    if (muro && w) {
        // Held here, not as the polygon being drawn: a load polygon begun in
        // another mode keeps its own gesture.
        auto* rettangolo = new TPolCar(QPolygonF(), muro);
        rettangolo->setPolygon(rettangoloDiCarico(rettangolo->mapFromScene(a), rettangolo->mapFromScene(p)));
        DialogCarPol d(w);
        d.initDialog(rettangolo);
        if (DialoghiModali::esegui(d) == QDialog::Accepted) {
            rettangolo->updateSelectionPolygon();
            w->undoStack->push(new AddCommand(rettangolo, &s, muro));
            rettangolo->createSelectionPolygon();
            rettangolo->addHandles();
            rettangolo->setSelected(true);
            s.NumeraCarichi();
        } else {
            s.removeItem(rettangolo);
            delete rettangolo;
        }
    }
    if (w && w->graphicsView)
        w->graphicsView->setMouseTracking(false);
}

void rilasciaVertice(Scene& s, QPointF p, Qt::KeyboardModifiers modificatori)
{
    CustomPolygonItem* poligono = s.poligonoCorrente;
    s.mostraStato(QString());
    const QPointF q = poligono->mapFromScene(p);
    QPolygonF vertici = poligono->polygon();
    if (vertici.isEmpty())
        vertici << q;
    else
        vertici.last() = q;
    vertici << q;
    poligono->setPolygon(vertici);
    poligono->setAdjustedPoly(vertici.size() - 2, q, modificatori);
    poligono->setSelected(true);
}

void rilasciaZoom(Scene& s, QPointF p)
{
    MainWindow* w = s.mainWindow;
    const QPointF d = p - s.puntoIniziale;
    const QRectF finestra = QRectF(s.puntoIniziale, QSizeF(d.x(), d.y())).normalized();
    // A window without area would only reset the view's scale.
    if (w && w->graphicsView && !finestra.isEmpty())
        w->graphicsView->fitInView(finestra, Qt::KeepAspectRatio);
    s.mostraStato(QString());
    s.removeItem(s.rettangoloSelezione);
    delete s.rettangoloSelezione;
    s.rettangoloSelezione = nullptr;
    if (w)
        w->selectZoom_Finestra(false);
    s.setMode(s.previousMode);
}

// The current wall and the status line follow the selection.
void aggiornaStatoSelezione(Scene& s)
{
    if (s.poligonoCorrente)
        return;
    const QList<QGraphicsItem*> scelti = s.selectedItems();
    if (scelti.size() != 1 || !s.mainWindow) {
        s.settoCorrente = nullptr;
        s.mostraStato(QString());
        return;
    }
    QGraphicsItem* item = scelti.first();
    if (eDiTipo(item, TipoElemento::Tsetto))
        s.settoCorrente = static_cast<Tsetto*>(item);
    if (s.mostraStatoSelezione()) {
        if (eDiTipo(item, TipoElemento::Tsetto))
            static_cast<Tsetto*>(item)->updateSelectionPolygon();
    } else {
        s.mostraStato(QString());
    }
}

// A picture of a drop under the given floor, locked with the other graphic
// items when they are locked.
QGraphicsPixmapItem* figura(const MainWindow* w, CustomGraphicFloor* piano, const QPixmap& pixmap)
{
    auto* f = new QGraphicsPixmapItem(pixmap, piano);
    f->setEnabled(!w->bloccoElementiGrafici);
    return f;
}

// A dropped picture that the picture budget refuses is said to the user: a
// silent refusal would look like a drop that did not arrive.
void rifiutaFigura(MainWindow* w, const QString& motivo)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Immagine"), motivo, QMessageBox::Ok, w);
    Messaggi::esegui(box);
}

}  // namespace

bool Scene::mostraStatoSelezione()
{
    const MainWindow* w = mainWindow;
    if (!w || poligonoCorrente || lineaCorrente)
        return false;
    const QList<QGraphicsItem*> scelti = selectedItems();
    if (scelti.size() != 1)
        return false;
    QGraphicsItem* item = scelti.first();
    if (eDiTipo(item, TipoElemento::Tsetto)) {
        const auto* muro = static_cast<Tsetto*>(item);
        const Tmateriale* m = materialeDi(muro);
        mostraStato(QStringLiteral("Setto ") + muro->nome + QStringLiteral(" s: ") + lunghezza(w, muro->Ly)
                    + QStringLiteral(" l:") + lunghezza(w, muro->Lx) + QStringLiteral(" h: ")
                    + lunghezza(w, muro->Lz) + QStringLiteral(" mat: ") + (m ? m->nome : QString()));
        return true;
    }
    if (eDiTipo(item, TipoElemento::TPolCar)) {
        const auto* c = static_cast<TPolCar*>(item);
        mostraStato(QStringLiteral("Carico ") + c->nome + QStringLiteral(" tipo: ") + c->Descrizione
                    + QStringLiteral(" G1: ") + carico(w, c->PesoProprio) + QStringLiteral(" G2:")
                    + carico(w, c->CarichiPerm) + QStringLiteral(" Q: ") + carico(w, c->CarichiEser));
        return true;
    }
    return false;
}

void Scene::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    verificaGesti();
    const QPointF p = aggiustaPunto(event->scenePos());
    switch (mode) {
    case Selezione:
        separaSelezionate();
        rilasciaSelezione(*this, p);
        break;
    case Setti:
    case Fondazioni:
    case Linea:
        if (lineaCorrente && mainWindow)
            rilasciaLinea(*this, p, event->modifiers());
        break;
    case RettangoliCarico:
        if (rettangoloSelezione)
            rilasciaRettangoloCarico(*this, p);
        break;
    case PoligoniCarico:
    case Poligono:
        if (poligonoCorrente)
            rilasciaVertice(*this, p, event->modifiers());
        break;
    case ZoomFinestra:
        if (rettangoloSelezione)
            rilasciaZoom(*this, p);
        break;
    default:
        break;
    }
    // What the press left is used once: a later release (the one that ends a
    // double click) must not withdraw anything.
    selezioneNonVuota = false;
    comandoPressione = nullptr;

    aggiornaStatoSelezione(*this);
    qCDebug(registroEditor) << "annullato item!!";
    QGraphicsScene::mouseReleaseEvent(event);
}

void Scene::dropEvent(QGraphicsSceneDragDropEvent* event)
{
    const QMimeData* dati = event->mimeData();
    if (!dati || !(dati->hasImage() || dati->hasUrls())) {
        QGraphicsScene::dropEvent(event);
        return;
    }
    // A picture needs a live floor to stand on and to be saved with.
    CustomGraphicFloor* piano = pianoCorrenteVivo();
    if (!piano || !mainWindow)
        return;

    qint64 disponibili = LimitiImmagini::massimoProgetto - LimitiImmagini::byteScena(this);
    if (dati->hasImage()) {
        const QImage immagine = qvariant_cast<QImage>(dati->imageData());
        QString motivo;
        if (!LimitiImmagini::ammessa(immagine, disponibili, &motivo)) {
            rifiutaFigura(mainWindow, motivo);
            return;
        }
        figura(mainWindow, piano, QPixmap::fromImage(immagine));
        mainWindow->setWindowModified(true);
        update();
        return;
    }

    const QList<QUrl> indirizzi = dati->urls();
    const int n = qMin(indirizzi.size(), massimoFigurePerRilascio);
    for (int i = 0; i < n; ++i) {
        // The size is read from the header of the frame before any pixel is
        // decoded.
        const LimitiImmagini::Lettura letta = LimitiImmagini::leggi(indirizzi.at(i).toLocalFile(), disponibili);
        if (letta.immagine.isNull()) {
            qCDebug(registroEditor) << "file not found" << letta.motivo;
            if (letta.rifiutata)
                rifiutaFigura(mainWindow, letta.motivo);
            return;
        }
        QGraphicsPixmapItem* f = figura(mainWindow, piano, QPixmap::fromImage(letta.immagine));
        disponibili -= LimitiImmagini::byteDecodificati(f->pixmap());
        f->setFlag(QGraphicsItem::ItemIsSelectable);
        f->setFlag(QGraphicsItem::ItemIsMovable);
        f->setPos(event->scenePos());
        mainWindow->setWindowModified(true);
    }
    event->acceptProposedAction();
    event->accept();
}
