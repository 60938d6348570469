#include "platform/rtl/LowLevelIO.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace rtl {
namespace {

constexpr unsigned BufferSize = 64 * 1024;
// Writes gather in more: an export's lines reach the file in blocks of 1 MiB, as the benchmark's floor
// writes them. bench_listfiles, the two builds in turns: 10,000,000 EAN-13 lines 398 and 414 ms against
// 464 and 446 ms with 64 KiB, Code 39 1,963 and 1,833 ms against 2,164 and 1,856 ms.
constexpr unsigned WriteBufferSize = 1024 * 1024;

// What the layer keeps for one open file. A file open for reading and writing uses both buffers, but
// never at the same time: a read first flushes the pending writes, a write first gives back the read-ahead.
struct OpenFile {
    int handle;
    bool writable;
    std::unique_ptr<char[]> readBuffer;
    detail::ReadAhead ownAhead;
    detail::ReadAhead* ahead;  // the unread part of readBuffer: in detail::readAhead or ownAhead
    std::unique_ptr<char[]> writeBuffer;
    detail::WriteRoom ownRoom;
    detail::WriteRoom* room;  // the free part of writeBuffer while writes gather: in detail::writeRoom or ownRoom
    bool writeFailed = false;
};

unsigned PendingWrites(const OpenFile& file) {
    return file.room->next == nullptr ? 0 : static_cast<unsigned>(file.room->next - file.writeBuffer.get());
}

// Indexed by the system's descriptor, which is also the descriptor the layer hands out.
std::vector<std::unique_ptr<OpenFile>> openFiles;

OpenFile* Find(int file) {
    if (file < 0 || static_cast<std::size_t>(file) >= openFiles.size() || !openFiles[file]) {
        errno = EBADF;
        return nullptr;
    }
    return openFiles[file].get();
}

bool WriteAll(int handle, const char* data, std::size_t count) {
    while (count > 0) {
        ssize_t written = ::write(handle, data, count);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        count -= static_cast<std::size_t>(written);
    }
    return true;
}

ssize_t ReadSome(int handle, char* data, std::size_t count) {
    ssize_t got;
    do
        got = ::read(handle, data, count);
    while (got < 0 && errno == EINTR);
    return got;
}

// Bytes that could not be written are dropped; the failure stays with the file until it is closed.
bool Flush(OpenFile& file) {
    unsigned pending = PendingWrites(file);
    *file.room = {};
    if (pending > 0 && !WriteAll(file.handle, file.writeBuffer.get(), pending))
        file.writeFailed = true;
    return !file.writeFailed;
}

// Moves the system's position back to the first byte the caller has not read yet.
bool DropReadAhead(OpenFile& file) {
    off_t unread = file.ahead->end - file.ahead->next;
    *file.ahead = {};
    return unread == 0 || ::lseek(file.handle, -unread, SEEK_CUR) >= 0;
}

// Serves a read from the read-ahead, filling it from the file as often as needed; a stop from 0 to 255
// ends the read after the first byte of that value.
int ReadBuffered(OpenFile& file, char* out, unsigned count, int stop) {
    if (!Flush(file))
        return -1;
    if (count > INT_MAX)
        count = INT_MAX;
    detail::ReadAhead& ahead = *file.ahead;
    unsigned done = 0;
    while (done < count) {
        if (ahead.next == ahead.end) {
            if (!file.readBuffer)
                file.readBuffer = std::make_unique_for_overwrite<char[]>(BufferSize);
            ssize_t got = ReadSome(file.handle, file.readBuffer.get(), BufferSize);
            if (got < 0)
                return done > 0 ? static_cast<int>(done) : -1;
            if (got == 0)
                break;
            ahead = {file.readBuffer.get(), file.readBuffer.get() + got};
        }
        unsigned take = std::min(static_cast<unsigned>(ahead.end - ahead.next), count - done);
        const void* found = stop >= 0 ? std::memchr(ahead.next, stop, take) : nullptr;
        if (found != nullptr)
            take = static_cast<unsigned>(static_cast<const char*>(found) - ahead.next) + 1;
        std::memcpy(out + done, ahead.next, take);
        ahead.next += take;
        done += take;
        if (found != nullptr)
            break;
    }
    return static_cast<int>(done);
}

int Refuse(int handle, int error) {
    ::close(handle);
    errno = error;
    return -1;
}

// The system lets root write anything and open a directory for reading; Windows does neither. What is
// read must be a file with an end: a FIFO or a device may never give one. What is written may also be a
// device such as /dev/null, but no FIFO, which would stop the writer once its pipe is full.
int CheckOpened(int handle, bool writable) {
    struct stat status;
    if (::fstat(handle, &status) != 0)
        return Refuse(handle, errno);
    bool regular = S_ISREG(status.st_mode);
    bool file = regular || (writable && S_ISCHR(status.st_mode));
    if (!file || (writable && (status.st_mode & S_IWUSR) == 0))
        return Refuse(handle, EACCES);
    // The open did not wait for a FIFO's writer; from here on reads and writes wait as usual.
    if (::fcntl(handle, F_SETFL, ::fcntl(handle, F_GETFL) & ~O_NONBLOCK) != 0)
        return Refuse(handle, errno);
    return handle;
}

int OpenExisting(const char* fileName, bool writable, bool truncate, bool noFollow) {
    int flags = (writable ? O_RDWR : O_RDONLY) | O_NONBLOCK | O_CLOEXEC | (noFollow ? O_NOFOLLOW : 0);
    int handle = ::open(fileName, flags);
    if (handle < 0) {
        if (errno == EISDIR)
            errno = EACCES;
        return -1;
    }
    handle = CheckOpened(handle, writable);
    if (handle >= 0 && truncate && ::ftruncate(handle, 0) != 0)
        return Refuse(handle, errno);
    return handle;
}

// Whatever the umask says, the user who created the file may read and write it. O_EXCL creates no file
// through a link: a name that is one fails with EEXIST like an existing file.
int OpenCreated(const char* fileName, bool writable) {
    int handle = ::open(fileName, (writable ? O_RDWR : O_RDONLY) | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (handle < 0)
        return -1;
    struct stat status;
    if (::fstat(handle, &status) != 0)
        return Refuse(handle, errno);
    mode_t userAccess = S_IRUSR | S_IWUSR;
    if ((status.st_mode & userAccess) != userAccess && ::fchmod(handle, (status.st_mode & 07777) | userAccess) != 0)
        return Refuse(handle, errno);
    return handle;
}

int Register(int handle, bool writable) {
    if (handle < 0)
        return -1;
    if (static_cast<std::size_t>(handle) >= openFiles.size())
        openFiles.resize(static_cast<std::size_t>(handle) + 1);
    auto file = std::make_unique<OpenFile>();
    file->handle = handle;
    file->writable = writable;
    file->ahead = handle < detail::FastDescriptors ? &detail::readAhead[handle] : &file->ownAhead;
    *file->ahead = {};
    file->room = handle < detail::FastDescriptors ? &detail::writeRoom[handle] : &file->ownRoom;
    *file->room = {};
    openFiles[handle] = std::move(file);
    return handle;
}

}  // namespace

int open(const char* fileName, int flags) {
    if (fileName == nullptr) {
        errno = EINVAL;
        return -1;
    }
    bool writable = (flags & OpenReadWrite) != 0;
    if (flags & OpenCreate) {
        int handle = OpenCreated(fileName, writable);
        if (handle >= 0 || errno != EEXIST)
            return Register(handle, writable);
    }
    bool truncate = writable && (flags & OpenTruncate);
    return Register(OpenExisting(fileName, writable, truncate, (flags & OpenNoFollow) != 0), writable);
}

int detail::ReadFile(int file, void* buffer, unsigned count) {
    OpenFile* entry = Find(file);
    if (entry == nullptr)
        return -1;
    return ReadBuffered(*entry, static_cast<char*>(buffer), count, -1);
}

int readUntil(int file, char* buffer, unsigned count, char stop) {
    OpenFile* entry = Find(file);
    if (entry == nullptr)
        return -1;
    return ReadBuffered(*entry, buffer, count, static_cast<unsigned char>(stop));
}

int detail::WriteFile(int file, const void* buffer, unsigned count) {
    OpenFile* entry = Find(file);
    if (entry == nullptr)
        return -1;
    if (!entry->writable || count > INT_MAX) {
        errno = !entry->writable ? EBADF : EINVAL;
        return -1;
    }
    if (entry->writeFailed || !DropReadAhead(*entry))
        return -1;
    if (count > WriteBufferSize - PendingWrites(*entry) && !Flush(*entry))
        return -1;
    const char* data = static_cast<const char*>(buffer);
    if (count >= WriteBufferSize) {
        if (!WriteAll(entry->handle, data, count)) {
            entry->writeFailed = true;
            return -1;
        }
        return static_cast<int>(count);
    }
    detail::WriteRoom& room = *entry->room;
    if (room.next == nullptr) {
        if (!entry->writeBuffer)
            // Not cleared: each byte is written before it is sent, and a short output touches few pages of it.
            entry->writeBuffer = std::make_unique_for_overwrite<char[]>(WriteBufferSize);
        room = {entry->writeBuffer.get(), entry->writeBuffer.get() + WriteBufferSize};
    }
    std::memcpy(room.next, data, count);
    room.next += count;
    return static_cast<int>(count);
}

int close(int file) {
    OpenFile* entry = Find(file);
    if (entry == nullptr)
        return -1;
    bool written = Flush(*entry);
    int handle = entry->handle;
    *entry->ahead = {};
    *entry->room = {};
    openFiles[file].reset();
    bool closed = ::close(handle) == 0;
    return written && closed ? 0 : -1;
}

}  // namespace rtl
