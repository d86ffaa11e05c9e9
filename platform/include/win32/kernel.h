// Kernel services: errors, text conversion and comparison, formatting,
// files, threads, synchronisation, modules and time.
#pragma once

#include <cstdarg>

#include "win32/types.h"

// ---- Errors ----------------------------------------------------------------
#define ERROR_SUCCESS 0L
#define NO_ERROR 0L
#define ERROR_INVALID_FUNCTION 1L
#define ERROR_FILE_NOT_FOUND 2L
#define ERROR_PATH_NOT_FOUND 3L
#define ERROR_TOO_MANY_OPEN_FILES 4L
#define ERROR_ACCESS_DENIED 5L
#define ERROR_INVALID_HANDLE 6L
#define ERROR_NOT_ENOUGH_MEMORY 8L
#define ERROR_NO_MORE_FILES 18L
#define ERROR_WRITE_FAULT 29L
#define ERROR_READ_FAULT 30L
#define ERROR_GEN_FAILURE 31L
#define ERROR_SHARING_VIOLATION 32L
#define ERROR_NOT_SUPPORTED 50L
#define ERROR_FILE_EXISTS 80L
#define ERROR_INVALID_PARAMETER 87L
#define ERROR_DISK_FULL 112L
#define ERROR_INSUFFICIENT_BUFFER 122L
#define ERROR_INVALID_NAME 123L
#define ERROR_MOD_NOT_FOUND 126L
#define ERROR_DIR_NOT_EMPTY 145L
#define ERROR_BUSY 170L
#define ERROR_ALREADY_EXISTS 183L
#define ERROR_FILENAME_EXCED_RANGE 206L
#define ERROR_FILE_TOO_LARGE 223L
#define ERROR_DIRECTORY 267L
#define ERROR_INVALID_FLAGS 1004L
#define ERROR_NO_UNICODE_TRANSLATION 1113L
#define ERROR_INVALID_WINDOW_HANDLE 1400L
#define ERROR_CANNOT_FIND_WND_CLASS 1407L
#define ERROR_CLASS_ALREADY_EXISTS 1410L
#define ERROR_CLASS_DOES_NOT_EXIST 1411L

// Each thread has its own last error.
DWORD GetLastError();
void SetLastError(DWORD error);

// ---- Text ------------------------------------------------------------------
// Comparisons are ordinal (code unit by code unit, after simple case mapping
// for the "i" forms) and return -1, 0 or 1; a null text sorts first.
// Case mapping and classification use built-in Unicode tables for the Basic
// Multilingual Plane and never depend on the user's locale.
int lstrlenW(LPCWSTR text);
int lstrcmpW(LPCWSTR a, LPCWSTR b);
int lstrcmpiW(LPCWSTR a, LPCWSTR b);
// Copies at most `max_count` - 1 characters and always terminates.
LPWSTR lstrcpynW(LPWSTR dest, LPCWSTR src, int max_count);
// A pointer whose high bits are 0 carries one character in its low word:
// the mapped character comes back the same way. Otherwise the text is
// mapped in place and the pointer returned.
LPWSTR CharLowerW(LPWSTR text_or_char);
LPWSTR CharUpperW(LPWSTR text_or_char);
DWORD CharLowerBuffW(LPWSTR text, DWORD length);
DWORD CharUpperBuffW(LPWSTR text, DWORD length);
BOOL IsCharAlphaW(WCHAR ch);
BOOL IsCharAlphaNumericW(WCHAR ch);
BOOL IsCharLowerW(WCHAR ch);
BOOL IsCharUpperW(WCHAR ch);

// ---- Code pages ------------------------------------------------------------
#define CP_ACP 0
#define CP_OEMCP 1
#define CP_THREAD_ACP 3
#define CP_UTF8 65001
#define MB_PRECOMPOSED 0x00000001
#define MB_ERR_INVALID_CHARS 0x00000008
#define WC_ERR_INVALID_CHARS 0x00000080

