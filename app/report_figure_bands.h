#pragma once
// A figure inside a QTextDocument, cut into bands of rows, each an inline object on a line of its own: the
// document flows the figure over its pages like text and breaks a page only between rows.
#include "app/report_figure.h"

#include <QObject>
#include <QPointF>
#include <QTextObjectInterface>
#include <memory>

class QTextCursor;
class QTextDocument;

namespace corvane {

class ReportFigureBands : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
  public:
    // The figure at most `width` wide in the document's units (shrunk to fit, never enlarged), owned by
    // `document`; `objectType` tells its bands from another figure's.
    ReportFigureBands(std::unique_ptr<ReportFigure> figure, qreal width, int objectType,
                      QTextDocument& document);

    // Puts the bands where `cursor` stands, each in a block of its own without margins, in one edit.
    void insert(QTextCursor& cursor) const;
    // Makes the document's layout draw the bands; done last, as every edit after it lays the document out.
    void registerWith(QTextDocument& document);
    // Heads again each band of the document's figures that a page break put at a page's top, in the
    // document's order: a band grows by its head and moves the later ones down.
    static void repeatHeads(QTextDocument& document);

    QSizeF intrinsicSize(QTextDocument* document, int position, const QTextFormat& format) override;
    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* document, int position,
                    const QTextFormat& format) override;

  private:
    qreal bandHeight(std::size_t first, std::size_t end) const;
    // Paints the rows from `first` to `end` with their top left at `at`; returns where they end.
    qreal paintBand(QPainter& painter, QPointF at, std::size_t first, std::size_t end) const;

    std::unique_ptr<ReportFigure> figure_;
    qreal scale_; // document units per figure unit
    int objectType_;
};

} // namespace corvane
