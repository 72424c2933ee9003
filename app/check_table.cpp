/*
 * Builds the widgets that show a section check and fills them from one. The Make functions fix the
 * row labels, columns and sizes once; ShowCheck can then be called again and again, since it
 * empties both widgets before it writes. It keeps no state of its own, so the caller holds the
 * widgets and passes them in.
 */
#include "app/check_table.h"

#include <QHeaderView>

#include "core/check_report.h"
#include "core/check_rows.h"
#include "core/section_check.h"

namespace kestrova {
namespace {

constexpr int kRows = kCheckRowCount;
constexpr int kRowHeight = 21;

QString Q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

QTableWidget* MakeCheckTable(QWidget* parent) {
  auto* table = new QTableWidget(kRows, 3, parent);
  table->setObjectName(QStringLiteral("CheckTable"));
  table->setHorizontalHeaderLabels(
      {QStringLiteral("纤维 Fibers"), QStringLiteral("精确 Exact"), QStringLiteral("误差 Error")});
  QStringList labels;
  // Labels go by position: CheckRows has to yield its rows in this same order, because ShowCheck
  // fills them by counting.
  for (const CheckRowName& name : kCheckRowNames) labels << QString::fromUtf8(name.label);
  table->setVerticalHeaderLabels(labels);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  table->setMinimumWidth(330);
  // All rows at once, without scrolling.
  table->verticalHeader()->setDefaultSectionSize(kRowHeight);
  table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table->setMinimumHeight(table->horizontalHeader()->sizeHint().height() + kRows * kRowHeight + 4);
  return table;
}

QListWidget* MakeCheckWarnings(QWidget* parent) {
  auto* warnings = new QListWidget(parent);
  warnings->setObjectName(QStringLiteral("CheckWarnings"));
  warnings->setWordWrap(true);
  return warnings;
}

QLabel* MakeCheckWarningsCaption(QListWidget* warnings, QWidget* parent) {
  auto* caption = new QLabel(QStringLiteral("警告 Warnings"), parent);
  caption->setObjectName(QStringLiteral("CheckWarningsCaption"));
  caption->setBuddy(warnings);
  return caption;
}

void ShowCheck(QTableWidget* table, QListWidget* warnings, const SectionCheck* check,
               CheckColumns columns) {
  const bool exact_shown = columns == CheckColumns::kFibersAndExact;
  table->setColumnHidden(1, !exact_shown);
  table->setColumnHidden(2, !exact_shown);
  warnings->clear();
  // Setting a null item deletes the old one, so no value of an earlier check outlives this call.
  for (int row = 0; row < table->rowCount(); ++row) {
    for (int column = 0; column < 3; ++column) table->setItem(row, column, nullptr);
  }
  table->setEnabled(check != nullptr && check->fibers.has_value());
  // Comes after the clearing: a null check leaves the list wholly empty, without even the "No
  // warnings" line.
  if (check == nullptr) return;
  int row = 0;
  for (const CheckRow& values : CheckRows(*check)) {
    const QString cells[3] = {Q(ReportValue(values.fibers)), Q(ReportValue(values.exact)),
                              Q(ReportError(values))};
    for (int column = 0; column < 3; ++column) {
      auto* item = new QTableWidgetItem(cells[column]);
      item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      table->setItem(row, column, item);
    }
    ++row;
  }
  for (const CheckWarning& warning : check->warnings) {
    warnings->addItem(Q(warning.code + ": " + warning.message));
  }
  // Added before the count below, so a missing exact value counts as a warning. With the exact
  // columns hidden it is not mentioned.
  if (check->fibers && !check->exact && exact_shown) {
    warnings->addItem(QStringLiteral("exact: the fields describe no real shape"));
  }
  if (warnings->count() == 0) {
    // Passing the list as parent already appends the item; no addItem is needed.
    auto* none = new QListWidgetItem(QStringLiteral("无警告 No warnings"), warnings);
    none->setFlags(Qt::NoItemFlags);
  }
}

}  // namespace kestrova
