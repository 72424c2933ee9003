/*
 * Shows a long UTF-8 listing in a scrolling box where it can be selected and edited, laying out a
 * line only when something asks for it. Positions are byte offsets into the text, while Qt's
 * layouts count UTF-16 units, so painting, hit tests and caret moves convert between the two. The
 * scroll bar counts text lines, not wrapped rows, and its value is the first line shown. Edits go
 * through one replace step that drops stale layouts, updates the scroll range and then brings the
 * caret into view. Appends only mark that update as pending, and it runs from the event loop, or
 * sooner if a paint or a caret move needs it.
 */
#include "app/listing_box.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QStyleHints>
#include <QTextLayout>
#include <algorithm>

namespace kestrova {
namespace {

// Space between the frame and the text, as a plain text editor leaves.
constexpr int kMargin = 4;
// Layouts kept for lines out of view before the cache starts afresh.
constexpr std::size_t kLayoutCacheLimit = 512;

// The length is passed along because a string_view need not end in a zero byte.
QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string ToUtf8(const QString& text) {
  const QByteArray bytes = text.toUtf8();
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

}  // namespace

// Leading is left out, so rows sit closer than the font's own line spacing. The result is at least
// 1 because row counts and hit tests divide by it.
int LinePitch(const QFont& font) {
  const QFontMetricsF metrics(font);
  return std::max(1, qRound(metrics.ascent() + metrics.descent()));
}

ListingBox::ListingBox(QWidget* parent) : QAbstractScrollArea(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_InputMethodEnabled);
  // With the bar always on, the wrap width does not depend on the length of the text, so a growing
  // listing never rewraps because a bar appeared.
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  viewport()->setBackgroundRole(QPalette::Base);
  viewport()->setAutoFillBackground(true);
  viewport()->setCursor(Qt::IBeamCursor);
  // Must be set before anything counts rows, since RowsInView divides by it.
  line_pitch_ = LinePitch(font());
  verticalScrollBar()->setSingleStep(1);
}

ListingBox::~ListingBox() = default;

// The caret and top line go to zero before TextChanged, which updates the scroll bar from them at
// once.
void ListingBox::Clear() {
  text_.Clear();
  caret_ = anchor_ = 0;
  top_line_ = 0;
  goal_x_ = -1;
  TextChanged(0);
  verticalScrollBar()->setValue(0);
}

void ListingBox::AppendListing(std::string_view lines) {
  const std::size_t last = text_.line_count() - 1;
  text_.Append(lines);
  // Only the old last line can have changed; the rest is new.
  if (!layouts_.empty()) layouts_.erase(last);
  // Lines added below the view change the scroll bar alone.
  ScheduleRefresh(last <= top_line_ + std::size_t(RowsInView()));
}

QString ListingBox::PlainText() const { return FromUtf8(text_.Bytes(0, text_.size())); }

QString ListingBox::SelectedText() const {
  return FromUtf8(text_.CopyText(selection_start(), selection_end()));
}

// An offset past the end is cut to the text's size. With keep_anchor the other end of the
// selection stays, so the selection grows or shrinks; without it the selection collapses. The goal
// column is left to the caller.
void ListingBox::SetCaret(std::size_t offset, bool keep_anchor) {
  caret_ = std::min(offset, text_.size());
  if (!keep_anchor) anchor_ = caret_;
  RestartBlink();
  EnsureCaretVisible();
  viewport()->update();
}

// Does not scroll, unlike SetCaret: the view stays where the user was reading although the caret
// is now at the end.
void ListingBox::SelectAll() {
  anchor_ = 0;
  caret_ = text_.size();
  RestartBlink();
  viewport()->update();
}

// An empty selection leaves the clipboard as it was instead of emptying it.
void ListingBox::Copy() {
  if (selection_start() == selection_end()) return;
  QApplication::clipboard()->setText(SelectedText());
}

void ListingBox::Cut() {
  if (selection_start() == selection_end()) return;
  Copy();
  ReplaceSelection({});
}

void ListingBox::Paste() {
  const QString pasted = QApplication::clipboard()->text();
  if (!pasted.isEmpty()) ReplaceSelection(ToUtf8(pasted));
}

// Layout -------------------------------------------------------------------

int ListingBox::WrapWidth() const { return std::max(1, viewport()->width() - 2 * kMargin - 1); }

// Whole rows only: a height of 250 with a pitch of 16 gives (250 - 4) / 16 = 15. At least 1, so
// that paging moves even in a tiny box.
int ListingBox::RowsInView() const {
  return std::max(1, (viewport()->height() - kMargin) / line_pitch_);
}

// Returns the line's wrapped layout, made on first use. The reference lasts only until the layout
// is dropped, and asking for a different line can empty a full cache. So finish with one line's
// layout, or fetch it again, before asking for another's.
QTextLayout& ListingBox::Layout(std::size_t line) const {
  auto found = layouts_.find(line);
  if (found != layouts_.end()) return *found->second;
  if (layouts_.size() >= kLayoutCacheLimit) layouts_.clear();
  auto layout = std::make_unique<QTextLayout>(FromUtf8(text_.Line(line)), font());
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout->setTextOption(option);
  layout->setCacheEnabled(true);
  layout->beginLayout();
  for (int row = 0;; ++row) {
    QTextLine text_line = layout->createLine();
    if (!text_line.isValid()) break;
    text_line.setLineWidth(WrapWidth());
    // Rows are placed by the fixed pitch, not by each row's own height, so a fallback face with
    // taller glyphs cannot upset the arithmetic that turns y into a row.
    text_line.setPosition(QPointF(0, row * line_pitch_));
  }
  layout->endLayout();
  return *layouts_.emplace(line, std::move(layout)).first->second;
}

// Never 0, so walks that add up rows always advance.
int ListingBox::Rows(std::size_t line) const { return std::max(1, Layout(line).lineCount()); }

// Needed whenever the width or the font changes, as the cached row breaks depend on both.
void ListingBox::ForgetLayouts() const { layouts_.clear(); }

// Turns a byte offset into a UTF-16 index in the line's layout. The offset must not lie before the
// line's start, as the subtraction is unsigned; one past the end is cut to the end. For "a中b" (5
// bytes, 3 units), column 4 decodes "a中" and gives 2.
int ListingBox::LayoutIndex(std::size_t line, std::size_t offset) const {
  const std::string_view bytes = text_.Line(line);
  const std::size_t column = std::min(offset - text_.LineStart(line), bytes.size());
  const QTextLayout& layout = Layout(line);
  // Equal lengths mean one byte per unit, as in plain ASCII, so the column is the index and
  // nothing needs decoding.
  if (static_cast<std::size_t>(layout.text().size()) == bytes.size()) return int(column);
  return int(FromUtf8(bytes.substr(0, column)).size());
}

// The reverse of LayoutIndex: in "a中b", index 2 encodes "a中" and gives the line's start plus 4.
// The index is first clamped to the line.
std::size_t ListingBox::OffsetOf(std::size_t line, int index) const {
  const std::string_view bytes = text_.Line(line);
  const QString& shown = Layout(line).text();
  index = std::clamp(index, 0, int(shown.size()));
  if (static_cast<std::size_t>(shown.size()) == bytes.size()) {
    return text_.LineStart(line) + std::size_t(index);
  }
  return text_.LineStart(line) + std::size_t(shown.left(index).toUtf8().size());
}

// Painting and scrolling ---------------------------------------------------

void ListingBox::paintEvent(QPaintEvent*) {
  // Appended text may still await its scroll bar update. Doing it here first settles top_line_
  // before the lines are drawn.
  if (refresh_pending_) Refresh();
  QPainter painter(viewport());
  const QPalette& palette = this->palette();
  QTextCharFormat selected;
  selected.setBackground(palette.brush(QPalette::Highlight));
  selected.setForeground(palette.brush(QPalette::HighlightedText));
  const std::size_t from = selection_start();
  const std::size_t to = selection_end();
  const int bottom = viewport()->height();

  int y = kMargin;
  for (std::size_t line = top_line_; line < text_.line_count() && y < bottom; ++line) {
    QTextLayout& layout = Layout(line);
    const std::size_t start = text_.LineStart(line);
    const std::size_t end = text_.LineEnd(line);
    QList<QTextLayout::FormatRange> selections;
    // The selection is half open: it must start at or before this line's end and stop after its
    // start. An empty line inside it passes this test but has b equal to a, so it gets no
    // highlight.
    if (from < to && from <= end && to > start) {
      const int a = LayoutIndex(line, std::max(from, start));
      const int b = LayoutIndex(line, std::min(to, end));
      if (b > a) selections.append({a, b - a, selected});
    }
    const QPointF at(kMargin, y);
    layout.draw(&painter, at, selections);
    // The end counts as part of the line, so a caret after the last character is drawn here and
    // not at the start of the next line.
    if (caret_shown_ && hasFocus() && caret_ >= start && caret_ <= end) {
      layout.drawCursor(&painter, at, LayoutIndex(line, caret_), 1);
    }
    y += Rows(line) * line_pitch_;
  }
}

void ListingBox::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  // A new width breaks rows elsewhere, and the scroll range counts rows, so layouts must go before
  // the bar is updated.
  ForgetLayouts();
  UpdateScrollBar();
}

