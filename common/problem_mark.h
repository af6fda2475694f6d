#pragma once
// How a window shows a problem where it lies: a red frame around the cell or the field (darker on a light
// base, lighter on a dark one, so that it stands out in light and dark themes alike) with the message of the
// problem's error box as the field's tooltip, and the count its status line gives.
#include "common/text_source.h"

#include <QColor>
#include <QString>

class QPalette;
class QWidget;

namespace corvane {

QColor problemColour(const QPalette& palette);

// Frames `field` and makes `message` its tooltip; an empty message takes the frame away and gives the field
// its `hint` back. The frame is made on the field's first problem, so an unmarked window costs nothing.
void markField(QWidget* field, const QString& message, const QString& hint);
bool isFieldMarked(const QWidget* field);

// "1 problem", "3 problems", from the catalogue.
QString problemCountText(const TextSource& texts, int count);

} // namespace corvane
