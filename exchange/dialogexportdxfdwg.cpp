/*
 * Asks for the file type and version of an export and returns both as plain list indexes, which
 * the caller has to interpret.
 */
#include "exchange/dialogexportdxfdwg.h"

#include <QStandardItemModel>

#include "ui_dialogexportdxfdwg.h"

DialogExportDxfDwg::DialogExportDxfDwg(QWidget* parent) : QDialog(parent), ui(new Ui_DialogExportDxfDwg)
{
    ui->setupUi(this);
    // The program writes no DWG file.
    if (auto* modello = qobject_cast<QStandardItemModel*>(ui->comboBox_Tipo->model()))
        if (QStandardItem* dwg = modello->item(0))
            dwg->setEnabled(false);
    // Disabling an entry does not move the selection off it, so the index is set explicitly.
    ui->comboBox_Tipo->setCurrentIndex(1);
}

DialogExportDxfDwg::~DialogExportDxfDwg()
{
    delete ui;
}

int DialogExportDxfDwg::getTipo() const
{
    return ui->comboBox_Tipo->currentIndex();
}

int DialogExportDxfDwg::getVersione() const
{
    return ui->comboBox_Versione->currentIndex();
}
