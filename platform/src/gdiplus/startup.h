// Whether some GDI+ start-up is in force.
#pragma once

namespace plat {

bool GdiplusRunning();

}  // namespace plat
