// The window contexts the core hands out by default (core/window_dc.h): GDI
// window contexts over the core's window surfaces. It lives with the core,
// which uses the GDI; the GDI knows nothing of windows.
#pragma once

namespace plat {

class WindowDcProvider;

// The GDI's provider; the window system uses it unless a test installs another.
WindowDcProvider* GdiWindowDcProvider();

// Makes BeginPaint, GetDC and GetWindowDC hand out GDI window contexts.
// Call once at start, before any window paints (the process entry and
// window tests do); calling again changes nothing.
void InstallGdiWindowDcProvider();

}  // namespace plat
