#include "app/report_figure_bands.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

namespace corvane {

namespace {

constexpr int kFirstRow = QTextFormat::UserProperty + 1;
constexpr int kEndRow = QTextFormat::UserProperty + 2;
// Small bands fill the rest of a page before the figure goes on over the next one.
constexpr std::size_t kBandRows = 8;

std::size_t rowProperty(const QTextFormat& format, int property) {
    return static_cast<std::size_t>(format.intProperty(property));
}

} // namespace

ReportFigureBands::ReportFigureBands(std::unique_ptr<ReportFigure> figure, qreal width, int objectType,
                                     QTextDocument& document)
    : QObject(&document), figure_(std::move(figure)), scale_(std::min(1.0, width / figure_->width())),
      objectType_(objectType) {}

void ReportFigureBands::registerWith(QTextDocument& document) {
    document.documentLayout()->registerHandler(objectType_, this);
}

qreal ReportFigureBands::bandHeight(std::size_t first, std::size_t end) const {
    return (figure_->bandTop(end) - figure_->bandTop(first)) * scale_;
}

void ReportFigureBands::insert(QTextCursor& cursor) const {
    cursor.beginEditBlock();
    for (std::size_t first = 0; first < figure_->rows(); first += kBandRows) {
        const std::size_t end = std::min(first + kBandRows, figure_->rows());
        QTextBlockFormat block;
        block.setTopMargin(0);
        block.setBottomMargin(0);
        if (first == 0)
            cursor.setBlockFormat(block);
        else
            cursor.insertBlock(block);
        QTextCharFormat band;
        // A font too small to add a descent below the band, so that the bands join without a gap.
        band.setFontPointSize(0.1);
        band.setObjectType(objectType_);
        band.setProperty(kFirstRow, static_cast<int>(first));
        band.setProperty(kEndRow, static_cast<int>(end));
        cursor.insertText(QString(QChar::ObjectReplacementCharacter), band);
    }
    cursor.endEditBlock();
}

QSizeF ReportFigureBands::intrinsicSize(QTextDocument*, int, const QTextFormat& format) {
    return {figure_->width() * scale_,
            bandHeight(rowProperty(format, kFirstRow), rowProperty(format, kEndRow))};
}

void ReportFigureBands::drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int,
                                   const QTextFormat& format) {
    const int top = figure_->bandTop(rowProperty(format, kFirstRow));
    const int bottom = figure_->bandTop(rowProperty(format, kEndRow));
    // The layout also draws a line lying just below the page, whose clip with the page's then holds no room
    // but would still show hairlines in a PDF.
    if (painter->hasClipping() && painter->clipBoundingRect().intersected(rect).isEmpty()) return;
    painter->save();
    painter->setClipRect(rect, Qt::IntersectClip);
    painter->translate(rect.topLeft());
    painter->scale(scale_, scale_);
    painter->translate(0, -top);
    figure_->paint(*painter, top, bottom);
    painter->restore();
}

} // namespace corvane
