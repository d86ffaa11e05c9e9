// The layout loader: a skin file's bytes into the parser. Kept apart from the
// parser itself so that the parser builds without the skin's file access
// (the fuzz target links only the parser).
#include "ui/skin/SkinFile.h"
#include "ui/skin/XmlDocument.h"

namespace SkinUI {

bool CXmlDocument::LoadSkinFile(LPCWSTR fileName, XmlEncoding encoding) {
  if (fileName == nullptr) return Fail(SkinFileErrorMessage(SkinFileError::kOpenFile), nullptr);
  const SkinFileBytes file = ReadSkinFile(fileName, kLayoutFileSizeLimit);
  if (!file.ok()) return Fail(SkinFileErrorMessage(file.error), nullptr);
  return LoadBytes(file.bytes.get(), file.size, encoding);
}

}  // namespace SkinUI
