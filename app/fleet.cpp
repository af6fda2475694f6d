#include "app/fleet.h"

#include "app/app_state.h"
#include "app/configuration_check.h"
#include "app/fleet_leftovers.h"
#include "app/table_file_registry.h"
#include "common/file_error.h"
#include "common/held_lock_file.h"
#include "common/table/stored_columns.h"
#include "common/table/table_file.h"
#include "common/text_util.h"
#include "common/utf8_path.h"
#include "image/image_builder.h"
#include "image/image_layout.h"
#include "settings/par_gen_fields.h"
#include "update/deployment_record.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <map>
#include <optional>
#include <thread>

namespace corvane {

namespace fs = std::filesystem;

namespace {

// A cell of a table file: its file, the table's place in it, the grid's row and column.
struct CellAddress {
    const TableFileRow* file = nullptr;
    std::size_t table = 0;
    // Grid row counted from 1 within the table's data rows, not the row number the table shows;
    // `column` is an index into the table's columns.
    int row = 0;
    int column = 0;
};

// The whole text must be a decimal int: "12" gives 12, while "12a", "" and "+12" give nothing.
// Blanks are not skipped, so callers pass trimmed parts.
std::optional<int> number(std::string_view text) {
    int value = 0;
    const auto parsed = std::from_chars(text.data(), text.data() + text.size(), value);
    if (parsed.ec != std::errc{} || parsed.ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

// Splits at the first three colons only, so the fourth part keeps any further colons. Fewer than
// three colons gives an empty vector. Each part is trimmed: "DALI_Access.xml : channel:12:Enable"
// gives "DALI_Access.xml", "channel", "12", "Enable".
std::vector<std::string> splitAddress(const std::string& column) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (int i = 0; i < 3; ++i) {
        const std::size_t colon = column.find(':', start);
        if (colon == std::string::npos) return {};
        parts.push_back(trimmed(std::string_view(column).substr(start, colon - start)));
        start = colon + 1;
    }
    parts.push_back(trimmed(std::string_view(column).substr(start)));
    return parts;
}

// A numeric name is a table number from 1, so "2" gives index 1. An out-of-range number is refused
// outright and is never tried as a noun. Any other name is matched against each table's row noun,
// ignoring letter case.
std::optional<std::size_t> tableNamed(const TableFileRow& file, const TableFileSpec& spec,
                                      const std::string& name) {
    if (const auto n = number(name)) {
        if (*n >= 1 && static_cast<std::size_t>(*n) <= spec.tables.size())
            return static_cast<std::size_t>(*n - 1);
        return std::nullopt;
    }
    for (std::size_t t = 0; t < file.rows.size() && t < spec.tables.size(); ++t)
        if (equalsIgnoringCase(file.rows[t].noun, name)) return t;
    return std::nullopt;
}

// Only stored columns can match, and the first match wins. The title is the English text when
// headerIndex is set, otherwise the literal header, trimmed before comparing; the XML attribute
// name matches too. Returns -1 when nothing matches.
int columnNamed(const TableSpec& table, const std::string& name, const TextSource& english) {
    for (int col : storedColumns(table)) {
        const ColumnSpec& column = table.columns[static_cast<std::size_t>(col)];
        const std::string title = column.headerIndex >= 0 ? english[column.headerIndex] : column.headerText;
        if (equalsIgnoringCase(trimmed(title), name) || equalsIgnoringCase(column.xmlAttribute, name))
            return col;
    }
    return -1;
}

// The cell a "<file>:<table>:<row>:<column>" title names in the configuration of `files`; `why` says why
// none.
std::optional<CellAddress> resolve(const std::string& title, const ProjectFileSet& files,
                                   const TextSource& english, const CheckEnvironment& environment,
                                   std::string& why) {
    const std::vector<std::string> parts = splitAddress(title);
    if (parts.empty()) {
        why = "is neither a communication setting nor <file>:<table>:<row>:<column>";
        return std::nullopt;
    }
    const auto file = projectFileNamed(parts[0]);
    const TableFileRow* row = file ? tableFileRow(*file) : nullptr;
    if (!row) {
        why = "\"" + parts[0] + "\" is not a table file";
        return std::nullopt;
    }
    // Declared against this configuration's own files and environment, so the tables and their row
    // counts are this configuration's.
    const TableFileSpec spec = row->declare({files, environment, nullptr, &english});
    const auto table = tableNamed(*row, spec, parts[1]);
    if (!table) {
        why = parts[0] + " has no table \"" + parts[1] + "\"";
        return std::nullopt;
    }
    // `first` is the number the table shows on its first data row (1 when the file lists no such
    // table). With first 0, row "12" is grid row 13; with first 1, it is grid row 12.
    const int first = *table < row->rows.size() ? row->rows[*table].first : 1;
    const auto rowNumber = number(parts[2]);
    // A row part that is not a number becomes 0, which the range check below refuses.
    const int gridRow = rowNumber ? *rowNumber - first + 1 : 0;
    if (gridRow < 1 || gridRow > spec.tables[*table].dataRows) {
        why = "the table has no row \"" + parts[2] + "\"";
        return std::nullopt;
    }
    const int column = columnNamed(spec.tables[*table], parts[3], english);
    if (column < 0) {
        why = "the table has no column \"" + parts[3] + "\"";
        return std::nullopt;
    }
    return CellAddress{row, *table, gridRow, column};
}

// The site's communication settings written over ParGen.xml; the problems of texts that do not fit.
void applySettings(const Site& site, const ProjectFileSet& files, std::vector<std::string>& problems) {
    const fs::path& path = files.path(ProjectFile::ParGen);
    // The file's current values are read first, so the fields the site does not name keep their
    // text.
    ParGenValues values = windowValues(readParGenFile(path));
    bool any = false;
    for (const SiteCell& cell : site.cells)
        if (const ParGenField* field = parGenFieldNamed(cell.column)) {
            any = true;
            if (!setFieldText(*field, cell.text, values))
                problems.push_back(std::string(fileName(ProjectFile::ParGen)) + ": " +
                                   std::string(field->name) + ": \"" + cell.text + "\" does not fit");
        }
    // Written only when the site names at least one field and none of them failed to fit.
    if (any && problems.empty()) writeParGenFile(path, values);
}

// The site's table cells written file by file: each file loaded as its window loads it, its cells set, and
// written again whole, so every cell the site does not set stays as it was.
void applyCells(const Site& site, const ProjectFileSet& files, const TextSource& english,
                const CheckEnvironment& environment, std::vector<std::string>& problems) {
    // Cells are grouped by file so each file is loaded and written once, whatever the number of
    // its cells.
    std::map<const TableFileRow*, std::vector<std::pair<CellAddress, std::string>>> byFile;
    for (const SiteCell& cell : site.cells) {
        // Communication settings were handled by applySettings.
        if (parGenFieldNamed(cell.column)) continue;
        std::string why;
        if (const auto address = resolve(cell.column, files, english, environment, why))
            byFile[address->file].push_back({*address, cell.text});
        else
            problems.push_back(cell.column + ": " + why);
    }
    // Any unresolved column, or a setting that did not fit in applySettings, stops this before any
    // table file is written.
    if (!problems.empty()) return;
    for (const auto& [file, cells] : byFile) {
        const TableFileSpec spec = file->declare({files, environment, nullptr, &english});
        std::vector<TableGrid> tables = makeTables(spec);
        loadTableFile(spec, files.path(file->file), tables);
        for (const auto& [address, text] : cells)
            tables[address.table].setText(address.row, address.column, text);
        writeTableFile(spec, tables, files.path(file->file));
    }
}

// The template's files and folders, but not its images and deployment record: those are its own.
void copyTemplate(const fs::path& from, const fs::path& to) {
    fs::create_directory(to);
    for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
        const fs::path name = entry.path().filename();
        if (name == kBinFolder || name == kDeploymentRecordFileName) continue;
        // Folders are copied whole; symbolic links are copied as links, not followed.
        fs::copy(entry.path(), to / name, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    }
}

// Holds references to makeFleet's arguments, so those must outlive it. make is const and builds
// its paths from its own site's name and the run, which is why makeFleet can call it from several
// threads at once.
class SiteMaker {
  public:
    SiteMaker(const fs::path& templateDir, const fs::path& projectsDir, const FleetOptions& options,
              const TextSource& english)
        : templateDir_(templateDir), projectsDir_(projectsDir), options_(options), english_(english),
          run_(newFleetRun()) {}

    const std::string& run() const { return run_; }

    SiteResult make(const Site& site) const {
        SiteResult result;
        // Refused before any path is built from the name.
        if (!isPlainFolderName(site.name)) {
            result.problems.push_back("\"" + site.name + "\" cannot name a configuration folder");
            return result;
        }
        const fs::path target = projectsDir_ / utf8Path(site.name);
        std::error_code error;
        // symlink_status makes a link at that name count as existing. If the status cannot be
        // read, the error leaves `exists` false.
        const bool exists = fs::exists(fs::symlink_status(target, error));
        if (exists && !options_.update) {
            result.problems.push_back("exists already (--update rewrites its overridden cells)");
            return result;
        }
        // If no site reaches moveIntoPlace, the site's real folder is never touched.
        const fs::path temporary = fleetSitePath(projectsDir_, site.name, run_);
        try {
            // Removes a hidden folder of the same name that may already be there before the copy
            // is made.
            fs::remove_all(temporary);
            if (exists)
                fs::copy(target, temporary, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
            else
                copyTemplate(templateDir_, temporary);
            // Any problem here leaves the outcome at Problems and the temporary folder unrenamed.
            result.problems = prepare(site, temporary);
            if (result.problems.empty()) {
                moveIntoPlace(temporary, target, exists);
                result.outcome = exists ? SiteOutcome::Updated : SiteOutcome::Created;
            }
        } catch (const std::exception& failure) {
            // A file-system failure becomes one of the site's problems instead of ending the run.
            result.problems.push_back(failure.what());
        }
        // Runs in every case and takes an error code, so it never throws. After a successful
        // rename there is nothing left at this path.
        fs::remove_all(temporary, error);
        return result;
    }

  private:
    // The site's cells set, the configuration checked and, when asked, built: its problems.
    std::vector<std::string> prepare(const Site& site, const fs::path& folder) const {
        const ProjectFileSet files = ProjectFileSet::inside(folder);
        std::vector<std::string> problems;
        // A save a kill stopped in the copy is finished before any cell is set, or the site is refused.
        for (const FileProblem& problem : settleInterruptedWrites(files, folder))
            if (!problem.warning) problems.push_back(describe(problem));
        // Problems from interrupted writes are returned before any cell is set.
        if (!problems.empty()) return problems;
        applySettings(site, files, problems);
        applyCells(site, files, english_, options_.environment, problems);
        if (!problems.empty()) return problems;
        // The check builds the images on trial: those are the images to write.
        std::optional<BuiltImages> images;
        const std::vector<FileProblem> found = checkConfiguration(
            files, english_, options_.environment, CheckedFiles::All, options_.build ? &images : nullptr);
        for (const FileProblem& problem : found)
            if (!problem.warning) problems.push_back(describe(problem));
        if (problems.empty() && options_.build)
            WriteImageFiles(images ? *images : BuildImages(files, options_.environment.decimalSeparator),
                            folder);
        return problems;
    }

    // A new site is one rename; an updated one is set aside, replaced and only then removed.
    void moveIntoPlace(const fs::path& temporary, const fs::path& target, bool exists) const {
        if (!exists) {
            fs::rename(temporary, target);
            return;
        }
        // The set-aside name carries the run's digits, so a later run's clearFleetLeftovers can
        // put it back if this run is killed.
        const fs::path old = fleetAsidePath(projectsDir_, pathText(target.filename()), run_);
        fs::rename(target, old);
        std::error_code error;
        fs::rename(temporary, target, error);
        if (error) {
            // The old site is restored under its own name before the failure is reported.
            fs::rename(old, target);
            throw fs::filesystem_error("cannot replace the site", target, error);
        }
        // If removing the set-aside copy fails, the folder stays behind; a later run removes it,
        // since the site's name now exists.
        fs::remove_all(old, error);
    }

    const fs::path& templateDir_;
    const fs::path& projectsDir_;
    const FleetOptions& options_;
    const TextSource& english_;
    std::string run_; // the run's part of every temporary name
};

} // namespace

// Communication settings are accepted as they stand. Other titles are resolved against the
// template's own files with a default environment; `why` stays empty when one resolves, and the
// address itself is discarded.
std::string columnRefusal(const std::string& column, const fs::path& templateDir, const TextSource& english) {
    if (parGenFieldNamed(column)) return {};
    std::string why;
    resolve(column, ProjectFileSet::inside(templateDir), english, {}, why);
    return why;
}

std::vector<SiteResult> makeFleet(const fs::path& templateDir, const std::vector<Site>& sites,
                                  const fs::path& projectsDir, const FleetOptions& options,
                                  const TextSource& english) {
    const SiteMaker maker(templateDir, projectsDir, options, english);
    // Held while the sites are made, so that a later run tells this run's hidden folders from a killed one's.
    const HeldLockFile lock(fleetLockPath(projectsDir, maker.run()));
    clearFleetLeftovers(projectsDir);
    // Sized up front so each thread assigns only the slot of the index it drew, and results follow
    // the order of `sites`.
    std::vector<SiteResult> results(sites.size());
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        // The atomic increment gives each index to exactly one thread. A thread stops at the first
        // index past the end.
        for (std::size_t i = next++; i < sites.size(); i = next++)
            results[i] = maker.make(sites[i]);
    };
    std::vector<std::thread> helpers;
    // The calling thread works too, so jobs = 4 starts 3 helpers; jobs of 0 or less counts as 1.
    for (int j = 1; j < std::max(options.jobs, 1); ++j)
        helpers.emplace_back(work);
    work();
    for (std::thread& helper : helpers)
        helper.join();
    return results;
}

} // namespace corvane
