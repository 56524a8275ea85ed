// The picture commands of a graphics window's drawing area: copy the drawing to the
// clipboard, save it as an image file, print it.
#pragma once

#include <memory>
#include <string>

class CPCanvas;
class QPrinter;

namespace CP {

// A printer preset to the quality of CPPrinter::setResolution: the system's high quality
// (-4) is the printer's own resolution, the lower levels (-1 draft to -3 medium) print at
// screen resolution, and a positive value is a resolution in dots per inch.
std::unique_ptr<QPrinter> presetPrinter();

// Prints the bitmap on one page, scaled to the page's width, inside the frame of
// CPWindow::setPrintFrame, with the caption above it unless the caption is empty.
// Returns false when the printer cannot be opened.
bool printPicture(const CPCanvas& canvas, QPrinter& printer, const std::string& caption);

} // namespace CP
