/*
 * Checks the list of operations a Canvas records as it is drawn on, the current position the calls
 * leave behind, and the notice it gives of changes. Each test starts with a fresh canvas and makes
 * a few calls before looking at the result.
 */
#include "frame/core/canvas.h"

#include <gtest/gtest.h>

namespace frame {
namespace {

TEST(CanvasTest, PSetMovesTheCurrentPositionAndPrintWritesThere) {
  Canvas canvas;
  canvas.PSet(-1, 2, 0x00C0FFFF);
  canvas.Print(" 20 ");
  ASSERT_EQ(canvas.operations().size(), 2u);
  EXPECT_EQ(std::get<PointOp>(canvas.operations()[0]), (PointOp{-1, 2, 0x00C0FFFF}));
  EXPECT_EQ(std::get<TextOp>(canvas.operations()[1]), (TextOp{-1, 2, " 20 "}));
}

TEST(CanvasTest, ClsErasesTheDrawingButKeepsTheScale) {
  Canvas canvas;
  canvas.Scale(-1, -5, 15, 30);
  canvas.Line(0.5f, 25, 15, 25, 0);
  canvas.FilledBox(7, 23, 1, 2, 0x000000FF);
  canvas.Cls();
  ASSERT_EQ(canvas.operations().size(), 1u);
  EXPECT_EQ(std::get<ScaleOp>(canvas.operations()[0]), (ScaleOp{-1, -5, 15, 30}));
  // The position goes back to 0, 0, not to the scale's corner at -1, -5.
  EXPECT_EQ(canvas.CurrentX(), 0);
  EXPECT_EQ(canvas.CurrentY(), 0);
}

TEST(CanvasTest, ClsBeforeAnyScaleLeavesNothing) {
  Canvas canvas;
  canvas.PSet(1, 1, 0);
  canvas.Cls();
  EXPECT_TRUE(canvas.operations().empty());
}

TEST(CanvasTest, BoxKeepsItsRelativeCornerAsGiven) {
  Canvas canvas;
  canvas.FilledBox(1, 220, 4, -312.5f, 0x000000C0);
  EXPECT_EQ(std::get<BoxOp>(canvas.operations()[0]), (BoxOp{1, 220, 4, -312.5f, 0x000000C0}));
  // The position ends at the box's opposite corner: 1 + 4 and 220 - 312.5.
  EXPECT_EQ(canvas.CurrentX(), 5);
  EXPECT_EQ(canvas.CurrentY(), -92.5f);
}

TEST(CanvasTest, EveryChangeIsAnnounced) {
  Canvas canvas;
  int changes = 0;
  canvas.onChange([&] { ++changes; });
  canvas.Scale(0, 0, 18, 220);
  canvas.Cls();
  canvas.PSet(0, 0, 0);
  EXPECT_EQ(changes, 3);
}

}  // namespace
}  // namespace frame
