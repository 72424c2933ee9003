#include "app/section_page.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>

#include "app/check_figure_view.h"
#include "app/dialogs.h"
#include "app/fonts.h"
#include "app/listing_box.h"
#include "app/page_layout.h"
#include "app/print_progress.h"
#include "app/schematic_view.h"
#include "core/checked_print.h"

namespace kestrova {
namespace {

// The length is passed along because a string_view need not end in a null byte.
QString Q(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The element-name labels carry the page's only tooltips.
const QString kElementTipZh = QStringLiteral("包含Rebar的集合单元编号或名称");
const QString kElementTipEn =
    QStringLiteral("Element number or name of the element set that contains these rebar");

// The listing goes into the text box as the Print writes it: the box fills
// while the Print runs, and what a stopped Print wrote is there already.
class TextBoxSink : public ListingSink {
 public:
  explicit TextBoxSink(ListingBox& box) : box_(box) {}
  void Clear() override { box_.Clear(); }
  void Write(std::string_view lines) override { box_.AppendListing(lines); }

 private:
  ListingBox& box_;
};

// How often (in fibers) a running Print looks at the clock and the Cancel button.
constexpr std::int64_t kProgressEvery = 512;

}  // namespace

// The spec and the dialogs are kept by reference and must outlive the page.
SectionPage::SectionPage(const PageSpec& spec, const PageLayout& layout, Dialogs& dialogs,
                         std::function<std::string()> decimal_separator, QWidget* parent)
    : QWidget(parent),
      spec_(spec),
      layout_(layout),
      dialogs_(dialogs),
      decimal_separator_(std::move(decimal_separator)) {
  setObjectName(Q(spec.tab_sheet));
}

void SectionPage::Build() {
  if (built_) return;
  built_ = true;
  BuildInputGroup(layout_);
  BuildPictureZone(layout_);
  BuildControlPanel(layout_);
  BuildOutputGroup(layout_);
  // Comes after all four groups, since it links widgets from the input, control and output groups
  // and needs them to exist.
  SetTabOrder();
  // Made after the page was shown (on a tab switch): show them with it.
  for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) child->show();
}

void SectionPage::BuildInputGroup(const PageLayout& layout) {
  auto* group = new QGroupBox(QStringLiteral("信息输入区 Information Input"), this);
  group->setObjectName(QStringLiteral("InputGroup%1").arg(spec_.number));
  group->setGeometry(layout.input_group);

  // Row i, counted from 0, starts at first_row_top + i * row_pitch, whatever the field's kind. The
  // labels and the edit are placed by fixed offsets from that top.
  int top = layout.first_row_top;
  for (const FieldSpec& field : spec_.fields) {
    const QString control = Q(field.control);
    // Each label gets the room up to the edit rather than its measured size:
    // measuring shapes the text once more, and start-up is mostly text.
    const QSize label_size(layout.edit_left - kLabelLeft - 2, kLabelHeight);
    auto* zh = new QLabel(Q(field.label_zh), group);
    zh->setObjectName(control + QStringLiteral("LabelZh"));
    zh->setGeometry(QRect(QPoint(kLabelLeft, top), label_size));
    auto* en = new QLabel(Q(field.label_en), group);
    en->setObjectName(control + QStringLiteral("LabelEn"));
    en->setGeometry(QRect(QPoint(kLabelLeft, top + kEnglishLabelOffset), label_size));
    if (field.kind == FieldKind::kElementName) {
      zh->setToolTip(kElementTipZh);
      en->setToolTip(kElementTipEn);
    }

    const QRect edit_rect(layout.edit_left, top + kEditOffset, layout.edit_width, kEditHeight);
    if (field.kind == FieldKind::kMaterialName) {
      material_box_ = new QComboBox(group);
      material_box_->setObjectName(control);
      // Has to come before lineEdit() is used below: a combo box that is not editable has no line
      // edit.
      material_box_->setEditable(true);
      // Typed names are used as typed, never added to the list.
      material_box_->setInsertPolicy(QComboBox::NoInsert);
      for (std::string_view choice : kMaterialChoices) material_box_->addItem(Q(choice));
      // Set after the items, because adding the first item to an empty combo box makes it current
      // and would replace this text.
      material_box_->setEditText(Q(field.initial));
      material_box_->setGeometry(edit_rect);
      material_box_->lineEdit()->installEventFilter(this);
    } else {
      auto* edit = new QLineEdit(Q(InitialText(field, decimal_separator_())), group);
      edit->setObjectName(control);
      edit->setGeometry(edit_rect);
      edit->installEventFilter(this);
      // Keyed by control name. The material box is never put in here, so a lookup of its name
      // gives nullptr and the other methods handle it apart.
      edits_.insert(control, edit);
    }
    top += layout.row_pitch;
  }
}

void SectionPage::BuildPictureZone(const PageLayout& layout) {
  auto* zone = new QGroupBox(QStringLiteral("图形区 Picture Zone"), this);
  zone->setObjectName(QStringLiteral("PictureZone%1").arg(spec_.number));
  zone->setGeometry(layout.picture_zone);

  auto* schematic_caption = new QLabel(QStringLiteral("纤维示意图"), zone);
  schematic_caption->setObjectName(QStringLiteral("SchematicCaption%1").arg(spec_.number));
  schematic_caption->setGeometry(QRect(layout.schematic_caption, kSchematicCaptionSize));
  auto* figure_caption = new QLabel(QStringLiteral("纤维检测图"), zone);
  figure_caption->setObjectName(QStringLiteral("FigureCaption%1").arg(spec_.number));
  figure_caption->setGeometry(QRect(layout.figure_caption, kFigureCaptionSize));

  auto* picture = new SchematicView(spec_.number, zone);
  picture->setObjectName(Q(spec_.picture));
  picture->setGeometry(QRect(layout.picture, kPictureSize));

  figure_view_ = new CheckFigureView(zone);
  figure_view_->setObjectName(Q(spec_.paint_box));
  // Print() sizes its CheckFigure by this view, while LastSection() takes the size from the spec.
  // Setting the view to the spec's size keeps the two runs alike.
  figure_view_->setGeometry(
      QRect(layout.paint_box, QSize(spec_.figure_width, spec_.figure_height)));
}

void SectionPage::BuildControlPanel(const PageLayout& layout) {
  auto* panel = new QGroupBox(QStringLiteral("控制面板 Control Panel"), this);
  panel->setObjectName(QStringLiteral("ControlPanel%1").arg(spec_.number));
  panel->setGeometry(layout.control_panel);

  auto button = [&](std::string_view name, const QString& caption, QPoint at) {
    auto* b = new QPushButton(caption, panel);
    b->setObjectName(Q(name));
    b->setGeometry(QRect(at, kButtonSize));
    // In a dialog an auto-default button would answer Return; here Return in a field prints
    // through eventFilter().
    b->setAutoDefault(false);
    return b;
  };
  print_button_ = button(spec_.print_button, QStringLiteral("输出 Print"), layout.print_button);
  copy_button_ = button(spec_.copy_button, QStringLiteral("复制 Copy"), layout.copy_button);
  clear_button_ = button(spec_.clear_button, QStringLiteral("清空 Clear"), layout.clear_button);
  exit_button_ = button(spec_.exit_button, QStringLiteral("退出 Exit"), layout.exit_button);
  connect(print_button_, &QPushButton::clicked, this, &SectionPage::Print);
  connect(copy_button_, &QPushButton::clicked, this, &SectionPage::Copy);
  connect(clear_button_, &QPushButton::clicked, this, &SectionPage::Clear);
  // Exit is only passed on as a signal; the page closes nothing itself.
  connect(exit_button_, &QPushButton::clicked, this, &SectionPage::ExitRequested);
}

void SectionPage::BuildOutputGroup(const PageLayout& layout) {
  auto* group = new QGroupBox(QStringLiteral("输出纤维离散信息 Print Fiber Information"), this);
  group->setObjectName(QStringLiteral("OutputGroup%1").arg(spec_.number));
  group->setGeometry(layout.output_group);

  // Editable, wrapped at its width for display only, a vertical scroll bar
  // and no horizontal one, Tab moving the focus on, no undo.
  text_box_ = new ListingBox(group);
  text_box_->setObjectName(Q(spec_.text_box));
  text_box_->setGeometry(layout.text_box);
  text_box_->setFont(TextBoxFont());
}

// Lists the fields in spec order, with the material box moved to just behind the field named
// "start", then the buttons and the text box. Fields in the order a, material, start give a,
// start, material.
void SectionPage::SetTabOrder() {
  QWidget* start = nullptr;
  for (const FieldSpec& field : spec_.fields) {
    if (field.kind == FieldKind::kMaterialName) continue;
    field_tab_order_.push_back(field_widget(field.control));
    if (field.name == "start") start = field_tab_order_.back();
  }
  // The start number, though it stands below the material box, comes first.
  if (material_box_ != nullptr) {
    // Without a "start" field, start is nullptr and the search gives end(); the box is then
    // appended, as stepping past end() would be invalid.
    auto at = std::find(field_tab_order_.begin(), field_tab_order_.end(), start);
    field_tab_order_.insert(at == field_tab_order_.end() ? at : at + 1, material_box_);
  }

  std::vector<QWidget*> chain = field_tab_order_;
  chain.insert(chain.end(), {print_button_, copy_button_, clear_button_, exit_button_, text_box_});
  // Qt takes the order as pairs, and the pairs must be set from first to last for the whole chain
  // to hold.
  for (std::size_t i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
}

// Gives nullptr for an unknown name, and for every name before Build() has made the controls.
QWidget* SectionPage::field_widget(std::string_view control) const {
  const QString name = Q(control);
  if (material_box_ != nullptr && material_box_->objectName() == name) return material_box_;
  return edits_.value(name, nullptr);
}

// Call it only after Build() for the material field, whose box is used unchecked. currentText()
// gives what stands in the box's edit, so a typed name counts even if it is not in the list. An
// edit that is not found reads as empty text.
std::string SectionPage::FieldText(const FieldSpec& field) const {
  if (field.kind == FieldKind::kMaterialName) return material_box_->currentText().toStdString();
  const QLineEdit* edit = edits_.value(Q(field.control), nullptr);
  return edit != nullptr ? edit->text().toStdString() : std::string();
}

bool SectionPage::eventFilter(QObject* watched, QEvent* event) {
  // Return in a field prints, as a dialog's default button would. Taken here,
  // before the field sees it: the material box would hand it on a second time.
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Qt reports the main Return key and the keypad's Enter as different keys.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      Print();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void SectionPage::DecimalSeparatorChanged(const std::string& before, const std::string& after) {
  if (!built_) return;  // Build() shows the initial texts with the separator then in force
  for (const FieldSpec& field : spec_.fields) {
    QLineEdit* edit = edits_.value(Q(field.control), nullptr);
    // The test is plain equality with the initial text under the old separator, so `before` must
    // be the separator the field was last shown with; otherwise no text containing a separator
    // would match.
    if (edit != nullptr && edit->text() == Q(InitialText(field, before))) {
      edit->setText(Q(InitialText(field, after)));
    }
  }
}

void SectionPage::Print() {
  Build();
  // Both start from blank at once, so a long Print does not show the last one.
  text_box_->Clear();
  figure_view_->Blank();

  TextBoxSink sink(*text_box_);
  CheckFigure figure(figure_view_->width(), figure_view_->height());
  PrintResult result;
  std::int64_t cancelled_after = 0;
  // The fields as they stand at the click, for the Print and its check alike.
  std::map<std::string, std::string> fields;
  for (const FieldSpec& field : spec_.fields) fields[std::string(field.name)] = FieldText(field);
  const NamedFieldTexts texts(std::move(fields));
  printed_section_.reset();
  CheckedPrint checked;
  {
    PrintProgress progress(window(), progress_delay_);
    PrintOptions options;
    options.decimal_separator = decimal_separator_();
    options.fiber_limit = kWindowFiberLimit;
    options.progress_every = kProgressEvery;
    options.progress = [&progress](std::int64_t written) { progress.Report(written); };
    checked = RunCheckedPrint(spec_, texts, sink, figure, options, CheckedPicture::kRecorded);
    cancelled_after = progress.cancelled_after();
  }
  result = checked.result;
  auto section = std::make_shared<PrintedSection>();
  section->check = std::move(checked.check);
  section->fibers = std::move(checked.fibers);
  section->first_name = std::move(checked.first_name);
  printed_section_ = std::move(section);

  figure_view_->SetSteps(figure.TakeSteps());

  print_completed_ = result.end == PrintEnd::kCompleted;
  cancelled_after_.reset();
  if (result.end == PrintEnd::kCancelled) cancelled_after_ = cancelled_after;
  emit PrintStateChanged();
  switch (result.end) {
    case PrintEnd::kCompleted:
    case PrintEnd::kCancelled:
      break;
    case PrintEnd::kInputError:
      dialogs_.InputErrorDialog(window());
      break;
    case PrintEnd::kErrorBox:
      dialogs_.ErrorBox(window(), QString::fromStdString(result.message));
      break;
  }
  emit Printed();
  if (!result.field.empty()) TakeUserToField(result.field);
}

void SectionPage::TakeUserToField(std::string_view name) {
  const FieldSpec* field = FindField(spec_, name);
  QWidget* widget = field != nullptr ? field_widget(field->control) : nullptr;
  if (widget == nullptr) return;
  widget->setFocus(Qt::OtherFocusReason);
  // The cast gives nullptr for the material box, whose text is selected through its inner line
  // edit below.
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) edit->selectAll();
  if (widget == material_box_ && material_box_->lineEdit() != nullptr) {
    material_box_->lineEdit()->selectAll();
  }
}

void SectionPage::Copy() {
  Build();
  text_box_->setFocus(Qt::OtherFocusReason);
  text_box_->SelectAll();
  // Read from the box's whole text, not from the selection, which only shows the user what was
  // copied.
  const QString text = ListingText();
  if (text.isEmpty()) return;
  QClipboard* clipboard = QApplication::clipboard();
  clipboard->setText(text);
  // On X11 the selected text is also the primary selection, which a middle
  // click pastes.
  if (clipboard->supportsSelection()) clipboard->setText(text, QClipboard::Selection);
}

QString SectionPage::ListingText() const {
  // The box does not exist before Build(), and the listing then counts as empty.
  if (text_box_ == nullptr) return {};
  // Exactly what the box holds (no-break spaces included), every break as
  // the CR LF the listing was written with.
  return QString::fromUtf8(text_box_->text().CopyText());
}

void SectionPage::Clear() {
  Build();
  // Only the shown state is reset. The saved texts and printed_section_ stay, so LastSection()
  // still answers for the last Print.
  print_completed_ = false;
  cancelled_after_.reset();
  // Directly connected slots run here, before the box, the figure and the fields are emptied.
  emit PrintStateChanged();
  text_box_->Clear();
  figure_view_->Blank();
  // Pointers are sorted because the spec itself is const. Slots 3, 1, 2 are cleared as 1, 2, 3,
  // and fields with equal slots keep their spec order.
  std::vector<const FieldSpec*> by_slot;
  for (const FieldSpec& field : spec_.fields) by_slot.push_back(&field);
  std::stable_sort(by_slot.begin(), by_slot.end(),
                   [](const FieldSpec* a, const FieldSpec* b) { return a->slot < b->slot; });
  for (const FieldSpec* field : by_slot) {
    if (field->kind == FieldKind::kMaterialName) {
      material_box_->setEditText(Q(kMaterialChoices[0]));
    } else if (QLineEdit* edit = edits_.value(Q(field->control), nullptr)) {
      // The edits become empty rather than going back to their initial texts, while the material
      // box gets the first choice.
      edit->clear();
    }
  }
}

}  // namespace kestrova
