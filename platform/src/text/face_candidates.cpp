/*
 * Asks fontconfig for a ranked list of faces and answers questions about each one. Find turns the
 * request into a pattern, has the configuration and fontconfig's defaults complete it, and wraps
 * the sorted set in an object whose destructor frees it. That set is never null or empty, so File
 * and HasChar need only check the index before reading an entry.
 */
#include "text/face_candidates.h"

#include <algorithm>

#include "text/font_config.h"

namespace plat {

namespace {

// The caller owns the result and must destroy it. Empty family and language are left out of the
// pattern, so the substitution in Find can supply them.
FcPattern* MakePattern(const FaceRequest& request) {
  FcPattern* pattern = FcPatternCreate();
  if (pattern == nullptr) return nullptr;
  if (!request.family.empty()) {
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(request.family.c_str()));
  }
  FcPatternAddDouble(pattern, FC_PIXEL_SIZE, request.pixel_size);
  // The clamp keeps the weight inside the OpenType scale before it is converted to fontconfig's
  // own, where 400 becomes 80 and 700 becomes 200.
  FcPatternAddInteger(pattern, FC_WEIGHT, FcWeightFromOpenType(std::clamp(request.weight, 1, 1000)));
  FcPatternAddInteger(pattern, FC_SLANT, request.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  if (!request.language.empty()) {
    FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>(request.language.c_str()));
  }
  // Outline faces scale to every size; bitmap-only faces would not.
  FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
  return pattern;
}

}  // namespace

std::unique_ptr<FaceCandidates> FaceCandidates::Find(const FaceRequest& request) {
  FcConfig* config = FontConfiguration();
  if (config == nullptr) return nullptr;
  FcPattern* pattern = MakePattern(request);
  if (pattern == nullptr) return nullptr;
  // Sorting expects a completed pattern: the configuration's rules edit it first, then the
  // defaults fill whatever is still unset.
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  // Trimmed: each face after the first adds characters the earlier lack.
  FcFontSet* fonts = FcFontSort(config, pattern, FcTrue, nullptr, &result);
  // Freed before the result is examined, so no return below can leak it.
  FcPatternDestroy(pattern);
  if (fonts == nullptr) return nullptr;
  if (fonts->nfont == 0) {
    FcFontSetDestroy(fonts);
    return nullptr;
  }
  return std::unique_ptr<FaceCandidates>(new FaceCandidates(fonts));
}

FaceCandidates::~FaceCandidates() { FcFontSetDestroy(fonts_); }

bool FaceCandidates::File(int i, FaceFile* file) const {
  if (i < 0 || i >= fonts_->nfont) return false;
  const FcPattern* font = fonts_->fonts[i];
  FcChar8* path = nullptr;
  // A failure returns before anything is written, leaving `*file` as it was.
  if (FcPatternGetString(font, FC_FILE, 0, &path) != FcResultMatch || path == nullptr) return false;
  file->path = reinterpret_cast<const char*>(path);
  int index = 0;
  file->index = FcPatternGetInteger(font, FC_INDEX, 0, &index) == FcResultMatch ? index : 0;
  FcChar8* family = nullptr;
  file->family = FcPatternGetString(font, FC_FAMILY, 0, &family) == FcResultMatch && family != nullptr
                     ? reinterpret_cast<const char*>(family)
                     : std::string();
  // A lookup that fails leaves the variable alone, so a face without this property counts as
  // regular, and likewise as upright below.
  int weight = FC_WEIGHT_REGULAR;
  FcPatternGetInteger(font, FC_WEIGHT, 0, &weight);
  file->bold = weight >= FC_WEIGHT_DEMIBOLD;
  int slant = FC_SLANT_ROMAN;
  FcPatternGetInteger(font, FC_SLANT, 0, &slant);
  file->italic = slant != FC_SLANT_ROMAN;
  return true;
}

bool FaceCandidates::HasChar(int i, char32_t code_point) const {
  if (i < 0 || i >= fonts_->nfont) return false;
  FcCharSet* chars = nullptr;
  if (FcPatternGetCharSet(fonts_->fonts[i], FC_CHARSET, 0, &chars) != FcResultMatch || chars == nullptr) return false;
  return FcCharSetHasChar(chars, code_point) == FcTrue;
}

}  // namespace plat
