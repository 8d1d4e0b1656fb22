/*
 * Works out the sizes for preview, PDF and image output, paints the scene on a device and builds
 * the file dialog filters. paginaPdfMm() and dimensioneImmagine() turn a sheet into paper or
 * pixels and answer with an empty size when they refuse, so a caller can test the result before
 * creating a device. disegnaScena() then does the painting on whatever device it is given. The
 * functions share no state beyond the limits below.
 */
#include "app/stampafoglio.h"

#include <QGraphicsScene>
#include <QPainter>
#include <cmath>

namespace {
// A page side no plotter takes: 100 m of paper.
constexpr double latoMassimoMm = 100000.0;
// 32767 is the raster engine's coordinate limit; 100 million pixels are
// 400 MB of RGB image, a plan of 100 x 100 m at one pixel per centimetre.
constexpr int latoMassimoPixel = 32767;
constexpr qint64 pixelMassimi = 100000000;
}  // namespace

QRect rettangoloAnteprima(const QRect& pagina)
{
    const int w = pagina.width();
    const int h = pagina.height();
    // Integer division: a page of 210 x 297 has margins of 10 and 14, which leaves 190 x 269. The
    // page's own position is not used.
    const int mx = w / 20;
    const int my = h / 20;
    return QRect(mx, my, w - 2 * mx, h - 2 * my);
}

QSizeF paginaPdfMm(const QRectF& foglio, double scalaDisegno)
{
    if (!std::isfinite(scalaDisegno) || scalaDisegno <= 0.0)
        return QSizeF();
    if (!std::isfinite(foglio.x()) || !std::isfinite(foglio.y()) || !std::isfinite(foglio.width())
        || !std::isfinite(foglio.height()))
        return QSizeF();
    // Whole scene units, as a rectangle of integers is derived from it; a
    // sheet beyond the integer range has no page anyway.
    const double limite = 1e9;
    // Keeps toRect() within int: with edges up to 1e9 even the width, at most 2e9, fits. The right
    // and bottom edges are sums, so one that overflowed to infinity stops here too.
    if (std::abs(foglio.left()) > limite || std::abs(foglio.right()) > limite
        || std::abs(foglio.top()) > limite || std::abs(foglio.bottom()) > limite)
        return QSizeF();
    const QRect intero = foglio.toRect();
    // Scene centimetres to paper millimetres: 2100 cm at scale 50 is 42 cm, thus 420 mm.
    const double w = intero.width() / scalaDisegno * 10.0;
    const double h = intero.height() / scalaDisegno * 10.0;
    // A tiny scale can make a side huge or infinite; refusing it here keeps the conversions to int
    // below in range.
    if (!(w >= 1.0 && h >= 1.0 && w <= latoMassimoMm && h <= latoMassimoMm))
        return QSizeF();
    return QSizeF(int(w), int(h));
}

bool disegnaScena(QPaintDevice* dispositivo, QGraphicsScene* scena, const QRectF& destinazione,
                  const QRectF& sorgente)
{
    // begin() and end() are called explicitly because both report failure, which a painter built
    // on the device would not return.
    QPainter painter;
    if (!painter.begin(dispositivo))
        return false;
    scena->render(&painter, destinazione, sorgente, Qt::KeepAspectRatio);
    return painter.end();
}

bool immagineAmmessa(const QSize& pixel)
{
    // The area has a limit of its own: 10000 x 10000 is just accepted, while 20000 x 6000 is
    // refused though both sides are within theirs.
    return pixel.width() > 0 && pixel.height() > 0 && pixel.width() <= latoMassimoPixel
        && pixel.height() <= latoMassimoPixel
        && qint64(pixel.width()) * pixel.height() <= pixelMassimi;
}

QSize dimensioneImmagine(const QSizeF& dimensione)
{
    const double w = dimensione.width();
    const double h = dimensione.height();
    // Written as a negated range so that a NaN, which fails every comparison, is refused before
    // the conversion to int.
    if (!(w >= 1.0 && h >= 1.0 && w <= latoMassimoPixel && h <= latoMassimoPixel))
        return QSize();
    const QSize pixel{int(w), int(h)};
    return immagineAmmessa(pixel) ? pixel : QSize();
}

QString filtroEsportaImmagine(const QList<QByteArray>& formati)
{
    // Filters are separated by two semicolons: one ends each entry and the next entry begins with
    // the other. For png and jpg the result is "All files (*.*);;png (*.png);;jpg (*.jpg);".
    QString filtro = QStringLiteral("All files (*.*);");
    for (const QByteArray& f : formati) {
        const QString nome = QString::fromLatin1(f);
        filtro += QLatin1Char(';') + nome + QLatin1String(" (*.") + nome + QLatin1String(");");
    }
    return filtro;
}

QString filtroImmagini(const QList<QByteArray>& formati)
{
    QString filtro = QStringLiteral("Images (");
    // A space follows each pattern, the last one included: png and jpg give "Images (*.png *.jpg
    // )".
    for (const QByteArray& f : formati)
        filtro += QLatin1String("*.") + QString::fromLatin1(f) + QLatin1Char(' ');
    return filtro + QLatin1Char(')');
}
