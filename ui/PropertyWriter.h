// What a control tells about itself, property by property under its design name, to a reader
// outside the control library (the headless driver's state): each property as a whole number,
// a truth value, a text or a colour.
#pragma once

#include "ui/Color.h"

#include <cstdint>
#include <string_view>

namespace ui {

class IPropertyWriter {
public:
    virtual ~IPropertyWriter() = default;
    virtual void Number(std::string_view name, std::int64_t value) = 0;
    virtual void Flag(std::string_view name, bool value) = 0;
    virtual void Text(std::string_view name, std::string_view value) = 0;
    virtual void Color(std::string_view name, TColor value) = 0;
};

} // namespace ui
