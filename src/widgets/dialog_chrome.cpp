/*
 * Lays out the picture-pair and caption buttons on a form and swaps their pictures for hover; the
 * border is only switched on here and drawn by the form.
 */
#include "widgets/dialog_chrome.h"

#include "widgets/form.h"
#include "widgets/picture_box.h"

namespace quibbo {

void LoadBorders(Form& form) {
    form.SetBorders(true);
}

void PlaceCaptionButtons(Form& form, int left, int middle, int right) {
    const int width = form.width();
    // With a form 400 wide the three pictures go to x = 295, 327 and 359; a missing picture is
    // skipped.
    const int offsets[] = {105, 73, 41};
    const int pictures[] = {left, middle, right};
    for (int i = 0; i < 3; ++i) {
        if (PictureBox* picture = form.Picture(pictures[i])) {
            picture->MoveTo(width - offsets[i], 9);
        }
    }
}

void PairPictureButtons(Form& form, int first, int last) {
    const PictureBox* remembered = nullptr;
    for (int index = first; index <= last; ++index) {
        PictureBox* picture = form.Picture(index);
        // Even steps from first hold a normal picture and odd steps its twin, so this matches the
        // odd/even rule when first is odd; a missing normal picture leaves its twin where it is.
        if ((index - first) % 2 == 0) {
            remembered = picture;
        } else if (picture != nullptr && remembered != nullptr) {
            picture->MoveTo(remembered->bounds().left + 1, remembered->bounds().top + 1);
        }
    }
}

void ShowHover(Form& form, int first, int last, int index) {
    // Everything but an even number runs on: every picture in the range goes back to normal first,
    // then the hovered one swaps.
    if (index != -1 && index % 2 == 0) {
        return;
    }
    for (int i = first; i <= last; ++i) {
        if (PictureBox* picture = form.Picture(i)) {
            picture->SetVisible(i % 2 != 0);
        }
    }
    if (index > 0) {
        if (PictureBox* normal = form.Picture(index)) {
            normal->SetVisible(false);
        }
        if (PictureBox* highlighted = form.Picture(index + 1)) {
            highlighted->SetVisible(true);
        }
    }
}

}  // namespace quibbo
