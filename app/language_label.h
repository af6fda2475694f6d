#pragma once
// A language's name on the options window's language page, reachable with Tab: Space or Enter picks it as a
// click does, and a dotted frame around the name tells that it has the keyboard focus.
#include <QLabel>

namespace corvane {

class LanguageLabel : public QLabel {
    Q_OBJECT
  public:
    explicit LanguageLabel(QWidget* parent = nullptr);

  signals:
    void picked();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace corvane
