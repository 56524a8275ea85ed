// SPDX-License-Identifier: GPL-3.0-or-later
#include "trace/plot_rows.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "trace/csv.h"

namespace trace {

PlotRow plotRowOf(std::string_view csvRow) {
    double fields[10] = {};
    size_t column = 0, begin = 0;
    // In the last column find returns npos, which min cuts to the row's size, so begin passes the
    // end and the loop stops; columns missing from a short row stay 0.
    while (column < 10 && begin <= csvRow.size()) {
        const size_t end = std::min(csvRow.find(',', begin), csvRow.size());
        fields[column++] =
            std::strtod(std::string(csvRow.substr(begin, end - begin)).c_str(), nullptr);
        begin = end + 1;
    }
    return {fields[1], fields[7], fields[8], fields[9]};
}

PlotRow currentPlotRow(const Orbit& orbit) {
    char row[maxRowLength];
    const size_t length = formatRow(row, 0, orbit);
    return plotRowOf(std::string_view(row, length));
}

void PlotRecorder::add(const PlotRow& row) {
    if (count_ % stride_ == 0) kept_.push_back(row);
    // The kept rows are those whose index is a multiple of stride_. With bound_ 4, row 3 fills the
    // list, rows 0 and 2 stay, and row 4 is next.
    if (kept_.size() >= bound_) {
        // Every second row kept so far goes: the first stays, and the stride doubles.
        size_t to = 0;
        for (size_t from = 0; from < kept_.size(); from += 2) kept_[to++] = kept_[from];
        kept_.resize(to);
        stride_ *= 2;
    }
    last_ = row;
    ++count_;
}

std::vector<PlotRow> PlotRecorder::rows() const {
    std::vector<PlotRow> rows = kept_;
    // The last row has index count_ - 1; a multiple of stride_ is already in kept_ and must not
    // appear twice.
    if (count_ > 0 && (count_ - 1) % stride_ != 0) rows.push_back(last_);
    return rows;
}

} // namespace trace
