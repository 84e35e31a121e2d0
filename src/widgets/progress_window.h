#pragma once
// The loading window, frmProgressBar: "Loading Game...", a bar that grows to
// 500 pixels at 100 %, and the percentage. Each loading step is a tick; the
// tick's line of \Info\TimeToLoad.txt says how far loading has come.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/vb_math.h"
#include "widgets/form.h"

namespace quibbo {

class Label;
class Shape;

class FrmProgressBar {
public:
    static constexpr int kWidth = 563;
    static constexpr int kHeight = 209;
    static constexpr int kFullBarWidth = 500;

    FrmProgressBar();
    ~FrmProgressBar();

    Form& form() { return m_form; }

    void TurnOnProgressBar();
    // One loading step is done.
    void RegisterTick();
    // A percentage given as text.
    void UpdateProgressbar(const std::string& percentage);
    void TurnOffProgressBar();
    // Told when the window goes: the main game window is enabled then.
    void SetTurnOffListener(std::function<void()> listener) { m_onTurnOff = std::move(listener); }

    Int16 ticks() const { return m_tickCount; }

private:
    void Load();

    Form m_form;
    Label* m_loading = nullptr;
    Shape* m_bar = nullptr;
    Label* m_percent = nullptr;
    Label* m_maker = nullptr;
    bool m_loaded = false;
    std::vector<std::string> m_percentages;
    std::vector<int> m_lineNumbers;
    Int16 m_tickCount = 0;
    std::function<void()> m_onTurnOff;
};

}  // namespace quibbo
