// The schematic animation seen on the window's frames over whole periods of the oscillation:
// dashes that march along their wires in the direction of conventional current, red collector
// dashes covering their azure partners, diagonal dashes that end at the base wires, charge bars
// between the plates, one plus mark per capacitor, one needle per meter and the highlight of
// the conducting transistor.
#include "FormDriving.h"

#include "app/astabilni_obvod.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using tools::ClickOn;

constexpr ui::TColor Azure = ui::Rgb(0, 0x80, 0xFF);
constexpr ui::TColor LightYellow = ui::Rgb(0xFF, 0xFF, 0x80);

int CountColor(const ui::TBitmap& frame, const ui::TRect& r, ui::TColor color) {
    int n = 0;
    for (ui::TColor c : apptest::Pixels(frame, r))
        n += c == color;
    return n;
}

// How the dashes beside one wire march: +1 to the right or down, -1 to the left or up. On the
// capacitor wires the direction follows the capacitor's direction variable d.
enum class TMarch { Left, Right, Down, C2Wire, C1Wire };

int MarchSign(TMarch march, const sim::TSimState& s) {
    switch (march) {
    case TMarch::Left:
        return -1;
    case TMarch::Right:
    case TMarch::Down:
        return 1;
    case TMarch::C2Wire: // charging (d = -1) towards T2's base, discharging into T1
        return s.ChargeDirC2 == -1 ? 1 : -1;
    case TMarch::C1Wire: // the mirror image: charging towards T1's base, on the left
        return s.ChargeDirC1 == -1 ? -1 : 1;
    }
    return 0;
}

// A stretch of one wire's strip that every phase covers and nothing else overlaps: the strip
// that decides its geometry, the row (horizontal) or column (vertical) of its band, and the
// range along the wire [From, To).
struct TWireStretch {
    const char* Strip;
    bool Horizontal;
    int Across;
    int From;
    int To;
    TMarch March;
};

constexpr TWireStretch kStretches[] = {
    {"Image7", true, 26, 523, 590, TMarch::Left},    // +Ucc terminal into the rail
    {"Image5", true, 25, 400, 507, TMarch::Left},    // with Image14 beneath
    {"Image1", true, 25, 207, 319, TMarch::Left},    // with Image17 beneath
    {"Image12", false, 193, 39, 55, TMarch::Down},   // into R1, with Image22
    {"Image19", false, 193, 116, 128, TMarch::Down}, // out of R1, with Image26
    {"Image18", false, 193, 136, 161, TMarch::Down}, // into T1
    // T1's emitter into ground; the strip is transparent, so it stops short of the junction
    // dot at the bottom rail, which shows through its gaps.
    {"Image24", false, 194, 214, 229, TMarch::Down},
    {"Image10", false, 321, 38, 55, TMarch::Down}, // into R2
    {"Image11", false, 383, 38, 55, TMarch::Down}, // into R3
    {"Image31", false, 321, 116, 127, TMarch::Down},
    {"Image32", false, 383, 116, 126, TMarch::Down},
    {"Image13", false, 510, 38, 55, TMarch::Down},   // into R4, with Image15
    {"Image21", false, 510, 116, 127, TMarch::Down}, // with Image16
    {"Image23", false, 510, 136, 161, TMarch::Down}, // into T2
    {"Image25", false, 509, 214, 232, TMarch::Down}, // T2's emitter into ground
    {"Image6", true, 232, 207, 507, TMarch::Right},
    {"Image29", true, 232, 524, 590, TMarch::Right}, // to the ground terminal
    {"Image35", true, 183, 233, 300, TMarch::Left},  // into T1's base
    {"Image37", true, 183, 390, 480, TMarch::Right}, // into T2's base
    {"Image39", true, 128, 208, 249, TMarch::C2Wire},
    {"Image20", true, 128, 279, 320, TMarch::C2Wire},
    {"Image43", true, 128, 398, 439, TMarch::C1Wire},
    {"Image2", true, 128, 469, 508, TMarch::C1Wire},
};

