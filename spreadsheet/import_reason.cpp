#include "spreadsheet/import_reason.h"

#include "text/text_catalogue.h"

namespace corvane {

namespace {

std::string fill(std::string text, std::initializer_list<std::string> values) {
    std::size_t from = 0;
    for (const std::string& value : values) {
        const std::size_t at = text.find("%s", from);
        if (at == std::string::npos) break;
        text.replace(at, 2, value);
        from = at + value.size();
    }
    return text;
}

} // namespace

std::string importProblemText(const ImportProblem& problem, const TableSpec& spec, const TextSource& texts,
                              const TextSource& titles) {
    const std::string& pattern = texts[kImportReasonTexts + static_cast<int>(problem.reason)];
    if (problem.column < 0 || problem.column >= static_cast<int>(spec.columns.size()))
        return fill(pattern, {problem.value, problem.other});
    const ColumnSpec& column = spec.columns[static_cast<std::size_t>(problem.column)];
    const std::string title = column.headerIndex >= 0 ? titles[column.headerIndex] : column.headerText;
    return fill(pattern, {title, problem.value, problem.other});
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
