/*
 * Builds the report's Arial font with a sans-serif fallback hint.
 */
#include "app/report_font.h"

namespace corvane {

QFont reportFont(bool bold) {
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setBold(bold);
    return font;
}

} // namespace corvane
