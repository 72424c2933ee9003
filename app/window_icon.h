#pragma once
// The window's icon: sixteen blue dots on a circle with the short name across.

#include <QIcon>

namespace kestrova {

QIcon KestrovaIcon();

}  // namespace kestrova
