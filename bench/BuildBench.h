// The first build of the main window in this process, timed once before the benchmarks.
#pragma once

namespace bench {

void MeasureFirstBuild();

} // namespace bench
