#pragma once
// The table a spreadsheet command works on: FILE_NAME of CONFIG_DIR opened as its editor opens it, and its
// table --table N (numbered from 1 in file order).
#include "app/table_file_registry.h"
#include "cli/cli_command.h"
#include "common/decimal_separator.h"
#include "common/file_error.h"
#include "common/locale_regional_settings.h"
#include "common/table/table_document.h"
#include "common/utf8_path.h"
#include "text/text_catalogue.h"

#include <charconv>
#include <filesystem>
#include <optional>
#include <ostream>

namespace corvane::cli {

struct OpenedTable {
    TextCatalogue texts; // English, as every command prints
    CheckEnvironment environment;
    ProjectFileSet files;
    TableDocument document;
    int table = 0;
};

// The exit code, after printing why on err, when the file is no table file, the folder none, the table number
// none of the file's, or the file cannot be loaded; none when the table is open.
inline std::optional<int> openTable(const Command& command, const Arguments& arguments, OpenedTable& opened,
                                    std::ostream& err) {
    const std::string& name = arguments.value("FILE_NAME");
    const auto file = projectFileNamed(name);
    const TableFileRow* row = file ? tableFileRow(*file) : nullptr;
    if (!row) {
        err << "corvane-cli " << command.name << ": \"" << name
            << "\" is not a table file of a configuration\n";
        return usageError(command, err);
    }
    const std::filesystem::path folder = utf8Path(arguments.value("CONFIG_DIR"));
    std::error_code ignored;
    if (!std::filesystem::is_directory(folder, ignored)) {
        err << "corvane-cli " << command.name << ": \"" << arguments.value("CONFIG_DIR")
            << "\" is not a configuration folder\n";
        return kFailed;
    }
    opened.texts.FillDefaultTexts();
    LocaleRegionalSettings regional;
    opened.environment = {GetDecimalSeparator(&regional)};
    opened.files = ProjectFileSet::inside(folder);
    opened.document.declare({row->declare({opened.files, opened.environment, nullptr, &opened.texts})});
    const std::string number = arguments.has("--table") ? arguments.value("--table") : "1";
    const auto parsed = std::from_chars(number.data(), number.data() + number.size(), opened.table);
    if (parsed.ec != std::errc{} || parsed.ptr != number.data() + number.size() || opened.table < 1 ||
        opened.table > opened.document.tableCount()) {
        err << "corvane-cli " << command.name << ": " << name << " has no table " << number << " (1 to "
            << opened.document.tableCount() << ")\n";
        return kUsage;
    }
    --opened.table;
    try {
        opened.document.load(opened.files, opened.texts);
    } catch (const FileError& error) {
        err << name << ": " << error.reason() << '\n';
        return kFailed;
    }
    return std::nullopt;
}

} // namespace corvane::cli
