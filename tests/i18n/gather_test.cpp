// SPDX-License-Identifier: GPL-3.0-or-later
// i18n/gather_texts.py on small sources: each marked text gets the comment for its
// translator that belongs to it, from the //: lines of the code or from the "comment"
// field beside a template's text, and the context of the place of its file. And the
// build's gathering: every text marked in any source file of the tree is in the .ts files.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <map>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ts_messages.h"

namespace {

// Runs the Python gatherer as a child process on files written to a temporary folder and reads the
// texts, comments and contexts back from the C++ file it writes, using regular expressions. A
// table of cases covers comments, and a small tree of files covers contexts. Both compare whole
// containers, so a lost entry fails as surely as an extra one. A last test leaves the script
// alone: it searches the real source tree for marked literals, decodes them and looks each one up
// among the source texts of the German .ts file.
struct Case {
    const char* what;
    const char* code;                            // a source file of the context "program", or empty
    const char* json;                            // a template FIXTURE.json, or empty
    std::map<std::string, std::string> comments; // text -> its comment ("" for none); a text
                                                 // with a count as "count: TEXT"
};

// Each case fills either code or json and leaves the other an empty string, never null, because
// the test looks at the first character. In the code cases a bare //: line separates two comments,
// while //: lines without one between them are joined with a space. So "Too many." in the third
// case is a second comment for a statement with one text, and it must vanish rather than move on
// to B.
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

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Case. A
// failing case is then reported with its sentence instead of a dump of its bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

class Gathering : public ::testing::TestWithParam<Case> {};

// The texts of the gatherer's output and their comments.
std::map<std::string, std::string> gathered(const QString& output) {
    std::map<std::string, std::string> found;
    // Group 1 is the comment, taken only from the line directly above the entry, group 2 is "N_"
    // for a text with a count, and group 3 is the text. The lines "//: How many." and
    // QT_TRANSLATE_N_NOOP("program", "%n runs"), give the key "count: %n runs" with the value "How
    // many.". The text may hold no double quote, so a new case should not use one.
    static const QRegularExpression entry(
        QStringLiteral(
            R"re((?:^ *//: (.*)\n)?^ *QT_TRANSLATE_(N_)?NOOP\("[^"]*", "([^"]*)"\),$)re"),
        QRegularExpression::MultilineOption);
    for (auto it = entry.globalMatch(output); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const std::string text = m.captured(3).toStdString();
        // Without a comment line group 1 is null and becomes "", which is how the table writes "no
        // comment".
        found[m.captured(2).isEmpty() ? text : "count: " + text] = m.captured(1).toStdString();
    }
    return found;
}

