// Process entry: makes the main thread the UI thread, opens the X display,
// installs the GTK display and hands over to the program's wWinMain with the
// platform's arguments.
#include <gdk/gdk.h>
#include <gtk/gtk.h>

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "core/thread_identity.h"
#include "display/display.h"
#include "kernel/module.h"
#include "kernel/utf.h"
#include "win32/win32.h"

int wWinMain(HINSTANCE instance, HINSTANCE previous, LPWSTR command_line, int show);

namespace {

// Appends one argument the way the platform's command-line parser reads it
// back: quoted when it has blanks or quotes, with backslashes doubled only
// where they come before a quote.
void AppendQuoted(std::string& line, std::string_view argument) {
  const bool plain = !argument.empty() && argument.find_first_of(" \t\"") == std::string_view::npos;
  if (plain) {
    line += argument;
    return;
  }
  line += '"';
  std::size_t backslashes = 0;
  for (char c : argument) {
    if (c == '\\') {
      ++backslashes;
      continue;
    }
    if (c == '"') backslashes = backslashes * 2 + 1;
    line.append(backslashes, '\\');
    backslashes = 0;
    line += c;
  }
  line.append(backslashes * 2, '\\');
  line += '"';
}

// The command line after the program's name, as the platform gives it.
std::u16string CommandLineOf(int argc, char** argv) {
  std::string line;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) line += ' ';
    AppendQuoted(line, argv[i]);
  }
  return plat::Utf8ToUtf16String(line);
}

}  // namespace

int main(int argc, char** argv) {
  // Before anything else: no thread the program starts may become it.
  plat::BindUiThread();
  // Owned windows sit at absolute screen positions: only X11 allows that.
  gdk_set_allowed_backends("x11");
  // GTK is not given the arguments: the program ignores them all, and GTK
  // would take some for itself.
  if (!gtk_init_check(nullptr, nullptr)) {
    const char* name = g_getenv("DISPLAY");
    if (name == nullptr || *name == '\0') {
      std::fprintf(stderr, "gatrel: no X display: DISPLAY is not set; the launcher needs an X11 session.\n");
    } else {
      std::fprintf(stderr, "gatrel: cannot open the X display \"%s\"; the launcher needs an X11 session.\n", name);
    }
    return 1;
  }
  std::unique_ptr<plat::Display> display = plat::CreateGtkDisplay();
  if (display == nullptr) {
    std::fprintf(stderr, "gatrel: the display is not an X11 display; the launcher needs an X11 session.\n");
    return 1;
  }
  plat::InstallDisplay(std::move(display));

  std::u16string command_line = CommandLineOf(argc, argv);
  return wWinMain(plat::ProgramInstance(), nullptr, command_line.data(), SW_SHOWNORMAL);
}
