// The zoom and full-screen state that both desktop windows share: the steps of the zoom keys
// within the work area, Ctrl+0 back to the start size, F11, and the picture following whatever
// size the window gets.
#include "platform/common/Zoom.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using platform::TZoom;
using platform::TZoomCommand;

constexpr int W = 617, H = 633;

// Presses a key, and gives the window the size it asks for, as a window manager would.
double Press(TZoom& zoom, TZoomCommand command, int workWidth, int workHeight) {
    const TZoom::TRequest request = zoom.OnCommand(command, workWidth, workHeight);
    if (request.ClientSize) zoom.Follow(request.ClientSize->X, request.ClientSize->Y);
    return zoom.Scale().Value();
}

TEST(ZoomState, TheKeysStepThroughTheScalesTheWorkAreaHolds) {
    struct TCase {
        int startFactor, workWidth, workHeight;
        TZoomCommand command;
        int presses;
        double scale;
    };
    const TCase cases[] = {
        {1, 1918, 1040, TZoomCommand::ZoomIn, 1, 1.25}, // the projector's work area
        {1, 1918, 1040, TZoomCommand::ZoomIn, 2, 1.5},
        {1, 1918, 1040, TZoomCommand::ZoomIn, 5, 1.5}, // 1.75 would be 1108 high
        {1, 1366, 730, TZoomCommand::ZoomIn, 3, 1},    // a laptop: 1.25 is 791 high
        {1, 1918, 1400, TZoomCommand::ZoomIn, 4, 2},
        {1, 3840, 2100, TZoomCommand::ZoomIn, 7, 3},
        {1, 9000, 9000, TZoomCommand::ZoomIn, 20, 4}, // four at most
        {5, 9000, 9000, TZoomCommand::ZoomIn, 20, 5}, // a denser screen's own factor
        {2, 3840, 2100, TZoomCommand::ZoomIn, 1, 2.5},
        {2, 3840, 2100, TZoomCommand::ZoomOut, 1, 1.75},
        {1, 1918, 1040, TZoomCommand::ZoomOut, 3, 1}, // never below 1 by the keys
    };
    for (const TCase& c : cases) {
        TZoom zoom(W, H, c.startFactor);
        const platform::TFrameScale start = zoom.Follow(zoom.StartSize().X, zoom.StartSize().Y);
        EXPECT_EQ(start.WholeFactor(), c.startFactor);
        double scale = 0;
        for (int i = 0; i < c.presses; ++i)
            scale = Press(zoom, c.command, c.workWidth, c.workHeight);
        EXPECT_NEAR(scale, c.scale, 0.002) << c.presses << " presses from " << c.startFactor
                                           << " in " << c.workWidth << " x " << c.workHeight;
    }
}

// At the size of each step the picture takes exactly that step, from the window's corner.
TEST(ZoomState, EveryStepsSizeShowsThatStep) {
    TZoom zoom(W, H);
    for (double s : platform::ZoomScales) {
        const ui::TPoint size = zoom.SizeAt(s);
        const platform::TFrameScale& shown = zoom.Follow(size.X, size.Y);
        EXPECT_EQ(shown, platform::TFrameScale::Of(s, W, H)) << s;
    }
    EXPECT_EQ(zoom.SizeAt(2), (ui::TPoint{1234, 1266}));
    EXPECT_EQ(zoom.SizeAt(1.5), (ui::TPoint{926, 950}));
}

// A window resized by dragging or by another program shows the largest scale that fits,
// centred; the keys step on from there, and Ctrl+0 always asks for the start size.
TEST(ZoomState, AResizedWindowShowsTheLargestScaleThatFits) {
    TZoom zoom(W, H);
    const platform::TFrameScale& small = zoom.Follow(400, 300);
    EXPECT_EQ(small.Height, 300);
    EXPECT_EQ(small.Width, 292);
    EXPECT_EQ(small.Origin, (ui::TPoint{54, 0}));
    zoom.Follow(1000, 1000);            // about 1.58
    EXPECT_EQ(zoom.Scale().Width, 975); // the height limits
    EXPECT_EQ(zoom.Scale().Origin, (ui::TPoint{12, 0}));
    EXPECT_NEAR(Press(zoom, TZoomCommand::ZoomIn, 1918, 1400), 1.75, 0.002);
    zoom.Follow(1000, 1000);
    EXPECT_NEAR(Press(zoom, TZoomCommand::ZoomOut, 1918, 1400), 1.5, 0.002);
    zoom.Follow(617, 633);
    const TZoom::TRequest back = zoom.OnCommand(TZoomCommand::ScreenFactor, 1918, 1400);
    ASSERT_TRUE(back.ClientSize) << "even at the start scale";
    EXPECT_EQ(*back.ClientSize, (ui::TPoint{617, 633}));
    EXPECT_FALSE(back.ToggleFullScreen);
}

