// SPDX-License-Identifier: GPL-3.0-or-later
// Small value types shared by the framework's interfaces.
#pragma once

#include <string>

// A point in pixels; a default-constructed position names no point ("don't care").
struct CPPosition {
    int x = 0;
    int y = 0;
    bool given = false;

    CPPosition() = default;
    CPPosition(int px, int py) : x(px), y(py), given(true) {}
};

// A size in pixels; (0, 0) keeps a dialog template's own size.
struct CPSize {
    int width = 0;
    int height = 0;
};

// Names a resource; names are matched without regard to letter case.
class CPResourceId {
public:
    CPResourceId(const char* name) : name_(name) {}
    CPResourceId(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }

private:
    std::string name_;
};

// A rectangle of pixels, all four edges included.
struct CPRect {
    int left = 0;
    int top = 0;
    int right = -1;
    int bottom = -1;
};

namespace CP {

// Where a dialog is placed relative to its owner's drawing area.
enum Corner { dontCare, upperLeft, upperRight, lowerLeft, lowerRight, center };

// Canvas types of a graphics window.
enum CanvasType { WinBig4by3 = 4100 };

} // namespace CP
