/*
 * Drives a BlockEditor directly, without a widget: a page and its blocks go in through SetPage, a
 * mode may follow, and Press, Move and Release play the pointer in image pixels. The block list is
 * then compared exactly, along with the return values, which tell whether the call changed the
 * stored blocks. Adding takes effect at the release, removing at the press, while moving and
 * resizing already show in the list during the drag.
 */
#include <recognition/BlockEditor.h>

#include <gtest/gtest.h>

#include "BlockRectPrinting.h"

namespace recognition {
namespace {

const QSize kPage(400, 300);
constexpr double kReach = 4;

// The last Move stops halfway, so the end point reaches the editor through Release alone; an
// editor that merely stored the last moved frame would fail here.
std::vector<BlockRect> Drag(BlockEditor& editor, QPointF from, QPointF to)
{
    editor.Press(from, kReach);
    editor.Move((from + to) / 2);
    editor.Release(to);
    return editor.Blocks();
}

TEST(BlockEditorAdd, DragsAddAClampedBlockOrNothing)
{
    const BlockRect existing{10, 10, 20, 20};
    // Corners are sorted, cut to the page and rounded down, so 30.9 becomes 30. A drag from x 450
    // to 500 has both ends cut to 400, which leaves no width and adds nothing.
    struct Case {
        const char* name;
        QPointF from, to;
        std::optional<BlockRect> added;
    } cases[] = {
        {"reversed", {300, 200}, {100, 50}, BlockRect{100, 50, 300, 200}},
        {"ends beyond the lower right", {350, 250}, {500, 420}, BlockRect{350, 250, 400, 300}},
        {"starts left of and above", {-20, -10}, {50, 60}, BlockRect{0, 0, 50, 60}},
        {"starts right of and below", {450, 350}, {100, 50}, BlockRect{100, 50, 400, 300}},
        {"beyond the left and top edges", {120, 80}, {-30, -40}, BlockRect{0, 0, 120, 80}},
        {"fractions of pixels", {10.7, 20.2}, {30.9, 40.99}, BlockRect{10, 20, 30, 40}},
        {"a click", {100, 100}, {100, 100}, std::nullopt},
        {"vertical, no width", {100, 50}, {100, 200}, std::nullopt},
        {"horizontal, no height", {50, 100}, {200, 100}, std::nullopt},
        {"wholly right of the page", {450, 10}, {500, 50}, std::nullopt},
        {"wholly below the page", {10, 310}, {50, 330}, std::nullopt},
    };
    for (const Case& c : cases) {
        BlockEditor editor;
        editor.SetPage(kPage, {existing});
        editor.SetMode(BlockEditMode::Add);
        const auto blocks = Drag(editor, c.from, c.to);
        if (c.added) {
            // Has to stop the test on failure, since blocks[1] is read below.
            ASSERT_EQ(blocks.size(), 2u) << c.name;
            EXPECT_EQ(blocks[0], existing) << c.name;
            EXPECT_EQ(blocks[1], *c.added) << c.name;
        } else {
            EXPECT_EQ(blocks.size(), 1u) << c.name;
        }
        EXPECT_FALSE(editor.DrawnFrame()) << c.name;
    }
}

TEST(BlockEditorAdd, AddingStartsOnABlockToo_AndShowsTheFrameWhileDrawing)
{
    BlockEditor editor;
    editor.SetPage(kPage, {{50, 50, 150, 150}});
    editor.SetMode(BlockEditMode::Add);
    editor.Press({100, 100}, kReach);
    editor.Move({20, 30});
    // The pointer went up and left of the press at (100, 100), so the frame is already sorted
    // while it is being drawn.
    EXPECT_EQ(editor.DrawnFrame(), (BlockRect{20, 30, 100, 100}));
    EXPECT_EQ(editor.Blocks().size(), 1u) << "nothing is stored before the release";
    EXPECT_TRUE(editor.Release({20, 30}));
    EXPECT_EQ(editor.Blocks().back(), (BlockRect{20, 30, 100, 100}));
}

TEST(BlockEditorAdd, WithoutAPageNothingHappens)
{
    BlockEditor editor;
    editor.SetMode(BlockEditMode::Add);
    EXPECT_FALSE(editor.Press({10, 10}, kReach));
    EXPECT_FALSE(editor.Release({100, 100}));
    EXPECT_TRUE(editor.Blocks().empty());
    editor.SetMode(BlockEditMode::Remove);
    EXPECT_FALSE(editor.Press({10, 10}, kReach));
}

const std::vector<BlockRect> kFour{{0, 0, 100, 100}, {200, 0, 300, 100}, {50, 50, 150, 150}, {0, 200, 100, 300}};

TEST(BlockEditorRemove, RemovingBlockTwoMovesTheLaterOnesUp)
{
    BlockEditor editor;
    editor.SetPage(kPage, kFour);
    editor.SetMode(BlockEditMode::Remove);
    EXPECT_TRUE(editor.Press({250, 50}, kReach));
    // The press has already reported the removal; a second true here would count one click as two
    // edits.
    EXPECT_FALSE(editor.Release({250, 50}));
    EXPECT_EQ(editor.Blocks(), (std::vector<BlockRect>{kFour[0], kFour[2], kFour[3]}));
}

TEST(BlockEditorRemove, WhereBlocksOverlapTheLowestNumberGoes_AndAMissRemovesNothing)
{
    BlockEditor editor;
    editor.SetPage(kPage, kFour);
    editor.SetMode(BlockEditMode::Remove);
    EXPECT_TRUE(editor.Press({75, 75}, kReach));  // blocks 1 and 3 overlap here
    EXPECT_EQ(editor.Blocks(), (std::vector<BlockRect>{kFour[1], kFour[2], kFour[3]}));
    EXPECT_FALSE(editor.Press({390, 290}, kReach));
    // The reach of 4 pixels does not widen a block for removal: x 300 misses the block spanning
    // 200 to 300.
    EXPECT_FALSE(editor.Press({300, 50}, kReach)) << "a right edge is outside its block";
    EXPECT_EQ(editor.Blocks().size(), 3u);
}

struct GripCase {
    const char* name;
    QPointF press, to;
    BlockRect result;
};

// Sets no mode, so it relies on a new editor starting in the one that grabs blocks. Each case gets
// its own editor, as a drag changes the block the next case starts from. The release has to return
// false when the block ends where it began.
void ExpectDrags(const BlockRect& start, const std::vector<GripCase>& cases)
{
    for (const GripCase& c : cases) {
        BlockEditor editor;
        editor.SetPage(kPage, {start});
        editor.Press(c.press, kReach);
        editor.Move(c.to);
        EXPECT_EQ(editor.Blocks()[0], c.result) << c.name << " while dragging";
        EXPECT_EQ(editor.Release(c.to), c.result != start) << c.name;
        EXPECT_EQ(editor.Blocks()[0], c.result) << c.name;
    }
}

// The block shifts by the pointer's travel: (150, 120) to (170, 100) is +20, -20, giving 120, 80,
// 220, 130. At an edge the shift is cut short, not the block: far to the right, left becomes 400 -
// 100 = 300.
TEST(BlockEditorMove, AMovedBlockKeepsItsSizeAndStaysOnThePage)
{
    const BlockRect b{100, 100, 200, 150};
    ExpectDrags(b, {
        {"within the page", {150, 120}, {170, 100}, {120, 80, 220, 130}},
        {"past the left edge", {150, 120}, {0, 120}, {0, 100, 100, 150}},
        {"past the top edge", {150, 120}, {150, -50}, {100, 0, 200, 50}},
        {"past the right edge", {150, 120}, {900, 120}, {300, 100, 400, 150}},
        {"past the bottom edge", {150, 120}, {150, 999}, {100, 250, 200, 300}},
        {"past the lower left corner", {150, 120}, {-500, 500}, {0, 250, 100, 300}},
        {"back where it was", {150, 120}, {150, 120}, b},
    });
}

// The block is 404 wide on a page of 400, so its size cannot be kept in that direction and it is
// cut to 0..400. Its height of 152 fits and is kept, so it slides down to 0..152.
TEST(BlockEditorMove, ABlockReachingPastThePageIsPulledOntoIt)
{
    // Layout analysis leaves 2 pixels around each region, also at the page's edges.
    ExpectDrags({-2, -2, 402, 150}, {{"nudged", {200, 100}, {201, 100}, {0, 0, 400, 152}}});
}

// An edge dragged past its opposite stops one pixel short of it: the left edge pulled to 350 ends
// at 199 beside the right edge at 200. Corner presses are up to two pixels off, within the reach.
TEST(BlockEditorResize, EachGripMovesOnlyItsOwnEdgesAndStopsAtThePage)
{
    const BlockRect b{100, 100, 200, 150};
    ExpectDrags(b, {
        {"left edge", {100, 125}, {-50, 10}, {0, 100, 200, 150}},
        {"top edge", {150, 100}, {10, -50}, {100, 0, 200, 150}},
        {"right edge", {200, 125}, {999, 10}, {100, 100, 400, 150}},
        {"bottom edge", {150, 150}, {10, 999}, {100, 100, 200, 300}},
        {"top-left corner", {101, 99}, {-9, -9}, {0, 0, 200, 150}},
        {"top-right corner", {198, 102}, {999, -9}, {100, 0, 400, 150}},
        {"bottom-left corner", {102, 151}, {-9, 999}, {0, 100, 200, 300}},
        {"bottom-right corner", {200, 150}, {999, 999}, {100, 100, 400, 300}},
        {"right edge inwards", {200, 125}, {180, 125}, {100, 100, 180, 150}},
        {"left edge past the right one", {100, 125}, {350, 125}, {199, 100, 200, 150}},
        {"bottom edge past the top one", {150, 150}, {150, 20}, {100, 100, 200, 101}},
    });
}

// Grabbing picks the later block in an overlap, the opposite of removal. The index counts from 0,
// and -1 means nothing was hit.
TEST(BlockEditorResize, TheTopmostBlockIsGrabbedWhereTwoOverlap)
{
    BlockEditor editor;
    editor.SetPage(kPage, {{0, 0, 100, 100}, {50, 50, 150, 150}});
    const auto grip = editor.GripAt({75, 75}, kReach);
    EXPECT_EQ(grip.block, 1);
    EXPECT_EQ(grip.part, BlockGrip::Move);
    EXPECT_EQ(editor.GripAt({300, 300}, kReach).block, -1);
    // A reach wider than a thin block still tells its two edges apart.
    editor.SetPage(kPage, {{100, 100, 104, 200}});
    // Both edges are within reach, at 0.5 and 3.5 pixels, and the nearer one wins.
    EXPECT_EQ(editor.GripAt({100.5, 150}, kReach).part, BlockGrip::Left);
    EXPECT_EQ(editor.GripAt({103.5, 150}, kReach).part, BlockGrip::Right);
}

// At the start zoom a grip reaches about 20 image pixels: two lines 10
// pixels apart lie within reach of each other's edges.
TEST(BlockEditorResize, WhereGripsOfNeighboursOverlapTheNearestFrameIsGrabbed)
{
    constexpr double kZoomedOutReach = 22.5;
    BlockEditor editor;
    editor.SetPage(kPage, {{20, 20, 380, 100}, {20, 110, 380, 190}});
    // Distance decides, not the block under the pointer or the order in the list: y 104 is 4 from
    // the upper line's edge at 100 and 6 from the lower one's at 110, while y 107 is 7 and 3 away.
    // At y 60 both edges of the upper line are 40 away, beyond the reach, so the block itself is
    // grabbed.
    struct Case {
        QPointF at;
        int block;
        BlockGrip part;
    } cases[] = {
        {{200, 98}, 0, BlockGrip::Bottom},   // just inside the upper line's lower edge
        {{200, 104}, 0, BlockGrip::Bottom},  // in the gap, nearer the upper line
        {{200, 107}, 1, BlockGrip::Top},     // in the gap, nearer the lower line
        {{200, 113}, 1, BlockGrip::Top},
        {{200, 60}, 0, BlockGrip::Move},
        {{200, 150}, 1, BlockGrip::Move},
    };
    for (const Case& c : cases) {
        const auto grip = editor.GripAt(c.at, kZoomedOutReach);
        EXPECT_EQ(grip.block, c.block) << c.at.y();
        EXPECT_EQ(grip.part, c.part) << c.at.y();
    }
    editor.Press({200, 98}, kZoomedOutReach);
    // The edge keeps its distance from the pointer: a travel of -28 takes it from 100 to 72, not
    // to 70.
    editor.Move({200, 70});
    editor.Release({200, 70});
    EXPECT_EQ(editor.Blocks(), (std::vector<BlockRect>{{20, 20, 380, 72}, {20, 110, 380, 190}}))
        << "the upper line's edge moved, the lower line stayed";
}

}  // namespace
}  // namespace recognition
