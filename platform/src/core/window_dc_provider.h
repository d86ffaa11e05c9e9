// The GDI's side of the window system's device-context seam
// (core/window_dc.h): window contexts over the core's window surfaces.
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
