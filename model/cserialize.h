#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

class MainWindow;
class QByteArray;
class QDataStream;
class QGraphicsItem;
class QRectF;
class Scene;
struct ProgettoLetto;

// What the reading of an item tree carries from record to record.
struct LetturaElementi {
    // Items a file may make, grips and labels included; far beyond any
    // building with its underlays, it keeps a forged file from exhausting
    // memory and from holding the window for more than about a minute.
    static constexpr qint64 massimoElementi = 2000000;
    // Walls, strips and load polygons, which make each a name label, and
    // texts: a text item with a document of its own is by far the dearest
    // item to build. On one core these take about a minute, some fifty
    // times the walls of a big building.
    static constexpr qint64 massimoEtichettati = 150000;
    // Deepest nesting of item records; an imported drawing needs about six.
    static constexpr int massimaProfondita = 64;

    int versione = 103;
    // Makes the snap grips of imported lines and paths; none without it.
    Scene* scena = nullptr;
    // Inside an imported drawing: its line records are gathered into runs.
    int dentroDisegno = 0;
    qint64 elementiRestanti = massimoElementi;
    qint64 etichettatiRestanti = massimoEtichettati;
    int profondita = 0;
};

// The project file ".pltw": a big-endian Qt data stream holding the sheet,
// the camera, the general data and switches, the colour scale, the graphic
// parameters, the reinforcement data, the materials and the item trees of
// the foundation floor and of every live floor, followed by a trailing
// block of the settings that the plain layout leaves out. No state: every
// operation is static.
class CSerialize
{
public:
    static constexpr quint32 numeroMagico = 0xA0B0C0D0u;
    static constexpr qint32 versioneScritta = 103;
    static constexpr qint32 versioneMinima = 100;
    static constexpr int versioneFlusso = 17;  // QDataStream::Qt_5_6

    // The trailing block after the floors: marker, layout number and byte
    // length, then C1, C2, Copriferro, tensioneCalcolo, moduloElastico,
    // gammaEOrd and Snellezza of the general data, primoPianoInterrato of the
    // ordinary-masonry engine, the count of the floors written and their
    // `interrato` flags in file order. A reader of the plain layout stops
    // before it; a later layout may append fields, which this one skips.
    static constexpr quint32 marcaCoda = 0x504C5458u;  // "PLTX"
    static constexpr qint32 versioneCoda = 1;

    enum class Esito {
        Letto,        // the window holds the file's project
        NonApribile,  // the file cannot be opened; nothing changed
        NonValido,    // not a readable project file; nothing changed
    };

    // Writes the window's project; false when the file could not be written
    // whole, in which case a file already there keeps its old content.
    // A building plan spans metres, not the universe: a damaged file can
    // hold any finite coordinate, and Qt's views and scroll bars overflow
    // their integer arithmetic on extents far beyond this (1000 km). The one
    // range of the whole program: the reader refuses a tree beyond it, and
    // what the import builds and the export writes stays inside it.
    static constexpr double estensioneMassima = 1e8;  // cm
    // Whether the item and everything under it lie within the range, in
    // scene coordinates.
    static bool entroEstensione(const QGraphicsItem* item);
    static bool entroEstensione(const QRectF& r);

    static bool saveGraphics(QString fileName, MainWindow* window);

    // Reads the file into the window that owns `scene`. The whole file is
    // read and checked first; the window's project is replaced only when
    // every record was read, and is left untouched otherwise.
    static bool loadGraphics(QString fileName, Scene* scene);
    static Esito leggiProgetto(const QString& fileName, Scene* scene);
    // The same from the bytes of a file.
    static Esito leggiDati(const QByteArray& dati, Scene* scene);

    // One item record with its saved children, and its payload alone.
    static void serializeGraphics(QGraphicsItem* item, QDataStream& stream);
    static void SerializeTypeOut(QGraphicsItem* item, QDataStream& stream);

    // Reads one item record with its children; `item` receives the new item
    // tree, or none for a record of a type the program does not keep. False
    // (with `item` null and the stream's status set) for a damaged record.
    static bool deSerializeGraphics(QGraphicsItem*& item, QDataStream& stream, LetturaElementi& contesto);
    // Reads the type number and the payload and builds the item without a
    // parent.
    static bool SerializeTypeIn(QGraphicsItem*& item, QDataStream& stream, LetturaElementi& contesto);

    // The children saved with an item, in child order: walls, strips and load
    // polygons unless deleted, any other child unless hidden itself.
    static QList<QGraphicsItem*> childVisibleItems(QGraphicsItem* item);

    // The version of the file being read, from its header on.
    static int version;

private:
    static bool leggiTutto(const QByteArray& dati, Scene* scene, ProgettoLetto& progetto);
    static void applica(ProgettoLetto& progetto, Scene* scene);
};
