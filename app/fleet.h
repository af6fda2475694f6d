#pragma once
// Configurations made from one template, one per site of a list: each a copy of the template with the site's
// cells overridden (or, when updating, the site as it is with only those cells rewritten), checked and
// optionally built under a hidden temporary name, and renamed into place only when all of it succeeded, so
// that no half-made site is ever listed.
#include "common/table/row_rules.h"
#include "common/text_source.h"

#include <filesystem>
#include <string>
#include <vector>

namespace corvane {

// One cell a site sets: a column title of the list ("IP address", "DALI_Access.xml:channel:12:Enable") and
// the site's text.
struct SiteCell {
    std::string column;
    std::string text;
};

struct Site {
    std::string name;
    std::vector<SiteCell> cells;
};

struct FleetOptions {
    bool build = false;  // write the images of each site
    bool update = false; // an existing site keeps its files and gets only the overridden cells
    int jobs = 1;        // sites made at once
    CheckEnvironment environment{};
};

enum class SiteOutcome { Created, Updated, Problems };

struct SiteResult {
    SiteOutcome outcome = SiteOutcome::Problems;
    std::vector<std::string>
        problems; // "<file>: <message>" as check prints them, or why the site was not made
};

// Why a column title names no cell a site can set; empty when it names one. The titles are a communication
// setting's name (any letter case) or "<file>:<table>:<row>:<column>": a table file's name, its table by
// number from 1 or by the noun of its rows, the row's number as a comparison names it, the column's English
// title or attribute name.
std::string columnRefusal(const std::string& column, const std::filesystem::path& templateDir,
                          const TextSource& english);

// Every site made inside `projectsDir` from `templateDir`, results in the order of `sites`.
std::vector<SiteResult> makeFleet(const std::filesystem::path& templateDir, const std::vector<Site>& sites,
                                  const std::filesystem::path& projectsDir, const FleetOptions& options,
                                  const TextSource& english);

} // namespace corvane