// Sets top_line_ from the bar rather than from the deltas, so the two agree however the bar was
// moved. The view is repainted, not shifted by pixels, since one step may cover several wrapped
// rows.
void ListingBox::scrollContentsBy(int, int) {
  top_line_ = std::size_t(std::max(0, verticalScrollBar()->value()));
  viewport()->update();
}

void ListingBox::UpdateScrollBar() {
  // The last value shows the last line at the bottom of the box.
  const int in_view = RowsInView();
  std::size_t last_top = text_.line_count() - 1;
  int rows = 0;
  for (std::size_t line = text_.line_count(); line-- > 0;) {
    rows += Rows(line);
    if (rows > in_view) break;
    last_top = line;
  }
  QScrollBar* bar = verticalScrollBar();
  const int maximum = int(std::min<std::size_t>(last_top, std::size_t(INT32_MAX)));
  bar->setRange(0, maximum);
  bar->setPageStep(in_view);
  if (bar->value() != int(top_line_)) bar->setValue(int(std::min<std::size_t>(top_line_, maximum)));
  // The bar may have clamped the value, for instance after lines were deleted, so its answer is
  // taken back.
  top_line_ = std::size_t(bar->value());
}

// The flag lets many appends share one queued call. A repaint is still requested each time,
// because a later append may touch the view when the first did not.
void ListingBox::ScheduleRefresh(bool repaint) {
  if (repaint) viewport()->update();
  if (refresh_pending_) return;
  refresh_pending_ = true;
  // One scroll bar update for a whole run of appends.
  QMetaObject::invokeMethod(this, &ListingBox::Refresh, Qt::QueuedConnection);
}

