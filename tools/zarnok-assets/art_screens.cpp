// The screens: backgrounds and the objects that belong to one screen (doors,
// signs, buttons, the welcome sign, the exit dialog).

#include <QFile>
#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>
#include <functional>
#include <string>

#include "art.h"
#include "paint.h"
#include "sheet.h"

namespace zarnok {
namespace {

// Root of the screen folders. Each screen's files go in kScreens plus the screen name plus a
// backslash.
const std::string kScreens = "\\Info\\Screens\\";

// Paints `draw` onto a fresh opaque 800 by 600 white image and ends the painter before returning,
// so the image is complete when the caller gets it.
QImage Background(const std::function<void(QPainter&)>& draw) {
    QImage image = NewOpaque(800, 600, QColor(255, 255, 255));
    QPainter p;
    Begin(p, image);
    draw(p);
    p.end();
    return image;
}

// The background sits at the screen folder's root as background.bmp, with its frames.txt beside
// it.
void WriteBackground(const std::string& screen, const QImage& image) {
    Sheet sheet;
    sheet.Add("background", image, "0", "0");
    sheet.Write(kScreens + screen + "\\background.bmp", kScreens + screen + "\\frames.txt");
}

void Cloud(QPainter& p, QPointF c, double s) {
    QPainterPath cloud;
    cloud.addEllipse(c, 40 * s, 22 * s);
    cloud.addEllipse(c + QPointF(-30 * s, 6 * s), 26 * s, 16 * s);
    cloud.addEllipse(c + QPointF(32 * s, 6 * s), 28 * s, 17 * s);
    cloud.addEllipse(c + QPointF(4 * s, -16 * s), 24 * s, 18 * s);
    // Winding fill and simplified() merge the four overlapping ellipses into one outline, so the
    // cloud fills as a single shape with no seams where they overlap.
    cloud.setFillRule(Qt::WindingFill);
    Shape(p, cloud.simplified(), QColor(255, 255, 255), 0);
}

void Sky(QPainter& p, double horizon) {
    // Only the band above `horizon` is filled; the caller paints the ground below it.
    Gradient(p, QRectF(0, 0, 800, horizon), QColor(110, 190, 250), QColor(200, 236, 255));
}

void Tiles(QPainter& p, QRectF area, QColor a, QColor b, int size) {
    // Tiles start at the area's top-left corner and step `size` until they pass the far edge, so
    // the last row or column can run past the area, and Room clips to the floor for this. With the
    // floor at 420 and 50-pixel tiles, the fourth row runs to 620 and the clip cuts it at 600.
    for (int y = int(area.top()), row = 0; y < area.bottom(); y += size, ++row) {
        for (int x = int(area.left()), col = 0; x < area.right(); x += size, ++col) {
            // A checker by row plus column parity: even sums take `b`, odd ones `a`.
            p.fillRect(QRectF(x, y, size, size), (row + col) % 2 ? a : b);
        }
    }
}

void Window(QPainter& p, QRectF r) {
    // The white frame is 8 pixels bigger than the glass on every side.
    RoundBox(p, r.adjusted(-8, -8, 8, 8), 8, QColor(255, 255, 255), 4);
    p.save();
    // The clip keeps the sun, cloud and hill inside the glass. The hill's centre is 40 below the
    // bottom with radius 70, so only its top 30 pixels show.
    p.setClipRect(r);
    Gradient(p, r, QColor(120, 195, 250), QColor(210, 240, 255));
    Ellipse(p, QPointF(r.left() + 40, r.top() + 30), 18, 18, QColor(255, 220, 80), 0);
    Cloud(p, QPointF(r.right() - 50, r.top() + 40), 0.7);
    Ellipse(p, QPointF(r.center().x(), r.bottom() + 40), r.width() * 0.8, 70, QColor(120, 210, 110), 0);
    p.restore();
    // The mullions and the dark border are drawn after the clip is removed, so they sit over the
    // glass edges.
    Line(p, QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()), QColor(255, 255, 255), 8);
    Line(p, QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()), QColor(255, 255, 255), 8);
    p.save();
    p.setPen(QPen(kInk, 3));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
    p.restore();
}

void Footprints(QPainter& p, double y, QColor colour) {
    for (int i = 0; i < 9; ++i) {
        // Nine prints 92 pixels apart, from x 40 to 776, with every second one 8 pixels lower,
        // like steps.
        const QPointF c(40 + i * 92, y + (i % 2) * 8);
        Ellipse(p, c, 9, 11, colour, 0);
        // Three toes 8 pixels apart, 14 pixels above each print's centre.
        for (int t = -1; t <= 1; ++t) Ellipse(p, c + QPointF(t * 8, -14), 3.5, 5, colour, 0);
    }
}

