#pragma once
// The commissioning report's picture of the DALI-2 inputs: each enabled input on the left, its function
// chain in the middle (inputs starting the same chain share it), the channels, groups or broadcast the
// chain drives on the right, arrows between them. Inline SVG that is well-formed XML.
#include "app/report_inputs.h"

#include <string>
#include <vector>

namespace corvane {

std::string inputsDiagramSvg(const std::vector<DrivenInput>& inputs);

} // namespace corvane
