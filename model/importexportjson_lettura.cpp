// Reading a JSON project description into a ProgettoJson, with every check
// made before the window is touched. A missing key or a value of another
// JSON type reads as the default of its kind; what the rest of the program
// cannot take is replaced here and listed, or refuses the file.

#include "model/importexportjson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>

#include <climits>
#include <cmath>

namespace {

double numero(const QJsonObject& o, const char* chiave)
{
    const QJsonValue v = o.value(QLatin1String(chiave));
    return v.isDouble() ? v.toDouble() : 0.0;
}

// A number with a fractional part, or one no int can hold, reads as 0.
int intero(const QJsonObject& o, const char* chiave)
{
    const QJsonValue v = o.value(QLatin1String(chiave));
    if (!v.isDouble())
        return 0;
    const double d = v.toDouble();
    if (d != std::trunc(d) || d < double(INT_MIN) || d > double(INT_MAX))
        return 0;
    return int(d);
}

QString testo(const QJsonObject& o, const char* chiave)
{
    const QJsonValue v = o.value(QLatin1String(chiave));
    return v.isString() ? v.toString() : QString();
}

// Only the string "true" counts: the JSON literal does not.
bool flag(const QJsonObject& o, const char* chiave)
{
    const QJsonValue v = o.value(QLatin1String(chiave));
    return v.isString() && v.toString() == QLatin1String("true");
}

QJsonObject oggetto(const QJsonObject& o, const char* chiave)
{
    return o.value(QLatin1String(chiave)).toObject();
}

QJsonArray array(const QJsonObject& o, const char* chiave)
{
    return o.value(QLatin1String(chiave)).toArray();
}

// An element that is not an object still gives one item, all defaults.
QJsonObject elemento(const QJsonValue& v)
{
    return v.toObject();
}

QString malta(int tipo)
{
    switch (tipo) {
    case 1:
        return QStringLiteral("M2.5");
    case 2:
        return QStringLiteral("M5");
    case 3:
        return QStringLiteral("M10");
    case 4:
        return QStringLiteral("M15");
    case 5:
        return QStringLiteral("M20");
    default:
        return QStringLiteral("M25");
    }
}

bool entroLimite(double v)
{
    return std::isfinite(v) && std::fabs(v) <= ImportExportJSON::limiteCoordinate;
}

bool entroLimite(QPointF p)
{
    return entroLimite(p.x()) && entroLimite(p.y());
}

// Whole centimetres, truncated toward zero, of a length already turned from
// metres into centimetres: the binary noise of that product is rounded away
// first (to 1e-6 cm), so 4.6 m (100 x 4.6 = 459.99999999999994) is 460 cm
// wherever the building stands. Within the coordinate limit the product by
// 1e6 stays well inside the exact integers of a double.
double centimetriInteri(double cm)
{
    return std::trunc(std::round(cm * 1e6) / 1e6);
}

class Lettore
{
public:
    Lettore(const ProgettoJson::StatoFinestra& stato, ProgettoJson& progetto, QString& motivo)
        : stato(stato), p(progetto), motivo(motivo)
    {
    }

    bool leggi(const QJsonObject& radice);

private:
    bool addebita(qint64 elementi);
    bool rifiuta(const QString& perche);
    void leggiGenerali(const QJsonObject& o);
    void leggiGrafico(const QJsonObject& o);
    bool leggiMateriali(const QJsonArray& a);
    bool leggiSetto(const QJsonObject& o, bool conCarichi, ProgettoJson::Setto& s, const QString& dove);
    bool leggiCarico(const QJsonObject& o, ProgettoJson::Carico& c, const QString& dove);
    void verificaMateriali();

    static QString tr(const char* s) { return ImportExportJSON::tr(s); }

