/*
 * Holds the problems a TableDocument reports, per row of each table and per file, so the window
 * can ask whether a row is marked, which message a cell shows and where the next problem lies.
 * checkAll rebuilds everything. checkChanged rechecks a range of rows, any rows the end of the
 * content moved across, and the file-wide problems of that table's file. rowProblems_ keeps the
 * row count current, so count adds up without scanning rows. fileWideCells_ indexes file-wide
 * problems by cell with pointers into fileWide_, so it is rebuilt whenever fileWide_ changes.
 */
#include "common/table/problem_marks.h"

#include <algorithm>

namespace corvane {

namespace {

std::size_t at(int index) {
    return static_cast<std::size_t>(index);
}

} // namespace

void ProblemMarks::checkAll(const TableDocument& document, const TextSource& texts,
                            const CheckEnvironment& environment) {
    // Sizes every container afresh for the document's tables and files. The row count starts at
    // zero because all slots start empty.
    rows_.assign(at(document.tableCount()), {});
    contentRows_.assign(at(document.tableCount()), 0);
    fileWide_.assign(at(document.fileCount()), {});
    fileWideCells_.clear();
    rowProblems_ = 0;
    for (int table = 0; table < document.tableCount(); ++table) {
        // dataRows+1 slots let a row number index its slot directly; checkRows never touches slot
        // 0.
        rows_[at(table)].resize(at(document.grid(table).dataRows() + 1));
        contentRows_[at(table)] = document.contentRows(table);
        checkRows(document, table, 1, document.grid(table).dataRows(), texts, environment);
    }
    for (int file = 0; file < document.fileCount(); ++file)
        checkFileWide(document, file, texts);
}

void ProblemMarks::checkChanged(const TableDocument& document, int table, int first, int last,
                                const TextSource& texts, const CheckEnvironment& environment) {
    // A table beyond those sized by checkAll is ignored, so checkAll has to run first.
    if (at(table) >= rows_.size()) return;
    checkRows(document, table, first, last, texts, environment);
    // A key cell moves the end of the content: the rows between the old and the new end are seen anew.
    const int before = contentRows_[at(table)], now = document.contentRows(table);
    // When the content end moves from 5 to 8, rows 6 to 8 are rechecked; moving from 8 to 5
    // rechecks the same rows.
    if (before != now) {
        checkRows(document, table, std::min(before, now) + 1, std::max(before, now), texts, environment);
        contentRows_[at(table)] = now;
    }
    // place(table).first is the file holding the table; only that file's file-wide problems are
    // redone.
    checkFileWide(document, document.place(table).first, texts);
}

void ProblemMarks::checkRows(const TableDocument& document, int table, int first, int last,
                             const TextSource& texts, const CheckEnvironment& environment) {
    auto& rows = rows_[at(table)];
    first = std::max(first, 1);
    // The range is clamped to the slots sized at checkAll.
    last = std::min(last, static_cast<int>(rows.size()) - 1);
    // Clears the old marks in the range and lowers the count before the new problems are stored,
    // so rowProblems_ keeps matching the filled slots.
    for (int row = first; row <= last; ++row)
        if (rows[at(row)]) {
            rows[at(row)].reset();
            --rowProblems_;
        }
    for (DocumentProblem& problem : document.checkRows(table, first, last, texts, environment)) {
        const int row = problem.row;
        rows[at(row)] = std::move(problem);
        ++rowProblems_;
    }
}

void ProblemMarks::checkFileWide(const TableDocument& document, int file, const TextSource& texts) {
    fileWide_[at(file)] = document.checkFileWide(file, texts);
    // The whole index is rebuilt from every file, because its pointers into the list just replaced
    // would otherwise dangle.
    fileWideCells_.clear();
    for (const auto& problems : fileWide_)
        for (const DocumentProblem& problem : problems)
            for (CellPlace place : placesOf(problem))
                fileWideCells_.emplace(place, &problem.message);
}

std::vector<CellPlace> ProblemMarks::placesOf(const DocumentProblem& problem) const {
    // A problem without a row has no cell: count includes it, but it is never marked or visited.
    if (problem.row <= 0) return {};
    // A negative column is placed on column 0. A positive pair places the same problem on a second
    // row as well.
    const int col = std::max(problem.column, 0);
    std::vector<CellPlace> places{{problem.table, problem.row, col}};
    if (problem.pair > 0) places.push_back({problem.table, problem.pair, col});
    return places;
}

int ProblemMarks::count() const {
    int count = rowProblems_;
    for (const auto& problems : fileWide_)
        count += static_cast<int>(problems.size());
    return count;
}

bool ProblemMarks::rowMarked(int table, int row) const {
    if (at(table) < rows_.size() && at(row) < rows_[at(table)].size() && rows_[at(table)][at(row)])
        return true;
    // Finds the first entry at or after column 0 of the row. The row is marked when that entry has
    // the same table and row.
    auto from = fileWideCells_.lower_bound({table, row, 0});
    return from != fileWideCells_.end() && from->first.table == table && from->first.row == row;
}

const std::string* ProblemMarks::messageAt(int table, int row, int col) const {
    // A row problem shows its message only in its own column, a negative column counting as 0.
    if (at(table) < rows_.size() && at(row) < rows_[at(table)].size())
        if (const auto& problem = rows_[at(table)][at(row)]; problem && std::max(problem->column, 0) == col)
            return &problem->message;
    if (fileWideCells_.empty()) return nullptr;
    auto found = fileWideCells_.find({table, row, col});
    return found == fileWideCells_.end() ? nullptr : found->second;
}

std::optional<CellPlace> ProblemMarks::next(CellPlace from, bool backward) const {
    // Gathers and sorts every problem place on each call, row problems and file-wide ones alike.
    std::vector<CellPlace> places;
    for (const auto& rows : rows_)
        for (const auto& problem : rows)
            if (problem)
                for (CellPlace place : placesOf(*problem))
                    places.push_back(place);
    for (const auto& [place, message] : fileWideCells_)
        places.push_back(place);
    if (places.empty()) return std::nullopt;
    std::sort(places.begin(), places.end());
    if (backward) {
        // Takes the last place before `from`, going round to the last place when none lies before
        // it.
        auto before = std::lower_bound(places.begin(), places.end(), from);
        return before == places.begin() ? places.back() : *std::prev(before);
    }
    auto after = std::upper_bound(places.begin(), places.end(), from);
    // Takes the first place after `from`, going round to the first; when `from` is the only place,
    // that place itself is returned.
    return after == places.end() ? places.front() : *after;
}

} // namespace corvane
