#pragma once

#include <QObject>
#include <QString>

class QDataStream;

// The masonry material of a project. Walls and foundation strips refer to a
// record by its position in the window's material list, never by pointer.
class Tmateriale : public QObject
{
    Q_OBJECT

public:
    // The hatch a new material shows: entry 3 of the hatch list.
    static constexpr qint16 RetinoPredefinito = 3;

    explicit Tmateriale(QObject* parent = nullptr);
    // Copies the material values; parent and object name stay the new object's own.
    Tmateriale(const Tmateriale& other, QObject* parent);
    Tmateriale& operator=(const Tmateriale& other);

    QString nome = QStringLiteral("Mattoni pieni e malta di calce");
    qint16 retino = RetinoPredefinito;  // index into the hatch list
    double G = 40000.0;        // t/m2
    double E = 120000.0;       // t/m2
    double fbk = 600.0;        // t/m2
    double fvk = 6.0;          // t/m2
    double fvk0 = 6.0;         // t/m2
    double fk = 240.0;         // t/m2
    double Pesospec = 1.8;     // t/m3
    double duttil = 1.0;
    double gammaEmme = 2.5;
    qint32 tipoMuratura = 0;   // 1 irregular masonry, 0 regular
};

// The record's layout is shared by the project file and the default-materials
// file. The reader changes the record only when the whole record was read
// and every value is finite; otherwise the stream's status tells why.
QDataStream& operator<<(QDataStream& out, const Tmateriale& m);
QDataStream& operator>>(QDataStream& in, Tmateriale& m);
