#include "platform/rtl/DeleteFileA.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

bool DeleteFileA(const char* fileName) {
    struct stat status;
    if (fileName == nullptr || ::lstat(fileName, &status) != 0)
        return false;
    // unlink ignores the file's own mode and root ignores the directory's; Windows refuses a read-only file.
    bool readOnly = !S_ISLNK(status.st_mode) && (status.st_mode & S_IWUSR) == 0;
    if (S_ISDIR(status.st_mode) || readOnly) {
        errno = EACCES;
        return false;
    }
    return ::unlink(fileName) == 0;
}
