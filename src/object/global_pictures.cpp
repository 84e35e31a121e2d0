/*
 * Loads the shared pictures. Each record's path has its registry placeholders resolved, is loaded
 * onto a colour-keyed surface and is filed under the record's name, where FindGlobalPicture finds
 * it. RefillPicture refills a lost surface in place, so everyone holding that shared surface keeps
 * the same object.
 */
#include "object/global_pictures.h"

#include "base/global_variables.h"
#include "base/vb_text.h"
#include "content/content_reader.h"
#include "gfx/surface.h"
#include "object/path_placeholders.h"
#include "platform/picture_file.h"
#include "render/graphics_device.h"

namespace quibbo {

KeyedList<std::shared_ptr<PictureReference>> g_cGlobalPictures;

std::shared_ptr<Surface> LoadKeyedPicture(const std::string& path) {
    // Without a display device (tests, tools) the file is read all the same.
    auto surface = g_DirectDraw ? g_DirectDraw->CreateSurfaceFromFile(path) : LoadBitmapFile(path);
    if (surface) {
        // The key is set only when a surface was made; a failed load returns none unchanged.
        surface->SetColorKey(g_lColorKey);
    }
    return surface;
}

bool RefillPicture(Surface& surface, const std::string& path) {
    // A surface that is not lost is refilled without a restore; a failed restore stops here with
    // false.
    if (surface.IsLost() && surface.Restore() != BltResult::DD_OK) {
        return false;
    }
    const auto fresh = LoadBitmapFile(path);
    if (!fresh) {
        return false;
    }
    return surface.BltFast(0, 0, *fresh, fresh->Bounds(), DDBLT_WAIT) == BltResult::DD_OK;
}

void LoadGlobalPictures(const std::function<void()>& tick) {
    auto reader = ContentReader::Open(g_strAppPath + "\\Info\\globalpictures.txt");
    if (!reader) {
        return;
    }
    while (!reader->AtEnd()) {
        const std::string name = reader->ReadLine();
        if (TrimBlanks(name).empty() && reader->AtEnd()) {
            break;
        }
        // Reads the path and the unused line; none means the file ran short, which ends the
        // loading.
        const auto lines = reader->ReadRecord(2, "the global picture \"" + name + "\"");
        if (!lines) {
            break;
        }
        auto picture = std::make_shared<PictureReference>();
        picture->m_strName = name;
        picture->m_strObjectPicture = ResolveRegistryPath((*lines)[0]);
        {
            // After ReadRecord the current line is the unused one, so minus one is the path line.
            // With the name on 10, the path on 11 and the unused line on 12, this gives 11, and
            // the minus two below gives the name line, 10.
            const ReadingMark pathLine = reader->ActOn(reader->LineNumber() - 1);
            picture->m_ptrPictureDD = LoadKeyedPicture(g_strAppPath + picture->m_strObjectPicture);
        }
        // The duplicate's surface has already been loaded and is dropped; the first picture stays.
        if (!g_cGlobalPictures.Add(name, picture)) {
            reader->ProblemAt(reader->LineNumber() - 2,
                              "a second global picture named \"" + name + "\" is ignored");
        }
        if (tick) {
            tick();
        }
    }
}

std::shared_ptr<PictureReference> FindGlobalPicture(const std::string& name) {
    return g_cGlobalPictures.Get(name);
}

}  // namespace quibbo
