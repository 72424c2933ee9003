#pragma once
// A page's output text box: an editable plain-text box built for listings of
// a million fibers. The text lives in a TextStore (UTF-8 with a line index);
// only the lines in view are laid out and painted, each wrapped at the box's
// width for display only. A Print streams its lines in as it writes them, so
// the box fills while the Print runs and a cancelled Print leaves exactly the
// lines written before it stopped.
//
// Editing: caret and selection by mouse and keyboard (arrows, Home, End,
// Page Up, Page Down, with Shift to select, Ctrl for words and the ends),
// Select All, typing, Return, Backspace, Delete, Cut, Copy, Paste and a
// context menu with the same. There is no undo. Tab moves the focus on.
// The vertical scroll bar moves by lines of the text (a wrapped line is one
// step), as a plain text editor's does.
//
// Lines stand ascent plus descent apart: Carlito at 16 pixels gives 20, and
// a box 209 pixels high shows ten lines.

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QString>
#include <cstddef>
#include <memory>
#include <string_view>
#include <unordered_map>

#include "core/text_store.h"

class QTextLayout;

namespace kestrova {

// The face's ascent plus descent, rounded once: no leading between lines.
int LinePitch(const QFont& font);

class ListingBox : public QAbstractScrollArea {
  Q_OBJECT

 public:
  explicit ListingBox(QWidget* parent = nullptr);
  ~ListingBox() override;

  // Empties the box: no text, caret at the start, view at the top.
  void Clear();
  // Adds listing lines at the end (UTF-8, CR LF breaks); the caret and the
  // view stay where they are. Cheap enough to call for every fiber.
  void AppendListing(std::string_view lines);

  const TextStore& text() const { return text_; }
  // The whole text with "\n" breaks.
  QString PlainText() const;
  // What Copy puts on the clipboard: the selection with CR LF breaks.
  QString SelectedText() const;

  // Caret and selection, as byte offsets into text(); the selection runs
  // between the anchor and the caret.
  std::size_t caret() const { return caret_; }
  std::size_t selection_start() const { return std::min(caret_, anchor_); }
  std::size_t selection_end() const { return std::max(caret_, anchor_); }
  void SetCaret(std::size_t offset, bool keep_anchor = false);
  void SelectAll();

  // Distance between the baselines of two lines, in pixels.
  int line_pitch() const { return line_pitch_; }
  // The first line in view (the scroll bar's value).
  std::size_t top_line() const { return top_line_; }

 public slots:
  // The selection to the clipboard with CR LF breaks; nothing when empty.
  void Copy();
  void Cut();
  void Paste();

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void timerEvent(QTimerEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // The line laid out at the box's width; rows stand line_pitch() apart.
  QTextLayout& Layout(std::size_t line) const;
  int Rows(std::size_t line) const;
  void ForgetLayouts() const;
  int RowsInView() const;
  int WrapWidth() const;

  // Where a point of the viewport falls in the text.
  std::size_t HitTest(QPoint point) const;
  // Layout position (UTF-16) <-> byte offset, within one line.
  int LayoutIndex(std::size_t line, std::size_t offset) const;
  std::size_t OffsetOf(std::size_t line, int index) const;

  std::size_t NextPosition(std::size_t offset, bool word) const;
  std::size_t PreviousPosition(std::size_t offset, bool word) const;
  // The offset one visual row up (-1) or down (+1) at the remembered x.
  std::size_t VerticalMove(std::size_t offset, int rows);
  std::size_t RowStart(std::size_t offset, bool end) const;

  void ReplaceSelection(std::string_view utf8);
  void TextChanged(std::size_t from_line);
  void EnsureCaretVisible();
  void UpdateScrollBar();
  void ScheduleRefresh(bool repaint);
  void Refresh();
  void RestartBlink();
  void SetSelectionToPrimary();
  void SelectWordAt(std::size_t offset);

  TextStore text_;
  std::size_t caret_ = 0;
  std::size_t anchor_ = 0;
  std::size_t top_line_ = 0;
  int line_pitch_ = 0;
  int goal_x_ = -1;  // the x a run of up and down moves keeps to
  bool refresh_pending_ = false;
  bool caret_shown_ = true;
  bool dragging_ = false;
  QBasicTimer blink_;
  mutable std::unordered_map<std::size_t, std::unique_ptr<QTextLayout>> layouts_;
};

}  // namespace kestrova
