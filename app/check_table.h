#pragma once
// The section check's numbers as a table and a list, the same in the check
// window and the composite window: a row per property (A, c1, c2, I11, I22,
// I12, the principal I1, I2, α° and the plastic moduli Z1, Z2), with the
// fibers' value, the exact value and the error in %, and a line per warning.
// The rows, numbers and texts come from the core (core/check_rows.h,
// core/check_report.h).

#include <QLabel>
#include <QListWidget>
#include <QTableWidget>

#include "core/check_report.h"

namespace kestrova {

struct SectionCheck;

// The eleven-row table, named "CheckTable", all rows shown without scrolling.
QTableWidget* MakeCheckTable(QWidget* parent);
// The warnings' list, named "CheckWarnings", and its caption "警告 Warnings",
// named "CheckWarningsCaption".
QListWidget* MakeCheckWarnings(QWidget* parent);
QLabel* MakeCheckWarningsCaption(QListWidget* warnings, QWidget* parent);
// Shows `check` in both, or empties them (nullptr). A check without fibers
// (a Print that did not complete) leaves the table empty and disabled. A
// check without warnings says so: one item "无警告 No warnings", which cannot
// be selected.
// kFibersOnly hides the exact and error columns (fibers read back from a
// file have no shape to compare with).
void ShowCheck(QTableWidget* table, QListWidget* warnings, const SectionCheck* check,
               CheckColumns columns = CheckColumns::kFibersAndExact);

}  // namespace kestrova
