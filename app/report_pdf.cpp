#include "app/report_pdf.h"

#include "app/report_diagram_painter.h"
#include "app/report_figure_bands.h"
#include "app/report_font.h"
#include "app/report_matrix_painter.h"
#include "app/report_table_painter.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFont>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <cmath>

namespace corvane {

namespace {

constexpr int kResolution = 300; // dots per inch of the painting
// The document is laid out as on a screen, in pixels of 1/96 inch, the units its style's sizes are given in,
// and scaled onto the page.
constexpr qreal kLayoutDpi = 96;
// The HTML's @page margins (millimetres): the header lies in the top one, the page number in the bottom one.
constexpr qreal kLeft = 12, kTop = 18, kRight = 12, kBottom = 14;
constexpr qreal kFramePoints = 8;
constexpr int kInputTitle = 1681; // "Input", the matrix's first column
// Each figure's bands are inline objects of their own type.
constexpr int kPictureObject = QTextFormat::UserObject + 1;
constexpr int kMatrixObject = QTextFormat::UserObject + 2;
constexpr int kRulesObject = QTextFormat::UserObject + 3;
constexpr int kFunctionsObject = QTextFormat::UserObject + 4;

qreal dots(qreal millimetres) {
    return millimetres / 25.4 * kResolution;
}

// The text cursor selecting the mark of that name; a null cursor when the report has none.
QTextCursor findMark(QTextDocument& document, const char* name) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextCharFormat format = fragment.fragment().charFormat();
            if (!format.isImageFormat() || format.toImageFormat().name() != QLatin1String(name)) continue;
            QTextCursor cursor(&document);
            cursor.setPosition(fragment.fragment().position());
            cursor.setPosition(fragment.fragment().position() + fragment.fragment().length(),
                               QTextCursor::KeepAnchor);
            return cursor;
        }
    return {};
}

// The figure's bands in place of its mark; nullptr when the report has no such mark.
ReportFigureBands* placeFigure(QTextDocument& document, const char* mark,
                               std::unique_ptr<ReportFigure> figure, int objectType, qreal width) {
    QTextCursor cursor = findMark(document, mark);
    if (cursor.isNull()) return nullptr;
    auto* bands = new ReportFigureBands(std::move(figure), width, objectType, document);
    cursor.removeSelectedText();
    bands->insert(cursor);
    return bands;
}

// The title centred in the top margin, "page / pages" at the right of the bottom one.
void paintPageFrame(QPainter& painter, const QRectF& page, const QString& title, int number, int count) {
    QFont font = reportFont();
    font.setPointSizeF(kFramePoints);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QRectF header(dots(kLeft), 0, page.width() - dots(kLeft + kRight), dots(kTop) * 0.75);
    painter.drawText(header, Qt::AlignHCenter | Qt::AlignBottom, title);
    const QRectF footer(dots(kLeft), page.height() - dots(kBottom), header.width(), dots(kBottom) * 0.6);
    painter.drawText(footer, Qt::AlignRight | Qt::AlignBottom, QString("%1 / %2").arg(number).arg(count));
}

// Qt's rich text drops the whole style sheet at the margin boxes of the printed page (drawn here by the
// painter instead), and reads a cell's padding in pixels only: without this the tables would lose their
// style and their cells' texts would touch each other.
QString printableStyle(QString html) {
    const qsizetype marginBoxes = html.indexOf(QStringLiteral("@page{@top-center"));
    const qsizetype styleEnd = html.indexOf(QStringLiteral("</style>"));
    if (marginBoxes >= 0 && styleEnd > marginBoxes) html.remove(marginBoxes, styleEnd - marginBoxes);
    return html.replace(QStringLiteral("</style>"), QStringLiteral("th,td{padding:1px 5px}</style>"));
}

} // namespace

std::string commissioningReportPdf(const ReportContent& content, const TextSource& texts,
                                   const ReportStamp& stamp) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const QString title = QString::fromStdString(reportTitle(content, texts));
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(kResolution);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Corvane ") + QString::fromStdString(stamp.programVersion));
        const QRectF page = writer.pageLayout().fullRectPixels(kResolution);
        const QRectF body(dots(kLeft), dots(kTop), page.width() - dots(kLeft + kRight),
                          page.height() - dots(kTop + kBottom));
        const qreal scale = kResolution / kLayoutDpi;
        // A whole number of units high, so that a page's first line starts exactly at the page's top (the
        // layout counts in 1/64 units) and no sliver of it lies inside the page above.
        const QSizeF laidOut(body.width() / scale, std::floor(body.height() / scale));

        // Laid out at the end: the document has no layout while it is built.
        QTextDocument document;
        document.setPageSize(laidOut);
        document.setDocumentMargin(0);
        QString html =
            QString::fromStdString(commissioningReportHtml(content, texts, stamp, ReportFigures::Marked));
        document.setHtml(printableStyle(html));
        const std::vector<DrivenInput> inputs = drivenInputs(content.dali2);
        ReportFigureBands* figures[] = {
            placeFigure(document, kRulesMark, std::make_unique<TableFigure>(inputRulesTable(content, texts)),
                        kRulesObject, laidOut.width()),
            placeFigure(document, kFunctionsMark,
                        std::make_unique<TableFigure>(functionsTable(content, texts)), kFunctionsObject,
                        laidOut.width()),
            placeFigure(document, kPictureMark, std::make_unique<DiagramFigure>(inputsDiagramLayout(inputs)),
                        kPictureObject, laidOut.width()),
            placeFigure(document, kMatrixMark, std::make_unique<MatrixFigure>(inputs, texts[kInputTitle]),
                        kMatrixObject, laidOut.width()),
        };
        for (ReportFigureBands* figure : figures)
            if (figure) figure->registerWith(document);
        // Making the layout lays out the document's start at once, before the figures could be measured.
        document.markContentsDirty(0, document.characterCount());
        ReportFigureBands::repeatHeads(document);

        QPainter painter(&writer);
        const int pages = document.pageCount();
        for (int index = 0; index < pages; ++index) {
            if (index > 0) writer.newPage();
            painter.save();
            painter.translate(body.topLeft());
            painter.scale(scale, scale);
            painter.translate(0, -index * laidOut.height());
            document.drawContents(&painter, QRectF(QPointF(0, index * laidOut.height()), laidOut));
            painter.restore();
            paintPageFrame(painter, page, title, index + 1, pages);
        }
    }
    return bytes.toStdString();
}

} // namespace corvane
