#pragma once
// A title in temporary space to load game objects from: WriteObject lays out
// an object folder (header, data, states, animation, frames, children) from
// short texts, and Create makes the object through the factory.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>

#include "base/global_variables.h"
#include "content/program_exit.h"
#include "gfx/color_ref.h"
#include "gfx/surface.h"
#include "object/global_objects.h"
#include "object/object_factory.h"
#include "platform/picture_file.h"
#include "support/file_layer_fixture.h"

namespace quibbo::testing {

struct ObjectFiles {
    std::string type = "button";
    std::string name{};
    std::string states{};      // the state file; empty for "nothing"
    std::string animation{};   // the animation file; empty for "nothing"
    std::string frames{};      // frames.txt beside it
    std::string children{};    // the children file; empty for "nothing"
    std::string preferences{};
};

struct ProgramEnded : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class ObjectFixture : public FileLayerFixture {
protected:
    void SetUp() override {
        FileLayerFixture::SetUp();
        g_strAppPath = Files().AppPath();
        g_bDirectDraw = true;  // pictures on surfaces, hit tests by rectangles
        SetProgramEndHandler([](const std::string& message) { throw ProgramEnded(message); });
    }
    void TearDown() override {
        ReleaseGlobalObjects();
        SetProgramEndHandler(nullptr);
        g_strAppPath.clear();
        g_strDifficulty = "Normal";
        g_bAppActive = true;
        g_bDirectDraw = false;
        FileLayerFixture::TearDown();
    }

    // "a\nb" becomes the lines a and b, each ended by CR LF.
    static std::string Lines(const std::string& text) {
        std::string out;
        std::size_t start = 0;
        for (;;) {
            const std::size_t end = text.find('\n', start);
            out += text.substr(start, end - start) + "\r\n";
            if (end == std::string::npos) {
                return out;
            }
            start = end + 1;
        }
    }

    // Writes Info/<folder>/header.txt and the files it names.
    void WriteObject(const std::string& folder, const ObjectFiles& f) {
        const std::string dir = "Info/" + folder + "/";
        const auto named = [](const std::string& text, const char* file) {
            return text.empty() ? std::string("nothing") : std::string("<CurrentDirectory>\\") + file;
        };
        install.Write(dir + "header.txt",
                      Lines(f.type + "\n" + f.name + "\n0\n0\n10\n10\n<CurrentDirectory>\\data.txt\n" +
                            named(f.children, "children.txt") + "\n" + f.preferences));
        install.Write(dir + "data.txt", Lines(named(f.states, "states.txt") + "\n" +
                                              named(f.animation, "animation.txt") +
                                              "\nnothing\nnothing\n"));
        const std::pair<const std::string*, const char*> files[] = {
            {&f.states, "states.txt"},
            {&f.animation, "animation.txt"},
            {&f.frames, "frames.txt"},
            {&f.children, "children.txt"}};
        for (const auto& [text, file] : files) {
            if (!text->empty()) {
                install.Write(dir + file, Lines(*text));
            }
        }
        UseLayer();  // the install folder changed behind the file layer's cached listings
    }

    // A bitmap file of one colour; `paint` may draw on it first.
    void WritePicture(const std::string& relative, int width, int height, ColorRef color,
                      const std::function<void(Surface&)>& paint = nullptr) {
        Surface picture(width, height);
        picture.BltColorFill(picture.Bounds(), ColorToPixel(color));
        if (paint) {
            paint(picture);
        }
        install.Write(relative, EncodeBitmapFile(picture));
        UseLayer();
    }

    static std::string HeaderPath(std::string folder) {
        std::replace(folder.begin(), folder.end(), '/', '\\');
        return g_strAppPath + "\\Info\\" + folder + "\\header.txt";
    }

    GameObjectPtr Create(const std::string& folder) {
        return CreateGameObject(HeaderPath(folder), nullptr, {});
    }
};

}  // namespace quibbo::testing
