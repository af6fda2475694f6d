#pragma once
// Paints the picture of the inputs from its layout, as the SVG draws it, in the picture's units.
#include "app/report_diagram.h"
#include "app/report_figure.h"

class QPainter;

namespace corvane {

// Only the boxes and arrows that reach into the rows between `top` and `bottom` (picture units), so that a
// band of a long picture carries only its own part.
void paintDiagram(QPainter& painter, const DiagramLayout& layout, int top, int bottom);

class DiagramFigure : public ReportFigure {
  public:
    explicit DiagramFigure(DiagramLayout layout) : layout_(std::move(layout)) {}
    int width() const override { return layout_.width; }
    std::size_t rows() const override { return layout_.rows; }
    int bandTop(std::size_t row) const override { return layout_.bandTop(row); }
    void paint(QPainter& painter, int top, int bottom) const override {
        paintDiagram(painter, layout_, top, bottom);
    }

  private:
    DiagramLayout layout_;
};

} // namespace corvane
