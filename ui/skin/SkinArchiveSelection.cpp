#include "ui/skin/SkinArchiveSelection.h"

#include "ui/core/ProcessSettings.h"
#include "ui/skin/SkinArchive.h"

namespace SkinUI {
namespace {

struct Selection {
  CUIString name;
  bool kept_open = false;
  SkinArchive* archive = nullptr;
};

Selection& TheSelection() {
  // Never destroyed, like the process settings, for code running at exit.
  static Selection* selection = new Selection;
  return *selection;
}

}  // namespace

SkinArchiveSelection::Functions& SkinArchiveSelection::CurrentFunctions() {
  static Functions functions = {&OpenSkinArchiveFile, &OpenSkinArchiveMemory, &CloseSkinArchiveHandle};
  return functions;
}

void SkinArchiveSelection::CloseHeld() {
  Selection& selection = TheSelection();
  if (selection.archive != nullptr) {
    CurrentFunctions().close(selection.archive);
    selection.archive = nullptr;
  }
}

void SkinArchiveSelection::UseFile(LPCWSTR file_name, bool keep_open) {
  Selection& selection = TheSelection();
  if (selection.name == file_name && selection.kept_open == keep_open) return;
  CloseHeld();
  selection.name = file_name;
  selection.kept_open = keep_open;
  if (keep_open && !selection.name.IsEmpty()) {
    CUIString path = ProcessSettings::SkinFolder();
    path += selection.name;
    selection.archive = CurrentFunctions().open_file(path.Data());
  }
}

void SkinArchiveSelection::UseMemory(const void* bytes, DWORD length) {
  Selection& selection = TheSelection();
  if (selection.name == kMemorySkinArchiveName) return;
  CloseHeld();
  selection.name = kMemorySkinArchiveName;
  selection.kept_open = true;
  selection.archive = CurrentFunctions().open_memory(bytes, length);
}

void SkinArchiveSelection::Close() {
  Selection& selection = TheSelection();
  CloseHeld();
  selection.name.Clear();
  selection.kept_open = false;
}

CUIString SkinArchiveSelection::Name() { return TheSelection().name; }

bool SkinArchiveSelection::IsKeptOpen() { return TheSelection().kept_open; }

SkinArchive* SkinArchiveSelection::Held() { return TheSelection().archive; }

SkinArchiveSelection::Functions SkinArchiveSelection::ReplaceFunctions(const Functions& functions) {
  const Functions previous = CurrentFunctions();
  CurrentFunctions() = functions;
  return previous;
}

}  // namespace SkinUI
