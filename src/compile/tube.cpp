#include "compile/tube.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>

namespace {

// What a pipe is given at most, whatever the system would allow: a diagram's document is far shorter.
constexpr qsizetype tubeMax = 1024 * 1024;

}  // namespace

int ouvreTube(const QString& chemin) {
    const QByteArray nom = QFile::encodeName(chemin);
    if (mkfifo(nom.constData(), 0600) != 0) return -1;
    return ::open(nom.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
}

bool tubeContient(int tube, qsizetype octets) {
    if (tube < 0 || octets > tubeMax) return false;
    const int capacite = fcntl(tube, F_GETPIPE_SZ);
    if (capacite >= octets) return true;
    // The system may allow a larger pipe (up to /proc/sys/fs/pipe-max-size) to this user.
    return fcntl(tube, F_SETPIPE_SZ, static_cast<int>(octets)) >= octets;
}

bool ecritTube(int tube, const QByteArray& document) {
    if (tube < 0) return false;
    // Into an empty pipe with room for it all, a write that does not wait takes it all or fails.
    return ::write(tube, document.constData(), static_cast<size_t>(document.size())) == document.size();
}

bool tubeEntame(int tube, qsizetype ecrits) {
    int restant = 0;
    return tube >= 0 && ioctl(tube, FIONREAD, &restant) == 0 && restant < ecrits;
}
