// File handles: CreateFileW, ReadFile, WriteFile, GetFileSize.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

#include "kernel/handle_table.h"
#include "kernel/path.h"
#include "win32/kernel.h"

namespace {

// Implements file handles on POSIX descriptors. CreateFileW turns the requested access and
// disposition into open() flags, wraps the descriptor in a FileObject and registers it in the
// handle table. ReadFile, WriteFile and GetFileSize look the object up again and hold a shared_ptr
// to it while they work, so the descriptor stays open until the last user is done. Access rights
// are kept in the object, since the descriptor may allow more than the handle does.
class FileObject final : public plat::KernelObject {
 public:
  FileObject(int fd, bool can_read, bool can_write) : fd_(fd), can_read_(can_read), can_write_(can_write) {}
  ~FileObject() override { close(fd_); }
  FileObject(const FileObject&) = delete;
  FileObject& operator=(const FileObject&) = delete;

  int fd() const { return fd_; }
  bool can_read() const { return can_read_; }
  bool can_write() const { return can_write_; }

 private:
  int fd_;
  bool can_read_;
  bool can_write_;
};

std::shared_ptr<FileObject> LookUpFile(HANDLE file) {
  return plat::LookUpHandleAs<FileObject>(file, plat::HandleKind::kFile);
}

HANDLE Fail(DWORD error) {
  SetLastError(error);
  return INVALID_HANDLE_VALUE;
}

}  // namespace

HANDLE CreateFileW(LPCWSTR path, DWORD desired_access, DWORD share_mode, LPSECURITY_ATTRIBUTES security,
                   DWORD creation_disposition, DWORD flags, HANDLE template_file) {
  std::string native;
  if (!plat::ToNativePath(path, &native)) return INVALID_HANDLE_VALUE;
  // GENERIC_ALL counts as both rights. With neither right the file is still opened, read-only, and
  // the handle serves for calls such as GetFileSize.
  const bool can_read = (desired_access & (GENERIC_READ | GENERIC_ALL)) != 0;
  const bool can_write = (desired_access & (GENERIC_WRITE | GENERIC_ALL)) != 0;

  int open_flags = O_CLOEXEC;
  bool truncate = false;
  switch (creation_disposition) {
    // O_EXCL lets open() itself refuse an existing file, even one that appears after the stat()
    // below.
    case CREATE_NEW: open_flags |= O_CREAT | O_EXCL; break;
    case CREATE_ALWAYS: open_flags |= O_CREAT; truncate = true; break;
    case OPEN_EXISTING: break;
    case OPEN_ALWAYS: open_flags |= O_CREAT; break;
    case TRUNCATE_EXISTING:
      if (!can_write) return Fail(ERROR_INVALID_PARAMETER);
      truncate = true;
      break;
    default:
      return Fail(ERROR_INVALID_PARAMETER);
  }
  // Truncation needs a writable descriptor even when the handle only reads;
  // the handle's own access rights are enforced by ReadFile and WriteFile.
  if (truncate) open_flags |= O_TRUNC;
  // Write access alone with OPEN_EXISTING gives O_WRONLY; read access alone with CREATE_ALWAYS
  // gives O_RDWR, because that truncates.
  if (can_write || truncate) open_flags |= can_read || truncate ? O_RDWR : O_WRONLY;
  else open_flags |= O_RDONLY;

  struct stat before;
  // This has to be asked before open(), which may create the file and so hide whether it was
  // there.
  const bool existed = stat(native.c_str(), &before) == 0;
  if (existed && S_ISDIR(before.st_mode)) return Fail(ERROR_ACCESS_DENIED);
  if (existed && creation_disposition == CREATE_NEW) return Fail(ERROR_FILE_EXISTS);

  // The mode matters only when open() creates the file, and the umask narrows it. With 0444 this
  // first descriptor can still write; later opens meet the restriction.
  const mode_t mode = (flags & FILE_ATTRIBUTE_READONLY) != 0 ? 0444 : 0666;
  int fd;
  do {
    fd = open(native.c_str(), open_flags, mode);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    const int error = errno;
    return Fail(error == EEXIST ? ERROR_FILE_EXISTS : plat::ErrorFromErrno(error, native));
  }
  struct stat info;
  // Checked again on the descriptor itself, as the path may have changed since stat(). No
  // FileObject owns the descriptor yet, so it is closed by hand.
  if (fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
    close(fd);
    return Fail(ERROR_ACCESS_DENIED);
  }
  HANDLE handle = plat::RegisterHandle(plat::HandleKind::kFile, std::make_shared<FileObject>(fd, can_read, can_write));
  const bool reports_existing = creation_disposition == CREATE_ALWAYS || creation_disposition == OPEN_ALWAYS;
  // The last error carries information on success too: it tells the caller of CREATE_ALWAYS or
  // OPEN_ALWAYS whether the file was already there.
  SetLastError(reports_existing && existed ? ERROR_ALREADY_EXISTS : ERROR_SUCCESS);
  return handle;
}