// The active code page is UTF-8: CP_ACP, CP_OEMCP and CP_THREAD_ACP all mean
// CP_UTF8. A source length of -1 converts up to and including the
// terminator; an output size of 0 asks for the size needed. Invalid input
// becomes U+FFFD unless the *_ERR_INVALID_CHARS flag makes it fail with
// ERROR_NO_UNICODE_TRANSLATION.
UINT GetACP();
UINT GetOEMCP();
int MultiByteToWideChar(UINT code_page, DWORD flags, LPCSTR src, int src_length, LPWSTR dest,
                        int dest_size);
int WideCharToMultiByte(UINT code_page, DWORD flags, LPCWSTR src, int src_length, LPSTR dest,
                        int dest_size, LPCSTR default_char, BOOL* used_default_char);

// ---- Formatting ------------------------------------------------------------
// Conversions: %d %i %u %x %X %c %C %s (wide) %S (narrow, UTF-8) %% with the
// flags '-', '0' and '#', a width, a precision, and the size prefixes h, l
// (32-bit, like LONG), ll and I64 (64-bit). An unknown conversion writes its
// letter. wsprintfW writes at most 1024 characters including the terminator;
// wnsprintfW at most `dest_size`. Both return the characters written without
// the terminator and always terminate a non-empty buffer.
#define WSPRINTF_MAX_OUTPUT 1024
int wvsprintfW(LPWSTR dest, LPCWSTR format, va_list args);
int wsprintfW(LPWSTR dest, LPCWSTR format, ...);
int wvnsprintfW(LPWSTR dest, int dest_size, LPCWSTR format, va_list args);
int wnsprintfW(LPWSTR dest, int dest_size, LPCWSTR format, ...);

// ---- Files -----------------------------------------------------------------
// Paths are UTF-16 on the API side and UTF-8 on disk; a backslash is a path
// separator. Paths of MAX_PATH characters or more fail with
// ERROR_FILENAME_EXCED_RANGE. File sharing flags are accepted and not
// enforced (Linux has no mandatory sharing).
#define GENERIC_READ 0x80000000u
#define GENERIC_WRITE 0x40000000u
#define GENERIC_EXECUTE 0x20000000u
#define GENERIC_ALL 0x10000000u

#define FILE_SHARE_READ 0x00000001
#define FILE_SHARE_WRITE 0x00000002
#define FILE_SHARE_DELETE 0x00000004

#define CREATE_NEW 1
#define CREATE_ALWAYS 2
#define OPEN_EXISTING 3
#define OPEN_ALWAYS 4
#define TRUNCATE_EXISTING 5

#define FILE_ATTRIBUTE_READONLY 0x00000001
#define FILE_ATTRIBUTE_HIDDEN 0x00000002
#define FILE_ATTRIBUTE_SYSTEM 0x00000004
#define FILE_ATTRIBUTE_DIRECTORY 0x00000010
#define FILE_ATTRIBUTE_ARCHIVE 0x00000020
#define FILE_ATTRIBUTE_NORMAL 0x00000080
#define FILE_ATTRIBUTE_TEMPORARY 0x00000100
#define FILE_ATTRIBUTE_REPARSE_POINT 0x00000400
#define INVALID_FILE_ATTRIBUTES 0xFFFFFFFFu
#define INVALID_FILE_SIZE 0xFFFFFFFFu

struct SECURITY_ATTRIBUTES {
  DWORD nLength;
  LPVOID lpSecurityDescriptor;
  BOOL bInheritHandle;
};
using LPSECURITY_ATTRIBUTES = SECURITY_ATTRIBUTES*;

struct OVERLAPPED {
  ULONG_PTR Internal;
  ULONG_PTR InternalHigh;
  DWORD Offset;
  DWORD OffsetHigh;
  HANDLE hEvent;
};
using LPOVERLAPPED = OVERLAPPED*;

