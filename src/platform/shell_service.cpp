/*
 * Turns message-box button sets and results into their English captions. Each function falls back
 * to "OK" for a value outside its switch.
 */
#include "platform/shell_service.h"

namespace quibbo {

std::vector<std::string> ButtonCaptions(MessageBoxButtons buttons) {
    switch (buttons) {
        case MessageBoxButtons::Ok:
            return {"OK"};
        case MessageBoxButtons::OkCancel:
            return {"OK", "Cancel"};
        case MessageBoxButtons::YesNo:
            // The default button comes first, so Yes leads here.
            return {"Yes", "No"};
        case MessageBoxButtons::YesNoCancel:
            return {"Yes", "No", "Cancel"};
    }
    return {"OK"};
}

std::string ResultCaption(MessageBoxResult result) {
    switch (result) {
        case MessageBoxResult::Ok:
            return "OK";
        case MessageBoxResult::Cancel:
            return "Cancel";
        case MessageBoxResult::Yes:
            return "Yes";
        case MessageBoxResult::No:
            return "No";
    }
    return "OK";
}

}  // namespace quibbo
