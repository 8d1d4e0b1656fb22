#pragma once

#include <QObject>
#include <QString>

class QDataStream;

// Reinforcement data of reinforced masonry, read by the formwork-block
// calculation too.
class TGeneraliOrdNTC_MArm : public QObject
{
    Q_OBJECT

public:
    explicit TGeneraliOrdNTC_MArm(QObject* parent = nullptr);

    QString descrizione;
    double tens_sner = 4500.0;      // daN/cm2
    double diam_prin = 16.0;        // mm
    double diam_oriz = 8.0;         // mm
    double num_ferri = 2.0;         // bars per layer
    double dist_fra = 0.4;          // m
    qint32 num_strati_vert = 2;     // 1 or 2 rows
    double copriferro_vert = 0.03;  // m
    double diam_vert = 12.0;        // mm
    double dist_vert = 0.25;        // m
    double coeffRidResistenza = 0.8;
};

QDataStream& operator<<(QDataStream& out, const TGeneraliOrdNTC_MArm& a);
QDataStream& operator>>(QDataStream& in, TGeneraliOrdNTC_MArm& a);
