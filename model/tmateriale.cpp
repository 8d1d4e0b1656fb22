/*
 * Copies a material and moves it to and from a QDataStream. Copy constructor and reader both end
 * in operator=, so a new field has to be added there as well as in the two stream operators, or it
 * is silently lost.
 */
#include "model/tmateriale.h"

#include <QDataStream>

#include <cmath>

Tmateriale::Tmateriale(QObject* parent)
    : QObject(parent)
{
}

Tmateriale::Tmateriale(const Tmateriale& other, QObject* parent)
    : QObject(parent)
{
    *this = other;
}

// QObject cannot be copied, so the values are assigned one by one and the base is left alone.
Tmateriale& Tmateriale::operator=(const Tmateriale& other)
{
    nome = other.nome;
    retino = other.retino;
    G = other.G;
    E = other.E;
    fbk = other.fbk;
    fvk = other.fvk;
    fvk0 = other.fvk0;
    fk = other.fk;
    Pesospec = other.Pesospec;
    duttil = other.duttil;
    gammaEmme = other.gammaEmme;
    tipoMuratura = other.tipoMuratura;
    return *this;
}

QDataStream& operator<<(QDataStream& out, const Tmateriale& m)
{
    out << m.nome << m.retino << m.G << m.E << m.fbk << m.fvk << m.fvk0 << m.fk
        << m.Pesospec << m.duttil << m.gammaEmme << m.tipoMuratura;
    return out;
}

QDataStream& operator>>(QDataStream& in, Tmateriale& m)
{
    // A stream that has already failed is left before a temporary material is built.
    if (in.status() != QDataStream::Ok)
        return in;

    // A record cut short or carrying a value the calculation cannot use must
    // not half-overwrite the material it is read into.
    Tmateriale letto;
    in >> letto.nome >> letto.retino >> letto.G >> letto.E >> letto.fbk >> letto.fvk
        >> letto.fvk0 >> letto.fk >> letto.Pesospec >> letto.duttil >> letto.gammaEmme
        >> letto.tipoMuratura;
    if (in.status() != QDataStream::Ok)
        return in;

    // Only the doubles need this test; retino and tipoMuratura are integers and cannot hold NaN or
    // infinity.
    for (double v : {letto.G, letto.E, letto.fbk, letto.fvk, letto.fvk0, letto.fk,
                     letto.Pesospec, letto.duttil, letto.gammaEmme}) {
        if (!std::isfinite(v)) {
            in.setStatus(QDataStream::ReadCorruptData);
            return in;
        }
    }
    m = letto;
    return in;
}
