#pragma once
// What the program sets up before its window: the title, the icon, the style
// and the faces every control uses. Shared by the program, its tests, the
// screenshots and the benchmarks, so they all see the same window.

class QApplication;

namespace kestrova {

void SetUpApplication(QApplication& app);

}  // namespace kestrova
