// SPDX-License-Identifier: GPL-3.0-or-later
// The translation files as Qt's tools see them: lrelease finds every text finished, and
// lupdate, given the texts of the templates and the code, finds nothing to change; every
// text has a comment for its translator.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <vector>

namespace {

// Splits a '|'-joined macro value into its paths, in order: "a.ts|b.ts" gives two items. Empty
// parts are dropped, so a trailing '|' adds no test with an empty path and an empty value gives an
// empty list.
std::vector<std::string> list(const char* joined) {
    std::vector<std::string> items;
    for (const QString& item :
         QString::fromUtf8(joined).split(QLatin1Char('|'), Qt::SkipEmptyParts))
        items.push_back(item.toStdString());
    return items;
}

struct ToolRun {
    int code;
    QString output;
};

// Waits for the tool for up to a minute. A crash is given as code -1, which no tool returns as
// success, so the callers' check for code 0 fails and prints the collected output.
ToolRun run(const char* program, const QStringList& arguments) {
    QProcess process;
    // One text for both channels: the tests search it for a tool's report and print it when a
    // check fails, whichever stream the tool wrote to.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QString::fromUtf8(program), arguments);
    process.waitForFinished(60000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAll())};
}

QString name(const std::string& path) { return QFileInfo(QString::fromStdString(path)).fileName(); }

class ConfiguredFile : public ::testing::TestWithParam<std::string> {};

TEST_P(ConfiguredFile, LreleaseFindsEveryTextFinished) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The compiled file goes to the temporary folder and is removed with it, so the run leaves
    // nothing beside the .ts file.
    const ToolRun r =
        run(ORBLINE_LRELEASE, {QString::fromStdString(GetParam()), QStringLiteral("-qm"),
                               dir.filePath(QStringLiteral("out.qm"))});
    ASSERT_EQ(r.code, 0) << r.output.toStdString();
    // The groups are the total, the finished and the unfinished texts: "Generated 52
    // translation(s) (52 finished and 0 unfinished)" gives 52, 52 and 0.
    static const QRegularExpression summary(QStringLiteral(
        R"(Generated (\d+) translation\(s\) \((\d+) finished and (\d+) unfinished\))"));
    const QRegularExpressionMatch m = summary.match(r.output);
    ASSERT_TRUE(m.hasMatch()) << r.output.toStdString();
    EXPECT_EQ(m.captured(3).toInt(), 0) << r.output.toStdString();
    EXPECT_EQ(m.captured(1), m.captured(2));
    // A file with hardly any texts would pass the two checks above, with 0 of 0 finished; the
    // lower bound rules that out.
    EXPECT_GT(m.captured(1).toInt(), 40);
    // lrelease reports texts with no translation at all on a line of their own, outside the counts
    // of the summary.
    EXPECT_FALSE(r.output.contains(QLatin1String("untranslated"))) << r.output.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, ConfiguredFile,
                         ::testing::ValuesIn(list(ORBLINE_TS_CONFIGURED)), [](const auto& info) {
                             // GoogleTest takes only letters, digits and underscores in a
                             // parameter's name, so the folder and all from the first point on are
                             // cut: "/i18n/orbline_de.ts" becomes "orbline_de". Two files must not
                             // shorten to the same name.
                             return name(info.param).split('.')[0].toStdString();
                         });

// The messages of a .ts file in order: context, source text, the comment for the
// translators, translation and its type.
std::vector<QStringList> messages(const QString& ts) {
    // Each entry has five strings, at index 0 to 4 in the order above. The context carries over
    // from one message to the next until another name element replaces it; an entry is begun at
    // its source and stored at its translation.
    std::vector<QStringList> found;
    QXmlStreamReader xml(ts);
    QString context;
    QStringList message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            // The empty third string holds the comment's place, so the translation stays at index
            // 3 in a message without a comment.
            message = {context, xml.readElementText(), QString()};
        } else if (xml.name() == QLatin1String("extracomment")) {
            // Relies on the source element coming before the comment, as it makes the list that is
            // indexed here.
            message[2] = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            // Read before the text, because readElementText moves the reader on to the end tag,
            // which has no attributes.
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            // The translation of a text with a count holds a child element for each plural form;
            // without this flag such a child is a reading error. The forms run together into one
            // string, which is enough to compare two files.
            message << xml.readElementText(QXmlStreamReader::IncludeChildElements) << type;
            found.push_back(message);
        }
    }
    // An error also ends the loop, so a broken file gives only the messages before it. EXPECT,
    // since ASSERT cannot be used in a function that returns a value.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return found;
}

class SourceFile : public ::testing::TestWithParam<std::string> {};

