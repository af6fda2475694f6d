#pragma once
// The hidden names a fleet run makes its sites under, and the clearing of what a killed run left of them.
// A run holds the lock file ".fleet-<run>.lock" in the projects folder while it runs; a site being made is
// ".<site>.fleet-<run>" and an updated site set aside ".<site>.old-<run>", <run> being the run's digits.
#include <filesystem>
#include <string>

namespace corvane {

std::string newFleetRun(); // digits no other run is likely to have

std::filesystem::path fleetLockPath(const std::filesystem::path& projectsDir, const std::string& run);
std::filesystem::path fleetSitePath(const std::filesystem::path& projectsDir, const std::string& site,
                                    const std::string& run);
std::filesystem::path fleetAsidePath(const std::filesystem::path& projectsDir, const std::string& site,
                                     const std::string& run);

// What the runs whose lock no running program holds left in `projectsDir`: a site half made is removed; a
// site an update had set aside is put back when the update had not replaced it yet, removed when it had;
// then the run's lock file goes. Failures are ignored: the next run tries again.
void clearFleetLeftovers(const std::filesystem::path& projectsDir);

} // namespace corvane
