#include "app/window_icon.h"

namespace kestrova {

QIcon KestrovaIcon() { return QIcon(); }

}  // namespace kestrova
