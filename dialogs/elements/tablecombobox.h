#pragma once

#include <QComboBox>

class MainWindow;
class QTableWidgetItem;

// The material combo of a table row: choosing a material repaints the row's
// hatch swatch cell. Its creator fills it with the material descriptions.
class TableComboBox : public QComboBox
{
    Q_OBJECT

public:
    TableComboBox(QTableWidgetItem* item, MainWindow* mainWindow, QWidget* parent = nullptr);

    QTableWidgetItem* cellaRetino;  // not owned: the table holds it
    MainWindow* mainWindow;

public slots:
    // An index that names no material leaves the swatch as it is.
    void myCurrentIndexChanged(int index);
};
