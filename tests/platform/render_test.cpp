// Drawing frames headless: a screen of widgets in all nine languages written
// as a PNG and read back, the letterbox, text fitting and alignment,
// pictures, and the caches that keep a steady screen from rasterising again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/graphics.h"
#include "platform/headless/headless.h"
#include "platform/sdl/sdl_renderer.h"

namespace fr {
namespace {

struct Box {
  int x, y, w, h;
};
struct Rgb {
  int r, g, b;
};

std::string TempPath(const std::string& name) {
  std::filesystem::create_directories(FR_TEST_TMP);
  return std::string(FR_TEST_TMP) + "/" + name;
}

Rgb PixelAt(const PixelImage& img, int x, int y) {
  const auto* p = img.At(x, y);
  return {p[0], p[1], p[2]};
}

bool Near(Rgb a, Rgb b, int tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance;
}

// Pixels in `box` that differ from the background, and their bounds.
struct Ink {
  int count = 0;
  int minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1;
};
Ink InkIn(const PixelImage& img, Box box, Rgb bg) {
  Ink ink;
  for (int y = std::max(0, box.y); y < std::min(img.height, box.y + box.h); ++y)
    for (int x = std::max(0, box.x); x < std::min(img.width, box.x + box.w); ++x)
      if (!Near(PixelAt(img, x, y), bg, 24)) {
        ++ink.count;
        ink.minX = std::min(ink.minX, x);
        ink.maxX = std::max(ink.maxX, x);
        ink.minY = std::min(ink.minY, y);
        ink.maxY = std::max(ink.maxY, y);
      }
  return ink;
}

std::unique_ptr<HeadlessRenderer> MakeRenderer(int w = kDesignWidth, int h = kDesignHeight) {
  std::string error;
  auto r = HeadlessRenderer::Create(error, w, h);
  EXPECT_TRUE(r) << error;
  return r;
}

// Draws `list` and reads the frame back through a PNG, as a person would see it.
PixelImage Snapshot(HeadlessRenderer& r, const DrawList& list, const std::string& name) {
  r.Draw(list);
  std::string error;
  const std::string path = TempPath(name);
  EXPECT_TRUE(r.SavePNG(path, error)) << error;
  PixelImage img;
  EXPECT_TRUE(ReadPNG(path, img, error)) << error;
  return img;
}

DrawItem Label(std::string text, float x, float y, float w, float h, int size, int align = 1,
               bool wrap = false) {
  DrawItem d;
  d.kind = DrawItem::Kind::Label;
  d.text = std::move(text);
  d.x = x, d.y = y, d.w = w, d.h = h;
  d.fontSize = size;
  d.minSize = 8;
  d.align = align;
  d.wrap = wrap;
  return d;
}

// The game's loading message in its nine languages.
const char* kLoading[] = {"Loading...",    "Загрузка...",    "Ładowanie...", "正在加载...",    "Laden...",
                          "Chargement...", "Caricamento...", "Cargando...",  "Carregamento..."};
constexpr int kChineseLine = 3;

const char* kDotSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">)"
                      R"(<circle cx="32" cy="32" r="30" fill="#e03020"/></svg>)";

// A loading screen: a camera, and a canvas with the loading line in every
// language down the left, a picture, a slider and a button on the right.
struct FixtureScreen {
  Engine engine{MakeHeadlessServices(7)};
  std::vector<Text*> lines;

  // Where things land, in design pixels from the top-left corner.
  static Box LineBox(int i) { return {40, 33 + i * 62, 560, 54}; }
  static constexpr Box kPicture{860, 80, 200, 200};
  static constexpr Rgb kBackground{13, 13, 15};

