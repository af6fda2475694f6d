/*
 * Holds the steps of one undoable table change: undo applies them in reverse order with the undo
 * flag, redo in order, and a later continuing command merges into this one table by table.
 */
#include "common/table/step_command.h"

#include <algorithm>

namespace corvane {

StepCommand::StepCommand(const QString& name, std::vector<TableStep> steps, Apply apply, bool continues)
    : QUndoCommand(name), steps_(std::move(steps)), apply_(std::move(apply)), continues_(continues) {}

void StepCommand::undo() {
    for (auto step = steps_.rbegin(); step != steps_.rend(); ++step)
        apply_(*step, true);
}

void StepCommand::redo() {
    // QUndoStack::push calls redo at once; the change is already made, so that first call only
    // clears the flag.
    if (made_) {
        made_ = false;
        return;
    }
    for (const TableStep& step : steps_)
        apply_(step, false);
}

bool StepCommand::mergeWith(const QUndoCommand* other) {
    const auto* later = static_cast<const StepCommand*>(other);
    if (!later->continues_) return false;
    for (const TableStep& step : later->steps_) {
        auto same = std::find_if(steps_.begin(), steps_.end(),
                                 [&](const TableStep& s) { return s.table == step.table; });
        // A table already present has its step merged, so each table keeps one step.
        if (same == steps_.end())
            steps_.push_back(step);
        else
            same->merge(step);
    }
    return true;
}

} // namespace corvane