    const ProgettoJson::StatoFinestra& stato;
    ProgettoJson& p;
    QString& motivo;
    qint64 restanti = ImportExportJSON::massimoElementi;
};

bool Lettore::addebita(qint64 elementi)
{
    restanti -= elementi;
    return restanti >= 0 || rifiuta(tr("Il file descrive troppi elementi."));
}

bool Lettore::rifiuta(const QString& perche)
{
    motivo = perche;
    return false;
}

bool Lettore::leggi(const QJsonObject& radice)
{
    if (flag(radice, "MurArm"))
        p.tipoStruttura = 1;
    else
        p.tipoStruttura = flag(radice, "MurDebArm") ? 0 : 2;

    leggiGenerali(oggetto(radice, "GenOrdNTE"));
    leggiGrafico(oggetto(radice, "ParametriGrafico"));
    if (!leggiMateriali(array(radice, "ArrayMateriali")))
        return false;

    // Walls, strips and polygons: the item itself, six grips and a name
    // label; a floor and its three markers; a polygon, its label and one
    // grip per vertex.
    constexpr qint64 elementiSetto = 8;
    constexpr qint64 elementiPiano = 4;

    const QJsonArray fondazioni = array(radice, "ArrayFondazioni");
    if (!addebita(qint64(fondazioni.size()) * elementiSetto))
        return false;
    p.fondazioni.resize(fondazioni.size());
    for (int i = 0; i < fondazioni.size(); ++i) {
        if (!leggiSetto(elemento(fondazioni.at(i)), false, p.fondazioni[i], tr("Fondazione %1").arg(i + 1)))
            return false;
    }

    const QJsonArray piani = array(radice, "ArrayPiani");
    if (!addebita(qint64(piani.size()) * elementiPiano))
        return false;
    p.piani.resize(piani.size());
    bool conSetti = false;
    for (int i = 0; i < piani.size(); ++i) {
        const QJsonObject o = elemento(piani.at(i));
        ProgettoJson::Piano& piano = p.piani[i];
        piano.nome = testo(o, "descriz");
        piano.quota = numero(o, "quota");
        const QJsonArray setti = array(o, "ArraySetti");
        if (!addebita(qint64(setti.size()) * elementiSetto))
            return false;
        piano.setti.resize(setti.size());
        for (int k = 0; k < setti.size(); ++k) {
            if (!leggiSetto(elemento(setti.at(k)), true, piano.setti[k],
                            tr("Piano %1, setto %2").arg(i + 1).arg(k + 1)))
                return false;
        }
        conSetti = conSetti || !setti.isEmpty();
    }
    // Importing would delete every floor and leave none to work on.
    if (!conSetti)
        return rifiuta(tr("Nessun piano del file contiene setti."));

    verificaMateriali();
    return true;
}

void Lettore::leggiGenerali(const QJsonObject& o)
{
    TGeneraliOrdNTE& g = p.generali;
    const TGeneraliOrdNTE predefiniti;

    // The zone travels in "Descriz" as a number; a text there is the
    // description and carries no zone.
    g.Descriz = testo(o, "Descriz");
    const int zona = intero(o, "Descriz") - 1;
    if (zona >= 1 && zona <= 5) {
        g.zona = zona;
    } else {
        g.zona = predefiniti.zona;
        p.correzioni << tr("Zona sismica assente o fuori dall'intervallo 1-5: usata la zona %1.").arg(g.zona);
    }

    g.Ti = numero(o, "Ti");
    const int suolo = intero(o, "catSuolo");
    if (suolo >= 1 && suolo <= 5) {
        g.catSuolo = suolo;
    } else {
        g.catSuolo = predefiniti.catSuolo;
        p.correzioni << tr("Categoria di suolo %1 fuori dall'intervallo 1-5: usata la categoria %2.")
                            .arg(suolo)
                            .arg(g.catSuolo);
    }
    g.fs = numero(o, "fs");
    g.psi = numero(o, "psi");
    g.rappBH = numero(o, "rappBH");
    g.gammaEOrd = numero(o, "gammaEOrd");
    g.gammaMord = numero(o, "gammaMord");
    g.Copriferro = numero(o, "Copriferro");
    g.Snellezza = numero(o, "Snellezza");
    g.tensioneCalcolo = numero(o, "tensioneCalcolo");
    g.moduloElastico = numero(o, "moduloElastico");
    g.psiVento = numero(o, "psiVento");
    g.viscosita = numero(o, "viscosita");
    g.PresVento = numero(o, "PresVento");
    g.classeMalta = malta(intero(o, "tipoMalta"));
    g.C1 = numero(o, "C1");
    g.C2 = numero(o, "C2");
    g.agMax = numero(o, "agMax");
    g.f0 = numero(o, "f0");
    g.tcInizio = numero(o, "tcInizio");
    g.st = numero(o, "st");
    g.agMaxSLE = numero(o, "agMaxSLE");
    g.f0SLE = numero(o, "f0SLE");
    g.tcInizioSLE = numero(o, "tcInizioSLE");
    g.sismaVerticale = intero(o, "sismaVerticale");
    const int calcolo = intero(o, "tipoCalcolo");
    if (calcolo == 1 || calcolo == 2) {
        g.tipoCalcolo = calcolo;
    } else {
        g.tipoCalcolo = predefiniti.tipoCalcolo;
        p.correzioni << tr("Tipo di calcolo %1 diverso da 1 e da 2: usato il tipo %2.").arg(calcolo).arg(g.tipoCalcolo);
    }
}

void Lettore::leggiGrafico(const QJsonObject& o)
{
    const double scala = numero(o, "Scaladis");
    p.conScala = scala >= ImportExportJSON::scalaMinima && scala <= ImportExportJSON::scalaMassima;
    if (p.conScala) {
        p.scalaDisegno = scala;
    } else {
        p.scalaDisegno = stato.scalaDisegno;
        p.correzioni << tr("Scala di disegno %1 fuori dall'intervallo da 0.1 a 10000: mantenuta la scala %2.")
                            .arg(scala)
                            .arg(stato.scalaDisegno);
    }

    // The paper's size is given at the scale in force after the import.
    const double larghezza = numero(o, "LargFoglio") * p.scalaDisegno;
    const double altezza = numero(o, "AltFoglio") * p.scalaDisegno;
    p.conDimensioniFoglio = larghezza > 0.0 && altezza > 0.0 && entroLimite(larghezza) && entroLimite(altezza);
    if (p.conDimensioniFoglio) {
        p.larghezzaFoglio = larghezza;
        p.altezzaFoglio = altezza;
    } else {
        p.correzioni << tr("Dimensioni del foglio nulle, negative o troppo grandi: mantenuto il foglio attuale.");
    }

    const QPointF angolo(numero(o, "XFoglio"), -numero(o, "YFoglio"));
    p.conPosizioneFoglio = entroLimite(angolo);
    if (p.conPosizioneFoglio)
        p.posizioneFoglio = angolo;
    else
        p.correzioni << tr("Posizione del foglio troppo lontana: mantenuta la posizione attuale.");

    const double intervallo = numero(o, "Intgriglia") * 100.0;
    // Below 1 cm the sheet cannot draw its grid.
    p.conIntervallo = intervallo >= 1.0 && entroLimite(intervallo);
    if (p.conIntervallo)
        p.intervallo = intervallo;
    else
        p.correzioni << tr("Intervallo della griglia %1 cm fuori misura: mantenuto l'intervallo attuale.")
                            .arg(intervallo);
}

bool Lettore::leggiMateriali(const QJsonArray& a)
{
    if (!addebita(a.size()))
        return false;
    if (a.isEmpty()) {
        // The wall dialog would have no material to offer.
        if (stato.materiali <= 0)
            return rifiuta(tr("Né il file né il progetto contengono materiali."));
        p.correzioni << tr("Nessun materiale nel file: mantenuti i materiali del progetto.");
        return true;
    }
    p.materiali.reserve(size_t(a.size()));
    for (const QJsonValue& v : a) {
        const QJsonObject o = elemento(v);
        auto m = std::make_unique<Tmateriale>();
        m->G = numero(o, "G");
        m->E = numero(o, "E");
        m->fbk = numero(o, "fbk");
        m->fvk = numero(o, "ftk");
        m->fvk0 = m->fvk;
        m->fk = numero(o, "fmk");
        m->Pesospec = numero(o, "Pesospec");
        m->nome = testo(o, "nome");
        m->duttil = numero(o, "duttil");
        m->gammaEmme = numero(o, "gammaEmme");
        m->tipoMuratura = intero(o, "tipoMuratura") != 0 ? 1 : 0;
        // At most 16; smaller values, negative ones too, as they are, within
        // what the record can hold.
        m->retino = qint16(qBound(-32768, intero(o, "retino"), 16));
        p.materiali.push_back(std::move(m));
    }
    return true;
}

bool Lettore::leggiSetto(const QJsonObject& o, bool conCarichi, ProgettoJson::Setto& s, const QString& dove)
{
    s.Ly = numero(o, "Ly");
    s.Lx = numero(o, "Lx");
    s.Lz = numero(o, "Lz");
    s.angolo = -numero(o, "angolo");
    s.Xg = numero(o, "Xg");
    s.Yg = numero(o, "Yg");
    if (conCarichi)
        s.risega = numero(o, "risega");
    s.PrPermanente = numero(o, "PrPermanente");
    s.PrEsercizio = numero(o, "PrEsercizio");
    if (conCarichi) {
        s.ForzaSuperioreSpingente = numero(o, "ForzaSuperioreSpingente");
        s.ForzaSuperioreResistente = numero(o, "ForzaSuperioreResistente");
    }
    s.NumMat = intero(o, "NumMat");
    if (conCarichi) {
        s.vincolo = intero(o, "vincolo") == 1 ? 1 : 2;
        s.esterno = flag(o, "esterno");
    } else {
        // What the empty constructor leaves in a strip.
        s.vincolo = 0;
    }

    // The axis: from the centre, half the length each way along the stored
    // angle; the first end lies toward "angolo" with Y up.
    s.semiLarghezza = s.Ly * 0.5 * 100.0;
    const double meta = s.Lx * 0.5 * 100.0;
    const QPointF centro(100.0 * s.Xg, -100.0 * s.Yg);
    const QPointF direzione(std::cos(s.angolo), std::sin(s.angolo));
    s.estremo1 = centro + meta * direzione;
    s.estremo2 = centro - meta * direzione;
    if (!entroLimite(s.semiLarghezza) || !entroLimite(meta) || !entroLimite(s.estremo1) || !entroLimite(s.estremo2))
        return rifiuta(tr("%1: posizione o dimensioni fuori misura.").arg(dove));

    if (!conCarichi)
        return true;
    const QJsonArray carichi = array(o, "ArrayCarichi");
    s.carichi.resize(carichi.size());
    for (int i = 0; i < carichi.size(); ++i) {
        if (!leggiCarico(elemento(carichi.at(i)), s.carichi[i], tr("%1, carico %2").arg(dove).arg(i + 1)))
            return false;
    }
    return true;
}

bool Lettore::leggiCarico(const QJsonObject& o, ProgettoJson::Carico& c, const QString& dove)
{
    c.PesoProprio = numero(o, "PesoProprio");
    c.CarichiPerm = numero(o, "CarichiPerm");
    c.CarichiEser = numero(o, "CarichiEser");
    const int rosso = intero(o, "colore.r");
    const int blu = intero(o, "colore.b");
    const int verde = intero(o, "colore.g");
    c.colore = QColor(qBound(0, rosso, 255), qBound(0, verde, 255), qBound(0, blu, 255), 255);
    c.psiVento = numero(o, "psiVento");
    c.psiSisma = numero(o, "psiSisma");
    c.Descrizione = testo(o, "Descrizione");

    const QJsonArray vertici = array(o, "ArrayVertici");
    if (!addebita(2 + qint64(vertici.size())))
        return false;
    c.vertici.reserve(vertici.size());
    for (const QJsonValue& v : vertici) {
        const QJsonObject punto = elemento(v);
        const double x = 100.0 * numero(punto, "x");
        const double y = -100.0 * numero(punto, "y");
        if (!entroLimite(x) || !entroLimite(y))
            return rifiuta(tr("%1: vertice fuori misura.").arg(dove));
        // Whole centimetres, truncated toward zero.
        c.vertici.append(QPointF(centimetriInteri(x), centimetriInteri(y)));
    }
    return true;
}

void Lettore::verificaMateriali()
{
    const int materiali = p.materiali.empty() ? stato.materiali : int(p.materiali.size());
    int fuori = 0;
    const auto verifica = [&](ProgettoJson::Setto& s) {
        if (s.NumMat >= 0 && s.NumMat < materiali)
            return;
        s.NumMat = 0;
        ++fuori;
    };
    for (ProgettoJson::Setto& s : p.fondazioni)
        verifica(s);
    for (ProgettoJson::Piano& piano : p.piani) {
        for (ProgettoJson::Setto& s : piano.setti)
            verifica(s);
    }
    if (fuori > 0)
        p.correzioni << tr("%1 setti o fondazioni indicano un materiale che non esiste: usato il primo materiale.")
                            .arg(fuori);
}

}  // namespace

bool ImportExportJSON::interpreta(const QByteArray& dati, const ProgettoJson::StatoFinestra& stato,
                                  ProgettoJson& progetto, QString& motivo)
{
    if (dati.size() > massimoFile) {
        motivo = tr("Il file supera i %1 MB.").arg(massimoFile >> 20);
        return false;
    }
    // The text ends at its first NUL byte, if it has one.
    const int fine = dati.indexOf('\0');
    const QByteArray testo = fine < 0 ? dati : dati.left(fine);

    QJsonParseError errore;
    const QJsonDocument documento = QJsonDocument::fromJson(testo, &errore);
    if (errore.error != QJsonParseError::NoError) {
        motivo = tr("Testo JSON non valido alla posizione %1: %2.").arg(errore.offset).arg(errore.errorString());
        return false;
    }
    if (!documento.isObject()) {
        motivo = tr("Il documento JSON non è un oggetto.");
        return false;
    }
    return Lettore(stato, progetto, motivo).leggi(documento.object());
}
