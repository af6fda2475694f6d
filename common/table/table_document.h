#pragma once
// The document of one open table editor, without a window: the files the editor edits, their tables, what the
// last load read, and the steps of its OK (check, the rows a save would drop, save). The generic editor
// window and every command-line command that loads, checks or writes a table file go through it, so that both
// read, judge and write a file alike.
//
// A typical use, as OK does it:
//   TableDocument document;
//   document.declare({declaration(context)});
//   document.load(files, texts);                 // throws FileError; then loadProblems() are the warnings
//   if (auto error = document.firstError(texts, environment)) show(error->message);
//   else document.save(files);                   // after asking about rowsDroppedOnSave(table)
//
// Tables are counted across the files in declaration order ("the document's table"). A table keeps its place
// in memory from declare() on (a window's model holds it), until the next declare().
#include "common/project_file_set.h"
#include "common/table/table_spec.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace corvane {

enum class Severity { Error, Warning };

// A problem of the document: where it lies, how grave it is and how the window words it.
struct DocumentProblem {
    int file = 0;    // the document's file
    int table = 0;   // the document's table
    int row = 0;     // 0: the table or the file as a whole
    int column = -1; // -1: the row (or the table) as a whole
    int pair = 0;    // the other row of a rule over two rows (a duplicate pair); 0 for none
    Severity severity = Severity::Error;
    std::string message; // as the window shows it
    int text = -1;       // the catalogue index of the rule's message; -1 for a load problem
};

class TableDocument {
  public:
    // Every table's rows 1 … dataRows as lists of cells, table by table.
    using Snapshot = std::vector<std::vector<TableRow>>;

    // The files the document edits, in order, with their tables made anew and reset.
    void declare(std::vector<TableFileSpec> files);
    // A file declared again (its lists follow another file); its tables keep their place and cells until
    // reshape() or load().
    void redeclare(int file, TableFileSpec spec);
    // The table made anew in the shape its declaration now has, in the same place.
    void reshape(int table);

    int fileCount() const { return static_cast<int>(files_.size()); }
    const TableFileSpec& file(int file) const { return files_.at(static_cast<std::size_t>(file)); }
    std::vector<TableGrid>& fileTables(int file) { return tables_.at(static_cast<std::size_t>(file)); }
    const std::vector<TableGrid>& fileTables(int file) const {
        return tables_.at(static_cast<std::size_t>(file));
    }

    int tableCount() const { return static_cast<int>(places_.size()); }
    // The file of a table and its place within that file.
    std::pair<int, int> place(int table) const { return places_.at(static_cast<std::size_t>(table)); }
    // The document's table of a file's table.
    int table(int file, int index) const;
    TableGrid& grid(int table);
    const TableGrid& grid(int table) const;
    const TableSpec& tableSpec(int table) const;

    // Every file read from the folder as the window opens it: reset tables filled from the file, a missing
    // file giving its defaults. Throws FileError naming the first file that cannot be loaded (the files
    // before it are loaded). Marks what it read as loaded.
    void load(const ProjectFileSet& files, const TextSource& texts);
    // The warnings of the last load (rows a file holds beyond its tables), file by file.
    const std::vector<DocumentProblem>& loadProblems() const { return loadProblems_; }
    bool fileFound(int file) const { return found_.at(static_cast<std::size_t>(file)); }

    Snapshot snapshot() const;
    void restore(const Snapshot& snapshot);
    // Whether a table differs from what was last marked loaded.
    bool changed() const;
    void markLoaded() { loaded_ = snapshot(); }

    // Rows 1 … dataRows of a table; setting them fills rows 1 … from the list (missing cells empty) and
    // empties the rows after it; rows beyond the table are not stored.
    std::vector<TableRow> rows(int table) const;
    void setRows(int table, const std::vector<TableRow>& rows);

    // Every problem OK finds, file by file: each row's first problem in the order the checks run, then the
    // file-wide problems. All are errors.
    std::vector<DocumentProblem> check(const TextSource& texts, const CheckEnvironment& environment) const;
    // The parts of check() that a change of some rows asks again: the problems of rows first … last of a
    // table (none after the content), a file's file-wide problems, and the rows the checks see.
    std::vector<DocumentProblem> checkRows(int table, int first, int last, const TextSource& texts,
                                           const CheckEnvironment& environment) const;
    // A file's file-wide problems, then its warnings.
    std::vector<DocumentProblem> checkFileWide(int file, const TextSource& texts) const;
    // What is only told (Severity::Warning), file by file: OK saves anyway.
    std::vector<DocumentProblem> warnings(const TextSource& texts) const;
    int contentRows(int table) const;
    // What OK's error box shows: the first problem of check(); none when the document may be saved.
    std::optional<DocumentProblem> firstError(const TextSource& texts,
                                              const CheckEnvironment& environment) const;
    // The rows below a table's first blank key cell that still hold a text: a save does not write them.
    std::vector<int> rowsDroppedOnSave(int table) const;
    // Those rows of every table told as problems, one line a table: what the window asks about before it
    // drops them, for the writers that cannot ask.
    std::vector<std::string> rowsDroppedOnSaveProblems(const TextSource& texts) const;
    // Why save() would refuse to write the files, file by file, in its words: a cell an XML file cannot hold
    // (a control character, U+FFFE or U+FFFF, bytes that are not UTF-8), a file larger than its readers take.
    std::vector<std::string> unwritable() const;
    // Every file replaced atomically with the tables' content. Throws FileError naming the file.
    void save(const ProjectFileSet& files) const;

  private:
    std::vector<TableFileSpec> files_;
    std::vector<std::vector<TableGrid>> tables_; // per file; never reallocated between declarations
    std::vector<std::pair<int, int>> places_;
    std::vector<bool> found_;
    std::vector<DocumentProblem> loadProblems_;
    Snapshot loaded_;
};

} // namespace corvane
