#pragma once
// The values a parameter is tried with, sorted and without repeats: multiples of its default and
// plain values around zero; angles over a grid of degrees; counts over small and large integers.
#include <vector>

#include "describedParams.h"

std::vector<Float> SampleValues(const DescribedParam& p, Float def);

// Values spread evenly from min to max, both included, that check a range: every count where there
// are at most 101 of them, else 401 values: a pair of faces may pass through each other over a
// window of a hundredth of the range only.
std::vector<Float> EvenlyBetween(const DescribedParam& p, Float min, Float max);