  FixtureScreen() {
    engine.Create("Main Camera").Add<Camera>();
    Object& canvas = engine.Create("Canvas");
    canvas.Add<Canvas>();
    for (int i = 0; i < 9; ++i) {
      Object& line = engine.Create(std::string("Loading ") + std::to_string(i), &canvas);
      line.localPosition = {-320, 300 - 62.0f * i};
      auto& t = line.Add<Text>();
      t.text = kLoading[i];
      t.size = {560, 54};
      t.fontSize = 36;
      t.align = Align::Left;
      t.color = {0.92f, 0.9f, 0.85f, 1};
      lines.push_back(&t);
    }
    Object& pic = engine.Create("Badge", &canvas);
    pic.localPosition = {320, 180};
    auto& im = pic.Add<Image>();
    im.size = {200, 200};
    im.art = MakeArt("badge", kDotSvg);

    Object& slider = engine.Create("Volume", &canvas);
    slider.localPosition = {320, -60};
    auto& s = slider.Add<Slider>();
    s.size = {300, 32};
    s.value = 0.5f;

    Object& button = engine.Create("Start", &canvas);
    button.localPosition = {320, -200};
    auto& bg = button.Add<Image>();
    bg.size = {240, 80};
    bg.color = {0.2f, 0.45f, 0.8f, 1};
    button.Add<Button>();
    Object& caption = engine.Create("Caption", &button);
    auto& ct = caption.Add<Text>();
    ct.text = "Start";
    ct.size = {220, 70};
    ct.fontSize = 40;
    engine.StepFrame();
  }
};

TEST(RenderScreen, EveryLanguagePictureAndWidgetsReachThePng) {
  FixtureScreen screen;
  const std::string path = TempPath("loading_screen.png");
  std::string error;
  ASSERT_TRUE(RenderToPNG(screen.engine, path, error)) << error;
  PixelImage img;
  ASSERT_TRUE(ReadPNG(path, img, error)) << error;
  ASSERT_EQ(img.width, kDesignWidth);
  ASSERT_EQ(img.height, kDesignHeight);

  const Rgb bg = FixtureScreen::kBackground;
  EXPECT_TRUE(Near(PixelAt(img, 700, 700), bg, 2));
  std::set<int> shades;
  for (int i = 0; i < 9; ++i) {
    const Box b = FixtureScreen::LineBox(i);
    const Ink ink = InkIn(img, b, bg);
    EXPECT_GT(ink.count, 300) << kLoading[i];
    // Left-aligned, and kept inside its box.
    EXPECT_LE(ink.minX, b.x + 8) << kLoading[i];
    EXPECT_GE(ink.minY, b.y) << kLoading[i];
    EXPECT_LT(ink.maxY, b.y + b.h) << kLoading[i];
    for (int y = b.y; y < b.y + b.h; ++y)
      for (int x = b.x; x < b.x + b.w; ++x) {
        const Rgb p = PixelAt(img, x, y);
        shades.insert(p.r << 16 | p.g << 8 | p.b);
      }
  }
  // Antialiased glyphs, not a few flat blocks.
  EXPECT_GT(shades.size(), 40u);
  // The Chinese line is real glyphs: wider than the three dots alone, with
  // strokes spread over the box's height.
  const Ink zh = InkIn(img, FixtureScreen::LineBox(kChineseLine), bg);
  EXPECT_GT(zh.maxX - zh.minX, 80);
  EXPECT_GT(zh.maxY - zh.minY, 20);

  // The picture: the dot's colour at its centre, transparent corners.
  const Box p = FixtureScreen::kPicture;
  EXPECT_TRUE(Near(PixelAt(img, p.x + p.w / 2, p.y + p.h / 2), {0xe0, 0x30, 0x20}, 3));
  EXPECT_TRUE(Near(PixelAt(img, p.x + 3, p.y + 3), bg, 2));
  // Slider: knob at the middle, fill on the left, track on the right.
  EXPECT_TRUE(Near(PixelAt(img, 960, 420), {230, 230, 230}, 3));
  EXPECT_TRUE(Near(PixelAt(img, 830, 420), {191, 153, 51}, 3));
  EXPECT_TRUE(Near(PixelAt(img, 1090, 420), {51, 51, 56}, 3));
  // Button: its colour, with the caption drawn over its middle.
  EXPECT_TRUE(Near(PixelAt(img, 850, 530), {51, 115, 204}, 3));
  EXPECT_GT(InkIn(img, {900, 530, 120, 60}, {51, 115, 204}).count, 200);
}

TEST(RenderScreen, SteadyFrameRasterisesNothingAndOneChangedTextOnce) {
  FixtureScreen screen;
  auto r = MakeRenderer();
  ASSERT_TRUE(r);
  DrawList list;
  screen.engine.BuildDrawList(list);
  r->Draw(list);
  const SdlDraw::Stats first = r->stats();
  EXPECT_EQ(first.textRenders, 10u);  // nine lines and the caption
  EXPECT_EQ(first.svgRenders, 1u);

  for (int i = 0; i < 3; ++i) {
    screen.engine.StepFrame();
    screen.engine.BuildDrawList(list);
    r->Draw(list);
  }
  EXPECT_EQ(r->stats().textRenders, first.textRenders);
  EXPECT_EQ(r->stats().svgRenders, first.svgRenders);

  screen.lines[kChineseLine]->text = "加载完成";
  screen.engine.BuildDrawList(list);
  r->Draw(list);
  EXPECT_EQ(r->stats().textRenders, first.textRenders + 1);

  // A fade or tint changes only how the texture is drawn.
  screen.lines[0]->color = {1, 0.2f, 0.2f, 0.5f};
  screen.engine.BuildDrawList(list);
  r->Draw(list);
  EXPECT_EQ(r->stats().textRenders, first.textRenders + 1);

  // A picture drawn at a new size is rasterised once more, for that size.
  screen.engine.Find("Badge")->Get<Image>()->size = {120, 120};
  for (int i = 0; i < 2; ++i) {
    screen.engine.BuildDrawList(list);
    r->Draw(list);
  }
  EXPECT_EQ(r->stats().svgRenders, 2u);

  // What is no longer drawn is let go after a while.
  const std::size_t cached = r->stats().textCached;
  DrawList empty;
  for (std::uint64_t i = 0; i <= SdlDraw::kEvictAfterFrames + 1; ++i) r->Draw(empty);
  EXPECT_GT(cached, 0u);
  EXPECT_EQ(r->stats().textCached, 0u);
  EXPECT_EQ(r->stats().picturesCached, 0u);
}

TEST(RenderLetterbox, DesignRectFitsCentredWithBlackBars) {
  struct Case {
    int w, h;
    float scale, offsetX, offsetY;
  };
  const Case cases[] = {
      {1280, 720, 1, 0, 0},
      {1920, 1080, 1.5f, 0, 0},
      {1000, 1000, 1000 / 1280.0f, 0, 218.75f},
      {2000, 720, 1, 360, 0},  // wider than 16:9: bars left and right
  };
  for (const Case& c : cases) {
    const Letterbox b = Letterbox::Fit(c.w, c.h);
    EXPECT_FLOAT_EQ(b.scale, c.scale) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(b.offsetX, c.offsetX) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(b.offsetY, c.offsetY) << c.w << "x" << c.h;
    // The design rectangle's centre and corners are the canvas's.
    const Vec2 centre = b.ToCanvas(c.w / 2.0f, c.h / 2.0f);
    EXPECT_NEAR(centre.x, 0, 1e-3);
    EXPECT_NEAR(centre.y, 0, 1e-3);
    const Vec2 topLeft = b.ToCanvas(b.offsetX, b.offsetY);
    EXPECT_NEAR(topLeft.x, -640, 1e-3);
    EXPECT_NEAR(topLeft.y, 360, 1e-3);
  }

  auto r = MakeRenderer(1000, 1000);
  ASSERT_TRUE(r);
  DrawList list;
  list.clear = {0.2f, 0.4f, 0.6f, 1};
  DrawItem spill;  // reaches past the design rectangle; must not paint the bars
  spill.x = -50, spill.y = -50, spill.w = 1400, spill.h = 60;
  spill.color = {1, 1, 1, 1};
  list.items.push_back(spill);
  const PixelImage img = Snapshot(*r, list, "letterbox.png");
  EXPECT_TRUE(Near(PixelAt(img, 500, 100), {0, 0, 0}, 0));  // top bar
  EXPECT_TRUE(Near(PixelAt(img, 500, 900), {0, 0, 0}, 0));  // bottom bar
  EXPECT_TRUE(Near(PixelAt(img, 500, 500), {51, 102, 153}, 1));
  EXPECT_TRUE(Near(PixelAt(img, 500, 222), {255, 255, 255}, 0));  // the strip inside
}

TEST(RenderLabel, AlignsInItsBoxAndShrinksToFit) {
  auto r = MakeRenderer();
  ASSERT_TRUE(r);
  const Rgb black{0, 0, 0};
  struct Case {
    const char* name;
    DrawItem label;
    bool staysInside;
  };
  DrawItem noFit = Label("Wird geladen... Wird geladen...", 100, 300, 300, 50, 80);
  noFit.minSize = noFit.fontSize;  // no shrinking allowed
  const Case cases[] = {
      {"left", Label("Loading...", 100, 100, 600, 60, 30, 0), true},
      {"centre", Label("Loading...", 100, 100, 600, 60, 30, 1), true},
      {"right", Label("Loading...", 100, 100, 600, 60, 30, 2), true},
      {"one line, shrunk", Label("Wird geladen... Wird geladen...", 100, 300, 300, 50, 80), true},
      {"wrapped, shrunk", Label("Caricamento in corso, attendere", 100, 300, 300, 120, 80, 1, true), true},
      {"wrapped Chinese", Label("正在加载中请稍候片刻", 100, 300, 200, 120, 80, 1, true), true},
      {"not allowed to shrink", noFit, false},
  };
  int n = 0;
  for (const Case& c : cases) {
    DrawList list;
    list.items.push_back(c.label);
    const PixelImage img = Snapshot(*r, list, "label_" + std::to_string(n++) + ".png");
    const DrawItem& l = c.label;
    const Ink all = InkIn(img, {0, 0, kDesignWidth, kDesignHeight}, black);
    ASSERT_GT(all.count, 50) << c.name;
    const bool inside = all.minX >= l.x && all.maxX < l.x + l.w && all.minY >= l.y && all.maxY < l.y + l.h;
    EXPECT_EQ(inside, c.staysInside) << c.name;
    const float mid = (all.minX + all.maxX) / 2.0f;
    if (l.align == 0 && c.staysInside) {
      EXPECT_LE(all.minX, l.x + 6) << c.name;
    }
    if (l.align == 2) {
      EXPECT_GE(all.maxX, l.x + l.w - 6) << c.name;
    }
    if (l.align == 1 && c.staysInside) {
      EXPECT_NEAR(mid, l.x + l.w / 2, 6) << c.name;
    }
    // Vertically centred.
    EXPECT_NEAR((all.minY + all.maxY) / 2.0f, l.y + l.h / 2, l.h / 4) << c.name;
  }
}

TEST(RenderPicture, TintFlipAndTurn) {
  auto r = MakeRenderer();
  ASSERT_TRUE(r);
  // Red on the left half, blue on the right.
  const ArtRef halves = MakeArt("halves", R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10">)"
                                          R"(<rect width="10" height="10" fill="#ff0000"/>)"
                                          R"(<rect x="10" width="10" height="10" fill="#0000ff"/></svg>)");
  const ArtRef white = MakeArt("white", R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">)"
                                        R"(<rect width="10" height="10" fill="#ffffff"/></svg>)");
  struct Case {
    const char* name;
    DrawItem item;
    int x, y;  // a pixel to look at
    Rgb expect;
  };
  auto pic = [](ArtRef art, bool flip, Color tint, float angle = 0) {
    DrawItem d;
    d.kind = DrawItem::Kind::Picture;
    d.art = std::move(art);
    d.x = 100, d.y = 100, d.w = 200, d.h = 100;
    d.flipX = flip;
    d.color = tint;
    d.angle = angle;
    return d;
  };
  DrawItem bar;
  bar.x = 600, bar.y = 300, bar.w = 200, bar.h = 20;
  bar.angle = 90;
  bar.color = {0, 1, 0, 1};
  DrawItem glass = bar;
  glass.angle = 0;
  glass.color = {1, 1, 1, 0.5f};
  const Case cases[] = {
      {"left half", pic(halves, false, {}), 150, 150, {255, 0, 0}},
      {"flipped left half", pic(halves, true, {}), 150, 150, {0, 0, 255}},
      {"tinted", pic(white, false, {0.2f, 0.8f, 0.4f, 1}), 200, 150, {51, 204, 102}},
      {"half transparent", pic(white, false, {1, 1, 1, 0.5f}), 200, 150, {128, 128, 128}},
      {"turned a half turn", pic(halves, false, {}, 180), 150, 150, {0, 0, 255}},
      {"bar turned upright", bar, 700, 230, {0, 255, 0}},
      {"bar turned away", bar, 620, 310, {0, 0, 0}},
      {"blended rect", glass, 700, 310, {128, 128, 128}},
  };
  for (const Case& c : cases) {
    DrawList list;
    list.items.push_back(c.item);
    const PixelImage img = Snapshot(*r, list, "picture.png");
    const Rgb got = PixelAt(img, c.x, c.y);
    EXPECT_TRUE(Near(got, c.expect, 3)) << c.name << ": " << got.r << "," << got.g << "," << got.b;
  }
}

// A screen-sized picture is rasterised a band of rows at a time: the bands
// meet with no gap or shift, a view box that does not start at the origin is
// followed, and a picture whose outer element cannot be narrowed, or that is
// drawn out of its proportions, is still drawn whole.
TEST(RenderPicture, AScreenSizedPictureComesOutWholeFromItsBands) {
  auto r = MakeRenderer();
  ASSERT_TRUE(r);
  const std::string stripes = R"(<rect x="10" y="20" width="128" height="36" fill="#ff0000"/>)"
                              R"(<rect x="10" y="56" width="128" height="36" fill="#0000ff"/></svg>)";
  struct Case {
    const char* name;
    std::string svg;
    float w, h;   // drawn size
    int redRows;  // rows from the top that are red; the rest down to h are blue
  };
  const Case cases[] = {
      {"view box off the origin",
       R"(<svg xmlns="http://www.w3.org/2000/svg" width="128" height="72" viewBox="10 20 128 72">)" + stripes,
       1280, 720, 360},
      {"no view box",
       R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="128" height="72"><g transform="translate(-10,-20)">)svg" +
           stripes.substr(0, stripes.size() - 6) + "</g></svg>",
       1280, 720, 360},
      {"drawn wider than its shape",
       R"(<svg xmlns="http://www.w3.org/2000/svg" width="128" height="72" viewBox="10 20 128 72">)" + stripes,
       1280, 360, 180},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DrawList list;
    DrawItem d;
    d.kind = DrawItem::Kind::Picture;
    d.art = MakeArt(c.name, c.svg);
    d.x = 0, d.y = 0, d.w = c.w, d.h = c.h;
    list.items.push_back(d);
    const PixelImage img = Snapshot(*r, list, "bands.png");
    int wrong = 0;
    for (int y = 0; y < int(c.h); ++y)
      for (int x : {1, 640, 1278}) {
        const Rgb want = y < c.redRows ? Rgb{255, 0, 0} : Rgb{0, 0, 255};
        // The row where the stripes meet may blend them.
        if (y != c.redRows - 1 && y != c.redRows && !Near(PixelAt(img, x, y), want, 3)) ++wrong;
      }
    EXPECT_EQ(wrong, 0);
  }
}

// The empty slot's dashed, rounded outline comes out the same however used
// the heap is when it is rasterised: stray lines along its dashes were what
// the window showed inside the slots, and what made screenshots differ from
// run to run.
TEST(RenderPicture, ADashedOutlineIsTheSameOnAUsedHeap) {
  auto r = MakeRenderer();
  ASSERT_TRUE(r);
  const std::string svg =
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">)"
      R"(<rect x="18" y="18" width="92" height="92" rx="14" fill="none" stroke="#b8c0c4" stroke-width="4")"
      R"( stroke-dasharray="12 8"/></svg>)";
  std::vector<std::uint8_t> first;
  const int fills[] = {0x00, 0xff, 0x7f, 0x41, 0xa5, 0x3c};
  for (int round = 0; round < 6; ++round) {
    SCOPED_TRACE(round);
    // Leave the heap full of freed bytes that are not zero, as a game that
    // has drawn a few screens has: freeing a large block makes the allocator
    // serve large ones from the heap too, and a block kept above the rest
    // keeps it from giving them back to the system.
    std::free(std::malloc(8u << 20));
    std::vector<void*> blocks;
    for (int i = 0; i < 120; ++i) {
      const std::size_t size = 64u << (i % 15);
      blocks.push_back(std::malloc(size));
      if (blocks.back()) std::memset(blocks.back(), fills[round], size);
    }
    void* above = std::malloc(64);
    for (void* b : blocks) std::free(b);
    DrawList list;
    for (int i = 0; i < 6; ++i) {
      DrawItem d;
      d.kind = DrawItem::Kind::Picture;
      d.art = MakeArt("slot outline", svg);  // a new picture: rasterised again
      d.x = 40.0f + 120.0f * float(i), d.y = 600, d.w = 88, d.h = 88;
      list.items.push_back(d);
    }
    const PixelImage img = Snapshot(*r, list, "outline.png");
    std::free(above);
    if (round == 0)
      first = img.rgba;
    else
      EXPECT_TRUE(img.rgba == first) << "the outline differs from the first one drawn";
  }
}

TEST(RenderErrors, MissingFontNamesThePackage) {
  std::string error;
  EXPECT_FALSE(SdlDraw::Create(nullptr, error, FontFile{"/nonexistent/fonts/game.ttf", 0}));
  EXPECT_NE(error.find("fonts-wqy-microhei"), std::string::npos) << error;
  EXPECT_NE(error.find("/nonexistent/fonts/game.ttf"), std::string::npos) << error;

  // The font search itself finds a file with every glyph the game needs.
  error.clear();
  EXPECT_FALSE(FindGameFont(error).path.empty()) << error;

  auto r = MakeRenderer();
  ASSERT_TRUE(r);
  EXPECT_FALSE(r->SavePNG(TempPath("never_drawn.png"), error));  // nothing drawn yet
  r->Draw(DrawList{});
  EXPECT_FALSE(r->SavePNG("/nonexistent/dir/frame.png", error));
  EXPECT_NE(error.find("/nonexistent/dir/frame.png"), std::string::npos) << error;
}

TEST(HeadlessServices, HostRecordsUrlsAndKeepsTheLanguage) {
  Engine e(MakeHeadlessServices(3, "Polish"));
  EXPECT_EQ(e.host().Language(), "Polish");
  e.host().OpenURL("https://example.org/privacy");
  auto* host = dynamic_cast<HeadlessHost*>(&e.host());
  ASSERT_TRUE(host);
  EXPECT_EQ(host->openedUrls, std::vector<std::string>{"https://example.org/privacy"});
  EXPECT_TRUE(dynamic_cast<RecordingAudio*>(&e.audio()));
  e.prefs().SetInt("k", 4);
  EXPECT_EQ(e.prefs().GetInt("k"), 4);
}

}  // namespace
}  // namespace fr
