// Counts the allocations made while counting is switched on, for benchmarks that must allocate nothing.
#pragma once

class AllocationCounter {
public:
    static void Reset();
    static void SetCounting(bool on);
    static long count();
};
