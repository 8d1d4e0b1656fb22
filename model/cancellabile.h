#pragma once

class QGraphicsItem;

// Floors, walls, strips and load polygons that the user deletes stay in the
// tree with this flag set, so undo can bring them back; every traversal that
// counts, numbers, calculates, saves or shows skips them.
class Cancellabile
{
public:
    virtual ~Cancellabile() = default;
    bool cancellato = false;
};

// True for an item that carries the flag and has it set.
bool eCancellato(const QGraphicsItem* item);
