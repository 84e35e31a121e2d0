// The dinosaurs: Doctor Zarnok (a stegosaurus in a white coat), the patients
// Rex (a young tyrannosaurus with a cold) and Trixie (a triceratops with a thorn
// in her foot), and the waving mascot of the start-up window.

#include <QTransform>
#include <algorithm>
#include <cstdio>
#include <cmath>
#include <functional>
#include <string>

#include "art.h"
#include "paint.h"
#include "sheet.h"

namespace zarnok {
namespace {

// Species picks the extra parts DrawDino adds: Stego gets tail spikes, back plates and a crown
// spot; Trike gets the scalloped frill, two brow horns and a nose horn; Rex gets crown spots,
// shorter and thinner arms (DrawArm) and three teeth inside any filled mouth.
enum class Species { Stego, Rex, Trike };
// Open and Sad share one eyeball, and Sad adds a lid and brows over it; Blink and Happy are single
// stroked arcs, and Squeeze is a sideways V of two lines.
enum class Eyes { Open, Blink, Happy, Squeeze, Sad };
// Smile, Flat and Sad are strokes only; Open, Grin and Ouch are filled with a tongue and differ in
// depth (20, 28 and 34 in DrawMouth).
enum class Mouth { Smile, Open, Sad, Ouch, Grin, Flat };
// Each pose is a hand offset from the shoulder, scaled by the arm length in DrawArm; the back arm
// only takes Up and shows Down for every other pose.
enum class Arms { Down, WaveHigh, WaveLow, Up, Point };

// One frame's full description; the Make functions copy a Look and change a few fields per frame.
// The three colours have no default here: DoctorLook and each patient builder set body, belly and
// accent before any Render.
struct Look {
    Species species = Species::Rex;
    QColor body, belly, accent;
    Eyes eyes = Eyes::Open;
    Mouth mouth = Mouth::Smile;
    Arms arms = Arms::Down;
    // Besides the listed items, this also swaps the belly and its stripes for the coat and turns
    // both sleeves white.
    bool doctor = false;  // white coat, head mirror, glasses, stethoscope
    // Each flag adds one overlay in DrawDino, except flushed, which makes the cheek larger (17 by
    // 11 instead of 13 by 8) and redder.
    bool redNose = false, drip = false, heat = false, flushed = false, icepack = false;
    // hearts is only set on a cured stage's yay frame in MakePatient; thorn, scrape and bandage
    // all sit on the front foot and leg.
    bool tears = false, thorn = false, scrape = false, bandage = false, hearts = false;
};

// The canonical box is 260 by 300, the dinosaur facing right, sitting.
constexpr int kBoxW = 260;
// Every coordinate in DrawDino and every region box in MakePatient is in this box; Render only
// scales it and, for left-facing frames, mirrors it.
constexpr int kBoxH = 300;

// Returns the ellipse as a path so it can be united with others (frill, head) or used as a clip
// (the sad lid).
QPainterPath EllipsePath(QPointF c, double rx, double ry) {
    QPainterPath path;
    path.addEllipse(c, rx, ry);
    return path;
}

// The outline is 6 wider than the fill, so the capsule shows a 3-pixel ink border on each side.
void Limb(QPainter& p, QPointF from, QPointF to, double width, QColor fill) {
    // A rounded capsule: outline first, then the fill over it.
    Line(p, from, to, kInk, width + 6);
    Line(p, from, to, fill, width);
}

// The three toes run along a slant: i = -1, 0, 1 gives centres at (x+12, y-6), (x+14, y+2), (x+16,
// y+10).
void Foot(QPainter& p, QPointF c, QColor fill) {
    Ellipse(p, c, 30, 16, fill);
    for (int i = -1; i <= 1; ++i) {
        Ellipse(p, QPointF(c.x() + 14 + i * 2, c.y() + 2 + i * 8), 5, 4, QColor(255, 250, 235), 2);
    }
}

// The hand is the shoulder plus a direction scaled by len (28 for Rex, 40 otherwise). For example,
// Rex Down at the front shoulder (165, 176) puts the hand at about (184.6, 197). `front` only
// changes the Up pose.
void DrawArm(QPainter& p, const Look& look, QPointF shoulder, Arms arms, bool front) {
    const bool tiny = look.species == Species::Rex;
    const double len = tiny ? 28 : 40;
    QPointF hand;
    switch (arms) {
        case Arms::Down: hand = shoulder + QPointF(len * 0.7, len * 0.75); break;
        case Arms::WaveHigh: hand = shoulder + QPointF(len * 0.55, -len * 1.0); break;
        case Arms::WaveLow: hand = shoulder + QPointF(len * 0.95, -len * 0.45); break;
        case Arms::Up: hand = shoulder + QPointF(front ? len * 0.5 : len * 0.1, -len * 1.05); break;
        case Arms::Point: hand = shoulder + QPointF(len * 1.05, -len * 0.1); break;
    }
    // The doctor's sleeve is white, but the hand is always painted in body colour, so it shows
    // below the cuff.
    const QColor sleeve = look.doctor ? QColor(250, 252, 255) : look.body;
    Limb(p, shoulder, hand, tiny ? 13 : 17, sleeve);
    Ellipse(p, hand, tiny ? 8 : 10, tiny ? 8 : 10, look.body, 2.5);
}

// skin is only used for the Sad lid, so the lid matches the head colour and seems to cover the top
// of the eye.
void DrawEye(QPainter& p, QPointF c, Eyes eyes, QColor skin) {
    switch (eyes) {
        case Eyes::Open:
        case Eyes::Sad: {
            Ellipse(p, c, 16, 19, Qt::white);
            // The pupil is shifted toward the snout (+x) and down, so the dinosaur looks forward
            // in the right-facing box.
            Ellipse(p, c + QPointF(5, 3), 8, 10, kInk, 0);
            Ellipse(p, c + QPointF(8, -1), 3, 3, Qt::white, 0);
            if (eyes == Eyes::Sad) {
                // A drooping lid and a worried brow.
                QPainterPath lid;
                lid.moveTo(c + QPointF(-19, -3));
                lid.cubicTo(c + QPointF(-10, -26), c + QPointF(12, -26), c + QPointF(19, -10));
                lid.lineTo(c + QPointF(19, -26));
                lid.lineTo(c + QPointF(-19, -26));
                lid.closeSubpath();
                // save/restore limits the clip to the lid. The clip ellipse is 1.5 larger than the
                // white (16 by 19), so the lid also covers the white's outline there without
                // spilling past it.
                p.save();
                p.setClipPath(EllipsePath(c, 17.5, 20.5));
                Shape(p, lid, skin, 0);
                p.restore();
                Line(p, c + QPointF(-17, -4), c + QPointF(17, -12), kInk, 3);
                Line(p, c + QPointF(-12, -30), c + QPointF(14, -24), kInk, 4);
            }
            break;
        }
        case Eyes::Blink: {
            QPainterPath arc;
            arc.moveTo(c + QPointF(-15, 2));
            arc.quadTo(c + QPointF(0, 12), c + QPointF(15, 2));
            p.save();
            // The Blink arc bends downward (control 12 below) like a closed lid; the Happy arc
            // below bends upward (control 16 above) and uses a thicker pen.
            p.setPen(QPen(kInk, 4, Qt::SolidLine, Qt::RoundCap));
            p.setBrush(Qt::NoBrush);
            p.drawPath(arc);
            p.restore();
            break;
        }
        case Eyes::Happy: {
            QPainterPath arc;
            arc.moveTo(c + QPointF(-15, 6));
            arc.quadTo(c + QPointF(0, -16), c + QPointF(15, 6));
            p.save();
            p.setPen(QPen(kInk, 5, Qt::SolidLine, Qt::RoundCap));
            p.setBrush(Qt::NoBrush);
            p.drawPath(arc);
            p.restore();
            break;
        }
        case Eyes::Squeeze: {
            Line(p, c + QPointF(-14, -10), c + QPointF(12, 0), kInk, 4.5);
            Line(p, c + QPointF(12, 0), c + QPointF(-14, 10), kInk, 4.5);
            break;
        }
    }
}

// Every shape is built from the two corners and their midpoint. The outer save/restore keeps this
// pen, brush and clip from reaching later drawing.
void DrawMouth(QPainter& p, const Look& look, QPointF a, QPointF b) {
    // a: corner near the cheek, b: near the snout tip.
    const QPointF mid = (a + b) / 2;
    p.save();
    p.setPen(QPen(kInk, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    switch (look.mouth) {
        case Mouth::Smile: {
            QPainterPath m;
            m.moveTo(a);
            m.quadTo(mid + QPointF(0, 16), b);
            p.setBrush(Qt::NoBrush);
            p.drawPath(m);
            break;
        }
        case Mouth::Flat: p.drawLine(a + QPointF(4, 2), b + QPointF(-4, 2)); break;
        case Mouth::Sad: {
            QPainterPath m;
            m.moveTo(a + QPointF(0, 8));
            m.quadTo(mid + QPointF(0, -8), b + QPointF(0, 8));
            p.setBrush(Qt::NoBrush);
            p.drawPath(m);
            break;
        }
        case Mouth::Open:
        case Mouth::Grin:
        case Mouth::Ouch: {
            // Open and Grin put the lower lip's control point depth times 1.4 below the midpoint
            // (28 and 39.2). Ouch uses depth plus 8 (42) and also arches the upper lip 10 upward,
            // so it is the tallest mouth.
            const double depth = look.mouth == Mouth::Open ? 20 : look.mouth == Mouth::Grin ? 28 : 34;
            QPainterPath m;
            m.moveTo(a);
            if (look.mouth == Mouth::Ouch) {
                m.quadTo(mid + QPointF(0, -10), b);
                m.quadTo(mid + QPointF(0, depth + 8), a);
            } else {
                m.quadTo(mid + QPointF(0, 2), b);
                m.quadTo(mid + QPointF(0, depth * 1.4), a);
            }
            p.setBrush(QColor(120, 30, 50));
            p.drawPath(m);
            // The clip keeps the tongue and teeth inside the mouth. Clipping is then turned off
            // and the outline is stroked again, so the border covers the cut edges of the tongue.
            p.setClipPath(m);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(240, 110, 130));
            p.drawEllipse(mid + QPointF(0, depth * 0.9), 16, 10);
            if (look.species == Species::Rex) {
                p.setBrush(Qt::white);
                for (int i = 0; i < 3; ++i) {
                    // Teeth sit at 25, 50 and 75 percent of the way from a to b and hang 9 pixels
                    // down from the upper lip line.
                    const QPointF t = a + (b - a) * (0.25 + 0.25 * i);
                    QPainterPath tooth;
                    tooth.moveTo(t + QPointF(-5, 0));
                    tooth.lineTo(t + QPointF(5, 0));
                    tooth.lineTo(t + QPointF(0, 9));
                    tooth.closeSubpath();
                    p.drawPath(tooth);
                }
            }
            p.setClipping(false);
            p.setPen(QPen(kInk, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(Qt::NoBrush);
            p.drawPath(m);
            break;
        }
    }
    p.restore();
}

// Parts are painted back to front: tail, plates, back leg and arm, body, coat or belly, front leg
// and its extras, frill, head, face, head extras, front arm, hearts. Each later part covers the
// earlier ones, so this order decides what overlaps what.
void DrawDino(QPainter& p, const Look& look) {
    const QColor body = look.body;
    // Tail.
    {
        QPainterPath tail;
        tail.moveTo(95, 175);
        tail.cubicTo(40, 185, 20, 230, 4, 268);
        tail.cubicTo(35, 262, 70, 255, 110, 255);
        tail.closeSubpath();
        Shape(p, tail, body);
        if (look.species == Species::Stego) {
            for (int i = 0; i < 2; ++i) {
                // The two tail spikes sit at (18, 258) and (34, 246), near the tip of the tail.
                const QPointF base(18 + i * 16, 258 - i * 12);
                QPainterPath spike;
                spike.moveTo(base + QPointF(-6, 0));
                spike.lineTo(base + QPointF(-10 + i * 2, -26));
                spike.lineTo(base + QPointF(6, -2));
                spike.closeSubpath();
                Shape(p, spike, QColor(255, 240, 215), 2.5);
            }
        }
    }
    // Back plates of the stegosaurus, behind the body.
    if (look.species == Species::Stego) {
        // The plates run down the back from the neck to the tail. Each is a four-corner shape
        // whose size scales all its offsets.
        const QPointF plates[] = {{100, 128}, {78, 152}, {64, 182}, {56, 214}};
        const double sizes[] = {22, 26, 24, 19};
        for (int i = 0; i < 4; ++i) {
            const QPointF c = plates[i];
            const double s = sizes[i];
            QPainterPath plate;
            plate.moveTo(c + QPointF(s * 0.6, s * 0.5));
            plate.lineTo(c + QPointF(-s * 0.9, s * 0.1));
            plate.lineTo(c + QPointF(-s * 0.5, -s * 0.9));
            plate.lineTo(c + QPointF(s * 0.3, -s * 0.7));
            plate.closeSubpath();
            Shape(p, plate, look.accent);
        }
    }
    // Back leg, body, belly.
    Ellipse(p, QPointF(92, 262), 30, 26, Mix(body, kInk, 0.12));
    Foot(p, QPointF(100, 284), Mix(body, kInk, 0.12));
    // The back arm is drawn before the body, so the body hides its shoulder. Only an Up pose
    // reaches it, so waving and pointing use the front arm alone.
    DrawArm(p, look, QPointF(150, 172), look.arms == Arms::Up ? Arms::Up : Arms::Down, false);
    Ellipse(p, QPointF(122, 205), 64, 72, body);
    if (look.doctor) {
        // The white coat with its lapels and a pocket.
        QPainterPath coat;
        // The coat is slightly smaller than the body ellipse (62 by 70 against 64 by 72) and 2
        // lower, so a thin rim of body colour stays visible around it.
        coat.addEllipse(QPointF(122, 207), 62, 70);
        Shape(p, coat, QColor(250, 252, 255));
        QPainterPath lapel;
        lapel.moveTo(150, 140);
        lapel.lineTo(128, 205);
        lapel.lineTo(170, 160);
        Shape(p, lapel, QColor(225, 232, 245), 2.5);
        RoundBox(p, QRectF(130, 215, 30, 24), 4, QColor(225, 232, 245), 2.5);
        // Two pens stand in the pocket drawn just above.
        Line(p, QPointF(138, 212), QPointF(140, 226), QColor(230, 60, 60), 4);
        Line(p, QPointF(146, 210), QPointF(148, 226), QColor(60, 110, 220), 4);
    } else {
        Ellipse(p, QPointF(138, 212), 40, 54, look.belly, 0);
        for (int i = 0; i < 4; ++i) {
            // Four stripes across the belly, each a little lower and shorter on the right than the
            // one above.
            Line(p, QPointF(112 + i * 2, 178 + i * 20), QPointF(162 - i * 3, 176 + i * 21),
                 Mix(look.belly, kInk, 0.25), 2);
        }
    }
    // Front leg and foot.
    Ellipse(p, QPointF(150, 262), 30, 26, body);
    if (look.scrape) {
        Ellipse(p, QPointF(165, 268), 10, 6, QColor(235, 90, 90), 0);
    }
    Foot(p, QPointF(160, 284), body);
    // The thorn points up out of the front foot, drawn after the foot so it stays visible.
    if (look.thorn) {
        QPainterPath thorn;
        thorn.moveTo(168, 280);
        thorn.lineTo(186, 246);
        thorn.lineTo(176, 284);
        thorn.closeSubpath();
        Shape(p, thorn, QColor(130, 80, 40), 2.5);
    }
    // The bandage wraps the front leg at the same place as the scrape at (165, 268).
    if (look.bandage) {
        QPainterPath band;
        band.addRoundedRect(QRectF(136, 258, 56, 22), 8, 8);
        Shape(p, band, QColor(255, 236, 200), 2.5);
        RoundBox(p, QRectF(156, 261, 18, 16), 4, QColor(250, 250, 250), 2);
        for (int i = 0; i < 3; ++i) Ellipse(p, QPointF(143 + i * 5, 269), 1.2, 1.2, QColor(200, 150, 110), 0);
    }
    // Head.
    QPainterPath head;
    // The frill is painted before the head, so only its scalloped rim shows around the head.
    if (look.species == Species::Trike) {
        // The frill and the brow horns sit behind the head.
        // A scalloped fan behind the head.
        QPainterPath frill = EllipsePath(QPointF(118, 82), 62, 70);
        for (int i = 0; i <= 8; ++i) {
            // The scallop centres are at x = 118 + 62·cos a and y = 82 − 70·sin a, for a from
            // 0.35π to 1.45π in 9 steps. That runs from about (146, 20) at the upper right, round
            // the back, to about (108, 151) at the bottom.
            const double a = M_PI * (0.35 + i * 1.1 / 8);
            frill = frill.united(
                EllipsePath(QPointF(118 - 62 * std::cos(a) * -1, 82 - 70 * std::sin(a)), 12, 12));
        }
        Shape(p, frill, look.accent);
        for (int i = 0; i < 6; ++i) {
            // Six lighter dots lie on a smaller ellipse (46 by 52) inside the frill, at angles
            // 0.45π to 1.35π in steps of 0.18π.
            const double a = M_PI * (0.45 + i * 0.9 / 5);
            Ellipse(p, QPointF(118 + 46 * std::cos(a), 82 - 52 * std::sin(a)), 6, 6,
                    Mix(look.accent, Qt::white, 0.45), 0);
        }
    }
    // The cranium and snout ellipses are united, so the head gets one outline with no seam where
    // they overlap.
    head = EllipsePath(QPointF(158, 98), 68, 56).united(EllipsePath(QPointF(206, 112), 48, 36));
    Shape(p, head, body);
    if (look.species == Species::Trike) {
        for (int i = 0; i < 2; ++i) {
            // The brow horns stand at (160, 52) and (182, 56), drawn after the head so they sit on
            // top of it.
            const QPointF base(160 + i * 22, 52 + i * 4);
            QPainterPath horn;
            horn.moveTo(base + QPointF(-9, 4));
            horn.quadTo(base + QPointF(0, -20), base + QPointF(22, -38));
            horn.quadTo(base + QPointF(10, -12), base + QPointF(9, 4));
            horn.closeSubpath();
            Shape(p, horn, QColor(255, 245, 220), 2.5);
        }
        QPainterPath nose;
        nose.moveTo(224, 84);
        nose.quadTo(236, 62, 246, 58);
        nose.quadTo(242, 76, 240, 88);
        nose.closeSubpath();
        Shape(p, nose, QColor(255, 245, 220), 2.5);
    }
    if (look.species == Species::Rex) {
        // A few darker spots on the crown.
        for (int i = 0; i < 3; ++i) {
            Ellipse(p, QPointF(130 + i * 18, 60 + (i % 2) * 6), 6, 5, Mix(body, kInk, 0.25), 0);
        }
    }
    if (look.species == Species::Stego) {
        Ellipse(p, QPointF(118, 80), 7, 6, look.accent, 2);
    }
    // Cheek, nostril, eye, mouth.
    const QColor cheek = look.flushed ? QColor(240, 70, 70) : QColor(255, 150, 160);
    Ellipse(p, QPointF(188, 120), look.flushed ? 17 : 13, look.flushed ? 11 : 8, cheek, 0);
    if (look.redNose) {
        Ellipse(p, QPointF(244, 104), 13, 12, QColor(235, 60, 60), 2.5);
    }
    // The nostril is drawn after the red nose so it stays on top of it.
    Ellipse(p, QPointF(240, 100), 3.5, 2.5, kInk, 0);
    // The eye centre (180, 80) is also the centre of the doctor's glasses drawn further down.
    DrawEye(p, QPointF(180, 80), look.eyes, body);
    // The mouth runs from the cheek at (192, 128) to near the snout tip at (246, 122).
    DrawMouth(p, look, QPointF(192, 128), QPointF(246, 122));
    // The drop hangs just under the nostril and red nose.
    if (look.drip) {
        QPainterPath drop;
        drop.moveTo(250, 112);
        drop.quadTo(262, 128, 252, 134);
        drop.quadTo(242, 128, 250, 112);
        Shape(p, drop, QColor(140, 200, 255), 2);
    }
    if (look.tears) {
        for (int i = 0; i < 2; ++i) {
            QPainterPath tear;
            // The two tears fall from (172, 104) and (186, 114), below and right of the eye.
            const QPointF t(172 + i * 14, 104 + i * 10);
            tear.moveTo(t);
            tear.quadTo(t + QPointF(8, 14), t + QPointF(0, 18));
            tear.quadTo(t + QPointF(-8, 14), t);
            Shape(p, tear, QColor(140, 200, 255), 2);
        }
    }
    // Three wavy lines rise above the crown at x 130, 156 and 182, between y 36 and 6.
    if (look.heat) {
        for (int i = 0; i < 3; ++i) {
            QPainterPath wave;
            const double x = 130 + i * 26;
            wave.moveTo(x, 36);
            wave.cubicTo(x - 8, 26, x + 8, 18, x, 6);
            p.save();
            p.setPen(QPen(QColor(240, 80, 40), 4, Qt::SolidLine, Qt::RoundCap));
            p.setBrush(Qt::NoBrush);
            p.drawPath(wave);
            p.restore();
        }
    }
    // The ice pack lies on the crown, after the head and its spots, with a cap at its right end
    // and three ice cubes inside.
    if (look.icepack) {
        QPainterPath bag;
        bag.moveTo(110, 52);
        bag.cubicTo(120, 20, 190, 14, 204, 44);
        bag.cubicTo(180, 54, 140, 58, 110, 52);
        bag.closeSubpath();
        Shape(p, bag, QColor(110, 190, 250));
        RoundBox(p, QRectF(196, 30, 18, 16), 4, QColor(250, 250, 250), 2.5);
        for (int i = 0; i < 3; ++i) RoundBox(p, QRectF(128 + i * 22, 30 + (i % 2) * 4, 13, 11), 3, QColor(220, 245, 255), 1.5);
    }
    if (look.doctor) {
        // Head mirror on a band, round glasses.
        Line(p, QPointF(104, 78), QPointF(196, 44), QColor(90, 90, 110), 6);
        Ellipse(p, QPointF(152, 52), 17, 17, QColor(210, 220, 235));
        Ellipse(p, QPointF(148, 48), 6, 6, Qt::white, 0);
        p.save();
        p.setPen(QPen(kInk, 3.5));
        p.setBrush(Qt::NoBrush);
        // The rim (radius 23) surrounds the whole eye (16 by 19). The next line starts at the
        // rim's right edge, 180 + 23 = 203, and leads toward the snout.
        p.drawEllipse(QPointF(180, 80), 23, 23);
        p.restore();
        Line(p, QPointF(203, 80), QPointF(222, 86), kInk, 3.5);
        // Stethoscope round the neck.
        QPainterPath tube;
        tube.moveTo(118, 148);
        tube.cubicTo(126, 188, 176, 186, 178, 148);
        p.save();
        p.setPen(QPen(QColor(70, 70, 90), 6, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(tube);
        p.restore();
        Line(p, QPointF(150, 182), QPointF(150, 200), QColor(70, 70, 90), 5);
        Ellipse(p, QPointF(150, 206), 9, 9, QColor(200, 210, 225), 2.5);
    }
    // The front arm is one of the last parts, so it lies over the coat and the stethoscope.
    DrawArm(p, look, QPointF(165, 176), look.arms, true);
    if (look.hearts) {
        // The two hearts float at the upper right, near the snout.
        Shape(p, Heart(QPointF(228, 40), 13), QColor(250, 80, 120), 2.5);
        Shape(p, Heart(QPointF(248, 68), 9), QColor(250, 120, 160), 2);
    }
}

// Draws a look into a sprite of the canonical box scaled by `scale`, mirrored
// when the dinosaur must face left.
QImage Render(const Look& look, double scale, bool faceLeft) {
    // The size is rounded to the nearest pixel: at scale 0.62 the box 260 by 300 becomes 161 by
    // 186. When facing left, translating by the width and scaling x by −scale maps canonical x to
    // width − x·scale, so DrawDino's geometry stays the same for both directions.
    QImage image = NewSprite(int(kBoxW * scale + 0.5), int(kBoxH * scale + 0.5));
    QPainter p;
    Begin(p, image);
    QTransform t;
    if (faceLeft) {
        t.translate(image.width(), 0);
        t.scale(-scale, scale);
    } else {
        t.scale(scale, scale);
    }
    p.setTransform(t);
    DrawDino(p, look);
    p.end();
    return image;
}

// A purple stegosaurus with orange plates in the doctor's outfit, shared by MakeMascot and
// MakeDoctor.
Look DoctorLook() {
    Look look;
    look.species = Species::Stego;
    look.body = QColor(150, 120, 220);
    look.belly = QColor(215, 200, 250);
    look.accent = QColor(255, 170, 70);
    look.doctor = true;
    return look;
}

}  // namespace

// Four frames at scale 0.9 (234 by 270), all grinning: WaveHigh, WaveLow, WaveHigh and a last
// Point frame with happy eyes. Each is added with offset "0", "0".
void MakeMascot() {
    Sheet sheet;
    Look look = DoctorLook();
    look.mouth = Mouth::Grin;
    const Arms waves[] = {Arms::WaveHigh, Arms::WaveLow, Arms::WaveHigh, Arms::Point};
    for (int i = 0; i < 4; ++i) {
        look.arms = waves[i];
        look.eyes = i == 3 ? Eyes::Happy : Eyes::Open;
        sheet.Add("wave" + std::to_string(i + 1), Render(look, 0.9, false), "0", "0");
    }
    sheet.Write("\\Info\\derurizez\\mascot.bmp", "\\Info\\derurizez\\frames.txt");
}

// The same Look is changed from frame to frame, so every setting carries forward. Eyes go back to
// Open after blink, talk3 keeps talk2's Point arms, and the two wave frames keep Grin.
void MakeDoctor() {
    Sheet sheet;
    const double s = 0.62;
    Look look = DoctorLook();
    sheet.Add("idle", Render(look, s, false));
    look.eyes = Eyes::Blink;
    sheet.Add("blink", Render(look, s, false));
    look.eyes = Eyes::Open;
    look.mouth = Mouth::Open;
    sheet.Add("talk1", Render(look, s, false));
    look.mouth = Mouth::Smile;
    look.arms = Arms::Point;
    sheet.Add("talk2", Render(look, s, false));
    look.mouth = Mouth::Open;
    sheet.Add("talk3", Render(look, s, false));
    look.arms = Arms::WaveHigh;
    look.mouth = Mouth::Grin;
    sheet.Add("wave1", Render(look, s, false));
    look.arms = Arms::WaveLow;
    sheet.Add("wave2", Render(look, s, false));
    sheet.Write("\\Info\\GlobalReferences\\Doctor\\doctor.bmp",
                "\\Info\\GlobalReferences\\Doctor\\frames.txt");
}

namespace {

// One condition of a patient. dress sets symptom flags on a copy of the base look. cured removes
// the stage's ouch frame and adds hearts to its yay frame.
struct Stage {
    const char* name;
    std::function<void(Look&)> dress;
    Eyes eyes;
    Mouth mouth;
    bool cured;
};

// Frame names are the stage name plus idle, blink, talk, ouch (stages not cured) and yay (stages
// other than "default"), all facing left. Rex's four stages give 4 + 5 + 5 + 4 = 18 frames.
void MakePatient(const std::string& folder, Look base, const std::vector<Stage>& stages,
                 double s = 1.0) {
    Sheet sheet;
    // Every frame gets this same regions file name, and WriteRegions fills that file at the end.
    const std::string regions = "<CurrentDirectory>\\regions.txt";
    for (const auto& stage : stages) {
        Look look = base;
        stage.dress(look);
        look.eyes = stage.eyes;
        look.mouth = stage.mouth;
        const std::string n = stage.name;
        sheet.Add(n + "idle", Render(look, s, true), "stable", "stable", regions);
        Look blink = look;
        blink.eyes = Eyes::Blink;
        sheet.Add(n + "blink", Render(blink, s, true), "stable", "stable", regions);
        Look talk = look;
        talk.mouth = Mouth::Open;
        // A talking frame shows Sad eyes as Open, without the lid and brows.
        if (talk.eyes == Eyes::Sad) talk.eyes = Eyes::Open;
        sheet.Add(n + "talk", Render(talk, s, true), "stable", "stable", regions);
        if (!stage.cured) {
            Look ouch = look;
            ouch.eyes = Eyes::Squeeze;
            ouch.mouth = Mouth::Ouch;
            ouch.arms = Arms::Up;
            sheet.Add(n + "ouch", Render(ouch, s, true), "stable", "stable", regions);
        }
        // The "default" stage is the only one matched by name and is the only one with no yay
        // frame.
        if (n != "default") {
            Look yay = look;
            yay.eyes = Eyes::Happy;
            yay.mouth = Mouth::Grin;
            yay.arms = Arms::Up;
            yay.hearts = stage.cured;
            sheet.Add(n + "yay", Render(yay, s, true), "stable", "stable", regions);
        }
    }
    sheet.Write(folder + "\\patient.bmp", folder + "\\frames.txt");
    // Regions in the frame's own pixels; the patient faces left, so the
    // canonical (facing right) x is mirrored, and all is scaled with the
    // picture. Later regions win, so the mouth comes after the head.
    auto mirror = [&](const char* name, int x1, int y1, int x2, int y2) {
        // Rounds to the nearest pixel, so the regions match the sprite size that Render rounds the
        // same way.
        const auto scaled = [s](int v) { return int(v * s + 0.5); };
        // For canonical x1..x2 the mirrored box is kBoxW − x2 .. kBoxW − x1. The max(0, …) clamps
        // the mouth, whose x2 of 262 would give −2. For example, head 92..240 becomes 20..168, and
        // at scale 0.45 that is 9..76.
        return Region{name, scaled(std::max(0, kBoxW - x2)), scaled(y1), scaled(kBoxW - x1),
                      scaled(y2)};
    };
    WriteRegions(folder + "\\regions.txt", {mirror("head", 92, 30, 240, 150),
                                           mirror("mouth", 186, 104, 262, 150),
                                           mirror("chest", 70, 150, 190, 240),
                                           mirror("foot", 122, 240, 200, 300)});
}

}  // namespace

namespace {

// A 96 by 64 pterodactyl facing right. wingsUp sends both wing tips above the body instead of
// below it. beakOpen raises the upper beak tip from y 30 to y 22 and adds a lower-jaw line.
QImage Pterodactyl(bool wingsUp, bool beakOpen) {
    QImage image = NewSprite(96, 64);
    QPainter p;
    Begin(p, image);
    const QColor body(90, 200, 200), wing(250, 170, 200);
    // Facing right: wings, body, head with its crest and beak.
    QPainterPath back;
    back.moveTo(40, 36);
    back.lineTo(wingsUp ? 10 : 6, wingsUp ? 4 : 56);
    back.lineTo(30, 40);
    back.closeSubpath();
    Shape(p, back, Mix(wing, kInk, 0.15), 2.5);
    Ellipse(p, QPointF(44, 38), 20, 11, body);
    QPainterPath front;
    front.moveTo(50, 34);
    front.lineTo(wingsUp ? 44 : 40, wingsUp ? 2 : 62);
    front.lineTo(62, 38);
    front.closeSubpath();
    Shape(p, front, wing, 2.5);
    QPainterPath crest;
    crest.moveTo(62, 22);
    crest.lineTo(52, 10);
    crest.lineTo(70, 18);
    crest.closeSubpath();
    Shape(p, crest, QColor(255, 200, 80), 2.5);
    Ellipse(p, QPointF(68, 28), 12, 11, body);
    QPainterPath beak;
    beak.moveTo(76, 24);
    beak.lineTo(94, beakOpen ? 22 : 30);
    beak.lineTo(76, 32);
    beak.closeSubpath();
    Shape(p, beak, QColor(255, 210, 90), 2.5);
    if (beakOpen) Line(p, QPointF(78, 33), QPointF(92, 38), kInk, 3);
    Ellipse(p, QPointF(70, 25), 3.5, 4, kInk, 0);
    p.end();
    return image;
}

}  // namespace

void MakeVisitor() {
    // A little pterodactyl that sometimes flies through the hall. Its flight is
    // frames with absolute offsets along a path; "stable" frames flap in place.
    Sheet sheet;
    const QImage up = Pterodactyl(true, false), down = Pterodactyl(false, false);
    const QImage squawkUp = Pterodactyl(true, true), squawkDown = Pterodactyl(false, true);
    // The two in-place flap frames use the open-beak poses; the flight below uses the closed-beak
    // ones.
    sheet.Add("flapup", squawkUp);
    sheet.Add("flapdown", squawkDown);
    for (int i = 0; i < 80; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "fly%02d", i);
        // x runs from −96 to 852 in steps of 12 over the 80 frames, and y swings between 46 and 74
        // along a sine. The wings change every two frames (i % 4 of 0 and 1 is up, 2 and 3 is
        // down).
        const int x = -96 + i * 12;
        const int y = 60 + int(std::lround(14 * std::sin(i * 0.35)));
        const QImage& pose = i % 4 < 2 ? up : down;
        // An offset below 0 would move the object on instead of placing it, so
        // while it comes in from the left only the part already in sight is a frame.
        if (x < 0) {
            // For example, at i = 2, x = −72, so the frame is the rightmost 24 columns of the pose
            // (from column 72), placed at offset 0. From i = 8 on, x ≥ 0 and the whole pose is
            // used.
            sheet.Add(name, pose.copy(-x, 0, pose.width() + x, pose.height()), "0", std::to_string(y));
        } else {
            sheet.Add(name, pose, std::to_string(x), std::to_string(y));
        }
    }
    // A single-pixel frame named "away" at offset 0, 0 ends the sheet.
    sheet.Add("away", NewSprite(1, 1), "0", "0");
    sheet.Write("\\Info\\GlobalReferences\\Visitors\\ptero\\picture.bmp",
                "\\Info\\GlobalReferences\\Visitors\\ptero\\frames.txt");
}

// The stages go from "default", with all of a patient's symptoms, to better3, the only cured stage
// with nothing worn. Both patients use scale 1.0, so each frame is 260 by 300.
void MakePatients() {
    Look rex;
    rex.species = Species::Rex;
    rex.body = QColor(110, 200, 90);
    rex.belly = QColor(225, 240, 160);
    rex.accent = QColor(60, 150, 70);
    MakePatient("\\Info\\Screens\\floor1door1room\\rex",
                rex,
                {{"default", [](Look& l) { l.redNose = l.drip = l.heat = l.flushed = true; },
                  Eyes::Sad, Mouth::Sad, false},
                 {"better1", [](Look& l) { l.redNose = l.drip = l.icepack = true; }, Eyes::Open,
                  Mouth::Flat, false},
                 {"better2", [](Look& l) { l.icepack = true; }, Eyes::Open, Mouth::Smile, false},
                 {"better3", [](Look&) {}, Eyes::Open, Mouth::Grin, true}});
    // Trixie's stages go from thorn and tears, to a scrape, to a bandage, to none.
    Look trixie;
    trixie.species = Species::Trike;
    trixie.body = QColor(250, 160, 80);
    trixie.belly = QColor(255, 225, 170);
    trixie.accent = QColor(90, 170, 230);
    MakePatient("\\Info\\Screens\\floor1door2room\\trixie",
                trixie,
                {{"default", [](Look& l) { l.thorn = l.tears = true; }, Eyes::Sad, Mouth::Sad, false},
                 {"better1", [](Look& l) { l.scrape = true; }, Eyes::Open, Mouth::Flat, false},
                 {"better2", [](Look& l) { l.bandage = true; }, Eyes::Open, Mouth::Smile, false},
                 {"better3", [](Look&) {}, Eyes::Open, Mouth::Grin, true}});
}

// Pip, a small tyrannosaurus afraid of the dark, who waits in the light lab
// for the star lamp: sad until the puzzle is won, then cured.
void MakeLabPatient() {
    // At scale 0.45 each frame is 117 by 135. Pip has two stages: default (idle, blink, talk,
    // ouch) and cured better1 (idle, blink, talk, yay), 8 frames in all.
    Look pip;
    pip.species = Species::Rex;
    pip.body = QColor(255, 200, 90);
    pip.belly = QColor(255, 240, 190);
    pip.accent = QColor(230, 140, 60);
    MakePatient("\\Info\\Screens\\floor1labroom\\pip", pip,
                {{"default", [](Look& l) { l.tears = true; }, Eyes::Sad, Mouth::Sad, false},
                 {"better1", [](Look&) {}, Eyes::Open, Mouth::Grin, true}},
                0.45);
}

}  // namespace zarnok
