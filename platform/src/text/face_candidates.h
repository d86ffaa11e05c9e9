// The faces fontconfig offers for one font request, best first: the first
// is the font's own face, the others fill in characters it lacks.
#pragma once

#include <fontconfig/fontconfig.h>

#include <memory>
#include <string>

namespace plat {

struct FaceRequest {
  std::string family;  // UTF-8; empty asks for the default face
  double pixel_size = 12;
  int weight = 400;  // 1 to 1000, as in a logical font
  bool italic = false;
  std::string language;  // a fontconfig language tag such as "zh-cn", or empty
};

// Where a face is and what it is.
struct FaceFile {
  std::string path;
  int index = 0;
  std::string family;
  bool bold = false;    // the face itself is bold (no need to embolden)
  bool italic = false;  // the face itself is italic or oblique
};

class FaceCandidates {
 public:
  // Null when fontconfig offers no face at all.
  static std::unique_ptr<FaceCandidates> Find(const FaceRequest& request);
  ~FaceCandidates();
  FaceCandidates(const FaceCandidates&) = delete;
  FaceCandidates& operator=(const FaceCandidates&) = delete;

  int size() const { return fonts_->nfont; }
  // False when candidate `i` has no file fontconfig can name.
  bool File(int i, FaceFile* file) const;
  bool HasChar(int i, char32_t code_point) const;

 private:
  explicit FaceCandidates(FcFontSet* fonts) : fonts_(fonts) {}

  FcFontSet* fonts_;  // owned
};

}  // namespace plat
