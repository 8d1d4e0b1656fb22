/*
 * Builds the general data record and moves it to and from a QDataStream. The stream order differs
 * from the declaration order, so it is the two operators that must agree with each other, field by
 * field and type by type. Fields they do not list, such as Ti, C1, C2 and the spectrum values,
 * keep what the object already holds when a record is read.
 */
#include "model/tgeneraliordnte.h"

#include <QDataStream>

#include <cmath>

TGeneraliOrdNTE::TGeneraliOrdNTE(QObject* parent)
    : QObject(parent)
    , classeMalta(QStringLiteral("M20"))
{
}

QDataStream& operator<<(QDataStream& out, const TGeneraliOrdNTE& g)
{
    out << g.Descriz
        << g.agMax << g.agMaxSLE
        << g.f0 << g.f0SLE
        << g.tcInizio << g.tcInizioSLE
        << g.st << g.fs << g.viscosita << g.psi << g.rappBH << g.gammaMord
        << g.PresVento << g.psiVento
        << g.tipoCalcolo << g.vincolati << g.sismaVerticale
        << g.zona << g.catSuolo
        << g.classeMalta;
    return out;
}

QDataStream& operator>>(QDataStream& in, TGeneraliOrdNTE& g)
{
    // Everything goes to temporaries first: a short or damaged stream must
    // leave the project's general data as they were.
    QString descriz, classeMalta;
    double agMax = 0, agMaxSLE = 0, f0 = 0, f0SLE = 0, tcInizio = 0, tcInizioSLE = 0;
    double st = 0, fs = 0, viscosita = 0, psi = 0, rappBH = 0, gammaMord = 0;
    double presVento = 0, psiVento = 0;
    // These are qint32 like the members, so reader and writer use the same four bytes for each.
    qint32 tipoCalcolo = 0, sismaVerticale = 0, zona = 0, catSuolo = 0;
    bool vincolati = false;

    in >> descriz
       >> agMax >> agMaxSLE
       >> f0 >> f0SLE
       >> tcInizio >> tcInizioSLE
       >> st >> fs >> viscosita >> psi >> rappBH >> gammaMord
       >> presVento >> psiVento
       >> tipoCalcolo >> vincolati >> sismaVerticale
       >> zona >> catSuolo
       >> classeMalta;
    if (in.status() != QDataStream::Ok)
        return in;

    // A non-finite value would flow straight into the spectra and every
    // stored result; treat it as a damaged stream.
    for (double v : { agMax, agMaxSLE, f0, f0SLE, tcInizio, tcInizioSLE, st, fs,
                      viscosita, psi, rappBH, gammaMord, presVento, psiVento }) {
        if (!std::isfinite(v)) {
            // Setting the status tells the caller that the record was refused, since the read
            // itself succeeded.
            in.setStatus(QDataStream::ReadCorruptData);
            return in;
        }
    }

    // From here on nothing can fail, so g is either replaced in all its stored fields or not
    // touched.
    g.Descriz = descriz;
    g.agMax = agMax;
    g.agMaxSLE = agMaxSLE;
    g.f0 = f0;
    g.f0SLE = f0SLE;
    g.tcInizio = tcInizio;
    g.tcInizioSLE = tcInizioSLE;
    g.st = st;
    g.fs = fs;
    g.viscosita = viscosita;
    g.psi = psi;
    g.rappBH = rappBH;
    g.gammaMord = gammaMord;
    g.PresVento = presVento;
    g.psiVento = psiVento;
    g.tipoCalcolo = tipoCalcolo;
    g.vincolati = vincolati;
    g.sismaVerticale = sismaVerticale;
    g.zona = zona;
    g.catSuolo = catSuolo;
    g.classeMalta = classeMalta;
    return in;
}
