#pragma once
// The few content faults the game cannot go on from end the program with a
// message box. Tests install a handler instead of ending the test run.

#include <functional>
#include <string>

namespace quibbo {

// Shows the message (title "Quibbo") and ends the program through the handler.
void EndProgramWithMessage(const std::string& message);

// The default handler exits with status 1.
void SetProgramEndHandler(std::function<void(const std::string& message)> handler);

}  // namespace quibbo
