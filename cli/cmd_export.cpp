// corvane-cli export CONFIG_DIR FILE_NAME: a table of a table file as the editor's "Export to spreadsheet"
// writes it.
#include "cli/opened_table.h"
#include "common/safe_write.h"
#include "spreadsheet/table_csv.h"

#include <ostream>

namespace corvane::cli {

extern const Command exportCommand;

namespace {

constexpr Argument kArguments[] = {positional("CONFIG_DIR"),
                                   positional("FILE_NAME"),
                                   optionalOption("--table", "N"),
                                   optionalOption("--out", "FILE"),
                                   optionalOption("--separator", "';'|','|tab"),
                                   optionalOption("--with-secrets")};

// The separator asked for; by default ';' where the decimal separator is ',' (a spreadsheet would read a
// decimal comma as two fields), ',' otherwise. None for a word that names no separator.
std::optional<char> separatorOf(const Arguments& arguments, const CheckEnvironment& environment) {
    if (!arguments.has("--separator")) return environment.decimalSeparator == ',' ? ';' : ',';
    const std::string& word = arguments.value("--separator");
    if (word == "tab") return '\t';
    if (word == ";" || word == ",") return word[0];
    return std::nullopt;
}

int runExport(const Arguments& arguments, std::ostream& out, std::ostream& err) {
    OpenedTable opened;
    if (const std::optional<int> failed = openTable(exportCommand, arguments, opened, err)) return *failed;
    const std::optional<char> separator = separatorOf(arguments, opened.environment);
    if (!separator) {
        err << "corvane-cli export: the separator is ';', ',' or tab\n";
        return usageError(exportCommand, err);
    }
    const std::string csv =
        exportTableCsv(opened.document.tableSpec(opened.table), opened.document.grid(opened.table),
                       opened.texts, {*separator, arguments.has("--with-secrets")});
    const std::string& target = arguments.value("--out");
    if (target.empty() || target == "-") {
        out << csv;
        return kOk;
    }
    writeFileAtomically(utf8Path(target), csv);
    return kOk;
}

} // namespace

const Command exportCommand{
    "export", kArguments,
    "a table of a table file as a spreadsheet (CSV): English column titles, one line a "
    "row, passwords empty without --with-secrets; on standard output without --out",
    runExport};

} // namespace corvane::cli
