/*
 * Shows what an import has read and hands back the layout and the unit chosen by the user. Most
 * methods pass one value to or from a widget. The layouts sit in a vector that runs parallel to
 * the combo box, so both must change together, as they do in insertPaperSpace.
 */
#include "exchange/dialogdxfdwgoption.h"

#include <QAbstractItemView>

#include "ui_dialogdxfdwgoption.h"

DialogDxfDwgOption::DialogDxfDwgOption(QWidget* parent) : QDialog(parent), ui(new Ui_DialogDxfDwgOption)
{
    ui->setupUi(this);
    ui->listLayer->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

DialogDxfDwgOption::~DialogDxfDwgOption()
{
    delete ui;
}

void DialogDxfDwgOption::setPath(QString path) { ui->pathName->setText(path); }
void DialogDxfDwgOption::setType(QString text) { ui->type->setText(text); }
void DialogDxfDwgOption::setVersion(QString text) { ui->version->setText(text); }
void DialogDxfDwgOption::setLibraryInfo(QString text) { ui->libraryInfo->setText(text); }
QListView* DialogDxfDwgOption::listLayer() { return ui->listLayer; }

void DialogDxfDwgOption::insertPaperSpace(int position, QString name, OdDbLayout* layout)
{
    const int n = ui->comboBox_Layout->count();
    const int dove = qBound(0, position, n);
    ui->comboBox_Layout->insertItem(dove, name);
    // Uses the same bounded position as the item: with 2 items, a position of 9 becomes 2 for
    // both.
    layouts.insert(layouts.begin() + dove, layout);
}

void DialogDxfDwgOption::setPaperSpaceIndex(int index) { ui->comboBox_Layout->setCurrentIndex(index); }

OdDbLayout* DialogDxfDwgOption::getCurrentLayout() const
{
    const int i = ui->comboBox_Layout->currentIndex();
    if (i < 0 || size_t(i) >= layouts.size())
        return nullptr;
    return layouts[size_t(i)];
}

int DialogDxfDwgOption::indiceDaInsunits(int insunits)
{
    // The results are rows of the unit list and must follow its order; metres, code 6, reach row 2
    // through the default.
    switch (insunits) {
    case 1: return 3;
    case 2: return 4;
    case 4: return 0;
    case 5: return 1;
    default: return 2;
    }
}

void DialogDxfDwgOption::setIndexUM(int index) { ui->comboBox_UM->setCurrentIndex(index); }
int DialogDxfDwgOption::getIndexUM() const { return ui->comboBox_UM->currentIndex(); }
