// Saving on Windows: the system's Save As dialog, owned by the window, proposes a name with the
// date and time in the user's Documents folder (and then in the folder last saved into); the
// picture is the frame as the window shows it at that moment, at its scale, as a PNG; the data
// are the CSV's bytes as the window gives them. Each file is written whole or not at all
// (platform/win32/SaveFile.h).
#pragma once

#include "app/Saving.h"
#include "app/ShownFacts.h"

#include <string>
#include <string_view>

namespace platform {

class TWin32Window;

class TWin32Saver final : public app::ISaver {
public:
    // facts: the window's language, that of the dialog and of a failure's reason.
    TWin32Saver(TWin32Window& window, const app::IShownFacts& facts)
        : window_(window), facts_(facts) {}

    app::TSaveOutcome SavePicture() override;
    app::TSaveOutcome SaveData(std::string_view csv) override;

private:
    struct TKind;
    app::TSaveOutcome Save(const TKind& kind, std::string_view bytes);

    TWin32Window& window_;
    const app::IShownFacts& facts_;
    // The folder of the last file saved, where the dialog opens next; Documents at first.
    std::wstring folder_;
};

} // namespace platform
