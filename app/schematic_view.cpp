#include "app/schematic_view.h"

namespace kestrova {

SchematicView::SchematicView(int page_number, QWidget* parent)
    : QWidget(parent), page_number_(page_number) {}

}  // namespace kestrova
