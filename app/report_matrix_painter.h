#pragma once
// The inputs-by-targets matrix of the printed report, painted: the targets' names standing above their
// columns, one row per enabled input, a dot where the input drives the target. A table of that many cells
// would take QTextDocument seconds to lay out.
#include "app/report_figure.h"
#include "app/report_inputs.h"

#include <string>
#include <vector>

namespace corvane {

class MatrixFigure : public ReportFigure {
  public:
    // `inputTitle` heads the inputs' column.
    MatrixFigure(std::vector<DrivenInput> inputs, std::string inputTitle);
    int width() const override;
    std::size_t rows() const override { return inputs_.size() + 1; } // the header, then the inputs
    std::size_t headRows() const override { return 1; }
    int bandTop(std::size_t row) const override;
    void paint(QPainter& painter, int top, int bottom) const override;

  private:
    void paintHeader(QPainter& painter) const;
    void paintInput(QPainter& painter, std::size_t index) const;

    std::vector<DrivenInput> inputs_;
    std::vector<std::string> targets_;
    std::string inputTitle_;
};

} // namespace corvane
