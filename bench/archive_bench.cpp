// Archiving a full configuration (its three project files at full size, the three images, a deployment record
// of 200 updates) into NAME.corvane, and restoring it as a new configuration. Goal: each at most 50 ms.
#include "app/configuration_archive.h"
#include "app/libarchive_zip_codec.h"
#include "tests/support/temp_dir.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

namespace {

using namespace corvane;
namespace fs = std::filesystem;

// Sizes of a full configuration: 64 channels, 256 rules with 250 functions, images of their real size.
struct FullConfiguration {
    FullConfiguration() {
        // The fixed seed 7 makes every run write the same contents, so archive sizes and times
        // compare between runs.
        std::mt19937 random(7);
        auto filler = [&](std::size_t size) {
            std::string text;
            // Whole rows are appended until at least `size` bytes exist, so a file may run up to
            // one row past `size`.
            while (text.size() < size)
                text += "<Row Value=\"" + std::to_string(random()) + "\"/>";
            return text;
        };
        auto bytes = [&](std::size_t size) {
            // Random bytes make the images close to incompressible, unlike the repetitive XML
            // rows.
            std::string data(size, '\0');
            for (char& c : data)
                c = static_cast<char>(random());
            return data;
        };
        dir.write("Plant/ParGen.xml", "<Par_Gen>" + filler(600) + "</Par_Gen>");
        dir.write("Plant/DALI_Access.xml", "<DALI_Access>" + filler(12000) + "</DALI_Access>");
        dir.write("Plant/DALI2_Access.xml", "<DALI2_Access>" + filler(180000) + "</DALI2_Access>");
        dir.write("Plant/deployments.xml", "<Deployments>" + filler(200 * 900) + "</Deployments>");
        dir.write("Plant/bin/bank.bin", bytes(10496));
        dir.write("Plant/bin/bank_ESP32_1.bin", bytes(2048));
        dir.write("Plant/bin/bank_ESP32_2.bin", bytes(8448));
        // The restore benchmark writes into PROJECTS, created empty here.
        fs::create_directories(dir / "PROJECTS");
    }
    testing::TempDir dir;
};

void ArchiveConfiguration(benchmark::State& run) {
    FullConfiguration config;
    for (auto _ : run)
        writeConfigurationArchive(libarchiveZipCodec(), config.dir / "Plant", config.dir / "Plant.corvane");
    // Reports the size of the last archive written.
    run.counters["bytes"] = static_cast<double>(fs::file_size(config.dir / "Plant.corvane"));
}
BENCHMARK(ArchiveConfiguration)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void RestoreConfiguration(benchmark::State& run) {
    FullConfiguration config;
    // The archive is written once, before the timed loop, so only restoring is measured.
    writeConfigurationArchive(libarchiveZipCodec(), config.dir / "Plant", config.dir / "Plant.corvane");
    for (auto _ : run) {
        restoreConfigurationFile(libarchiveZipCodec(), config.dir / "Plant.corvane", config.dir / "PROJECTS",
                                 "Restored");
        // The restored folder is removed with timing paused, so each restore starts with
        // "Restored" absent and the removal is not counted.
        run.PauseTiming();
        fs::remove_all(config.dir / "PROJECTS" / "Restored");
        run.ResumeTiming();
    }
}
BENCHMARK(RestoreConfiguration)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