void ListingBox::Refresh() {
  // A paint, an edit or a caret move may have done the work already; the queued call then finds
  // the flag cleared and does nothing.
  if (!refresh_pending_) return;
  refresh_pending_ = false;
  UpdateScrollBar();
}

// An edit can shift the number of each line after it, so layouts from from_line on are dropped,
// not just the edited one. Setting the flag makes Refresh run now, because callers go on to scroll
// to the caret.
void ListingBox::TextChanged(std::size_t from_line) {
  for (auto it = layouts_.begin(); it != layouts_.end();) {
    it = it->first >= from_line ? layouts_.erase(it) : std::next(it);
  }
  refresh_pending_ = true;
  Refresh();
  viewport()->update();
}

void ListingBox::EnsureCaretVisible() {
  // The scroll range must cover the new text first, or setValue would clamp to the old maximum.
  if (refresh_pending_) Refresh();
  const std::size_t line = text_.LineOf(caret_);
  if (line < top_line_) {
    verticalScrollBar()->setValue(int(line));
    return;
  }
  // The caret's row must end inside the box.
  const QTextLine row = Layout(line).lineForTextPosition(LayoutIndex(line, caret_));
  const int caret_row = row.isValid() ? row.lineNumber() : 0;
  const int in_view = RowsInView();
  int rows = caret_row + 1;
  std::size_t top = line;
  for (std::size_t l = line; l > top_line_;) {
    --l;
    rows += Rows(l);
    if (rows > in_view) break;
    top = l;
  }
  if (rows > in_view && top > top_line_) verticalScrollBar()->setValue(int(top));
}

