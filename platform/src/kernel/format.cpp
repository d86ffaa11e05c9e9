// wsprintfW-style formatting into a bounded buffer.
#include <cstdarg>
#include <cstring>

#include "kernel/utf.h"
#include "win32/kernel.h"

namespace {

// Appends to a buffer of `capacity` units, keeping one for the terminator.
class BoundedWriter {
 public:
  // Capacity must be at least 1. At 1 nothing but the terminator fits, and at 0 or below Finish
  // would write where there is no room; wvnsprintfW turns such sizes away before a writer is made.
  BoundedWriter(LPWSTR dest, int capacity) : dest_(dest), capacity_(capacity) {}
  // Units past the limit are dropped silently, so callers need no checks of their own. With
  // capacity 4 the writer stores three units, and length_ then stays at 3.
  void Put(char16_t ch) {
    if (length_ < capacity_ - 1) dest_[length_++] = ch;
  }
  void Repeat(char16_t ch, int count) {
    for (int i = 0; i < count; ++i) Put(ch);
  }
  bool Full() const { return length_ >= capacity_ - 1; }
  // The index is in range because Put stops length_ at capacity - 1. The result counts the units
  // stored, not those a larger buffer would have taken.
  int Finish() {
    dest_[length_] = u'\0';
    return length_;
  }

