#pragma once
// The find bar of a table editor, laid over the bottom of its tables: the text, Match case and Only rows with
// problems. Enter and F3 ask for the next match, Shift+F3 and Shift+Enter for the one before; Escape closes
// the bar (and not the window).
#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace corvane {

class FindBar : public QWidget {
    Q_OBJECT
  public:
    explicit FindBar(QWidget* parent = nullptr);

    // The captions in the window's language.
    void setTexts(const QString& find, const QString& matchCase, const QString& problemRows);
    // Shows the bar with its text selected, ready for typing.
    void open();
    // Says that nothing matches (an empty text hides it).
    void showNoMatch(const QString& text);

    QString text() const;
    bool matchCase() const;
    bool problemRowsOnly() const;

  signals:
    void searchChanged();
    void nextWanted(bool backward);
    void closed();

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QLineEdit* text_;
    QCheckBox* matchCase_;
    QCheckBox* problemRows_;
    QLabel* noMatch_;
};

} // namespace corvane
