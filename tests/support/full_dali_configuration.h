/*
 * Fills `folder` with a configuration as large as the shown tables allow. It writes default
 * general settings, every DALI channel, DALI2 functions and input rules up to kFunctionCapacity
 * each, and 20 deployment records. Each writer is called once with a complete table, and then each
 * deployment is appended in turn. The functions form chains that the rules point at by the chain's
 * first function.
 */
#pragma once
// A configuration as full as the device takes: every DALI channel with gear, 250 functions in chains of
// five driving channels, groups and broadcast, 250 enabled input rules, and a deployment record.
#include "dali/dali2_access_file.h"
#include "dali/dali2_lists.h"
#include "dali/dali_access_file.h"
#include "settings/par_gen_file.h"
#include "update/deployment_record.h"

#include <filesystem>
#include <string>

namespace corvane::testing {

inline void writeFullDaliConfiguration(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    writeParGenFile(folder / "ParGen.xml", defaultParGenValues());
    DaliChannelTable channels;
    // Each channel's first field is true, its second field is true on even ids, and its level
    // cycles through kRecallLevels.
    for (std::size_t id = 0; id < channels.size(); ++id)
        channels[id] = {true, id % 2 == 0, std::string(kRecallLevels[id % kRecallLevels.size()]),
                        std::nullopt};
    writeDaliAccessFile(channels, folder / "DALI_Access.xml");

    Dali2Access tables;
    const auto& targets = daliTargets();
    // Function n links to n+1, except every fifth, whose "0" ends the chain, giving chains 1 to 5,
    // 6 to 10, and so on. Targets are picked at n*7 modulo their count, which spreads them over
    // the list.
    for (int n = 1; n <= kFunctionCapacity; ++n)
        tables.functions.push_back({"Set Out", "No Condition", "1",
                                    targets[static_cast<std::size_t>(n * 7) % targets.size()], "254",
                                    n % 5 == 0 ? "0" : std::to_string(n + 1), "f" + std::to_string(n)});
    for (int r = 1; r <= kFunctionCapacity; ++r) {
        // first is the first function of chain (r-1) mod 50. For example, r=1 gives 1, r=2 gives
        // 6, r=50 gives 246, and r=51 starts over at 1. The rule's reference "first - f<first>"
        // matches that function's name.
        const int first = ((r - 1) % 50) * 5 + 1;
        tables.rules.push_back({"Y", "Sensor", "Push Button", std::to_string(r % 64), std::to_string(r % 32),
                                "0", "1000", "5000", std::to_string(first) + " - f" + std::to_string(first),
                                std::to_string(r), "1", "input " + std::to_string(r)});
    }
    writeDali2AccessFile(tables, folder / "DALI2_Access.xml");

    // The 20 entries are identical apart from their append order, and each names the folder's last
    // path component as its configuration.
    for (int i = 0; i < 20; ++i) {
        Deployment entry;
        entry.date = "2026-12-13T17:45:03+01:00";
        entry.address = "192.168.2.205";
        entry.configuration = folder.filename().string();
        entry.files = {{"bin", "bank.bin", FileDigest{10496, std::string(64, 'a')}}};
        entry.programVersion = "1.300";
        entry.exitCode = 0;
        appendDeployment(folder, entry);
    }
}

} // namespace corvane::testing
