/*
 * Keeps a row's hatch cell in step with its material: each index change looks up the material and
 * paints its brush as the cell's background.
 */
#include "dialogs/elements/tablecombobox.h"

#include <QDebug>
#include <QTableWidgetItem>

#include "app/mainwindow.h"
#include "editor/brushcombobox.h"
#include "editor/listaretini.h"
#include "model/tmateriale.h"
#include "model/registro.h"

TableComboBox::TableComboBox(QTableWidgetItem* item, MainWindow* finestra, QWidget* parent)
    : QComboBox(parent), cellaRetino(item), mainWindow(finestra)
{
    // Connected before the creator adds entries, so the first one, which moves the index from -1
    // to 0, already paints the swatch.
    connect(this, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &TableComboBox::myCurrentIndexChanged);
}

void TableComboBox::myCurrentIndexChanged(int index)
{
    // Qt sends -1 when the combo is emptied.
    if (!cellaRetino || !mainWindow || index < 0 || index >= mainWindow->materiali.size())
        return;
    const QBrush brush = brushMateriale(mainWindow->comboRetini, mainWindow->materiali.at(index));
    cellaRetino->setData(Qt::BackgroundRole, brush);
    qCDebug(registroDialoghi) << "Index:" << index;
}
