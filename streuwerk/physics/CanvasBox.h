#pragma once

namespace streuwerk {

// A bounding box as the canvas takes it: x1, y1 inclusive, x2, y2
// exclusive, in either order.
struct CanvasBox {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    bool operator==(const CanvasBox&) const = default;
};

}  // namespace streuwerk
