// A full table as a spreadsheet and back: the KNX table (1024 telegrams) and the BACnet read table (512
// rows), each exported, and read and placed again. Goal: each within 20 ms (median).
#include "common/table/table_file.h"
#include "editors/bacnet_snmp/bacnet_master_access_file.h"
#include "editors/modbus_dmx_knx/knx_access_file.h"
#include "spreadsheet/table_csv.h"
#include "text/text_catalogue.h"

#include <benchmark/benchmark.h>

namespace {

using namespace corvane;

// Filled with the default texts once, on first call, and shared by every benchmark; a
// function-local static is initialised exactly once even under concurrent calls.
const TextCatalogue& english() {
    static const TextCatalogue texts = [] {
        TextCatalogue filled;
        filled.FillDefaultTexts();
        return filled;
    }();
    return texts;
}

// Every row filled: check boxes ticked in turn, lists taking their values in turn, texts numbered.
TableGrid fullTable(const TableSpec& spec) {
    TableGrid grid(spec.columns, spec.dataRows);
    for (int row = 1; row <= grid.dataRows(); ++row)
        for (int col : spreadsheetColumns(spec)) {
            const std::vector<std::string> values = grid.listFor(row, col);
            // A check column is ticked on even rows; a list column cycles through its values, so
            // with three values row 4 gets values[1]; any other column gets the row number as
            // text.
            if (isCheck(grid.column(col)))
                grid.setChecked(row, col, row % 2 == 0);
            else if (!values.empty())
                grid.setText(row, col, values[static_cast<std::size_t>(row) % values.size()]);
            else
                grid.setText(row, col, std::to_string(row));
        }
    return grid;
}

TableSpec knxTable() {
    return knxAccessFile().tables.front();
}

TableSpec bacnetReadTable() {
    return bacnetMasterAccessFile({.bacnetType = 1, .dali2Positions = {}}).tables.at(BacnetReadTable);
}

// The table is built once outside the loop, so only the export is timed; DoNotOptimize keeps the
// unused result from being discarded.
void Export(benchmark::State& run, TableSpec (*table)()) {
    const TableSpec spec = table();
    const TableGrid grid = fullTable(spec);
    for (auto _ : run)
        benchmark::DoNotOptimize(exportTableCsv(spec, grid, english(), {';', true}));
}

void Import(benchmark::State& run, TableSpec (*table)()) {
    const TableSpec spec = table();
    const TableGrid grid = fullTable(spec);
    // Exported once with the same catalogue and options as Export, so the import reads back
    // exactly what the export writes.
    const std::string csv = exportTableCsv(spec, grid, english(), {';', true});
    for (auto _ : run) {
        // Parsing is inside the loop and so timed with the placing; the same grid and catalogue
        // are passed as the target and both text sources.
        const TableImport placed = importTableCsv(spec, grid, parseCsv(csv), english(), english());
        // Every data row of the spec must come back placed; a shorter result marks the run as an
        // error instead of timing it.
        if (static_cast<int>(placed.rows.size()) != spec.dataRows) run.SkipWithError("rows left out");
    }
}

// Each capture registers one benchmark per table, named after the function and the label, with the
// table builder as its extra argument.
BENCHMARK_CAPTURE(Export, KnxTable, knxTable)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(Import, KnxTable, knxTable)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(Export, BacnetReadTable, bacnetReadTable)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(Import, BacnetReadTable, bacnetReadTable)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
