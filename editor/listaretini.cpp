/*
 * Maps a hatch index to a name and a fill brush, and keeps both in a combo box. One numbering runs
 * through the code: solid, tiles, Qt styles, then the two gradients, so the range constants and
 * the order of the tests must agree. Filling the combo builds the entries in index order; a lookup
 * reads the brush back from there and builds a new one when the combo has none to give.
 */
#include "editor/listaretini.h"

#include "editor/brushcombobox.h"
#include "editor/combobrushdelegate.h"
#include "model/tmateriale.h"

#include <QBitmap>
#include <QComboBox>
#include <QLinearGradient>
#include <QRadialGradient>
#include <QString>

// The tiles live in a static library, whose resources are registered only
// on request. Kept at global scope: the macro declares the registration
// function, which must have external linkage.
static void registraRisorseRetini()
{
    // The static local runs the registration once, when the first tile is asked for; later calls
    // find it done.
    static const bool registrate = [] {
        Q_INIT_RESOURCE(patterns);
        return true;
    }();
    Q_UNUSED(registrate);
}

namespace {

constexpr int PrimoTassello = 1;    // entries 1 .. 39 use tiles A2 .. A40
constexpr int UltimoTassello = 39;
constexpr int PrimoStileQt = 40;    // entries 40 .. 53 are Qt's own styles

struct StileQt {
    const char* testo;
    Qt::BrushStyle stile;
};

const StileQt stiliQt[] = {
    {"Dense1Pattern", Qt::Dense1Pattern},
    {"Dense2Pattern", Qt::Dense2Pattern},
    {"Dense3Pattern", Qt::Dense3Pattern},
    {"Dense4Pattern", Qt::Dense4Pattern},
    {"Dense5Pattern", Qt::Dense5Pattern},
    {"Dense6Pattern", Qt::Dense6Pattern},
    {"Dense7Pattern", Qt::Dense7Pattern},
    {"NoBrush", Qt::NoBrush},
    {"HorPattern", Qt::HorPattern},
    {"VerPattern", Qt::VerPattern},
    {"CrossPattern", Qt::CrossPattern},
    {"BDiagPattern", Qt::BDiagPattern},
    {"FDiagPattern", Qt::FDiagPattern},
    {"DiagCrossPattern", Qt::DiagCrossPattern},
};
constexpr int NumeroStiliQt = int(sizeof(stiliQt) / sizeof(stiliQt[0]));
// With 14 styles from 40 on, the gradients land on 54 and 55. Another style shifts both, and the
// assertion below then stops the build until NumeroRetini agrees.
constexpr int Lineare = PrimoStileQt + NumeroStiliQt;   // 54
constexpr int Radiale = Lineare + 1;                    // 55
static_assert(Radiale + 1 == NumeroRetini, "the hatch list has 56 entries");

bool nellaLista(int indice)
{
    return indice >= 0 && indice < NumeroRetini;
}

// Expects an index inside the list: each test relies on those above it, and whatever is left
// counts as the radial gradient.
QString testoRetino(int indice)
{
    if (indice == 0)
        return QStringLiteral("SolidPattern");
    if (indice <= UltimoTassello)
        return QStringLiteral("Retino %1").arg(indice + 1);
    if (indice < Lineare)
        return QString::fromLatin1(stiliQt[indice - PrimoStileQt].testo);
    if (indice == Lineare)
        return QStringLiteral("LinearGradientPattern");
    return QStringLiteral("RadialGradientPattern");
}

QBrush sfumatura(QGradient& g)
{
    // Coordinates now run from 0 to 1 across the painted shape, which is why the callers use unit
    // points and radii.
    g.setCoordinateMode(QGradient::ObjectBoundingMode);
    g.setColorAt(0.0, Qt::black);
    g.setColorAt(1.0, Qt::white);
    return QBrush(g);
}

}  // namespace

QBrush creaBrushRetino(int indice)
{
    // An index of -1 or 56 becomes 3 here, so the untested last case can only be entry 55.
    if (!nellaLista(indice))
        indice = RetinoDiRiserva;
    if (indice == 0)
        return QBrush(Qt::black, Qt::SolidPattern);
    if (indice >= PrimoTassello && indice <= UltimoTassello) {
        registraRisorseRetini();
        // A bitmap texture paints its set bits in the brush colour and leaves
        // its clear bits transparent.
        const QBitmap tassello(QStringLiteral(":/patterns/A%1.png").arg(indice + 1));
        return QBrush(Qt::black, tassello);
    }
    if (indice < Lineare)
        return QBrush(Qt::black, stiliQt[indice - PrimoStileQt].stile);
    if (indice == Lineare) {
        QLinearGradient g(0.0, 0.0, 1.0, 1.0);
        return sfumatura(g);
    }
    QRadialGradient g(QPointF(0.0, 0.0), 1.0, QPointF(0.0, 0.0));
    return sfumatura(g);
}

void riempiListaRetini(brushComboBox* combo)
{
    if (!combo)
        return;
    // Starting from empty makes row and hatch index equal, which setItemData(i) relies on.
    combo->clear();
    for (int i = 0; i < NumeroRetini; ++i) {
        combo->addItem(testoRetino(i));
        combo->setItemData(i, creaBrushRetino(i), Qt::DecorationRole);
    }
    // A refill keeps the delegate it finds; a new one belongs to the combo, which deletes it.
    if (!qobject_cast<comboBrushDelegate*>(combo->itemDelegate()))
        combo->setItemDelegate(new comboBrushDelegate(combo));
}

QBrush brushRetino(const QComboBox* combo, int indice)
{
    if (combo) {
        const int voce = (indice >= 0 && indice < combo->count()) ? indice : RetinoDiRiserva;
        // A combo with fewer than four rows lacks the reserve entry too.
        if (voce < combo->count()) {
            const QVariant v = combo->itemData(voce, Qt::DecorationRole);
            if (v.userType() == QMetaType::QBrush)
                return v.value<QBrush>();
        }
    }
    return creaBrushRetino(indice);
}

QBrush brushMateriale(const QComboBox* combo, const Tmateriale* materiale)
{
    return brushRetino(combo, materiale ? int(materiale->retino) : RetinoDiRiserva);
}
