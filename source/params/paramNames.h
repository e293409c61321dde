#pragma once
// The head's parameters as a person knows them: the symbol and the English label the attribute
// editor shows. A message names a parameter by both, so it can be found by either.
#include <string>

#include "paramTable.h"

// Parameters that several fields make up (the head size, one Vector of three fields), by id.
struct CompositeParam {
  Int32 id;
  const char* symbol;
  const char* label;
};
inline constexpr CompositeParam kCompositeParams[] = {{1000, "OHEAD_HEAD_SIZE", "Head size (width, height, depth)"}};

// The field row of the head parameter id (the first of a composite's rows), or null.
const FieldRow* FindHeadField(Int32 id);

// SYMBOL ("Label") of the head parameter id; the id alone for one the tables do not hold.
std::string HeadParamName(Int32 id);
