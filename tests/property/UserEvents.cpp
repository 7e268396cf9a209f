#include "UserEvents.h"

namespace proptest {

ui::TPoint TRandomUser::ArrowPointIn(const ui::TUpDown& spin, bool up) {
    const ui::TRect r = spin.ClientBounds();
    const int split = r.Top + spin.Height() / 2;
    return PointIn(up ? ui::TRect{r.Left, r.Top, r.Right, split}
                      : ui::TRect{r.Left, split, r.Right, r.Bottom});
}

const ui::TUpDown& TRandomUser::AnySpin(const app::TForm1& form) {
    const ui::TUpDown* spins[] = {form.UpDown2, form.UpDown3, form.UpDown4, form.UpDown5};
    return *spins[Uniform(0, 3)];
}

// Short spans around the tick periods, whole seconds, long runs, and now and then none.
std::int64_t TRandomUser::Span() {
    const int kind = Uniform(0, 99);
    if (kind < 5) return 0;
    if (kind < 50) return Uniform(1, 650);
    if (kind < 85) return Uniform(651, 6000);
    return Uniform(6001, 40000);
}

std::vector<TCommand> TRandomUser::NextAction(const app::TForm1& form) {
    const ui::TRect window{0, 0, form.ClientWidth(), form.ClientHeight()};
    const int action = Uniform(0, 99);
    std::vector<TCommand> events;
    auto add = [&events](const std::vector<TCommand>& more) {
        events.insert(events.end(), more.begin(), more.end());
    };
    if (action < 12) { // START / STOP, anywhere on the button
        const ui::TPoint p = PointIn(form.Panel2->ClientBounds());
        add(tools::Click(p));
    } else if (action < 18) { // slow motion
        const ui::TPoint p = PointIn(form.Panel3->ClientBounds());
        add(tools::Click(p));
    } else if (action < 36) { // one arrow clicked a few times: to its end and past it
        const ui::TUpDown& spin = AnySpin(form);
        const bool up = Uniform(0, 1) == 0;
        for (int n = Uniform(1, 8); n > 0; --n) {
            const ui::TPoint p = ArrowPointIn(spin, up);
            add(tools::Click(p));
        }
    } else if (action < 42) { // an arrow held while the clock runs, released anywhere
        const ui::TPoint p = ArrowPointIn(AnySpin(form), Uniform(0, 1) == 0);
        const ui::TPoint q = Uniform(0, 2) == 0 ? PointIn(window) : p;
        events.push_back(tools::Press(p));
        events.push_back(tools::Advance(Uniform(0, 2500)));
        events.push_back(tools::Release(q));
    } else if (action < 46) { // pressed on a button, dragged off it and released
        const ui::TPanel& button = Uniform(0, 1) == 0 ? *form.Panel2 : *form.Panel3;
        const ui::TPoint p = PointIn(button.ClientBounds());
        const ui::TPoint q = PointIn(window);
        events.push_back(tools::Press(p));
        events.push_back(tools::Release(q));
    } else if (action < 60) { // anywhere: pictures, plots, labels, the empty panel
        const ui::TPoint p = PointIn(window);
        add(tools::Click(p));
    } else if (action < 68) { // pause, resume, a step either way, or the menu
        constexpr tools::TCommandKind kinds[] = {
            tools::TCommandKind::Pause, tools::TCommandKind::Resume, tools::TCommandKind::Step,
            tools::TCommandKind::Step,  tools::TCommandKind::Back,   tools::TCommandKind::Back};
        const int pick = Uniform(0, 6);
        if (pick < 6) {
            TCommand c;
            c.Kind = kinds[pick];
            events.push_back(c);
        } else { // the context menu, then an entry chosen by a click or a key, or closed
            const ui::TPoint p = PointIn(window);
            TCommand menu;
            menu.Kind = tools::TCommandKind::RightClick;
            menu.X = p.X;
            menu.Y = p.Y;
            events.push_back(menu);
            TCommand key;
            key.Kind = tools::TCommandKind::Key;
            key.Stroke.Key = Uniform(0, 1) == 0 ? ui::TKey::Return : ui::TKey::Escape;
            if (Uniform(0, 1) == 0) {
                key.Stroke.Key = ui::TKey::Down;
                events.push_back(key);
                key.Stroke.Key = ui::TKey::Return;
            }
            events.push_back(key);
        }
    } else {
        events.push_back(tools::Advance(Span()));
    }
    return events;
}

} // namespace proptest
