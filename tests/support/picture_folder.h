#pragma once
// The folder the picture tools save into, named by their one argument, and saving a window's picture.
#include <QApplication>
#include <QDir>
#include <QHelpEvent>
#include <QPainter>
#include <QPixmap>
#include <QToolTip>
#include <QWidget>

#include <cstdio>
#include <optional>
#include <utility>
#include <vector>

namespace corvane::testing {

class PictureFolder {
  public:
    // The folder (created when missing), or nullopt after printing the usage.
    static std::optional<PictureFolder> fromArguments(int argc, char* argv[]) {
        if (argc != 2) {
            std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
            return std::nullopt;
        }
        QDir dir(QString::fromLocal8Bit(argv[1]));
        dir.mkpath(".");
        return PictureFolder(dir);
    }

    // Lets pending events run (show handlers, layouts), then saves the window as <name>.png.
    bool save(QWidget& window, const QString& name) const {
        QApplication::processEvents();
        return window.grab().save(dir_.filePath(name + ".png"));
    }

    // The same with the tooltip `control` shows at `at` (its coordinates) laid over the window where it
    // stands: a tooltip is a window of its own, which the window's picture leaves out.
    bool saveWithToolTip(QWidget& window, QWidget& control, QPoint at, const QString& name) const {
        QApplication::processEvents();
        QHelpEvent help(QEvent::ToolTip, at, control.mapToGlobal(at));
        QApplication::sendEvent(&control, &help); // grabbed at once: the events to come may hide it
        const QPixmap shown = window.grab();
        QRect area(QPoint(0, 0), shown.deviceIndependentSize().toSize());
        std::vector<std::pair<QPoint, QPixmap>> tips;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->inherits("QTipLabel") && top->isVisible()) {
                tips.emplace_back(window.mapFromGlobal(top->pos()), top->grab());
                area |= QRect(tips.back().first, top->size());
            }
        QToolTip::hideText();
        // A tip reaching past the window widens the picture, transparent around the window.
        QPixmap picture(area.size() * shown.devicePixelRatio());
        picture.setDevicePixelRatio(shown.devicePixelRatio());
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.drawPixmap(-area.topLeft(), shown);
        for (const auto& [place, tip] : tips)
            painter.drawPixmap(place - area.topLeft(), tip);
        painter.end();
        return picture.save(dir_.filePath(name + ".png"));
    }

  private:
    explicit PictureFolder(QDir dir) : dir_(std::move(dir)) {}
    QDir dir_;
};

} // namespace corvane::testing
