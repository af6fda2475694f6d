#pragma once
// DALI2_Access.xml: the DALI-2 functions (numbered steps) and input rules, each a row of texts, declared as
// a table file: the window, the file layer, the checks and the command line all read this declaration.
#include "common/table/table_row.h"
#include "common/table/table_spec.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

inline constexpr int kFunctionCapacity = 250;
inline constexpr int kRuleCapacity = 256;

inline constexpr const char* kDali2Root = "DALI2_Access";
inline constexpr const char* kDali2FunctionsSection = "DALI2_Functions_Rules";
inline constexpr const char* kDali2RulesSection = "DALI2_SetAccess_Rules";

// The tables of the file, in file order.
enum Dali2Table : std::size_t { FunctionsTable, RulesTable };

// Cell positions of a function row (table columns 1 to 7) and their attributes, in file order.
enum FunctionCell : int {
    FnFunction,
    FnCondition,
    FnValue,
    FnChannel,
    FnBrightness,
    FnNextFunction,
    FnMnemonic,
    kFunctionCells
};
inline constexpr std::array<std::string_view, kFunctionCells> kFunctionAttributes = {
    "Function", "Condition", "Value", "Channel", "Val", "Next_Function", "Mnemonic"};

// Cell positions of an input-rule row (table columns 1 to 12) and their attributes, in file order.
// The Enable cell is "Y" (ticked) or "N".
enum RuleCell : int {
    RuEnable,
    RuDevSen,
    RuType,
    RuChannelNumber,
    RuInstance,
    RuCommand,
    RuTimeSend,
    RuTimeOut,
    RuFunction,
    RuPosition,
    RuNumBytes,
    RuMnemonic,
    kRuleCells
};
inline constexpr std::array<std::string_view, kRuleCells> kRuleAttributes = {
    "Enable",   "DeviceSensor", "Type",     "ChannelNumber", "Instance", "Command",
    "TimeSend", "TimeOut",      "Function", "Position",      "NumBytes", "Mnemonic"};

// The file: functions (key Function) then input rules (key Dev/Sen, check boxes), with their columns, the
// checks OK runs and the Function list of the rules from `functionSelector`. A rule's Enable reads as
// ticked unless it is exactly "N", as the window shows it.
TableFileSpec dali2AccessFile(ListSource functionSelector = {});
TableFileSpec dali2AccessDeclaration(const TableFileContext& context);

// Both tables as rows of texts: every row the file holds, up to the capacities, as the window loads it.
// Rows at and after the first blank key cell are kept as loaded; they are outside the content.
struct Dali2Access {
    std::vector<TableRow> functions; // kFunctionCells cells each
    std::vector<TableRow> rules;     // kRuleCells cells each
};

// The tables of `path`; nullopt when there is no such file. Throws FileError when it cannot be loaded.
std::optional<Dali2Access> readDali2AccessFile(const std::filesystem::path& path);
Dali2Access parseDali2Access(std::string_view content, const std::filesystem::path& nameForErrors);

// The rows in the window's tables and back (every row of the tables).
std::vector<TableGrid> dali2Tables(const Dali2Access& rows);
Dali2Access dali2Rows(const std::vector<TableGrid>& tables);

// The file as written: functions then rules, each table's content only, cells unchanged.
std::string serializeDali2Access(const Dali2Access& tables);
void writeDali2AccessFile(const Dali2Access& tables, const std::filesystem::path& path);

} // namespace corvane
