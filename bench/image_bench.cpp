// Building and writing the images of a full configuration (256 rules, 250 functions, 64 channels),
// beside merely parsing its three project files with pugixml.
//
// Goal: BuildImages (reading the three files and assembling the three images, nothing written) within 2x
// ParseProjectFiles, compared by CPU time: wall time also counts whatever else the machine runs. The ratio
// is printed last (from the medians when run with repetitions). BuildAndWriteImages adds the writing, whose
// wall time is dominated by the three fsyncs that make each image's replacement safe; it is shown apart
// and is not part of the goal.
//
// Each benchmark also shows its minor page faults per iteration ("faults"). Freeing a parsed document can
// hand its pages back to the system, which then faults them in again on the next iteration, at about a
// microsecond a page: some 45 pages a build or a parse here. Whether that happens depends on the allocator's
// state, so a run may show it for one benchmark and not the other; the ratio is like for like only when both
// fault alike, and a warning says when they do not. GLIBC_TUNABLES=glibc.malloc.trim_threshold=268435456
// keeps the pages in the process and compares the code alone.
#include "dali/dali_access_file.h"
#include "image/image_builder.h"
#include "image/image_layout.h"
#include "image/import_steps.h"
#include "settings/par_gen_file.h"

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#ifdef __unix__
#include <sys/resource.h>
#endif

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