// A room's walls and floor, with the floor's edge at `floorY`.
void Room(QPainter& p, QColor wall, QColor stripe, QColor floorA, QColor floorB, double floorY) {
    Gradient(p, QRectF(0, 0, 800, floorY), wall, Mix(wall, QColor(255, 255, 255), 0.35));
    // A 70-pixel band across the bottom of the wall, just above the floor, with the footprints
    // running along its middle at floorY - 38.
    p.fillRect(QRectF(0, floorY - 70, 800, 70), stripe);
    Line(p, QPointF(0, floorY - 70), QPointF(800, floorY - 70), kInk, 3);
    Footprints(p, floorY - 38, Mix(stripe, kInk, 0.2));
    p.save();
    // Clipped to the floor so the tiles cannot spill past the bottom of the 600-pixel screen.
    p.setClipRect(QRectF(0, floorY, 800, 600 - floorY));
    Tiles(p, QRectF(0, floorY, 800, 600 - floorY), floorA, floorB, 50);
    p.restore();
    // The floor's edge line is drawn last, over the tops of the tiles.
    Line(p, QPointF(0, floorY), QPointF(800, floorY), kInk, 4);
}

// The sign that leads back to the hall from every room.
void MakeHallSign() {
    Sheet sheet;
    for (int lit = 0; lit < 2; ++lit) {
        sheet.Add(lit ? "open" : "closed", Sprite(124, 92, [&](QPainter& p) {
            // The post is a 6-pixel brown stroke over a 12-pixel ink one, giving a 3-pixel ink
            // rim.
            Line(p, QPointF(62, 40), QPointF(62, 90), kInk, 12);
            Line(p, QPointF(62, 40), QPointF(62, 90), QColor(170, 110, 60), 6);
            // An arrow pointing left, with its tip at (4, 28) and a shaft from x 34 to 118 that
            // holds the label.
            QPainterPath arrow;
            arrow.moveTo(4, 28);
            arrow.lineTo(34, 4);
            arrow.lineTo(34, 14);
            arrow.lineTo(118, 14);
            arrow.lineTo(118, 44);
            arrow.lineTo(34, 44);
            arrow.lineTo(34, 54);
            arrow.closeSubpath();
            Shape(p, arrow, lit ? QColor(255, 240, 110) : QColor(120, 210, 130), 3.5);
            Label(p, QRectF(34, 14, 84, 30), "Hall", 20, QColor(255, 255, 255), kInk, 3.5);
        }));
    }
    // Kept in the shared folder rather than any one screen's folder.
    sheet.Write("\\Info\\GlobalReferences\\Shared\\hallsign\\picture.bmp",
                "\\Info\\GlobalReferences\\Shared\\hallsign\\frames.txt");
}

}  // namespace

