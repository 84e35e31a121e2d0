#pragma once
// The chrome every dialog draws on itself instead of a desktop frame: the
// bevelled border, three small caption buttons at the top right, and buttons
// made of a pair of pictures in the form's array "Picture1" (an odd number
// for the normal picture, the next even number for the highlighted one).

namespace quibbo {

class Form;

// The four-pixel raised bevel, in front of everything else on the form.
void LoadBorders(Form& form);

// The caption buttons' pictures go 9 pixels below the top, their left edges
// at W - 105, W - 73 and W - 41.
void PlaceCaptionButtons(Form& form, int left, int middle, int right);

// Puts each highlighted picture of the range one pixel right of and below its
// normal twin.
void PairPictureButtons(Form& form, int first, int last);

// `index` odd: that button highlighted, every other one normal; -1: every
// button normal; even (the mouse on a highlighted picture): nothing changes.
void ShowHover(Form& form, int first, int last, int index);

}  // namespace quibbo
