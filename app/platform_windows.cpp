#include "platform.h"

namespace platform {

void prepare() { }

} // namespace platform
