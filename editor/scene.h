#pragma once

#include <QGraphicsScene>
#include <QPointF>

class CustomGraphicFloor;
class CustomLineItem;
class CustomPolygonItem;
class LineeImportate;
class MainWindow;
class QFont;
class QGraphicsLineItem;
class QGraphicsPathItem;
class QGraphicsRectItem;
class QGraphicsView;
class QUndoCommand;
class TPolCar;
class Tsetto;

// The plan editor: holds the whole building model of one document window and
// turns pointer input into model items according to its mode.
class Scene : public QGraphicsScene
{
public:
    enum Mode {
        Nessuno = 0,
        Selezione = 1,
        Setti = 2,
        Fondazioni = 3,
        RettangoliCarico = 4,
        PoligoniCarico = 5,
        Linea = 6,
        Poligono = 7,
        Testo = 8,
        ZoomPiu = 9,
        ZoomMeno = 10,
        ZoomFinestra = 11,
        LetturaFile = 12,
    };

    // The parent is the document window that owns the scene.
    explicit Scene(QObject* parent);
    ~Scene() override;

    void setMode(Mode m);
    void makeItemsControllable(bool on);

    // The snapped position of a pointer position: the centre of the topmost
    // unselected grip within reach on screen, else the nearest grid point.
    QPointF aggiustaPunto(QPointF origPoint);
    void gridSnap(QPointF& point) const;
    double Arrotonda(const double& value) const;

    void dxfLineAddHandles(QGraphicsLineItem* line);
    void dxfGraphicsPathAddHndles(QGraphicsPathItem* path);
    // An imported drawing gets its grips when they are first needed: near
    // the pointer, or on a selected line or curve. True when they were made.
    bool maniglieDxfSeMancano(QGraphicsItem* item);
    // Grips of the model's lines, walls, strips and polygons, and of the
    // imported drawing, are made when first needed: on a selected item, or
    // near the pointer (`delPuntatore`, taken back once the pointer leaves
    // an item that nobody selected). True when they were made now. The item
    // being drawn gets its grips when its gesture ends.
    bool maniglieSeMancano(QGraphicsItem* item, bool delPuntatore);
    // The grips made for the pointer near `zonaPrecedente`, on items no
    // longer near it, unselected, none of whose grips was ever selected.
    void togliManiglieLontane(const QRectF& zonaPrecedente, const QRectF& zona);
    // The grips of the lines of a run near the pointer: a line with an end
    // or its midpoint inside `zona` (scene coordinates) gets its three, if
    // it has none yet; the rest of the run's lines get none. True when any
    // were made.
    bool maniglieLineeVicine(LineeImportate* linee, const QRectF& zona);
    // The grips of every line of a run that has none, as a selection shows
    // them. True when any were made.
    bool maniglieTutteLeLinee(LineeImportate* linee);
    // The runs in the selection are split into their lines, selected: what
    // a drag moves, or a deletion removes, is always a line, never a run.
    void separaSelezionate();
    // The grips a run's lines were given for the pointer near `zonaPrecedente`,
    // on lines no longer near it, unselected, in a run nobody selected.
    void togliManiglieLineeLontane(LineeImportate* linee, const QRectF& zona);
    // The run's lines become line items of their own under its group, each
    // with the run's pen, placement, flags and selection and with the grips
    // it had; the run goes. What the user does to one line of a drawing
    // (pick it, move it, delete it) he does to such an item.
    QList<QGraphicsLineItem*> separaLinee(LineeImportate* linee);
    // The scene square round a pointer position within which a grip is in
    // reach on screen.
    QRectF zonaManiglie(QPointF punto) const;

    // Element names, rebuilt from the live floors and elements.
    void NumeraSetti();
    void NumeraFondazioni();
    void NumeraCarichi();
    void AggiornaVisibilitaNumeri();

