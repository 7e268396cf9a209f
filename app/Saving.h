// Keeping what the window shows: a picture of the frame and the traces' data. Where they go
// is the system's business (a folder of the user's on Linux, a Save As dialog on Windows, a
// download in the browser), so the window asks whoever runs it, through ISaver, and shows the
// outcome for a few seconds.
#pragma once

#include <string>
#include <string_view>

namespace app {

struct TSaveOutcome {
    enum class TState { Saved, Cancelled, Failed };
    TState State = TState::Cancelled;
    std::string Where;  // when saved: where it went, as the user knows it (a path, a file name)
    std::string Reason; // when it failed: why, in words the user understands
};

class ISaver {
public:
    virtual ~ISaver() = default;
    // The frame as the window shows it now (at its scale), as a PNG file.
    virtual TSaveOutcome SavePicture() = 0;
    // The traces' table (app::TracesCsv), as a CSV file.
    virtual TSaveOutcome SaveData(std::string_view csv) = 0;
};

} // namespace app
