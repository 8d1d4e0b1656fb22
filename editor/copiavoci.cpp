/*
 * Rebuilds one combo's entries from another's and shares the delegate.
 */
#include "editor/copiavoci.h"

#include <QComboBox>

void copiaVociCampione(const QComboBox& origine, QComboBox* target)
{
    // Copying onto itself would clear the entries before reading them.
    if (!target || target == &origine)
        return;
    target->clear();
    for (int i = 0; i < origine.count(); ++i) {
        target->addItem(origine.itemText(i));
        target->setItemData(i, origine.itemData(i, Qt::DecorationRole), Qt::DecorationRole);
    }
    target->setItemDelegate(origine.itemDelegate());
}
