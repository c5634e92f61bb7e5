#include "ui/common/floating_point.h"

#include <cfenv>

namespace qx917::ui {

void ResetFloatingPointEnvironment() noexcept { std::fesetenv(FE_DFL_ENV); }

}  // namespace qx917::ui