// Windows of the two diagonal strips away from their crossing, and their march.
struct TDiagonalWindow {
    const char* Strip;
    ui::TRect Window;
    int Dx;
    int Dy;
};
constexpr TDiagonalWindow kDiagonals[] = {
    {"Image8", ui::TRect{358, 166, 373, 181}, 2, 2},  // down and to the right
    {"Image9", ui::TRect{326, 166, 341, 181}, -2, 2}, // down and to the left
};

// The red strips and the azure ones beneath them, on the same stretch of wire.
constexpr std::array<std::array<const char*, 2>, 6> kPairs{{
    {"Image1", "Image17"},
    {"Image5", "Image14"},
    {"Image12", "Image22"},
    {"Image19", "Image26"},
    {"Image13", "Image15"},
    {"Image21", "Image16"},
}};

bool SameFlows(const sim::TSimState& a, const sim::TSimState& b) {
    return a.CollectorFlowT1 == b.CollectorFlowT1 && a.CollectorFlowT2 == b.CollectorFlowT2 &&
           a.BaseFlowT1 == b.BaseFlowT1 && a.BaseFlowT2 == b.BaseFlowT2 &&
           a.ChargeFlowC1 == b.ChargeFlowC1 && a.ChargeFlowC2 == b.ChargeFlowC2 &&
           a.ChargeDirC1 == b.ChargeDirC1 && a.ChargeDirC2 == b.ChargeDirC2;
}

ui::TColor AlongWire(const ui::TBitmap& f, const TWireStretch& s, int along) {
    return s.Horizontal ? f.Pixel(along, s.Across) : f.Pixel(s.Across, along);
}

class TAnimationRun {
public:
    explicit TAnimationRun(std::array<std::int16_t, 4> r2c2r3c1) {
        apptest::SetParameter(form, *form.UpDown2, r2c2r3c1[0]);
        apptest::SetParameter(form, *form.UpDown3, r2c2r3c1[1]);
        apptest::SetParameter(form, *form.UpDown4, r2c2r3c1[2]);
        apptest::SetParameter(form, *form.UpDown5, r2c2r3c1[3]);
    }

    // Ticks until T1 has switched on twice after START (one whole period and more), checking
    // every frame; returns the number of ticks.
    int RunWholePeriod() {
        ClickOn(form, *form.Panel2);
        int switchOns = 0;
        int ticks = 0;
        ui::TBitmap previous = form.Frame();
        sim::TSimState before = form.Sim;
        while (switchOns < 2 && ticks < 2000) {
            form.AdvanceClock(form.Timer1->Interval());
            ++ticks;
            SCOPED_TRACE("tick " + std::to_string(ticks));
            switchOns += form.Sim.StateT1 == sim::StateOn && before.StateT1 == sim::StateOff;
            CheckFrame();
            if (ticks > 1 && SameFlows(before, form.Sim)) CheckMarch(previous);
            previous = form.Frame();
            before = form.Sim;
        }
        EXPECT_EQ(switchOns, 2) << "no whole period within " << ticks << " ticks";
        return ticks;
    }

    app::TForm1 form;
    std::map<std::string, int> marchesSeen;
    int fullBarsSeen = 0;
    int azureSeenAboveBaseLines = 0;
    int transientTicks = 0;

private:
    void CheckFrame() {
        const ui::TBitmap& f = form.Frame();
        // The diagonal dashes end at the base wires: no azure at all below them.
        EXPECT_EQ(CountColor(f, ui::TRect{120, 185, 617, 265}, Azure), 0);
        azureSeenAboveBaseLines += CountColor(f, ui::TRect{321, 140, 402, 181}, Azure) > 0;
        CheckPatch47IsNeverSeen();
        CheckOneOfEach();
        CheckHighlight();
        CheckBar("Image58", ui::TRect{253, 104, 260, 142}, form.Sim.ChargeFlowC2,
                 {"Image39", "Image20"});
        CheckBar("Image59", ui::TRect{444, 104, 451, 142}, form.Sim.ChargeFlowC1,
                 {"Image43", "Image2"});
        for (const auto& [red, azure] : kPairs)
            CheckRedCoversAzure(red, azure);
    }

    // Image47 lies beneath the schematic: hiding it changes no pixel.
    void CheckPatch47IsNeverSeen() {
        ui::TImage& patch = form.Image("Image47");
        const ui::TRect area = patch.BoundsRect();
        const std::vector<ui::TColor> shown = apptest::Pixels(form.Frame(), area);
        patch.SetVisible(false);
        form.ComposeNow(area);
        EXPECT_EQ(apptest::Pixels(form.Frame(), area), shown);
        patch.SetVisible(true);
        form.ComposeNow(area);
    }

