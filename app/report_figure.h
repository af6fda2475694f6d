#pragma once
// A figure of the printed report painted by Qt, in rows that a page break may fall between: the picture of
// the inputs, the inputs-by-targets matrix.
#include <cstddef>

class QPainter;

namespace corvane {

class ReportFigure {
  public:
    virtual ~ReportFigure() = default;
    virtual int width() const = 0; // in the figure's units
    virtual std::size_t rows() const = 0;
    // The first rows, titles that head the figure again on each later page it goes on to.
    virtual std::size_t headRows() const { return 0; }
    // Where the band of `row` begins: 0 for row 0, the figure's height for `rows()`.
    virtual int bandTop(std::size_t row) const = 0;
    // Paints what reaches between `top` and `bottom` (at least), in the figure's units.
    virtual void paint(QPainter& painter, int top, int bottom) const = 0;
};

} // namespace corvane