BOOL ReadFile(HANDLE file, LPVOID buffer, DWORD bytes_to_read, LPDWORD bytes_read, LPOVERLAPPED overlapped) {
  // Cleared first, so that every early failure reports 0 bytes.
  if (bytes_read != nullptr) *bytes_read = 0;
  const std::shared_ptr<FileObject> object = LookUpFile(file);
  if (object == nullptr) return FALSE;
  if (overlapped != nullptr || (buffer == nullptr && bytes_to_read > 0)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  if (!object->can_read()) {
    SetLastError(ERROR_ACCESS_DENIED);
    return FALSE;
  }
  auto* out = static_cast<unsigned char*>(buffer);
  DWORD total = 0;
  // One read() may return less than asked, so the loop goes on until the buffer is full or the
  // file ends. With 100 bytes asked and 60 left, the reads give 60 and then 0, and the call
  // succeeds with 60.
  while (total < bytes_to_read) {
    const ssize_t n = read(object->fd(), out + total, bytes_to_read - total);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      // The bytes that arrived before the error are still reported.
      if (bytes_read != nullptr) *bytes_read = total;
      SetLastError(ERROR_READ_FAULT);
      return FALSE;
    }
    if (n == 0) break;  // end of file
    total += static_cast<DWORD>(n);
  }
  if (bytes_read != nullptr) *bytes_read = total;
  return TRUE;
}

BOOL WriteFile(HANDLE file, LPCVOID buffer, DWORD bytes_to_write, LPDWORD bytes_written,
               LPOVERLAPPED overlapped) {
  if (bytes_written != nullptr) *bytes_written = 0;
  const std::shared_ptr<FileObject> object = LookUpFile(file);
  if (object == nullptr) return FALSE;
  if (overlapped != nullptr || (buffer == nullptr && bytes_to_write > 0)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  if (!object->can_write()) {
    SetLastError(ERROR_ACCESS_DENIED);
    return FALSE;
  }
  const auto* in = static_cast<const unsigned char*>(buffer);
  DWORD total = 0;
  while (total < bytes_to_write) {
    const ssize_t n = write(object->fd(), in + total, bytes_to_write - total);
    if (n < 0 && errno == EINTR) continue;
    // A write of 0 bytes counts as a failure too; retrying it could loop forever.
    if (n <= 0) {
      if (bytes_written != nullptr) *bytes_written = total;
      SetLastError(n < 0 && (errno == ENOSPC || errno == EDQUOT) ? ERROR_DISK_FULL : ERROR_WRITE_FAULT);
      return FALSE;
    }
    total += static_cast<DWORD>(n);
  }
  if (bytes_written != nullptr) *bytes_written = total;
  return TRUE;
}

DWORD GetFileSize(HANDLE file, LPDWORD size_high) {
  const std::shared_ptr<FileObject> object = LookUpFile(file);
  if (object == nullptr) return INVALID_FILE_SIZE;
  struct stat info;
  if (fstat(object->fd(), &info) != 0) {
    SetLastError(ERROR_INVALID_HANDLE);
    return INVALID_FILE_SIZE;
  }
  const auto size = static_cast<std::uint64_t>(info.st_size);
  // A caller that gives no place for the high half could not tell such a size from a smaller one.
  if (size_high == nullptr && size > 0xFFFFFFFFull) {
    SetLastError(ERROR_FILE_TOO_LARGE);
    return INVALID_FILE_SIZE;
  }
  if (size_high != nullptr) *size_high = static_cast<DWORD>(size >> 32);
  // A file of 0xFFFFFFFF bytes has a low half equal to INVALID_FILE_SIZE; the cleared last error
  // marks it as a success.
  SetLastError(NO_ERROR);
  return static_cast<DWORD>(size & 0xFFFFFFFFu);
}
