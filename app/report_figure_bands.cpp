#include "app/report_figure_bands.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <cmath>

namespace corvane {

namespace {

constexpr int kFirstRow = QTextFormat::UserProperty + 1;
constexpr int kEndRow = QTextFormat::UserProperty + 2;
constexpr int kHeaded = QTextFormat::UserProperty + 3; // the band begins a page: the head rows above its rows
// How far from a page's top a line may begin and still be the page's first (the layout counts in 1/64 units).
constexpr qreal kPageTopSlack = 0.5;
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

void ReportFigureBands::repeatHeads(QTextDocument& document) {
    QAbstractTextDocumentLayout* layout = document.documentLayout();
    const qreal pageHeight = document.pageSize().height();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.begin().atEnd()) continue;
        const QTextFragment fragment = block.begin().fragment();
        QTextCharFormat format = fragment.charFormat();
        const auto* bands = dynamic_cast<ReportFigureBands*>(layout->handlerForObject(format.objectType()));
        if (!bands || format.boolProperty(kHeaded)) continue;
        const std::size_t head = bands->figure_->headRows();
        if (head == 0 || rowProperty(format, kFirstRow) < head) continue;
        layout->blockBoundingRect(block); // lays the document out down to the block
        const qreal top = block.layout()->position().y() + block.layout()->lineAt(0).y();
        const qreal intoPage = std::fmod(top, pageHeight);
        if (intoPage > kPageTopSlack && pageHeight - intoPage > kPageTopSlack) continue;
        format.setProperty(kHeaded, true);
        QTextCursor cursor(&document);
        cursor.setPosition(fragment.position());
        cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
        cursor.setCharFormat(format);
    }
}

QSizeF ReportFigureBands::intrinsicSize(QTextDocument*, int, const QTextFormat& format) {
    const qreal head = format.boolProperty(kHeaded) ? bandHeight(0, figure_->headRows()) : 0;
    return {figure_->width() * scale_,
            head + bandHeight(rowProperty(format, kFirstRow), rowProperty(format, kEndRow))};
}

void ReportFigureBands::drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int,
                                   const QTextFormat& format) {
    // The layout also draws a line lying just below the page, whose clip with the page's then holds no room
    // but would still show hairlines in a PDF.
    if (painter->hasClipping() && painter->clipBoundingRect().intersected(rect).isEmpty()) return;
    QPointF at = rect.topLeft();
    if (format.boolProperty(kHeaded)) at.setY(paintBand(*painter, at, 0, figure_->headRows()));
    paintBand(*painter, at, rowProperty(format, kFirstRow), rowProperty(format, kEndRow));
}

qreal ReportFigureBands::paintBand(QPainter& painter, QPointF at, std::size_t first, std::size_t end) const {
    const int top = figure_->bandTop(first);
    const QRectF band(at, QSizeF(figure_->width() * scale_, bandHeight(first, end)));
    painter.save();
    painter.setClipRect(band, Qt::IntersectClip);
    painter.translate(at);
    painter.scale(scale_, scale_);
    painter.translate(0, -top);
    figure_->paint(painter, top, figure_->bandTop(end));
    painter.restore();
    return band.bottom();
}

} // namespace corvane
