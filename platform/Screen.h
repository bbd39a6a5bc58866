#pragma once

namespace platform {

// Width and height of the primary screen in pixels.
int screenWidth();
int screenHeight();

}  // namespace platform