// Writes the intro's background, then the front door, welcome sign and bye sign, and finally the
// hall sign.
void MakeIntro() {
    WriteBackground("introscreen", Background([](QPainter& p) {
        // The sky runs down to 420; the hills and the grass strip from y 440 cover the rest.
        Sky(p, 420);
        Ellipse(p, QPointF(80, 70), 42, 42, QColor(255, 220, 70), 0);
        for (int i = 0; i < 12; ++i) {
            // Twelve rays 30 degrees apart, from radius 52 to 66 around the sun at (80, 70).
            const double a = i * M_PI / 6;
            Line(p, QPointF(80 + 52 * std::cos(a), 70 + 52 * std::sin(a)),
                 QPointF(80 + 66 * std::cos(a), 70 + 66 * std::sin(a)), QColor(255, 210, 60), 6);
        }
        Cloud(p, QPointF(680, 80), 1.2);
        Cloud(p, QPointF(600, 170), 0.8);
        Cloud(p, QPointF(150, 200), 0.9);
        // Hills, far then near.
        Ellipse(p, QPointF(120, 470), 330, 150, QColor(140, 215, 120), 0);
        Ellipse(p, QPointF(700, 470), 330, 160, QColor(125, 205, 110), 0);
        p.fillRect(QRectF(0, 440, 800, 160), QColor(120, 200, 100));
        // Palm-like ferns.
        for (int side = 0; side < 2; ++side) {
            const double x = side ? 660 : 130;
            Line(p, QPointF(x, 440), QPointF(x + 6, 300), kInk, 16);
            Line(p, QPointF(x, 440), QPointF(x + 6, 300), QColor(160, 110, 60), 10);
            for (int l = 0; l < 5; ++l) {
                // Five leaves at angles from 1.1π to 1.9π. Tip x is top.x - 70·cos a and tip y is
                // top.y + 40·sin a - 10. At 1.1π the tip is about 67 right and 22 up, at 1.5π it
                // is 50 straight up, and at 1.9π it is about 67 left and 22 up.
                const double a = M_PI * (1.1 + l * 0.2);
                QPainterPath leaf;
                const QPointF top(x + 6, 300);
                const QPointF tip = top + QPointF(70 * std::cos(a) * -1, 40 * std::sin(a) - 10);
                leaf.moveTo(top);
                // Two curves between the same ends close into a leaf, one bowing 26 pixels up from
                // the midpoint and the other 8 down.
                leaf.quadTo((top + tip) / 2 + QPointF(0, -26), tip);
                leaf.quadTo((top + tip) / 2 + QPointF(0, 8), top);
                Shape(p, leaf, QColor(70, 170, 80), 3);
            }
        }
        // The hospital.
        RoundBox(p, QRectF(220, 190, 360, 330), 10, QColor(255, 238, 190), 4);
        QPainterPath roof;
        roof.moveTo(200, 200);
        roof.lineTo(400, 150);
        roof.lineTo(600, 200);
        roof.closeSubpath();
        Shape(p, roof, QColor(80, 190, 190), 4);
        for (int i = 0; i < 4; ++i) {
            // Two windows sit at x 245 and 315 and two at 435 and 505, leaving the middle of the
            // front clear above the doorway.
            const double x = i < 2 ? 245 + i * 70 : 435 + (i - 2) * 70;
            Window(p, QRectF(x, 230, 50, 50));
        }
        // The doorway around the door object.
        RoundBox(p, QRectF(330, 345, 140, 180), 12, QColor(250, 200, 120), 4);
        Ellipse(p, QPointF(400, 320), 26, 26, QColor(255, 255, 255));
        Shape(p, Heart(QPointF(400, 322), 16), QColor(250, 90, 120), 3);
        // Path.
        QPainterPath path;
        path.moveTo(345, 520);
        path.lineTo(455, 520);
        path.lineTo(520, 600);
        path.lineTo(280, 600);
        path.closeSubpath();
        Shape(p, path, QColor(235, 215, 160), 3);
        for (int i = 0; i < 6; ++i) {
            // Six flowers 140 pixels apart, with every second one 14 pixels lower.
            Ellipse(p, QPointF(60 + i * 140, 560 + (i % 2) * 14), 14, 9, QColor(250, 120, 160), 2);
            Ellipse(p, QPointF(60 + i * 140, 560 + (i % 2) * 14), 5, 4, QColor(255, 230, 90), 0);
        }
    }));
    // The front door: the way into the game. Named after the hall it leads to.
    {
        Sheet sheet;
        for (int open = 0; open < 2; ++open) {
            // Frame 0 is the closed door and frame 1 the open one. The open door shows a radial
            // glow inside the frame, with the door leaf swung against the left edge.
            sheet.Add(open ? "open" : "closed", Sprite(124, 174, [&](QPainter& p) {
                RoundBox(p, QRectF(2, 2, 120, 170), 10, open ? QColor(255, 250, 200) : QColor(90, 160, 230), 4);
                if (open) {
                    QRadialGradient glow(QPointF(62, 90), 80);
                    glow.setColorAt(0, QColor(255, 255, 230));
                    glow.setColorAt(1, QColor(255, 220, 120));
                    p.setPen(Qt::NoPen);
                    p.setBrush(glow);
                    p.drawRoundedRect(QRectF(6, 6, 112, 162), 8, 8);
                    QPainterPath leaf;
                    leaf.moveTo(4, 4);
                    leaf.lineTo(30, 18);
                    leaf.lineTo(30, 160);
                    leaf.lineTo(4, 170);
                    leaf.closeSubpath();
                    Shape(p, leaf, QColor(90, 160, 230), 3.5);
                    Label(p, QRectF(30, 60, 90, 40), "Come in!", 17, QColor(250, 110, 80), kInk, 3);
                } else {
                    // The closed door has a centre seam, with a pane on each half and a knob
                    // either side of the seam.
                    Line(p, QPointF(62, 6), QPointF(62, 168), kInk, 3);
                    for (int s = 0; s < 2; ++s) {
                        RoundBox(p, QRectF(14 + s * 56, 20, 40, 56), 6, QColor(200, 235, 255), 3);
                    }
                    Ellipse(p, QPointF(50, 110), 6, 6, QColor(255, 220, 80), 2.5);
                    Ellipse(p, QPointF(74, 110), 6, 6, QColor(255, 220, 80), 2.5);
                }
            }));
        }
        sheet.Write(kScreens + "introscreen\\frontdoor\\picture.bmp",
                    kScreens + "introscreen\\frontdoor\\frames.txt");
    }
    // The welcome sign, its bulbs blinking in turn.
    {
        Sheet sheet;
        // Three frames, named sign1 to sign3.
        for (int phase = 0; phase < 3; ++phase) {
            sheet.Add("sign" + std::to_string(phase + 1), Sprite(460, 130, [&](QPainter& p) {
                RoundBox(p, QRectF(4, 4, 452, 122), 30, QColor(255, 120, 90), 5);
                RoundBox(p, QRectF(16, 16, 428, 98), 22, QColor(255, 245, 220), 3);
                // Twenty-two bulbs: numbers 0 to 10 run along the top at y 10 and 11 to 21 along
                // the bottom at y 120. Each row steps 800/22 ≈ 36.4 pixels from x 30.
                for (int i = 0; i < 22; ++i) {
                    const double t = i / 22.0;
                    const QPointF c = i < 11 ? QPointF(30 + t * 2 * 400, 10) : QPointF(30 + (t - 0.5) * 2 * 400, 120);
                    // Every third bulb is on, and the lit set moves by one with each phase, so
                    // playing the three frames in turn makes the lights chase.
                    const bool on = (i + phase) % 3 == 0;
                    Ellipse(p, c, 5, 5, on ? QColor(255, 250, 150) : QColor(200, 90, 70), 1.5);
                }
                // One colour per letter: the array has six entries for the six letters of the
                // word, and the two must change together.
                const QColor letters[] = {QColor(90, 200, 110), QColor(90, 160, 240), QColor(250, 170, 60),
                                          QColor(190, 120, 230), QColor(250, 100, 130), QColor(80, 200, 200)};
                const QString word = "ZARNOK";
                for (int i = 0; i < word.size(); ++i) {
                    // The same every-third rule lifts letters by 6 pixels, so they bob in step
                    // with the bulbs.
                    const double bounce = ((i + phase) % 3 == 0) ? -6 : 0;
                    Label(p, QRectF(70 + i * 54, 24 + bounce, 54, 56), QString(word[i]), 50,
                          letters[i], kInk, 6);
                }
                Label(p, QRectF(16, 78, 428, 34), "Dino Hospital", 26, QColor(255, 255, 255), kInk, 5);
            }));
        }
        sheet.Write(kScreens + "introscreen\\welcomesign\\picture.bmp",
                    kScreens + "introscreen\\welcomesign\\frames.txt");
    }
    // The "bye" sign: brings up the exit dialog.
    {
        Sheet sheet;
        for (int lit = 0; lit < 2; ++lit) {
            sheet.Add(lit ? "open" : "closed", Sprite(130, 110, [&](QPainter& p) {
                Line(p, QPointF(65, 50), QPointF(65, 108), kInk, 12);
                Line(p, QPointF(65, 50), QPointF(65, 108), QColor(170, 110, 60), 6);
                RoundBox(p, QRectF(4, 4, 122, 62), 14, lit ? QColor(255, 240, 120) : QColor(170, 150, 230), 4);
                QPainterPath moon;
                moon.addEllipse(QPointF(30, 35), 16, 16);
                QPainterPath bite;
                bite.addEllipse(QPointF(38, 29), 14, 14);
                // The crescent is a disc with a smaller disc cut out of its upper right.
                Shape(p, moon.subtracted(bite), QColor(255, 230, 100), 2.5);
                Label(p, QRectF(46, 12, 76, 46), "Bye", 26, QColor(255, 255, 255), kInk, 4);
            }));
        }
        sheet.Write(kScreens + "introscreen\\byesign\\picture.bmp",
                    kScreens + "introscreen\\byesign\\frames.txt");
    }
    // Also writes the shared hall sign.
    MakeHallSign();
}

