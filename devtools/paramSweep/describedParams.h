#pragma once
// The numeric parameters an object's description file lists: REAL and LONG entries, and each
// component of a VECTOR entry, with what the sweep needs to know about them.
#include <optional>
#include <string>
#include <vector>

#include "host/types.h"

struct DescribedParam {
  std::string type;  // "REAL", "LONG" or "VECTOR"
  Int32 id;
  std::string symbol;
  Int32 component;     // 0..2 for a VECTOR component, else -1
  Bool degrees;        // shown in degrees, held in radians
  std::optional<Float> min;  // the limits the entry has (a part's own), as the description holds them
  std::optional<Float> max;
};

// True when p has both limits with room between them.
Bool HasRange(const DescribedParam& p);

// Every numeric entry of the description file at path, in file order; empty when it cannot be read.
std::vector<DescribedParam> ReadDescribedParams(const std::string& path);

// "symbol" or "symbol.x" for a component.
std::string ParamLabel(const DescribedParam& p);

// v as the user reads it (degrees for an angle), to six significant digits.
std::string Shown(const DescribedParam& p, Float v);
