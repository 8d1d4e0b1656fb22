#include "model/cancellabile.h"

#include <QGraphicsItem>

// The cross cast gives null for a null or unflagged item.
bool eCancellato(const QGraphicsItem* item)
{
    const auto* c = dynamic_cast<const Cancellabile*>(item);
    return c && c->cancellato;
}
