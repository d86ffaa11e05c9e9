/*
 * Keeps the objects' use counts through the handle table, skipping handles that name nothing.
 * Holding and releasing a state must cover the same four slots, or DeleteObject would judge by a
 * wrong count.
 */
#include "gdi/object_use.h"

#include "gdi/handle_table.h"

namespace plat {

void HoldObject(const void* object, HDC dc) {
  if (GdiObject* found = GdiHandleTable::Instance().Find(object)) found->AddUse(dc);
}

void ReleaseObject(const void* object) {
  if (GdiObject* found = GdiHandleTable::Instance().Find(object)) found->DropUse();
}

void HoldStateObjects(const DcState& state, HDC dc) {
  HoldObject(state.bitmap, dc);
  HoldObject(state.brush, dc);
  HoldObject(state.pen, dc);
  HoldObject(state.font, dc);
}

void ReleaseStateObjects(const DcState& state) {
  ReleaseObject(state.bitmap);
  ReleaseObject(state.brush);
  ReleaseObject(state.pen);
  ReleaseObject(state.font);
}

}  // namespace plat
