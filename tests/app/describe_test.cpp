// SPDX-License-Identifier: GPL-3.0-or-later
// The picture in words: the description built from its facts, in English and in the
// languages of the translations, the facts as real runs leave them, and the spacing of the
// time display's announcements.
#include <gtest/gtest.h>

#include <QLocale>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "app/describe.h"
#include "app/picture.h"
#include "app/run.h"
#include "champ/language.h"
#include "champ/message.h"
#include "i18n/translations.h"
#include "support/driver.h"

using testing_support::DialogScript;
using testing_support::Program;

namespace {

using Run = PictureFacts::Run;

// The frame edges are in kilometres with the Earth's centre at zero, so the left edge is negative
// while the sentence gives it as "30000 km left". One value, ymaxframe, stands for both the top
// and the bottom. The fields not set here keep the defaults of PictureFacts, and those must read
// as a picture with no path.
PictureFacts smallScene() {
    PictureFacts f;
    f.xminframe = -30000.0f;
    f.xmaxframe = 8000.0f;
    f.ymaxframe = 12000.0f;
    return f;
}

// Ten times the small frame. The flag and the edges are set separately, so both must be changed
// together to keep the scale's name and its numbers in agreement.
PictureFacts largeScene() {
    PictureFacts f;
    f.largeScale = true;
    f.xminframe = -300000.0f;
    f.xmaxframe = 80000.0f;
    f.ymaxframe = 120000.0f;
    return f;
}

// The scene comes in by value, so the facts of a run are laid over a copy and the result can stand
// directly in a table. The flag above tells the top from the bottom for an end of outsideBand; the
// other cases leave it false.
PictureFacts ran(PictureFacts f, Run run, EndTest ending, float speed, float elapsed,
                 double nearest, double farthest, bool above = false, int earlier = 0) {
    f.run = run;
    f.ending = ending;
    f.launchSpeed = speed;
    f.elapsed = elapsed;
    f.nearest = nearest;
    f.farthest = farthest;
    f.endedAbove = above;
    f.earlierPaths = earlier;
    return f;
}

// These strings are joined into descriptionCases while the program starts. Objects of one source
// file are initialised in the order of their definitions, so the strings must stay above the
// table, or it would be built from strings that do not exist yet.
const std::string smallFrame = "Orbit plot at the small scale, from 30000 km left of the Earth's "
                               "centre to 8000 km right of it and 12000 km above and below.";
const std::string largeFrame = "Orbit plot at the large scale, from 300000 km left of the "
                               "Earth's centre to 80000 km right of it and 120000 km above and "
                               "below.";
// Fits only the cases launched at 9.5 km/s. It starts with the space that parts it from the
// frame's sentence and ends at the colon, so what follows must bring its own leading space.
const std::string launched = " Path of a satellite launched at 9.5 km/s, 320 km above the surface:";

// One set of facts and the whole text expected for it. The numbers in the table pin the rounding:
// 14600.8552 km reads as 14601, 7000.4 as 7000 and 7000.6 as 7001, a distance of -9.7 reads as 0,
// and a speed of 7.123456 keeps six significant digits as 7.12346.
struct DescriptionCase {
    // Becomes the last part of the test's name, where GoogleTest takes only letters, digits and
    // underscores and wants no name twice.
    const char* name;
    PictureFacts facts;
    // Also the source of the numbers and the English phrases for the tests in other languages, so
    // a change of wording here changes what those tests look for.
    std::string text;
};

// The pictures of the tests: every state of a run on the screen.
const DescriptionCase descriptionCases[] = {
    DescriptionCase{"SceneOnly", smallScene(), smallFrame + " No path is drawn."},
    DescriptionCase{"LargeSceneOnly", largeScene(), largeFrame + " No path is drawn."},
    DescriptionCase{"Running", ran(smallScene(), Run::running, EndTest::none, 9.5f, 10, 320, 320),
                    smallFrame + launched + " the run is in progress."},
    DescriptionCase{
        "TimeUp", ran(smallScene(), Run::ended, EndTest::duration, 9.5f, 16020, 320.0, 14600.8552),
        smallFrame + launched +
            " the run ended after 16020 s: the time was up. Nearest to the "
            "Earth's surface 320 km, farthest 14601 km."},
    DescriptionCase{"Revolution",
                    ran(largeScene(), Run::ended, EndTest::revolution, 9.5f, 16170, 320.0, 14620.2),
                    largeFrame + launched +
                        " the run ended after 16170 s: one revolution closed. Nearest to "
                        "the Earth's surface 320 km, farthest 14620 km."},
    // The last point of a fall lies inside the disc: it counts as the surface.
    DescriptionCase{
        "HitTheEarth", ran(smallScene(), Run::ended, EndTest::insideEarth, 0.0f, 280, -9.7, 320.0),
        smallFrame + " Path of a satellite launched at 0 km/s, 320 km above the surface: "
                     "the run ended after 280 s: it hit the Earth. Nearest to the Earth's "
                     "surface 0 km, farthest 320 km."},
    DescriptionCase{
        "LeftAtTheTop",
        ran(smallScene(), Run::ended, EndTest::outsideBand, 10.5f, 1530, 320.0, 7000.4, true),
        smallFrame + " Path of a satellite launched at 10.5 km/s, 320 km above the "
                     "surface: the run ended after 1530 s: it left the plot at the top. "
                     "Nearest to the Earth's surface 320 km, farthest 7000 km."},
    DescriptionCase{
        "LeftAtTheBottom",
        ran(smallScene(), Run::ended, EndTest::outsideBand, -10.5f, 1530, 320.0, 7000.6, false),
        smallFrame + " Path of a satellite launched at -10.5 km/s, 320 km above the "
                     "surface: the run ended after 1530 s: it left the plot at the "
                     "bottom. Nearest to the Earth's surface 320 km, farthest 7001 km."},
    DescriptionCase{
        "LeftOnTheLeft",
        ran(smallScene(), Run::ended, EndTest::leftOfFrame, 10.6f, 9000, 320.0, 23631.0, false, 1),
        smallFrame + " Path of a satellite launched at 10.6 km/s, 320 km above the "
                     "surface: the run ended after 9000 s: it left the plot on the left. "
                     "Nearest to the Earth's surface 320 km, farthest 23631 km. The path "
                     "of an earlier run is also drawn."},
    DescriptionCase{
        "Stopped",
        ran(smallScene(), Run::stopped, EndTest::none, 9.5f, 5000, 320.0, 9000.0, false, 3),
        smallFrame + launched +
            " the run is stopped after 5000 s. Nearest to the Earth's surface "
            "320 km, farthest 9000 km. The paths of 3 earlier runs are also "
            "drawn."},
    // An end that none of the end tests gave.
    DescriptionCase{"Interrupted",
                    ran(smallScene(), Run::ended, EndTest::none, 9.5f, 100, 320.0, 400.0),
                    smallFrame + launched +
                        " the run ended after 100 s: it was interrupted. Nearest to the "
                        "Earth's surface 320 km, farthest 400 km."},
    DescriptionCase{"Reset",
                    ran(smallScene(), Run::reset, EndTest::none, 7.123456f, 5000, 320.0, 900.0),
                    smallFrame + " Path of a satellite launched at 7.12346 km/s, 320 km above the "
                                 "surface: the run was reset after 5000 s. Nearest to the Earth's "
                                 "surface 320 km, farthest 900 km."},
};

class Description : public ::testing::TestWithParam<DescriptionCase> {};

// Compares whole strings, so a lost space between two sentences fails as surely as a wrong number.
// The expected texts are English, which is why the tests that switch the language switch it back
// when they end.
TEST_P(Description, SaysWhatThePictureShows) {
    EXPECT_EQ(describePicture(GetParam().facts), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(States, Description, ::testing::ValuesIn(descriptionCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The description in a language chosen as the program chooses it; English again after.
class DescriptionInLanguage : public ::testing::TestWithParam<std::string> {
protected:
    // The translations are handed over before the language is chosen from them. If the choice did
    // not take effect, the fatal assertion keeps the test body from running, so the failure names
    // the language instead of showing up as a mass of untranslated sentences.
    void SetUp() override {
        CP::setTranslations(i18n::programTranslations());
        CP::useLanguage(GetParam());
        ASSERT_EQ(CP::textLanguage(), GetParam());
    }
    // GoogleTest calls this after a failed SetUp or test body too, so a failure in one language
    // does not leave the later tests reading that language.
    void TearDown() override { CP::useLanguage("en"); }
};

// The list holds one entry per translation, and a language may come up many times; the set keeps
// each once and sorts them. Repeats would give two tests of the same name, which GoogleTest
// refuses.
std::vector<std::string> translatedLanguages() {
    std::set<std::string> languages;
    for (const CP::Translation& t : i18n::programTranslations()) languages.insert(t.language);
    return {languages.begin(), languages.end()};
}

// Compares with the ASCII digits alone. The bytes of a UTF-8 letter such as "ß" are simply no
// digits here, whereas std::isdigit has no defined result for a negative char.
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The numbers of a description, in their order: an optional minus, digits and an optional
// fraction after the language's decimal sign, written here with a point.
std::vector<std::string> numbers(const std::string& text, char decimalSign = '.') {
    std::vector<std::string> found;
    // The header has no increment: each pass moves i itself, by one character where no number
    // begins, or past the whole number it has just read.
    for (size_t i = 0; i < text.size();) {
        // Kept at the sign, if there is one, so that the substring taken later includes the minus.
        const size_t start = i;
        // A minus counts only with a digit right behind it; a hyphen between words is passed over
        // like other text. The look ahead is bounded, so i still points inside the text
        // afterwards.
        if (text[i] == '-' && i + 1 < text.size() && isDigit(text[i + 1])) ++i;
        if (!isDigit(text[i])) {
            i = start + 1;
            continue;
        }
        while (i < text.size() && isDigit(text[i])) ++i;
        std::string number = text.substr(start, i - start);
        // The sign belongs to the number only if a digit follows it, so a comma or full stop that
        // ends a phrase is left alone. With a comma as sign, "-10,5 km/s" gives "-10.5"; with a
        // point as sign the same text would give "-10" and "5".
        if (i + 1 < text.size() && text[i] == decimalSign && isDigit(text[i + 1])) {
            const size_t fraction = ++i;
            while (i < text.size() && isDigit(text[i])) ++i;
            // Writing a point whatever the language used makes the result comparable with the
            // numbers of the English text as plain strings.
            number += "." + text.substr(fraction, i - fraction);
        }
        found.push_back(number);
    }
    return found;
}

// The pieces of a text between its full stops and colons that hold a lower-case letter.
std::vector<std::string> pieces(const std::string& text) {
    std::vector<std::string> found;
    size_t start = 0;
    // Runs one past the last character, so that a piece with no full stop or colon after it is
    // still taken. The character is read only where i lies inside the text.
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != '.' && text[i] != ':') continue;
        // The cut does not spare decimal points: "launched at 9.5 km/s, 320 km above the surface:"
        // gives a piece ending in "at 9" and another starting with "5 km/s". Both still hold
        // English words to look for.
        const std::string piece = text.substr(start, i - start);
        // Drops the empty piece after the last full stop and pieces of digits alone. The caller
        // relies on this: a piece with a letter in it has a first character that is not a space.
        if (std::any_of(piece.begin(), piece.end(), [](char c) { return c >= 'a' && c <= 'z'; }))
            found.push_back(piece);
        start = i + 1;
    }
    return found;
}

// Every sentence is translated, its placeholders filled in with the numbers of the English
// description, each one once, a fraction after the language's decimal sign.
TEST_P(DescriptionInLanguage, TranslatesEverySentenceAndKeepsTheNumbers) {
    // Qt's locale data for the language gives the decimal sign; one that is not a comma is taken
    // as a point. A wrong sign here would split 9,5 into two numbers and fail the comparison
    // below.
    const char sign =
        QLocale(QString::fromStdString(GetParam())).decimalPoint() == QLatin1String(",") ? ','
                                                                                         : '.';
    for (const DescriptionCase& c : descriptionCases) {
        const std::string text = describePicture(c.facts);
        // None of the expected English texts holds a percent sign, so one found here is left over
        // from a placeholder that was not filled in.
        EXPECT_EQ(text.find('%'), std::string::npos) << c.name << ": " << text;
        // The English numbers come from the expected text in the table and not from a second call,
        // so a number that is wrong in each language alike is caught as well.
        std::vector<std::string> english = numbers(c.text), translated = numbers(text, sign);
        // A translation may put the numbers in another order, so both lists are sorted first. They
        // are sorted as strings, not by value, which does no harm because both are sorted alike; a
        // number dropped or used twice still makes the lists differ.
        std::sort(english.begin(), english.end());
        std::sort(translated.begin(), translated.end());
        EXPECT_EQ(translated, english) << c.name << ": " << text;
        // No English sentence, nor the reason after its colon, is left.
        for (const std::string& piece : pieces(c.text)) {
            // Takes off the space left after the previous full stop or colon, so that a phrase is
            // also found where the text puts something else before it.
            const std::string words = piece.substr(piece.find_first_not_of(' '));
            // A match of four characters or fewer would prove little, as another language can hold
            // such a short string by chance.
            if (words.size() > 4) {
                EXPECT_EQ(text.find(words), std::string::npos) << c.name << ": " << text;
            }
        }
    }
}

// The language's code itself is the test's name, so a code with a hyphen, as in "xx-YY", would
// need another name function before GoogleTest accepted it.
INSTANTIATE_TEST_SUITE_P(Languages, DescriptionInLanguage,
                         ::testing::ValuesIn(translatedLanguages()),
                         [](const auto& info) { return info.param; });

// Fixes complete German sentences, where the test over all languages checks just the numbers and
// the absence of English. It has no fixture, so it sets the language and puts English back itself;
// its checks are non-fatal, so the line that does so is reached after a mismatch too.
TEST(DescriptionInGerman, ReadsAsTheGermanTranslationSaysIt) {
    CP::setTranslations(i18n::programTranslations());
    CP::useLanguage("de");
    const std::string smallGerman = "Bahndiagramm im kleinen Maßstab, von 30000 km links des "
                                    "Erdmittelpunkts bis 8000 km rechts davon und 12000 km "
                                    "darüber und darunter.";
    const std::string launchedGerman =
        " Bahn eines Satelliten, gestartet mit 9,5 km/s in 320 km Höhe über der Oberfläche:";
    // The four cases cover a scene alone, the large scale with a run in progress, a negative speed
    // with a decimal comma, and both forms of the sentence on earlier paths: one path, and a
    // number of them.
    const struct {
        PictureFacts facts;
        std::string text;
    } cases[] = {
        {smallScene(), smallGerman + " Es ist keine Bahn gezeichnet."},
        {ran(largeScene(), Run::running, EndTest::none, 9.5f, 10, 320, 320),
         "Bahndiagramm im großen Maßstab, von 300000 km links des Erdmittelpunkts bis 80000 km "
         "rechts davon und 120000 km darüber und darunter." +
             launchedGerman + " der Lauf ist im Gange."},
        {ran(smallScene(), Run::ended, EndTest::outsideBand, -10.5f, 1530, 320.0, 7000.6, false, 1),
         smallGerman +
             " Bahn eines Satelliten, gestartet mit -10,5 km/s in 320 km Höhe über der "
             "Oberfläche: der Lauf endete nach 1530 s: der Satellit verließ das Diagramm nach "
             "unten. Kleinster Abstand von der Erdoberfläche 320 km, größter 7001 km. Die Bahn "
             "eines früheren Laufs ist ebenfalls gezeichnet."},
        {ran(smallScene(), Run::stopped, EndTest::none, 9.5f, 5000, 320.0, 9000.0, false, 3),
         smallGerman + launchedGerman +
             " der Lauf wurde nach 5000 s angehalten. Kleinster Abstand von der Erdoberfläche "
             "320 km, größter 9000 km. Die Bahnen von 3 früheren Läufen sind ebenfalls "
             "gezeichnet."},
    };
    for (const auto& c : cases) EXPECT_EQ(describePicture(c.facts), c.text);
    CP::useLanguage("en");
    // The translations are still set at this point; choosing English must be enough to get the
    // English text back.
    EXPECT_EQ(describePicture(smallScene()), smallFrame + " No path is drawn.");
}

TEST(ElapsedTime, IsTheWholeSecondsWithoutPaddingAndTheUnit) {
    // The last value is 2 to the power 28, which a float holds exactly, so the text must give all
    // nine digits with no exponent and no rounding.
    const struct {
        float time;
        const char* text;
    } cases[] = {{0.0f, "0 s"},
                 {0.4f, "0 s"},
                 {10.0f, "10 s"},
                 {16020.0f, "16020 s"},
                 {268435456.0f, "268435456 s"}};
    for (const auto& c : cases) EXPECT_EQ(elapsedTimeText(c.time), c.text) << "time " << c.time;
}

TEST(AnnouncementPacer, LetsOneAnnouncementThroughEveryFiveSecondsAndFinalOnesAtOnce) {
    using namespace std::chrono_literals;
    // The steps share one pacer and build on each other, so their order matters. A refused request
    // does not restart the wait: 5000 ms passes although 4999 ms was just turned down. A final one
    // does restart it: after the one at 6010 ms the next ordinary one is due at 11010 ms, not at
    // 11009.
    const struct {
        std::chrono::milliseconds at;
        bool final;
        bool due;
    } steps[] = {
        {0ms, false, true}, // the first one goes out
        {10ms, false, false},    {4999ms, false, false},
        {5000ms, false, true},                         // 5 s after the last one
        {5001ms, false, false},  {6000ms, true, true}, // the end of the run: at once
        {6010ms, true, true},                          // so is a reset right after it
        {11009ms, false, false}, {11010ms, false, true},
    };
    AnnouncementPacer pacer;
    // The moments are made up and passed in, so five seconds take no real time. The origin lies an
    // hour past the clock's zero, so the first step does not coincide with a default time point.
    const auto origin = AnnouncementPacer::Clock::time_point{} + 1h;
    for (const auto& s : steps)
        EXPECT_EQ(pacer.due(origin + s.at, s.final), s.due)
            << "at " << s.at.count() << " ms, final " << s.final;
}

// Counts what a listener would be told.
struct Listener : PictureObserver {
    // Kept in the order they arrive, so that the tests can check both how many there were and what
    // was said last.
    std::vector<std::string> descriptions, times;
    void pictureChanged(const std::string& d) override { descriptions.push_back(d); }
    void timeChanged(const std::string& e) override { times.push_back(e); }
};

// One run as a user would enter it, with the end it must come to. The speed and duration are the
// texts typed into the dialogs; the duration stays empty for one revolution, where it is not asked
// for.
struct RunCase {
    const char* name;
    const char* speed;
    const char* duration;
    bool oneRevolution;
    EndTest ending;
    // Compared exactly, which holds because the time grows in whole steps of 10 s and floats hold
    // these numbers without error.
    float elapsed;
};

class PictureOfARun : public ::testing::TestWithParam<RunCase> {
protected:
    Program program;
    // Refers into program, so it has to be declared after it: members are initialised in the order
    // of their declaration.
    CPWindow& wnd = program.window();
    Listener listener;

    // Starts through the menu and steps to the end; returns the least and greatest
    // distance from the surface of the positions each step began at, km.
    std::pair<double, double> runToTheEnd(const RunCase& c) {
        // Has to come before the start, since the option decides which dialogs the start opens.
        if (c.oneRevolution) program.choose(111);
        {
            // The answers are lined up before the command, because the dialogs open and are
            // answered while the command runs.
            DialogScript script;
            script.enter(c.speed);
            if (!c.oneRevolution) script.enter(c.duration);
            program.choose(106);
        }
        // Both lie far outside what a run can reach, so the first position replaces them both.
        double lo = 1e30, hi = -1e30;
        // A closed orbit still has a step to take before the run has ended, so the loop goes on in
        // that state too.
        while (programState().orbit.run == running || programState().orbit.run == closed) {
            // The step that closes the orbit draws the launch point instead.
            const Orbit& o = programState().orbit;
            const float x = o.x, y = o.y;
            // Recognises the closing step: the satellite comes back to the launch side, from below
            // the axis, or from above it when clockwise, and x is within 10 km of the launch
            // point, so above 6680000 m. The test on y keeps the first positions after the launch,
            // which are just as near, from counting as the return.
            const bool closes = programState().settings.oneRevolution &&
                                (o.clockwise ? y > 0.0f : y < 0.0f) && 6690000.0f - x < 10000.0f;
            // From metres to kilometres, with the squares taken in double so that a float's 24
            // bits do not limit the distance. The launch point lies 6690 km from the centre: the
            // radius of 6370 km plus 320 km.
            const double r = closes ? 6690.0 : std::sqrt(double(x) * x + double(y) * y) / 1000.0;
            lo = std::min(lo, r - 6370.0);
            hi = std::max(hi, r - 6370.0);
            runStep(wnd);
        }
        return {lo, hi};
    }
};

TEST_P(PictureOfARun, EndsWithTheReasonTheTimeAndTheDistances) {
    const RunCase& c = GetParam();
    // Set before the start, so the message at the launch is counted. It is taken away again right
    // after the run, since the listener is destroyed with the fixture and must not be called after
    // that.
    observePicture(&listener);
    const auto [nearest, farthest] = runToTheEnd(c);
    observePicture(nullptr);

    const PictureFacts& f = pictureFacts();
    EXPECT_EQ(f.run, Run::ended);
    EXPECT_EQ(f.ending, c.ending);
    EXPECT_EQ(f.elapsed, c.elapsed);
    EXPECT_EQ(f.launchSpeed, std::stof(c.speed));
    // Allows a few units in the last place, because the expected value was worked out with a
    // square root in the helper above, not by the program's own formula.
    EXPECT_DOUBLE_EQ(f.nearest, nearest);
    EXPECT_DOUBLE_EQ(f.farthest, farthest);
    EXPECT_FALSE(f.largeScale);
    // Told at the launch and at the end, not at every step; a run that ends in its first
    // step is told of once.
    const bool oneStep = c.elapsed == delta;
    // Fatal, because the lines below read the first and the last entry, which an empty list does
    // not have. The case with a duration of -1 ends after its single step of 10 s and is the one
    // that is told of once.
    ASSERT_EQ(listener.descriptions.size(), oneStep ? 1u : 2u);
    if (!oneStep) {
        EXPECT_NE(listener.descriptions[0].find("in progress"), std::string::npos);
    }
    EXPECT_EQ(listener.descriptions.back(), describePicture(f));
    ASSERT_FALSE(listener.times.empty());
    // Depends on real time: by the pacing tested above, three messages are the first, one after
    // five seconds and the final one, which holds while the run takes less than ten seconds.
    EXPECT_LE(listener.times.size(), 3u) << "a run of a few seconds";
    EXPECT_EQ(listener.times.back(), elapsedTimeText(c.elapsed));
}

// A duration of 16000 s ends at 16020 s. The clockwise revolution mirrors the other one and must
// take exactly as long.
INSTANTIATE_TEST_SUITE_P(
    Runs, PictureOfARun,
    ::testing::Values(
        RunCase{"TimeUp", "9.5", "16000", false, EndTest::duration, 16020.0f},
        RunCase{"NegativeDuration", "9.5", "-1", false, EndTest::duration, 10.0f},
        RunCase{"Fall", "0", "16000", false, EndTest::insideEarth, 280.0f},
        RunCase{"AboveTheFrame", "10.5", "100000", false, EndTest::outsideBand, 1530.0f},
        RunCase{"OneRevolution", "9.5", "", true, EndTest::revolution, 16170.0f},
        RunCase{"ClockwiseRevolution", "-9.5", "", true, EndTest::revolution, 16170.0f}),
    [](const auto& info) { return std::string(info.param.name); });

// The nearest and farthest distance after every step are those of the positions the steps
// ended at, by the altitude's own formula: for points far apart, for points whose
// distances differ by a float's last bit or a float's last bit of one coordinate (where
// the squared distance alone cannot tell them apart), at the same distance in other
// directions, and for a position that is not a number or infinite.
TEST(PictureFacts, NearestAndFarthestFollowEveryPositionOfTheRun) {
    // Has to be the formula that the facts use, operation for operation, as the results are
    // compared for equality and not within a tolerance.
    const auto altitude = [](float px, float py) {
        return std::hypot(double(px), double(py)) / 1000.0 - double(RE);
    };
    const float r = 6690000.0f;
    std::vector<std::pair<float, float>> points = {{r, 0.0f}, {0.0f, r}, {-r, 0.0f}};
    // Both x and n are floats here; n counts to 8 exactly. Floats near 6690000 are half a metre
    // apart, so x goes 6689999.5, 6689999.0 and so on, each point one float nearer the centre.
    for (float x = r, n = 0; n < 8; ++n) {
        x = std::nextafter(x, 0.0f);
        points.push_back({x, 0.0f});
        points.push_back({0.0f, -x});
        // Puts x back up by one float and adds a y of about 67 m, which lengthens the distance by
        // about a third of a millimetre: far less than a float's step, yet visible in double.
        points.push_back({std::nextafter(x, 1e30f), std::nextafter(x, 0.0f) / 100000.0f});
    }
    // Steps of 0.37 radians lead once round the circle. Rounding of the sine and cosine puts
    // points meant for the same distance slightly off it.
    for (float d = 0.0f; d < 6.3f; d += 0.37f) {
        points.push_back({r * std::cos(d), r * std::sin(d)});
        points.push_back({std::nextafter(r * std::cos(d), 0.0f), r * std::sin(d)});
        // Nudges y upwards, which leads away from the centre in the upper half and towards it in
        // the lower one.
        points.push_back({r * std::cos(d), std::nextafter(r * std::sin(d), 1e30f)});
    }
    points.push_back({7e6f, 1.0f});
    points.push_back({std::nextafter(7e6f, 1e30f), 0.5f});
    points.push_back({6e6f, -3.0f});
    // Must leave both distances as they were. The infinite point after it may move only the
    // farthest, and the last point, 1370 km below the surface, checks that the nearest still
    // follows after both.
    points.push_back({std::nanf(""), 0.0f});
    points.push_back({0.0f, INFINITY});
    points.push_back({5e6f, 0.0f});

    // No step is calculated in this test: the loop writes the positions and times into this orbit
    // itself and reports them.
    Orbit o = launch(7.715f, 1e9f, RunOptions{});
    double nearest = 0.0, farthest = 0.0;
    for (size_t i = 0; i < points.size(); ++i) {
        o.time = float(i + 1) * delta;
        o.xPrevious = points[i].first;
        o.yPrevious = points[i].second;
        const double here = altitude(o.xPrevious, o.yPrevious);
        // The first point starts both values afresh, so nothing may remain from an earlier run.
        // The order of the arguments matters: std::min and std::max return the first when a
        // comparison with a NaN is false, so the old value survives; swapped, the NaN would take
        // its place.
        nearest = i == 0 ? here : std::min(nearest, here);
        farthest = i == 0 ? here : std::max(farthest, here);
        noteStep(o, StepResult{});
        // Equal to the last bit: the text rounds them, but the facts are the altitudes.
        ASSERT_EQ(pictureFacts().nearest, nearest) << "point " << i;
        ASSERT_EQ(pictureFacts().farthest, farthest) << "point " << i;
    }
    EXPECT_EQ(farthest, INFINITY);
    EXPECT_EQ(nearest, altitude(5e6f, 0.0f));
}

class PictureFollowsTheCommands : public ::testing::Test {
protected:
    Program program;
    CPWindow& wnd = program.window();
    Listener listener;

    // Set before the test body and taken away in TearDown, which runs after a failed assertion
    // too, so the program never holds a listener that is gone.
    void SetUp() override { observePicture(&listener); }
    void TearDown() override { observePicture(nullptr); }

    void start() {
        DialogScript script;
        // Accepts the proposed speed and duration unchanged, one answer for each of the two
        // dialogs.
        script.ok().ok();
        program.choose(106);
    }
};

TEST_F(PictureFollowsTheCommands, StopResetClearAndScale) {
    start();
    for (int i = 0; i < 300; ++i) runStep(wnd);
    // Stop is chosen from the menu, which a run serves inside its steps.
    QTimer::singleShot(0, [this] { program.choose(103); });
    // The timer fires while this step serves the messages. The step itself still counts: 301 steps
    // of 10 s give the 3010 s below.
    runStep(wnd);
    ASSERT_EQ(programState().orbit.run, stopped);
    EXPECT_EQ(pictureFacts().run, Run::stopped);
    EXPECT_EQ(pictureFacts().elapsed, 3010.0f);
    EXPECT_EQ(listener.times.back(), "3010 s");
    EXPECT_NE(listener.descriptions.back().find("stopped after 3010 s"), std::string::npos);

    program.choose(107); // Resume
    // One step after Resume and one more in which Stop arrives bring the time from 3010 to 3030 s.
    runStep(wnd);
    EXPECT_EQ(pictureFacts().run, Run::running);
    QTimer::singleShot(0, [this] { program.choose(103); });
    runStep(wnd);
    program.choose(108); // Reset
    EXPECT_EQ(pictureFacts().run, Run::reset);
    // The facts keep the time the run had reached, for the sentence about the reset, while the
    // time display goes back to zero.
    EXPECT_EQ(pictureFacts().elapsed, 3030.0f);
    EXPECT_EQ(listener.times.back(), "0 s");
    EXPECT_NE(listener.descriptions.back().find("reset after 3030 s"), std::string::npos);

    start();
    while (programState().orbit.run == running) runStep(wnd);
    // The path of the run that was reset stays on the screen, so the new run counts it as an
    // earlier one.
    EXPECT_EQ(pictureFacts().earlierPaths, 1);

    // A change of scale empties the picture: neither the last run nor the earlier paths may be
    // described any longer.
    program.choose(110); // Large scale
    EXPECT_TRUE(pictureFacts().largeScale);
    EXPECT_EQ(pictureFacts().run, Run::none);
    EXPECT_EQ(pictureFacts().earlierPaths, 0);
    EXPECT_EQ(listener.descriptions.back(), describePicture(pictureFacts()));
    EXPECT_NE(listener.descriptions.back().find("large scale"), std::string::npos);

    program.choose(110);
    EXPECT_FALSE(pictureFacts().largeScale);
    // Draws a path again, so that Clear Screen has something to take away.
    start();
    while (programState().orbit.run == running) runStep(wnd);
    program.choose(102); // Clear Screen
    EXPECT_EQ(pictureFacts().run, Run::none);
    EXPECT_NE(listener.descriptions.back().find("No path is drawn."), std::string::npos);
}

// orbline-trace turns message processing off: nothing is shown, and of the time only the
// end is told.
TEST_F(PictureFollowsTheCommands, WithoutMessageProcessingTheEndOfTheTimeIsStillTold) {
    // Started while messages are still processed, because the start goes through dialogs that need
    // them.
    start();
    CP::setMessageProcessing(false);
    while (programState().orbit.run == running || programState().orbit.run == closed) runStep(wnd);
    // The switch is global, so it is set back before the assertions, the first of which can leave
    // the test early.
    CP::setMessageProcessing(true);
    ASSERT_EQ(listener.times.size(), 1u);
    EXPECT_EQ(listener.times.back(), "16020 s");
    EXPECT_EQ(listener.descriptions.back(), describePicture(pictureFacts()));
}

} // namespace
