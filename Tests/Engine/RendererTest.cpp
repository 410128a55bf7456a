// Scenes drawn through a real GL context. With VANTOREL_SHOTS set to a folder, each test leaves its last picture there.

#include "Engine/render/Renderer.h"

#include <cstdlib>

#include "Engine/render/ClippingNode.h"
#include "Engine/render/MotionStreak.h"
#include "Engine/render/Surface.h"
#include "Engine/skeleton/SkeletonAnimation.h"
#include "Engine/widgets/Menu.h"
#include "Engine/widgets/NineSlice.h"
#include "Engine/widgets/ProgressBar.h"
#include "Engine/widgets/TableView.h"
#include "Tests/Engine/EngineStage.h"

using namespace engine;

namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};
constexpr Color kSky{90, 150, 210};
constexpr std::string_view kFont = "TitanOne-Regular.ttf";

// Turns a colour into text, so that a failed probe prints something like #ff0000. Alpha is left
// out.
std::string hex(Color color) {
    return fmt::format("#{:02x}{:02x}{:02x}", color.r, color.g, color.b);
}

Label* outlined(std::string_view text, float size) {
    Label* label = Label::create(text, kFont, size);
    label->enableStroke(kBlack, 3);
    label->enableShadow({3, 3}, 255, 1);
    return label;
}

// Draws the stage and looks at the result. A test calls draw(), which fills the shot, and then
// asks for colours at points in window units, so the same points serve for every scale of the
// viewport.
class Drawing : public EngineStage {
protected:
    struct Probe {
        const char* what;
        Vec2 at;
        Color color;
    };

    // A fatal assertion ends only the function it stands in, and GoogleTest skips the test body
    // when it fails here. Without a surface there is no context for the renderer to work in.
    void SetUp() override {
        ASSERT_NE(surface, nullptr);
        renderer.emplace();
    }

    // Runs after a failed test too, so its picture is still saved. Every test of this fixture must
    // also end without a reported problem.
    void TearDown() override {
        const char* name = testing::UnitTest::GetInstance()->current_test_info()->name();
        if (const char* folder = std::getenv("VANTOREL_SHOTS")) shot.savePng(fmt::format("{}/{}.png", folder, name));
        EXPECT_EQ(sandbox.problems(), std::vector<std::string>{});
    }

    void draw(float windowScale = 1) {
        // The surface is twice the window's size, so a scale above 2 would not fit on it.
        const Rect viewport{{}, windowSize() * windowScale};
        DrawList list;
        director::buildFrame(list);
        renderer->draw(list, viewport);
        shot = renderer->capture(viewport);
    }

    // Window points count upwards from the bottom, picture rows downwards from the top. In a shot
    // at scale 2, the point {30, 1080} is read from column 60 and row height - 1 - 2160.
    Color colorAt(Vec2 point) const {
        const Vec2 at = point * (static_cast<float>(shot.width) / windowSize().width);
        const std::uint8_t* pixel = shot.at(static_cast<int>(at.x), shot.height - 1 - static_cast<int>(at.y));
        return {pixel[0], pixel[1], pixel[2]};
    }

    void expectColors(const std::vector<Probe>& probes) const {
        for (const Probe& probe : probes) EXPECT_EQ(hex(colorAt(probe.at)), hex(probe.color)) << probe.what;
    }

    // Counts samples, not pixels: steps of half a unit give four for each square unit, so a fully
    // matching box of 10 by 10 yields 400 at any window scale.
    int count(Color color, Rect box) const {
        int found = 0;
        for (float y = box.minY(); y < box.maxY(); y += 0.5f) {
            for (float x = box.minX(); x < box.maxX(); x += 0.5f) found += colorAt({x, y}) == color;
        }
        return found;
    }

