#pragma once
// Counts every call of the global operator new in the process (benchmarks only).
namespace bench {
long AllocationCount();
}
