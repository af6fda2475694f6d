/*
 * A fleet run's hidden names are built and parsed here, and what killed runs left is cleared.
 * leftoversByRun groups the projects folder's entries by their run digits: lock files, half-made
 * sites and sites set aside. clearFleetLeftovers skips every run whose lock is still held. For
 * each other run it removes the half-made sites, puts back or removes the set-aside ones, and
 * deletes the lock.
 */
#include "app/fleet_leftovers.h"

#include "common/held_lock_file.h"
#include "common/utf8_path.h"

#include <algorithm>
#include <map>
#include <random>
#include <vector>

namespace corvane {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kSiteMark = ".fleet-", kAsideMark = ".old-", kLockEnd = ".lock";

// True only for a non-empty text of ASCII digits.
bool isRun(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A hidden name ".<site><mark><run>": its site and run, or nothing.
bool splitName(std::string_view name, std::string_view mark, std::string& site, std::string& run) {
    // rfind lets a site name that itself contains the mark keep it. `at < 2` requires at least one
    // character of site: ".Hall.fleet-42" gives site "Hall" and run "42".
    const std::size_t at = name.rfind(mark);
    if (!name.starts_with('.') || at == std::string_view::npos || at < 2) return false;
    if (!isRun(name.substr(at + mark.size()))) return false;
    site = name.substr(1, at - 1);
    run = name.substr(at + mark.size());
    return true;
}

struct Leftovers {
    std::vector<std::string> sites;  // half made
    std::vector<std::string> asides; // set aside by an update
};

std::map<std::string, Leftovers> leftoversByRun(const fs::path& projectsDir) {
    std::map<std::string, Leftovers> runs;
    std::error_code error;
    for (fs::directory_iterator entry(projectsDir, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = pathText(entry->path().filename());
        std::string site, run;
        // A lock file alone still makes an entry for its run, so the lock of a run that left no
        // folders is removed too.
        if (name.starts_with(kSiteMark) && name.ends_with(kLockEnd) &&
            isRun(std::string_view(name).substr(kSiteMark.size(),
                                                name.size() - kSiteMark.size() - kLockEnd.size())))
            runs[name.substr(kSiteMark.size(), name.size() - kSiteMark.size() - kLockEnd.size())];
        else if (splitName(name, kSiteMark, site, run))
            runs[run].sites.push_back(site);
        else if (splitName(name, kAsideMark, site, run))
            runs[run].asides.push_back(site);
    }
    return runs;
}

void putBack(const fs::path& projectsDir, const std::string& site, const std::string& run) {
    const fs::path aside = fleetAsidePath(projectsDir, site, run), target = projectsDir / utf8Path(site);
    std::error_code error;
    // If the site's name exists again, the update had already replaced it, so the set-aside copy
    // is removed; otherwise the copy is renamed back.
    if (fs::exists(fs::symlink_status(target, error)))
        fs::remove_all(aside, error);
    else
        fs::rename(aside, target, error);
}

} // namespace

std::string newFleetRun() {
    // Up to nine digits drawn from random_device; different runs are only unlikely, not certain,
    // to share them.
    return std::to_string(std::random_device{}() % 1000000000);
}

fs::path fleetLockPath(const fs::path& projectsDir, const std::string& run) {
    return projectsDir / utf8Path(std::string(kSiteMark) + run + std::string(kLockEnd));
}

fs::path fleetSitePath(const fs::path& projectsDir, const std::string& site, const std::string& run) {
    return projectsDir / utf8Path("." + site + std::string(kSiteMark) + run);
}

fs::path fleetAsidePath(const fs::path& projectsDir, const std::string& site, const std::string& run) {
    return projectsDir / utf8Path("." + site + std::string(kAsideMark) + run);
}

void clearFleetLeftovers(const fs::path& projectsDir) {
    for (const auto& [run, leftovers] : leftoversByRun(projectsDir)) {
        const fs::path lock = fleetLockPath(projectsDir, run);
        // A held lock means that run is still going; its folders are left alone.
        if (HeldLockFile::isHeld(lock)) continue;
        std::error_code error;
        for (const std::string& site : leftovers.sites)
            fs::remove_all(fleetSitePath(projectsDir, site, run), error);
        for (const std::string& site : leftovers.asides)
            putBack(projectsDir, site, run);
        fs::remove(lock, error);
    }
}

} // namespace corvane