// 100-nanosecond intervals since 1601-01-01 (UTC).
struct FILETIME {
  DWORD dwLowDateTime;
  DWORD dwHighDateTime;
};

struct WIN32_FIND_DATAW {
  DWORD dwFileAttributes;
  FILETIME ftCreationTime;
  FILETIME ftLastAccessTime;
  FILETIME ftLastWriteTime;
  DWORD nFileSizeHigh;
  DWORD nFileSizeLow;
  DWORD dwReserved0;
  DWORD dwReserved1;
  WCHAR cFileName[MAX_PATH];
  WCHAR cAlternateFileName[14];
};
using LPWIN32_FIND_DATAW = WIN32_FIND_DATAW*;

// Opening a folder fails with ERROR_ACCESS_DENIED. Overlapped input and
// output is not supported (ERROR_INVALID_PARAMETER).
HANDLE CreateFileW(LPCWSTR path, DWORD desired_access, DWORD share_mode,
                   LPSECURITY_ATTRIBUTES security, DWORD creation_disposition, DWORD flags,
                   HANDLE template_file);
BOOL ReadFile(HANDLE file, LPVOID buffer, DWORD bytes_to_read, LPDWORD bytes_read,
              LPOVERLAPPED overlapped);
BOOL WriteFile(HANDLE file, LPCVOID buffer, DWORD bytes_to_write, LPDWORD bytes_written,
               LPOVERLAPPED overlapped);
// Without `size_high` a size of 4 GiB or more fails (INVALID_FILE_SIZE,
// ERROR_FILE_TOO_LARGE) instead of giving a wrong low part. Success sets
// the last error to NO_ERROR so a low part of 0xFFFFFFFF can be told apart.
DWORD GetFileSize(HANDLE file, LPDWORD size_high);
// Closes file and thread handles; a thread keeps running without its handle.
BOOL CloseHandle(HANDLE object);
// A read-only file (no owner write permission) is not deleted
// (ERROR_ACCESS_DENIED), as on the platform.
BOOL DeleteFileW(LPCWSTR path);
BOOL CreateDirectoryW(LPCWSTR path, LPSECURITY_ATTRIBUTES security);
BOOL RemoveDirectoryW(LPCWSTR path);
// READONLY: no owner write permission; HIDDEN: a name starting with '.';
// DIRECTORY; a symbolic link is reported as REPARSE_POINT only (never
// DIRECTORY), so tree walks do not follow it; NORMAL when nothing else applies.
DWORD GetFileAttributesW(LPCWSTR path);
// Only FILE_ATTRIBUTE_READONLY has an effect (the owner write permission).
BOOL SetFileAttributesW(LPCWSTR path, DWORD attributes);
// The pattern's last component may hold '*' and '?' (matched ignoring case;
// "*.*" matches every name); the folder part may not. The entries are
// listed when the search starts, "." and ".." first, then in the file
// system's order.
HANDLE FindFirstFileW(LPCWSTR pattern, LPWIN32_FIND_DATAW data);
BOOL FindNextFileW(HANDLE find, LPWIN32_FIND_DATAW data);
BOOL FindClose(HANDLE find);
// $TMPDIR or "/tmp/", always with a trailing slash. Returns the length
// without the terminator, or the size needed (terminator included) when
// `buffer_size` is too small.
DWORD GetTempPathW(DWORD buffer_size, LPWSTR buffer);

// ---- Threads and synchronisation -------------------------------------------
#define INFINITE 0xFFFFFFFFu
#define WAIT_OBJECT_0 0x00000000u
#define WAIT_TIMEOUT 0x00000102u
#define WAIT_FAILED 0xFFFFFFFFu
#define STILL_ACTIVE 259u

using LPTHREAD_START_ROUTINE = DWORD(WINAPI*)(LPVOID parameter);