 private:
  LPWSTR dest_;
  int capacity_;
  int length_ = 0;
};

// The parsed part of one % sequence between the percent sign and the type letter. Format fills a
// fresh one for each conversion, so no flag carries over to the next.
struct Conversion {
  bool left = false;
  bool zero = false;
  bool alternate = false;
  int width = 0;
  // Kept apart from 0 because an explicit precision of 0 has its own effect: it hides the digit of
  // a zero value and cuts a text to nothing.
  int precision = -1;  // none
  enum Size { kDefault, kShort, kLong, kLongLong } size = kDefault;
};

// Writes `body` (with `prefix` before it) padded to the conversion's width.
void WritePadded(BoundedWriter& out, const Conversion& conversion, const char16_t* prefix, int prefix_length,
                 const char16_t* body, int body_length, int leading_zeros) {
  // The zeros count towards the width, so "%8.4d" with -42 has a total of 1 + 2 + 2 = 5 and gets 3
  // spaces, giving "   -0042".
  const int total = prefix_length + leading_zeros + body_length;
  const int pad = conversion.width > total ? conversion.width - total : 0;
  if (!conversion.left) out.Repeat(u' ', pad);
  for (int i = 0; i < prefix_length; ++i) out.Put(prefix[i]);
  out.Repeat(u'0', leading_zeros);
  // Stopping at a full buffer saves walking the rest of a long text whose units Put would drop
  // anyway.
  for (int i = 0; i < body_length && !out.Full(); ++i) out.Put(body[i]);
  if (conversion.left) out.Repeat(u' ', pad);
}

// Takes sign and magnitude apart, so one digit loop serves signed and unsigned values of 64 bits.
// Digits come out lowest first and are then turned round before the prefix and zeros are worked
// out.
void WriteNumber(BoundedWriter& out, const Conversion& conversion, unsigned long long magnitude, bool negative,
                 int base, bool upper) {
  const char* digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
  // A 64-bit magnitude has at most 20 decimal or 16 hexadecimal digits, so 24 units are enough for
  // both bases in use. A smaller base would need a larger array here and in body.
  char16_t reversed[24];
  int count = 0;
  // Precision 0 with the value 0 prints no digits, as in C.
  if (magnitude != 0 || conversion.precision != 0) {
    do {
      reversed[count++] = static_cast<char16_t>(digits[magnitude % base]);
      magnitude /= base;
    } while (magnitude != 0);
  }
  char16_t body[24];
  for (int i = 0; i < count; ++i) body[i] = reversed[count - 1 - i];

  // Two units suffice because the sign comes only with base 10 and the 0x prefix only with base
  // 16.
  char16_t prefix[2];
  int prefix_length = 0;
  if (negative) prefix[prefix_length++] = u'-';
  // A zero value gets no 0x, whether it printed as a single 0 or, with precision 0, as no digits
  // at all.
  if (conversion.alternate && base == 16 && count > 0 && !(count == 1 && body[0] == u'0')) {
    prefix[prefix_length++] = u'0';
    prefix[prefix_length++] = upper ? u'X' : u'x';
  }
  int leading_zeros = conversion.precision > count ? conversion.precision - count : 0;
  // The zero flag yields to left alignment and to an explicit precision. Otherwise zeros fill the
  // whole width after the sign: "%06d" with -42 uses 3 units, adds 3 zeros and gives "-00042",
  // leaving WritePadded no spaces to add.
  if (conversion.zero && !conversion.left && conversion.precision < 0) {
    const int used = prefix_length + count;
    if (conversion.width > used) leading_zeros = conversion.width - used;
  }
  WritePadded(out, conversion, prefix, prefix_length, body, count, leading_zeros);
}

void WriteWideText(BoundedWriter& out, const Conversion& conversion, const char16_t* text) {
  // The substitute passes through width and precision like any other text, so "%.3s" with a null
  // pointer prints "(nu".
  if (text == nullptr) text = u"(null)";
  int length = 0;
  while (text[length] != u'\0' && (conversion.precision < 0 || length < conversion.precision)) ++length;
  WritePadded(out, conversion, nullptr, 0, text, length, 0);
}

void WriteNarrowText(BoundedWriter& out, const Conversion& conversion, const char* text) {
  if (text == nullptr) text = "(null)";
  // Narrow texts are in the active code page, which is UTF-8 here.
  const std::u16string wide = plat::Utf8ToUtf16String(text);
  // Precision is applied after the conversion, so it counts UTF-16 units rather than bytes of the
  // narrow text. The converted string lives until the call has finished with its pointer.
  WriteWideText(out, conversion, wide.c_str());
}

void WriteChar(BoundedWriter& out, const Conversion& conversion, char16_t ch) {
  WritePadded(out, conversion, nullptr, 0, &ch, 1, 0);
}

// A single byte from 0x80 up is not a whole UTF-8 character, so it becomes the replacement
// character.
char16_t NarrowCharToWide(int value) {
  const auto byte = static_cast<unsigned char>(value);
  return byte < 0x80 ? static_cast<char16_t>(byte) : static_cast<char16_t>(plat::kReplacementChar);
}

// Moves p past the digits and returns 0 when there are none, so "%.d" means precision 0.
int ReadNumber(const char16_t*& p) {
  int value = 0;
  while (*p >= u'0' && *p <= u'9') {
    // Digits beyond the limit are still skipped but no longer added. The value therefore stays at
    // or below 999999 and cannot overflow, and the type letter is still found after an overlong
    // number.
    if (value < 100000) value = value * 10 + (*p - u'0');
    ++p;
  }
  return value;
}

// Parses each conversion in the order flags, width, precision, size, type, and hands the argument
// to the matching writer. It stops once the buffer is full, leaving later arguments unread. A null
// format gives an empty text.
int Format(LPWSTR dest, int capacity, LPCWSTR format, va_list* args) {
  BoundedWriter out(dest, capacity);
  if (format == nullptr) return out.Finish();
  for (const char16_t* p = format; *p != u'\0' && !out.Full(); ++p) {
    if (*p != u'%') {
      out.Put(*p);
      continue;
    }
    ++p;
    Conversion conversion;
    // Flags may come in any order and may repeat. A leading 0 is taken here as a flag, so the
    // width read next starts at the first other digit: "%08x" gives zero set and width 8.
    for (;; ++p) {
      if (*p == u'-') conversion.left = true;
      else if (*p == u'0') conversion.zero = true;
      else if (*p == u'#') conversion.alternate = true;
      else break;
    }
    conversion.width = ReadNumber(p);
    if (*p == u'.') {
      ++p;
      conversion.precision = ReadNumber(p);
    }
    if (*p == u'h') {
      conversion.size = Conversion::kShort;
      ++p;
    } else if (p[0] == u'l' && p[1] == u'l') {
      conversion.size = Conversion::kLongLong;
      p += 2;
    } else if (*p == u'l') {
      conversion.size = Conversion::kLong;
      ++p;
    } else if (p[0] == u'I' && p[1] == u'6' && p[2] == u'4') {
      conversion.size = Conversion::kLongLong;
      p += 3;
    }
    const bool wide64 = conversion.size == Conversion::kLongLong;
    switch (*p) {
      // The format ended inside a conversion. Returning here matters because the loop's own step
      // would move p beyond the terminator.
      case u'\0':
        return out.Finish();
      case u'd':
      case u'i': {
        long long value = wide64 ? va_arg(*args, long long) : va_arg(*args, int);
        // A short arrives promoted to int, so its upper bits are cut off again: "%hd" with 65535
        // prints -1.
        if (conversion.size == Conversion::kShort) value = static_cast<short>(value);
        const bool negative = value < 0;
        // Negating in unsigned arithmetic also works for the lowest long long, whose positive
        // counterpart does not fit the signed type.
        const unsigned long long magnitude =
            negative ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
        WriteNumber(out, conversion, magnitude, negative, 10, false);
        break;
      }
      case u'u':
      case u'x':
      case u'X': {
        // LONG is 32 bits on this platform, so 'l' reads 32 bits as well.
        unsigned long long value = wide64 ? va_arg(*args, unsigned long long) : va_arg(*args, unsigned int);
        if (conversion.size == Conversion::kShort) value = static_cast<unsigned short>(value);
        WriteNumber(out, conversion, value, false, *p == u'u' ? 10 : 16, *p == u'X');
        break;
      }
      // The lower case letter means a wide character unless h asks for a narrow one. For 'C' the
      // default is reversed and l asks for wide; 's' and 'S' follow the same pattern.
      case u'c': {
        const int value = va_arg(*args, int);
        WriteChar(out, conversion, conversion.size == Conversion::kShort ? NarrowCharToWide(value) : static_cast<char16_t>(value));
        break;
      }
      case u'C': {
        const int value = va_arg(*args, int);
        WriteChar(out, conversion, conversion.size == Conversion::kLong ? static_cast<char16_t>(value) : NarrowCharToWide(value));
        break;
      }
      case u's':
        if (conversion.size == Conversion::kShort) WriteNarrowText(out, conversion, va_arg(*args, const char*));
        else WriteWideText(out, conversion, va_arg(*args, const char16_t*));
        break;
      case u'S':
        if (conversion.size == Conversion::kLong) WriteWideText(out, conversion, va_arg(*args, const char16_t*));
        else WriteNarrowText(out, conversion, va_arg(*args, const char*));
        break;
      // No argument is read, and the flags, width and precision parsed before the character have
      // no effect.
      default:
        // '%%' and unknown conversions write the character itself.
        out.Put(*p);
        break;
    }
  }
  return out.Finish();
}

}  // namespace

