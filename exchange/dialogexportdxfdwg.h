#pragma once

#include <QDialog>

class Ui_DialogExportDxfDwg;

// "Opzioni esportazione": the file type and the format version of a DXF
// export. "Dwg" keeps its place at index 0 but cannot be chosen, so the list
// opens on "Dxf"; the version opens on "ACAD12".
class DialogExportDxfDwg : public QDialog
{
    Q_OBJECT

public:
    explicit DialogExportDxfDwg(QWidget* parent = nullptr);
    ~DialogExportDxfDwg() override;

    int getTipo() const;      // 0 "Dwg", 1 "Dxf", 2 "Dxb"
    int getVersione() const;  // 0 "ACAD12" to 7 "ACAD2014"

private:
    Ui_DialogExportDxfDwg* ui;
};
