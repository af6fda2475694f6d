#pragma once
// Why a line of a spreadsheet cannot be placed in a table, or why the file cannot be imported at all: a code
// and the values its words need, so that the window says it in the user's language with the user's column
// titles while the command line prints the English it always has.
#include "common/table/table_spec.h"
#include "common/text_source.h"
#include "spreadsheet/csv_text.h"

#include <string>

namespace corvane {

// Each code is worded by the catalogue text of the same number (kImportReasonTexts + the code).
enum class ImportReason {
    UnknownColumn,  // value: the header's title that names no column
    NotYesNo,       // column: a check box; value: the field
    NotInList,      // column: a list; value: the field
    NoKey,          // column: the key
    UnknownKey,     // column: the key; value: the field
    TableFull,      // value: the rows the table holds
    TitleTwice,     // value: the title (the whole file)
    NoTitleMatches, // (the whole file)
    TooManyFields,  // value: the line's fields; other: the header's (the whole file)
    NoKeyColumn,    // column: the key (the whole file)
    NoKeyDeclared,  // (the whole file)
    KeyTwice,       // column: the key; value: the field; other: the line that holds it first (the whole file)
};
inline constexpr int kImportReasonTexts = 1341;

struct ImportProblem {
    ImportReason reason = ImportReason::UnknownColumn;
    int column = -1; // the column of the table it concerns; -1: none
    std::string value{};
    std::string other{};
};

// The problem in words: the pattern from `texts`, the column's title from `titles`.
std::string importProblemText(const ImportProblem& problem, const TableSpec& spec, const TextSource& texts,
                              const TextSource& titles);

// The words of the compiled-in English catalogue, the column titles from `titles`.
std::string englishImportProblemText(const ImportProblem& problem, const TableSpec& spec,
                                     const TextSource& titles);

// A file that cannot be imported as a whole; what() is its English words.
class ImportError : public CsvError {
  public:
    ImportError(int line, ImportProblem problem, const TableSpec& spec, const TextSource& titles)
        : CsvError(line, englishImportProblemText(problem, spec, titles)), problem_(std::move(problem)) {}
    const ImportProblem& problem() const { return problem_; }

  private:
    ImportProblem problem_;
};

} // namespace corvane
