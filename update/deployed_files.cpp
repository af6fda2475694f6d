/*
 * Lists what an update sends for the deployment record. It walks the operation tables folder by
 * folder, keeps the operations the chosen option sends, drops repeats and digests each file.
 * startedDeployment wraps that list with the job's address, option, read-back, configuration name,
 * date and program version, leaving the updater's end, exit code and run time to the caller.
 */
#include "update/deployed_files.h"
#include "common/utf8_path.h"

#include "common/file_error.h"
#include "common/local_time.h"
#include "common/software_version.h"
#include "update/update_job_layout.h"

#include <algorithm>
#include <span>

namespace corvane {

namespace {

// Configuration operations are always sent, and the others only when the option includes their
// content.
bool sent(const JobOperation& operation, const UpdateJob& job) {
    return operation.content == JobContent::Configuration ||
           optionIncludes(job.OptionIndex, operation.content);
}

void add(std::vector<DeployedFile>& files, const JobOperation& operation, const UpdateJob& job) {
    const bool firmware = operation.folder == JobFolder::Master;
    // Firmware is labelled "MASTER" and images by the bin folder name, and these labels are what
    // the record stores.
    DeployedFile file{firmware ? "MASTER" : std::string(kBinFolder), std::string(operation.fileName), {}};
    const auto same = [&](const DeployedFile& other) {
        return other.folder == file.folder && other.name == file.name;
    };
    // A file already listed under the same folder and name is skipped, so a file named in both
    // tables appears once.
    if (std::any_of(files.begin(), files.end(), same)) return;
    const std::filesystem::path folder = firmware ? job.MasterDir : job.ProjectDir / kBinFolder;
    // An unreadable or oversized file keeps an empty digest. It is still listed, and the record
    // gives it neither Size nor SHA256.
    try {
        file.digest = digestFile(folder / operation.fileName, kDeployedFileLimit);
    } catch (const FileError&) {
    }
    files.push_back(std::move(file));
}

} // namespace

std::vector<DeployedFile> deployedFiles(const UpdateJob& job) {
    std::vector<DeployedFile> files;
    // Master files come first, then project-bin files, each in main-table then auxiliary-table
    // order.
    for (const JobFolder folder : {JobFolder::Master, JobFolder::ProjectBin})
        for (std::span<const JobOperation> table :
             {std::span<const JobOperation>(kMainOperations), std::span<const JobOperation>(kAuxOperations)})
            for (const JobOperation& operation : table)
                if (operation.folder == folder && sent(operation, job)) add(files, operation, job);
    return files;
}

Deployment startedDeployment(const UpdateJob& job, std::chrono::system_clock::time_point started) {
    Deployment entry;
    entry.date = localTimestamp(started);
    entry.address = job.IpAddress;
    entry.option = job.OptionIndex;
    entry.readBack = job.ReadBack;
    // Only the project directory's last component is kept as the configuration's name.
    entry.configuration = pathText(job.ProjectDir.filename());
    entry.files = deployedFiles(job);
    entry.programVersion = std::string(kSoftwareVersion);
    return entry;
}

} // namespace corvane
