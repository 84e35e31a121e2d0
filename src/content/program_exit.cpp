/*
 * Shows a critical message box, then gives the message to the installed handler or exits with
 * status 1. The handler lives in a function-local static, so it exists before anyone installs one.
 */
#include "content/program_exit.h"

#include <cstdlib>

#include "base/global_variables.h"
#include "platform/platform.h"

namespace quibbo {
namespace {

std::function<void(const std::string&)>& Handler() {
    static std::function<void(const std::string&)> handler;
    return handler;
}

}  // namespace

void EndProgramWithMessage(const std::string& message) {
    Platform().shell().ShowMessageBox(message, kProgramTitle, MessageBoxButtons::Ok,
                                      MessageBoxIcon::Critical);
    // With a handler set, this function returns after calling it instead of exiting. The caller
    // then runs on past the call.
    if (Handler()) {
        Handler()(message);
        return;
    }
    std::exit(1);
}

void SetProgramEndHandler(std::function<void(const std::string&)> handler) {
    Handler() = std::move(handler);
}

}  // namespace quibbo