    /// Writes a square picture in two halves, and returns its name.
    std::string square(int side, Color left, Color right) {
        Image image{side, side};
        for (int index = 0; index < side * side; ++index) {
            // An odd side gives the right half the extra column: 65 splits into 32 and 33.
            const Color color = index % side < side / 2 ? left : right;
            image.pixels.insert(image.pixels.end(), {color.r, color.g, color.b, color.a});
        }
        // Numbering keeps the files of one test apart, even when their colours are the same.
        const std::string name = fmt::format("{}.png", ++squares);
        image.savePng(sandbox.path() / name);
        return name;
    }

    // Declared before the renderer and therefore destroyed after it, so the context outlasts what
    // was made in it.
    std::unique_ptr<Surface> surface = Surface::offscreen(windowSize() * 2);
    std::optional<Renderer> renderer;
    Image shot;
    int squares = 0;
};

/// Rows of 100 by 60 that are red where their mask, the left half of a picture, lets it through.
struct MaskedRows : TableViewDataSource {
    explicit MaskedRows(std::string maskPicture) : mask(std::move(maskPicture)) {}

    int numberOfCellsInTableView(TableView*) override { return 5; }
    Size tableCellSizeForIndex(TableView*, int) override { return {100, 60}; }
    TableViewCell* tableCellAtIndex(TableView*, int) override {
        auto* cell = TableViewCell::create();
        auto* clip = cell->add(ClippingNode::create(Sprite::create(mask)), {30, 30});
        // At threshold 0 the white half of the mask lets the fill through and the clear half does
        // not.
        clip->setAlphaThreshold(0);
        // The fill starts well outside the mask, so only the mask decides where red shows.
        clip->add(LayerColor::create(kRed), {-100, -100});
        return cell;
    }

    std::string mask;
};

TEST_F(Drawing, GalleryOfEveryKindOfNode) {
    scene->addChild(LayerColor::create(kSky));
    const std::string halves = square(60, kRed, kBlue);
    scene->add(Sprite::create(halves), {50, 1080});
    scene->add(Sprite::create(halves), {130, 1080})->setFlippedX(true);
    scene->add(Sprite::create(halves), {210, 1080})->setRotation(90);
    scene->add(Sprite::create(square(60, kWhite, kClear)), {290, 1080})->setColor(kGreen);
    // Black at an alpha of 51/255 = 0.2 leaves 0.8 of the sky: {90, 150, 210} becomes {72, 120,
    // 168}.
    scene->add(LayerColor::create({0, 0, 0, 51}, {60, 60}), {340, 1050});
    // The bar spans 420 to 480, and 75 percent of 60 ends it at 465, between the probes at 460 and
    // 470.
    scene->add(ProgressBar::create(Sprite::create(halves)), {450, 1080})->setPercentage(75);
    // The sprite added next overlaps this fill from 510 to 540 and would cover it by order alone.
    scene->add(LayerColor::create(kGreen, {40, 40}), {500, 1060})->setGlobalZOrder(1);
    scene->add(Sprite::create(halves), {540, 1080});

    scene->add(NineSlice::create(halves), {150, 990})->setContentSize({260, 80});
    scene->add(NineSlice::create("info-box.png"), {460, 990})->setContentSize({300, 80});
    scene->add(Label::create("A plain notice", "Arial", 28), {460, 990});

    MaskedRows rows(square(50, kWhite, kClear));
    // The view spans 770 to 920, so with rows of 60 from the top it shows two whole rows and half
    // of the third, which is cut at 770.
    auto* table = scene->add(TableView::create(&rows, {100, 150}), {20, 770});
    table->reloadData();
    auto* streak = scene->add(MotionStreak::create(0.3f, 1, 50, kWhite, "streak.png"), {150, 850});
    // After 0.4 seconds the head is at 150 + 360 = 510. The trail lasts 0.3 seconds, so it reaches
    // back to about 240: 180 has faded and 470 has not.
    streak->runAction(actions::moveBy(1, {900, 0}));
    auto* queen = scene->add(SkeletonAnimation::create("ice_queen.json", "ice_queen.atlas", 0.3f), {130, 620});
    queen->setAnimation(1, "idle", true);
    scene->add(SkeletonAnimation::create("skeleton.json", "skeleton.atlas", 0.4f), {360, 620});
    scene->add(Sprite::create("Items/y-0.png"), {560, 620});

    Label* title = scene->add(Label::create("Sweet!", kFont, 100), {320, 410});
    title->enableStroke(kBlue, 10);
    title->enableShadow({10, 10}, 255, 10);
    title->setColor(kGreen);
    scene->add(outlined("Уровень 12 пройден! Größe", 35), {320, 300});
    scene->add(outlined("레벨 12 완료! レベル達成", 35), {320, 245});
    Label* wrapped = scene->add(outlined("Match three or more pieces to clear them from the board.", 23), {170, 130});
    wrapped->setDimensions({280, 0});
    wrapped->setAlignment(TextAlign::Left);
    scene->add(Menu::create({MenuItemLabel::create(outlined("Play", 45), nullptr)}), {480, 130});
    Sandbox::run(0.4);

    // Covers the surface's full size, a fractional reduction and the plain window size. The last
    // one is what stays in the shot.
    for (const float windowScale : {2.f, 0.6f, 1.f}) {
        SCOPED_TRACE(windowScale);
        draw(windowScale);
        expectColors({{"sprite", {30, 1080}, kRed},
                      {"flipped", {110, 1080}, kBlue},
                      {"turned clockwise", {210, 1100}, kRed},
                      {"tinted", {270, 1080}, kGreen},
                      {"clear half", {310, 1080}, kSky},
                      {"translucent fill", {370, 1080}, {72, 120, 168}},
                      {"bar", {460, 1080}, kBlue},
                      {"beyond the bar", {470, 1080}, kSky},
                      {"global z", {520, 1080}, kGreen},
                      {"nine-slice", {275, 955}, kBlue},
                      {"masked row", {35, 830}, kRed},
                      {"beside its mask", {65, 830}, kSky},
                      {"row cut by the view", {35, 775}, kRed},
                      {"below the view", {35, 765}, kSky},
                      {"faded streak", {180, 850}, kSky}});
        EXPECT_NE(colorAt({470, 850}), kSky);
        EXPECT_NE(colorAt(queen->getPosition()), kSky);
        // 20000 samples are 5000 square units. Both the letters and their stroke must cover that
        // much of the title's box.
        EXPECT_GT(count(kGreen, title->getWindowBox()), 20000);
        EXPECT_GT(count(kBlue, title->getWindowBox()), 20000);
    }
}

