// SPDX-License-Identifier: GPL-3.0-or-later
// Graphics windows and their drawing surface in world coordinates.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "champ/color.h"
#include "champ/types.h"

class CPMenuBase;

namespace champ {
// The platform's side of a window, defined by the backend.
class WindowPeer;
} // namespace champ

// The pixels of a canvas, row after row from the top, each 0xAARRGGBB with alpha 0xff.
class CPBitmap {
public:
    CPBitmap(int width, int height, uint32_t fill)
        : width_(width), height_(height), pixels_(std::size_t(width) * height, fill) {}

    int width() const { return width_; }
    int height() const { return height_; }
    uint32_t* data() { return pixels_.data(); }
    const uint32_t* data() const { return pixels_.data(); }
    uint32_t at(int column, int row) const { return pixels_[std::size_t(row) * width_ + column]; }
    // Sets the pixels of one row from column left to column right, both included, as far
    // as they lie in the bitmap.
    void span(int row, int left, int right, uint32_t color);

private:
    int width_;
    int height_;
    std::vector<uint32_t> pixels_;
};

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

    double _userX = 0, _userY = 0;                           // current point, world units
    double _xLeft = 0, _xRight = 1, _yBottom = 0, _yTop = 1; // world window
    double _dOrgX = 0, _dOrgY = 0;                           // world point mapped onto pixel (0, 0)
    double _dScaleX = 1, _dScaleY = -1;                      // pixels per world unit

protected:
    // Called after every change of the bitmap with the pixels that changed.
    virtual void changed(const CPRect& rect);

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};

// The part of a window that its menu and dialogs talk to.
class CPWindowBase {
public:
    virtual ~CPWindowBase() = default;
    virtual CPMenuBase& menu() = 0;
    // The backend's window and drawing area, which dialogs are owned by and placed on.
    virtual champ::WindowPeer& peer() const = 0;
};

namespace CP {

// Size of the drawing area of a WinBig4by3 window on a screen of the given width, for
// a window whose frame, caption and menu bar add extraWidth x extraHeight pixels, fitted
// into an available area of availWidth x availHeight pixels.
struct AreaSize {
    int width;
    int height;
};
AreaSize drawingAreaSize(int screenWidth, int availWidth, int availHeight, int extraWidth,
                         int extraHeight);

} // namespace CP

class CPMenu;

// A top-level graphics window with a menu bar and a drawing area of fixed size.
class CPWindow : public CPWindowBase, public CPCanvas {
public:
    CPWindow(const char* title, CPMenu& menu, int canvasType, CPPosition position);
    ~CPWindow() override;

    CPMenuBase& menu() override;
    champ::WindowPeer& peer() const override;

    // A close request of the windowing system calls the function and leaves the
    // window open.
    void registerClose(void (*onClose)());

    // What assistive technology says of the drawing area: its name, and a description of
    // the picture, which it is told of at once.
    void setPictureName(const std::string& name);
    void setPictureDescription(const std::string& description);

    // A stepping pass holds the window's repaints back while it draws and releases them
    // when it ends. They are then carried out together, at once or, when the last repaint
    // is less than a display frame ago, at the first dispatch of messages after the frame.
    void holdRepaints();
    void releaseRepaints();

    // Settings of the print command: frame and fill colour, and whether the window
    // title is printed as the caption.
    static void setPrintFrame(CPColor frame, CPColor fill, bool withCaption);
    static CPColor printFrameColor();
    static CPColor printFillColor();
    static bool printCaption();

protected:
    void changed(const CPRect& rect) override;

private:
    CPWindow(const char* title, CPMenu& menu, CP::AreaSize area, double pixelRatio,
             CPPosition position);

    std::unique_ptr<champ::WindowPeer> w_;
};
