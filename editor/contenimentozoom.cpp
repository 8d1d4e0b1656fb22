/*
 * Shrinks a view's zoom when its scene's farthest edge passes the pixel limit.
 */
#include "editor/contenimentozoom.h"

#include <QGraphicsScene>
#include <QGraphicsView>

#include <algorithm>
#include <cmath>

void contieniZoom(QGraphicsView& vista)
{
    if (!vista.scene())
        return;
    const QRectF r = vista.transform().mapRect(vista.sceneRect());
    const double estremo = std::max({std::fabs(r.left()), std::fabs(r.right()), std::fabs(r.top()),
                                     std::fabs(r.bottom())});
    // An infinite edge would make the factor 0 and collapse the view.
    if (!std::isfinite(estremo) || estremo <= massimoPixelZoom)
        return;
    // An edge at 4e9 pixels gives 0.25.
    const double f = massimoPixelZoom / estremo;
    vista.scale(f, f);
}
