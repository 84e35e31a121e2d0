#pragma once
// A borderless window that shows a picture as a free-standing figure: its
// RGB(200,200,200) pixels are see-through. The start-up character lives in one.

#include <QImage>
#include <QWidget>
#include <memory>

namespace quibbo {

class Surface;

class QtPictureWindow final : public QWidget {
public:
    QtPictureWindow();

    // Shows the surface as it is now, sized to it.
    void ShowPicture(const Surface& picture);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_image;
};

}  // namespace quibbo
