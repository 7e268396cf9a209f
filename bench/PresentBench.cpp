// Handing the frame to the screen: the desktop window's part of presenting, the frame's pixels
// written into a window surface of the frame's own layout, at factor 1 and at factor 2 (a
// screen of twice the design's density). Once the whole frame (an expose), once the rectangles
// that a tick of the running window composes. changed_px is the area those rectangles cover.
// The same tick at a scale given in per cent, as the scaler draws it: 175 (a 1920 x 1080
// projector in full screen is 171) and 340 (a 4K screen) against the whole factors above them.
#include "BenchForm.h"

#include "platform/common/FrameScale.h"
#include "platform/common/Scaling.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

// Remembers the rectangles of the last event.
class TRectsPresenter : public ui::IPresenter {
public:
    void Present(const ui::TBitmap&, std::span<const ui::TRect> changed) override {
        Rects.assign(changed.begin(), changed.end());
    }
    std::vector<ui::TRect> Rects;
};

// A running window after one more tick, with the rectangles that tick handed over.
struct TTickedWindow {
    TTickedWindow() {
        bench::StartRun(Form, 300, 50, 200, 50);
        Form.AdvanceClock(200 * 1000);
        Form.SetPresenter(&Presenter);
        Form.AdvanceClock(200);
        Form.SetPresenter(nullptr);
    }
    app::TForm1 Form;
    TRectsPresenter Presenter;
};

TTickedWindow& Window() {
    static TTickedWindow window;
    return window;
}

void Present(benchmark::State& state, bool wholeFrame) {
    TTickedWindow& w = Window();
    const int factor = static_cast<int>(state.range(0));
    const platform::TPixelScale scale(factor);
    const ui::TBitmap& frame = w.Form.Frame();
    const int width = frame.Width() * factor, height = frame.Height() * factor;
    std::vector<std::uint32_t> surface(static_cast<std::size_t>(width) * height);
    const platform::TPixelTarget target{surface.data(), width * 4, width, height};
    const std::vector<ui::TRect> rects =
        wholeFrame ? std::vector<ui::TRect>{frame.Rect()} : w.Presenter.Rects;
    std::int64_t area = 0;
    for (const ui::TRect& r : rects)
        area += r.Area();
    for (auto _ : state) {
        for (const ui::TRect& r : rects)
            platform::BlitScaled(frame, r, scale, {}, target);
        benchmark::DoNotOptimize(surface.data());
        benchmark::ClobberMemory();
    }
    state.counters["changed_px"] = static_cast<double>(area);
    state.counters["rects"] = static_cast<double>(rects.size());
}

void BM_PresentFrame(benchmark::State& state) {
    Present(state, true);
}
BENCHMARK(BM_PresentFrame)->ArgName("factor")->Arg(1)->Arg(2);

void BM_PresentTick(benchmark::State& state) {
    Present(state, false);
}
BENCHMARK(BM_PresentTick)->ArgName("factor")->Arg(1)->Arg(2);

} // namespace

namespace {

void PresentAtScale(benchmark::State& state) {
    TTickedWindow& w = Window();
    const ui::TBitmap& frame = w.Form.Frame();
    const auto scale = platform::TFrameScale::Of(static_cast<double>(state.range(0)) / 100,
                                                 frame.Width(), frame.Height());
    platform::TScaler scaler;
    scaler.SetScale(scale);
    std::vector<std::uint32_t> surface(static_cast<std::size_t>(scale.Width) * scale.Height);
    const platform::TPixelTarget target{surface.data(), scale.Width * 4, scale.Width, scale.Height};
    std::int64_t area = 0;
    for (const ui::TRect& r : w.Presenter.Rects)
        area += scaler.Scale().ToWindow(r).Area();
    for (auto _ : state) {
        for (const ui::TRect& r : w.Presenter.Rects)
            scaler.Draw(frame, r, {}, target);
        benchmark::DoNotOptimize(surface.data());
        benchmark::ClobberMemory();
    }
    state.counters["window_px"] = static_cast<double>(area);
}
BENCHMARK(PresentAtScale)
    ->Name("BM_PresentTick")
    ->ArgName("percent")
    ->Arg(175)
    ->Arg(200)
    ->Arg(340)
    ->Arg(400);

} // namespace
