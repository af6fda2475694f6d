#pragma once
// The communication settings as the engineer names them: each field one or more keys of ParGen.xml (an
// address is its four byte keys, written with dots between them). What a comparison of two configurations
// names and what a list of sites may set.
#include "settings/par_gen_file.h"

#include <span>
#include <string>
#include <string_view>

namespace corvane {

struct ParGenField {
    std::string_view name; // "IP address"
    std::span<const ParGenKey> keys;
    bool isFlag() const { return keys.size() == 1 && parGenKeyInfo(keys.front()).isFlag; }
};

// In file order.
std::span<const ParGenField> parGenFields();
// The field of a name, compared in any letter case; null for no field.
const ParGenField* parGenFieldNamed(std::string_view name);

// The field's text: its keys' texts joined with dots.
std::string fieldText(const ParGenField& field, const ParGenValues& values);
// Sets a field from its text: an address from four parts between dots, a check box from "1" or "0". False,
// with `values` untouched, for a text that does not fit the field.
bool setFieldText(const ParGenField& field, std::string_view text, ParGenValues& values);

} // namespace corvane
