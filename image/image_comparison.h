#pragma once
// What a build would make now against the images in a configuration's bin folder, by decoded field as
// inspect shows them: a setting that differs, a rule, function or channel added, removed or changed, an image
// missing from bin.
#include "common/difference.h"
#include "image/decoded_image.h"
#include "image/image_builder.h"

#include <filesystem>

namespace corvane {

// The fields of `before` and `after`, images of the same kind named `file`, that differ; an entry only one
// side has is added or removed, a settings field that is zero on one side reads "zero" there.
void compareDecodedImages(std::string_view file, const DecodedImage& before, const DecodedImage& after,
                          std::vector<Difference>& differences);

// bin's three images (side "a") against `built` (side "b"). An image missing from bin is a difference; one
// that cannot be read or is not an image is a problem.
Comparison compareWithBin(const BuiltImages& built, const std::filesystem::path& projectDir);

} // namespace corvane
