// SPDX-License-Identifier: GPL-3.0-or-later
// The comma key of a language that writes a decimal comma, in the numeric input dialog.
#pragma once

class QLineEdit;

namespace champ {

// From now on the comma key types a point into the field, so that 9,5 typed gives 9.5;
// the field's check sees the point as if it had been typed. Other keys, pasted text and
// the check itself are left as they are.
void typePointForComma(QLineEdit* field);

} // namespace champ
