#pragma once
// Adding and deleting points of a point object; part of PtObjBaseOperator.
template <typename T>
class PtObjPointEditing {
 protected:
  PtObjPointEditing() = default;
  ~PtObjPointEditing() = default;
};