TEST_F(Drawing, MasksNestInvertAndLeaveNoTraceForTheNext) {
    // Builds a stencil from clear boxes, 100 high, at the given left edges. They are fully
    // transparent, so it is their shape that masks, not their colour.
    const auto boxes = [](std::initializer_list<float> lefts, float width) {
        Node* stencil = Node::create();
        for (const float left : lefts) stencil->add(LayerColor::create(kClear, {width, 100}), {left, 0});
        return stencil;
    };
    auto* outer = scene->add(ClippingNode::create(boxes({0, 200}, 100)), {});
    auto* inner = outer->add(ClippingNode::create(boxes({50}, 200)), {});
    // The outer mask covers 0 to 100 and 200 to 300, the inner one 50 to 250. Inverting the inner
    // one leaves red from 0 to 50 and from 250 to 300.
    inner->setInverted(true);
    inner->addChild(LayerColor::create(kRed));
    scene->add(ClippingNode::create(boxes({0, 400}, 20)), {})->addChild(LayerColor::create(kBlue));
    // An empty stencil must let nothing through; otherwise this green, drawn last, would cover the
    // other probes.
    scene->add(ClippingNode::create(Node::create()), {})->addChild(LayerColor::create(kGreen));

    draw();
    expectColors({{"second mask", {10, 50}, kBlue},
                  {"outer only", {35, 50}, kRed},
                  {"outer and inner", {75, 50}, kBlack},
                  {"inner only", {150, 50}, kBlack},
                  {"outer only", {275, 50}, kRed},
                  {"neither", {350, 50}, kBlack}});
}

