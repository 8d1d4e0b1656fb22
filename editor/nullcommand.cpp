/*
 * Implements an undo step whose undo and redo change nothing.
 */
#include "editor/nullcommand.h"

NullCommand::NullCommand(QUndoCommand* parent)
    : QUndoCommand(parent)
{
}

void NullCommand::undo()
{
}

void NullCommand::redo()
{
}
