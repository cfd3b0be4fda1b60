#pragma once

#include <algorithm>

namespace rastly::raster {

// A whole pixel position on a surface.
struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point &, const Point &) = default;
};

// A pixel rectangle given by its inclusive corners: it covers the columns left..right and the
// rows top..bottom, both ends included. Empty when right < left or bottom < top.
struct Rect {
    int left = 0;
    int top = 0;
    int right = -1;
    int bottom = -1;

    static Rect fromSize(int left, int top, int width, int height)
    {
        return {left, top, left + width - 1, top + height - 1};
    }

    bool isEmpty() const { return right < left || bottom < top; }
    int width() const { return isEmpty() ? 0 : right - left + 1; }
    int height() const { return isEmpty() ? 0 : bottom - top + 1; }
    bool contains(Point p) const { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; }

    Rect intersected(const Rect &o) const
    {
        return {std::max(left, o.left), std::max(top, o.top), std::min(right, o.right), std::min(bottom, o.bottom)};
    }

    // The smallest rectangle holding both; an empty operand adds nothing.
    Rect united(const Rect &o) const
    {
        if (isEmpty())
            return o;
        if (o.isEmpty())
            return *this;
        return {std::min(left, o.left), std::min(top, o.top), std::max(right, o.right), std::max(bottom, o.bottom)};
    }

    friend bool operator==(const Rect &, const Rect &) = default;
};

} // namespace rastly::raster