    int VisibleCount(std::initializer_list<const char*> names) const {
        int n = 0;
        for (const char* name : names)
            n += form.Image(name).Visible();
        return n;
    }

    void CheckOneOfEach() {
        EXPECT_EQ(VisibleCount({"Image64", "Image65", "Image66", "Image67", "Image68"}), 1);
        EXPECT_EQ(VisibleCount({"Image69", "Image70", "Image71", "Image72", "Image73"}), 1);
        EXPECT_EQ(VisibleCount({"Image60", "Image61"}), 1);
        EXPECT_EQ(VisibleCount({"Image62", "Image63"}), 1);
        // The needle's red shows inside its meter.
        EXPECT_GT(CountColor(form.Frame(), ui::TRect::FromBounds(136, 168, 25, 29), ui::clRed), 0);
        EXPECT_GT(CountColor(form.Frame(), ui::TRect::FromBounds(540, 168, 25, 29), ui::clRed), 0);
    }

    // A point inside each transistor's circle, clear of the symbol.
    void CheckHighlight() {
        const ui::TColor t1 = form.Frame().Pixel(186, 181);
        const ui::TColor t2 = form.Frame().Pixel(514, 181);
        if (form.Sim.CollectorFlowT1 == 4) {
            EXPECT_EQ(t1, LightYellow);
            EXPECT_NE(t2, LightYellow);
        } else if (form.Sim.CollectorFlowT2 == 4) {
            EXPECT_EQ(t2, LightYellow);
            EXPECT_NE(t1, LightYellow);
        } else {
            ++transientTicks;
        }
    }

    void CheckBar(const char* bar, const ui::TRect& gap, int chargeFlow,
                  std::array<const char*, 2> wires) {
        const int h = form.Image(bar).Height();
        EXPECT_EQ(CountColor(form.Frame(), gap, ui::clRed), 7 * h) << bar;
        // A full bar stops the dashes on the capacitor's wires.
        EXPECT_EQ(chargeFlow == 0, h > 24) << bar;
        for (const char* wire : wires) {
            const int azure = CountColor(form.Frame(), form.Image(wire).BoundsRect(), Azure);
            if (chargeFlow == 0) {
                EXPECT_EQ(azure, 0) << wire;
                ++fullBarsSeen;
            } else {
                EXPECT_GT(azure, 0) << wire;
            }
        }
    }

    // On the stretch of a red strip that no other strip crosses, the red dashes hide the
    // azure ones beneath while the collector current flows.
    void CheckRedCoversAzure(const char* redName, const char* azureName) {
        const TWireStretch& s = StretchOf(redName);
        const ui::TImage& red = form.Image(redName);
        const int redThickness = s.Horizontal ? red.Height() : red.Width();
        if (redThickness == 0) return;
        const ui::TRect band = s.Horizontal
                                   ? ui::TRect{s.From, s.Across, s.To, s.Across + redThickness}
                                   : ui::TRect{s.Across, s.From, s.Across + redThickness, s.To};
        EXPECT_EQ(CountColor(form.Frame(), band, Azure), 0) << azureName << " under " << redName;
        EXPECT_GT(CountColor(form.Frame(), band, ui::clRed), 0) << redName;
        // Every red column (row) of the dashes is as thick as the strip.
        EXPECT_EQ(CountColor(form.Frame(), band, ui::clRed) % redThickness, 0) << redName;
    }

    static const TWireStretch& StretchOf(const char* strip) {
        for (const TWireStretch& s : kStretches) {
            if (std::string(s.Strip) == strip) return s;
        }
        throw std::out_of_range(strip);
    }

    static bool ShowsDashes(const ui::TBitmap& f, const TWireStretch& s) {
        for (int p = s.From; p < s.To; ++p) {
            const ui::TColor c = AlongWire(f, s, p);
            if (c == ui::clRed || c == Azure) return true;
        }
        return false;
    }

