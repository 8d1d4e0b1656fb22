/*
 * Turns the window's graphic settings and colour scale into bytes and back. The graphic bytes also
 * serve the dialog as a snapshot, compared before and after to learn whether anything changed.
 * Each reader first goes over the bytes to check length, types and ranges, and then hands a fresh
 * stream to the window's own loader. applicaGrafico does not bring the scene in line with the
 * flags it loads, so applicaFlagGrafici has to follow it.
 */
#include "dialogs/project/fileimpostazioni.h"

#include <QColor>
#include <QDataStream>
#include <QPointF>
#include <QRectF>
#include <QTransform>

#include <cmath>

#include "app/mainwindow.h"
#include "editor/scene.h"
#include "engine/pxcalcoliordinaria.h"
#include "model/cserialize.h"
#include "model/customgraphicfloor.h"
#include "model/gridrect.h"
#include "model/letturacontrollata.h"

using LetturaControllata::Campo;

const QString FileImpostazioni::nomeGrafico = QStringLiteral("grafico.pltcfg");
const QString FileImpostazioni::nomeColori = QStringLiteral("colori.pltcfg");

namespace {

// The scale, a double of 8 bytes, and ten flags of one byte each. The sheet adds 16 for the
// position, 32 for the rectangle and 8 each for interval and scale: 18 + 64 = 82, which is
// byteGrafico.
constexpr int byteBloccoGrafico = 18;

bool positivoFinito(double v)
{
    return std::isfinite(v) && v > 0.0;
}

}  // namespace

QByteArray FileImpostazioni::datiGrafico(MainWindow& w)
{
    QByteArray dati;
    QDataStream out(&dati, QIODevice::WriteOnly);
    w.saveParametriGrafico(out);
    // Same order as the reads in applicaGrafico. The stream carries no tags, so a change here must
    // be made there and in byteGrafico too.
    out << w.foglio->pos() << w.foglio->rect() << w.foglio->intervallo << w.foglio->scale();
    return dati;
}

QByteArray FileImpostazioni::datiColori(MainWindow& w)
{
    QByteArray dati;
    QDataStream out(&dati, QIODevice::WriteOnly);
    w.saveColors(out);
    return dati;
}

bool FileImpostazioni::applicaGrafico(const QByteArray& dati, MainWindow& w, QString& errore)
{
    if (dati.size() != byteGrafico) {
        errore = QStringLiteral("il file deve essere lungo %1 byte, non %2").arg(byteGrafico).arg(dati.size());
        return false;
    }
    QDataStream s(dati);
    // Measures the block field by field, one double and ten flags; the read of scala that follows
    // counts on the stream still standing at the first byte.
    const qint64 blocco = LetturaControllata::misura(
        s, {Campo::Reale, Campo::Bool, Campo::Bool, Campo::Bool, Campo::Bool, Campo::Bool, Campo::Bool, Campo::Bool,
            Campo::Bool, Campo::Bool, Campo::Bool});
    double scala = 0.0;
    if (blocco != byteBloccoGrafico || !LetturaControllata::leggi(s, scala)) {
        errore = QStringLiteral("i parametri grafici sono incompleti");
        return false;
    }
    s.skipRawData(byteBloccoGrafico - 8);
    QPointF posizione;
    QRectF rettangolo;
    double intervallo = 0.0, scalaFoglio = 0.0;
    if (!LetturaControllata::leggi(s, posizione) || !LetturaControllata::leggi(s, rettangolo)
        || !LetturaControllata::leggi(s, intervallo) || !LetturaControllata::leggi(s, scalaFoglio)) {
        errore = QStringLiteral("i dati del foglio sono incompleti o non finiti");
        return false;
    }
    // Written as a negated range so that a NaN, for which both comparisons are false, is refused
    // too.
    if (!(scala >= scalaMinima && scala <= scalaMassima)) {
        errore = QStringLiteral("la scala del disegno 1:%1 non è ammessa").arg(scala);
        return false;
    }
    if (!positivoFinito(rettangolo.width()) || !positivoFinito(rettangolo.height()) || !positivoFinito(intervallo)
        || !positivoFinito(scalaFoglio)) {
        errore = QStringLiteral("il foglio ha dimensioni, griglia o scala non positive");
        return false;
    }
    // The dialog that writes the file takes no other grid; and the sheet
    // lies in the plan's range, as a project holding it must to reopen.
    if (!(intervallo >= intervalloMinimo && intervallo <= intervalloMassimo)) {
        errore = QStringLiteral("l'intervallo della griglia %1 cm non è compreso fra %2 e %3 cm")
                     .arg(intervallo)
                     .arg(intervalloMinimo)
                     .arg(intervalloMassimo);
        return false;
    }
    // Where the item puts its rectangle in the scene: scaled about its origin, then moved. A
    // rectangle from (0, -2970) to (2100, 0) at scale 2 and position (500, 0) covers x from 500 to
    // 4700 and y from -5940 to 0.
    const QRectF inScena = QTransform::fromScale(scalaFoglio, scalaFoglio)
                               .mapRect(rettangolo)
                               .translated(posizione);
    if (!CSerialize::entroEstensione(inScena)) {
        errore = QStringLiteral("il foglio si estende oltre %1 km dall'origine")
                     .arg(CSerialize::estensioneMassima / 100000.0);
        return false;
    }

    // Checked whole: the window's own reader takes the block.
    QDataStream bloccoGrafico(dati.left(byteBloccoGrafico));
    w.loadParametriGrafico(bloccoGrafico);
    w.foglio->setPos(posizione);
    w.foglio->intervallo = intervallo;
    w.foglio->setScale(scalaFoglio);
    w.foglio->setRect(rettangolo);
    return true;
}