TEST_P(Gathering, GivesEachTextItsComment) {
    const Case& c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The script's path comes from a macro that the build must define as a string literal, since
    // QStringLiteral accepts nothing else.
    QStringList arguments = {QStringLiteral(ORBLINE_GATHER_SCRIPT), QStringLiteral("--output"),
                             dir.filePath(QStringLiteral("out.cpp"))};
    // The QFile is local to the lambda, so its destructor flushes and closes the file before the
    // script is started.
    const auto write = [&](const char* name, const char* text) {
        QFile file(dir.filePath(QString::fromUtf8(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    };
    // An empty source adds neither a file nor an option, so the script sees only the kind of input
    // that the case is about.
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
    // Error output is merged into standard output so that the readAll below can show the script's
    // own message when the exit code is not 0.
    python.setProcessChannelMode(QProcess::MergedChannels);
    python.start(QStringLiteral(ORBLINE_PYTHON), arguments);
    // False after 30 seconds, and also when the interpreter could not be started.
    ASSERT_TRUE(python.waitForFinished(30000));
    ASSERT_EQ(python.exitCode(), 0) << python.readAll().toStdString();
    QFile out(dir.filePath(QStringLiteral("out.cpp")));
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    EXPECT_EQ(gathered(QString::fromUtf8(out.readAll())), c.comments);
}

// Test names may hold only letters, digits and underscores, so the sentences in "what" cannot
// serve. The index does, and the first case becomes "case0".
INSTANTIATE_TEST_SUITE_P(Sources, Gathering, ::testing::ValuesIn(cases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

// The (context, text) pairs of the gatherer's output.
std::set<std::pair<std::string, std::string>> contextsOf(const QString& output) {
    std::set<std::pair<std::string, std::string>> found;
    // Matches only the form without a count; a QT_TRANSLATE_N_NOOP entry would not appear in the
    // result.
    static const QRegularExpression entry(
        QStringLiteral(R"re(QT_TRANSLATE_NOOP\("([^"]*)", "([^"]*)"\))re"));
    for (auto it = entry.globalMatch(output); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        found.insert({m.captured(1).toStdString(), m.captured(2).toStdString()});
    }
    return found;
}

// Files searched for marked texts take the context of their place in the tree; a file
// without any adds nothing, a marker keeps its own context everywhere.
TEST(GatheringATree, GivesEachFileTheContextOfItsPlace) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QDir root(dir.path());
    // The files differ in folder and extension so that each context rule below decides one of
    // them. new_option.cpp also carries a second marker, and unmarked.cpp has no text at all.
    const std::vector<std::pair<const char*, const char*>> files = {
        {"app/new_dialog.cpp", "f(CP_TEXT(\"Shown\"));\n"},
        {"trace/new_option.cpp", "f(CP_TEXT(\"Option\"), NOTE(\"Noted\"));\n"},
        {"web/page/new_panel.js", "f(CP_TEXT(\"Panel\"));\n"},
        {"plot/unmarked.cpp", "int f() { return 0; }\n"},
    };
    QStringList arguments = {QStringLiteral(ORBLINE_GATHER_SCRIPT),
                             QStringLiteral("--output"),
                             root.filePath(QStringLiteral("out.cpp")),
                             QStringLiteral("--root"),
                             root.path(),
                             QStringLiteral("--marker"),
                             QStringLiteral("NOTE=notes")};
    // The order matters: new_panel.js fits both the first and the last pattern, and new_option.cpp
    // both the second and the last. The expected contexts "page" and "orbline-trace" show that the
    // earlier rule wins, so the catch-all has to stay last.
    for (const char* rule : {"*.js=page", "trace/*=orbline-trace", "*=program"})
        arguments << QStringLiteral("--context") << QString::fromUtf8(rule);
    for (const auto& [name, text] : files) {
        const QString path = root.filePath(QString::fromUtf8(name));
        // Opening a QFile for writing does not create missing folders, so they are made first.
        ASSERT_TRUE(root.mkpath(QFileInfo(path).path()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        arguments << QStringLiteral("--search") << path;
    }
    QProcess python;
    python.setProcessChannelMode(QProcess::MergedChannels);
    python.start(QStringLiteral(ORBLINE_PYTHON), arguments);
    ASSERT_TRUE(python.waitForFinished(30000));
    ASSERT_EQ(python.exitCode(), 0) << python.readAll().toStdString();
    QFile out(root.filePath(QStringLiteral("out.cpp")));
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    // "Noted" stands in a file under trace/ but is expected in "notes", because the context given
    // with --marker outranks the one of the place. Nothing is listed for unmarked.cpp, and the
    // comparison of whole sets would expose any entry made for it.
    const std::set<std::pair<std::string, std::string>> expected = {
        {"program", "Shown"},
        {"orbline-trace", "Option"},
        {"notes", "Noted"},
        {"page", "Panel"},
    };
    EXPECT_EQ(contextsOf(QString::fromUtf8(out.readAll())), expected);
}

// The text of concatenated C string literals, quotes included.
QString literalText(const QString& literals) {
    // A backslash is matched together with the character after it, so an escaped quote does not
    // end a literal. Whatever stands between two literals is skipped, which joins them as the C++
    // compiler would.
    static const QRegularExpression piece(QStringLiteral(R"re("((?:[^"\\\n]|\\.)*)")re"));
    QString text;
    for (auto it = piece.globalMatch(literals); it.hasNext();) {
        const QString body = it.next().captured(1);
        for (qsizetype i = 0; i < body.size(); ++i) {
            // The second condition keeps the ++i below from reading past the end of the body.
            if (body[i] != u'\\' || i + 1 == body.size()) {
                text += body[i];
                continue;
            }
            const QChar e = body[++i];
            // Besides \n and \t, an escape yields the character after the backslash, which is
            // right for \" and \\. Numeric escapes such as \x41 are not decoded.
            text += e == u'n' ? QChar(u'\n') : e == u't' ? QChar(u'\t') : e;
        }
    }
    return text;
}

// Every source file of the tree that the build reads texts from: all but the tests, the
// build folders and hidden ones.
QStringList sourceFiles() {
    const QDir root(QStringLiteral(ORBLINE_SOURCE_ROOT));
    QStringList files;
    for (const QString& folder : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        // The names are tested for top-level folders only, and files lying directly in the root
        // are not searched. A build folder with another name is recognised by its CMakeCache.txt.
        // Hidden folders are missing already, because entryList leaves them out unless
        // QDir::Hidden is given.
        if (folder.startsWith(u"build") || folder == u"tests" ||
            QFileInfo::exists(root.filePath(folder + QStringLiteral("/CMakeCache.txt"))))
            continue;
        QDirIterator it(root.filePath(folder),
                        {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.js")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) files << it.next();
    }
    return files;
}

TEST(GatheringTheProgram, EveryTextMarkedInAnySourceFileIsInTheTranslationFiles) {
    QSet<QString> sources;
    // Only the source texts are kept. The context is not compared, so a text filed under a
    // different context still counts as present.
    for (const auto& [source, translation] : testing_support::translatedMessages(
             QStringLiteral(ORBLINE_SOURCE_ROOT "/i18n/orbline_de.ts")))
        sources.insert(source);
    // Stops here if nothing was read; otherwise every marked text in the tree would be reported as
    // missing.
    ASSERT_FALSE(sources.isEmpty());
    // The program's markers, and Qt's in champ's Qt code, each with its literals.
    static const QRegularExpression marked(QStringLiteral(
        R"re(\b(?:CP_TEXT|TRACE_MESSAGE|PICTURE_TEXT)\(\s*((?:"(?:[^"\\\n]|\\.)*"\s*)+)\))re"
        R"re(|\b(?:QT_TRANSLATE_NOOP|QCoreApplication::translate)\(\s*"[^"]*",\s*)re"
        R"re(((?:"(?:[^"\\\n]|\\.)*"\s*)+)\))re"));
    int files = 0, texts = 0;
    for (const QString& path : sourceFiles()) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        const QString code = QString::fromUtf8(file.readAll());
        bool any = false;
        // A match needs string literals up to the closing parenthesis, so a marker's own #define,
        // or a call with a variable, is passed over.
        for (auto it = marked.globalMatch(code); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            // Group 1 belongs to the program's markers and group 2 to Qt's, whose first literal is
            // the context. The group of the alternative that did not match is null, which tells
            // the two apart.
            const QString text =
                literalText(m.captured(1).isNull() ? m.captured(2) : m.captured(1));
            EXPECT_TRUE(sources.contains(text))
                << path.toStdString() << ": \"" << text.toStdString() << "\"";
            any = true;
            ++texts;
        }
        // Adds 1 for a file with at least one marked text, however many it has.
        files += any;
    }
    // app/, sim/, champ's core and Qt code, orbline-trace and the page's scripts.
    EXPECT_GE(files, 15);
    // Counts occurrences, not distinct texts. These lower bounds keep the test from passing
    // emptily when the pattern or the folder search stops finding anything.
    EXPECT_GT(texts, 100);
}

} // namespace
