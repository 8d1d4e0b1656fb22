#pragma once

#include <QUndoCommand>

// An empty step: pushed to withdraw the newest command from the history.
class NullCommand : public QUndoCommand
{
public:
    explicit NullCommand(QUndoCommand* parent = nullptr);

    void undo() override;
    void redo() override;
};
