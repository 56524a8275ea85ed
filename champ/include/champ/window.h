// SPDX-License-Identifier: GPL-3.0-or-later
// Graphics windows: a top-level window with a menu bar and a canvas as its drawing area.
#pragma once

#include <memory>
#include <string>

#include "champ/area.h"
#include "champ/bitmap.h"
#include "champ/canvas.h"
#include "champ/color.h"
#include "champ/types.h"
#include "champ/window_base.h"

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
    void operationDone() override;

private:
    CPWindow(const char* title, CPMenu& menu, CP::AreaSize area, double pixelRatio,
             CPPosition position);

    std::unique_ptr<champ::WindowPeer> w_;
};
