// The Qt window's scale, set through Qt's environment variables.
#include "hlavni/qt/screen_scale.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>
#include <cstdlib>
#include <string>

#include "hlavni/form.h"
#include "os/process_posix.h"

namespace qt {

void SetScale(double factor) {
  os::SetEnvironment("QT_SCREEN_SCALE_FACTORS", std::to_string(factor).c_str());
  // Qt multiplies QT_SCALE_FACTOR into each screen's own factor, so one left in the environment
  // would scale the window a second time.
  os::UnsetEnvironment("QT_SCALE_FACTOR");
}

void ApplyScaleOverride() {
  if (std::optional<Scale> scale = ScaleOfFactor(std::getenv("FOTOPLET_SCALE"))) {
    SetScale(scale->factor());
  }
}

std::optional<double> ScaleThatFits() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // With no screen, or one already at the smallest factor, there is nothing to lower.
  if (screen == nullptr || screen->devicePixelRatio() <= Scale::kMinFactor) return std::nullopt;
  const double factor = screen->devicePixelRatio();
  const QRect area = screen->availableGeometry();  // in Qt's scaled pixels
  // Back to unscaled pixels, the unit the scaled window lengths are compared in: 960 x 516 at
  // factor 2 gives 1920 x 1032.
  const Size room = {static_cast<int>(std::lround(area.width() * factor)),
                     static_cast<int>(std::lround(area.height() * factor))};
  const Scale fitted = FitScale(Scale(factor), room, [](const Scale& scale) {
    return Size{
        scale.Length(kForm.clientWidth),
        scale.Length(ExpandedLayout.height - kForm.frameHeight) + scale.Length(kForm.frameHeight)};
  });
  // Only a factor strictly below the present one is returned, so a value always means a change.
  if (fitted.factor() >= factor) return std::nullopt;
  return fitted.factor();
}

}  // namespace qt
