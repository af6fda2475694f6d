#pragma once
// One step of a table editor's undo history: the rows it changed, in one table or several, named for the user
// ("Paste 12 cells"). The change is made before the step is pushed; undo and redo hand its rows to the
// window, which sets them and tells the tables.
#include "common/table/table_step.h"

#include <QUndoCommand>

#include <functional>

namespace corvane {

class StepCommand : public QUndoCommand {
  public:
    using Apply = std::function<void(const TableStep& step, bool undo)>;

    // `continues`: the step is what a window's hook did in answer to the step before it (a list pick that
    // fills the row's other cells) and is folded into that one.
    StepCommand(const QString& name, std::vector<TableStep> steps, Apply apply, bool continues);

    void undo() override;
    void redo() override;
    int id() const override { return 1; }
    bool mergeWith(const QUndoCommand* other) override;

  private:
    std::vector<TableStep> steps_;
    Apply apply_;
    bool continues_;
    bool made_ = true; // the change is already made when the step is pushed
};

} // namespace corvane