// Positions ----------------------------------------------------------------

std::size_t ListingBox::HitTest(QPoint point) const {
  if (text_.line_count() == 0) return 0;
  int y = point.y() - kMargin;
  std::size_t line = top_line_;
  if (y < 0) {
    // Above the box: the row above the top, as a drag upwards expects.
    if (line == 0) return 0;
    --line;
    const QTextLayout& layout = Layout(line);
    const QTextLine row = layout.lineAt(layout.lineCount() - 1);
    return OffsetOf(line, row.xToCursor(point.x() - kMargin));
  }
  for (;; ++line) {
    const int rows = Rows(line);
    // The last line takes any point below it, which ends the loop; such a point then gives the end
    // of the text.
    if (y < rows * line_pitch_ || line + 1 == text_.line_count()) {
      const QTextLayout& layout = Layout(line);
      const int row_number = std::clamp(y / line_pitch_, 0, layout.lineCount() - 1);
      const QTextLine row = layout.lineAt(row_number);
      if (!row.isValid()) return text_.LineStart(line);
      if (y >= rows * line_pitch_) return text_.LineEnd(line);
      return OffsetOf(line, row.xToCursor(point.x() - kMargin));
    }
    y -= rows * line_pitch_;
  }
}

std::size_t ListingBox::NextPosition(std::size_t offset, bool word) const {
  const std::size_t line = text_.LineOf(offset);
  // At a line's end the next position is one byte on, past the newline. Inside a line the layout
  // decides, so the caret never stops within a character of several bytes. A word step likewise
  // stops at the line's end.
  if (offset >= text_.LineEnd(line)) return std::min(offset + 1, text_.size());
  const QTextLayout& layout = Layout(line);
  const int index = layout.nextCursorPosition(
      LayoutIndex(line, offset), word ? QTextLayout::SkipWords : QTextLayout::SkipCharacters);
  return OffsetOf(line, index);
}

std::size_t ListingBox::PreviousPosition(std::size_t offset, bool word) const {
  const std::size_t line = text_.LineOf(offset);
  // Mirrors NextPosition: from a line's start, one byte back is the end of the line before.
  if (offset <= text_.LineStart(line)) return offset == 0 ? 0 : offset - 1;
  const QTextLayout& layout = Layout(line);
  const int index = layout.previousCursorPosition(
      LayoutIndex(line, offset), word ? QTextLayout::SkipWords : QTextLayout::SkipCharacters);
  return OffsetOf(line, index);
}

// Works on the wrapped row, not the whole line; `end` picks the row's end instead of its start.
std::size_t ListingBox::RowStart(std::size_t offset, bool end) const {
  const std::size_t line = text_.LineOf(offset);
  const QTextLayout& layout = Layout(line);
  const QTextLine row = layout.lineForTextPosition(LayoutIndex(line, offset));
  if (!row.isValid()) return offset;
  if (!end) return OffsetOf(line, row.textStart());
  int index = row.textStart() + row.textLength();
  // A wrapped row ends before the space it broke at, not after it.
  if (row.lineNumber() + 1 < layout.lineCount() && index > row.textStart() &&
      layout.text().at(index - 1).isSpace()) {
    // For "abc def" broken after the space, the first row covers 0 to 4. Index 4 is also where the
    // next row starts, so the caret would show there; 3 keeps it on this row.
    --index;
  }
  return OffsetOf(line, index);
}

