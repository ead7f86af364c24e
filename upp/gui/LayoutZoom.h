#pragma once
// Layout zoom: design units to pixels. The sample text "OK Cancel Exit Retry"
// is measured in the application font; its width (at least 99) and height (at
// least 13) scale horizontal and vertical numbers independently, so the zoom
// never shrinks a layout.
#include "Geometry.h"

namespace Upp {

int HorzLayoutZoom(int n); // n * zx / 99, truncated
int VertLayoutZoom(int n); // n * zy / 13, truncated
Size LayoutZoom(Size sz);
Size LayoutZoom(int cx, int cy);

// The sample's measured size, before it is raised to 99 x 13.
Size GetLayoutZoomSample();
// Tests fix the measured sample; a size of 0 x 0 measures the font again.
void SetLayoutZoomSample(int cx, int cy);

} // namespace Upp
