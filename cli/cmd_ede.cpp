#include "cli/cli_command.h"
#include "common/file_error.h"
#include "common/table/table_document.h"
#include "common/text_util.h"
#include "common/utf8_path.h"
#include "editors/bacnet_snmp/bacnet_master_access_file.h"
#include "editors/bacnet_snmp/ede_file.h"
#include "editors/bacnet_snmp/ede_import.h"
#include "text/text_catalogue.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <ostream>

namespace corvane::cli {

namespace {

namespace fs = std::filesystem;

constexpr Argument kArguments[] = {positional("FILE"), togetherOption("--import", "CONFIG_DIR"),
                                   togetherOption("--address", "TEXT")};

const char* yesNo(bool flag) {
    return flag ? "Y" : "N";
}

// A tab inside a field would shift every column after it.
std::string oneField(std::string text) {
    std::replace(text.begin(), text.end(), '\t', ' ');
    return text;
}

// Lists the objects the import dialog offers, as it first ticks them: Import, Read, Write, name, object
// type, instance, description, Commandable, tab-separated, in file order.
int listObjects(const std::vector<TBACnet_Var>& objects, std::ostream& out) {
    for (const TBACnet_Var& object : objects) {
        out << yesNo(object.import) << '\t' << yesNo(object.read) << '\t' << yesNo(object.write) << '\t'
            << oneField(object.object_name) << '\t' << object.object_type << '\t' << object.object_instance
            << '\t' << oneField(object.description) << '\t' << yesNo(object.commandable) << '\n';
    }
    return kOk;
}

// What the editor's Import EDE and OK do: the dialog's address check for the folder's BACnet type, the
// objects with their first choices copied into the tables as the editor opens them, then its checks; the file
// is written only without a problem.
int importObjects(const std::vector<TBACnet_Var>& objects, const Arguments& arguments, std::ostream& out,
                  std::ostream& err) {
    const fs::path configDir = utf8Path(arguments.value("--import"));
    std::error_code ignored;
    if (!fs::is_directory(configDir, ignored)) {
        err << "corvane-cli ede: \"" << pathText(configDir) << "\" is not a configuration folder\n";
        return kFailed;
    }
    TextCatalogue texts;
    texts.FillDefaultTexts();
    const ProjectFileSet files = ProjectFileSet::inside(configDir);
    const std::string_view name = fileName(ProjectFile::BacnetMasterAccess);

    std::vector<std::string> notices;
    const BacnetAccessLayout layout = readBacnetAccessLayout(files, &notices);
    for (const std::string& notice : notices)
        err << name << ": warning: " << notice << '\n';
    const std::string address = trimmed(arguments.value("--address"));
    if (const std::optional<int> refused = edeAddressProblem(layout.bacnetType, address)) {
        err << texts[*refused] << '\n';
        return kFailed;
    }

    TableDocument document;
    document.declare({bacnetMasterAccessFile(layout)});
    std::vector<std::string> problems;
    try {
        document.load(files, texts);
    } catch (const FileError& error) {
        err << name << ": " << error.reason() << '\n';
        return kFailed;
    }
    for (const DocumentProblem& problem : document.loadProblems())
        problems.push_back(problem.message);
    const EdeImportOutcome outcome =
        importEdeObjects(objects, address, document.tableSpec(BacnetReadTable).keyColumn,
                         document.grid(BacnetReadTable), document.grid(BacnetWriteTable));
    for (std::string& problem : importProblems(outcome, texts))
        problems.push_back(std::move(problem));
    // Texts cut to what their cells hold: told, and the import goes on.
    for (const std::string& message :
         importCutMessages(outcome, document.grid(BacnetReadTable), document.grid(BacnetWriteTable), texts))
        err << name << ": warning: " << message << '\n';
    for (DocumentProblem& problem : document.check(texts, CheckEnvironment{}))
        problems.push_back(std::move(problem.message));
    for (std::string& problem : document.rowsDroppedOnSaveProblems(texts))
        problems.push_back(std::move(problem));
    if (!problems.empty()) {
        for (const std::string& problem : problems)
            err << name << ": " << problem << '\n';
        return kFailed;
    }
    document.save(files);
    out << pathText(files.path(ProjectFile::BacnetMasterAccess)) << ": " << outcome.readRows
        << " objects to read, " << outcome.writeRows << " to write\n";
    return kOk;
}

// Lists the objects of an EDE file, or imports them into a configuration's BACnet tables.
int runEde(const Arguments& arguments, std::ostream& out, std::ostream& err) {
    const std::vector<TBACnet_Var> objects = Load_EDE_File(arguments.value("FILE"));
    return arguments.has("--import") ? importObjects(objects, arguments, out, err)
                                     : listObjects(objects, out);
}

} // namespace

extern const Command edeCommand{
    "ede", kArguments,
    "the objects of a BACnet EDE file as the import offers them (Import, Read, Write, "
    "name, type, instance, description, Commandable); --import: into "
    "BACnet_Master_Access.xml as the BACnet window's Import EDE and OK do",
    runEde};

} // namespace corvane::cli