// `creation_flags` must be 0 and `stack_size` may be 0 (the default).
// Thread ids are small, stable and never 0.
HANDLE CreateThread(LPSECURITY_ATTRIBUTES security, SIZE_T stack_size,
                    LPTHREAD_START_ROUTINE start, LPVOID parameter, DWORD creation_flags,
                    LPDWORD thread_id);
// Thread handles are the only waitable objects.
DWORD WaitForSingleObject(HANDLE object, DWORD milliseconds);
// STILL_ACTIVE while the thread runs.
BOOL GetExitCodeThread(HANDLE thread, LPDWORD exit_code);
DWORD GetCurrentThreadId();
void Sleep(DWORD milliseconds);

// Recursive, as on the platform: the owning thread may enter again and must
// leave as often as it entered.
struct CRITICAL_SECTION {
  alignas(8) unsigned char opaque[64];
};
using LPCRITICAL_SECTION = CRITICAL_SECTION*;
void InitializeCriticalSection(LPCRITICAL_SECTION section);
void EnterCriticalSection(LPCRITICAL_SECTION section);
BOOL TryEnterCriticalSection(LPCRITICAL_SECTION section);
void LeaveCriticalSection(LPCRITICAL_SECTION section);
void DeleteCriticalSection(LPCRITICAL_SECTION section);

// Full barriers. Increment and Decrement return the new value, Exchange and
// CompareExchange the old one.
LONG InterlockedIncrement(LONG volatile* target);
LONG InterlockedDecrement(LONG volatile* target);
LONG InterlockedExchange(LONG volatile* target, LONG value);
LONG InterlockedCompareExchange(LONG volatile* target, LONG exchange, LONG comparand);

// ---- Process and modules ---------------------------------------------------
// The program is the only module: its instance is what GetModuleHandleW(null)
// returns and what wWinMain receives. GetModuleFileNameW gives the
// executable's path (null or the program's instance); a buffer that is too
// small gets the path cut to `size` - 1 characters and a terminator, the
// result is `size` and the last error ERROR_INSUFFICIENT_BUFFER.
DWORD GetModuleFileNameW(HMODULE module, LPWSTR buffer, DWORD size);
HMODULE GetModuleHandleW(LPCWSTR module_name);
// Flushes the standard streams and ends the process through std::exit, so
// exit handlers (among them the leak checker's) still run; objects on the
// calling thread's stack stay reachable and are not reported.
[[noreturn]] void ExitProcess(UINT exit_code);

#define VER_PLATFORM_WIN32_NT 2

struct OSVERSIONINFOW {
  DWORD dwOSVersionInfoSize;
  DWORD dwMajorVersion;
  DWORD dwMinorVersion;
  DWORD dwBuildNumber;
  DWORD dwPlatformId;
  WCHAR szCSDVersion[128];
};
using LPOSVERSIONINFOW = OSVERSIONINFOW*;

// The caller sets dwOSVersionInfoSize to sizeof(OSVERSIONINFOW).
BOOL GetVersionExW(LPOSVERSIONINFOW info);

// ---- Time ------------------------------------------------------------------
// Milliseconds of the display's clock (the headless display's clock moves
// only when a test advances it). GetTickCount wraps after about 49.7 days.
DWORD GetTickCount();
ULONGLONG GetTickCount64();

// ---- Platform libraries ----------------------------------------------------
// The platform's own libraries, "msimg32.dll" (AlphaBlend, GradientFill)
// and "User32.dll", loaded by name and looked into for their functions;
// any other name fails with ERROR_MOD_NOT_FOUND. Cast what GetProcAddress
// returns to the function's own type before calling it; FARPROC takes and
// returns nothing here (not INT_PTR), the one function type the compiler
// lets callers cast to their own without a warning.
#define ERROR_PROC_NOT_FOUND 127L

using FARPROC = void(WINAPI*)();

HMODULE LoadLibraryW(LPCWSTR name);
BOOL FreeLibrary(HMODULE module);
FARPROC GetProcAddress(HMODULE module, LPCSTR name);
