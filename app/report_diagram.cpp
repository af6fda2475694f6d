/*
 * Lays out the inputs picture as three columns of boxes: inputs, their distinct chains, and
 * targets. Each column fills rows from the top on its own, so row i of one column is unrelated to
 * row i of another, and arrows join them by index. The number of rows is that of the longest
 * column, at least one, and the height follows from it. inputsDiagramSvg writes the layout as SVG
 * with one shared arrowhead marker.
 */
#include "app/report_diagram.h"

#include "app/report_markup.h"

#include <algorithm>

namespace corvane {

namespace {

// One column of boxes: its left edge and width; rows are kRowHeight apart.
struct Column {
    int x;
    int width;
};
constexpr Column kInputs{4, 250};
constexpr Column kChains{330, 250};
constexpr Column kTargets{660, 140};
// The right edge of the targets column (660 + 140 = 800) plus a 4-unit margin.
constexpr int kWidth = 804;
constexpr int kRowHeight = 24;
constexpr int kBoxHeight = 18;

std::string chainText(const std::vector<int>& chain) {
    if (chain.empty()) return "-";
    std::string text;
    for (const int function : chain)
        text += (text.empty() ? "F" : " \xE2\x86\x92 F") + std::to_string(function);
    return text;
}

int boxTop(std::size_t row) {
    // Row 0's top is 4 and row 2's is 4 + 48 = 52.
    return 4 + static_cast<int>(row) * kRowHeight;
}

int boxMiddle(std::size_t row) {
    return boxTop(row) + kBoxHeight / 2;
}

DiagramBox box(Column column, std::size_t row, std::string text, std::string_view fill) {
    return {column.x, boxTop(row), column.width, kBoxHeight, std::move(text), fill};
}

DiagramArrow arrow(Column from, std::size_t fromRow, Column to, std::size_t toRow) {
    // The arrow runs from the source box's right edge to 2 units short of the target's left edge,
    // e.g. from x 254 to x 328 between inputs and chains.
    return {from.x + from.width, boxMiddle(fromRow), to.x - 2, boxMiddle(toRow)};
}

template <typename T> std::size_t indexIn(const std::vector<T>& list, const T& item) {
    // Returns list.size() when `item` is absent, which callers take as "not found".
    return static_cast<std::size_t>(std::find(list.begin(), list.end(), item) - list.begin());
}

std::string svgBox(const DiagramBox& box) {
    // The text goes through markupEscaped so that configuration text keeps the SVG well-formed
    // XML.
    return "<rect x=\"" + std::to_string(box.x) + "\" y=\"" + std::to_string(box.y) + "\" width=\"" +
           std::to_string(box.width) + "\" height=\"" + std::to_string(box.height) + "\" rx=\"" +
           std::to_string(kDiagramCorner) + "\" fill=\"" + std::string(box.fill) + "\" stroke=\"" +
           std::string(kDiagramBoxLine) + "\"/><text x=\"" + std::to_string(box.x + kDiagramTextLeft) +
           "\" y=\"" + std::to_string(box.y + kDiagramTextBaseline) + "\">" + markupEscaped(box.text) +
           "</text>\n";
}

std::string svgArrow(const DiagramArrow& arrow) {
    return "<line x1=\"" + std::to_string(arrow.x1) + "\" y1=\"" + std::to_string(arrow.y1) + "\" x2=\"" +
           std::to_string(arrow.x2) + "\" y2=\"" + std::to_string(arrow.y2) + "\" stroke=\"" +
           std::string(kDiagramArrowLine) + "\" marker-end=\"url(#arrow)\"/>\n";
}

} // namespace

int DiagramLayout::bandTop(std::size_t row) const {
    if (row == 0) return 0;
    if (row >= rows) return height;
    // Halfway across the 6-unit gap: for row 2, 52 - 3 = 49, between box 1's bottom at 46 and box
    // 2's top at 52.
    return boxTop(row) - (kRowHeight - kBoxHeight) / 2;
}

DiagramLayout inputsDiagramLayout(const std::vector<DrivenInput>& inputs) {
    std::vector<std::vector<int>> chains;
    // Chains are kept once each, in the order they first appear; empty chains get no box.
    for (const DrivenInput& input : inputs)
        if (!input.chain.empty() && indexIn(chains, input.chain) == chains.size())
            chains.push_back(input.chain);
    const std::vector<std::string> targets = drivenTargets(inputs);

    DiagramLayout layout;
    // The minimum of one row gives an empty input list a 32-unit picture (boxTop(1) + 4).
    layout.rows = std::max({inputs.size(), chains.size(), targets.size(), std::size_t{1}});
    layout.width = kWidth;
    // For 3 rows, boxTop(3) = 76 plus a 4-unit bottom margin gives 80, which bandTop returns for
    // row `rows`.
    layout.height = boxTop(layout.rows) + 4;
    for (std::size_t i = 0; i < inputs.size(); ++i)
        layout.boxes.push_back(
            box(kInputs, i, "R" + std::to_string(inputs[i].row) + " " + inputs[i].label, "#fff3d6"));
    for (std::size_t i = 0; i < chains.size(); ++i)
        layout.boxes.push_back(box(kChains, i, chainText(chains[i]), "#d9f2f7"));
    for (std::size_t i = 0; i < targets.size(); ++i)
        layout.boxes.push_back(box(kTargets, i, targets[i], "#e3f4dc"));
    // Chains drive the same targets whichever input starts them, so each chain's arrows are drawn once.
    std::vector<bool> drawn(chains.size(), false);
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        if (inputs[i].chain.empty()) continue;
        // This is always found, because every non-empty chain was added above.
        const std::size_t chain = indexIn(chains, inputs[i].chain);
        layout.arrows.push_back(arrow(kInputs, i, kChains, chain));
        if (drawn[chain]) continue;
        drawn[chain] = true;
        for (const std::string& target : inputs[i].targets)
            layout.arrows.push_back(arrow(kChains, chain, kTargets, indexIn(targets, target)));
    }
    return layout;
}

std::string inputsDiagramSvg(const std::vector<DrivenInput>& inputs) {
    const DiagramLayout layout = inputsDiagramLayout(inputs);
    const std::string width = std::to_string(layout.width);
    const std::string height = std::to_string(layout.height);
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"diagram\" width=\"" + width +
                      "\" height=\"" + height + "\" viewBox=\"0 0 " + width + " " + height + "\">\n";
    // refX 10 puts the marker's tip at the line's end, which paintArrow copies.
    svg += "<defs><marker id=\"arrow\" viewBox=\"0 0 10 10\" refX=\"10\" refY=\"5\" markerWidth=\"" +
           std::to_string(kDiagramArrowHead) + "\" markerHeight=\"" + std::to_string(kDiagramArrowHead) +
           "\" orient=\"auto\"><path d=\"M0,0 L10,5 L0,10 z\" fill=\"" + std::string(kDiagramArrowLine) +
           "\"/></marker></defs>\n";
    for (const DiagramBox& box : layout.boxes)
        svg += svgBox(box);
    for (const DiagramArrow& arrow : layout.arrows)
        svg += svgArrow(arrow);
    return svg + "</svg>\n";
}

} // namespace corvane
