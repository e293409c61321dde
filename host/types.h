/*
 * Fixed-width names for the host's integer, floating and character types, plus HOST_API, which
 * exports a symbol from the shared library.
 */
#pragma once
// Basic value types of the host interface.
#include <cstddef>
#include <cstdint>

using Int32 = std::int32_t;
using UInt32 = std::uint32_t;
using Int64 = std::int64_t;
using UInt64 = std::uint64_t;
using Int = std::int64_t;
using UInt = std::uint64_t;
using Float = double;
using Float32 = float;
using Float64 = double;
using Bool = bool;
using Char = char;
using UChar = unsigned char;

#if defined(_WIN32)
// Windows exports through dllexport; other platforms give the symbol default visibility.
#define HOST_API __declspec(dllexport)
#else
#define HOST_API __attribute__((visibility("default")))
#endif