std::size_t ListingBox::VerticalMove(std::size_t offset, int rows) {
  std::size_t line = text_.LineOf(offset);
  const QTextLayout* layout = &Layout(line);
  const int index = LayoutIndex(line, offset);
  QTextLine row = layout->lineForTextPosition(index);
  if (!row.isValid()) return offset;
  // The x is taken on the first vertical move and kept while such moves follow, so passing a short
  // line does not lose the column. -1 means none is set; other moves and edits reset it.
  if (goal_x_ < 0) goal_x_ = int(row.cursorToX(index));
  int number = row.lineNumber();
  // Steps by wrapped rows, crossing into the neighbouring line at its nearest row. Moving beyond
  // the first or last row gives the start or end of the text.
  for (int step = 0; step < std::abs(rows); ++step) {
    if (rows < 0) {
      if (number > 0) {
        --number;
      } else if (line > 0) {
        --line;
        layout = &Layout(line);
        number = layout->lineCount() - 1;
      } else {
        return 0;
      }
    } else {
      if (number + 1 < layout->lineCount()) {
        ++number;
      } else if (line + 1 < text_.line_count()) {
        ++line;
        layout = &Layout(line);
        number = 0;
      } else {
        return text_.size();
      }
    }
  }
  return OffsetOf(line, layout->lineAt(number).xToCursor(goal_x_));
}

// Editing ------------------------------------------------------------------

void ListingBox::ReplaceSelection(std::string_view utf8) {
  const std::size_t from = selection_start();
  const std::size_t to = selection_end();
  // Taken before the text changes. What precedes `from` stays the same, so the number still holds
  // afterwards.
  const std::size_t first_line = text_.LineOf(from);
  const std::size_t size_before = text_.size();
  text_.Replace(from, to, utf8);
  // The inserted length is worked out from the sizes, not from the argument. Replacing bytes 2 to
  // 5 of a 10-byte text with 4 bytes gives size 11, so the caret lands at 2 + (11 + 3 - 10) = 6.
  // Adding before subtracting keeps the unsigned sum from wrapping.
  caret_ = anchor_ = from + (text_.size() + (to - from) - size_before);
  goal_x_ = -1;
  TextChanged(first_line);
  RestartBlink();
  EnsureCaretVisible();
}

// Spreads both ways from the offset over letters, digits and underscores: index 2 in "pipe_1, 2"
// selects 0 to 6, "pipe_1". Index 6, just before the comma, selects the same word, since the
// search also looks left.
void ListingBox::SelectWordAt(std::size_t offset) {
  const std::size_t line = text_.LineOf(offset);
  const QString& shown = Layout(line).text();
  const auto in_word = [](QChar c) { return c.isLetterOrNumber() || c == u'_'; };
  const int index = LayoutIndex(line, offset);
  int start = index;
  int end = index;
  while (start > 0 && in_word(shown.at(start - 1))) --start;
  while (end < shown.size() && in_word(shown.at(end))) ++end;
  if (start == end && end < shown.size()) ++end;  // a sign or a space alone
  anchor_ = OffsetOf(line, start);
  caret_ = OffsetOf(line, end);
  RestartBlink();
  viewport()->update();
}

// Events -------------------------------------------------------------------

bool ListingBox::event(QEvent* event) {
  if (event->type() == QEvent::ShortcutOverride) {
    // Editing keys belong to the box; other shortcuts (F1) to the window.
    auto* key = static_cast<QKeyEvent*>(event);
    const bool plain_text = !key->text().isEmpty() && key->text().at(0).isPrint() &&
                            !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (plain_text || key == QKeySequence::Copy || key == QKeySequence::Cut ||
        key == QKeySequence::Paste || key == QKeySequence::SelectAll ||
        key->key() == Qt::Key_Home || key->key() == Qt::Key_End ||
        key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete) {
      // Accepting the override makes Qt deliver the key as an ordinary key press instead of firing
      // a window shortcut.
      event->accept();
      return true;
    }
  }
  return QAbstractScrollArea::event(event);
}

