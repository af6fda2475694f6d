#pragma once
// BACnet EDE files: the semicolon-separated list of a BACnet device's objects (Engineering Data Exchange)
// that the BACnet editor imports its objects from.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

// One object of an EDE file, the fields in the file's column order; numbers are -1 when not a number.
struct TBACnet_Var {
    std::string keyname;
    int device_obj_instance = -1;
    std::string object_name;
    int object_type = -1;
    int object_instance = -1;
    std::string description;
    std::string present_value_default;
    std::string min_present_value;
    std::string max_present_value;
    bool commandable = false; // "Y" in any case
    bool support_COV = false;
    std::string hi_limit;
    std::string low_limit;
    std::string stete_text_reference;
    std::string unit_code;
    std::string vendor_specific_address; // the rest of the line, without a final ";"

    // The user's choices in the import dialog; a kept object starts imported, read, and written when
    // it is commandable.
    bool import = false;
    bool read = false;
    bool write = false;

    bool operator==(const TBACnet_Var&) const = default;
};

// Whether objects of this type are offered for import: the analog, binary and multi-state inputs, outputs
// and values, and the other value types the gateway maps (13, 14, 19, 21 to 23, 45, 46, 48).
bool edeObjectTypeKept(int objectType);

// The kept objects of an EDE file's text (UTF-8), in file order. The data start two lines below the
// header line "#mandatory;...": the 7th line when it is one, else the last such line. Without one, none.
std::vector<TBACnet_Var> parseEdeText(std::string_view text);

// parseEdeText of the file's bytes, decoded by the rule the language files share (a byte-order mark
// selects UTF-8 or UTF-16; otherwise by the bytes), bytes with zeros as UTF-16 without a mark.
std::vector<TBACnet_Var> parseEdeBytes(std::string_view bytes);

// Reads (up to 16 MiB) and parses an EDE file; throws FileError naming the file and the reason when it cannot
// be read, or when it decodes to no EDE object list (no "#mandatory" header line: UTF-32, another format),
// which would otherwise import nothing without a word.
std::vector<TBACnet_Var> Load_EDE_File(const std::filesystem::path& path);

} // namespace corvane
