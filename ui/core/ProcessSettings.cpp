#include "ui/core/ProcessSettings.h"

#include <memory>
#include <new>

#include "ui/core/OwnedStringMap.h"
#include "win32/kernel.h"

namespace SkinUI {
namespace {

constexpr WCHAR kInitialDefaultFace[] = u"微软雅黑";
constexpr int kLanguageTextBuckets = 83;

struct Store {
  HINSTANCE module_instance = nullptr;
  CUIString skin_folder;
  CUIString default_face_override{kInitialDefaultFace};
  TOwnedStringMap<CUIString> language_texts{kLanguageTextBuckets};
};

Store& TheStore() {
  static Store* store = new Store;
  return *store;
}

}  // namespace

void ProcessSettings::SetModuleInstance(HINSTANCE instance) { TheStore().module_instance = instance; }

HINSTANCE ProcessSettings::ModuleInstance() { return TheStore().module_instance; }

HINSTANCE ProcessSettings::ResourceModule() { return TheStore().module_instance; }

CUIString ProcessSettings::ModuleDirectory() {
  HINSTANCE instance = TheStore().module_instance;
  if (instance == nullptr) return CUIString();
  WCHAR path[MAX_PATH];
  const DWORD length = GetModuleFileNameW(instance, path, MAX_PATH);
  // A cut file name would give a wrong folder.
  if (length == 0 || length >= MAX_PATH) return CUIString();
  for (int i = static_cast<int>(length) - 1; i >= 0; --i) {
    if (path[i] == u'\\' || path[i] == u'/') return CUIString(path, i + 1);
  }
  return CUIString();
}

void ProcessSettings::SetSkinFolder(LPCWSTR path) {
  CUIString& folder = TheStore().skin_folder;
  folder = path;
  const int length = folder.Length();
  if (length > 0 && folder.CharAt(length - 1) != u'\\' && folder.CharAt(length - 1) != u'/') folder += u'\\';
}

CUIString ProcessSettings::SkinFolder() { return TheStore().skin_folder; }

CUIString ProcessSettings::DefaultFaceOverride() { return TheStore().default_face_override; }

LPCWSTR ProcessSettings::LanguageText(LPCWSTR key) {
  const CUIString* text = TheStore().language_texts.Find(key);
  return text != nullptr ? text->Data() : nullptr;
}

void ProcessSettings::RegisterLanguageText(LPCWSTR key, LPCWSTR text) {
  TOwnedStringMap<CUIString>& texts = TheStore().language_texts;
  if (texts.Find(key) != nullptr) return;
  std::unique_ptr<CUIString> copy(new (std::nothrow) CUIString(text));
  texts.Insert(key, copy);
}

void ProcessSettings::Reset() {
  Store& store = TheStore();
  store.module_instance = nullptr;
  store.skin_folder.Clear();
  store.default_face_override = kInitialDefaultFace;
  store.language_texts.Clear(kLanguageTextBuckets);
}

}  // namespace SkinUI
