/*
 * Builds the loading window's form with a title label, a bar shape of zero width, a percentage
 * label and a maker label, then grows the bar as loading advances. Load runs once, from whichever
 * of TurnOnProgressBar or RegisterTick comes first, and reads one percentage per line from the
 * percentages file under the app path. Each RegisterTick advances to the next line, stopping at
 * the last, and passes that line's text to UpdateProgressbar. UpdateProgressbar sizes the bar,
 * sets the label, tells the window list's observer and redraws the form. TurnOffProgressBar
 * disables and hides the form, then calls the turn-off listener if one is set.
 */
#include "widgets/progress_window.h"

#include "base/diagnostics.h"
#include "base/file_layer.h"
#include "base/global_variables.h"
#include "base/maker_contacts.h"
#include "base/vb_text.h"
#include "content/content_reader.h"
#include "widgets/chrome_dialog.h"
#include "widgets/dialog_chrome.h"
#include "widgets/label.h"
#include "widgets/shape.h"
#include "widgets/window_list.h"

namespace quibbo {
namespace {

constexpr const char* kPercentagesFile = "\\Info\\TimeToLoad.txt";
constexpr int kBarLeft = 24;
constexpr int kBarTop = 84;
constexpr int kBarHeight = 41;

}  // namespace

FrmProgressBar::FrmProgressBar() : m_form("frmProgressBar", kProgramTitle, kWidth, kHeight) {
    m_form.SetBackColor(RGB(128, 255, 128));
    m_loading = &m_form.Add<Label>("Label1");
    m_loading->SetBounds({kBarLeft, 12, kWidth - 8, 76});
    m_loading->SetCaption("Loading Game...");
    m_loading->SetFont(DialogFont(36));

    m_bar = &m_form.Add<Shape>("shpProgressBar");
    m_bar->SetColors(RGB(0, 0, 255), RGB(0, 0, 128));
    // Starts with zero width at the bar's left; UpdateProgressbar widens it from this left edge.
    m_bar->SetBounds({kBarLeft, kBarTop, kBarLeft, kBarTop + kBarHeight});

    m_percent = &m_form.Add<Label>("lblPercentLoaded");
    m_percent->SetBounds({kBarLeft, 132, 330, 200});
    m_percent->SetCaption("0% Loaded");
    m_percent->SetFont(DialogFont(36));

    m_maker = &m_form.Add<Label>("Label2");
    m_maker->SetBounds({336, 160, kWidth - 10, 200});
    m_maker->SetFont(DialogFont(9));
    m_maker->SetAlignment(TextAlign::Right);
}

FrmProgressBar::~FrmProgressBar() = default;

void FrmProgressBar::Load() {
    // Set first, so neither public entry point calls Load again.
    m_loaded = true;
    m_maker->SetCaption(std::string(kMakerWebPage) + "\n" + kMakerName);
    LoadBorders(m_form);
    m_percentages.clear();
    m_lineNumbers.clear();
    // A missing file leaves both lists empty, and RegisterTick then does nothing. Each text is
    // kept beside its file line number for error reports.
    if (auto file = ContentReader::OpenIfExists(g_strAppPath + kPercentagesFile)) {
        while (!file->AtEnd()) {
            m_percentages.push_back(file->ReadLine());
            m_lineNumbers.push_back(file->LineNumber());
        }
    }
    m_tickCount = 0;
}

void FrmProgressBar::TurnOnProgressBar() {
    if (!m_loaded) {
        Load();
    }
    m_form.CenterOnScreen();
    m_form.Show();
}

void FrmProgressBar::RegisterTick() {
    if (!m_loaded) {
        Load();
    }
    const auto lines = static_cast<long long>(m_percentages.size());
    if (lines == 0) {
        // Nothing to show: the bar keeps its first size.
        return;
    }
    // The count stops at the number of lines and at 32767, so extra ticks keep reading the last
    // line; with 3 lines, ticks 4, 5 and on all read index 2.
    m_tickCount =
        static_cast<Int16>(std::min<long long>(m_tickCount + 1LL, std::min(lines, 32767LL)));
    const std::size_t line = static_cast<std::size_t>(m_tickCount - 1);
    const std::string percentage(TrimBlanks(m_percentages[line]));
    // A line that is not a number is reported with its line in the file, and the bar stays as it
    // was.
    if (!ParseDecimal(percentage)) {
        ReportContentProblem(Files().DisplayPath(g_strAppPath + kPercentagesFile),
                             m_lineNumbers[line], "\"" + percentage + "\" is not a percentage");
        return;
    }
    UpdateProgressbar(percentage);
}

void FrmProgressBar::UpdateProgressbar(const std::string& percentage) {
    // The value is clamped to 0..100. 37.5 gives 500 * 37.5 / 100 = 187.5, which rounds half to
    // even to 188.
    const double value = std::clamp(ParseDecimal(percentage).value_or(0.0), 0.0, 100.0);
    const int width = static_cast<int>(RoundHalfEven(kFullBarWidth * value / 100.0));
    const Rect& bar = m_bar->bounds();
    m_bar->SetBounds({bar.left, bar.top, bar.left + width, bar.bottom});
    // The label shows the text as given, not the clamped value.
    m_percent->SetCaption(percentage + "% loaded");
    Windows().NotifyProgress(width, m_percent->caption());
    m_form.Refresh();
}

void FrmProgressBar::TurnOffProgressBar() {
    m_form.SetEnabled(false);
    m_form.Hide();
    if (m_onTurnOff) {
        m_onTurnOff();
    }
}

}  // namespace quibbo