// Returns -1 for a null or empty buffer. A cut text is not signalled: the result is then dest_size
// - 1.
int wvnsprintfW(LPWSTR dest, int dest_size, LPCWSTR format, va_list args) {
  if (dest == nullptr || dest_size <= 0) return -1;
  va_list copy;
  // Format takes a pointer to the list so that its reads advance one shared position. The copy is
  // needed because va_list may be an array type, in which case the address of the parameter would
  // have the wrong type.
  va_copy(copy, args);
  const int length = Format(dest, dest_size, format, &copy);
  va_end(copy);
  return length;
}

int wnsprintfW(LPWSTR dest, int dest_size, LPCWSTR format, ...) {
  va_list args;
  va_start(args, format);
  const int length = wvnsprintfW(dest, dest_size, format, args);
  va_end(args);
  return length;
}

// No buffer size is passed in, so dest must have room for the whole result and its terminator, up
// to WSPRINTF_MAX_OUTPUT units.
int wvsprintfW(LPWSTR dest, LPCWSTR format, va_list args) {
  return wvnsprintfW(dest, WSPRINTF_MAX_OUTPUT, format, args);
}

int wsprintfW(LPWSTR dest, LPCWSTR format, ...) {
  va_list args;
  va_start(args, format);
  const int length = wvnsprintfW(dest, WSPRINTF_MAX_OUTPUT, format, args);
  va_end(args);
  return length;
}
