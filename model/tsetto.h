#pragma once

#include <QString>

#include <memory>

#include "model/customlineitem.h"
#include "model/risultatisetto.h"

class QDataStream;

// A masonry wall: a thick line whose axis is the wall's centre line in plan,
// carrying the wall's input data. Lengths in metres with Y up; the axis
// itself stays in scene centimetres with y down.
class Tsetto : public CustomLineItem
{
public:
    // A new wall under `parent`, a floor already in the editor's scene,
    // with the window's wall defaults and the next z value of that floor.
    Tsetto(QLineF line, QGraphicsItem* parent);
    // Empty wall for the project reader, the JSON import and undo copies.
    explicit Tsetto(QGraphicsItem* parent = nullptr);
    ~Tsetto() override;

    Tsetto(const Tsetto&) = delete;
    // Copies the axis, position, input fields, name and half-width; not the
    // deleted flag, colour class, parent, z value, children or flags. The
    // outline is the caller's to rebuild.
    Tsetto& operator=(const Tsetto& other);

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    int type() const override;

    // Stores the name in every label child, shown by the window's
    // vediNumeriSetti (vediNumeriFondazioni for a strip).
    void setNome(QString name);

    // Ly, Lx, Xg, Yg and angolo from the axis as it lies in the scene.
    void aggiornaGeometria();

    void aggiustaLineaPerp(int corner, QPointF p) override;
    // Slides the end along the stored angolo, to the foot of the
    // perpendicular from p; the grip derives the fields afterwards.
    void aggiustaLineaPerpSpessoreCostante(int end, QPointF p) override;

    QString nome;
    double Lx = 0.0;  // m
    double Ly = 0.0;  // m, thickness: always 2 * semiLarghezza / 100
    double Lz = 0.0;  // m, height
    double Xg = 0.0;  // m, midpoint of the axis
    double Yg = 0.0;  // m, Y up
    double angolo = 0.0;  // rad, first to second end, clockwise on screen
    double risega = 0.0;  // m
    double PrPermanente = 0.0;  // t/m2
    double PrEsercizio = 0.0;   // t/m2
    double ForzaSuperioreSpingente = 0.0;   // t
    double ForzaSuperioreResistente = 0.0;  // t
    int vincolo = 0;  // 1 "Mensola", 2 "Incastro"
    bool esterno = false;
    int NumMat = 0;  // index in the window's material list
    int classeColore = 5;  // 2 to 6 after a calculation
    int versioneFile = 0;  // version of the project file it was read from

private:
    // The results are the wall's own, kept in the results' store (see
    // depositorisultati.h).
    struct RendiRisultati {
        void operator()(RisultatiSetto* r) const noexcept;
    };
    std::unique_ptr<RisultatiSetto, RendiRisultati> m_risultati;

public:
    RisultatiSetto& risultati;  // written by the calculation
    // Where the wall keeps the way to its results: a stage that reads them
    // a few walls ahead fetches this first.
    const void* indirizzoRisultati() const { return &m_risultati; }

protected:
    QString nomeEtichetta() const override;
    void dopoModificaAsse() override;
};

// The wall record of the project file, shared by foundation strips. The
// reader keeps the wall as it was unless the whole record reads with finite
// values; it recomputes angolo from the axis for versioneFile <= 103.
QDataStream& operator<<(QDataStream& s, const Tsetto& t);
QDataStream& operator>>(QDataStream& s, Tsetto& t);
