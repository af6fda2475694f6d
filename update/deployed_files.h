#pragma once
// What an update sends, as the deployment record names it: every firmware file the job names and the
// configuration's three images, each with its size and digest.
#include "common/bounded_read.h"
#include "update/deployment_record.h"
#include "update/update_job_file.h"

#include <vector>

namespace corvane {

// Files larger than this are not digested (the largest real firmware file is under 4 MiB).
inline constexpr std::size_t kDeployedFileLimit = 64 * kMebibyte;

// The firmware files of `job` in job order, then the three images, each once; a file that cannot be read is
// named without a digest.
std::vector<DeployedFile> deployedFiles(const UpdateJob& job);

// The entry of an update of `job` started at `started`: everything but how the updater ended.
Deployment startedDeployment(const UpdateJob& job, std::chrono::system_clock::time_point started);

} // namespace corvane
