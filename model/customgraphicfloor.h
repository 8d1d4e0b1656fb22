#pragma once

#include <QGraphicsItem>
#include <QString>

#include "model/cancellabile.h"
#include "model/risultatifondazioni.h"
#include "model/risultatipiano.h"

class QDataStream;
class symbol;

// A storey of the building, the foundation floor, or a group inside an
// imported drawing. Everything drawn on one storey is a child of its floor.
class CustomGraphicFloor : public QGraphicsItem, public Cancellabile
{
public:
    explicit CustomGraphicFloor(QGraphicsItem* parent = nullptr);
    ~CustomGraphicFloor() override;

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    int type() const override;

    void setAttenuato(bool attenuato);

    // Live walls and foundation strips directly under this floor.
    int NumOfElements() const;

    // Program-wide running number that every floor object takes when it is
    // built; shared by all windows and never reset.
    static int numeroPiano;

    QString nome;
    double quota = 0.0;  // m
    bool visibile = true;
    bool attenuato = false;
    bool bloccato = false;
    bool rigido = true;
    bool interrato = false;
    symbol* simboloM = nullptr;
    symbol* simboloR = nullptr;
    symbol* simboloF = nullptr;
    double contatoreSetti = 0.0;

    RisultatiFondazioni risultatiFondazioni;
    RisultatiPiano risultati;  // written by the calculation

protected:
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;
};

// The floor record of the project file. The reader takes `rigido` only when
// the item's data under key 256 holds a file version of 103 or later.
QDataStream& operator<<(QDataStream& s, const CustomGraphicFloor& piano);
QDataStream& operator>>(QDataStream& s, CustomGraphicFloor& piano);

// Key of the item data where the project reader leaves the file version.
constexpr int chiaveVersioneFile = 256;