void writeText(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

std::string parGen() {
    return "<Par_Gen><MTCPs_IP1>192</MTCPs_IP1><MTCPs_IP2>168</MTCPs_IP2><MTCPs_IP3>0</"
           "MTCPs_IP3><MTCPs_IP4>10</MTCPs_IP4>"
           "<MTCPs_SUB1>255</MTCPs_SUB1><MTCPs_SUB2>255</MTCPs_SUB2><MTCPs_SUB3>255</"
           "MTCPs_SUB3><MTCPs_SUB4>0</MTCPs_SUB4>"
           "<MTCPs_EN_GAT>1</MTCPs_EN_GAT><MTCPs_GAT1>192</MTCPs_GAT1><MTCPs_GAT2>168</"
           "MTCPs_GAT2><MTCPs_GAT3>0</MTCPs_GAT3>"
           "<MTCPs_GAT4>1</MTCPs_GAT4><DALI_CONSOLE_PORT>10001</DALI_CONSOLE_PORT><DALI_SWITCH_OFF>1</"
           "DALI_SWITCH_OFF>"
           "<DALI_TIMEOUT>5000</DALI_TIMEOUT><DALI_DISABLE_SCAN>0</DALI_DISABLE_SCAN><DALI_ENABLE_DALI_2>1</"
           "DALI_ENABLE_DALI_2>"
           "</Par_Gen><!--SW_VERSION = 1.300-->";
}

std::string daliAccess() {
    std::string xml = "<DALI_Access>";
    for (int id = 0; id < 64; ++id) {
        const std::string name = "DALI_ID_DEVICE_" + std::to_string(id);
        xml += "<" + name + ">1</" + name + "><" + name + "_MIN_MAN_VALUE>1</" + name + "_MIN_MAN_VALUE><" +
               name + "_RECALL_LEVEL>Recall Old Value Level for Switch</" + name + "_RECALL_LEVEL>";
    }
    return xml + "</DALI_Access><!--SW_VERSION = 1.300-->";
}

std::string dali2Access() {
    std::string xml = "<DALI2_Access><DALI2_Functions_Rules>";
    for (int row = 1; row <= 250; ++row)
        xml += "<row Function=\"Set Out\" Condition=\"When Equal to Value\" Value=\"Long Press Stop\" "
               "Channel=\"DALI Group " +
               std::to_string(row % 16 + 1) + "\" Val=\"200\" Next_Function=\"" + std::to_string(row % 250) +
               "\" Mnemonic=\"step " + std::to_string(row) + "\"/>";
    xml += "</DALI2_Functions_Rules><DALI2_SetAccess_Rules>";
    for (int row = 1; row <= 256; ++row)
        xml += "<row Enable=\"Y\" DeviceSensor=\"Sensor\" Type=\"Push Button\" ChannelNumber=\"" +
               std::to_string(row % 64) + "\" Instance=\"" + std::to_string(row % 32) +
               "\" Command=\"0\" TimeSend=\"1000\" TimeOut=\"5000\" Function=\"" +
               std::to_string(row % 250 + 1) + " - step\" Position=\"" + std::to_string(row * 5) +
               "\" NumBytes=\"2\" Mnemonic=\"button " + std::to_string(row) + "\"/>";
    return xml + "</DALI2_SetAccess_Rules></DALI2_Access><!--SW_VERSION = 1.300-->";
}

struct FullConfiguration {
    fs::path folder;
    corvane::ProjectFileSet files;

    FullConfiguration() {
        folder =
            fs::temp_directory_path() / ("corvane-image-bench-" + std::to_string(std::random_device{}()));
        fs::create_directories(folder);
        files = corvane::ProjectFileSet::inside(folder);
        writeText(files.path(corvane::ProjectFile::ParGen), parGen());
        writeText(files.path(corvane::ProjectFile::DaliAccess), daliAccess());
        writeText(files.path(corvane::ProjectFile::Dali2Access), dali2Access());
    }
    ~FullConfiguration() {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
};

const FullConfiguration& configuration() {
    static FullConfiguration full;
    return full;
}

// Minor page faults per iteration, shown beside each time: memory the allocator handed back to the system and
// takes again costs a fault per page touched, and how often that happens depends on what ran before in the
// process as much as on the code measured.
class PageFaults {
  public:
    explicit PageFaults(benchmark::State& state) : state_(state), start_(now()) {}
    ~PageFaults() {
        if (state_.iterations() > 0)
            state_.counters["faults"] =
                static_cast<double>(now() - start_) / static_cast<double>(state_.iterations());
    }

  private:
    static long now() {
#ifdef __unix__
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return usage.ru_minflt;
#else
        return 0;
#endif
    }
    benchmark::State& state_;
    long start_;
};

void ParseProjectFiles(benchmark::State& state) {
    const auto& files = configuration().files;
    const PageFaults faults(state);
    for (auto _ : state) {
        for (const fs::path& path :
             {files.path(corvane::ProjectFile::ParGen), files.path(corvane::ProjectFile::DaliAccess),
              files.path(corvane::ProjectFile::Dali2Access)}) {
            pugi::xml_document document;
            benchmark::DoNotOptimize(document.load_file(path.c_str()));
        }
    }
}
BENCHMARK(ParseProjectFiles)->Unit(benchmark::kMicrosecond);

void BuildImages(benchmark::State& state) {
    const auto& files = configuration().files;
    const PageFaults faults(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(corvane::BuildImages(files, '.'));
}
BENCHMARK(BuildImages)->Unit(benchmark::kMicrosecond);

// Where a build's time goes: the three readers, then the translation of the DALI-2 rows alone.
void ReadProjectFiles(benchmark::State& state) {
    const auto& files = configuration().files;
    const PageFaults faults(state);
    for (auto _ : state) {
        benchmark::DoNotOptimize(corvane::readParGenFile(files.path(corvane::ProjectFile::ParGen)));
        benchmark::DoNotOptimize(corvane::readDaliAccessFile(files.path(corvane::ProjectFile::DaliAccess)));
        benchmark::DoNotOptimize(corvane::loadDali2Document(files.path(corvane::ProjectFile::Dali2Access)));
    }
}
BENCHMARK(ReadProjectFiles)->Unit(benchmark::kMicrosecond);

void TranslateDali2Rows(benchmark::State& state) {
    const auto file =
        corvane::loadDali2Document(configuration().files.path(corvane::ProjectFile::Dali2Access));
    auto blocks = std::make_unique<corvane::ImageBlocks>();
    const PageFaults faults(state);
    for (auto _ : state) {
        benchmark::DoNotOptimize(corvane::ImportInputRules(blocks->Rules, blocks->Settings, file.get()));
        benchmark::DoNotOptimize(corvane::ImportFunctionRules(blocks->Functions, file.get(), '.'));
    }
}
BENCHMARK(TranslateDali2Rows)->Unit(benchmark::kMicrosecond);

void BuildAndWriteImages(benchmark::State& state) {
    const auto& full = configuration();
    const PageFaults faults(state);
    for (auto _ : state) {
        const corvane::BuiltImages images = corvane::BuildImages(full.files, '.');
        corvane::WriteImageFiles(images, full.folder);
    }
}
BENCHMARK(BuildAndWriteImages)->Unit(benchmark::kMicrosecond);

// Shows every result as the default display does, and keeps each benchmark's CPU time and page faults for
// the goal's ratio.
class GoalReporter : public benchmark::BenchmarkReporter {
  public:
    struct Result {
        double cpu = 0;    // per iteration, in the benchmark's unit
        double faults = 0; // per iteration
    };

    bool ReportContext(const Context& context) override { return display_->ReportContext(context); }
    void ReportRuns(const std::vector<Run>& runs) override {
        display_->ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            const auto faults = run.counters.find("faults");
            const Result result{run.GetAdjustedCPUTime(),
                                faults == run.counters.end() ? 0 : faults->second.value};
            const std::string name = run.run_name.function_name;
            if (run.run_type == Run::RT_Iteration)
                last_[name] = result;
            else if (run.aggregate_name == "median")
                median_[name] = result;
        }
    }
    void Finalize() override { display_->Finalize(); }

    // The median over repetitions, else the single run's; nullopt when the benchmark did not run.
    std::optional<Result> result(const std::string& name) const {
        if (auto median = median_.find(name); median != median_.end()) return median->second;
        if (auto last = last_.find(name); last != last_.end()) return last->second;
        return std::nullopt;
    }

  private:
    benchmark::BenchmarkReporter* display_ = benchmark::CreateDefaultDisplayReporter();
    std::map<std::string, Result> last_, median_;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    GoalReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // Both are measured in microseconds; printed on stderr so that a JSON or CSV report stays intact.
    const auto build = reporter.result("BuildImages"), parse = reporter.result("ParseProjectFiles");
    if (build && parse && parse->cpu > 0) {
        std::cerr << std::fixed << std::setprecision(1)
                  << "BuildImages / ParseProjectFiles, CPU time: " << build->cpu << " / " << parse->cpu
                  << " us = " << std::setprecision(2) << build->cpu / parse->cpu << "x (goal: at most 2x)\n";
        // A page fault costs about a microsecond: with different counts the two do not pay alike.
        if (std::abs(build->faults - parse->faults) > 5)
            std::cerr << std::setprecision(0) << "Not like for like: " << build->faults << " against "
                      << parse->faults << " page faults per iteration; compare runs where both fault alike\n";
    }
    return 0;
}