// lupdate brings a copy up to date; the copy must hold the messages that the file holds:
// no new text (unfinished), none gone (vanished or obsolete), no translation or comment
// for the translators changed.
TEST_P(SourceFile, IsUpToDateWithTheTexts) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString source = QString::fromStdString(GetParam());
    const QString copy = dir.filePath(QFileInfo(source).fileName());
    ASSERT_TRUE(QFile::copy(source, copy));
    // The copy takes over the permissions of its source; from a read-only source tree lupdate
    // could not write it.
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);

    QStringList arguments = QString::fromUtf8(ORBLINE_LUPDATE_OPTIONS).split(QLatin1Char(' '));
    arguments << QStringLiteral(ORBLINE_GATHERED_TEXTS);
    for (const std::string& file : list(ORBLINE_TRANSLATED_QT_SOURCES))
        arguments << QString::fromStdString(file);
    // Must follow all the sources: lupdate takes the names after -ts as translation files to
    // update.
    arguments << QStringLiteral("-ts") << copy;
    const ToolRun r = run(ORBLINE_LUPDATE, arguments);
    ASSERT_EQ(r.code, 0) << r.output.toStdString();

    QFile before(source), after(copy);
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    const QString updated = QString::fromUtf8(after.readAll());
    for (const char* type : {"unfinished", "vanished", "obsolete"})
        EXPECT_FALSE(updated.contains(QStringLiteral("type=\"%1\"").arg(QLatin1String(type))))
            << type << " texts; bring " << name(GetParam()).toStdString()
            << " up to date with the update_translations target";
    const std::vector<QStringList> expected = messages(QString::fromUtf8(before.readAll()));
    // Compares order as well as content, so a message that moved counts as a change; the source
    // locations are not among the strings compared and may differ.
    EXPECT_EQ(messages(updated), expected);
    EXPECT_GT(expected.size(), 40u);
}

// Every text tells its translator what it means and where it shows, and the comment of a
// text with placeholders says what each of them stands for.
TEST_P(SourceFile, EveryTextHasACommentForItsTranslator) {
    QFile file(QString::fromStdString(GetParam()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::vector<QStringList> found = messages(QString::fromUtf8(file.readAll()));
    ASSERT_GT(found.size(), 40u);
    static const QRegularExpression placeholder(QStringLiteral("%[1-9]"));
    for (const QStringList& m : found) {
        const std::string text = m[0].toStdString() + ": \"" + m[1].toStdString() + "\"";
        EXPECT_FALSE(m[2].trimmed().isEmpty()) << text << " has no comment for its translator";
        // Takes each placeholder of the source text in turn: for "%1 of %2" the comment must
        // contain both "%1" and "%2". The count's %n is not matched and so not asked for.
        for (auto it = placeholder.globalMatch(m[1]); it.hasNext();) {
            const QString p = it.next().captured();
            EXPECT_TRUE(m[2].contains(p))
                << text << ": its comment does not say what " << p.toStdString() << " is";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, SourceFile, ::testing::ValuesIn(list(ORBLINE_TS_SOURCES)),
                         [](const auto& info) {
                             return name(info.param).split('.')[0].toStdString();
                         });

// The table for builds without Qt names a file's language as the program looks it up: a
// regional variant keeps its territory, from the language attribute or the file's name.
TEST(CatalogOfAFile, NamesItsLanguageWithItsTerritory) {
    struct Case {
        const char* file;
        const char* attribute; // empty: none
        const char* language;
    };
    // With both given, the attribute wins over the file name: "pt-br" in orbline_x.ts gives pt_BR,
    // with the hyphen and the case brought to the same form. The territory may also be a number,
    // as in es_419.
    const Case cases[] = {
        {"orbline_pt_BR.ts", "pt_BR", "pt_BR"},
        {"orbline_pt_BR.ts", "", "pt_BR"},
        {"orbline_de.ts", "", "de"},
        {"orbline_x.ts", "pt-br", "pt_BR"},
        {"orbline_es_419.ts", "", "es_419"},
        {"orbline_fr.ts", "fr", "fr"},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString ts = dir.filePath(QString::fromUtf8(c.file));
        QFile out(ts);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        const QString attribute =
            *c.attribute ? QStringLiteral(" language=\"%1\"").arg(QLatin1String(c.attribute))
                         : QString();
        // The attribute brings its own leading blank, so the TS tag is well formed with it and
        // without it.
        out.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
                                 "<TS version=\"2.1\"%1>\n<context>\n<name>program</name>\n"
                                 "<message>\n<source>Orbit</source>\n"
                                 "<translation>\u00d3rbita</translation>\n</message>\n"
                                 "</context>\n</TS>\n")
                      .arg(attribute)
                      .toUtf8());
        // Writes out what is still buffered, so that the script, a separate process, reads the
        // whole file.
        out.close();
        const QString cpp = dir.filePath(QStringLiteral("catalog.cpp"));
        const ToolRun r = run(
            ORBLINE_PYTHON, {QStringLiteral(ORBLINE_CATALOG_SCRIPT), QStringLiteral("--output"),
                             cpp, QStringLiteral("--function"), QStringLiteral("i18n::table"), ts});
        ASSERT_EQ(r.code, 0) << r.output.toStdString();
        QFile generated(cpp);
        ASSERT_TRUE(generated.open(QIODevice::ReadOnly));
        const QString table = QString::fromUtf8(generated.readAll());
        // The row must match to the letter: language, context, source text and translation, with
        // the accented letter as plain UTF-8 and not as an escape.
        const QString row = QStringLiteral("{\"%1\", \"program\", \"Orbit\", \"\u00d3rbita\"}")
                                .arg(QLatin1String(c.language));
        EXPECT_TRUE(table.contains(row)) << c.file << " " << c.attribute << ":\n"
                                         << table.toStdString();
    }
}

} // namespace
