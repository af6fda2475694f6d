#pragma once
// Rows of BACnet_Master_Access.xml for tests: a valid read row and write row as attributes, changed per case.
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace corvane::testing {

using Attributes = std::vector<std::pair<std::string, std::string>>;

// A valid enabled read row of a BACnet/IP device: an analog input's present value, routed through a remote
// network by a two-byte address.
inline Attributes validReadRow() {
    return {{"Enable", "Y"},
            {"IP_Address_Slave_ID", "192.168.0.20"},
            {"Object_Type", "Analog Input"},
            {"Instance", "1"},
            {"Property", "Present Value (85)"},
            {"NumByte", "4"},
            {"Enable_Destination", "Y"},
            {"Destination_Network", "5"},
            {"Destination_Length", "2"},
            {"Destination_Address", "300"},
            {"PollTime", "1000"},
            {"MaxError", "0"},
            {"Position", "Device 3"},
            {"StartBit", "0"},
            {"Swap", "N"},
            {"ConvertFrom", "None"},
            {"Mnemonic", "Room temperature"}};
}

// A valid enabled write row: an analog value's present value as a real, written on a timer.
inline Attributes validWriteRow() {
    return {{"Enable", "Y"},
            {"IP_Address_Slave_ID", "192.168.0.20"},
            {"Object_Type", "Analog Value"},
            {"Data_Type", "Real"},
            {"Instance", "7"},
            {"Property", "Present Value (85)"},
            {"Priority", "8"},
            {"NumByte", "4"},
            {"Enable_Destination", "N"},
            {"Destination_Network", ""},
            {"Destination_Length", ""},
            {"Destination_Address", ""},
            {"OnChange", "Y"},
            {"OnTimer", "Y"},
            {"PollTime", "5000"},
            {"MaxError", "3"},
            {"Position", "Device 0"},
            {"StartBit", "0"},
            {"Swap", "N"},
            {"ConvertFrom", "None"},
            {"Mnemonic", "Set point"}};
}

// The row with some attributes changed (an attribute named but not in the row is added).
inline Attributes with(Attributes row, const std::map<std::string, std::string>& changes) {
    for (const auto& [name, value] : changes) {
        bool found = false;
        for (auto& attribute : row)
            if (attribute.first == name) attribute.second = value, found = true;
        if (!found) row.emplace_back(name, value);
    }
    return row;
}

inline std::string xmlEscaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '"')
            out += "&quot;";
        else if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else
            out += c;
    }
    return out;
}

inline std::string rowElement(const Attributes& row) {
    std::string element = "<row";
    for (const auto& [name, value] : row)
        element += " " + name + "=\"" + xmlEscaped(value) + "\"";
    return element + "/>";
}

// The file holding these rows.
inline std::string bacnetFile(const std::vector<Attributes>& reads, const std::vector<Attributes>& writes) {
    std::string file = "<BACnet_Master_Access><BACnet_Read>";
    for (const Attributes& row : reads)
        file += rowElement(row);
    file += "</BACnet_Read><BACnet_Write>";
    for (const Attributes& row : writes)
        file += rowElement(row);
    return file + "</BACnet_Write></BACnet_Master_Access>";
}

} // namespace corvane::testing
