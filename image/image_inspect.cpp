/*
 * Maps exact image sizes to kinds and kinds to file names, and renders a decoded image as text.
 * The first line names the file and byte count. Each section in decoded order then follows, with
 * its entries' lines indented two spaces, or "none" when it has no entries.
 */
#include "image/image_inspect.h"

#include "image/decoded_image.h"
#include "image/image_layout.h"

#include <sstream>

namespace corvane {

// Only an exact size match gives a kind; any other size gives nullopt.
std::optional<ImageKind> imageKindOfSize(std::size_t size) {
    switch (size) {
    case kConfigImageSize:
        return ImageKind::Config;
    case kAuxSettingsImageSize:
        return ImageKind::AuxSettings;
    case kAuxTablesImageSize:
        return ImageKind::AuxTables;
    default:
        return std::nullopt;
    }
}

std::string_view imageFileNameOf(ImageKind kind) {
    switch (kind) {
    case ImageKind::Config:
        return kConfigImageFile;
    case ImageKind::AuxSettings:
        return kAuxSettingsImageFile;
    case ImageKind::AuxTables:
        return kAuxTablesImageFile;
    }
    return {};
}

std::optional<std::string> inspectImage(std::span<const std::uint8_t> bytes) {
    const std::optional<DecodedImage> decoded = decodeImage(bytes);
    if (!decoded) return std::nullopt;
    std::ostringstream out;
    out << "Image " << imageFileNameOf(decoded->kind) << " (" << bytes.size() << " bytes)\n";
    for (std::string_view section : decoded->sections) {
        out << section << ":\n";
        bool any = false;
        // Scans every entry for each section, so output order follows the sections list first and
        // entry order second.
        for (const DecodedEntry& entry : decoded->entries) {
            if (entry.section != section) continue;
            out << "  " << entry.line << '\n';
            any = true;
        }
        if (!any) out << "  none\n";
    }
    // Moving out of the stream takes its string without a copy.
    return std::move(out).str();
}

} // namespace corvane
