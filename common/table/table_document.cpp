/*
 * Holds the declared files, one grid per declared table, and a flat numbering of tables across all
 * files, and runs load, check and save over them. declare() builds the grids and the places_ map
 * from a document table to its (file, index); load() fills the grids, gathers warnings and marks
 * the result as loaded. snapshot(), restore() and changed() work on rows 1 … dataRows, compared
 * against that mark. The check functions run per-file checks and shift their file-local table
 * numbers by the count of tables in earlier files. save() serializes every file before writing
 * any.
 */
#include "common/table/table_document.h"

#include "common/file_set_journal.h"
#include "common/table/interrupted_save.h"
#include "common/table/table_file.h"
#include "common/xml_file.h"
#include "common/xml_text.h"

#include <filesystem>

namespace corvane {

namespace {

// Turns a document or row index into a vector position; callers pass only non-negative values.
std::size_t at(int index) {
    return static_cast<std::size_t>(index);
}

// True when every file's parent folder equals the first one's; an empty set is true without
// touching front(), since the loop never runs.
bool sameFolder(const std::vector<SetFile>& set) {
    for (const SetFile& file : set)
        if (file.path.parent_path() != set.front().path.parent_path()) return false;
    return true;
}

// Staged all before any is replaced, as a set without a journal.
void writeSeparately(const std::vector<SetFile>& set) {
    // One staged write per file, in set order; commitAll then replaces them, so a failure while
    // staging leaves every file untouched.
    std::vector<StagedWrite> staged;
    staged.reserve(set.size());
    for (const SetFile& file : set)
        staged.emplace_back(file.path, file.bytes);
    commitAll(staged);
}

} // namespace

// Rebuilds everything from the specs: each file gets its grids, and places_ numbers the tables in
// order. For example, files of 2 and 1 tables give places (0,0), (0,1), (1,0), so document table 2
// is file 1's table 0. markLoaded() then takes the reset grids as the unchanged state.
void TableDocument::declare(std::vector<TableFileSpec> files) {
    files_ = std::move(files);
    tables_.clear();
    places_.clear();
    for (std::size_t f = 0; f < files_.size(); ++f) {
        tables_.push_back(makeTables(files_[f]));
        for (std::size_t t = 0; t < files_[f].tables.size(); ++t)
            places_.emplace_back(static_cast<int>(f), static_cast<int>(t));
    }
    found_.assign(files_.size(), false);
    loadProblems_.clear();
    markLoaded();
}

// Only the spec is replaced: grids and places_ stay as they were, so a change in table count is
// not reflected until declare().
void TableDocument::redeclare(int file, TableFileSpec spec) {
    files_.at(at(file)) = std::move(spec);
}

// Assigns into the existing grid object rather than making a new one, so references a model holds
// to it stay valid.
void TableDocument::reshape(int table) {
    const TableSpec& spec = tableSpec(table);
    grid(table) = TableGrid(spec.columns, spec.dataRows);
}

// place() uses at(), so a table number outside 0 … tableCount()-1 throws std::out_of_range.
TableGrid& TableDocument::grid(int table) {
    auto [file, index] = place(table);
    return tables_[at(file)][at(index)];
}

const TableGrid& TableDocument::grid(int table) const {
    auto [file, index] = place(table);
    return tables_[at(file)][at(index)];
}

const TableSpec& TableDocument::tableSpec(int table) const {
    auto [file, index] = place(table);
    return files_[at(file)].tables[at(index)];
}

// Clears the previous warnings first; if a file throws below, loadProblems() holds only what was
// gathered before it and markLoaded() is skipped.
void TableDocument::load(const ProjectFileSet& files, const TextSource& texts) {
    loadProblems_.clear();
    // A save that cannot be finished leaves the files as they are: they load, with a warning, and the next
    // save replaces them as a set.
    try {
        // A journal only exists for sets of more than one file, so a single-file document skips
        // the recovery.
        if (files_.size() > 1) finishInterruptedSave(files);
    } catch (const FileError& error) {
        // A recovery failure is not fatal; it is reported as a warning placed on file 0, table 0.
        loadProblems_.push_back(
            {.file = 0, .table = 0, .severity = Severity::Warning, .message = error.what()});
    }
    // Reset before the loop so that, after a throw, the files not yet reached read as not found.
    found_.assign(files_.size(), false);
    int firstTable = 0;
    for (std::size_t f = 0; f < files_.size(); ++f) {
        const TableFileSpec& spec = files_[f];
        // Throws FileError for a file that cannot be loaded, leaving earlier files loaded and
        // later ones reset.
        const LoadOutcome outcome = loadTableFile(spec, files.path(spec.file), tables_[f]);
        found_[f] = outcome.fileFound;
        // One message per table that had rows beyond it, in table order.
        std::vector<std::string> messages = corvane::loadProblems(spec, outcome, texts);
        // Messages pair in order with the tables whose rowsBeyond is non-zero. For example,
        // rowsBeyond {0, 3, 2} with two messages puts the first on table firstTable+1 and the
        // second on firstTable+2; the loop also stops when messages run out.
        std::size_t next = 0;
        for (std::size_t t = 0; t < outcome.rowsBeyond.size() && next < messages.size(); ++t)
            if (outcome.rowsBeyond[t] != 0)
                loadProblems_.push_back({.file = static_cast<int>(f),
                                         .table = firstTable + static_cast<int>(t),
                                         .severity = Severity::Warning,
                                         .message = std::move(messages[next++])});
        // Moves to the document number of the next file's first table.
        firstTable += static_cast<int>(spec.tables.size());
    }
    markLoaded();
}

// One list of rows per table, in document order, through rows(); it is what markLoaded() stores
// and restore() takes back.
TableDocument::Snapshot TableDocument::snapshot() const {
    Snapshot rows;
    for (int table = 0; table < tableCount(); ++table)
        rows.push_back(this->rows(table));
    return rows;
}

// A snapshot shorter than the table count restores only the tables it covers; the rest keep their
// rows.
void TableDocument::restore(const Snapshot& snapshot) {
    for (int table = 0; table < tableCount() && at(table) < snapshot.size(); ++table)
        setRows(table, snapshot[at(table)]);
}

// Compares each table with its loaded rows; tables beyond the stored snapshot are never counted as
// changed.
bool TableDocument::changed() const {
    for (int table = 0; table < tableCount() && at(table) < loaded_.size(); ++table)
        if (rows(table) != loaded_[at(table)]) return true;
    return false;
}

std::vector<TableRow> TableDocument::rows(int table) const {
    const TableGrid& current = grid(table);
    return current.rows(current.dataRows());
}

// Row r takes rows[r-1]; rows past the end of the list are set to an empty TableRow, and list
// entries beyond dataRows are ignored. For example, a 5-row table given 2 rows keeps those 2 and
// empties rows 3 to 5.
void TableDocument::setRows(int table, const std::vector<TableRow>& rows) {
    TableGrid& target = grid(table);
    for (int row = 1; row <= target.dataRows(); ++row)
        target.setRowCells(row, at(row - 1) < rows.size() ? rows[at(row - 1)] : TableRow{});
}

namespace {

// Moves a file-local problem into document terms: its table number is offset by firstTable, the
// document number of the file's first table; severity defaults to Error.
DocumentProblem documentProblem(int file, int firstTable, RowProblem&& problem,
                                Severity severity = Severity::Error) {
    return {.file = file,
            .table = firstTable + problem.table,
            .row = problem.row,
            .column = problem.column,
            .pair = problem.pair,
            .severity = severity,
            .message = std::move(problem.message),
            .text = problem.text};
}

} // namespace

// Files are checked in order, and each file's problems keep the order checkTables gives them, so
// front() is the first problem of the first file that has one.
std::vector<DocumentProblem> TableDocument::check(const TextSource& texts,
                                                  const CheckEnvironment& environment) const {
    std::vector<DocumentProblem> problems;
    int firstTable = 0;
    for (std::size_t f = 0; f < files_.size(); ++f) {
        for (RowProblem& problem : checkTables(files_[f], tables_[f], texts, environment))
            problems.push_back(documentProblem(static_cast<int>(f), firstTable, std::move(problem)));
        firstTable += static_cast<int>(files_[f].tables.size());
    }
    return problems;
}

// table - index is the document number of the file's first table. For example, table 4 at place
// (1, 2) gives 2, so a local table 2 maps back to 4.
std::vector<DocumentProblem> TableDocument::checkRows(int table, int first, int last, const TextSource& texts,
                                                      const CheckEnvironment& environment) const {
    auto [file, index] = place(table);
    std::vector<DocumentProblem> problems;
    for (RowProblem& problem :
         corvane::checkRows(files_[at(file)], tables_[at(file)], index, first, last, texts, environment))
        problems.push_back(documentProblem(file, table - index, std::move(problem)));
    return problems;
}

// Errors come before warnings; warnings are marked Severity::Warning explicitly, errors take the
// default.
std::vector<DocumentProblem> TableDocument::checkFileWide(int file, const TextSource& texts) const {
    std::vector<DocumentProblem> problems;
    const int firstTable = table(file, 0);
    for (RowProblem& problem : corvane::checkFileWide(files_[at(file)], tables_[at(file)], texts))
        problems.push_back(documentProblem(file, firstTable, std::move(problem)));
    for (RowProblem& warning : checkWarnings(files_[at(file)], tables_[at(file)], texts))
        problems.push_back(documentProblem(file, firstTable, std::move(warning), Severity::Warning));
    return problems;
}

// table(file, 0) gives the offset for the file's local table numbers.
std::vector<DocumentProblem> TableDocument::warnings(const TextSource& texts) const {
    std::vector<DocumentProblem> warnings;
    for (int file = 0; file < fileCount(); ++file)
        for (RowProblem& warning : checkWarnings(files_[at(file)], tables_[at(file)], texts))
            warnings.push_back(documentProblem(file, table(file, 0), std::move(warning), Severity::Warning));
    return warnings;
}

int TableDocument::contentRows(int table) const {
    return corvane::contentRows(tableSpec(table), grid(table));
}

// Adds the table counts of the files before `file`. With files of 2 and 3 tables, table(1, 1) is 2
// + 1 = 3. The index is not checked against the file's count.
int TableDocument::table(int file, int index) const {
    int first = 0;
    for (int f = 0; f < file; ++f)
        first += static_cast<int>(files_[at(f)].tables.size());
    return first + index;
}

// Runs the full check() and keeps only its first problem, so it costs as much as check().
std::optional<DocumentProblem> TableDocument::firstError(const TextSource& texts,
                                                         const CheckEnvironment& environment) const {
    std::vector<DocumentProblem> problems = check(texts, environment);
    if (problems.empty()) return std::nullopt;
    return std::move(problems.front());
}

// Only tables written up to the first blank key and read by the shared layout can lose rows.
std::vector<int> TableDocument::rowsDroppedOnSave(int table) const {
    const TableSpec& spec = tableSpec(table);
    // A table written whole, or in a layout of its own, drops nothing.
    if (spec.extent != TableExtent::UpToBlankKey || spec.readCustom) return {};
    return rowsBelowGap(spec, grid(table));
}

// One line per table that would drop rows, in document order.
std::vector<std::string> TableDocument::rowsDroppedOnSaveProblems(const TextSource& texts) const {
    std::vector<std::string> problems;
    for (int table = 0; table < tableCount(); ++table)
        if (const std::vector<int> rows = rowsDroppedOnSave(table); !rows.empty())
            problems.push_back(rowsBelowGapProblem(tableSpec(table), grid(table), rows, texts));
    return problems;
}

// Runs the same serialization and size test as save() without writing anything, collecting every
// file's reason instead of stopping at the first.
std::vector<std::string> TableDocument::unwritable() const {
    std::vector<std::string> reasons;
    for (std::size_t f = 0; f < files_.size(); ++f) {
        try {
            if (std::string reason = oversizeReason(serializeTableFile(files_[f], tables_[f]).size());
                !reason.empty())
                reasons.push_back(std::move(reason));
        } catch (const XmlTextError& error) {
            reasons.push_back(std::string("cannot be written: ") + error.what());
        }
    }
    return reasons;
}

// The files as one set (a window of two files, DALI_Access.xml and DALI2_Access.xml, never leaves a new one
// beside an old one): every file serialized and staged before any is replaced, so that a file that cannot be
// written (read-only, a full disk) leaves them all as they were; files of one folder are renamed under a
// journal, so that a save killed between the renames is finished by the next reader.
void TableDocument::save(const ProjectFileSet& files) const {
    // texts keeps each serialized text; set holds a path with its text for every file, in
    // declaration order.
    std::vector<std::string> texts;
    std::vector<SetFile> set;
    texts.reserve(files_.size());
    for (std::size_t f = 0; f < files_.size(); ++f) {
        const std::filesystem::path path = files.path(files_[f].file);
        try {
            texts.push_back(serializeTableFile(files_[f], tables_[f]));
        } catch (const XmlTextError& error) {
            // An XML text error becomes a FileError naming the file, so callers catch one error
            // type for every failure.
            throw FileError(path, std::string("cannot be written: ") + error.what());
        }
        // An empty reason means the size is accepted; otherwise the save stops before anything is
        // written.
        if (std::string reason = oversizeReason(texts.back().size()); !reason.empty())
            throw FileError(path, reason);
        set.push_back({path, texts.back()});
    }
    // Only a set of more than one file, all in one folder, goes through the journal kept in that
    // folder; a single file, or files in different folders, are staged and committed without it.
    if (set.size() > 1 && sameFolder(set))
        writeFilesAsSet(set, set.front().path.parent_path() / kSaveJournalFile);
    else
        writeSeparately(set);
}

// The folder is that of a default ProjectFile's path; with no folder there is no journal to look
// for and the result is false.
bool finishInterruptedSave(const ProjectFileSet& files) {
    const std::filesystem::path folder = files.path(ProjectFile{}).parent_path();
    if (folder.empty()) return false;
    return finishInterruptedSet(folder / kSaveJournalFile, kProjectFileNames);
}

} // namespace corvane
