/*
 * Shows the building as a tree of floors, walls, load polygons and vertices, and opens the fitting
 * dialog on a double click. initTree builds the rows, and each stores an index into elementi and
 * tipi, two lists that aggiungiRiga extends together. A double click goes from the row to that
 * index and through elementoVivo, which returns the element only while the scene still holds it.
 * After an accepted edit that one row is rewritten and the tree is not rebuilt. When the window
 * signals elementiDistrutti, rows and lists are emptied and the dialog closes.
 */
#include "dialogs/elements/dialogstruttura.h"

#include <QDebug>
#include <QTreeWidgetItem>

#include "app/dialoghimodali.h"
#include "app/mainwindow.h"
#include "dialogs/elements/dialogcarpol.h"
#include "dialogs/elements/dialogcoordinate.h"
#include "dialogs/elements/parametrisettodialog.h"
#include "editor/recthandle.h"
#include "editor/scene.h"
#include "model/customgraphicfloor.h"
#include "model/tipoelemento.h"
#include "model/tmateriale.h"
#include "model/tpolcar.h"
#include "model/tsetto.h"
#include "ui_dialogstruttura.h"
#include "model/registro.h"

namespace {
// The order must match the header labels set in initTree; NumeroColonne is the count that
// coloraRiga loops to.
enum Colonna { Struttura = 0, X = 1, Y = 2, Lx = 3, Ly = 4, NumeroColonne = 5 };

void coloraRiga(QTreeWidgetItem* riga, const QColor& colore)
{
    for (int c = 0; c < NumeroColonne; ++c)
        riga->setBackground(c, QBrush(colore));
}

// Six significant digits, no trailing zeros: how the rows rewritten after
// an edit show their numbers.
QString formatoGenerale(double valore)
{
    return QStringLiteral("%1").arg(valore);
}
}  // namespace

DialogStruttura::DialogStruttura(QWidget* parent)
    : QDialog(parent), ui(new Ui_DialogStruttura), finestra(qobject_cast<MainWindow*>(parent))
{
    Q_ASSERT(finestra);
    ui->setupUi(this);
    // The tree keeps plain pointers to items it does not own, so it has to be told when they are
    // destroyed.
    connect(finestra, &MainWindow::elementiDistrutti, this, &DialogStruttura::chiudiPerElementiDistrutti);
}

DialogStruttura::~DialogStruttura()
{
    delete ui;
}

QTreeWidgetItem* DialogStruttura::aggiungiRiga(QTreeWidgetItem* padre, QGraphicsItem* elemento)
{
    auto* riga = padre ? new QTreeWidgetItem(padre) : new QTreeWidgetItem(ui->treeWidget);
    // Read before the append, so the index is that of the entry about to be added: the first row
    // gets 0.
    riga->setData(Struttura, Qt::UserRole, elementi.size());
    elementi.append(elemento);
    tipi.append(elemento->type());
    return riga;
}

void DialogStruttura::initTree()
{
    ui->treeWidget->clear();
    ui->treeWidget->setHeaderLabels({tr("Struttura"), tr("x"), tr("y"), tr("Lx"), tr("Ly")});
    ui->treeWidget->setColumnWidth(Struttura, 300);
    // Emptied together with the rows, because a new tree counts its indices from 0 again.
    elementi.clear();
    tipi.clear();

    int numeroPiano = 0;
    for (CustomGraphicFloor* piano : qAsConst(finestra->piani)) {
        if (piano->cancellato || piano->NumOfElements() == 0)
            continue;
        QTreeWidgetItem* rigaPiano = aggiungiRiga(nullptr, piano);
        // Counted after the skip, so floors left out take no number: with the second of three
        // floors empty, the third is shown as Piano 2.
        ++numeroPiano;
        rigaPiano->setText(Struttura, tr("Piano %1 - ").arg(numeroPiano) + piano->nome);
        coloraRiga(rigaPiano, QColor(230, 230, 230));

        // Visibility decides: soft-deleted elements are hidden, and so is
        // every wall of a floor the display settings hide.
        for (QGraphicsItem* figlio : piano->childItems()) {
            if (!eDiTipo(figlio, TipoElemento::Tsetto) || !figlio->isVisible())
                continue;
            auto* setto = static_cast<Tsetto*>(figlio);
            QTreeWidgetItem* rigaSetto = aggiungiRiga(rigaPiano, setto);
            coloraRiga(rigaSetto, QColor(230, 230, 255));
            scriviRigaSetto(rigaSetto, setto, false);

            for (QGraphicsItem* f : setto->childItems()) {
                if (!eDiTipo(f, TipoElemento::TPolCar) || !f->isVisible())
                    continue;
                auto* carico = static_cast<TPolCar*>(f);
                QTreeWidgetItem* rigaCarico = aggiungiRiga(rigaSetto, carico);
                scriviRigaCarico(rigaCarico, carico);
                int vertice = 0;
                for (QGraphicsItem* m : carico->childItems()) {
                    if (!eDiTipo(m, TipoElemento::rectHandle) || !m->isVisible())
                        continue;
                    QTreeWidgetItem* rigaManiglia = aggiungiRiga(rigaCarico, m);
                    // Numbers the visible grips from 1; this is a place in the row list, not the
                    // grip's own index.
                    rigaManiglia->setText(Struttura, QStringLiteral("%1").arg(++vertice));
                    scriviRigaManiglia(rigaManiglia, m);
                }
            }
        }
    }
}

