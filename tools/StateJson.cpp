/*
 * Writes the JSON text piece by piece into one string stream, without building a tree first.
 * StateJson lays out the outer object and calls a helper for each nested one; controls describe
 * themselves through TJsonProperties. Commas come from a separator that is empty before the first
 * member and ", " afterwards, so each object needs its own. Members for pausing, measuring and
 * language appear only once that feature has been used, so a reader must accept their absence.
 */
#include "tools/StateJson.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace tools {
namespace {

std::string Quoted(std::string_view s) {
    std::string out = "\"";
    for (char ch : s) {
        // Where char is signed, a byte of a multi-byte letter is negative and would pass for a
        // control character; as unsigned it is 0x80 or more and is copied unchanged.
        const auto c = static_cast<unsigned char>(ch);
        if (ch == '"' || ch == '\\') {
            out += '\\';
            out += ch;
        } else if (c < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
        } else {
            out += ch;
        }
    }
    return out + "\"";
}

std::string ColorText(ui::TColor c) {
    char buf[8];
    // The mask holds the value to six digits, which with '#' and the terminating zero fill buf
    // exactly; 255 gives "#0000FF".
    std::snprintf(buf, sizeof buf, "#%06X", static_cast<unsigned>(c & 0xFFFFFF));
    return buf;
}

void WriteSim(std::ostream& out, const sim::TSimState& s) {
    // The list is kept by hand: a variable added to TSimState shows up in the state only when it
    // is added here too.
    const std::pair<const char*, std::int32_t> fields[] = {{"StateT1", s.StateT1},
                                                           {"StateT2", s.StateT2},
                                                           {"TicksT1", s.TicksT1},
                                                           {"TicksT2", s.TicksT2},
                                                           {"FlowPhase", s.FlowPhase},
                                                           {"CollectorFlowT1", s.CollectorFlowT1},
                                                           {"CollectorFlowT2", s.CollectorFlowT2},
                                                           {"BaseFlowT1", s.BaseFlowT1},
                                                           {"BaseFlowT2", s.BaseFlowT2},
                                                           {"ChargeFlowC1", s.ChargeFlowC1},
                                                           {"ChargeFlowC2", s.ChargeFlowC2},
                                                           {"ChargeDirC1", s.ChargeDirC1},
                                                           {"ChargeDirC2", s.ChargeDirC2}};
    out << "{";
    const char* sep = "";
    for (const auto& [name, value] : fields) {
        out << sep << Quoted(name) << ": " << value;
        sep = ", ";
    }
    out << "}";
}

void WriteTraces(std::ostream& out, const sim::TTraces& t) {
    out << "{";
    const char* sep = "";
    for (const sim::TTraceRow& row : sim::TraceTable) {
        out << sep << Quoted(row.Name) << ": [";
        // Each table row holds a name and a pointer to a member of TTraces, so a new row brings
        // its trace into the output without a change here.
        const sim::TTrace& trace = t.*row.Member;
        // Points count from 1, the oldest, so the array's element 0 is point 1.
        for (int i = 1; i <= sim::TracePoints; ++i) {
            out << (i > 1 ? ", " : "") << trace.Point(i).Y;
        }
        out << "]";
        sep = ", ";
    }
    out << "}";
}

// A control's properties as the members of one JSON object.
class TJsonProperties : public ui::IPropertyWriter {
public:
    // Use a fresh writer for each object: sep_ remembers that a member has been written and would
    // put a comma before the first member of the next one.
    explicit TJsonProperties(std::ostream& out) : out_(out) {}
    void Number(std::string_view name, std::int64_t value) override { Key(name) << value; }
    void Flag(std::string_view name, bool value) override {
        Key(name) << (value ? "true" : "false");
    }
    void Text(std::string_view name, std::string_view value) override {
        Key(name) << Quoted(value);
    }
    void Color(std::string_view name, ui::TColor value) override {
        Key(name) << Quoted(ColorText(value));
    }

private:
    // Returns the stream right after the colon, so the caller must write exactly one value before
    // the next Key.
    std::ostream& Key(std::string_view name) {
        out_ << sep_ << Quoted(name) << ": ";
        sep_ = ", ";
        return out_;
    }
    std::ostream& out_;
    const char* sep_ = "";
};

void WriteControl(std::ostream& out, const ui::TControl& c) {
    out << Quoted(c.Name()) << ": {";
    TJsonProperties properties(out);
    c.WriteProperties(properties);
    out << "}";
}

} // namespace

std::string StateJson(const app::TForm1& form) {
    std::ostringstream out;
    const ui::TWinControl* focused = form.Focused();
    // A missing focus is the bare word null, which a control named "null" cannot be mistaken for,
    // since its name is quoted.
    out << "{\"Focus\": " << (focused ? Quoted(focused->Name()) : "null")
        << ", \"FocusShown\": " << (form.FocusShown() ? "true" : "false");
    // Told once the window has been paused: until then the state is the design's alone.
    if (form.PauseUsed()) {
        out << ", \"Paused\": " << (form.Paused() ? "true" : "false")
            << ", \"Back\": " << form.StepsBack();
    }
    // Told once the measuring mode has been on: seconds as numbers, a conducting time null
    // until the run has one.
    if (form.MeasureUsed()) {
        // Five ticks make a second, so each tick left over adds 0.2: 7 ticks give 7 / 5 = 1 and 2
        // * 2 = 4, written "1.4". Whole-number arithmetic keeps the decimal exact. A negative
        // count stands for no time yet.
        const auto seconds = [&out](std::int64_t ticks) {
            if (ticks < 0) {
                out << "null";
            } else {
                out << ticks / 5 << "." << (ticks % 5) * 2;
            }
        };
        out << ", \"Measure\": {\"On\": " << (form.Measuring() ? "true" : "false")
            << ", \"Cursor1\": " << form.Cursor(0) << ", \"Cursor2\": " << form.Cursor(1)
            << ", \"DeltaSeconds\": ";
        // The distance has no sign, whichever cursor is further left, and one point counts as one
        // tick: cursors on 40 and 52 are 12 apart, "2.4".
        seconds(std::abs(form.Cursor(1) - form.Cursor(0)));
        out << ", \"ConductedT1\": ";
        seconds(form.Conduction().Last[0]);
        out << ", \"ConductedT2\": ";
        seconds(form.Conduction().Last[1]);
        out << "}";
    }
    // Told once a language has been chosen: until then the window speaks the design's Czech.
    if (form.LanguageUsed())
        out << ", \"Language\": \"" << app::LanguageCode(form.Language()) << "\"";
    out << ", \"sim\": ";
    WriteSim(out, form.Sim);
    out << ", \"Timer1\": {\"Enabled\": " << (form.Timer1->Enabled() ? "true" : "false")
        << ", \"Interval\": " << form.Timer1->Interval() << "}, \"traces\": ";
    WriteTraces(out, form.Traces);
    out << ", \"controls\": {";
    const char* sep = "";
    // Control names become the keys of one object, so two controls of the same name would produce
    // a repeated key.
    for (const ui::TControl* c : form.AllControls()) {
        out << sep;
        WriteControl(out, *c);
        sep = ", ";
    }
    // Closes the controls and the outer object; the line end is left to the caller.
    out << "}}";
    return out.str();
}

} // namespace tools
