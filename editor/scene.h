#pragma once

#include <QGraphicsScene>
#include <QPointF>

class CustomLineItem;
class CustomPolygonItem;
class MainWindow;
class QGraphicsLineItem;
class QGraphicsPathItem;
class QGraphicsRectItem;
class QGraphicsView;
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

    // Element names, rebuilt from the live floors and elements.
    void NumeraSetti();
    void NumeraFondazioni();
    void NumeraCarichi();
    void AggiornaVisibilitaNumeri();

    MainWindow* mainWindow = nullptr;
    Mode mode = Nessuno;
    Mode previousMode = Nessuno;
    QPointF puntoIniziale;
    bool selezioneNonVuota = false;
    CustomLineItem* lineaCorrente = nullptr;
    CustomPolygonItem* poligonoCorrente = nullptr;
    Tsetto* settoCorrente = nullptr;
    QGraphicsRectItem* rettangoloSelezione = nullptr;

private:
    double passoGriglia() const;
    QGraphicsView* vista() const;
};
