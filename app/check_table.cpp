#include "app/check_table.h"

#include <QHeaderView>
#include <cmath>

#include "core/check_report.h"
#include "core/section_check.h"

namespace kestrova {
namespace {

constexpr int kRows = 11;
constexpr int kRowHeight = 21;

QString Q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

QTableWidget* MakeCheckTable(QWidget* parent) {
  auto* table = new QTableWidget(kRows, 3, parent);
  table->setObjectName(QStringLiteral("CheckTable"));
  table->setHorizontalHeaderLabels(
      {QStringLiteral("纤维 Fibers"), QStringLiteral("精确 Exact"), QStringLiteral("误差 Error")});
  table->setVerticalHeaderLabels(
      {"A", "c1", "c2", "I11", "I22", "I12", "I1", "I2", "α°", "Z1", "Z2"});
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

void ShowCheck(QTableWidget* table, QListWidget* warnings, const SectionCheck* check,
               CheckColumns columns) {
  const bool exact_shown = columns == CheckColumns::kFibersAndExact;
  table->setColumnHidden(1, !exact_shown);
  table->setColumnHidden(2, !exact_shown);
  warnings->clear();
  for (int row = 0; row < table->rowCount(); ++row) {
    for (int column = 0; column < 3; ++column) table->setItem(row, column, nullptr);
  }
  table->setEnabled(check != nullptr && check->fibers.has_value());
  if (check == nullptr) return;
  if (check->fibers) {
    const double nan = std::nan("");
    const SectionProperties& f = *check->fibers;
    const SectionProperties e =
        check->exact ? *check->exact : SectionProperties{nan, nan, nan, nan, nan, nan, nan, nan};
    const PrincipalMoments pf = PrincipalOf(f);
    const PrincipalMoments pe = check->exact ? PrincipalOf(e) : PrincipalMoments{nan, nan, nan};
    const double values[kRows][2] = {
        {f.A, e.A},     {f.c1, e.c1},   {f.c2, e.c2},
        {f.I11, e.I11}, {f.I22, e.I22}, {f.I12, e.I12},
        {pf.I1, pe.I1}, {pf.I2, pe.I2}, {pf.alpha_degrees, pe.alpha_degrees},
        {f.Z1, e.Z1},   {f.Z2, e.Z2}};
    for (int row = 0; row < kRows; ++row) {
      const QString cells[3] = {Q(ReportValue(values[row][0])), Q(ReportValue(values[row][1])),
                                Q(ReportPercent(RelativeError(values[row][0], values[row][1])))};
      for (int column = 0; column < 3; ++column) {
        auto* item = new QTableWidgetItem(cells[column]);
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        table->setItem(row, column, item);
      }
    }
  }
  for (const CheckWarning& warning : check->warnings) {
    warnings->addItem(Q(warning.code + ": " + warning.message));
  }
  if (check->fibers && !check->exact && exact_shown) {
    warnings->addItem(QStringLiteral("exact: the fields describe no real shape"));
  }
}

}  // namespace kestrova
