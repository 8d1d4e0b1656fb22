/*
 * Starts a record at the origin; MoveCommand fills it in.
 */
#include "editor/moveditems.h"

MovedItems::MovedItems()
    : posizione(0, 0)
{
}
