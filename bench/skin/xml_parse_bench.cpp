// Parse speed and allocations of the skin layout parser: a 4 KB layout like
// the shipped ones and a generated 1 MiB layout.
//
// The parser should allocate the same handful of blocks whatever the number
// of elements and attributes (bench/support/allocation_counter.h counts).
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdlib>
#include <string>

#include "bench/support/allocation_counter.h"
#include "ui/skin/XmlDocument.h"
#include "ui/skin/XmlNode.h"

namespace {

using SkinUI::CXmlDocument;
using SkinUI::CXmlNode;

// A game-window layout of about 4 KB, in the style of the shipped skin.
const char kLayout4K[] = R"xml(<?xml version="1.0" encoding="utf-8" standalone="yes" ?>
<!-- Game window: title bar with the portal buttons, then the game page. -->
<Window size="900,600" caption="0,0,0,34" sizebox="4,4,4,4" roundcorner="2,2,2,2" mininfo="900,600">
  <Font name="微软雅黑" size="12" />
  <Font name="微软雅黑" size="12" bold="true" />
  <Font name="微软雅黑" size="14" />
  <Font name="微软雅黑" size="14" bold="true" />
  <Font name="微软雅黑" size="16" />
  <Font name="微软雅黑" size="16" bold="true" />
  <Default name="Button" value="textcolor=&quot;#FFA0A260&quot; font=&quot;3&quot;" />
  <VerticalLayout bkcolor="#FFFFFFFF">
    <HorizontalLayout height="34" bkimage="title\bk.jpg">
      <VerticalLayout>
        <Label float="true" pos="4,3,32,31" bkimage="title\logo.png" />
        <Label name="label_title" float="true" pos="40,0,240,34" text="Velmora" align="left+vcenter" textcolor="#FFFFFF00" font="2" />
      </VerticalLayout>
      <VerticalLayout width="310">
        <Button name="option_cz" float="true" pos="0,3,60,31" text="充值" textpadding="30,0,0,0" align="left+vcenter"
                normalimage="file='title\btn_cz_nor.png' dest='0,0,28,28'" hotimage="file='title\btn_cz_hot.png' dest='0,0,28,28'"
                pushedimage="file='title\btn_cz_down.png' dest='0,0,28,28'" />
        <Button name="option_gw" float="true" pos="62,3,122,31" text="官网" textpadding="30,0,0,0" align="left+vcenter"
                normalimage="file='title\btn_gw_nor.png' dest='0,0,28,28'" hotimage="file='title\btn_gw_hot.png' dest='0,0,28,28'"
                pushedimage="file='title\btn_gw_down.png' dest='0,0,28,28'" />
        <Button name="option_lt" float="true" pos="124,3,184,31" text="论坛" textpadding="30,0,0,0" align="left+vcenter"
                normalimage="file='title\btn_lt_nor.png' dest='0,0,28,28'" hotimage="file='title\btn_lt_hot.png' dest='0,0,28,28'"
                pushedimage="file='title\btn_lt_down.png' dest='0,0,28,28'" />
        <Button name="option_kf" float="true" pos="186,3,246,31" text="客服" textpadding="30,0,0,0" align="left+vcenter"
                normalimage="file='title\btn_kf_nor.png' dest='0,0,28,28'" hotimage="file='title\btn_kf_hot.png' dest='0,0,28,28'"
                pushedimage="file='title\btn_kf_down.png' dest='0,0,28,28'" />
        <Button name="option_sz" float="true" pos="248,3,308,31" text="设置" textpadding="30,0,0,0" align="left+vcenter"
                normalimage="file='title\btn_sz_nor.png' dest='0,0,28,28'" hotimage="file='title\btn_sz_hot.png' dest='0,0,28,28'"
                pushedimage="file='title\btn_sz_down.png' dest='0,0,28,28'" />
      </VerticalLayout>
      <VerticalLayout width="124">
        <Button name="btn_sys_hide" float="true" pos="0,0,31,24" tooltip="隐藏到托盘" normalimage="title\hide_nor.png" hotimage="title\hide_hot.png" pushedimage="title\hide_down.png" />
        <Button name="btn_sys_min" float="true" pos="31,0,62,24" tooltip="最小化" normalimage="title\min_nor.png" hotimage="title\min_hot.png" pushedimage="title\min_down.png" />
        <Button name="btn_sys_max" float="true" pos="62,0,93,24" tooltip="最大化" normalimage="title\max_nor.png" hotimage="title\max_hot.png" pushedimage="title\max_down.png" />
        <Button name="btn_sys_restore" float="true" visible="false" pos="62,0,93,24" tooltip="还原" normalimage="title\restore_nor.png" hotimage="title\restore_hot.png" pushedimage="title\restore_down.png" />
        <Button name="btn_sys_close" float="true" pos="93,0,124,24" tooltip="关闭" normalimage="title\close_nor.png" hotimage="title\close_hot.png" pushedimage="title\close_down.png" />
      </VerticalLayout>
    </HorizontalLayout>
    <!-- A one-pixel rule under the title bar. -->
    <Control height="1" bkcolor="#FF2B2B2B" />
    <HorizontalLayout inset="1,0,1,1">
      <WebBrowser name="game_browser" clsid="{8856F961-340A-11D0-A96B-00C04FD705A2}" delaycreate="false" />
    </HorizontalLayout>
  </VerticalLayout>
</Window>
)xml";

