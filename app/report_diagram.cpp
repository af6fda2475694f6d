#include "app/report_diagram.h"

#include "app/report_markup.h"

#include <algorithm>
#include <string_view>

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
    return 4 + static_cast<int>(row) * kRowHeight;
}

int boxMiddle(std::size_t row) {
    return boxTop(row) + kBoxHeight / 2;
}

void box(std::string& svg, Column column, std::size_t row, std::string_view text, std::string_view fill) {
    svg += "<rect x=\"" + std::to_string(column.x) + "\" y=\"" + std::to_string(boxTop(row)) + "\" width=\"" +
           std::to_string(column.width) + "\" height=\"" + std::to_string(kBoxHeight) +
           "\" rx=\"3\" fill=\"" + std::string(fill) + "\" stroke=\"#555\"/>";
    svg += "<text x=\"" + std::to_string(column.x + 4) + "\" y=\"" + std::to_string(boxTop(row) + 13) +
           "\">" + markupEscaped(text) + "</text>\n";
}

void arrow(std::string& svg, Column from, std::size_t fromRow, Column to, std::size_t toRow) {
    svg += "<line x1=\"" + std::to_string(from.x + from.width) + "\" y1=\"" +
           std::to_string(boxMiddle(fromRow)) + "\" x2=\"" + std::to_string(to.x - 2) + "\" y2=\"" +
           std::to_string(boxMiddle(toRow)) + "\" stroke=\"#333\" marker-end=\"url(#arrow)\"/>\n";
}

template <typename T> std::size_t indexIn(const std::vector<T>& list, const T& item) {
    return static_cast<std::size_t>(std::find(list.begin(), list.end(), item) - list.begin());
}

} // namespace

std::string inputsDiagramSvg(const std::vector<DrivenInput>& inputs) {
    std::vector<std::vector<int>> chains;
    for (const DrivenInput& input : inputs)
        if (!input.chain.empty() && indexIn(chains, input.chain) == chains.size())
            chains.push_back(input.chain);
    const std::vector<std::string> targets = drivenTargets(inputs);

    const std::size_t rows = std::max({inputs.size(), chains.size(), targets.size(), std::size_t{1}});
    const int height = boxTop(rows) + 4;
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"diagram\" width=\"" +
                      std::to_string(kWidth) + "\" height=\"" + std::to_string(height) + "\" viewBox=\"0 0 " +
                      std::to_string(kWidth) + " " + std::to_string(height) + "\">\n";
    svg +=
        "<defs><marker id=\"arrow\" viewBox=\"0 0 10 10\" refX=\"10\" refY=\"5\" markerWidth=\"6\" "
        "markerHeight=\"6\" orient=\"auto\"><path d=\"M0,0 L10,5 L0,10 z\" fill=\"#333\"/></marker></defs>\n";
    for (std::size_t i = 0; i < inputs.size(); ++i)
        box(svg, kInputs, i, "R" + std::to_string(inputs[i].row) + " " + inputs[i].label, "#fff3d6");
    for (std::size_t i = 0; i < chains.size(); ++i)
        box(svg, kChains, i, chainText(chains[i]), "#d9f2f7");
    for (std::size_t i = 0; i < targets.size(); ++i)
        box(svg, kTargets, i, targets[i], "#e3f4dc");
    // Chains drive the same targets whichever input starts them, so each chain's arrows are drawn once.
    std::vector<bool> drawn(chains.size(), false);
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        if (inputs[i].chain.empty()) continue;
        const std::size_t chain = indexIn(chains, inputs[i].chain);
        arrow(svg, kInputs, i, kChains, chain);
        if (drawn[chain]) continue;
        drawn[chain] = true;
        for (const std::string& target : inputs[i].targets)
            arrow(svg, kChains, chain, kTargets, indexIn(targets, target));
    }
    return svg + "</svg>\n";
}

} // namespace corvane
