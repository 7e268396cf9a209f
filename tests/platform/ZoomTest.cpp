// The zoom keys of the desktop windows and the factors they step through.
#include "platform/common/Zoom.h"

#include <gtest/gtest.h>

namespace {

using platform::SteppedZoomFactor;
using platform::TZoomCommand;
using ui::TKey;

TEST(Zoom, KeysThatZoom) {
    struct TCase {
        ui::TKeyStroke stroke;
        std::optional<TZoomCommand> command;
    };
    const TCase cases[] = {
        {{TKey::Plus, false, true}, TZoomCommand::ZoomIn},
        {{TKey::Plus, true, true}, TZoomCommand::ZoomIn}, // "+" above "=" needs Shift
        {{TKey::Minus, false, true}, TZoomCommand::ZoomOut},
        {{TKey::Zero, false, true}, TZoomCommand::ScreenFactor},
        {{TKey::Zero, true, true}, TZoomCommand::ScreenFactor}, // digits need Shift on cs
        {{TKey::F11, false, false}, TZoomCommand::FullScreen},
        {{TKey::Plus, false, false}, std::nullopt},
        {{TKey::Zero, false, false}, std::nullopt},
        {{TKey::F11, false, true}, std::nullopt},
        {{TKey::Tab, false, true}, std::nullopt},
        {{TKey::Up, false, true}, std::nullopt},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(platform::ZoomCommandOf(c.stroke), c.command) << ui::KeyName(c.stroke);
}

TEST(Zoom, StepsWholeFactorsWithinTheWorkArea) {
    struct TCase {
        TZoomCommand command;
        int current, screen, fitting, expected;
    };
    const TCase cases[] = {
        {TZoomCommand::ZoomIn, 1, 1, 8, 2},       {TZoomCommand::ZoomIn, 3, 1, 8, 4},
        {TZoomCommand::ZoomIn, 4, 1, 8, 4}, // four at most
        {TZoomCommand::ZoomIn, 1, 1, 1, 1}, // a 1024 x 768 screen holds only 1
        {TZoomCommand::ZoomIn, 2, 1, 2, 2}, // the work area holds no more
        {TZoomCommand::ZoomIn, 4, 5, 6, 5}, // a denser screen's own factor is reachable
        {TZoomCommand::ZoomOut, 3, 1, 8, 2},      {TZoomCommand::ZoomOut, 1, 1, 8, 1},
        {TZoomCommand::ScreenFactor, 4, 1, 8, 1}, {TZoomCommand::ScreenFactor, 1, 2, 8, 2},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(SteppedZoomFactor(c.command, c.current, c.screen, c.fitting), c.expected)
            << static_cast<int>(c.command) << " from " << c.current;
}

} // namespace
