/*
 * Saves and restores the reinforcement record as a plain run of fields, with no tag or version of
 * its own. The two operators must keep the same fields, order and types, because QDataStream
 * checks none of them.
 */
#include "model/tgeneraliordntc_marm.h"

#include <QDataStream>

#include <cmath>

TGeneraliOrdNTC_MArm::TGeneraliOrdNTC_MArm(QObject* parent)
    : QObject(parent)
{
}

QDataStream& operator<<(QDataStream& out, const TGeneraliOrdNTC_MArm& a)
{
    out << a.descrizione
        << a.tens_sner << a.diam_prin << a.diam_oriz << a.num_ferri << a.dist_fra
        << a.num_strati_vert
        << a.copriferro_vert << a.diam_vert << a.dist_vert << a.coeffRidResistenza;
    return out;
}

QDataStream& operator>>(QDataStream& in, TGeneraliOrdNTC_MArm& a)
{
    // Read aside and commit only a whole, sound record.
    QString descrizione;
    double tens_sner = 0, diam_prin = 0, diam_oriz = 0, num_ferri = 0, dist_fra = 0;
    qint32 num_strati_vert = 0;
    double copriferro_vert = 0, diam_vert = 0, dist_vert = 0, coeffRidResistenza = 0;

    in >> descrizione
       >> tens_sner >> diam_prin >> diam_oriz >> num_ferri >> dist_fra
       >> num_strati_vert
       >> copriferro_vert >> diam_vert >> dist_vert >> coeffRidResistenza;
    // This test must come before the one on the values: a number read past the end of the stream
    // comes back as 0, which is finite and would pass.
    if (in.status() != QDataStream::Ok)
        return in;

    for (double v : { tens_sner, diam_prin, diam_oriz, num_ferri, dist_fra,
                      copriferro_vert, diam_vert, dist_vert, coeffRidResistenza }) {
        if (!std::isfinite(v)) {
            // NaN and infinity are read like other doubles and leave the status Ok, so the refusal
            // has to be signalled here.
            in.setStatus(QDataStream::ReadCorruptData);
            return in;
        }
    }

    a.descrizione = descrizione;
    a.tens_sner = tens_sner;
    a.diam_prin = diam_prin;
    a.diam_oriz = diam_oriz;
    a.num_ferri = num_ferri;
    a.dist_fra = dist_fra;
    a.num_strati_vert = num_strati_vert;
    a.copriferro_vert = copriferro_vert;
    a.diam_vert = diam_vert;
    a.dist_vert = dist_vert;
    a.coeffRidResistenza = coeffRidResistenza;
    return in;
}
