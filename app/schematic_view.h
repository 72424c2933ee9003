#pragma once
// The picture control of a page: shows the page's schematic, scaled to fit
// with its aspect ratio kept and centred.

#include <QWidget>

namespace kestrova {

class SchematicView : public QWidget {
  Q_OBJECT

 public:
  // page_number: 1 to 7, as in the page table.
  explicit SchematicView(int page_number, QWidget* parent = nullptr);

  int page_number() const { return page_number_; }

 private:
  int page_number_;
};

}  // namespace kestrova
