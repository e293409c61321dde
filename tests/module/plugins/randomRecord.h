#pragma once
// Random parameter records for an object, drawn from its own description: every numeric parameter
// the description shows (so parameters and limits added later are drawn too), near the value a new
// object carries or anywhere between its limits (in some records every drawn value is), always within
// the description's limits, with a small share of values no editor
// would let through (zero, negative, huge, infinite, NaN, outside the limits, stray choice items)
// since a stored scene can carry anything. The numbers come from the engine's raw output through
// our own arithmetic, so a seed draws the same records with every standard library.
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "host/host.h"

class RandomSource {
 public:
  explicit RandomSource(std::uint64_t seed) : engine_(seed) {}
  // In [0, 1).
  double Unit();
  // In [a, b).
  double Between(double a, double b) { return a + (b - a) * Unit(); }
  // In 0..n-1 (n > 0).
  std::uint64_t Below(std::uint64_t n);
  bool Chance(double p) { return Unit() < p; }

 private:
  std::mt19937_64 engine_;
};

// The seed of one run: every run draws from its own engine, so a run can be repeated alone.
std::uint64_t RunSeed(std::uint64_t seed, std::uint64_t salt, std::uint64_t run);

// One numeric parameter of a description with what a new object carries.
struct RandomParam {
  Int32 id = 0;
  std::string symbol;
  std::string type;  // REAL LONG BOOL CYCLE VECTOR
  GeData initial;
  bool hasMin = false;
  bool hasMax = false;
  double min = 0.0;  // of all parts
  double max = 0.0;
  double partMin[3] = {0.0, 0.0, 0.0};  // each part's own (a VECTOR's), else min and max
  double partMax[3] = {0.0, 0.0, 0.0};
  std::vector<Int32> items;  // a choice's items
};

// The numeric parameters of a loaded description with their values in a new object's container.
std::vector<RandomParam> NumericParams(const Description& description, const BaseContainer& initial);

struct RecordValue {
  const RandomParam* param;
  GeData value;
  const char* how;  // "default", "near" or "hostile"
};

struct RandomRecord {
  std::vector<RecordValue> values;
  // Writes every value into bc as a stored scene would carry it (no validation message).
  void ApplyTo(BaseContainer& bc) const;
  // One line per value that differs from the default, then how many kept it.
  std::string Text() const;
  // True when a value is one that no editor lets through.
  bool Hostile() const;
};

// How far a record strays: the share of parameters drawn, how far they move from the default and
// how likely a choice or a switch is changed; chosen per record so some records stay close to the
// defaults (and build) while others move much.
RandomRecord DrawRecord(const std::vector<RandomParam>& params, RandomSource& random);

// The value as text (numbers with all their digits; a vector as x,y,z).
std::string ValueText(const GeData& value);
