/*
 * Finds a dialog picture under the program's Info\Dialogs folder and loads it.
 */
#include "widgets/dialog_pictures.h"

#include <string>

#include "base/file_layer.h"
#include "base/global_variables.h"
#include "gfx/surface.h"
#include "platform/picture_file.h"

namespace quibbo {

std::shared_ptr<Surface> LoadDialogPicture(std::string_view form, std::string_view name) {
    const std::string folder = g_strAppPath + "\\Info\\Dialogs\\";
    const std::string file = std::string(name) + ".bmp";
    // The form's own folder wins over the shared one; the first file that exists is loaded.
    for (const std::string& path : {folder + std::string(form) + "\\" + file, folder + file}) {
        if (Files().FileExists(path)) {
            return LoadBitmapFile(path);
        }
    }
    return nullptr;
}

}  // namespace quibbo
