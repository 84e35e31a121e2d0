/*
 * Decides by g_nTitleNumber which titles keep paintings. It resets them by copying
 * GlobalCanvas.bmp over every other file in the Canvas folder whose name contains ".bmp", ignoring
 * case.
 */
#include "canvas/canvas_pictures.h"

#include <string>

#include "base/file_layer.h"
#include "base/global_variables.h"
#include "base/vb_text.h"

namespace quibbo {

bool TitleHasCanvasPictures() {
    return g_nTitleNumber == 5 || g_nTitleNumber == 9 || g_nTitleNumber == 10;
}

void ResetCanvasPictures() {
    const std::string folder = g_strAppPath + "\\Info\\GlobalReferences\\Canvas";
    const std::string blank = folder + "\\GlobalCanvas.bmp";
    for (const auto& file : Files().ListFiles(folder)) {
        if (ContainsNoCase(file.name, ".bmp") && !EqualsNoCase(file.name, "GlobalCanvas.bmp")) {
            Files().CopyFile(blank, file.path);
        }
    }
}

}  // namespace quibbo
