/*
 * Writes the title's content files. Content paths are turned into disk paths under one title
 * folder, and text files are saved with CR LF line ends. A Sheet collects named frames, shares
 * identical pictures among them, packs those pictures into one bitmap and writes a frames file
 * that says where each frame lies. SetTitleDir must be called before any path is made, since
 * DiskPath joins onto its folder, and any write failure prints a message and ends the process with
 * status 1.
 */
#include "sheet.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QPainter>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "bitmap8.h"

namespace zarnok {
namespace {

QString g_titleDir;

void Fail(const QString& what) {
    std::fprintf(stderr, "zarnok-assets: %s\n", qPrintable(what));
    std::exit(1);
}

}  // namespace

void SetTitleDir(const QString& dir) {
    g_titleDir = dir;
}

QString DiskPath(const std::string& contentPath) {
    // Backslashes become slashes and leading slashes are dropped, so "\Sound\a.wav" and
    // "/Sound/a.wav" both resolve to the same file under the title folder.
    QString relative = QString::fromStdString(contentPath).replace('\\', '/');
    while (relative.startsWith('/')) relative.remove(0, 1);
    const QString path = g_titleDir + "/" + relative;
    QDir().mkpath(QFileInfo(path).path());
    return path;
}

void WriteTextFile(const std::string& contentPath, const std::vector<std::string>& lines) {
    QByteArray bytes;
    for (const auto& line : lines) {
        bytes.append(line.c_str());
        bytes.append("\r\n");
    }
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves no half-written file.
    QSaveFile file(DiskPath(contentPath));
    if (!file.open(QIODevice::WriteOnly)) Fail("cannot write " + file.fileName());
    file.write(bytes);
    if (!file.commit()) Fail("cannot write " + file.fileName());
}

void WriteRegions(const std::string& contentPath, const std::vector<Region>& regions) {
    std::vector<std::string> lines;
    for (const auto& r : regions) {
        lines.push_back(r.name);
        for (int v : {r.x1, r.y1, r.x2, r.y2}) lines.push_back(std::to_string(v));
    }
    WriteTextFile(contentPath, lines);
}

void Sheet::Add(const std::string& name, const QImage& image, const std::string& x,
                const std::string& y, const std::string& regions) {
    for (const auto& f : m_frames) {
        if (f.name == name) Fail("two frames named " + QString::fromStdString(name));
    }
    // Pictures are compared after HardenEdges, so frames whose processed images are equal share
    // one picture on the sheet and are packed once.
    const QImage hard = HardenEdges(image);
    int picture = -1;
    for (int i = 0; i < static_cast<int>(m_pictures.size()); ++i) {
        if (m_pictures[i] == hard) picture = i;
    }
    if (picture < 0) {
        picture = static_cast<int>(m_pictures.size());
        m_pictures.push_back(hard);
    }
    m_frames.push_back({name, x, y, regions, picture});
}

void Sheet::Write(const std::string& bitmapPath, const std::string& framesPath) const {
    // Shelf packing, in the order the pictures were added.
    int maxWidth = 0;
    for (const auto& p : m_pictures) maxWidth = std::max(maxWidth, p.width());
    // About square: as many columns as the square root of the number of pictures.
    int columns = 1;
    while (columns * columns < static_cast<int>(m_pictures.size())) ++columns;
    // The width aims at a near-square grid with 2-pixel gaps, capped at 2048 but never narrower
    // than the widest picture; e.g. 5 pictures whose widest is 100 give 3 columns and a width of
    // 306.
    const int sheetWidth = std::max(maxWidth, std::min(2048, columns * (maxWidth + 2)));
    std::vector<QPoint> at;
    int x = 0, y = 0, rowHeight = 0;
    for (const auto& p : m_pictures) {
        // A picture that would overrun the width starts a new shelf below the tallest picture of
        // the current shelf; the first picture on a shelf is always placed there, however wide it
        // is.
        if (x > 0 && x + p.width() > sheetWidth) {
            x = 0;
            y += rowHeight + 2;
            rowHeight = 0;
        }
        at.push_back(QPoint(x, y));
        x += p.width() + 2;
        rowHeight = std::max(rowHeight, p.height());
    }
    QImage sheet(sheetWidth, y + rowHeight, QImage::Format_RGB32);
    // Areas that no picture covers keep kKeyColour.
    sheet.fill(kKeyColour);
    {
        QPainter painter(&sheet);
        for (size_t i = 0; i < m_pictures.size(); ++i) painter.drawImage(at[i], m_pictures[i]);
    }
    if (!WriteBitmap8(sheet, DiskPath(bitmapPath))) Fail("cannot write " + DiskPath(bitmapPath));
    std::vector<std::string> lines;
    for (const auto& f : m_frames) {
        const QImage& p = m_pictures[f.picture];
        const QPoint& o = at[f.picture];
        // Each frame takes nine lines: name, regions, the x and y offset lines, the picture's
        // position and size on the sheet, then "0".
        lines.insert(lines.end(), {f.name, f.regions, f.x, f.y, std::to_string(o.x()),
                                   std::to_string(o.y()), std::to_string(p.width()),
                                   std::to_string(p.height()), "0"});
    }
    WriteTextFile(framesPath, lines);
}

}  // namespace zarnok