// About 1 MiB: title bars with buttons, nested a few levels deep, under one
// root, with comments, entities and image strings along the way.
std::string MakeLayout1M() {
  std::string text = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<Window size=\"900,600\" caption=\"0,0,0,34\">\r\n";
  // The size is tested before a block is added, so the text ends at or a little past 1 MiB
  // (1,048,576 bytes), by less than one block and then the closing tag. A block adds 7 elements
  // with 33 attributes: 3 on the column, 2 on the title bar, 6 on each of the 4 buttons and 4 on
  // the label.
  for (int block = 0; text.size() < (1u << 20); ++block) {
    // The block number goes into the names, so that no two columns, buttons or labels share one:
    // the third button of block 12 is btn_12_2.
    const std::string n = std::to_string(block);
    text += "  <!-- block " + n + " -->\r\n";
    text += "  <VerticalLayout name=\"column_" + n + "\" bkcolor=\"#FFFFFFFF\" inset=\"1,0,1,1\">\r\n";
    text += "    <HorizontalLayout height=\"34\" bkimage=\"title\\bk.jpg\">\r\n";
    for (int b = 0; b < 4; ++b) {
      const std::string id = n + "_" + std::to_string(b);
      // The text value holds an entity to decode, and the image values hold single quotes inside
      // double ones, which must not end the value.
      text += "      <Button name=\"btn_" + id + "\" float=\"true\" pos=\"0,3,60,31\" text=\"A &amp; B\" "
              "normalimage=\"file='title\\btn_" + id + "_nor.png' dest='0,0,28,28'\" "
              "hotimage=\"file='title\\btn_" + id + "_hot.png' dest='0,0,28,28'\" />\r\n";
    }
    text += "      <Label name=\"label_" + n + "\" text=\"&lt;" + n + "&gt;\" align=\"left+vcenter\" font=\"2\" />\r\n";
    text += "    </HorizontalLayout>\r\n  </VerticalLayout>\r\n";
  }
  // Closes the Window opened at the top; each block is a child of that one root, and without this
  // tag the text would not be well-formed.
  return text + "</Window>\r\n";
}

// Visits every element and maps its attributes, as the skin builder does.
std::size_t WalkAttributes(const CXmlNode& first) {
  std::size_t attributes = 0;
  // Siblings are taken by the loop and children by recursion, so the depth of calls grows with the
  // nesting and not with the number of elements. An unbound first node gives 0.
  for (CXmlNode node = first; node.IsBound(); node = node.NextSibling()) {
    attributes += static_cast<std::size_t>(node.AttributeCount());
    if (node.HasChild()) attributes += WalkAttributes(node.FirstChild());
  }
  return attributes;
}

// Loads the layout into one document again and again, so the document's construction stays outside
// the timing and each load after the first meets a document that already holds the same layout.
void ParseBench(benchmark::State& state, const std::string& layout) {
  CXmlDocument document;
  std::size_t allocations = 0;
  for (auto _ : state) {
    // The counter covers the whole process, so it is read right before and right after the load;
    // what the library allocates between iterations stays out of the sum.
    const std::size_t before = bench_support::AllocationCount();
    const bool loaded = document.LoadBytes(layout.data(), layout.size(), SkinUI::XmlEncodingUtf8);
    allocations += bench_support::AllocationCount() - before;
    // SkipWithError does not leave the function by itself, hence the return. No counters are set
    // then, as there is no layout to describe.
    if (!loaded) {
      state.SkipWithError("the layout does not parse");
      return;
    }
    benchmark::DoNotOptimize(document.ElementCount());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * layout.size()));
  // kAvgIterations divides the sum by the iterations: 600 allocations in 100 loads are shown as 6.
  state.counters["allocs_per_parse"] = benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
  state.counters["elements"] = static_cast<double>(document.ElementCount() - 1);
  // The walk comes after the loop, so its time is not measured, and it reads what the last load
  // left in the document.
  state.counters["attributes"] = static_cast<double>(WalkAttributes(document.RootNode()));
}

// The array becomes a std::string once per call, before the loop; its length is found by the
// terminating null, which is not among the bytes parsed.
void BM_Parse4KLayout(benchmark::State& state) { ParseBench(state, kLayout4K); }
BENCHMARK(BM_Parse4KLayout);

void BM_Parse1MiBLayout(benchmark::State& state) {
  // The library may call the function several times while it looks for an iteration count. The
  // static builds the text on the first call only, and outside the timed loop.
  static const std::string layout = MakeLayout1M();
  ParseBench(state, layout);
}
BENCHMARK(BM_Parse1MiBLayout)->Unit(benchmark::kMillisecond);

// Reading every attribute once after the parse: mapping allocates nothing.
void BM_Walk1MiBLayout(benchmark::State& state) {
  // A separate copy from the same generator, which takes no input, so the walk covers the same
  // layout that the 1 MiB parse benchmark loads.
  static const std::string layout = MakeLayout1M();
  CXmlDocument document;
  // Parsed once before the loop, so that only the walk is timed and its allocations alone are
  // counted.
  if (!document.LoadBytes(layout.data(), layout.size(), SkinUI::XmlEncodingUtf8)) {
    state.SkipWithError("the layout does not parse");
    return;
  }
  std::size_t allocations = 0;
  for (auto _ : state) {
    const std::size_t before = bench_support::AllocationCount();
    benchmark::DoNotOptimize(WalkAttributes(document.RootNode()));
    allocations += bench_support::AllocationCount() - before;
  }
  // Even a rare allocation shows in the average: one in 200 walks gives 0.005, and exactly 0 means
  // that no walk allocated.
  state.counters["allocs_per_walk"] = benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Walk1MiBLayout)->Unit(benchmark::kMillisecond);

}  // namespace
