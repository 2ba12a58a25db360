#pragma once

// Seconds on the kernel's monotonic clock, which no step of the wall clock
// moves, and of the calling thread's CPU time.
double monotonicSeconds();
double threadCpuSeconds();

// The tick of the kernel's coarse monotonic clock, which the counting loop
// reads, in seconds; 0 where the kernel does not say.
double coarseClockTickSeconds();
