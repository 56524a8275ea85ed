// SPDX-License-Identifier: GPL-3.0-or-later
#include "champ/numbers.h"

#include <algorithm>

namespace {

// Holds the two decimal sign settings and converts numbers between the form shown to the user and
// plain ASCII. Output goes through withDecimalSign; typed text goes through numberCharacters,
// which leaves other characters for the caller to judge.
bool writeComma = false;
bool readComma = false;

} // namespace

namespace CP {

void setDecimalSigns(bool textsWriteComma, bool commaAccepted) {
    writeComma = textsWriteComma;
    // A program that writes commas must also read them, or its own numbers would be refused.
    readComma = textsWriteComma || commaAccepted;
}

char decimalSign() { return writeComma ? ',' : '.'; }

bool commaAccepted() { return readComma; }

std::string withDecimalSign(std::string number) {
    std::replace(number.begin(), number.end(), '.', decimalSign());
    return number;
}

std::string numberCharacters(std::string_view text, bool comma) {
    std::string ascii;
    ascii.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // The characters mapped lie in U+0640-U+067F and U+06C0-U+06FF: two bytes in UTF-8,
        // the first 0xD9 or 0xDB.
        if ((c == 0xD9 || c == 0xDB) && i + 1 < text.size()) {
            const auto next = static_cast<unsigned char>(text[i + 1]);
            // Joins the payload bits of both bytes: 0xD9 0xA3 gives 0x640 + 0x23 = 0x663, the
            // digit 3.
            const unsigned code = ((c & 0x1Fu) << 6) | (next & 0x3Fu);
            if ((next & 0xC0u) == 0x80u) {
                if (code >= 0x660 && code <= 0x669) {
                    ascii += char('0' + (code - 0x660));
                    ++i;
                    continue;
                }
                if (code >= 0x6F0 && code <= 0x6F9) {
                    ascii += char('0' + (code - 0x6F0));
                    ++i;
                    continue;
                }
                if (code == 0x66B) {
                    ascii += '.';
                    ++i;
                    continue;
                }
            }
        }
        // Unmapped bytes pass through one by one, so other UTF-8 characters stay whole.
        ascii += comma && c == ',' ? '.' : char(c);
    }
    return ascii;
}

} // namespace CP
