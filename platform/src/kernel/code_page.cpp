// Code-page conversion. The active code page of this platform is UTF-8, so
// every supported code page converts as UTF-8.
#include <cstring>

#include "kernel/utf.h"
#include "win32/kernel.h"

namespace {

// Converts between UTF-8 and UTF-16 behind the two Windows conversion calls. Both pass their
// arguments through CheckArguments, which also resolves a length of -1, and then hand ConvertInto
// a callable that feeds converted units to a sink. ConvertInto runs that callable once to count
// and, if the result fits, again to store. A failure returns 0 with the last error set.
bool IsSupportedCodePage(UINT code_page) {
  return code_page == CP_ACP || code_page == CP_OEMCP || code_page == CP_THREAD_ACP ||
         code_page == CP_UTF8;
}

// Shared argument checks; `*length` becomes the source length in units.
template <typename Unit>
bool CheckArguments(UINT code_page, DWORD flags, DWORD allowed_flags, const Unit* src, int* length,
                    const void* dest, int dest_size) {
  if (!IsSupportedCodePage(code_page)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return false;
  }
  if ((flags & ~allowed_flags) != 0) {
    SetLastError(ERROR_INVALID_FLAGS);
    return false;
  }
  // Only -1 is accepted as a negative length. A null output passes only with a size of 0, which is
  // how a caller asks for the needed size.
  if (src == nullptr || *length == 0 || *length < -1 || dest_size < 0 ||
      (dest == nullptr && dest_size > 0)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return false;
  }
  // For "ab" the scan stops at n = 2 and the length becomes 3.
  if (*length == -1) {
    int n = 0;
    while (src[n] != 0) ++n;
    *length = n + 1;  // the terminator is converted too
  }
  return true;
}

// Measures, then writes only when everything fits: a failed call leaves
// the output untouched.
template <typename Unit, typename Convert>
int ConvertInto(Unit* dest, int dest_size, Convert convert) {
  long long needed = 0;
  if (!convert([&needed](Unit) { ++needed; })) {
    SetLastError(ERROR_NO_UNICODE_TRANSLATION);
    return 0;
  }
  // The result is returned as an int, so a larger count cannot be reported.
  if (needed > 0x7FFFFFFF) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  // The size query must be answered before the comparison below, which would otherwise refuse it
  // as too small a buffer.
  if (dest_size == 0) return static_cast<int>(needed);
  if (needed > dest_size) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  int written = 0;
  // The result needs no check, since the same input already converted in the counting pass.
  convert([dest, &written](Unit unit) { dest[written++] = unit; });
  return written;
}

}  // namespace

UINT GetACP() { return CP_UTF8; }
UINT GetOEMCP() { return CP_UTF8; }

int MultiByteToWideChar(UINT code_page, DWORD flags, LPCSTR src, int src_length, LPWSTR dest,
                        int dest_size) {
  if (!CheckArguments(code_page, flags, MB_PRECOMPOSED | MB_ERR_INVALID_CHARS, src, &src_length,
                      dest, dest_size)) {
    return 0;
  }
  const bool strict = (flags & MB_ERR_INVALID_CHARS) != 0;
  return ConvertInto(dest, dest_size, [&](auto&& sink) {
    return plat::Utf8ToUtf16(src, static_cast<std::size_t>(src_length), strict, sink);
  });
}

int WideCharToMultiByte(UINT code_page, DWORD flags, LPCWSTR src, int src_length, LPSTR dest,
                        int dest_size, LPCSTR default_char, BOOL* used_default_char) {
  // As on the platform, UTF-8 takes no default character.
  if (code_page == CP_UTF8 && (default_char != nullptr || used_default_char != nullptr)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  if (!CheckArguments(code_page, flags, WC_ERR_INVALID_CHARS, src, &src_length, dest, dest_size)) {
    return 0;
  }
  const bool strict = (flags & WC_ERR_INVALID_CHARS) != 0;
  // A strict pass with a sink that drops its output finds out whether the source has anything
  // untranslatable. CP_UTF8 itself never gets here with this pointer set.
  if (used_default_char != nullptr) {
    const bool clean = plat::Utf16ToUtf8(src, static_cast<std::size_t>(src_length), true, [](char) {});
    *used_default_char = clean ? FALSE : TRUE;
  }
  return ConvertInto(dest, dest_size, [&](auto&& sink) {
    return plat::Utf16ToUtf8(src, static_cast<std::size_t>(src_length), strict, sink);
  });
}
