#pragma once
// The main window's own drawing surface, under its controls. The view paints on it; the logic
// draws the points of a penalty burst there and clears it again.

#include <vector>

namespace veriton {

// A point in twips of the window's inner area, in colour `colour` (0..15) of the standard
// 16-colour palette.
struct SurfacePoint {
    float x = 0;
    float y = 0;
    int colour = 0;
};

// Colour k (0..15) of the standard 16-colour palette as red + 256 * green + 65536 * blue.
constexpr int standardColour(int k)
{
    constexpr int palette[16] = {
        0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
        0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
    };
    return palette[k & 15];
}

class WindowSurface {
public:
    virtual ~WindowSurface() = default;
    // Draws the points with a pen `penWidth` pixels wide and shows them on screen before it
    // returns, so that they are seen even when clear() follows at once.
    virtual void drawPoints(int penWidth, const std::vector<SurfacePoint> &points) = 0;
    // Removes everything drawn on the surface.
    virtual void clear() = 0;
    // Shows the window as its model stands, at once, in the middle of a handler (the save bar
    // fills while the results report is written).
    virtual void showNow() = 0;
};

} // namespace veriton
