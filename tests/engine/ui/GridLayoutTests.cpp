/*
 * Checks where GridLayoutGroup puts five cells under each constraint and alignment, and how many
 * columns fit as the box widens. The same cells are laid out again for every case, so SetLayout
 * runs after the fields change and before any rectangle is read.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/GridLayoutGroup.h"

using namespace engine;
using enginetest::NearRect;
using enginetest::UiTest;

namespace {

TEST_F(UiTest, GridLayoutPlacesCellsRowByRow) {
  GameObject& canvas = MakeCanvas();
  RectTransform& box = MakeElement("Grid", canvas, {0, 0}, {100, 50}, {300, 400});
  auto& grid = box.gameObject().AddComponent<GridLayoutGroup>();
  grid.cellSize = {100, 60};
  grid.spacing = {10, 20};
  // Takes 10 from the width and 10 from the height, leaving 290 by 390 with its corner at (105,
  // 60).
  grid.padding = {5, 5, 10, 0};
  std::vector<RectTransform*> cells;
  for (int i = 0; i < 5; ++i) cells.push_back(&MakeElement("Cell" + std::to_string(i), box.gameObject(), {}, {}, {}));
  cells[1]->pivot = {1, 1};  // pivots are kept; the cell lands in the same place
  MakeElement("Hidden", box.gameObject(), {}, {}, {}).gameObject().SetActive(false);

  struct Case {
    const char* name;
    GridLayoutGroup::Constraint constraint;
    int count;
    Vector2 alignment;
    int cols;
  };
  using C = GridLayoutGroup::Constraint;
  // 300 wide less 10 of padding holds 2 cells of 100 with 10 between (3 need 320).
  for (const Case& c :
       {Case{"flexible", C::Flexible, 0, {0, 0}, 2}, Case{"three columns", C::FixedColumnCount, 3, {0, 0}, 3},
        Case{"two rows", C::FixedRowCount, 2, {0, 0}, 3}, Case{"centred", C::Flexible, 0, {0.5f, 0.5f}, 2}}) {
    SCOPED_TRACE(c.name);
    grid.constraint = c.constraint;
    grid.constraintCount = c.count;
    grid.childAlignment = c.alignment;
    grid.SetLayout();
    // Rounds up so a part-filled last row counts: 5 cells in 2 columns make 3 rows, in 3 columns
    // 2.
    int rows = (5 + c.cols - 1) / c.cols;
    float usedW = c.cols * 100.0f + (c.cols - 1) * 10.0f, usedH = rows * 60.0f + (rows - 1) * 20.0f;
    // Alignment shares out the space left over. Centred, 2 columns use 210 of 290 and 3 rows 220
    // of 390, so the first cell starts at (145, 145).
    float x0 = 100 + 5 + (290 - usedW) * c.alignment.x, y0 = 50 + 10 + (390 - usedH) * c.alignment.y;
    for (int i = 0; i < 5; ++i)
      EXPECT_TRUE(NearRect(cells[static_cast<size_t>(i)]->canvasRect(),
                           {x0 + (i % c.cols) * 110.0f, y0 + (i / c.cols) * 80.0f, 100, 60}))
          << "cell " << i;
  }
  // The last case left the constraint flexible, so the count here depends on width alone.
  EXPECT_EQ(grid.ColumnCount(5), 2);
  // Less padding this is 319, one short of the 320 that 3 columns need; 330 fits them exactly.
  box.SetSize({329, 400});
  EXPECT_EQ(grid.ColumnCount(5), 2);
  box.SetSize({330, 400});
  EXPECT_EQ(grid.ColumnCount(5), 3);
}

}  // namespace
