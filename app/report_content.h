#pragma once
// What the commissioning report shows of a configuration folder, gathered once: the check's problems, the
// communication settings, the DALI tables, the images as built now against bin, and the deployment record.
#include "app/configuration_check.h"
#include "dali/dali2_access_file.h"
#include "dali/dali_access_file.h"
#include "settings/par_gen_file.h"
#include "update/deployment_record.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

struct ImageState {
    std::string_view file;            // "bank.bin"
    std::string built;                // SHA-256 of what a build makes now
    std::optional<std::string> inBin; // SHA-256 of bin's file; nullopt when bin has none
    bool matches() const { return inBin && *inBin == built; }
};

struct ReportContent {
    std::string name; // the folder's name
    std::vector<FileProblem> problems;
    ParGenValues settings;
    DaliChannelTable channels{};
    Dali2Access dali2;
    std::vector<ImageState> images; // empty when they cannot be built
    std::string imageError;         // why not
    std::vector<Deployment> deployments;
    std::string recordError; // why the record cannot be read
};

// A file that cannot be read shows as missing here; the check's problems say why.
ReportContent gatherReport(const std::filesystem::path& configurationDir, const TextSource& texts,
                           const CheckEnvironment& environment);

} // namespace corvane
