/*
 * Turns an import problem into words. The pattern is the catalogue text numbered by the problem's
 * reason, filled with the column's title when a column is named, then the value and the other
 * text. The English variant fills it from a default catalogue built once.
 */
#include "spreadsheet/import_reason.h"

#include "common/text_util.h"
#include "text/text_catalogue.h"

namespace corvane {

std::string importProblemText(const ImportProblem& problem, const TableSpec& spec, const TextSource& texts,
                              const TextSource& titles) {
    const std::string& pattern = texts[kImportReasonTexts + static_cast<int>(problem.reason)];
    // A column of -1, or one outside the spec, drops the title, so the pattern's first placeholder
    // takes the value.
    if (problem.column < 0 || problem.column >= static_cast<int>(spec.columns.size()))
        return fillPlaceholders(pattern, {problem.value, problem.other});
    const ColumnSpec& column = spec.columns[static_cast<std::size_t>(problem.column)];
    const std::string title = column.headerIndex >= 0 ? titles[column.headerIndex] : column.headerText;
    return fillPlaceholders(pattern, {title, problem.value, problem.other});
}

std::string englishImportProblemText(const ImportProblem& problem, const TableSpec& spec,
                                     const TextSource& titles) {
    // The command line's words whatever texts its caller holds; filled once, then only read.
    static const TextCatalogue english = [] {
        TextCatalogue texts;
        texts.FillDefaultTexts();
        return texts;
    }();
    return importProblemText(problem, spec, english, titles);
}

} // namespace corvane
