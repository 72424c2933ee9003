#pragma once
// What the program sets up before its window: its name (which names the
// settings file, ~/.config/Kestrova/Kestrova.conf on Linux), the style and
// the faces every control uses (the icon comes with the window's later pages).
// Shared by the program, its tests, the screenshots and the benchmarks, so
// they all see the same window.

class QApplication;

namespace kestrova {

void SetUpApplication(QApplication& app);

}  // namespace kestrova
