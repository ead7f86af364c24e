/*
 * Turns design units into pixels using the sample size measured in the application font, or a size
 * fixed for tests. Each call reads the sample again, so a font change affects the next call.
 */
#include "LayoutZoom.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <algorithm>
#include <optional>

namespace Upp {

namespace {

std::optional<Size> fixedSample;

Size ZoomBase()
{
    Size sample = GetLayoutZoomSample();
    // A sample of 80 x 10 counts as 99 x 13, so n stays n.
    return Size(std::max(sample.cx, 99), std::max(sample.cy, 13));
}

} // namespace

Size GetLayoutZoomSample()
{
    if(fixedSample)
        return *fixedSample;
    if(!qGuiApp) // no font without an application: one unit is one pixel
        return Size(0, 0);
    QFontMetrics metrics(QGuiApplication::font());
    return Size(metrics.horizontalAdvance(QStringLiteral("OK Cancel Exit Retry")), metrics.height());
}

void SetLayoutZoomSample(int cx, int cy)
{
    // Only 0 x 0 clears the fixed sample; any other pair, even 0 x 5, stays fixed.
    if(cx == 0 && cy == 0)
        fixedSample.reset();
    else
        fixedSample = Size(cx, cy);
}

int HorzLayoutZoom(int n)
{
    // Multiplying before dividing keeps precision: with a sample width of 150, HorzLayoutZoom(10)
    // = 1500 / 99 = 15.
    return n * ZoomBase().cx / 99;
}

int VertLayoutZoom(int n)
{
    return n * ZoomBase().cy / 13;
}

Size LayoutZoom(Size sz)
{
    Size base = ZoomBase();
    return Size(sz.cx * base.cx / 99, sz.cy * base.cy / 13);
}

Size LayoutZoom(int cx, int cy)
{
    return LayoutZoom(Size(cx, cy));
}

} // namespace Upp
