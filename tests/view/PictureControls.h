// A small fixture for the display operations: picture controls created by name with their
// rectangles and visibility, and the lookup by name that the operations bind to.
#pragma once

#include "support/PictureDesignRows.h"
#include "ui/Image.h"
#include "view/ControlLookup.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

using testsupport::TPictureDesign;

class TPictureControls {
public:
    template <typename Designs> explicit TPictureControls(const Designs& designs) {
        for (const TPictureDesign& d : designs) {
            auto image = std::make_unique<ui::TImage>(std::string(d.Name));
            image->SetBounds(d.Left, d.Top, d.Width, d.Height);
            image->SetVisible(d.Visible);
            images_.emplace(std::string(d.Name), std::move(image));
        }
    }

    ui::TImage& operator[](std::string_view name) const {
        auto it = images_.find(std::string(name));
        if (it == images_.end()) throw std::out_of_range("no control " + std::string(name));
        return *it->second;
    }
    view::TImageLookup Lookup() const {
        return [this](std::string_view name) -> ui::TImage& { return (*this)[name]; };
    }
    const std::map<std::string, std::unique_ptr<ui::TImage>>& All() const { return images_; }

private:
    std::map<std::string, std::unique_ptr<ui::TImage>> images_;
};