// Keys pressed faster than the window manager resizes: the sizes the window reports on the way
// (here the first step's, after the second was asked for) do not set the steps back.
TEST(ZoomState, QuickKeysStepOnFromTheSizeAskedFor) {
    TZoom zoom(W, H);
    zoom.Follow(617, 633);
    const auto first = zoom.OnCommand(TZoomCommand::ZoomIn, 1918, 1400).ClientSize;
    const auto second = zoom.OnCommand(TZoomCommand::ZoomIn, 1918, 1400).ClientSize;
    ASSERT_TRUE(first && second);
    EXPECT_EQ(*second, zoom.SizeAt(1.5));
    zoom.Follow(first->X, first->Y); // late news of the first step
    EXPECT_EQ(zoom.OnCommand(TZoomCommand::ZoomIn, 1918, 1400).ClientSize, zoom.SizeAt(1.75));
    EXPECT_EQ(zoom.OnCommand(TZoomCommand::ZoomIn, 1918, 1400).ClientSize, zoom.SizeAt(2));
    zoom.Follow(1234, 1266); // granted: from now on the picture shown counts
    zoom.Follow(1000, 1000); // the user drags the edge
    EXPECT_EQ(zoom.OnCommand(TZoomCommand::ZoomOut, 1918, 1400).ClientSize, zoom.SizeAt(1.5));
}

// The same keys where the toolkit reports each size asked for at once, before the window
// manager's late news of the earlier ones: those set the steps back neither.
TEST(ZoomState, QuickKeysStepOnWhereEachSizeIsReportedAtOnce) {
    TZoom zoom(W, H);
    zoom.Follow(617, 633);
    std::vector<ui::TPoint> asked;
    for (int i = 0; i < 4; ++i) {
        const auto size = zoom.OnCommand(TZoomCommand::ZoomIn, 1918, 1400).ClientSize;
        ASSERT_TRUE(size) << i;
        asked.push_back(*size);
        zoom.Follow(size->X, size->Y); // at once, as asked
        if (i > 0) zoom.Follow(asked[i - 1].X, asked[i - 1].Y); // granted late
    }
    EXPECT_EQ(asked.back(), zoom.SizeAt(2));
    // After the late news the picture fits the window as it is, until the last size comes.
    EXPECT_EQ(zoom.Scale(), platform::TFrameScale::Of(1.75, W, H));
    zoom.Follow(1234, 1266);
    EXPECT_EQ(zoom.OnCommand(TZoomCommand::ZoomOut, 1918, 1400).ClientSize, zoom.SizeAt(1.75));
}

TEST(ZoomState, FullScreenTogglesAndHasItsOwnScale) {
    TZoom zoom(W, H);
    const TZoom::TRequest in = zoom.OnCommand(TZoomCommand::FullScreen, 1918, 1040);
    EXPECT_TRUE(in.ToggleFullScreen);
    EXPECT_FALSE(in.ClientSize);
    EXPECT_TRUE(zoom.FullScreen());
    const platform::TFrameScale& full = zoom.Follow(1920, 1080);
    EXPECT_EQ(full.Height, 1080);
    EXPECT_EQ(full.Origin, (ui::TPoint{433, 0}));
    EXPECT_FALSE(zoom.OnCommand(TZoomCommand::ZoomIn, 1918, 1040).ClientSize);
    EXPECT_FALSE(zoom.OnCommand(TZoomCommand::ZoomOut, 1918, 1040).ClientSize);
    EXPECT_TRUE(zoom.OnCommand(TZoomCommand::FullScreen, 1918, 1040).ToggleFullScreen);
    EXPECT_FALSE(zoom.FullScreen());
    // Ctrl+0 in full screen leaves it, for the start size.
    zoom.OnCommand(TZoomCommand::FullScreen, 1918, 1040);
    const TZoom::TRequest back = zoom.OnCommand(TZoomCommand::ScreenFactor, 1918, 1040);
    EXPECT_TRUE(back.ToggleFullScreen);
    EXPECT_EQ(back.ClientSize, (ui::TPoint{617, 633}));
    EXPECT_FALSE(zoom.FullScreen());
    // An 800 x 600 projector shows the whole picture below 1.
    zoom.OnCommand(TZoomCommand::FullScreen, 800, 560);
    EXPECT_EQ(zoom.Follow(800, 600).Height, 600);
}

} // namespace
