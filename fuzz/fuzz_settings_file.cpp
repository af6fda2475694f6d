// Any bytes as Corvane.xml: either an error naming the file or settings, never a crash.
#include "app/settings_file.h"
#include "common/file_error.h"
#include "common/xml_text.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    corvane::AppState state;
    try {
        corvane::readSettingsXml({reinterpret_cast<const char*>(data), size}, state);
        (void)corvane::settingsXml(state);
    } catch (const corvane::FileError&) {
    } catch (const corvane::XmlTextError&) { // a value an XML file cannot hold is refused, not written
    }
    return 0;
}
