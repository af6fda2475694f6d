// Two full configurations compared by meaning: the DALI files full (64 channels, 250 functions, 250 rules)
// and every other table of every table file filled in every row, the second side with a few edits in the DALI
// files only, or in every file. Goal: at most 20 ms of wall clock.
#include "app/configuration_comparison.h"
#include "app/table_file_registry.h"
#include "common/table/stored_columns.h"
#include "common/table/table_file.h"
#include "tests/support/full_dali_configuration.h"
#include "tests/support/temp_dir.h"
#include "text/text_catalogue.h"

#include <benchmark/benchmark.h>

namespace {

using namespace corvane;
namespace fs = std::filesystem;

// Every table of the file filled in every row: a list's first value, a tick, or a number (another number in
// the last row when `edited`).
void writeFullTables(const TableFileRow& row, const fs::path& folder, bool edited) {
    const ProjectFileSet files = ProjectFileSet::inside(folder);
    const TableFileSpec spec = row.declare({files});
    std::vector<TableGrid> tables = makeTables(spec);
    loadTableFile(spec, files.path(row.file), tables);
    for (std::size_t t = 0; t < tables.size(); ++t)
        for (int r = 1; r <= tables[t].dataRows(); ++r)
            for (int col : storedColumns(spec.tables[t])) {
                const std::vector<std::string> values = tables[t].listFor(r, col);
                tables[t].setText(r, col,
                                  isCheck(tables[t].column(col)) ? "Y"
                                  : values.empty()
                                      ? std::to_string(edited && r == tables[t].dataRows() ? r + 1 : r)
                                      : values.front());
            }
    writeTableFile(spec, tables, files.path(row.file));
}

void writeFullConfiguration(const fs::path& folder, bool edited = false) {
    testing::writeFullDaliConfiguration(folder);
    for (const TableFileRow& row : tableFileRegistry())
        if (row.file != ProjectFile::DaliAccess && row.file != ProjectFile::Dali2Access)
            writeFullTables(row, folder, edited);
}

void replaceIn(const fs::path& path, std::string_view from, std::string_view to) {
    std::string content = testing::readFile(path);
    content.replace(content.find(from), from.size(), to);
    std::ofstream(path, std::ios::binary) << content;
}

// `run.range(0)`: every table file of B edited in its last row as well, so that no file of B is A's.
void DiffOfTwoFullConfigurations(benchmark::State& run) {
    testing::TempDir dir;
    writeFullConfiguration(dir / "A");
    writeFullConfiguration(dir / "B", run.range(0) != 0);
    replaceIn(dir / "B" / "DALI2_Access.xml", "Mnemonic=\"input 7\"", "Mnemonic=\"input seven\"");
    replaceIn(dir / "B" / "DALI_Access.xml", "<DALI_ID_DEVICE_12>1<", "<DALI_ID_DEVICE_12>0<");
    TextCatalogue english;
    english.FillDefaultTexts();
    std::size_t differences = 0;
    for (auto _ : run)
        differences = compareConfigurations(dir / "A", dir / "B", english, {'.'}).differences.size();
    run.counters["differences"] = static_cast<double>(differences);
}
BENCHMARK(DiffOfTwoFullConfigurations)
    ->ArgName("everyFileEdited")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime() // the files are compared on every core: CPU is all of them, Time the wall clock
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
