// Region objects: creation, combination, queries and rounded shapes.
#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/GdiLeakCheck.h"
#include "tests/support/PixelCanvas.h"
#include "win32/gdi.h"
#include "win32/kernel.h"
#include "win32/user.h"

namespace {

using test_support::Canvas;
using GdiTest = test_support::GdiLeakCheckedTest;
using test_support::kPaper;
using test_support::PixelOf;

// Checks region objects by their return codes, their boxes and a text mask of the pixels they
// contain. Mask asks PtInRegion about each pixel of a small area, so most results can be compared
// with a picture written in the test. The rounded shapes are also held against what RoundRect
// draws, and the region data is checked both as a list of rectangles and by building a region from
// it again. Each test deletes the regions it makes.
class RegionTest : public GdiTest {};

// The region's pixels within 0,0 - width,height, one line per row.
std::string Mask(HRGN region, int width, int height) {
  // A newline goes before each row, the first included. Canvas::Picture lays its text out the same
  // way, so the two can be compared directly.
  std::string mask;
  for (int y = 0; y < height; ++y) {
    mask += '\n';
    for (int x = 0; x < width; ++x) mask += PtInRegion(region, x, y) ? '#' : '.';
  }
  return mask;
}

struct CombineCase {
  const char* name;
  int mode;
  int type;
  const char* mask;
};

void PrintTo(const CombineCase& c, std::ostream* os) { *os << c.name; }

class CombineRgnTest : public RegionTest, public ::testing::WithParamInterface<CombineCase> {};

TEST_P(CombineRgnTest, CombinesTwoOverlappingSquares) {
  const CombineCase& c = GetParam();
  HRGN a = CreateRectRgn(0, 0, 3, 3);
  HRGN b = CreateRectRgn(1, 1, 4, 4);
  // CombineRgn replaces the contents of an existing region and does not create one, so the target
  // is made first, empty.
  HRGN result = CreateRectRgn(0, 0, 0, 0);
  EXPECT_EQ(CombineRgn(result, a, b, c.mode), c.type);
  EXPECT_EQ(Mask(result, 4, 4), c.mask);
  DeleteObject(a);
  DeleteObject(b);
  DeleteObject(result);
}

// The squares share 1,1 - 3,3, a single rectangle, so And is SIMPLEREGION. Or, Diff and Xor leave
// shapes that need several rectangles. Diff is a without b, so the order of the sources matters
// there.
INSTANTIATE_TEST_SUITE_P(Modes, CombineRgnTest,
                         ::testing::Values(CombineCase{"And", RGN_AND, SIMPLEREGION, "\n....\n.##.\n.##.\n...."},
                                           CombineCase{"Or", RGN_OR, COMPLEXREGION, "\n###.\n####\n####\n.###"},
                                           CombineCase{"Diff", RGN_DIFF, COMPLEXREGION, "\n###.\n#...\n#...\n...."},
                                           CombineCase{"Xor", RGN_XOR, COMPLEXREGION, "\n###.\n#..#\n#..#\n.###"},
                                           CombineCase{"Copy", RGN_COPY, SIMPLEREGION, "\n###.\n###.\n###.\n...."}),
                         [](const ::testing::TestParamInfo<CombineCase>& info) { return info.param.name; });

TEST_F(RegionTest, CombineIntoOneOfItsSourcesAndFailures) {
  HRGN a = CreateRectRgn(0, 0, 2, 1);
  HRGN b = CreateRectRgn(3, 0, 4, 1);
  EXPECT_EQ(CombineRgn(a, a, b, RGN_OR), COMPLEXREGION);
  EXPECT_EQ(Mask(a, 4, 1), "\n##.#");
  // Covers just column 2, between the two parts of a. The intersection would not be empty if a had
  // grown to its bounding box 0 - 4.
  HRGN gap = CreateRectRgn(2, 0, 3, 1);
  EXPECT_EQ(CombineRgn(a, a, gap, RGN_AND), NULLREGION);
  DeleteObject(gap);

  HRGN c = CreateRectRgn(0, 0, 1, 1);
  EXPECT_EQ(CombineRgn(c, c, nullptr, RGN_OR), ERROR);
  EXPECT_EQ(CombineRgn(c, c, b, 99), ERROR);
  // Has to come before the copy below, which replaces the contents of c.
  EXPECT_EQ(Mask(c, 2, 1), "\n#.") << "a failed combination leaves the target";
  EXPECT_EQ(CombineRgn(c, b, nullptr, RGN_COPY), SIMPLEREGION) << "a copy needs one source";
  DeleteObject(a);
  DeleteObject(b);
  DeleteObject(c);
}

TEST_F(RegionTest, BoxesTypesAndOrderedCorners) {
  // The corners are given the wrong way round; the box read back is 1,2 - 5,4.
  HRGN region = CreateRectRgn(5, 4, 1, 2);
  RECT box{};
  EXPECT_EQ(GetRgnBox(region, &box), SIMPLEREGION);
  EXPECT_EQ(box.left, 1);
  EXPECT_EQ(box.top, 2);
  EXPECT_EQ(box.right, 5);
  EXPECT_EQ(box.bottom, 4);
  EXPECT_TRUE(PtInRegion(region, 4, 3));
  EXPECT_FALSE(PtInRegion(region, 5, 3)) << "right edge excluded";

  EXPECT_EQ(OffsetRgn(region, -1, 10), SIMPLEREGION);
  GetRgnBox(region, &box);
  EXPECT_EQ(box.left, 0);
  EXPECT_EQ(box.top, 12);
  // The left edge 0 could move that far, but the right edge 4 + 2147483647 no longer fits in 32
  // bits. The whole move is refused and the region stays where it was.
  EXPECT_EQ(OffsetRgn(region, 2147483647, 0), ERROR) << "past the coordinate limits";
  GetRgnBox(region, &box);
  EXPECT_EQ(box.left, 0);

  HRGN empty = CreateRectRgn(3, 3, 3, 9);
  // Filled with ones so that the zeros expected next must come from GetRgnBox. The four sides
  // or-ed together are 0 only if each of them is 0.
  box = {1, 1, 1, 1};
  EXPECT_EQ(GetRgnBox(empty, &box), NULLREGION);
  EXPECT_EQ(box.left | box.top | box.right | box.bottom, 0);
  RECT indirect{0, 0, 2, 2};
  HRGN from_rect = CreateRectRgnIndirect(&indirect);
  EXPECT_EQ(Mask(from_rect, 3, 2), "\n##.\n##.");
  EXPECT_FALSE(PtInRegion(nullptr, 0, 0));
  DeleteObject(region);
  DeleteObject(empty);
  DeleteObject(from_rect);
}

TEST_F(RegionTest, RoundRectRegionLeavesOutTheLastColumnAndRow) {
  // A corner ellipse of size 0 gives square corners, so this mask shows the missing last column
  // and row alone. The 2 x 2 ellipse below also takes off the four corner pixels.
  HRGN square = CreateRoundRectRgn(0, 0, 6, 5, 0, 0);
  EXPECT_EQ(Mask(square, 6, 5), "\n#####.\n#####.\n#####.\n#####.\n......");
  HRGN corners = CreateRoundRectRgn(0, 0, 6, 5, 2, 2);
  EXPECT_EQ(Mask(corners, 6, 5), "\n.###..\n#####.\n#####.\n.###..\n......");
  DeleteObject(square);
  DeleteObject(corners);
}

// A rounded clip over a control, (left, top, right + 1, bottom + 1), must
// cover exactly what RoundRect draws over (left, top, right, bottom).
TEST_F(RegionTest, RoundRectRegionMatchesTheDrawnRoundRect) {
  struct Shape {
    int width, height, ellipse_width, ellipse_height;
  };
  // Includes odd and unequal ellipse sizes, one as large as its shape (7 x 7) and one larger than
  // it (30 x 30 on 9 x 6).
  const Shape shapes[] = {{10, 8, 2, 2}, {10, 8, 5, 5}, {10, 8, 6, 4}, {12, 9, 11, 9}, {7, 7, 7, 7}, {9, 6, 30, 30}};
  for (const Shape& s : shapes) {
    SCOPED_TRACE(testing::Message() << s.width << "x" << s.height << " ellipse " << s.ellipse_width << "x"
                                    << s.ellipse_height);
    Canvas drawn(s.width + 2, s.height + 2);
    HPEN pen = CreatePen(PS_INSIDEFRAME, 1, RGB(0, 0, 9));
    HBRUSH brush = CreateSolidBrush(RGB(0, 0, 9));
    HGDIOBJ old_pen = SelectObject(drawn.dc(), pen);
    HGDIOBJ old_brush = SelectObject(drawn.dc(), brush);
    // Pen and brush share one colour, so outline and inside merge into one mask. The shape starts
    // at 1,1 on a canvas two pixels larger each way, so drawing past any side would show.
    RoundRect(drawn.dc(), 1, 1, 1 + s.width, 1 + s.height, s.ellipse_width, s.ellipse_height);
    SelectObject(drawn.dc(), old_pen);
    SelectObject(drawn.dc(), old_brush);

    HRGN region = CreateRoundRectRgn(1, 1, 2 + s.width, 2 + s.height, s.ellipse_width, s.ellipse_height);
    std::string from_region = Mask(region, s.width + 2, s.height + 2);
    std::string from_drawing = drawn.Picture({{kPaper, '.'}, {PixelOf(RGB(0, 0, 9)), '#'}});
    EXPECT_EQ(from_drawing, from_region);
    // Left and right, top and bottom mirror each other.
    for (int y = 0; y < s.height + 2; ++y) {
      for (int x = 0; x < s.width + 2; ++x) {
        // The shape fills columns 1 to width, so x and width + 1 - x are mirror images: for width
        // 10, column 1 pairs with 10 and the margin 0 with 11. The comparison above would miss a
        // lopsided shape if drawing and region shared it.
        EXPECT_EQ(PtInRegion(region, x, y), PtInRegion(region, s.width + 1 - x, y)) << x << "," << y;
        EXPECT_EQ(PtInRegion(region, x, y), PtInRegion(region, x, s.height + 1 - y)) << x << "," << y;
      }
    }
    DeleteObject(region);
    DeleteObject(pen);
    DeleteObject(brush);
  }
}

// Lays out an RGNDATA block, the header followed directly by the rectangles. Two rectangles make
// 32 + 2 * 16 = 64 bytes. rcBound stays zero, so a region built from the block has to get its
// extent from the rectangles.
std::vector<char> RegionData(const std::vector<RECT>& rects) {
  std::vector<char> bytes(sizeof(RGNDATAHEADER) + rects.size() * sizeof(RECT));
  RGNDATAHEADER header{};
  header.dwSize = sizeof(RGNDATAHEADER);
  header.iType = RDH_RECTANGLES;
  header.nCount = static_cast<DWORD>(rects.size());
  header.nRgnSize = static_cast<DWORD>(rects.size() * sizeof(RECT));
  std::memcpy(bytes.data(), &header, sizeof(header));
  // An empty vector may return a null data pointer, which memcpy must not be given even for zero
  // bytes.
  if (!rects.empty()) std::memcpy(bytes.data() + sizeof(header), rects.data(), rects.size() * sizeof(RECT));
  return bytes;
}

TEST_F(RegionTest, ExtCreateRegionJoinsARectangleBatch) {
  // Runs one pixel high, as a shape scan makes them, some overlapping.
  std::vector<char> bytes = RegionData({{0, 0, 2, 1}, {3, 0, 4, 1}, {1, 1, 4, 2}, {0, 1, 2, 2}, {2, 2, 2, 3}});
  HRGN region = ExtCreateRegion(nullptr, static_cast<DWORD>(bytes.size()), reinterpret_cast<RGNDATA*>(bytes.data()));
  ASSERT_NE(region, nullptr);
  // In row 1 the runs 1 - 4 and 0 - 2 overlap at pixel 1 and join into 0 - 4. Row 2 is blank
  // because its run 2 - 2 has no width.
  EXPECT_EQ(Mask(region, 4, 3), "\n##.#\n####\n....");
  DeleteObject(region);
}

TEST_F(RegionTest, GetRegionDataGivesTheBandsThatExtCreateRegionTakesBack) {
  HRGN a = CreateRectRgn(0, 0, 3, 3);
  HRGN b = CreateRectRgn(1, 1, 4, 4);
  HRGN region = CreateRectRgn(0, 0, 0, 0);
  ASSERT_EQ(CombineRgn(region, a, b, RGN_OR), COMPLEXREGION);
  // The union cut into bands from top to bottom: row 0 has only a, rows 1 and 2 have both squares
  // joined, row 3 has only b.
  const std::vector<RECT> bands{{0, 0, 3, 1}, {0, 1, 4, 3}, {1, 3, 4, 4}};
  // A null buffer asks for the size needed, here 32 + 3 * 16 = 80 bytes.
  const DWORD needed = GetRegionData(region, 0, nullptr);
  ASSERT_EQ(needed, sizeof(RGNDATAHEADER) + bands.size() * sizeof(RECT));

  std::vector<char> bytes(needed);
  auto* data = reinterpret_cast<RGNDATA*>(bytes.data());
  // Cleared first, so that the error code checked below must come from the short call.
  SetLastError(0);
  EXPECT_EQ(GetRegionData(region, needed - 1, data), 0u) << "one byte short";
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
  ASSERT_EQ(GetRegionData(region, needed, data), needed);
  EXPECT_EQ(data->rdh.dwSize, sizeof(RGNDATAHEADER));
  EXPECT_EQ(data->rdh.iType, static_cast<DWORD>(RDH_RECTANGLES));
  ASSERT_EQ(data->rdh.nCount, bands.size());
  EXPECT_EQ(data->rdh.nRgnSize, bands.size() * sizeof(RECT));
  const RECT bound{0, 0, 4, 4};
  EXPECT_TRUE(EqualRect(&data->rdh.rcBound, &bound));
  for (std::size_t i = 0; i < bands.size(); ++i) {
    RECT rect;
    // Buffer is an array of char, so the rectangle is copied out rather than read through a cast
    // pointer.
    std::memcpy(&rect, data->Buffer + i * sizeof(RECT), sizeof(RECT));
    EXPECT_TRUE(EqualRect(&rect, &bands[i])) << i;
  }
  HRGN copy = ExtCreateRegion(nullptr, needed, data);
  EXPECT_EQ(Mask(copy, 4, 4), Mask(region, 4, 4));

  HRGN empty = CreateRectRgn(0, 0, 0, 0);
  // An empty region still has a header, which sets it apart from the 0 returned for a bad handle.
  EXPECT_EQ(GetRegionData(empty, 0, nullptr), sizeof(RGNDATAHEADER));
  EXPECT_EQ(GetRegionData(reinterpret_cast<HRGN>(static_cast<std::uintptr_t>(0x1234)), 0, nullptr), 0u);
  for (HRGN made : {a, b, region, copy, empty}) DeleteObject(made);
}

TEST_F(RegionTest, ExtCreateRegionRefusesBadData) {
  std::vector<char> good = RegionData({{0, 0, 1, 1}, {1, 1, 2, 2}});
  auto data = [](std::vector<char>& bytes) { return reinterpret_cast<RGNDATA*>(bytes.data()); };
  const auto size = static_cast<DWORD>(good.size());
  // The header still counts two rectangles, but with 63 of the 64 bytes the second one is cut
  // short.
  EXPECT_EQ(ExtCreateRegion(nullptr, size - 1, data(good)), nullptr) << "count passes the size";
  EXPECT_EQ(ExtCreateRegion(nullptr, 8, data(good)), nullptr) << "shorter than a header";
  // Even a transform that would change nothing is refused.
  XFORM identity{1, 0, 0, 1, 0, 0};
  EXPECT_EQ(ExtCreateRegion(&identity, size, data(good)), nullptr) << "transforms are not supported";
  EXPECT_EQ(ExtCreateRegion(nullptr, size, nullptr), nullptr);
  std::vector<char> wrong_type = good;
  data(wrong_type)->rdh.iType = 2;
  EXPECT_EQ(ExtCreateRegion(nullptr, size, data(wrong_type)), nullptr);
  std::vector<char> huge_count = good;
  // In 32-bit arithmetic 0xFFFFFFFF * 16 + 32 wraps round to 16, which would seem to fit in the 64
  // bytes given. The size check has to hold without that wrap.
  data(huge_count)->rdh.nCount = 0xFFFFFFFF;
  EXPECT_EQ(ExtCreateRegion(nullptr, size, data(huge_count)), nullptr);
}

}  // namespace
