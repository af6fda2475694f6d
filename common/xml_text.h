#pragma once
// What an XML 1.0 file can hold as text, checked before any value is written, so that no file the program
// writes is one an XML parser rejects: well-formed UTF-8 of characters other than the control characters
// (tab, line feed and carriage return aside; NUL included) and U+FFFE, U+FFFF.
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace corvane {

struct XmlTextFault {
    std::size_t offset = 0; // of the first byte at fault
    std::string what;       // "the control character U+0001", "bytes that are not UTF-8"
};

// The first thing in `text` an XML file cannot hold; nullopt when all of it can be written.
std::optional<XmlTextFault> findXmlTextFault(std::string_view text);

// "<place> holds the control character U+0001 (byte 4), which an XML file cannot hold", where `place` names
// the value: "the element \"ipaddress\"", "the value of --ip", "row 3, column Mnemonic".
std::string unwritableTextMessage(std::string_view place, const XmlTextFault& fault);

// A value that an XML file cannot hold; the message names its place.
class XmlTextError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Throws XmlTextError naming `place` when `text` holds something an XML file cannot hold.
void requireXmlText(std::string_view text, std::string_view place);

} // namespace corvane
