#pragma once
// A picture sheet: the frames of one object (or of several objects that share
// a picture) packed into one bitmap, with the frames file that names them.

#include <QImage>
#include <QString>
#include <string>
#include <vector>

namespace zarnok {

// Where the title is written; set once by main().
void SetTitleDir(const QString& dir);
// "\Info\A\b.txt" -> TITLE/Info/A/b.txt (folders are made).
QString DiskPath(const std::string& contentPath);
// Writes lines ended by CR LF, as the engine's own files are.
void WriteTextFile(const std::string& contentPath, const std::vector<std::string>& lines);

struct Region {
    std::string name;
    int x1, y1, x2, y2;
};
// A region file: five lines a region (name, X1, Y1, X2, Y2).
void WriteRegions(const std::string& contentPath, const std::vector<Region>& regions);

class Sheet {
public:
    // `regions` is the frames file's second line: "nothing", "virtual" or a
    // region file path. `x` and `y` are the offset lines ("stable", "0/800", ...).
    void Add(const std::string& name, const QImage& image, const std::string& x = "stable",
             const std::string& y = "stable", const std::string& regions = "nothing");
    // Writes the bitmap and the frames file (content paths).
    void Write(const std::string& bitmapPath, const std::string& framesPath) const;

private:
    struct Frame {
        std::string name, x, y, regions;
        int picture;  // index into m_pictures
    };
    std::vector<QImage> m_pictures;
    std::vector<Frame> m_frames;
};

}  // namespace zarnok