    // Between two ticks with the same currents every stretch of dashes moves by 2 px along
    // its wire, the way the current flows, and so do the diagonal dashes. A wire without
    // current shows the schematic, which stays put.
    void CheckMarch(const ui::TBitmap& previous) {
        const ui::TBitmap& f = form.Frame();
        for (const TWireStretch& s : kStretches) {
            if (!ShowsDashes(f, s)) continue;
            const int step = 2 * MarchSign(s.March, form.Sim);
            for (int p = s.From + 2; p < s.To - 2; ++p) {
                ASSERT_EQ(AlongWire(f, s, p), AlongWire(previous, s, p - step))
                    << s.Strip << " at " << p;
            }
            ++marchesSeen[s.Strip];
        }
        for (const TDiagonalWindow& d : kDiagonals) {
            if (!form.Image(d.Strip).Visible()) continue;
            for (int y = d.Window.Top; y < d.Window.Bottom; ++y) {
                for (int x = d.Window.Left; x < d.Window.Right; ++x) {
                    ASSERT_EQ(f.Pixel(x, y), previous.Pixel(x - d.Dx, y - d.Dy))
                        << d.Strip << " at " << x << "," << y;
                }
            }
            marchesSeen[d.Strip] += CountColor(f, d.Window, Azure) > 0;
        }
    }
};

void ExpectEveryStretchMarched(const TAnimationRun& run) {
    for (const TWireStretch& s : kStretches) {
        EXPECT_GT(run.marchesSeen.count(s.Strip) ? run.marchesSeen.at(s.Strip) : 0, 0) << s.Strip;
    }
    for (const TDiagonalWindow& d : kDiagonals) {
        EXPECT_GT(run.marchesSeen.count(d.Strip) ? run.marchesSeen.at(d.Strip) : 0, 0) << d.Strip;
    }
}

TEST(AnimationFrames, DefaultCircuitOverAWholePeriod) {
    TAnimationRun run({300, 50, 200, 50});
    const int ticks = run.RunWholePeriod();
    EXPECT_GT(ticks, 50);
    ExpectEveryStretchMarched(run);
    EXPECT_GT(run.fullBarsSeen, 0);
    EXPECT_GT(run.azureSeenAboveBaseLines, 0);
}

TEST(AnimationFrames, SmallestCircuitOverAWholePeriod) {
    TAnimationRun run({100, 20, 100, 20});
    run.RunWholePeriod();
    ExpectEveryStretchMarched(run);
    EXPECT_GT(run.azureSeenAboveBaseLines, 0);
}

// Between START and the first tick: every collector-driven red strip is 4 px thick over its
// azure partner, and both diagonals show. After STOP nothing of the animation is left but the
// needles at rest.
TEST(AnimationFrames, StartShowsTheStartWidthsAndStopClearsTheSchematic) {
    app::TForm1 form;
    ClickOn(form, *form.Panel2);
    for (const auto& [red, azure] : kPairs) {
        const ui::TImage& strip = form.Image(red);
        EXPECT_EQ(std::min(strip.Width(), strip.Height()), 4) << red;
        EXPECT_EQ(CountColor(form.Frame(), form.Image(azure).BoundsRect(), Azure), 0) << azure;
    }
    EXPECT_TRUE(form.Image("Image8").Visible());
    EXPECT_TRUE(form.Image("Image9").Visible());
    EXPECT_TRUE(form.Image("Image66").Visible());
    EXPECT_TRUE(form.Image("Image71").Visible());

    form.AdvanceClock(200 * 40);
    ClickOn(form, *form.Panel2);
    const ui::TRect schematic{120, 8, 617, 265};
    EXPECT_EQ(CountColor(form.Frame(), schematic, Azure), 0);
    EXPECT_EQ(CountColor(form.Frame(), schematic, LightYellow), 0);
    const int needles =
        CountColor(form.Frame(), ui::TRect::FromBounds(136, 168, 25, 33), ui::clRed) +
        CountColor(form.Frame(), ui::TRect::FromBounds(540, 168, 25, 33), ui::clRed);
    EXPECT_EQ(CountColor(form.Frame(), schematic, ui::clRed), needles);
    EXPECT_TRUE(form.Image("Image64").Visible());
    EXPECT_TRUE(form.Image("Image73").Visible());
}

} // namespace
