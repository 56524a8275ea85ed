// SPDX-License-Identifier: GPL-3.0-or-later
// i18n/gather_texts.py on small sources: each marked text gets the comment for its
// translator that belongs to it, from the //: lines of the code or from the "comment"
// field beside a template's text.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct Case {
    const char* what;
    const char* code;                            // a source file of the context "program", or empty
    const char* json;                            // a template FIXTURE.json, or empty
    std::map<std::string, std::string> comments; // text -> its comment ("" for none); a text
                                                 // with a count as "count: TEXT"
};

const Case cases[] = {
    {"one statement with two texts takes one comment per text, in order",
     "//: The title.\n//:\n//: The prompt.\nask(CP_TEXT(\"Title\"), CP_TEXT(\"Prompt\"));\n",
     "",
     {{"Title", "The title."}, {"Prompt", "The prompt."}}},
    {"the lines of one comment make one comment",
     "  //: Shown in the title\n  //: bar.\n  f(CP_TEXT(\"Caption\"));\n",
     "",
     {{"Caption", "Shown in the title bar."}}},
    {"a comment left over goes to no text of a later statement",
     "//: For A.\n//:\n//: Too many.\nf(CP_TEXT(\"A\"));\ng(CP_TEXT(\"B\"));\n",
     "",
     {{"A", "For A."}, {"B", ""}}},
    {"a text without //: lines before it has no comment",
     "//: For A.\nf(CP_TEXT(\"A\"));\ng(CP_TEXT(\"B\"));\n",
     "",
     {{"A", "For A."}, {"B", ""}}},
    {"a text marked in several places keeps each of their comments once",
     "a(CP_TEXT(\"OK\"));\n//: Closes the box.\nb(CP_TEXT(\"OK\"));\n//: Closes the box.\n"
     "c(CP_TEXT(\"OK\"));\n//: Also accepts.\nd(CP_TEXT(\"OK\"));\n",
     "",
     {{"OK", "Closes the box. Also accepts."}}},
    {"a text with a count is gathered for plural forms, one without as before",
     "//: How many.\nf(CP_COUNT_TEXT(\"%n runs\"));\ng(CP_TEXT(\"Run\"));\n",
     "",
     {{"count: %n runs", "How many."}, {"Run", ""}}},
    {"a template's texts take the comment beside them, the mnemonic's note after it",
     "",
     R"({"caption": "Title", "captionComment": "Not shown.",
         "controls": [{"kind": "button", "text": "&Go", "comment": "Starts."},
                      {"kind": "static", "text": "Bare &label"}]})",
     {{"Title", "Not shown."},
      {"&Go", "Starts. The letter after & is the mnemonic: unique within its menu."},
      {"Bare &label", ""}}},
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

class Gathering : public ::testing::TestWithParam<Case> {};

// The texts of the gatherer's output and their comments.
std::map<std::string, std::string> gathered(const QString& output) {
    std::map<std::string, std::string> found;
    static const QRegularExpression entry(
        QStringLiteral(
            R"re((?:^ *//: (.*)\n)?^ *QT_TRANSLATE_(N_)?NOOP\("[^"]*", "([^"]*)"\),$)re"),
        QRegularExpression::MultilineOption);
    for (auto it = entry.globalMatch(output); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const std::string text = m.captured(3).toStdString();
        found[m.captured(2).isEmpty() ? text : "count: " + text] = m.captured(1).toStdString();
    }
    return found;
}

TEST_P(Gathering, GivesEachTextItsComment) {
    const Case& c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QStringList arguments = {QStringLiteral(ORBLINE_GATHER_SCRIPT), QStringLiteral("--output"),
                             dir.filePath(QStringLiteral("out.cpp"))};
    const auto write = [&](const char* name, const char* text) {
        QFile file(dir.filePath(QString::fromUtf8(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    };
    if (*c.code) {
        write("code.cpp", c.code);
        arguments << QStringLiteral("--code")
                  << QStringLiteral("program=") + dir.filePath("code.cpp");
    }
    if (*c.json) {
        write("FIXTURE.json", c.json);
        arguments << QStringLiteral("--template") << dir.filePath(QStringLiteral("FIXTURE.json"));
    }
    QProcess python;
    python.setProcessChannelMode(QProcess::MergedChannels);
    python.start(QStringLiteral(ORBLINE_PYTHON), arguments);
    ASSERT_TRUE(python.waitForFinished(30000));
    ASSERT_EQ(python.exitCode(), 0) << python.readAll().toStdString();
    QFile out(dir.filePath(QStringLiteral("out.cpp")));
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    EXPECT_EQ(gathered(QString::fromUtf8(out.readAll())), c.comments);
}

INSTANTIATE_TEST_SUITE_P(Sources, Gathering, ::testing::ValuesIn(cases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

} // namespace
