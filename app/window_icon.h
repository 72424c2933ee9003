#pragma once
// The window's icon: sixteen blue dots on a circle with the short name across,
// one 48 x 48 image with transparency (assets/kestrova_icon.svg).

#include <QIcon>

namespace kestrova {

inline constexpr int kIconSize = 48;

// Needs the application object (it paints a pixmap).
QIcon KestrovaIcon();

}  // namespace kestrova
