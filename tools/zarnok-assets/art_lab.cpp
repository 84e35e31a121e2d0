// The light lab: its background with the puzzle board, the puzzle pieces (one
// picture a type word), the piece menu's buttons and the piece cursors, the
// Go, Reset and piece-bag buttons, the invention shown when the puzzle is won,
// and the lab's sign in the hall.

#include <cmath>
#include <functional>
#include <string>

#include "art.h"
#include "lab_pieces.h"
#include "paint.h"
#include "sheet.h"

namespace zarnok {
namespace {

// Screen folder for the lab. Each lab path is this prefix plus a subfolder or file name joined
// with backslashes, so names added to it carry no leading separator.
const std::string kLab = "\\Info\\Screens\\floor1labroom\\";
// Folder shared by the piece sheet and by the states and animation text files that MakePieceData
// writes.
const std::string kPieces = "\\Info\\GlobalReferences\\PuzzlePieces\\";

// The board: 12 by 8 cells of 48 pixels, column 0 at x = 123, row 0 at y = 90.
constexpr int kBoardX = 123;
constexpr int kBoardY = 90;
// This is also the side of each piece sprite, so one piece picture fills one board cell. The board
// spans x 123 to 699 (12 × 48 = 576) and y 90 to 474 (8 × 48 = 384).
constexpr int kCell = 48;

const QColor kPipe(90, 200, 190);
const QColor kLightYellow(255, 226, 80);

// A pipe along `path`, in a 48 by 48 cell, with an arrow where the light leaves.
void Pipe(QPainter& p, const QPainterPath& path, QPointF exit, double angle) {
    p.save();
    p.setBrush(Qt::NoBrush);
    // One path is stroked three times, widest first. The 13-pixel colour over the 20-pixel ink
    // leaves a 3.5-pixel ink rim on each side, and the 3-pixel highlight runs down the middle.
    // Flat caps end the pipe exactly where the path ends.
    p.setPen(QPen(kInk, 20, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(QPen(kPipe, 13, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(QPen(QColor(200, 250, 245), 3, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.drawPath(path);
    // The arrow is built pointing along +x, so the rotation in degrees turns it: 0 points right,
    // 90 down and -90 up, since Qt's y axis grows downward.
    p.translate(exit);
    p.rotate(angle);
    QPainterPath arrow;
    arrow.moveTo(6, 0);
    arrow.lineTo(-4, -6);
    arrow.lineTo(-4, 6);
    arrow.closeSubpath();
    Shape(p, arrow, QColor(255, 255, 255), 1.5);
    // Undoes the pens and the translate and rotate, leaving the caller's painter as it was.
    p.restore();
}

// A quadratic curve with `corner` as its control point, so the pipe bends toward the corner
// without passing through it.
QPainterPath Elbow(QPointF from, QPointF corner, QPointF to) {
    QPainterPath path;
    path.moveTo(from);
    path.quadTo(corner, to);
    return path;
}

void DrawLight(QPainter& p, bool bright) {
    const QPointF c(24, 24);
    for (int i = 0; i < 8; ++i) {
        // The bright frame turns the eight rays by π/8, halfway between the dim frame's rays, so
        // alternating the two frames makes the light twinkle.
        const double a = i * M_PI / 4 + (bright ? M_PI / 8 : 0);
        Line(p, c + QPointF(14 * std::cos(a), 14 * std::sin(a)),
             c + QPointF(22 * std::cos(a), 22 * std::sin(a)), QColor(255, 200, 40), 4);
    }
    // The core grows from radius 12 to 14 in the bright frame, which reaches the rays' inner end
    // at 14.
    Ellipse(p, c, bright ? 14 : 12, bright ? 14 : 12, kLightYellow, 3);
    Ellipse(p, c - QPointF(4, 4), 4, 4, QColor(255, 255, 230), 0);
}

void DrawGoal(QPainter& p) {
    RoundBox(p, QRectF(4, 4, 40, 40), 10, QColor(70, 60, 120), 3);
    Shape(p, Star(QPointF(24, 25), 17, 8), QColor(150, 140, 190), 2.5);
    Ellipse(p, QPointF(24, 25), 5, 5, kLightYellow, 2);
}

void DrawMirror(QPainter& p) {
    RoundBox(p, QRectF(6, 38, 36, 8), 3, QColor(170, 120, 80), 2.5);
    p.save();
    p.translate(24, 22);
    // The glass is drawn around the origin after moving the origin to (24, 22), so the 45-degree
    // turn spins it about that point over the stand.
    p.rotate(45);
    RoundBox(p, QRectF(-22, -6, 44, 12), 5, QColor(215, 235, 255), 3);
    Line(p, QPointF(-14, -2), QPointF(6, -2), QColor(255, 255, 255), 3);
    p.restore();
}

void DrawFactory(QPainter& p) {
    QPainterPath prism;
    prism.moveTo(24, 4);
    prism.lineTo(44, 40);
    prism.lineTo(4, 40);
    prism.closeSubpath();
    Shape(p, prism, QColor(230, 245, 255), 3);
    Line(p, QPointF(24, 14), QPointF(24, 34), QColor(255, 200, 40), 5);
    Line(p, QPointF(14, 24), QPointF(34, 24), QColor(255, 200, 40), 5);
}

void DrawWall(QPainter& p) {
    RoundBox(p, QRectF(2, 2, 44, 44), 4, QColor(200, 110, 80), 3);
    // Four mortar rows sit 11 pixels apart, at y 2, 13, 24 and 35. The vertical joints step 22
    // pixels and start at x 14 on even rows and x 3 on odd ones, so the bricks stagger.
    for (int row = 0; row < 4; ++row) {
        Line(p, QPointF(3, 2 + 11 * row), QPointF(45, 2 + 11 * row), kInk, 2);
        const double shift = row % 2 ? 0 : 11;
        for (double x = 3 + shift; x < 45; x += 22) {
            Line(p, QPointF(x, 2 + 11 * row), QPointF(x, 13 + 11 * row), kInk, 2);
        }
    }
}

// Each type word is tested on its own, and a word matching none draws nothing. The pipe words
// differ only in the ends they join: lpipe runs from the top middle to the right middle, with its
// arrow pointing right at (40, 24).
void DrawPiece(QPainter& p, const std::string& type) {
    if (type == "goal") DrawGoal(p);
    if (type == "rightmirror") DrawMirror(p);
    if (type == "lpipe") Pipe(p, Elbow({24, 0}, {24, 24}, {48, 24}), {40, 24}, 0);
    if (type == "reverselpipe") Pipe(p, Elbow({0, 24}, {24, 24}, {24, 48}), {24, 40}, 90);
    if (type == "spipe") Pipe(p, Elbow({0, 24}, {24, 24}, {24, 0}), {24, 8}, -90);
    if (type == "yellowfactory") DrawFactory(p);
    if (type == "allobstacle") DrawWall(p);
}

QImage Piece(const std::string& type) {
    return Sprite(kCell, kCell, [&](QPainter& p) { DrawPiece(p, type); });
}

// Every piece from one picture, a state and an animation per type word.
void MakePieceData() {
    Sheet sheet;
    // The list opens with a six-entry head. Each type then appends six more: its name, "nothing",
    // its name again and three "nothing"s.
    std::vector<std::string> states = {"default", "nothing", "still", "nothing", "nothing", "nothing"};
    // Eight head entries come first, then six per piece: name, frame time, loop mode, "nothing",
    // the frame names separated by spaces, and "statedone". The head's "still" animation shows the
    // goal picture once for 1000.
    std::vector<std::string> anim = {kPieces + "pieces.bmp", "<CurrentDirectory>\\frames.txt",
                                     "still", "1000", "nonloop", "nothing", "goal", "statedone"};
    for (const auto& type : kPieceTypes) {
        // The light is the one type with two pictures, swapped every 250 in a loop. Every other
        // type gets one picture under its own name, shown once.
        if (type == "light") {
            sheet.Add("light", Sprite(kCell, kCell, [](QPainter& p) { DrawLight(p, false); }));
            sheet.Add("lightbright", Sprite(kCell, kCell, [](QPainter& p) { DrawLight(p, true); }));
            anim.insert(anim.end(), {"light", "250", "loop", "nothing", "light lightbright", "statedone"});
        } else {
            sheet.Add(type, Piece(type));
            anim.insert(anim.end(), {type, "1000", "nonloop", "nothing", type, "statedone"});
        }
        states.insert(states.end(), {type, "nothing", type, "nothing", "nothing", "nothing"});
    }
    // Written once, after the loop, because the sheet first gathers every piece's picture.
    sheet.Write(kPieces + "pieces.bmp", kPieces + "frames.txt");
    WriteTextFile(kPieces + "states.txt", states);
    WriteTextFile(kPieces + "anim.txt", anim);
}

// The piece menu's round buttons and the cursor that carries the piece.
void MakePieceTools() {
    for (const auto& type : kPieceTools) {
        Sheet button;
        for (int lit = 0; lit < 2; ++lit) {
            // The 60-pixel button is a ring of radius 28 at (30, 30). The 48-pixel piece is moved
            // in by 6, which puts its centre (24, 24) on the ring's centre.
            button.Add(lit ? "open" : "closed", Sprite(60, 60, [&](QPainter& p) {
                Ellipse(p, QPointF(30, 30), 28, 28, lit ? QColor(255, 240, 130) : QColor(235, 245, 255), 3.5);
                p.translate(6, 6);
                DrawPiece(p, type);
            }));
        }
        button.Write(kLab + "piemenu\\" + type + ".bmp", kLab + "piemenu\\frames.txt");
        // Drawn 16 pixels left of and 8 above the mouse: the piece hangs below the tip.
        Sheet cursor;
        // The white star's tip sits at (16, 8). The piece, moved by (6, 16), fills x 6 to 54 and y
        // 16 to 64, down to the bottom edge of the 64-pixel cursor.
        cursor.Add("cursor", Sprite(64, 64, [&](QPainter& p) {
            Shape(p, Star(QPointF(16, 8), 7, 3), QColor(255, 255, 255), 2);
            p.translate(6, 16);
            DrawPiece(p, type);
        }));
        cursor.Write("\\Info\\GlobalReferences\\Cursors\\pictures\\" + type + ".bmp",
                     "\\Info\\GlobalReferences\\Cursors\\frames.txt");
    }
}

// The lit state only swaps the fill to yellow. The icon is painted after the circle, so it stays
// on top in both states.
QImage RoundButton(QColor colour, bool lit, const std::function<void(QPainter&)>& icon) {
    return Sprite(90, 90, [&](QPainter& p) {
        Ellipse(p, QPointF(45, 45), 41, 41, lit ? QColor(255, 240, 120) : colour, 4);
        icon(p);
    });
}

void MakeButtons() {
    const struct {
        const char* name;
        QColor colour;
        std::function<void(QPainter&)> icon;
    } buttons[] = {
        {"start", QColor(110, 210, 120),
         [](QPainter& p) { Label(p, QRectF(5, 20, 80, 50), "Go!", 30, QColor(255, 255, 255), kInk, 5); }},
        {"reset", QColor(250, 170, 90),
         [](QPainter& p) {
             p.save();
             p.setBrush(Qt::NoBrush);
             p.setPen(QPen(kInk, 11, Qt::SolidLine, Qt::RoundCap));
             // Qt arc angles are in sixteenths of a degree, counter-clockwise from three o'clock.
             // Starting at 100° and sweeping 280° ends at 20°, which leaves a gap in the upper
             // right where the arrow head goes.
             p.drawArc(QRectF(24, 24, 42, 42), 100 * 16, 280 * 16);
             // The same arc again in a narrower white pen, leaving an ink edge around it.
             p.setPen(QPen(QColor(255, 255, 255), 6, Qt::SolidLine, Qt::RoundCap));
             p.drawArc(QRectF(24, 24, 42, 42), 100 * 16, 280 * 16);
             p.restore();
             QPainterPath head;
             head.moveTo(36, 14);
             head.lineTo(50, 26);
             head.lineTo(34, 34);
             head.closeSubpath();
             Shape(p, head, QColor(255, 255, 255), 2.5);
         }},
        {"piebag", QColor(170, 140, 230),
         [](QPainter& p) {
             RoundBox(p, QRectF(22, 30, 46, 40), 10, QColor(250, 220, 160), 3);
             Line(p, QPointF(30, 30), QPointF(36, 18), kInk, 4);
             Line(p, QPointF(60, 30), QPointF(54, 18), kInk, 4);
             p.save();
             p.translate(33, 38);
             // Halves the 48-pixel pipe to 24 pixels, placed from (33, 38) to (57, 62) inside the
             // bag's body.
             p.scale(0.5, 0.5);
             DrawPiece(p, "lpipe");
             p.restore();
         }},
    };
    // Each button gets its own folder under the lab, holding a closed and an open picture.
    for (const auto& b : buttons) {
        Sheet sheet;
        sheet.Add("closed", RoundButton(b.colour, false, b.icon));
        sheet.Add("open", RoundButton(b.colour, true, b.icon));
        sheet.Write(kLab + b.name + "\\picture.bmp", kLab + b.name + "\\frames.txt");
    }
}

// Shown over the board when the puzzle is won: the star lamp, lit.
void MakeInvention() {
    Sheet sheet;
    for (int frame = 0; frame < 2; ++frame) {
        sheet.Add(frame ? "shine2" : "shine1", Sprite(360, 300, [&](QPainter& p) {
            RoundBox(p, QRectF(4, 4, 352, 292), 30, QColor(40, 40, 90), 5);
            const QPointF c(180, 130);
            for (int i = 0; i < 16; ++i) {
                // The second frame turns the sixteen rays by π/16, half their spacing, so the two
                // frames alternate like a shine.
                const double a = i * M_PI / 8 + (frame ? M_PI / 16 : 0);
                Line(p, c + QPointF(70 * std::cos(a), 70 * std::sin(a)),
                     c + QPointF(100 * std::cos(a), 100 * std::sin(a)), QColor(255, 220, 80), 6);
            }
            Shape(p, Star(c, 62, 28), kLightYellow, 5);
            // Two dark eyes on the star, drawn with no outline.
            Ellipse(p, c + QPointF(-8, -6), 6, 7, kInk, 0);
            Ellipse(p, c + QPointF(10, -6), 6, 7, kInk, 0);
            Label(p, QRectF(20, 236, 320, 50), "The star lamp shines!", 28, QColor(255, 255, 255), kInk, 5);
        }));
    }
    sheet.Write(kLab + "invention1\\picture.bmp", kLab + "invention1\\frames.txt");
}

// The lab's door in the hall: a sign over the elevator.
void MakeLabSign() {
    Sheet sheet;
    for (int lit = 0; lit < 2; ++lit) {
        sheet.Add(lit ? "open" : "closed", Sprite(150, 70, [&](QPainter& p) {
            RoundBox(p, QRectF(3, 3, 144, 64), 14, lit ? QColor(255, 240, 120) : QColor(70, 60, 120), 4);
            p.save();
            p.translate(8, 11);
            // The sign's light is bright when the sign is lit. The move puts the 48-pixel cell at
            // x 8 to 56, just left of the label.
            DrawLight(p, lit);
            p.restore();
            Label(p, QRectF(56, 8, 90, 54), "Lab", 30, kLightYellow, kInk, 5);
        }));
    }
    // Written under the hall's folder rather than the lab's.
    sheet.Write("\\Info\\Screens\\floor1hall1\\floor1labroom\\picture.bmp",
                "\\Info\\Screens\\floor1hall1\\floor1labroom\\frames.txt");
}

void MakeBackground() {
    // The board panel reaches 10 pixels past the cells on each side. The cells then alternate two
    // blues in a checker by (r + c) parity, and the grid is drawn over them.
    QImage image = NewOpaque(800, 600, QColor(255, 255, 255));
    QPainter p;
    Begin(p, image);
    Gradient(p, QRectF(0, 0, 800, 600), QColor(60, 70, 130), QColor(110, 120, 190));
    // Shelves with flasks on the left.
    for (int i = 0; i < 2; ++i) {
        const double y = 180 + i * 90;
        RoundBox(p, QRectF(6, y, 108, 10), 3, QColor(170, 120, 80), 3);
        Ellipse(p, QPointF(30, y - 16), 12, 16, QColor(120, 230, 160), 3);
        RoundBox(p, QRectF(56, y - 40, 18, 40), 5, QColor(250, 150, 190), 3);
        Ellipse(p, QPointF(96, y - 12), 10, 12, QColor(140, 200, 255), 3);
    }
    // The board: a panel of cells, with a little room around it.
    RoundBox(p, QRectF(kBoardX - 10, kBoardY - 10, 12 * kCell + 20, 8 * kCell + 20), 14,
             QColor(40, 44, 80), 5);
    for (int r = 0; r < 8; ++r) {
        for (int c = 0; c < 12; ++c) {
            const QColor cell = (r + c) % 2 ? QColor(210, 220, 245) : QColor(225, 232, 250);
            p.fillRect(QRectF(kBoardX + c * kCell, kBoardY + r * kCell, kCell, kCell), cell);
        }
    }
    p.save();
    p.setPen(QPen(QColor(170, 180, 215), 1));
    // There are 13 vertical and 9 horizontal lines, one more than the cell count, so both outer
    // edges get a line.
    for (int c = 0; c <= 12; ++c) p.drawLine(kBoardX + c * kCell, kBoardY, kBoardX + c * kCell, kBoardY + 8 * kCell);
    for (int r = 0; r <= 8; ++r) p.drawLine(kBoardX, kBoardY + r * kCell, kBoardX + 12 * kCell, kBoardY + r * kCell);
    p.restore();
    Label(p, QRectF(250, 18, 320, 56), "Light Lab", 40, kLightYellow, kInk, 6);
    // The painter is ended before the image goes into the sheet, so all drawing is finished first.
    p.end();
    Sheet sheet;
    sheet.Add("background", image, "0", "0");
    sheet.Write(kLab + "background.bmp", kLab + "frames.txt");
}

}  // namespace

void MakeLab() {
    // Runs each lab maker in turn.
    MakeBackground();
    MakePieceData();
    MakePieceTools();
    MakeButtons();
    MakeInvention();
    MakeLabSign();
}

}  // namespace zarnok