void DialogStruttura::scriviRigaSetto(QTreeWidgetItem* riga, const Tsetto* setto, bool generale)
{
    // A material index past the list names no material: the row says none.
    const bool esiste = setto->NumMat >= 0 && setto->NumMat < finestra->materiali.size();
    const QString materiale = esiste ? finestra->materiali.at(setto->NumMat)->nome : QString();
    riga->setText(Struttura, tr("Setto ") + setto->nome + QStringLiteral(" - ") + materiale);
    const Formatter lunghezza = finestra->FormatLunghezza();
    // The first build uses the window's length format; a row rewritten after an edit passes
    // generale as true and uses formatoGenerale.
    auto testo = [&](double v) { return generale ? formatoGenerale(v) : lunghezza.formatReal(v); };
    riga->setText(X, testo(setto->Xg));
    riga->setText(Y, testo(setto->Yg));
    riga->setText(Lx, testo(setto->Lx));
    riga->setText(Ly, testo(setto->Ly));
}

void DialogStruttura::scriviRigaCarico(QTreeWidgetItem* riga, const TPolCar* carico)
{
    const QString tipo = carico->Descrizione.isEmpty() ? tr("Senza Nome") : carico->Descrizione;
    riga->setText(Struttura, tr("Carico ") + carico->nome + QStringLiteral(" - ") + tipo);
}

void DialogStruttura::scriviRigaManiglia(QTreeWidgetItem* riga, const QGraphicsItem* maniglia)
{
    const QGraphicsItem* padre = maniglia->parentItem();
    const QPointF p = padre ? padre->mapToScene(maniglia->pos()) : maniglia->pos();
    const Formatter coordinate = finestra->FormatCoordinate();
    riga->setText(X, coordinate.formatReal(p.x()));
    // The sign is turned because scene y points down, so the row shows the same Y as
    // DialogCoordinate.
    riga->setText(Y, coordinate.formatReal(-p.y()));
}

QGraphicsItem* DialogStruttura::elementoVivo(int indice) const
{
    if (indice < 0 || indice >= elementi.size() || !finestra->scene)
        return nullptr;
    QGraphicsItem* elemento = elementi.at(indice);
    // The address is looked up among the scene's items before anything is
    // read through it: an element that left the scene may no longer exist.
    if (!finestra->scene->items().contains(elemento))
        return nullptr;
    // A new element can come to lie at the address of a destroyed one. The type noted when the row
    // was built exposes one of another kind, and the row then opens nothing.
    return elemento->type() == tipi.at(indice) ? elemento : nullptr;
}

void DialogStruttura::segnaModificato()
{
    // The element dialogs write the model directly and no command records
    // it: the document and the results are marked here.
    finestra->setWindowModified(true);
    finestra->daRicalcolare = true;
}

void DialogStruttura::on_treeWidget_itemDoubleClicked(QTreeWidgetItem* item, int)
{
    bool ok = false;
    // The index is stored in the first column alone, so it is read from there whichever column was
    // clicked.
    const int indice = item->data(Struttura, Qt::UserRole).toInt(&ok);
    QGraphicsItem* elemento = ok ? elementoVivo(indice) : nullptr;
    if (!elemento)
        return;
    qCDebug(registroDialoghi) << "Tipo elemento:" << elemento->type();

    // A floor row matches none of the branches, so a double click on it opens no dialog.
    if (eDiTipo(elemento, TipoElemento::Tsetto)) {
        auto* setto = static_cast<Tsetto*>(elemento);
        ParametriSettoDialog d(finestra);
        d.initDialog(setto);
        if (DialoghiModali::esegui(d) != QDialog::Accepted)
            return;
        setto->updateSelectionPolygon();
        scriviRigaSetto(item, setto, true);
        segnaModificato();
    } else if (eDiTipo(elemento, TipoElemento::TPolCar)) {
        auto* carico = static_cast<TPolCar*>(elemento);
        // The parent is finestra and not this dialog, because DialogCarPol and DialogCoordinate
        // get the main window by casting their parent.
        DialogCarPol d(finestra);
        d.initDialog(carico);
        if (DialoghiModali::esegui(d) != QDialog::Accepted)
            return;
        carico->updateSelectionPolygon();
        // One row is enough even after a group change: it shows only nome and the type name, and
        // DialogCarPol alters the type name on the edited polygon alone.
        scriviRigaCarico(item, carico);
        segnaModificato();
    } else if (eDiTipo(elemento, TipoElemento::rectHandle)) {
        auto* maniglia = static_cast<rectHandle*>(elemento);
        DialogCoordinate d(finestra);
        d.InitDialog(maniglia);
        if (DialoghiModali::esegui(d) != QDialog::Accepted)
            return;
        scriviRigaManiglia(item, maniglia);
        // The vertex follows its grip; the other grips and the label stay.
        if (auto* poligono = dynamic_cast<CustomPolygonItem*>(maniglia->parentItem())) {
            // A copy of the vertices, which takes effect only when setPolygon hands it back; an
            // index past its end changes nothing.
            QPolygonF vertici = poligono->polygon();
            if (maniglia->index < vertici.size()) {
                // The grip's pos() is in its parent's coordinates, as the vertices are, so no
                // mapping is needed.
                vertici[maniglia->index] = maniglia->pos();
                poligono->setPolygon(vertici);
                poligono->createSelectionPolygon();
            }
        }
        // The grips listed here belong to load polygons, which DialogCoordinate also counts as
        // calculation data, so both leave daRicalcolare true.
        segnaModificato();
    }
}

void DialogStruttura::on_buttonBox_accepted()
{
    done(QDialog::Accepted);
}

void DialogStruttura::on_buttonBox_rejected()
{
    done(QDialog::Rejected);
}

void DialogStruttura::chiudiPerElementiDistrutti()
{
    // The stored addresses may no longer be valid, so lists and rows go before the window closes
    // and no later click can reach them.
    elementi.clear();
    tipi.clear();
    ui->treeWidget->clear();
    close();
    // Nothing keeps a pointer to this window, so a closed one could never
    // be shown again.
    deleteLater();
}
