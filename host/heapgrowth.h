#pragma once
// How the host keeps the C heap: grown pages made present at once, and a heap that does not shrink
// and grow again on every rebuild.

// Makes the pages that the C heap has grown by since the last call present in one request. Each
// page's first touch otherwise costs a fault of its own, and a virtual machine makes those faults
// many times dearer than the one request; the allocator calls this as it hands out a block.
void PrefaultHeapGrowth();

// Sets the C heap's thresholds once, where its own adaptive rule would end up after freeing its
// largest blocks: blocks up to kHeapMapThreshold come from the heap instead of pages mapped for
// each, and the heap gives memory back only when more than kHeapTrimThreshold lies free at its top.
// A generator's new mesh is built beside the old one and the old one is freed after it, so with the
// starting thresholds every rebuild handed a mesh's worth of pages back and faulted them in again
// (each hand-back flushes the address translations of the process). The allocator calls this
// before its first block.
void HoldHeapSteady();

inline constexpr int kHeapMapThreshold = 32 << 20;
inline constexpr int kHeapTrimThreshold = 2 * kHeapMapThreshold;
