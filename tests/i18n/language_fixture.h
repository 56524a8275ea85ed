// SPDX-License-Identifier: GPL-3.0-or-later
// A test of one language of the program's translations: the language is in use for the
// test's time, and English again after it.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "champ/language.h"
#include "i18n/translations.h"

class LanguageFixture : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        CP::setTranslations(i18n::programTranslations());
        ASSERT_EQ(CP::useLanguage(GetParam()), GetParam());
    }
    void TearDown() override { CP::useLanguage("en"); }

    const std::string& language() const { return GetParam(); }
};
