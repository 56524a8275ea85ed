// SPDX-License-Identifier: GPL-3.0-or-later
#include "champ/entry.h"

#include "bridge.h"
#include "champ/language.h"
#include "champ/message.h"
#include "champ/numbers.h"

namespace {

// The first language the page asks for that the program speaks: English, or one it has
// translations into. A list of only other languages gives English.
std::string chooseLanguage(const std::vector<std::string>& wanted) {
    for (const std::string& code : wanted) {
        if (CP::languageOfLocale(code) == "en") return "en";
        CP::setTextLanguage(code);
        if (CP::textLanguage() != "en") return CP::textLanguage();
    }
    return "en";
}

} // namespace

namespace CP {

std::string useLanguage(std::string_view code) {
    setTextLanguage(code);
    const std::string& chosen = textLanguage();
    const champ::web::DecimalSigns signs = champ::web::setPageLanguage(chosen);
    setDecimalSigns(signs.textsWriteComma, signs.commaAccepted);
    const int n = champ::web::pageTextCount();
    for (int i = 0; i < n; ++i) {
        const std::string source = champ::web::pageTextSource(i);
        const std::string context = champ::web::pageTextContext(i);
        champ::web::setPageText(i, translate(context.c_str(), source.c_str()));
    }
    return chosen;
}

} // namespace CP

// A page has no command line, so there is no --help or --version to answer.
int CP_WinMain(int, char**, const CP::ProgramInfo&) {
    CP::useLanguage(chooseLanguage(champ::web::wantedLanguages()));
    CP_gmain();
    CP::yield();
    champ::web::ended(0);
    return 0;
}
