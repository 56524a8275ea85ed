// SPDX-License-Identifier: GPL-3.0-or-later
// A drawing surface in world coordinates, backed by champ's own bitmap.
#pragma once

#include <cstdint>
#include <memory>

#include "champ/bitmap.h"
#include "champ/color.h"
#include "champ/types.h"

// A drawing surface of W x H pixels backed by a bitmap. World coordinates are mapped
// onto it by window(); move, draw and text work at the current point.
class CPCanvas {
public:
    // A bitmap of width x height device pixels. On a screen with more than one device
    // pixel per logical pixel the text font is scaled by pixelRatio, so that it keeps its
    // size on the screen.
    CPCanvas(int width, int height, double pixelRatio = 1.0);
    CPCanvas(const CPCanvas&) = delete;
    CPCanvas& operator=(const CPCanvas&) = delete;
    virtual ~CPCanvas();

    int width() const;
    int height() const;

    // Sets the world window that fills the whole drawing area; a window of zero width
    // or height is a fatal error. The picture and the current point are unchanged.
    void window(double left, double right, double bottom, double top);

    // World-coordinate operations at the current point (_userX, _userY).
    void move(double x, double y);
    void draw(double x, double y);
    void text(const char* s);

    // Fills the drawing area with the colour; pen, fill, current point and mapping stay.
    void clear(CPColor color);
    // Sets the fill colour of closed shapes and returns the previous one.
    CPColor fillColor(CPColor color);
    // Sets the colour of the lines drawn from now on and of the ellipses' borders (black
    // until set), and returns the previous one. "No colour" is refused: the pen stays.
    CPColor penColor(CPColor color);

    // Device operations, in pixels.
    void _move(int16_t column, int16_t row);
    void _draw(int16_t column, int16_t row);
    void _ellipse(int16_t left, int16_t top, int16_t right, int16_t bottom);

    // Column and row of a world point under the current mapping.
    int16_t deviceX(double x) const;
    int16_t deviceY(double y) const;

    // Colour of one pixel of the bitmap, 0xAARRGGBB.
    uint32_t pixel(int column, int row) const;
    // The bitmap itself (read-only).
    const CPBitmap& bitmap() const;

    // The state of the mapping, as a copy: the current point and the world window in
    // world units, the world point that falls on pixel (0, 0) and the pixels per world
    // unit (negative for y, which grows upwards).
    struct Mapping {
        double userX, userY;
        double xLeft, xRight, yBottom, yTop;
        double orgX, orgY;
        double scaleX, scaleY;
    };
    Mapping mapping() const {
        return {_userX, _userY, _xLeft, _xRight,  _yBottom,
                _yTop,  _dOrgX, _dOrgY, _dScaleX, _dScaleY};
    }

protected:
    // Called after every change of the bitmap with the pixels that changed.
    virtual void changed(const CPRect& rect);
    // Called at the end of every drawing operation. A bare canvas belongs to no window,
    // so nothing can come for it and it does nothing; a window dispatches its messages.
    virtual void operationDone();

private:
    double _userX = 0, _userY = 0;                           // current point, world units
    double _xLeft = 0, _xRight = 1, _yBottom = 0, _yTop = 1; // world window
    double _dOrgX = 0, _dOrgY = 0;                           // world point mapped onto pixel (0, 0)
    double _dScaleX = 1, _dScaleY = -1;                      // pixels per world unit

    struct Impl;
    std::unique_ptr<Impl> d_;
};
