// The launcher's and the dialogs' pictures: backgrounds, the big buttons and
// the small caption buttons, each button as a normal picture and a highlighted
// one ("_over"), in \Info\Dialogs\ (shared) and \Info\Dialogs\<dialog>\.

#include <QPainterPath>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "art.h"
#include "bitmap8.h"
#include "paint.h"
#include "sheet.h"

namespace zarnok {
namespace {

// The prefix for every output: shared buttons directly under it, and each dialog's pictures in a
// subfolder.
const std::string kDialogs = "\\Info\\Dialogs\\";

using Icon = std::function<void(QPainter&, QRectF)>;

// Writes an 8-bit bitmap. On any failure it prints the content path and ends the whole program
// with status 1, so no later picture is written.
void Save(const QImage& image, const std::string& contentPath) {
    if (!WriteBitmap8(image, DiskPath(contentPath))) {
        std::fprintf(stderr, "zarnok-assets: cannot write %s\n", contentPath.c_str());
        std::exit(1);
    }
}

// image is taken by value, drawn on, and returned, so callers can wrap a finished picture in more
// drawing, as MakeLauncher does with DialogBackground.
QImage Draw(QImage image, const std::function<void(QPainter&)>& draw) {
    QPainter p;
    Begin(p, image);
    draw(p);
    p.end();
    return image;
}

// A big rounded button: an icon on the left and the words beside it (or the
// words alone in the middle, without an icon). The
// highlighted picture is lighter, with a yellow ring.
QImage Button(int w, int h, QColor colour, const QString& words, int textSize, const Icon& icon,
              bool over) {
    // The box is inset 3 and made 7 smaller, leaving room for the 5-wide yellow ring. The ring is
    // drawn first, and the face is drawn over its inner edge. For the 280 by 66 play button, box
    // is (3, 3, 273, 59).
    return Draw(NewSprite(w, h), [&](QPainter& p) {
        const QRectF box(3, 3, w - 7, h - 7);
        const QColor face = over ? Mix(colour, QColor(255, 255, 255), 0.3) : colour;
        if (over) {
            RoundBox(p, box.adjusted(-1, -1, 1, 1), h / 3.0, QColor(255, 230, 90), 5);
        }
        RoundBox(p, box.adjusted(2, 2, -2, -2), h / 3.2, face, 3);
        // A shine along the top.
        QPainterPath shine;
        // The shine starts 14 in from each side and 7 below the top, and is 22 percent of the
        // height tall (about 14.5 for 66).
        shine.addRoundedRect(QRectF(box.left() + 14, box.top() + 7, box.width() - 28, h * 0.22),
                             h * 0.1, h * 0.1);
        Shape(p, shine, Mix(face, QColor(255, 255, 255), 0.45), 0);
        // An empty Icon, as used by the OK button, centres the words in the whole box.
        if (!icon) {
            Label(p, box, words, textSize, QColor(255, 255, 255));
            return;
        }
        // The icon square has side h − 22: 44 for the play button, 36 for the others. The words
        // fill from 6 past the icon to 8 short of the box's right edge.
        const QRectF iconBox(box.left() + 12, box.top() + 8, h - 22, h - 22);
        icon(p, iconBox);
        Label(p,
              QRectF(iconBox.right() + 6, box.top(), box.right() - iconBox.right() - 14,
                     box.height()),
              words, textSize, QColor(255, 255, 255));
    });
}

void PlayIcon(QPainter& p, QRectF r) {
    Ellipse(p, r.center(), r.width() / 2, r.height() / 2, QColor(255, 255, 255), 3);
    QPainterPath triangle;
    const QPointF c = r.center();
    // The triangle's half-height is 26 percent of the icon width (about 11.4 for a 44 icon), and
    // it points right.
    const double s = r.width() * 0.26;
    triangle.moveTo(c.x() - s * 0.7, c.y() - s);
    triangle.lineTo(c.x() + s, c.y());
    triangle.lineTo(c.x() - s * 0.7, c.y() + s);
    triangle.closeSubpath();
    Shape(p, triangle, QColor(70, 170, 70), 2);
}

void StarIcon(QPainter& p, QRectF r) {
    // Star gets half the icon width and the width divided by 4.5 as its two size arguments.
    Shape(p, Star(r.center(), r.width() / 2, r.width() / 4.5), QColor(255, 240, 120), 3);
}

void CameraIcon(QPainter& p, QRectF r) {
    const QRectF body(r.left(), r.top() + r.height() * 0.25, r.width(), r.height() * 0.65);
    // The viewfinder bump is drawn before the body, so the body covers its lower part.
    RoundBox(p, QRectF(body.center().x() - 8, r.top() + r.height() * 0.12, 16, 10), 3,
             QColor(90, 90, 110), 2);
    RoundBox(p, body, 6, QColor(90, 90, 110), 3);
    Ellipse(p, body.center(), body.height() * 0.34, body.height() * 0.34, QColor(170, 220, 255), 3);
}

void GearIcon(QPainter& p, QRectF r) {
    const QPointF c = r.center();
    const double outer = r.width() / 2;
    QPainterPath gear;
    // Sixteen steps of π/8 alternate between the full radius (even i, teeth) and 0.72 of it (odd
    // i, gaps). Each step adds two corners 0.18 radians either side of its angle, which gives flat
    // tooth tops.
    for (int i = 0; i < 16; ++i) {
        const double a0 = i * M_PI / 8;
        const double radius = i % 2 ? outer * 0.72 : outer;
        const QPointF a(c.x() + radius * std::cos(a0 - 0.18), c.y() + radius * std::sin(a0 - 0.18));
        const QPointF b(c.x() + radius * std::cos(a0 + 0.18), c.y() + radius * std::sin(a0 + 0.18));
        if (i == 0) {
            gear.moveTo(a);
        } else {
            gear.lineTo(a);
        }
        gear.lineTo(b);
    }
    gear.closeSubpath();
    Shape(p, gear, QColor(230, 230, 240), 3);
    Ellipse(p, c, outer * 0.3, outer * 0.3, QColor(250, 160, 60), 3);
}

// A small round caption button.
QImage CaptionButton(QColor colour, const Icon& icon, bool over) {
    // A 32 by 32 picture. The yellow ring of radius 15 appears only when highlighted, around a
    // face of radius 12.5, and the icon gets the 14 by 14 square at (9, 9).
    return Draw(NewSprite(32, 32), [&](QPainter& p) {
        if (over) {
            Ellipse(p, QPointF(16, 16), 15, 15, QColor(255, 230, 90), 0);
        }
        const QColor face = over ? Mix(colour, QColor(255, 255, 255), 0.3) : colour;
        Ellipse(p, QPointF(16, 16), 12.5, 12.5, face, 3);
        icon(p, QRectF(9, 9, 14, 14));
    });
}

// Four buttons in two states make eight files: minimize, help, close and ok, each plain and
// "_over".
void MakeSharedButtons() {
    const QColor white(255, 255, 255);
    for (int over = 0; over < 2; ++over) {
        const std::string suffix = over ? "_over.bmp" : ".bmp";
        Save(CaptionButton(
                 QColor(90, 150, 230),
                 [&](QPainter& p, QRectF r) {
                     // The minimize icon is one bar along the bottom of the icon square.
                     Line(p, QPointF(r.left() + 1, r.bottom() - 2),
                          QPointF(r.right() - 1, r.bottom() - 2), white, 4);
                 },
                 over),
             kDialogs + "minimize" + suffix);
        Save(CaptionButton(
                 QColor(80, 180, 90),
                 [&](QPainter& p, QRectF r) { Label(p, r, "?", 17, white, kInk, 3); }, over),
             kDialogs + "help" + suffix);
        Save(CaptionButton(
                 QColor(230, 80, 80),
                 [&](QPainter& p, QRectF r) {
                     // The close icon's cross runs corner to corner, 1 pixel in from each corner.
                     Line(p, r.topLeft() + QPointF(1, 1), r.bottomRight() - QPointF(1, 1), white,
                          4);
                     Line(p, r.topRight() + QPointF(-1, 1), r.bottomLeft() + QPointF(1, -1), white,
                          4);
                 },
                 over),
             kDialogs + "close" + suffix);
        // The OK button is 110 by 44 with no icon, so only its word is centred.
        Save(Button(110, 44, QColor(70, 170, 70), "OK", 22, Icon{}, over),
             kDialogs + "ok" + suffix);
    }
}

// A soft background with a darker band at the top for the caption buttons and
// little footprints along the bottom.
QImage DialogBackground(int w, int h, QColor top, QColor bottom, QColor band) {
    // The 48-pixel band holds the caption buttons. Footprints are spaced 70 apart from x 30 while
    // still inside the width, so a 400-wide background gets six, at 30 to 380. Every other one is
    // 6 higher, and each is one pad with three toes.
    return Draw(NewOpaque(w, h, bottom), [&](QPainter& p) {
        Gradient(p, QRectF(0, 0, w, h), top, bottom);
        p.fillRect(QRectF(0, 0, w, 48), band);
        Line(p, QPointF(0, 48), QPointF(w, 48), Mix(band, kInk, 0.3), 2);
        const QColor print = Mix(bottom, kInk, 0.12);
        for (int i = 0; 30 + i * 70 < w; ++i) {
            const QPointF c(30 + i * 70, h - 16 - (i % 2) * 6);
            Ellipse(p, c, 6, 7, print, 0);
            for (int t = -1; t <= 1; ++t)
                Ellipse(p, c + QPointF(t * 5.5, -9.5), 2.2, 3.2, print, 0);
        }
    });
}

void MakeLauncher() {
    // The launcher's pictures: a 400 by 460 background and four 280-wide buttons, each plain and
    // highlighted.
    const std::string folder = kDialogs + "QuibboPrompt\\";
    Save(Draw(DialogBackground(400, 460, QColor(150, 210, 255), QColor(225, 245, 230),
                               QColor(110, 180, 240)),
              [](QPainter& p) {
                  // A red cross: this is a hospital.
                  RoundBox(p, QRectF(14, 8, 32, 32), 6, QColor(255, 255, 255), 3);
                  // The two bars are 8 by 22 and 22 by 8, both centred on (30, 24), the centre of
                  // the white box from the line above.
                  p.fillRect(QRectF(26, 13, 8, 22), QColor(225, 60, 60));
                  p.fillRect(QRectF(19, 20, 22, 8), QColor(225, 60, 60));
                  Label(p, QRectF(20, 50, 360, 48), "Zarnok", 44, QColor(255, 210, 70));
                  Label(p, QRectF(20, 94, 360, 22), "Dino Hospital", 18, QColor(255, 255, 255),
                        kInk, 3);
                  // A light box along the bottom, 384 by 60 at y 392, drawn with an alpha of 235.
                  RoundBox(p, QRectF(8, 392, 384, 60), 10, QColor(255, 255, 255, 235), 2);
              }),
         folder + "background.bmp");
    // One launcher button: the play button is taller (66) with larger words (30); the other three
    // share 58 and 22.
    struct Big {
        const char* name;
        int height;
        QColor colour;
        const char* words;
        int textSize;
        Icon icon;
    };
    const Big buttons[] = {
        {"play", 66, QColor(70, 175, 70), "Play!", 30, PlayIcon},
        {"buy", 58, QColor(240, 170, 40), "Buy the Game", 22, StarIcon},
        {"photo", 58, QColor(150, 100, 210), "Your Photo", 22, CameraIcon},
        {"options", 58, QColor(240, 120, 60), "Options", 22, GearIcon},
    };
    for (const Big& b : buttons) {
        for (int over = 0; over < 2; ++over) {
            // Each button gives two files: name.bmp and name_over.bmp.
            Save(Button(280, b.height, b.colour, b.words, b.textSize, b.icon, over),
                 folder + b.name + (over ? "_over.bmp" : ".bmp"));
        }
    }
}

// Three question-dialog backgrounds with no drawing on top, each in its own dialog subfolder.
void MakeQuestionBackgrounds() {
    Save(DialogBackground(460, 290, QColor(255, 236, 200), QColor(255, 250, 235),
                          QColor(250, 190, 110)),
         kDialogs + "frmSafeMode\\background.bmp");
    Save(DialogBackground(400, 290, QColor(220, 240, 200), QColor(245, 252, 238),
                          QColor(140, 200, 110)),
         kDialogs + "frmDifficultyMenu\\background.bmp");
    Save(DialogBackground(480, 340, QColor(225, 225, 255), QColor(245, 245, 255),
                          QColor(150, 150, 230)),
         kDialogs + "frmOptionsMenu\\background.bmp");
}

}  // namespace

// Because Save ends the program on its first failure, a failure among the shared buttons stops the
// launcher and the backgrounds from being written.
void MakeDialogs() {
    MakeSharedButtons();
    MakeLauncher();
    MakeQuestionBackgrounds();
}

}  // namespace zarnok
