#pragma once
// A picture control: shows its picture at its top-left corner, leaving out the
// RGB(200,200,200) pixels. Without a picture it stands in as a plain button
// with a caption, drawn lighter when it is the highlighted twin of a pair.

#include <memory>
#include <string>

#include "widgets/control.h"

namespace quibbo {

class PictureBox final : public Control {
public:
    PictureBox(std::string name, int index)
        : Control(ControlKind::Picture, std::move(name), index) {}

    // The picture, or null for the stand-in; the control takes the picture's size.
    void SetPicture(std::shared_ptr<Surface> picture);
    const std::shared_ptr<Surface>& picture() const { return m_picture; }

    void SetStandIn(std::string caption, bool highlighted);
    const std::string& standInCaption() const { return m_standInCaption; }

    void Paint(Surface& surface) const override;

private:
    std::shared_ptr<Surface> m_picture;
    std::string m_standInCaption;
    bool m_highlighted = false;
};

}  // namespace quibbo
