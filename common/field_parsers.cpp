/*
 * Checks texts typed into fields and cells against address and identifier formats, built on three
 * private helpers: numberOr turns a part into an integer or a caller-chosen sentinel, inRange
 * tests it, and splitTrimmed cuts at the first separator. The KNX checks split a text into two or
 * three parts and range-test each one. The IPv4 routines share isAddressPart and isDottedAddress,
 * so a dotted address is judged by one rule before its parts are copied out. No function keeps
 * state; ListComPorts only asks the probe it is given.
 */
#include "common/field_parsers.h"

#include "common/text_util.h"

namespace corvane {

namespace {

// The integer of a text, or `sentinel` when it is none.
long long numberOr(std::string_view text, long long sentinel) {
    auto value = parseInt(text);
    return value ? *value : sentinel;
}

bool inRange(long long value, long long min, long long max) {
    return value >= min && value <= max;
}

// Splits at the first `separator`: the trimmed part before it and the trimmed part after it.
std::pair<std::string_view, std::string_view> splitTrimmed(std::string_view text,
                                                           std::string_view separator) {
    return {trim(before(text, separator)), trim(after(text, separator))};
}

bool plainKnxNumber(std::string_view text) {
    return inRange(numberOr(text, -1), 1, 65535);
}

bool validGroupAddress(std::string_view text) {
    // A group address never holds a dot, so "1.2/3" is refused before any split.
    if (contains(text, ".")) return false;
    if (!contains(text, "/")) return plainKnxNumber(text);
    // The cut is at the first slash: "1/2/3" gives main "1" and rest "2/3", and rest decides
    // between the two- and three-part forms.
    auto [mainPart, rest] = splitTrimmed(text, "/");
    long long main = numberOr(mainPart, -1);
    if (!contains(rest, "/")) {
        long long sub = numberOr(rest, -1);
        // Two-part form: "31/2047" passes, "32/0" fails on main, and "0/0" fails the not-all-zero
        // test.
        return inRange(main, 0, 31) && inRange(sub, 0, 2047) && (main != 0 || sub != 0);
    }
    auto [middlePart, subPart] = splitTrimmed(rest, "/");
    // A third slash stays inside subPart: "1/2/3/4" gives subPart "3/4", which is refused.
    if (contains(subPart, "/")) return false;
    long long middle = numberOr(middlePart, -1), sub = numberOr(subPart, -1);
    return inRange(main, 0, 31) && inRange(middle, 0, 7) && inRange(sub, 0, 255) &&
           (main != 0 || middle != 0 || sub != 0);
}

bool validIndividualAddress(std::string_view text, bool allowZero) {
    if (contains(text, "/")) return false;
    if (!contains(text, ".")) return plainKnxNumber(text);
    auto [areaPart, rest] = splitTrimmed(text, ".");
    if (!contains(rest, ".")) return false; // "area.line" names no device
    auto [linePart, devicePart] = splitTrimmed(rest, ".");
    if (contains(devicePart, ".")) return false;
    // "1.1.0" passes; "0.0.0" passes only when allowZero is set; "16.0.1" fails on area.
    long long area = numberOr(areaPart, -1), line = numberOr(linePart, -1), device = numberOr(devicePart, -1);
    return inRange(area, 0, 15) && inRange(line, 0, 15) && inRange(device, 0, 255) &&
           (allowZero || area != 0 || line != 0 || device != 0);
}

} // namespace

int CheckKnxAddress(std::string_view text, bool slashForm, bool allowZero) {
    bool valid = slashForm ? validGroupAddress(text) : validIndividualAddress(text, allowZero);
    return valid ? 0 : 1;
}

bool isAddressPart(std::string_view text) {
    // The length and digit tests shut out blanks, signs and "0x" before any parsing; the sentinel
    // 1000 fails the bound if parsing still gives no integer, and "256" fails on its value.
    if (text.empty() || text.size() > 3 || text.find_first_not_of("0123456789") != std::string_view::npos)
        return false;
    return numberOr(text, 1000) <= 255;
}

bool isDottedAddress(std::string_view text) {
    for (int part = 0; part < 3; ++part) {
        const std::size_t dot = text.find('.');
        if (dot == std::string_view::npos || !isAddressPart(text.substr(0, dot))) return false;
        text.remove_prefix(dot + 1);
    }
    return isAddressPart(text); // a further '.' makes the fourth part no number
}

bool SplitIpAddress(std::string_view text, std::string& p1, std::string& p2, std::string& p3,
                    std::string& p4) {
    const std::string_view address = trim(text);
    if (!isDottedAddress(address)) return false;
    std::string_view rest = address;
    for (std::string* part : {&p1, &p2, &p3}) {
        *part = before(rest, ".");
        rest = after(rest, ".");
    }
    p4 = rest;
    return true;
}

// Each number from 1 to portLimit is probed once, and both Available and Busy are kept. A limit
// below 1 gives an empty list.
std::vector<std::string> ListComPorts(SerialPortProbe& probe) {
    std::vector<std::string> ports;
    const int limit = probe.portLimit();
    for (int n = 1; n <= limit; ++n)
        if (probe.probe(n) != SerialPortProbe::State::Missing) ports.push_back(std::to_string(n));
    return ports;
}

bool ParseIpPort(std::string_view text, std::array<std::uint8_t, 4>& bytes, std::uint16_t& port) {
    // The outputs are zeroed first, so every false return leaves zeros.
    bytes = {0, 0, 0, 0};
    port = 0;
    const std::string_view whole = trim(text);
    const std::string_view address = before(whole, ":"), portPart = after(whole, ":");
    if (!contains(whole, ":") || !isDottedAddress(address)) return false;
    const bool digits = !portPart.empty() && portPart.size() <= 5 &&
                        portPart.find_first_not_of("0123456789") == std::string_view::npos;
    const long long portValue = digits ? numberOr(portPart, -1) : -1;
    if (!inRange(portValue, 0, 65535)) return false;
    std::string_view rest = address;
    for (std::size_t i = 0; i < 4; ++i) {
        // Every part already passed isAddressPart, so it parses and the sentinel 0 is not used.
        bytes[i] = static_cast<std::uint8_t>(numberOr(before(rest, "."), 0));
        rest = after(rest, ".");
    }
    port = static_cast<std::uint16_t>(portValue);
    return true;
}

bool ParseIpBytes(std::string_view text, std::array<std::uint8_t, 4>& bytes) {
    // An empty text returns true, an error, before any byte is written.
    if (text.empty()) return true;
    bool error = false;
    std::string_view rest = text;
    for (std::size_t i = 0; i < 4; ++i) {
        const bool hasDot = contains(rest, ".");
        // Parts 0 to 2 need a dot after them, or they become empty and fail; part 3 takes all that
        // remains, so an extra dot makes it fail. "1.2.3" gives bytes {1,2,0,3} and an error.
        std::string_view part = i < 3 ? (hasDot ? before(rest, ".") : std::string_view()) : rest;
        if (isAddressPart(part)) {
            bytes[i] = static_cast<std::uint8_t>(numberOr(part, 0));
        } else {
            bytes[i] = 0;
            error = true;
        }
        // The loop goes on after a failure, so all four bytes are written.
        if (hasDot) rest = after(rest, ".");
    }
    return error;
}

bool HasNoDot(std::string_view text) {
    return !contains(text, ".");
}

int CheckOid(std::string_view text) {
    // The tests run in order, so a text breaking several rules gets the first code: "..x" gives 2,
    // not 3.
    if (text.size() > 128) return 1;
    if (text.empty() || text.find_first_not_of("0123456789.") != std::string_view::npos) return 2;
    if (text.front() == '.') return 3;
    if (text.back() == '.') return 4;
    if (contains(text, "..")) return 5;
    for (std::string_view rest = text; !rest.empty();) {
        std::string_view number = before(rest, ".");
        if (numberOr(number, 65536) > 65535) return 6; // only digits here: no integer means too long
        rest = contains(rest, ".") ? after(rest, ".") : std::string_view();
    }
    return 0;
}

int ParseSecurityLevel(std::string_view text) {
    // The text is upper-cased before trimming, so " auth priv " matches and gives 3, and a text of
    // blanks only gives -1.
    const std::string upper = toUpperAscii(text);
    const std::string_view level = trim(upper);
    if (level == "AUTH NOPRIV") return 1;
    if (level == "AUTH PRIV") return 3;
    if (level.empty()) return -1;
    return 0;
}

} // namespace corvane
