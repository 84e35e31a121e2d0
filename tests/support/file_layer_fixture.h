#pragma once
// A title's install folder and a separate player's folder in temporary space,
// installed as the program's file layer, with diagnostics captured.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/diagnostics.h"
#include "base/file_layer.h"
#include "platform/platform.h"
#include "support/temp_folder.h"

namespace quibbo::testing {

class FileLayerFixture : public ::testing::Test {
protected:
    void SetUp() override {
        SetDiagnosticSink([this](const std::string& line) { diagnostics.push_back(line); });
        UseLayer();
    }
    void TearDown() override {
        InstallFileLayer(nullptr);
        SetDiagnosticSink(nullptr);
    }

    // A fresh layer over the same folders, as the next run of the program sees them.
    void UseLayer() {
        InstallFileLayer(std::make_unique<FileLayer>(install.path(), player.path()));
    }

    bool DiagnosedAbout(const std::string& text) const {
        for (const auto& line : diagnostics) {
            if (line.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    ScopedHeadlessPlatform platform;
    TempFolder install;
    TempFolder player;
    std::vector<std::string> diagnostics;
};

}  // namespace quibbo::testing
