// SPDX-License-Identifier: GPL-3.0-or-later
// The ids of the program's menu commands and of the time display: defined here once, and
// read from this file by the browser page's and the tests' JavaScript (a generated module),
// so that every side names them alike.
#pragma once

namespace ids {

// Command ids of the program's menu (resource "ORBLINE_MENU").
inline constexpr unsigned exitItem = 101;
inline constexpr unsigned clearScreenItem = 102;
inline constexpr unsigned stopItem = 103;
inline constexpr unsigned ticksItem = 104;
inline constexpr unsigned motionItem = 105;
inline constexpr unsigned startItem = 106;
inline constexpr unsigned resumeItem = 107;
inline constexpr unsigned resetItem = 108;
inline constexpr unsigned aboutItem = 109;
inline constexpr unsigned largeItem = 110;
inline constexpr unsigned revItem = 111;

// The time display's text control in the modeless dialog.
inline constexpr unsigned timeDisplay = 1001;

} // namespace ids