void ListingBox::keyPressEvent(QKeyEvent* event) {
  const bool shift = event->modifiers() & Qt::ShiftModifier;
  const bool control = event->modifiers() & Qt::ControlModifier;
  // Shift keeps the anchor and so extends the selection. Only the vertical moves ask to keep the
  // goal column.
  const auto move = [&](std::size_t to, bool keeps_goal = false) {
    if (!keeps_goal) goal_x_ = -1;
    SetCaret(to, shift);
  };

  if (event == QKeySequence::SelectAll) return SelectAll();
  if (event == QKeySequence::Copy) return Copy();
  if (event == QKeySequence::Cut) return Cut();
  if (event == QKeySequence::Paste) return Paste();
  switch (event->key()) {
    case Qt::Key_Left:
      // Without Shift, an arrow key on a selection only collapses it to the side it points to.
      if (!shift && selection_start() != selection_end()) return move(selection_start());
      return move(PreviousPosition(caret_, control));
    case Qt::Key_Right:
      if (!shift && selection_start() != selection_end()) return move(selection_end());
      return move(NextPosition(caret_, control));
    case Qt::Key_Up:
      return move(VerticalMove(caret_, -1), true);
    case Qt::Key_Down:
      return move(VerticalMove(caret_, 1), true);
    case Qt::Key_PageUp:
      return move(VerticalMove(caret_, -RowsInView()), true);
    case Qt::Key_PageDown:
      return move(VerticalMove(caret_, RowsInView()), true);
    case Qt::Key_Home:
      return move(control ? 0 : RowStart(caret_, false));
    case Qt::Key_End:
      return move(control ? text_.size() : RowStart(caret_, true));
    case Qt::Key_Backspace:
      // With nothing selected, the anchor is moved back one character, or one word with Control,
      // and the stretch is deleted as a selection. At offset 0 it stays empty and nothing is
      // removed.
      if (selection_start() == selection_end()) anchor_ = PreviousPosition(caret_, control);
      return ReplaceSelection({});
    case Qt::Key_Delete:
      if (selection_start() == selection_end()) anchor_ = NextPosition(caret_, control);
      return ReplaceSelection({});
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return ReplaceSelection("\n");
    default:
      break;
  }
  const QString typed = event->text();
  if (!typed.isEmpty() && typed.at(0).isPrint() && !control &&
      !(event->modifiers() & Qt::AltModifier)) {
    return ReplaceSelection(ToUtf8(typed));
  }
  // Keys the box has no use for, such as Escape, go on to the parent widget.
  event->ignore();
}

void ListingBox::inputMethodEvent(QInputMethodEvent* event) {
  // Committed text replaces the selection just as typed text does.
  if (!event->commitString().isEmpty()) ReplaceSelection(ToUtf8(event->commitString()));
  event->accept();
}

QVariant ListingBox::inputMethodQuery(Qt::InputMethodQuery query) const {
  switch (query) {
    case Qt::ImEnabled:
      return true;
    case Qt::ImCursorRectangle:
      return QRect(kMargin, kMargin, 1, line_pitch_);
    default:
      return QAbstractScrollArea::inputMethodQuery(query);
  }
}

void ListingBox::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::MiddleButton && QApplication::clipboard()->supportsSelection()) {
    // Collapses the selection at the pointer first, so the primary selection's text is inserted
    // there and does not replace what was selected.
    SetCaret(HitTest(event->position().toPoint()));
    const QString pasted = QApplication::clipboard()->text(QClipboard::Selection);
    if (!pasted.isEmpty()) ReplaceSelection(ToUtf8(pasted));
    return;
  }
  if (event->button() != Qt::LeftButton) return;
  goal_x_ = -1;
  dragging_ = true;
  SetCaret(HitTest(event->position().toPoint()), event->modifiers() & Qt::ShiftModifier);
}

