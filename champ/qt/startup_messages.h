// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's messages while the application object is being built, held back until it is; and
// why no windowing system could be started, in one line for the user: the platform plugin
// asked for that does not exist, or the one that found no display.
#pragma once

#include <QString>
#include <QStringList>

#include <string>

namespace champ {

// What Qt reports of its platform plugins while the application object is being built.
class PlatformTrouble {
public:
    // Takes note of one of Qt's messages, of any category.
    void note(const char* category, const QString& message);

    // The line for the program's standard error once Qt has given up, in the language
    // given; requested is the plugin asked for, in case Qt named none.
    QString failure(const QString& program, const std::string& language,
                    const QString& requested) const;

private:
    QStringList missing_; // plugins asked for that do not exist
    QStringList failed_;  // plugins that exist but could not start
    QString available_;   // the plugins there are, as Qt lists them
};

// The plugin that the command line (-platform) or the environment (QT_QPA_PLATFORM) asks
// for, without its options; xcb, Qt's own choice here, when neither does.
QString requestedPlatform(int argc, char** argv);

// Holds Qt's messages back from now on. Should Qt give up on its windowing system, the
// line that says why goes to standard error, in the language given, and the process ends
// with exit code 1. argc and argv are the command line that the application object gets.
void holdStartupMessages(const char* program, const std::string& language, int argc, char** argv);
// Writes the messages held back to standard error and gives Qt its handler back.
void releaseStartupMessages();

} // namespace champ
