// Replaces the global allocation functions of the test program that links it with counting
// ones, so that a test can show that a stretch of code allocates nothing.
#pragma once

namespace testsupport {

// Allocations made through operator new since the program started.
long AllocationCount();

} // namespace testsupport
