#pragma once
// The values a parameter is tried with, sorted and without repeats: multiples of its default and
// plain values around zero; angles over a grid of degrees; counts over small and large integers.
#include <vector>

#include "describedParams.h"

std::vector<Float> SampleValues(const DescribedParam& p, Float def);
