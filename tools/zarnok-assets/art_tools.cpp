// The doctor's tools: each drawn once, in a 100 by 100 box with its working
// end at the top left, then used for the tray icon, the mouse cursor and the
// item on the tool room's pegboard. Also the tray bar and its scroll arrows.

#include <QTransform>
#include <cmath>
#include <string>

#include "art.h"
#include "paint.h"
#include "sheet.h"
#include "tools_list.h"

namespace zarnok {
namespace {

// Metal colours for the stethoscope, spoon and tweezers; the darker one is used for the
// stethoscope's inner ring and the tweezer joint.
const QColor kSteel(200, 212, 228);
const QColor kSteelDark(150, 162, 182);

// The hand is drawn in a frame moved to box point (16, 10) and turned 32 degrees, so that local
// (0, 90) falls near (48, 76) and the hand reaches down and right. The pointing finger starts at
// local y = 0, which puts it nearest the top left. Shapes are painted in order, so the finger and
// the cuff, which come last, cover the edges of the palm.
void DrawHand(QPainter& p) {
    p.save();
    p.translate(16, 10);
    p.rotate(-32);
    const QColor glove(255, 255, 255);
    RoundBox(p, QRectF(-2, 40, 50, 50), 18, glove);           // palm and folded fingers
    for (int i = 0; i < 3; ++i) {
        Ellipse(p, QPointF(42, 50 + i * 14), 9, 8, glove, 3);  // knuckles
    }
    Ellipse(p, QPointF(-4, 64), 10, 16, glove, 3);              // thumb
    RoundBox(p, QRectF(-9, 0, 20, 58), 10, glove);             // the pointing finger
    // A crease across the finger, just below where the palm begins at y = 40.
    Line(p, QPointF(-4, 44), QPointF(6, 44), Mix(glove, kInk, 0.3), 2);
    RoundBox(p, QRectF(0, 86, 44, 16), 6, QColor(120, 200, 255));  // cuff
    p.restore();
}

void DrawBook(QPainter& p) {
    p.save();
    p.translate(14, 12);
    p.rotate(12);
    // The pages are drawn first and sit 6 units down and right of the cover, so only their edges
    // show beyond it.
    RoundBox(p, QRectF(6, 6, 64, 80), 6, QColor(250, 248, 235));  // pages
    RoundBox(p, QRectF(0, 0, 64, 80), 6, QColor(70, 130, 230));   // cover
    RoundBox(p, QRectF(0, 0, 12, 80), 4, QColor(40, 90, 190));    // spine
    Shape(p, Heart(QPointF(38, 38), 16), QColor(255, 110, 140), 2.5);
    Line(p, QPointF(20, 66), QPointF(56, 66), QColor(255, 230, 120), 4);
    p.restore();
}

// The tube is three subpaths that meet at (62, 58). One runs from the chest piece at the top left,
// and the other two run out to the ear ends, which the small steel circles cap.
void DrawStethoscope(QPainter& p) {
    QPainterPath tube;
    tube.moveTo(22, 24);
    tube.cubicTo(30, 70, 50, 74, 62, 58);
    tube.moveTo(62, 58);
    tube.cubicTo(70, 50, 86, 46, 90, 60);
    tube.moveTo(62, 58);
    tube.cubicTo(58, 70, 56, 86, 70, 90);
    p.save();
    p.setBrush(Qt::NoBrush);
    // Each stroke is drawn twice, first 11 wide in ink and then 6 wide in blue, which leaves a
    // 2.5-unit ink border on each side; the spoon and the tweezer arms are outlined the same way.
    p.setPen(QPen(kInk, 11, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(tube);
    p.setPen(QPen(QColor(80, 160, 240), 6, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(tube);
    p.restore();
    Ellipse(p, QPointF(90, 62), 6, 6, kSteel, 2.5);
    Ellipse(p, QPointF(72, 91), 6, 6, kSteel, 2.5);
    // The chest piece is drawn after the tube so it covers the tube's start at (22, 24).
    Ellipse(p, QPointF(20, 20), 15, 15, kSteel);
    Ellipse(p, QPointF(20, 20), 8, 8, kSteelDark, 2);
}

void DrawThermometer(QPainter& p) {
    p.save();
    p.translate(14, 14);
    // After the 45 degree turn the local x axis runs down and right from (14, 14), so the bulb
    // sits at the top left and the body's far end (x = 98) reaches about (83, 83).
    p.rotate(45);
    RoundBox(p, QRectF(-2, -9, 100, 18), 9, QColor(245, 250, 255));
    Line(p, QPointF(4, 0), QPointF(52, 0), QColor(235, 50, 50), 6);
    // Six ticks at local x = 28, 38, ..., 78, on the upper edge only (y from -9 to -4).
    for (int i = 0; i < 6; ++i) Line(p, QPointF(28 + i * 10, -9), QPointF(28 + i * 10, -4), kInk, 2);
    // The bulb is drawn last so it covers the left end of the red column.
    Ellipse(p, QPointF(2, 0), 11, 11, QColor(235, 50, 50));
    p.restore();
}

void DrawIcepack(QPainter& p) {
    p.save();
    p.translate(14, 14);
    p.rotate(45);
    QPainterPath bag;
    // The bag is 8 units wide at the origin (the top left after the turn) and widens to 24 at x =
    // 76, where the white cap, spanning x = 72 to 94, overlaps it.
    bag.moveTo(0, -4);
    bag.cubicTo(10, -34, 60, -34, 76, -12);
    bag.lineTo(76, 12);
    bag.cubicTo(60, 34, 10, 34, 0, 4);
    bag.closeSubpath();
    Shape(p, bag, QColor(110, 190, 250));
    RoundBox(p, QRectF(72, -14, 22, 28), 5, QColor(250, 250, 250));
    for (int i = 0; i < 3; ++i) {
        // The cubes sit at x = 14, 32 and 50, and i % 2 staggers them to y = -10, -2, -10.
        RoundBox(p, QRectF(14 + i * 18, -10 + (i % 2) * 8, 14, 12), 3, QColor(225, 248, 255), 2);
    }
    p.restore();
}

void DrawMedicine(QPainter& p, bool withBottle) {
    // The bottle is drawn only in the decorated pictures. It uses the unturned box, in the lower
    // left, and the spoon drawn after it lies over it.
    if (withBottle) {
        RoundBox(p, QRectF(10, 44, 42, 52), 10, QColor(250, 140, 200));     // bottle
        RoundBox(p, QRectF(20, 32, 22, 16), 4, QColor(255, 255, 255));      // cap
        RoundBox(p, QRectF(16, 60, 30, 22), 4, QColor(255, 250, 230), 2);   // label
        Shape(p, Heart(QPointF(31, 71), 7), QColor(240, 80, 120), 1.5);
    }
    p.save();
    p.translate(18, 16);
    p.rotate(45);
    // The handle runs from local x = 16 to 98 and the bowl is centred at x = 4, so after the turn
    // the bowl is the working end near the top left.
    Line(p, QPointF(16, 0), QPointF(98, 0), kInk, 12);
    Line(p, QPointF(16, 0), QPointF(98, 0), kSteel, 6);
    Ellipse(p, QPointF(4, 0), 18, 12, kSteel);
    Ellipse(p, QPointF(4, 0), 12, 7, QColor(250, 100, 180), 0);
    p.restore();
}

void DrawTweezers(QPainter& p) {
    // side is only -1 or 1, one arm each. Side -1 runs from (12, 16) to (77, 95) and side 1 from
    // (16, 12) to (95, 77), so the tips nearly touch at the top left and the arms spread toward
    // the bottom right. Each arm gets both strokes before the next one starts, so the second arm's
    // ink border lies over the first arm.
    for (int side = -1; side <= 1; side += 2) {
        QPainterPath arm;
        arm.moveTo(14 + side * 2, 14 - side * 2);
        arm.lineTo(86 + side * 9, 86 - side * 9);
        p.save();
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(kInk, 13, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(arm);
        p.setPen(QPen(kSteel, 7, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(arm);
        p.restore();
    }
    // The joint covers the spread ends of the arms, close to their midpoint at (86, 86).
    Ellipse(p, QPointF(88, 88), 9, 9, kSteelDark, 3);
}

void DrawBandage(QPainter& p) {
    p.save();
    p.translate(14, 14);
    p.rotate(45);
    RoundBox(p, QRectF(-6, -16, 110, 32), 15, QColor(255, 220, 170));
    RoundBox(p, QRectF(34, -12, 30, 24), 5, QColor(255, 250, 250), 2.5);
    // Each end gets a 2 by 2 grid of holes: i % 2 adds 0 or 9 to x, and i / 2 picks y = -5 or 5.
    for (int i = 0; i < 4; ++i) {
        Ellipse(p, QPointF(6 + (i % 2) * 9, -5 + (i / 2) * 10), 1.8, 1.8, QColor(210, 150, 100), 0);
        Ellipse(p, QPointF(78 + (i % 2) * 9, -5 + (i / 2) * 10), 1.8, 1.8, QColor(210, 150, 100), 0);
    }
    p.restore();
}

// `decorated` adds what only the bigger pictures show (the medicine bottle).
void DrawTool(QPainter& p, const std::string& name, bool decorated) {
    // At most one name matches. An unknown name draws nothing, so the picture stays as NewSprite
    // made it.
    if (name == "hand") DrawHand(p);
    if (name == "medicalbook") DrawBook(p);
    if (name == "stethoscope") DrawStethoscope(p);
    if (name == "thermometer") DrawThermometer(p);
    if (name == "icepack") DrawIcepack(p);
    if (name == "medicine") DrawMedicine(p, decorated);
    if (name == "tweezers") DrawTweezers(p);
    if (name == "bandage") DrawBandage(p);
}

// The painter moves to `at` before it scales, so box point (x, y) lands at at + scale * (x, y).
// For the cursor, at = (10, 2) and scale 0.52 put the tip (12, 12) at about (16.2, 8.2).
QImage ToolImage(const std::string& name, int size, double scale, QPointF at, bool decorated) {
    QImage image = NewSprite(size, size);
    QPainter p;
    Begin(p, image);
    p.translate(at);
    p.scale(scale, scale);
    DrawTool(p, name, decorated);
    p.end();
    return image;
}

QImage TrayIcon(const std::string& name, bool lit) {
    QImage image = NewSprite(80, 80);
    QPainter p;
    Begin(p, image);
    RoundBox(p, QRectF(3, 3, 74, 74), 16, lit ? QColor(255, 236, 110) : QColor(236, 246, 255),
             lit ? 4 : 3);
    p.drawImage(QPointF(6, 6), ToolImage(name, 68, 0.62, QPointF(3, 3), true));
    p.end();
    return image;
}

// Every pixel with alpha 128 or more becomes `colour` at full opacity, which is the same cut
// HardenEdges uses; fainter pixels are left unchanged.
QImage Silhouette(const QImage& item, QColor colour) {
    QImage out = item.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            if (qAlpha(row[x]) >= 128) row[x] = colour.rgb();
        }
    }
    return out;
}

}  // namespace

// Each tool in kAllTools gets a two-frame tray sheet and a one-frame cursor sheet, and each tool
// in kShelfTools also gets a four-frame pegboard sheet. The tray bar and the two arrows are drawn
// once, at the end.
void MakeToolPictures() {
    for (const std::string& name : kAllTools) {
        Sheet tray;
        tray.Add("icon", TrayIcon(name, false));
        tray.Add("lit", TrayIcon(name, true));
        tray.Write("\\Info\\GlobalReferences\\Tools\\pictures\\" + name + "tray.bmp",
                   "\\Info\\GlobalReferences\\Tools\\trayframes.txt");

        // The cursor is drawn 16 pixels left of and 8 above the mouse: the
        // tool's tip (box point 12,12 at half size) lands on the mouse.
        Sheet cursor;
        // The cursor is undecorated, so the medicine cursor has no bottle.
        cursor.Add("cursor", ToolImage(name, 64, 0.52, QPointF(16 - 6, 8 - 6), false));
        cursor.Write("\\Info\\GlobalReferences\\Cursors\\pictures\\" + name + ".bmp",
                     "\\Info\\GlobalReferences\\Cursors\\frames.txt");
    }
    for (const std::string& name : kShelfTools) {
        // At scale 0.9 with a 3-pixel offset, the box covers pixels 3 to 93 of the 96.
        const QImage item = ToolImage(name, 96, 0.9, QPointF(3, 3), true);
        QImage lit = NewSprite(96, 96);
        {
            QPainter p;
            Begin(p, lit);
            Ellipse(p, QPointF(48, 48), 46, 46, QColor(255, 240, 130), 0);
            p.drawImage(0, 0, item);
        }
        const QImage taken = Silhouette(item, QColor(150, 120, 90));
        // QImage is implicitly shared, so painting on sparkle detaches it and taken gets no stars.
        QImage sparkle = taken;
        {
            QPainter p;
            Begin(p, sparkle);
            Shape(p, Star(QPointF(30, 30), 18, 8), QColor(255, 230, 90), 2.5);
            Shape(p, Star(QPointF(70, 60), 12, 5), QColor(255, 255, 255), 2);
        }
        Sheet shelf;
        shelf.Add("item", item);
        shelf.Add("lit", lit);
        shelf.Add("sparkle", sparkle);
        shelf.Add("taken", taken);
        shelf.Write("\\Info\\Screens\\floor1emptyroom\\shelf\\" + name + ".bmp",
                    "\\Info\\Screens\\floor1emptyroom\\shelf\\frames.txt");
    }

    // The tray: a bar along the bottom. The object stays at (0, 0), so that the
    // tools laid out at y = 500 are drawn there: a transparent one-pixel lead
    // frame holds the place and the size, and the bar is shifted down by 500.
    {
        QImage origin = NewSprite(1, 1);
        QImage bar = NewSprite(800, 100);
        QPainter p;
        Begin(p, bar);
        QPainterPath shape;
        // The shape is 120 tall but is clipped to the 100-pixel picture, so only its top corners
        // are rounded.
        shape.addRoundedRect(QRectF(2, 2, 796, 120), 26, 26);
        p.save();
        p.setClipRect(QRectF(0, 0, 800, 100));
        QLinearGradient g(0, 0, 0, 100);
        g.setColorAt(0, QColor(255, 196, 90));
        g.setColorAt(1, QColor(236, 140, 60));
        p.setPen(QPen(kInk, 4));
        p.setBrush(g);
        p.drawPath(shape);
        p.restore();
        for (int i = 0; i < 6; ++i) {
            // Six slots, each 86 wide and placed every 85 pixels from x = 57, so neighbours
            // overlap by one pixel and the last slot ends at 568.
            RoundBox(p, QRectF(57 + i * 85, 8, 86, 84), 18, QColor(255, 226, 160), 0);
        }
        // The hospital's sign on the right end.
        Ellipse(p, QPointF(735, 50), 38, 38, QColor(255, 255, 255));
        Shape(p, Heart(QPointF(735, 52), 20), QColor(250, 90, 120), 3);
        Label(p, QRectF(690, 76, 90, 22), "ZARNOK", 14, QColor(255, 255, 255), kInk, 3);
        p.end();
        Sheet sheet;
        sheet.Add("origin", origin, "0/800", "0/600");
        sheet.Add("bar", bar, "stable", "stable+500");
        sheet.Write("\\Info\\Screens\\tools\\tray.bmp", "\\Info\\Screens\\tools\\frames.txt");
    }
    for (int dir = 0; dir < 2; ++dir) {
        Sheet arrow;
        for (int lit = 0; lit < 2; ++lit) {
            QImage image = NewSprite(44, 80);
            QPainter p;
            Begin(p, image);
            QPainterPath shape;
            // dir 0 gives s = 1 and a tip at x = 6 pointing left, and it is written as leftarrow.
            // dir 1 mirrors it about cx = 22, which puts its tip at x = 38.
            const double s = dir == 0 ? 1 : -1;
            const double cx = 22;
            shape.moveTo(cx - 16 * s, 40);
            shape.lineTo(cx + 12 * s, 12);
            shape.lineTo(cx + 12 * s, 68);
            shape.closeSubpath();
            Shape(p, shape, lit ? QColor(255, 245, 120) : QColor(90, 200, 120), 4);
            p.end();
            // lit counts up from 0, so "closed" (green) is always the first frame and "open"
            // (yellow) the second.
            arrow.Add(lit ? "open" : "closed", image);
        }
        const std::string folder = std::string("\\Info\\Screens\\tools\\") + (dir == 0 ? "leftarrow" : "rightarrow");
        arrow.Write(folder + "\\picture.bmp", folder + "\\frames.txt");
    }
}

}  // namespace zarnok
