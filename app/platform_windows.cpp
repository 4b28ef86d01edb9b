#include "platform.h"

namespace platform {

void prepare() { }

void useSystemFonts() { }

} // namespace platform
