#pragma once
// The commissioning report's picture of the DALI-2 inputs: each enabled input on the left, its function
// chain in the middle (inputs starting the same chain share it), the channels, groups or broadcast the
// chain drives on the right, arrows between them. Laid out once, then written as inline SVG that is
// well-formed XML, or painted by the PDF printer from the same layout.
#include "app/report_inputs.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

// How every box and arrow is drawn, in the picture's units (CSS pixels).
inline constexpr int kDiagramTextLeft = 4;      // from the box's left edge
inline constexpr int kDiagramTextBaseline = 13; // from the box's top
inline constexpr int kDiagramFontSize = 10;
inline constexpr int kDiagramCorner = 3;
inline constexpr int kDiagramArrowHead = 6; // length of the head, half as wide on each side
inline constexpr std::string_view kDiagramBoxLine = "#555";
inline constexpr std::string_view kDiagramArrowLine = "#333";

struct DiagramBox {
    int x, y, width, height;
    std::string text;
    std::string_view fill;
};

struct DiagramArrow {
    int x1, y1, x2, y2; // the head at (x2, y2)
};

struct DiagramLayout {
    int width = 0;
    int height = 0;
    std::size_t rows = 0;
    std::vector<DiagramBox> boxes;
    std::vector<DiagramArrow> arrows;
    // Where the band of `row` begins: rows 0 and `rows` are the picture's edges, the others halfway
    // between two boxes, so that a picture cut into bands cuts no box.
    int bandTop(std::size_t row) const;
};

DiagramLayout inputsDiagramLayout(const std::vector<DrivenInput>& inputs);

std::string inputsDiagramSvg(const std::vector<DrivenInput>& inputs);

} // namespace corvane
