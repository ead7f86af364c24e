#pragma once
// Pixel sizes and rectangles as the layer's controls take them.

namespace Upp {

struct Size {
    int cx = 0;
    int cy = 0;

    Size() = default;
    Size(int cx, int cy) : cx(cx), cy(cy) {}
    friend bool operator==(const Size&, const Size&) = default;
};

struct Point {
    int x = 0;
    int y = 0;

    Point() = default;
    Point(int x, int y) : x(x), y(y) {}
    friend bool operator==(const Point&, const Point&) = default;
};

// Right and bottom are exclusive: a rectangle at (0, 0) of size 10 x 5 is (0, 0, 10, 5).
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    Rect() = default;
    Rect(int left, int top, int right, int bottom) : left(left), top(top), right(right), bottom(bottom) {}
    Rect(Point p, Size sz) : left(p.x), top(p.y), right(p.x + sz.cx), bottom(p.y + sz.cy) {}

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    Size GetSize() const { return Size(Width(), Height()); }
    Point TopLeft() const { return Point(left, top); }
    friend bool operator==(const Rect&, const Rect&) = default;
};

} // namespace Upp
