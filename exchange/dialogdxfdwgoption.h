#pragma once

#include <QDialog>
#include <QString>

#include <vector>

class OdDbLayout;
class QListView;
class Ui_DialogDxfDwgOption;

// "Importa DWG-DXF": what the import read (file, type, version, layers) and
// the two choices it needs, the layout and the drawing unit. The driver fills
// it and reads the choices; the dialog does no drawing work of its own. The
// layouts it offers belong to the database, which outlives the dialog.
class DialogDxfDwgOption : public QDialog
{
    Q_OBJECT

public:
    explicit DialogDxfDwgOption(QWidget* parent = nullptr);
    ~DialogDxfDwgOption() override;

    void setPath(QString path);
    void setType(QString text);
    void setVersion(QString text);
    void setLibraryInfo(QString text);
    QListView* listLayer();
    // Inserts at `position`, bounded to 0 .. the number of items, and keeps
    // the layout paired with the item.
    void insertPaperSpace(int position, QString name, OdDbLayout* layout);
    void setPaperSpaceIndex(int index);
    // The layout of the current item; null when the list is empty.
    OdDbLayout* getCurrentLayout() const;
    void setIndexUM(int index);
    // The item of the unit list for the drawing's declared unit ($INSUNITS:
    // 1 inches, 2 feet, 4 mm, 5 cm, 6 m); metres for any other.
    static int indiceDaInsunits(int insunits);
    int getIndexUM() const;

private:
    Ui_DialogDxfDwgOption* ui;
    std::vector<OdDbLayout*> layouts;
};
