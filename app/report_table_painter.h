#pragma once
// A long table of the printed report, painted: a header row of titles, then one line per row, each column
// as wide as its widest text up to a limit (longer texts are cut with an ellipsis). QTextDocument takes
// seconds to lay out and paint a table of a few thousand cells; this takes milliseconds.
#include "app/commissioning_report.h"
#include "app/report_figure.h"

#include <QFont>
#include <vector>

namespace corvane {

class TableFigure : public ReportFigure {
  public:
    explicit TableFigure(ReportTable table);
    int width() const override;
    std::size_t rows() const override { return table_.rows.size() + 1; } // the titles, then the rows
    std::size_t headRows() const override { return 1; }
    int bandTop(std::size_t row) const override;
    void paint(QPainter& painter, int top, int bottom) const override;

  private:
    void paintRow(QPainter& painter, const std::vector<std::string>& cells, int top, bool titles) const;

    ReportTable table_;
    QFont font_;
    QFont titleFont_;
    std::vector<int> lefts_; // each column's left edge, then the table's right edge
};

} // namespace corvane
