// 200 sites made from a template and built, two at a time, against 200 single builds of the same
// configurations one after the other: the goal is at most 1.2 times the single builds' time divided by the
// two cores used.
#include "app/configuration_check.h"
#include "app/fleet.h"
#include "image/image_builder.h"
#include "tests/support/full_dali_configuration.h"
#include "tests/support/temp_dir.h"
#include "text/text_catalogue.h"

#include <benchmark/benchmark.h>

namespace {

using namespace corvane;
namespace fs = std::filesystem;

constexpr int kSites = 200;

std::vector<Site> sites() {
    std::vector<Site> list;
    for (int i = 1; i <= kSites; ++i)
        list.push_back({"Site " + std::to_string(i),
                        {{"IP address", "10.1." + std::to_string(i / 250) + "." + std::to_string(i % 250)}}});
    return list;
}

TextCatalogue english() {
    TextCatalogue texts;
    texts.FillDefaultTexts();
    return texts;
}

void FleetOf200SitesBuilt(benchmark::State& run) {
    testing::TempDir dir;
    testing::writeFullDaliConfiguration(dir / "Template");
    const TextCatalogue texts = english();
    const std::vector<Site> list = sites();
    const FleetOptions options{true, false, static_cast<int>(run.range(0)), {'.'}};
    for (auto _ : run) {
        run.PauseTiming();
        fs::remove_all(dir / "PROJECTS");
        fs::create_directories(dir / "PROJECTS");
        run.ResumeTiming();
        makeFleet(dir / "Template", list, dir / "PROJECTS", options, texts);
    }
}
BENCHMARK(FleetOf200SitesBuilt)
    ->ArgName("jobs")
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

// What `corvane-cli build` does for each of the 200 folders: check (building on trial), write.
void SingleBuildsOf200Sites(benchmark::State& run) {
    testing::TempDir dir;
    testing::writeFullDaliConfiguration(dir / "Template");
    const TextCatalogue texts = english();
    fs::create_directories(dir / "PROJECTS");
    makeFleet(dir / "Template", sites(), dir / "PROJECTS", {false, false, 1, {'.'}}, texts);
    for (auto _ : run)
        for (const auto& site : fs::directory_iterator(dir / "PROJECTS")) {
            const ProjectFileSet files = ProjectFileSet::inside(site.path());
            std::optional<BuiltImages> images;
            if (firstError(checkConfiguration(files, texts, {'.'}, CheckedFiles::ImageSources, &images)) ||
                !images)
                std::abort();
            WriteImageFiles(*images, site.path());
        }
}
BENCHMARK(SingleBuildsOf200Sites)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace

BENCHMARK_MAIN();
