#pragma once

// Seconds on the kernel's monotonic clock, which no step of the wall clock
// moves, and of the calling thread's CPU time.
double monotonicSeconds();
double threadCpuSeconds();