void ListingBox::mouseMoveEvent(QMouseEvent* event) {
  if (!dragging_ || !(event->buttons() & Qt::LeftButton)) return;
  QPoint point = event->position().toPoint();
  // Dragging past an edge scrolls a line that way.
  if (point.y() >= viewport()->height() && top_line_ + 1 < text_.line_count()) {
    verticalScrollBar()->setValue(verticalScrollBar()->value() + 1);
    // Brings the point back inside the box, so the hit test finds the row at the bottom edge after
    // the scroll.
    point.setY(viewport()->height() - 1);
  } else if (point.y() < 0 && top_line_ > 0) {
    verticalScrollBar()->setValue(verticalScrollBar()->value() - 1);
    point.setY(0);
  }
  SetCaret(HitTest(point), true);
}

void ListingBox::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && dragging_) {
    dragging_ = false;
    // Published once when the drag ends, not on each mouse move.
    SetSelectionToPrimary();
  }
}

void ListingBox::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  // Qt sends this event in place of the second press, so dragging_ stays false and moving the
  // mouse before release does not alter the chosen word.
  SelectWordAt(HitTest(event->position().toPoint()));
  SetSelectionToPrimary();
}

void ListingBox::SetSelectionToPrimary() {
  QClipboard* clipboard = QApplication::clipboard();
  // An empty selection is not published, so a plain click keeps the primary selection of whichever
  // program owns it.
  if (clipboard->supportsSelection() && selection_start() != selection_end()) {
    clipboard->setText(SelectedText(), QClipboard::Selection);
  }
}

void ListingBox::contextMenuEvent(QContextMenuEvent* event) {
  QMenu menu(this);
  const bool selected = selection_start() != selection_end();
  menu.addAction(tr("Cu&t"), this, &ListingBox::Cut)->setEnabled(selected);
  menu.addAction(tr("&Copy"), this, &ListingBox::Copy)->setEnabled(selected);
  menu.addAction(tr("&Paste"), this, &ListingBox::Paste)
      ->setEnabled(!QApplication::clipboard()->text().isEmpty());
  menu.addAction(tr("Delete"), this, [this] { ReplaceSelection({}); })->setEnabled(selected);
  menu.addSeparator();
  menu.addAction(tr("Select All"), this, &ListingBox::SelectAll)->setEnabled(!text_.empty());
  menu.exec(event->globalPos());
}

void ListingBox::focusInEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusInEvent(event);
  RestartBlink();
  viewport()->update();
}

void ListingBox::focusOutEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusOutEvent(event);
  // The caret is drawn only with focus, so the timer has nothing to do until focus returns.
  blink_.stop();
  viewport()->update();
}

void ListingBox::RestartBlink() {
  // The caret is shown at once and a new period begins, so it stays visible while the user types
  // or moves.
  caret_shown_ = true;
  // The flash time covers a full on and off cycle: 1000 ms means a toggle every 500. A period of 0
  // leaves the caret steady.
  const int period = QApplication::styleHints()->cursorFlashTime() / 2;
  if (hasFocus() && period > 0) {
    blink_.start(period, this);
  } else {
    blink_.stop();
  }
}

void ListingBox::timerEvent(QTimerEvent* event) {
  // The base class may run timers of its own, so others are passed on.
  if (event->timerId() != blink_.timerId()) return QAbstractScrollArea::timerEvent(event);
  caret_shown_ = !caret_shown_;
  viewport()->update();
}

void ListingBox::changeEvent(QEvent* event) {
  QAbstractScrollArea::changeEvent(event);
  if (event->type() == QEvent::FontChange) {
    // The pitch comes first, because both the new layouts and the scroll range are computed from
    // it.
    line_pitch_ = LinePitch(font());
    ForgetLayouts();
    UpdateScrollBar();
    viewport()->update();
  }
}

}  // namespace kestrova
