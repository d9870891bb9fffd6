#pragma once

// Counts heap allocations (operator new) between Start and Stop; the replaced operators live in their own
// file so no caller inlines them.
struct AllocationCounter {
    static void Start();
    static long long Stop();  // allocations since Start
};
