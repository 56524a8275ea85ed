// SPDX-License-Identifier: GPL-3.0-or-later
#include "champ/qt/replaced_file.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

namespace champ::qt {

namespace {

FileOutcome failure(int error) { return {FileOutcome::failed, error}; }

// The file that writing to path changes: the one a symbolic link names, else path itself.
QString targetOf(const QString& path) {
    const QFileInfo info(path);
    if (!info.isSymLink()) return path;
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.symLinkTarget() : canonical;
}

// What lies at target now. Fills existing when there is a file. A file that this user
// may not write is not replaced either, although its folder would let it.
FileOutcome inspect(const QByteArray& target, struct stat& existing, bool& exists) {
    exists = ::stat(target.constData(), &existing) == 0;
    if (exists) {
        if (!S_ISREG(existing.st_mode)) return {FileOutcome::notRegular};
        if (::access(target.constData(), W_OK) != 0) return failure(errno);
        return {};
    }
    if (errno != ENOENT) return failure(errno);
    return {};
}

// The name must fit the file system, and the whole path the system's limit.
FileOutcome checkLength(const QByteArray& folder, const QByteArray& name,
                        const QByteArray& target) {
    if (target.size() >= PATH_MAX) return failure(ENAMETOOLONG);
    errno = 0;
    const long longest = ::pathconf(folder.constData(), _PC_NAME_MAX);
    if (longest < 0 && errno != 0) return failure(errno);
    if (longest >= 0 && name.size() > longest) return failure(ENAMETOOLONG);
    return {};
}

// A name that no other file is likely to have: the start of the target's name, hidden,
// and a random part. It is short, so that it fits wherever the target's name fits.
QByteArray temporaryName(const QByteArray& folder, const QByteArray& name, uint64_t& seed) {
    qsizetype prefix = std::min<qsizetype>(name.size(), 24);
    while (prefix > 0 && (static_cast<unsigned char>(name[prefix]) & 0xC0) == 0x80) --prefix;
    // splitmix64
    seed += 0x9E3779B97F4A7C15ull;
    uint64_t z = seed;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    static constexpr char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray random;
    for (int i = 0; i < 8; ++i, z /= 36) random += letters[z % 36];
    return folder + "/." + name.left(prefix) + '-' + random + ".part";
}

uint64_t freshSeed() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    static uint64_t calls = 0;
    return uint64_t(now.tv_nsec) ^ (uint64_t(now.tv_sec) << 30) ^ (uint64_t(::getpid()) << 16) ^
           (++calls << 48);
}

// Creates a new temporary file in folder; fills path. -1 with errno on failure.
int createTemporary(const QByteArray& folder, const QByteArray& name, QByteArray& path) {
    uint64_t seed = freshSeed();
    for (int attempt = 0; attempt < 100; ++attempt) {
        path = temporaryName(folder, name, seed);
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

bool writeAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        size -= size_t(written);
    }
    return true;
}

// Holds back the signals that stop a program while it lives, so that a stop waits until
// the temporary file is in place or gone.
class StopSignalsHeld {
public:
    StopSignalsHeld() {
        sigset_t stops;
        sigemptyset(&stops);
        for (int s : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) sigaddset(&stops, s);
        pthread_sigmask(SIG_BLOCK, &stops, &before_);
    }
    ~StopSignalsHeld() { pthread_sigmask(SIG_SETMASK, &before_, nullptr); }
    StopSignalsHeld(const StopSignalsHeld&) = delete;
    StopSignalsHeld& operator=(const StopSignalsHeld&) = delete;

private:
    sigset_t before_;
};

// The parts of a path as the system takes them.
struct Place {
    QByteArray target, folder, name;
};

Place placeOf(const QString& path) {
    const QFileInfo info(targetOf(path));
    return {QFile::encodeName(info.absoluteFilePath()), QFile::encodeName(info.absolutePath()),
            QFile::encodeName(info.fileName())};
}

// What is at the place now (a regular file or nothing, or the refusal) and whether its
// names fit the file system: the checks before anything is written there.
FileOutcome inspectPlace(const Place& place, struct stat& existing, bool& exists) {
    if (const FileOutcome seen = inspect(place.target, existing, exists); !seen) return seen;
    return checkLength(place.folder, place.name, place.target);
}

} // namespace

QString FileOutcome::errorString() const {
    switch (kind) {
    case done: return {};
    case notRegular: return QStringLiteral("not a regular file");
    case failed: return QString::fromLocal8Bit(std::strerror(error));
    }
    return {};
}

FileOutcome checkReplaceable(const QString& path) {
    const Place place = placeOf(path);
    struct stat existing {};
    bool exists = false;
    if (const FileOutcome checked = inspectPlace(place, existing, exists); !checked) return checked;
    const StopSignalsHeld held;
    QByteArray temporary;
    const int fd = createTemporary(place.folder, place.name, temporary);
    if (fd < 0) return failure(errno);
    ::close(fd);
    ::unlink(temporary.constData());
    return {};
}

FileOutcome replaceFile(const QString& path, const QByteArray& data) {
    const Place place = placeOf(path);
    struct stat existing {};
    bool exists = false;
    if (const FileOutcome checked = inspectPlace(place, existing, exists); !checked) return checked;

    const StopSignalsHeld held;
    QByteArray temporary;
    const int fd = createTemporary(place.folder, place.name, temporary);
    if (fd < 0) return failure(errno);
    auto abandon = [&](int error) {
        ::unlink(temporary.constData());
        return failure(error);
    };
    if (exists) {
        // The replacement keeps the owner where this user may set it, and the permissions;
        // the set-user and set-group bits only with the owner.
        const bool owned = ::fchown(fd, existing.st_uid, existing.st_gid) == 0;
        ::fchmod(fd, existing.st_mode & (owned ? 07777 : 0777));
    }
    if (!writeAll(fd, data.constData(), size_t(data.size())) || ::fsync(fd) != 0) {
        const int error = errno;
        ::close(fd);
        return abandon(error);
    }
    if (::close(fd) != 0) return abandon(errno);
    // The name may have been taken by something else during the run.
    if (const FileOutcome seen = inspect(place.target, existing, exists); !seen) {
        ::unlink(temporary.constData());
        return seen;
    }
    if (::rename(temporary.constData(), place.target.constData()) != 0) return abandon(errno);
    // The new name on the disk too; some file systems cannot sync a folder, which loses
    // nothing that the file's own sync has not kept.
    const int folder = ::open(place.folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return {};
}

QByteArray encodeImage(const QImage& image, const QByteArray& format, QString& error) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (!writer.write(image)) {
        error = writer.errorString();
        return {};
    }
    return bytes;
}

} // namespace champ::qt
