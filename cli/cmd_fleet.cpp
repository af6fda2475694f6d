// corvane-cli fleet TEMPLATE_DIR SITES.csv --projects PROJECTS_DIR: a configuration per site of a list, made
// from one template.
#include "app/fleet.h"
#include "cli/cli_command.h"
#include "common/locale_regional_settings.h"
#include "common/text_util.h"
#include "common/utf8_path.h"
#include "dali/decimal_number.h"
#include "spreadsheet/csv_text.h"
#include "text/text_catalogue.h"

#include <charconv>
#include <filesystem>
#include <ostream>

namespace corvane::cli {

// Declared here so runFleet can name it in usageError before its definition at the end of the
// file.
extern const Command fleetCommand;

namespace {

// runFleet checks that TEMPLATE_DIR and the --projects folder are folders before SITES.csv is
// read.
constexpr Argument kArguments[] = {positional("TEMPLATE_DIR"),           positional("SITES.csv"),
                                   option("--projects", "PROJECTS_DIR"), optionalOption("--build"),
                                   optionalOption("--jobs", "N"),        optionalOption("--update")};

// Compared with header titles after trimming and ignoring case, so " name " or "NAME" also marks
// the site's name field.
constexpr std::string_view kNameColumn = "Name";

bool isFolder(const std::string& name) {
    std::error_code ignored;
    return std::filesystem::is_directory(utf8Path(name), ignored);
}

// The sites of the list, each line's non-empty fields as its cells; the header's refused titles on err.
std::optional<std::vector<Site>> readSites(const CsvText& csv, const std::filesystem::path& templateDir,
                                           const TextSource& english, const std::string& listName,
                                           std::ostream& err) {
    // A file without any record has no header, so no site can be named and nothing is made.
    if (csv.records.empty()) {
        err << listName << ": no header line\n";
        return std::nullopt;
    }
    const CsvRecord& header = csv.records.front();
    std::optional<std::size_t> nameField;
    bool refused = false;
    // Every title is checked before returning, so all refused columns are reported at once rather
    // than only the first.
    for (std::size_t f = 0; f < header.fields.size(); ++f) {
        const std::string title = trimmed(header.fields[f]);
        // The Name column is neither checked by columnRefusal nor turned into a cell; with two
        // Name columns the last one is used.
        if (equalsIgnoringCase(title, kNameColumn)) {
            nameField = f;
            continue;
        }
        if (const std::string why = columnRefusal(title, templateDir, english); !why.empty()) {
            err << listName << ": line " << header.line << ": column \"" << title << "\": " << why << '\n';
            refused = true;
        }
    }
    if (!nameField) err << listName << ": line " << header.line << ": no \"Name\" column\n";
    // A missing Name column or any refused title stops the list here, after every title has been
    // reported.
    if (!nameField || refused) return std::nullopt;
    std::vector<Site> sites;
    for (std::size_t r = 1; r < csv.records.size(); ++r) {
        const CsvFields& fields = csv.records[r].fields;
        // A line too short to reach the Name field still gives a site, with an empty name.
        Site site{*nameField < fields.size() ? trimmed(fields[*nameField]) : std::string{}, {}};
        // Cells take the trimmed title but the untrimmed value, and fields past the header's count
        // or empty fields make no cell. Example: header "Name, IP address" and line "A,,x" give
        // site A no cells.
        for (std::size_t f = 0; f < fields.size() && f < header.fields.size(); ++f)
            if (f != *nameField && !fields[f].empty())
                site.cells.push_back({trimmed(header.fields[f]), fields[f]});
        sites.push_back(std::move(site));
    }
    return sites;
}

std::string_view outcomeWord(SiteOutcome outcome) {
    switch (outcome) {
    case SiteOutcome::Created:
        return "created";
    case SiteOutcome::Updated:
        return "updated";
    case SiteOutcome::Problems:
        return "problems";
    }
    return {};
}

// "<site>: created", "<site>: updated" or "<site>: problems" with each problem on a line of its own after it,
// then "<n> sites: <c> created, <u> updated, <p> with problems".
bool printResults(const std::vector<Site>& sites, const std::vector<SiteResult>& results, std::ostream& out) {
    // Indexed by the outcome's integer value: the summary reads 0 as created, 1 as updated and 2
    // as with problems.
    int counts[3] = {0, 0, 0};
    // results is read at each site's index, so it must hold one entry per site in the order of
    // sites.
    for (std::size_t i = 0; i < sites.size(); ++i) {
        out << sites[i].name << ": " << outcomeWord(results[i].outcome) << '\n';
        for (const std::string& problem : results[i].problems)
            out << "  " << problem << '\n';
        ++counts[static_cast<int>(results[i].outcome)];
    }
    out << sites.size() << " sites: " << counts[0] << " created, " << counts[1] << " updated, " << counts[2]
        << " with problems\n";
    // True only when no site had problems; runFleet turns that into the exit code.
    return counts[2] == 0;
}

int runFleet(const Arguments& arguments, std::ostream& out, std::ostream& err) {
    int jobs = 1;
    if (arguments.has("--jobs")) {
        const std::string& text = arguments.value("--jobs");
        // Example: "8" gives 8, while "8x" stops short of the end and "0" or "65" falls outside 1
        // to 64; each of these is a usage error.
        const auto parsed = std::from_chars(text.data(), text.data() + text.size(), jobs);
        if (parsed.ec != std::errc{} || parsed.ptr != text.data() + text.size() || jobs < 1 || jobs > 64) {
            err << "corvane-cli fleet: --jobs takes a number from 1 to 64\n";
            return usageError(fleetCommand, err);
        }
    }
    // A wrong path ends with kFailed, not a usage error, before the list is read.
    for (const char* folder : {"TEMPLATE_DIR", "--projects"})
        if (!isFolder(arguments.value(folder))) {
            err << "corvane-cli fleet: \"" << arguments.value(folder) << "\" is not a folder\n";
            return kFailed;
        }
    TextCatalogue english;
    english.FillDefaultTexts();
    const std::filesystem::path templateDir = utf8Path(arguments.value("TEMPLATE_DIR"));
    const std::string& listName = arguments.value("SITES.csv");
    // readSites has already printed any header problems on err, so an empty result just ends with
    // kFailed.
    const auto sites = readSites(readCsvFile(utf8Path(listName)), templateDir, english, listName, err);
    if (!sites) return kFailed;
    LocaleRegionalSettings regional;
    // The decimal separator comes from the user's locale settings; --build and --update pass
    // through as flags.
    const FleetOptions options{
        arguments.has("--build"), arguments.has("--update"), jobs, {GetDecimalSeparator(&regional)}};
    // makeFleet copies, checks, optionally builds and places each site with these options; its
    // results are read in site order.
    const auto results =
        makeFleet(templateDir, *sites, utf8Path(arguments.value("--projects")), options, english);
    return printResults(*sites, results, out) ? kOk : kFailed;
}

} // namespace

const Command fleetCommand{
    "fleet", kArguments,
    "a configuration per line of SITES.csv (a Name column, communication settings such as IP address, and "
    "<file>:<table>:<row>:<column> cells) copied from TEMPLATE_DIR into PROJECTS_DIR/<Name>, checked and "
    "with --build built, each renamed into place only when all of it succeeded; --update rewrites only the "
    "overridden cells of an existing site; --jobs N makes N sites at once",
    runFleet};

} // namespace corvane::cli
