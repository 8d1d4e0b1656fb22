#pragma once

#include <QDialog>
#include <QVector>

class MainWindow;
class QGraphicsItem;
class QTreeWidgetItem;
class TPolCar;
class Tsetto;
class Ui_DialogStruttura;

// "Struttura": the building as a tree of floors, walls, load polygons and
// their vertices, taken when the window opens and never rebuilt; a double
// click opens the element's own dialog. Modeless; its parent must be the
// document window.
class DialogStruttura : public QDialog
{
    Q_OBJECT

public:
    explicit DialogStruttura(QWidget* parent);
    ~DialogStruttura() override;

    void initTree();

private slots:
    void on_treeWidget_itemDoubleClicked(QTreeWidgetItem* item, int column);
    void on_buttonBox_accepted();
    void on_buttonBox_rejected();
    // The scene is about to destroy its items: the rows would point at
    // nothing, so the window closes for good.
    void chiudiPerElementiDistrutti();

private:
    // The element of row position `indice`, only while it is still in the
    // document's scene and of the type it was listed with; null otherwise.
    QGraphicsItem* elementoVivo(int indice) const;
    QTreeWidgetItem* aggiungiRiga(QTreeWidgetItem* padre, QGraphicsItem* elemento);
    void scriviRigaSetto(QTreeWidgetItem* riga, const Tsetto* setto, bool formatoGenerale);
    void scriviRigaCarico(QTreeWidgetItem* riga, const TPolCar* carico);
    void scriviRigaManiglia(QTreeWidgetItem* riga, const QGraphicsItem* maniglia);
    void segnaModificato();

    Ui_DialogStruttura* ui;
    MainWindow* finestra;
    // Not owned; only compared by address until elementoVivo has found
    // them in the scene.
    QVector<QGraphicsItem*> elementi;
    QVector<int> tipi;
};
