// The main window's notice that bin's images are missing or older than the configuration's files, looked at
// on every activation and after every button. Goal: at most 5 ms, so it never shows in the window's
// response; it reads only the files' times and builds nothing.
#include "app/main_window.h"
#include "app/startup.h"
#include "app/window_set.h"
#include "image/image_builder.h"
#include "image/image_freshness.h"
#include "tests/support/fake_platform.h"
#include "tests/support/temp_dir.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <filesystem>

namespace {

using namespace corvane;

// A configurator whose active configuration has its three files and images built from them.
struct BuiltConfiguration {
    BuiltConfiguration() {
        dir.write("Corvane.xml",
                  "<Conf_Settings><lastproj><projectname>Plant</projectname></lastproj></Conf_Settings>");
        dir.write("PROJECTS/Plant/ParGen.xml", "<Par_Gen><MTCPs_IP4>20</MTCPs_IP4></Par_Gen>");
        dir.write("PROJECTS/Plant/DALI_Access.xml",
                  "<DALI_Access><DALI_ID_DEVICE_0>1</DALI_ID_DEVICE_0></DALI_Access>");
        dir.write("PROJECTS/Plant/DALI2_Access.xml", "<DALI2_Access/>");
        platform.prompts = &prompts;
        startUp(state, dir.path());
        WriteImageFiles(BuildImages(state.Files, '.'), state.ProjectDir);
    }
    testing::TempDir dir;
    testing::FakePrompts prompts;
    Platform platform;
    AppState state;
};

void FreshnessOfTheFiles(benchmark::State& run) {
    BuiltConfiguration config;
    for (auto _ : run)
        if (imageFreshness(config.state.Files, config.state.ProjectDir) != ImageFreshness::Current)
            run.SkipWithError("the images should be current");
}
BENCHMARK(FreshnessOfTheFiles)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void MainWindowNotice(benchmark::State& run) {
    BuiltConfiguration config;
    WindowSet windows(config.state, config.platform);
    for (auto _ : run)
        windows.main().showImageFreshness();
}
BENCHMARK(MainWindowNotice)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