TEST_F(Drawing, TilesMeetWithoutSeamsOrBleedingAndShareOneCallWithTextsAndFills) {
    Node* board = scene->add(Node::create(), {});
    // The red picture is never put on the board, so red seeping into a green tile shows up as
    // missing green.
    const std::array pictures{square(65, kGreen, kGreen), square(65, kRed, kRed), square(65, kGreen, kGreen)};
    for (int cell = 0; cell < 81; ++cell) {
        scene->add(Sprite::create(pictures[1]), {300, 900});  // The tiles' neighbour in the shared texture.
        // The picture index alternates between 0 and 2, skipping the red one. The cells fill nine
        // columns by nine rows, 65 apart, from 27.5 to 612.5 before the shift.
        board->add(Sprite::create(pictures[cell % 2 * 2]), {60 + cell % 9 * 65, 60 + cell / 9 * 65});
        scene->add(outlined(std::to_string(cell), 20), {300, 800});
        scene->add(LayerColor::create(kBlue, {9, 9}), {300, 700});
    }
    // Fractional scales and shifts put the tiles' edges between pixels, where seams would show.
    for (const float windowScale : {1.f, 0.617f, 1.33f}) {
        for (const float shift : {0.f, 0.5f, 0.27f}) {
            board->setPosition({shift, shift});
            draw(windowScale);
            // The box starts at 40 and is 560 wide and high, which stays inside the board at each
            // shift. At two samples a unit that makes 1120 a side.
            EXPECT_EQ(count(kGreen, {{40, 40}, {560, 560}}), 1120 * 1120) << windowScale << " " << shift;
        }
    }
    // Sprites, texts and fills alternate in the scene, so a single call is possible only if they
    // share their texture and state.
    EXPECT_EQ(renderer->drawCalls(), 1);
}

TEST_F(Drawing, WhatCannotBeSeenIsNeverUploaded) {
    scene->add(Sprite::create("bg-common.jpg"), windowSize().center());
    scene->add(Sprite::create("gameBg.jpg"), windowSize().center());
    scene->add(Sprite::create("bg-mission.jpg"), windowSize().center())->setOpacity(0);
    scene->add(Sprite::create("bg-mission.jpg"), {-400, 0});
    draw();
    EXPECT_EQ(renderer->drawCalls(), 1);
    // Only gameBg.jpg counts, at four bytes a pixel: the first picture is hidden behind it, the
    // third is transparent and the last lies outside the window.
    EXPECT_EQ(renderer->textureBytes(), 640 * 1136 * 4);
}

TEST_F(Drawing, EndlessNewPicturesNeitherGrowMemoryNorDisturbThoseThatStay) {
    scene->add(outlined("Stays", 40), {320, 1000});
    Label* counter = scene->add(Label::create("", kFont, 150), {320, 800});
    Sprite* photo = scene->add(Sprite::create("gameBg.jpg"), {320, 0});
    const auto showRound = [&](int round) {
        counter->setString(std::to_string(1000 + round));
        // An uncached load makes a new texture each time, even though the file is the same.
        if (round % 10 == 0) photo->setFrame(SpriteFrame::ofTexture(Texture::loadUncached("gameBg.jpg")));
        draw();
    };
    showRound(0);
    const Image first = shot;
    const std::size_t firstBytes = renderer->textureBytes();
    for (int round = 1; round < 120; ++round) showRound(round);
    // Returning to the first round's text and picture makes the two shots comparable.
    showRound(0);
    // The rounds after the first load the photo 12 more times, at 640 * 1136 * 4 = 2,908,160 bytes
    // each. The allowance of 8,388,608 has room for two of those but not three, so old ones must
    // be let go.
    EXPECT_LE(renderer->textureBytes(), firstBytes + (8 << 20));
    EXPECT_TRUE(std::equal(shot.pixels.begin(), shot.pixels.end(), first.pixels.begin(),
                           [](int one, int other) { return std::abs(one - other) <= 1; }));
}

}  // namespace
