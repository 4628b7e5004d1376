#pragma once
// Children in a grid of cellSize cells with `spacing`, filled from startCorner along startAxis; the
// number of columns (or rows) is fixed by constraintCount or follows from the rectangle. Every child is
// anchored top-left and sized to the cell.
#include "engine/ui/LayoutGroup.h"

namespace engine {

class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
  enum class Axis { Horizontal = 0, Vertical = 1 };
  enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

  Corner startCorner = Corner::UpperLeft;
  Axis startAxis = Axis::Horizontal;
  Vector2 cellSize{100, 100};
  Vector2 spacing{0, 0};
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
  void SetLayoutVertical() override { SetCellsAlongAxis(1); }

  YELVO_FIELDS(GridLayoutGroup, LayoutGroup, startCorner, startAxis, cellSize, spacing, constraint, constraintCount)

 protected:
  void AppendSettings(std::vector<double>& out) const override;

 private:
  void SetCellsAlongAxis(int axis);
};

}  // namespace engine