namespace {

// A hall door with its sign; `icon` draws the picture on the sign.
QImage HallDoor(bool open, QColor colour, const QString& label,
                const std::function<void(QPainter&)>& icon) {
    // A 130 by 250 sprite: a white frame, the door in its lower part (y 82 to 244) and the sign
    // above it (y 8 to 74).
    return Sprite(130, 250, [&](QPainter& p) {
        RoundBox(p, QRectF(2, 2, 126, 246), 8, QColor(245, 245, 250), 4);  // frame
        if (open) {
            // When open, the warm inside shows and the leaf stands as a narrow trapezoid against
            // the left edge.
            Gradient(p, QRectF(12, 82, 106, 162), QColor(255, 250, 210), QColor(255, 215, 140));
            QPainterPath leaf;
            leaf.moveTo(10, 80);
            leaf.lineTo(36, 92);
            leaf.lineTo(36, 236);
            leaf.lineTo(10, 246);
            leaf.closeSubpath();
            Shape(p, leaf, colour, 3.5);
        } else {
            // When closed, a coloured door with a window and a knob.
            RoundBox(p, QRectF(12, 82, 106, 162), 4, colour, 3.5);
            RoundBox(p, QRectF(30, 100, 70, 50), 6, QColor(220, 240, 255), 3);
            Ellipse(p, QPointF(100, 170), 7, 7, QColor(255, 220, 80), 2.5);
        }
        RoundBox(p, QRectF(8, 8, 114, 66), 12, QColor(255, 255, 255), 3.5);
        // The icon is painted onto the sign before the label. The label takes the sign's right
        // part from x 60, and an empty label leaves that space to the icon.
        icon(p);
        Label(p, QRectF(60, 12, 58, 58), label, 34, colour, kInk, 5);
    });
}

void FaceIcon(QPainter& p, QColor skin, bool horns) {
    // The horned face first paints a blue disc and a horn, which the face drawn next partly
    // covers.
    if (horns) {
        Ellipse(p, QPointF(28, 36), 24, 24, QColor(90, 170, 230), 2.5);
        Line(p, QPointF(30, 24), QPointF(26, 12), kInk, 6);
        Line(p, QPointF(30, 24), QPointF(26, 12), QColor(255, 245, 220), 3);
    }
    Ellipse(p, QPointF(36, 42), 20, 18, skin, 3);
    Ellipse(p, QPointF(30, 38), 4, 5, kInk, 0);
    Ellipse(p, QPointF(44, 38), 4, 5, kInk, 0);
    QPainterPath smile;
    smile.moveTo(28, 48);
    // The smile is a quadratic curve with control point (37, 56), drawn as a round-capped stroke
    // with no fill.
    smile.quadTo(37, 56, 46, 48);
    p.save();
    p.setPen(QPen(kInk, 3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(smile);
    p.restore();
}

}  // namespace

// Writes the hall's background, one door for each of the three rooms, and the elevator's doors.
void MakeHall() {
    WriteBackground("floor1hall1", Background([](QPainter& p) {
        // The floor edge is at 400, as in the patient rooms.
        Room(p, QColor(180, 230, 210), QColor(120, 200, 180), QColor(250, 240, 210), QColor(235, 220, 185), 400);
        // Ceiling lamps.
        for (int i = 0; i < 4; ++i) {
            // Four lamps 190 pixels apart, each hanging on a 30-pixel cord.
            Line(p, QPointF(120 + i * 190, 0), QPointF(120 + i * 190, 30), kInk, 3);
            QPainterPath lamp;
            lamp.moveTo(96 + i * 190, 50);
            lamp.quadTo(120 + i * 190, 14, 144 + i * 190, 50);
            lamp.closeSubpath();
            Shape(p, lamp, QColor(255, 235, 120), 3);
        }
        // A painting of a friendly volcano above the doctor's place.
        RoundBox(p, QRectF(26, 90, 150, 120), 6, QColor(200, 140, 80), 4);
        p.save();
        // The clip keeps the volcano and its cloud inside the picture's canvas.
        p.setClipRect(QRectF(38, 102, 126, 96));
        Gradient(p, QRectF(38, 102, 126, 96), QColor(255, 200, 150), QColor(255, 240, 200));
        QPainterPath volcano;
        volcano.moveTo(50, 198);
        volcano.lineTo(92, 130);
        volcano.lineTo(112, 130);
        volcano.lineTo(156, 198);
        volcano.closeSubpath();
        Shape(p, volcano, QColor(140, 110, 90), 3);
        Cloud(p, QPointF(102, 118), 0.35);
        p.restore();
        // Hall name.
        RoundBox(p, QRectF(250, 56, 320, 56), 16, QColor(255, 255, 255), 4);
        Label(p, QRectF(250, 56, 320, 56), "Floor 1", 34, QColor(90, 170, 230), kInk, 5);
    }));
    struct Door {
        const char* name;
        QColor colour;
        QString label;
        std::function<void(QPainter&)> icon;
    };
    const Door doors[] = {
        {"floor1door1room", QColor(110, 200, 90), "1", [](QPainter& p) { FaceIcon(p, QColor(110, 200, 90), false); }},
        {"floor1door2room", QColor(250, 160, 80), "2", [](QPainter& p) { FaceIcon(p, QColor(250, 160, 80), true); }},
        {"floor1emptyroom", QColor(170, 130, 230), "", [](QPainter& p) {
             // The tool room's icon: a box with a heart and a round-headed tool. Its door has no
             // label, so the icon reaches to about x 110.
             RoundBox(p, QRectF(40, 16, 44, 50), 5, QColor(70, 130, 230), 3);
             Shape(p, Heart(QPointF(62, 40), 11), QColor(255, 110, 140), 2);
             Ellipse(p, QPointF(100, 30), 10, 10, QColor(200, 212, 228), 3);
             Line(p, QPointF(100, 40), QPointF(96, 64), kInk, 4);
         }},
    };
    // Each door's folder under the hall is named after the screen it opens. These are the same
    // names MakeRooms and MakeToolRoom use for their backgrounds.
    for (const auto& door : doors) {
        Sheet sheet;
        sheet.Add("closed", HallDoor(false, door.colour, door.label, door.icon));
        sheet.Add("open", HallDoor(true, door.colour, door.label, door.icon));
        const std::string folder = kScreens + "floor1hall1\\" + door.name;
        sheet.Write(folder + "\\picture.bmp", folder + "\\frames.txt");
    }
    // The elevator's sliding doors.
    {
        Sheet sheet;
        for (int open = 0; open < 2; ++open) {
            sheet.Add(open ? "open" : "closed", Sprite(140, 260, [&](QPainter& p) {
                RoundBox(p, QRectF(2, 40, 136, 218), 6, QColor(170, 180, 200), 4);
                // The open doors narrow by 30 and the right one starts 30 later. Both keep their
                // outer edges at x 14 and 126, while a 60-pixel gap shows the lit inside.
                const double gap = open ? 30 : 0;
                Gradient(p, QRectF(14, 52, 112, 206), QColor(255, 250, 210), QColor(255, 220, 150));
                RoundBox(p, QRectF(14, 52, 56 - gap, 206), 3, QColor(205, 215, 232), 3);
                RoundBox(p, QRectF(70 + gap, 52, 56 - gap, 206), 3, QColor(205, 215, 232), 3);
                RoundBox(p, QRectF(40, 2, 60, 34), 8, QColor(60, 70, 90), 3);
                QPainterPath up, down;
                up.moveTo(52, 26);
                up.lineTo(60, 10);
                up.lineTo(68, 26);
                up.closeSubpath();
                down.moveTo(72, 10);
                down.lineTo(88, 10);
                down.lineTo(80, 26);
                down.closeSubpath();
                // Only the up arrow lights when the doors open; the down arrow stays green in both
                // frames.
                Shape(p, up, open ? QColor(255, 230, 90) : QColor(120, 220, 120), 1.5);
                Shape(p, down, QColor(120, 220, 120), 1.5);
            }));
        }
        sheet.Write(kScreens + "floor1hall1\\elevator\\picture.bmp",
                    kScreens + "floor1hall1\\elevator\\frames.txt");
    }
}

void MakeRooms() {
    const struct {
        const char* screen;
        QColor wall, stripe, floorA, floorB;
    } rooms[] = {
        {"floor1door1room", QColor(190, 220, 250), QColor(140, 190, 240), QColor(235, 225, 250), QColor(215, 205, 240)},
        {"floor1door2room", QColor(255, 215, 225), QColor(250, 170, 190), QColor(250, 240, 200), QColor(240, 222, 175)},
    };
    for (const auto& room : rooms) {
        // Background calls the lambda at once, so it paints with this loop element's colours.
        WriteBackground(room.screen, Background([&](QPainter& p) {
            // Both patient rooms share one layout and differ only in the four colours.
            Room(p, room.wall, room.stripe, room.floorA, room.floorB, 400);
            Window(p, QRectF(230, 70, 170, 130));
            // A heart chart on the wall.
            RoundBox(p, QRectF(640, 50, 120, 150), 8, QColor(255, 255, 255), 4);
            Shape(p, Heart(QPointF(700, 110), 28), QColor(250, 100, 130), 3);
            QPainterPath beat;
            beat.moveTo(652, 170);
            beat.lineTo(680, 170);
            beat.lineTo(690, 150);
            beat.lineTo(700, 188);
            beat.lineTo(710, 170);
            beat.lineTo(748, 170);
            p.save();
            p.setPen(QPen(QColor(80, 180, 120), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(Qt::NoBrush);
            p.drawPath(beat);
            p.restore();
            // The examination bed the patient sits on.
            RoundBox(p, QRectF(410, 352, 360, 40), 14, QColor(255, 255, 255), 4);
            RoundBox(p, QRectF(410, 340, 80, 30), 12, QColor(200, 230, 255), 3.5);  // pillow
            // Each leg is a 14-pixel ink bar with a 6-pixel light bar inside, leaving a 4-pixel
            // ink edge on each side and a 4-pixel ink foot.
            p.fillRect(QRectF(430, 392, 14, 100), kInk);
            p.fillRect(QRectF(434, 392, 6, 96), QColor(200, 210, 225));
            p.fillRect(QRectF(736, 392, 14, 100), kInk);
            p.fillRect(QRectF(740, 392, 6, 96), QColor(200, 210, 225));
            // The rail reuses the room's stripe colour.
            RoundBox(p, QRectF(410, 382, 360, 20), 8, room.stripe, 3.5);
        }));
    }
}

// The tool room reuses the room layout with its own colours, and a pegboard takes the place of the
// bed.
void MakeToolRoom() {
    WriteBackground("floor1emptyroom", Background([](QPainter& p) {
        // The floor edge sits at 420, 20 lower than in the other rooms.
        Room(p, QColor(255, 240, 190), QColor(240, 200, 110), QColor(230, 240, 250), QColor(210, 225, 240), 420);
        // The pegboard the tools hang on.
        RoundBox(p, QRectF(236, 30, 540, 370), 14, QColor(215, 170, 110), 5);
        // Peg holes on a 28-pixel grid inside the pegboard.
        for (int y = 50; y < 390; y += 28) {
            for (int x = 256; x < 770; x += 28) Ellipse(p, QPointF(x, y), 3, 3, QColor(170, 125, 80), 0);
        }
        RoundBox(p, QRectF(380, 4, 260, 40), 12, QColor(255, 255, 255), 4);
        Label(p, QRectF(380, 4, 260, 40), "Tool Room", 26, QColor(170, 130, 230), kInk, 4);
        // Little name cards under each place.
        const QPointF places[] = {{262, 70}, {392, 70}, {522, 70}, {652, 70}, {327, 240}, {457, 240}, {587, 240}};
        for (const auto& at : places) {
            // A peg 48 pixels right of each place, and a name card 104 below it.
            Line(p, at + QPointF(48, -6), at + QPointF(48, 6), kInk, 5);
            RoundBox(p, QRectF(at.x() + 18, at.y() + 104, 60, 16), 5, QColor(255, 250, 230), 2.5);
        }
    }));
}

// Writes the elevator's background and a round button for each target screen, each with a closed
// and a lit frame.
void MakeElevator() {
    WriteBackground("elevator", Background([](QPainter& p) {
        // A wall gradient with panel seams every 160 pixels, down to the floor at 470.
        Gradient(p, QRectF(0, 0, 800, 600), QColor(205, 215, 232), QColor(170, 182, 204));
        for (int x = 0; x < 800; x += 160) Line(p, QPointF(x, 0), QPointF(x, 470), QColor(150, 162, 185), 3);
        p.fillRect(QRectF(0, 470, 800, 130), QColor(110, 120, 150));
        Line(p, QPointF(0, 470), QPointF(800, 470), kInk, 4);
        // Handrail and the floor display.
        RoundBox(p, QRectF(40, 360, 500, 18), 9, QColor(240, 200, 90), 3.5);
        RoundBox(p, QRectF(280, 40, 240, 90), 14, QColor(40, 50, 70), 4);
        Label(p, QRectF(280, 40, 240, 90), "1", 60, QColor(255, 200, 80), QColor(40, 50, 70), 2);
        Label(p, QRectF(230, 150, 340, 40), "Elevator", 30, QColor(255, 255, 255), kInk, 5);
        // The button panel.
        RoundBox(p, QRectF(590, 110, 130, 350), 16, QColor(225, 232, 245), 4);
    }));
    const struct {
        const char* name;
        QString label;
        QColor colour;
    } buttons[] = {{"floor3", "3", QColor(190, 200, 215)},
                   {"floor2", "2", QColor(190, 200, 215)},
                   {"floor1hall1", "1", QColor(120, 210, 130)},
                   {"introscreen", "", QColor(250, 170, 80)}};
    // Each button's folder under the elevator takes its target screen's name. The floor1hall1 and
    // introscreen buttons are coloured, while the floor3 and floor2 buttons are grey.
    for (const auto& b : buttons) {
        Sheet sheet;
        for (int lit = 0; lit < 2; ++lit) {
            sheet.Add(lit ? "open" : "closed", Sprite(76, 76, [&](QPainter& p) {
                Ellipse(p, QPointF(38, 38), 34, 34, lit ? QColor(255, 240, 120) : b.colour, 4);
                // An empty label picks the house icon, and the introscreen button is the one with
                // an empty label.
                if (b.label.isEmpty()) {
                    // The front door of the hospital: a little house.
                    QPainterPath house;
                    house.moveTo(20, 38);
                    house.lineTo(38, 20);
                    house.lineTo(56, 38);
                    house.lineTo(50, 38);
                    house.lineTo(50, 56);
                    house.lineTo(26, 56);
                    house.lineTo(26, 38);
                    house.closeSubpath();
                    Shape(p, house, QColor(255, 255, 255), 3);
                } else {
                    Label(p, QRectF(4, 4, 68, 68), b.label, 40, QColor(255, 255, 255), kInk, 5);
                }
            }));
        }
        const std::string folder = kScreens + "elevator\\" + b.name;
        sheet.Write(folder + "\\picture.bmp", folder + "\\frames.txt");
    }
}

// The exit dialog: one panel picture, plus a Play and a Stop button with closed and lit frames.
void MakeCursorLayer() {
    // The panel and both buttons live under this folder, the buttons in their own subfolders.
    const std::string folder = kScreens + "cursors\\exitdialog\\";
    {
        Sheet sheet;
        sheet.Add("panel", Sprite(440, 290, [](QPainter& p) {
            RoundBox(p, QRectF(4, 4, 432, 282), 30, QColor(255, 250, 235), 5);
            RoundBox(p, QRectF(16, 16, 408, 258), 22, QColor(255, 238, 200), 0);
            Label(p, QRectF(20, 24, 400, 70), "Stop playing?", 40, QColor(250, 120, 90), kInk, 6);
        }), "stable", "stable");
        sheet.Write(folder + "picture.bmp", folder + "frames.txt");
    }
    const struct {
        const char* name;
        QColor colour;
        QString text;
        bool stop;
    } buttons[] = {{"playbutton", QColor(110, 210, 120), "Play", false},
                   {"stopbutton", QColor(250, 130, 120), "Stop", true}};
    for (const auto& b : buttons) {
        Sheet sheet;
        for (int lit = 0; lit < 2; ++lit) {
            sheet.Add(lit ? "open" : "closed", Sprite(180, 150, [&](QPainter& p) {
                RoundBox(p, QRectF(4, 4, 172, 142), 24, lit ? QColor(255, 240, 120) : b.colour, 5);
                // Stop shows a crescent moon with a star and Play a white triangle; both carry
                // their word along the bottom.
                if (b.stop) {
                    QPainterPath moon;
                    moon.addEllipse(QPointF(90, 56), 30, 30);
                    QPainterPath bite;
                    bite.addEllipse(QPointF(104, 46), 26, 26);
                    Shape(p, moon.subtracted(bite), QColor(255, 230, 100), 3);
                    Shape(p, Star(QPointF(122, 74), 10, 4), QColor(255, 255, 255), 2);
                } else {
                    QPainterPath play;
                    play.moveTo(72, 28);
                    play.lineTo(118, 56);
                    play.lineTo(72, 84);
                    play.closeSubpath();
                    Shape(p, play, QColor(255, 255, 255), 4);
                }
                Label(p, QRectF(4, 96, 172, 44), b.text, 32, QColor(255, 255, 255), kInk, 5);
            }));
        }
        sheet.Write(folder + b.name + "\\picture.bmp", folder + b.name + "\\frames.txt");
    }
}

void MakeCanvasStub() {
    // The painting subsystem reads this picture at start-up even when the
    // title has no canvas: a blank 512 by 512 picture, 1 bit a pixel.
    QByteArray out;
    // Writes the low byte first, so values land little-endian as the BMP format needs. put32
    // builds on it, writing the low half first.
    auto put16 = [&](uint32_t v) {
        out.append(char(v & 0xFF));
        out.append(char((v >> 8) & 0xFF));
    };
    auto put32 = [&](uint32_t v) {
        put16(v & 0xFFFF);
        put16(v >> 16);
    };
    // Each row is 512 bits, or 64 bytes, already a multiple of four, so no row padding is needed.
    // Pixels start after the 14-byte file header, the 40-byte info header and two 4-byte palette
    // entries, at byte 62.
    const uint32_t rowBytes = 512 / 8, pixelsAt = 14 + 40 + 8;
    out.append("BM");
    // The file size is 62 + 64 × 512 = 32830 bytes. It is followed by the reserved field and the
    // pixel offset.
    put32(pixelsAt + rowBytes * 512);
    put32(0);
    put32(pixelsAt);
    // The info header gives its own size, then width and height 512 (a positive height means rows
    // run bottom-up), one plane and one bit a pixel.
    put32(40);
    put32(512);
    put32(512);
    put16(1);
    put16(1);
    // No compression, then the pixel data size, the resolution in pixels per metre both ways, two
    // palette colours used, and zero for all colours important.
    put32(0);
    put32(rowBytes * 512);
    put32(2835);
    put32(2835);
    put32(2);
    put32(0);
    // Palette entries are stored as blue, green, red and reserved: entry 0 is grey 200 and entry 1
    // is black. The all-zero rows that follow select entry 0 for every pixel.
    for (int c : {200, 200, 200, 0, 0, 0, 0, 0}) out.append(char(c));
    out.append(QByteArray(int(rowBytes * 512), '\0'));
    QFile file(DiskPath("\\Info\\GlobalReferences\\Canvas\\globalcanvas.bmp"));
    // If the file cannot be opened, nothing is written and no error is reported.
    if (file.open(QIODevice::WriteOnly)) file.write(out);
}

}  // namespace zarnok