    // Arranging and joining the selected elements. Stacking and fonts mark
    // the document modified; joining walls and flipping their external flag
    // also mark the results out of date.
    Tsetto* GetFirstSetto(CustomGraphicFloor* floor);
    Tsetto* GetLastSetto(CustomGraphicFloor* floor);
    void PortaIndietro();
    void PortaAvanti();
    void invertiEsternoInterno();
    void UnisciSettiSelezionati();
    bool UpdateFontText(QFont font);
    // Enables or disables the pictures, texts and imported drawings of every
    // live floor.
    void bloccaElementiGrafici(bool enabled);
    // After a file is read, while its floors are still out of the scene:
    // the outline and label of every live wall and strip, the names of the
    // walls and load polygons (as NumeraSetti and NumeraCarichi give them)
    // and every label shown as AggiornaVisibilitaNumeri sets it. Grips are
    // made when first needed.
    void preparaElementiLetti();

    // Deleting: one undoable step for the selection; the delete-all
    // operations first add every reachable live element of their kind to it.
    void deleteSelectedElements();
    void cancellaSetti();
    void cancellaCarichi();
    void cancellaFondazioni();

    // Gesture state. dimenticaGesti forgets every gesture in progress (the
    // model is about to be replaced); verificaGesti drops the pointers whose
    // item has left the model (undone, deleted, on a deleted floor);
    // abbandonaGesti withdraws a line or polygon still being drawn, so that
    // another command never lands between it and its own addition.
    void dimenticaGesti();
    void verificaGesti();
    void abbandonaGesti();
    // Emptying the scene destroys every item: the gestures are forgotten first.
    void clear();
    // The dialog of a wall or load polygon, as a double click opens it: an
    // accepted dialog is one undo step, a cancelled one leaves no trace.
    void apriDialogo(Tsetto* muro);
    void apriDialogo(TPolCar* poligono);
    // Takes a command back out of the history when it is the newest one,
    // as if it had never been pushed; false, and nothing done, otherwise.
    bool ritiraComando(const QUndoCommand* comando);
    // Takes back an element whose gesture ended in nothing, with the command
    // that added it: withdrawn and destroyed when that command is the newest,
    // otherwise hidden and flagged deleted so that its addition shows nothing.
    void scartaElemento(QGraphicsItem* elemento, const QUndoCommand* comando);
    // The current floor when it exists and is live; null otherwise.
    CustomGraphicFloor* pianoCorrenteVivo() const;
    void mostraStato(const QString& testo);
    // The status line of the one wall or load polygon selected, as its data
    // now stand (after an edit, an undo or a redo); false, and the status
    // line untouched, when the selection is anything else or a gesture is
    // in progress.
    bool mostraStatoSelezione();

    MainWindow* mainWindow = nullptr;
    Mode mode = Nessuno;
    Mode previousMode = Nessuno;
    QPointF puntoIniziale;
    bool selezioneNonVuota = false;
    CustomLineItem* lineaCorrente = nullptr;
    CustomPolygonItem* poligonoCorrente = nullptr;
    Tsetto* settoCorrente = nullptr;
    QGraphicsRectItem* rettangoloSelezione = nullptr;
    // The command pushed by the press of the gesture in progress (a move, or
    // the addition of a line), and the addition of the polygon being drawn;
    // only these may be withdrawn by the gesture.
    const QUndoCommand* comandoPressione = nullptr;
    const QUndoCommand* comandoPoligono = nullptr;
    // The window's marks before the press of a select gesture: a click that
    // moved nothing leaves them as they were.
    bool ricalcolarePrimaDellaPressione = false;
    bool modificatoPrimaDellaPressione = false;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;
    void wheelEvent(QGraphicsSceneWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QGraphicsSceneDragDropEvent* event) override;
    void dragMoveEvent(QGraphicsSceneDragDropEvent* event) override;
    void dragLeaveEvent(QGraphicsSceneDragDropEvent* event) override;
    void dropEvent(QGraphicsSceneDragDropEvent* event) override;

private:
    double passoGriglia() const;
    // Before a press of the select tool: the run of lines under the pointer
    // (or whose grip is) is split into its lines, so that the press picks
    // one line as it picks any item.
    void separaSottoPuntatore(QPointF punto);
    // While a rubber band is drawn: the runs it reaches are split, and the
    // band's selection is made again over their lines.
    void separaNellaBanda(Qt::KeyboardModifiers modificatori);
    QGraphicsView* vista() const;

    // The base class clears the selection while it is destroyed, after this
    // class is gone: the connection ends with the Scene.
    QMetaObject::Connection m_maniglieSelezione;
    // Where the pointer last hovered, for the grips made near it.
    QRectF m_zonaPuntatore;
};