bool FileImpostazioni::applicaColori(const QByteArray& dati, MainWindow& w, QString& errore)
{
    // Six entries of 19 bytes: a QColor streams as 11, one for the spec and five 16-bit values,
    // and the threshold as 8. 6 * 19 = 114.
    if (dati.size() != byteColori) {
        errore = QStringLiteral("il file deve essere lungo %1 byte, non %2").arg(byteColori).arg(dati.size());
        return false;
    }
    QDataStream s(dati);
    double precedente = 0.0;
    for (int i = 0; i < 6; ++i) {
        QColor colore;
        double soglia = 0.0;
        if (!LetturaControllata::leggi(s, colore) || !LetturaControllata::leggi(s, soglia)) {
            errore = QStringLiteral("la voce %1 della scala è danneggiata").arg(i + 1);
            return false;
        }
        // The program itself only ever sets RGB colours.
        if (colore.spec() != QColor::Rgb) {
            errore = QStringLiteral("il colore della voce %1 non è un colore RGB").arg(i + 1);
            return false;
        }
        // Equal neighbours are refused as well: 0.5, 0.8, 0.8 stops at the third entry. The first
        // entry is held to the range alone.
        if (!(soglia >= sogliaMinima && soglia <= sogliaMassima) || (i > 0 && soglia <= precedente)) {
            errore = QStringLiteral("le soglie devono crescere fra %1 e %2").arg(sogliaMinima).arg(sogliaMassima);
            return false;
        }
        precedente = soglia;
    }
    // The checks used up the first stream; loadColors needs one that starts at byte 0.
    QDataStream scala(dati);
    w.loadColors(scala);
    return true;
}

void FileImpostazioni::applicaFlagGrafici(MainWindow& w)
{
    w.foglio->setEnabled(!w.bloccoFoglio);
    // A disabled item still swallows mouse events; accepting no button as well lets clicks on a
    // locked sheet reach what lies beneath it.
    w.foglio->setAcceptedMouseButtons(w.bloccoFoglio ? Qt::NoButton : Qt::AllButtons);
    if (w.pianoFondazioni) {
        w.pianoFondazioni->setEnabled(!w.bloccoFondazioni);
        w.pianoFondazioni->visibile = w.vediFondazioni;
        w.pianoFondazioni->setVisible(w.vediFondazioni);
    }
    w.scene->bloccaElementiGrafici(!w.bloccoElementiGrafici);
    w.scene->AggiornaVisibilitaNumeri();
    w.scene->update();
}
