#pragma once
// Makes the pages that the C heap has grown by since the last call present in one request. Each
// page's first touch otherwise costs a fault of its own, and a virtual machine makes those faults
// many times dearer than the one request; the allocator calls this as it hands out a block.
void PrefaultHeapGrowth();
