#pragma once

// What differs between the systems the quiz runs on, done before Qt starts.
namespace platform {

void prepare();

} // namespace platform
