/*
 * Maps each named field of the communication settings window to the ParGenValues keys it spans,
 * and converts between one field text and those keys. Four-key fields are read and written as
 * dot-separated parts, one-key fields as their text, and flag fields only as 1 or 0. Lookup by
 * name ignores case and returns the first match.
 */
#include "settings/par_gen_fields.h"

#include "common/text_util.h"

#include <array>
#include <vector>

namespace corvane {

namespace {

constexpr ParGenKey kIp[] = {ParGenKey::IP1, ParGenKey::IP2, ParGenKey::IP3, ParGenKey::IP4};
constexpr ParGenKey kMask[] = {ParGenKey::SUB1, ParGenKey::SUB2, ParGenKey::SUB3, ParGenKey::SUB4};
constexpr ParGenKey kEnableGateway[] = {ParGenKey::EN_GAT};
constexpr ParGenKey kGateway[] = {ParGenKey::GAT1, ParGenKey::GAT2, ParGenKey::GAT3, ParGenKey::GAT4};
constexpr ParGenKey kConsolePort[] = {ParGenKey::ConsolePort};
constexpr ParGenKey kSwitchOff[] = {ParGenKey::SwitchOff};
constexpr ParGenKey kTimeOut[] = {ParGenKey::TimeOut};
constexpr ParGenKey kDisableScan[] = {ParGenKey::DisableScan};
constexpr ParGenKey kEnableDali2[] = {ParGenKey::EnableDali2};

const std::array<ParGenField, 9> kFields = {{
    {"IP address", kIp},
    {"Subnet mask", kMask},
    {"Enable gateway", kEnableGateway},
    {"Gateway", kGateway},
    {"DALI console port", kConsolePort},
    {"DALI switch off", kSwitchOff},
    {"DALI time-out", kTimeOut},
    {"Disable DALI scan", kDisableScan},
    {"Enable DALI-2", kEnableDali2},
}};

// Every dot starts a new part, and empty parts are kept. "1.2" gives two parts, "1..2" gives three
// with an empty middle, and an empty text gives one empty part. A substr count of npos takes the
// rest of the text.
std::vector<std::string_view> partsBetweenDots(std::string_view text) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t dot = text.find('.', start);
        parts.push_back(text.substr(start, dot == std::string_view::npos ? dot : dot - start));
        if (dot == std::string_view::npos) return parts;
        start = dot + 1;
    }
}

} // namespace

std::span<const ParGenField> parGenFields() {
    return kFields;
}

const ParGenField* parGenFieldNamed(std::string_view name) {
    for (const ParGenField& field : kFields)
        if (equalsIgnoringCase(field.name, name)) return &field;
    return nullptr;
}

std::string fieldText(const ParGenField& field, const ParGenValues& values) {
    std::string text;
    for (std::size_t i = 0; i < field.keys.size(); ++i)
        text += (i == 0 ? "" : ".") + values[field.keys[i]];
    return text;
}

bool setFieldText(const ParGenField& field, std::string_view text, ParGenValues& values) {
    if (field.isFlag()) {
        // A rejected flag text leaves the values unchanged.
        if (text != "1" && text != "0") return false;
        values[field.keys.front()] = std::string(text);
        return true;
    }
    if (field.keys.size() == 1) {
        // A one-key field takes any text, and no range is checked here.
        values[field.keys.front()] = std::string(text);
        return true;
    }
    const std::vector<std::string_view> parts = partsBetweenDots(text);
    // A wrong part count fails before any key is written, so "192.168.2" leaves all four keys as
    // they were. The parts themselves are not checked.
    if (parts.size() != field.keys.size()) return false;
    for (std::size_t i = 0; i < parts.size(); ++i)
        values[field.keys[i]] = std::string(parts[i]);
    return true;
}

} // namespace corvane
