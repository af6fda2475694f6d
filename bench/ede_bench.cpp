// Loading the EDE file of a large BACnet device, 10,000 objects, as the import dialog does when it opens, and
// (with the windows built) opening the dialog on it until its table is painted.
//
// Goal: an engineer sees the list without a noticeable wait; the file is read, decoded and parsed well
// within 50 ms, and the dialog shows its 10,000 rows within 100 ms. Windows-1252 (no byte-order mark) and
// UTF-16 LE files are timed apart, as decoding differs.
#include "editors/bacnet_snmp/ede_file.h"

#ifdef CORVANE_EDE_BENCH_DIALOG
#include "app/app_state.h"
#include "editors/bacnet_snmp/import_ede_window.h"

#include <QApplication>
#endif

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr int kObjects = 10000;

// A device's EDE list: the usual six lines of file information, the header line, the column titles, and
// analog, binary and multi-state objects with descriptions of some length.
std::string largeEdeText() {
    std::string text =
        "PROJECT_NAME;Large device\r\nVERSION_OF_REFERENCEFILE;1\r\nTIMESTAMP_OF_LAST_CHANGE;2024-01-31\r\n"
        "AUTHOR_OF_LAST_CHANGE;Commissioning\r\nVERSION_OF_LAYOUT;2\r\n\r\n"
        "# mandatory;mandatory;mandatory;mandatory;mandatory;optional;optional;optional;optional;optional;"
        "optional;optional;optional;optional;optional;optional\r\n"
        "# keyname;device obj.-instance;object-name;object-type;object-instance;description;"
        "present-value-default;min-present-value;max-present-value;commandable;supports COV;hi-limit;"
        "low-limit;state-text-reference;unit-code;vendor-specific-address\r\n";
    const int types[] = {0, 1, 2, 3, 4, 5, 13, 14, 19, 8};
    for (int i = 0; i < kObjects; ++i) {
        const std::string n = std::to_string(i);
        const int type = types[i % 10];
        text += "OBJ" + n + ";1000;Floor " + std::to_string(i / 100) + " Room " + n + ";" +
                std::to_string(type) + ";" + n + ";Temp\xE9rature of the room " + n +
                " on the north side;0;-50;150;" + (i % 3 ? "Y" : "N") + ";Y;40;5;;62;AV:" + n + ";\r\n";
    }
    return text;
}

std::string utf16le(const std::string& windows1252Ascii) {
    std::string out = "\xFF\xFE";
    for (char c : windows1252Ascii) {
        const auto byte = static_cast<unsigned char>(c);
        out += static_cast<char>(byte); // Latin-1 range only: the low byte of the code unit
        out += '\0';
    }
    return out;
}

class EdeFiles {
  public:
    EdeFiles() {
        folder_ = fs::temp_directory_path() / ("corvane-ede-bench-" + std::to_string(std::random_device{}()));
        fs::create_directories(folder_);
        const std::string text = largeEdeText();
        std::ofstream(windows1252(), std::ios::binary) << text;
        std::ofstream(utf16(), std::ios::binary) << utf16le(text);
    }
    ~EdeFiles() {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    fs::path windows1252() const { return folder_ / "device-1252.csv"; }
    fs::path utf16() const { return folder_ / "device-utf16.csv"; }

  private:
    fs::path folder_;
};

const EdeFiles& files() {
    static const EdeFiles instance;
    return instance;
}

void LoadEdeFile(benchmark::State& state, fs::path (EdeFiles::*file)() const) {
    const fs::path path = (files().*file)();
    std::size_t objects = 0;
    for (auto _ : state) {
        auto loaded = corvane::Load_EDE_File(path);
        objects = loaded.size();
        benchmark::DoNotOptimize(loaded);
    }
    state.counters["objects"] = static_cast<double>(objects);
}
BENCHMARK_CAPTURE(LoadEdeFile, Windows1252, &EdeFiles::windows1252)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LoadEdeFile, Utf16LE, &EdeFiles::utf16)->Unit(benchmark::kMillisecond);

#ifdef CORVANE_EDE_BENCH_DIALOG
// The import dialog opened on the file (read, parsed, its table filled) and painted, then closed.
void ShowEdeDialog(benchmark::State& state) {
    corvane::AppState app;
    app.Texts.FillDefaultTexts();
    app.SoftwareCode = corvane::kSoftwareCode;
    corvane::Platform platform;
    corvane::TFImportEDEFile dialog(app.editorEnvironment(platform));
    dialog.prepare(files().windows1252(), 0);
    for (auto _ : state) {
        dialog.show();
        QApplication::processEvents();
        dialog.repaint();
        dialog.hide();
    }
}
BENCHMARK(ShowEdeDialog)->Unit(benchmark::kMillisecond)->UseRealTime();
#endif

} // namespace

int main(int argc, char** argv) {
#ifdef CORVANE_EDE_BENCH_DIALOG
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
#endif
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
