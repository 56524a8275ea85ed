// SPDX-License-Identifier: GPL-3.0-or-later
// The browser backend without a page (under Node), for programs that drive the program's
// commands themselves.
#pragma once

#include <string>
#include <vector>

namespace champ::web {

// Every modal dialog shown from now on, while no page is there, gets the next text in
// its edit field and OK pressed; once the texts are used up, a dialog is cancelled.
void answerDialogs(std::vector<std::string> texts);

// Ends the message processing of a program without a page, so that Node can exit.
void endHeadless();

} // namespace champ::web
