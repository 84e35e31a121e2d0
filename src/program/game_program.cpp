/*
 * Runs the game's start-up and shutdown sequences and forwards main-window input and activation to
 * the global game logic layer. StartGame writes the crash flag, clears and reloads the global
 * stores, builds the logic layer and checks the essential screens; ShutDownGame tears all of that
 * down and clears the flag. Both the start-up failure path and the shutdown end in End, which
 * marks the program ended and runs the end handler. m_gameRunning lets the exit handler,
 * EndProgram and the destructor all reach ShutDownGame while the work happens once.
 */
#include "program/game_program.h"

#include "base/diagnostics.h"
#include "base/file_layer.h"
#include "base/global_variables.h"
#include "base/testing_object.h"
#include "base/vb_text.h"
#include "content/content_reader.h"
#include "content/text_files.h"
#include "flow/game_logic_layer.h"
#include "object/global_objects.h"
#include "object/global_pictures.h"
#include "object/global_scripts.h"
#include "object/global_sound_states.h"
#include "object/path_placeholders.h"
#include "platform/platform.h"
#include "program/program_forms.h"
#include "program/settings.h"
#include "render/animated_objects.h"
#include "render/graphics_device.h"

namespace quibbo {
namespace {

// The file holds "On" from the start of a game until its shutdown writes "Off", so a leftover "On"
// is how LastGameCrashed detects a game that did not end in order.
constexpr const char* kCrashFlagFile = "\\GameRunning.txt";

// If the file cannot be opened, the flag is simply not written.
void WriteCrashFlag(const char* value) {
    if (auto file = OpenTextStream(g_strAppPath + kCrashFlagFile, IOMode::ForWriting, true)) {
        file->WriteLine(value);
        file->Close();
    }
}

}  // namespace

GameProgram::GameProgram() = default;

// Because shutdown also calls End, the end handler runs during destruction when a game was still
// running.
GameProgram::~GameProgram() {
    if (m_gameRunning) {
        ShutDownGame();
    }
}

bool GameProgram::LastGameCrashed() {
    auto file = ContentReader::OpenIfExists(g_strAppPath + kCrashFlagFile);
    // Only the first line counts, trimmed and compared without case, so the "On" written at start
    // matches "on"; a missing or empty file means no crash.
    return file && !file->AtEnd() && EqualsNoCase(TrimBlanks(file->ReadLine()), "on");
}

bool GameProgram::StartGame() {
    ProgramForms& forms = *m_forms;
    forms.progressBar.TurnOnProgressBar();
    Tick();
    WriteCrashFlag("On");
    g_bDirectDraw = true;
    g_bReleasingGlobals = false;
    g_bAppActive = true;
    // Only Easy selects the safe-mode script variants; safe mode gets them because
    // processGameState forces Easy.
    g_bNotEasy = !EqualsNoCase(g_strDifficulty, "Easy");
    CopyScriptVariants(!g_bNotEasy);
    g_EventLog = std::make_unique<TestingObject>();
    g_EventLog->Initialize("general", "general.txt", nullptr, 10);
    g_cGlobalObjects.Clear();
    g_cGlobalSoundStates.Clear();
    g_cGlobalScriptStates.Clear();
    g_cGlobalPictures.Clear();
    g_cAnimatedObjects.Clear();

    // m_gameRunning is not set yet on this path, so End is called directly instead of
    // ShutDownGame.
    if (InitDirectDraw(*m_display) == GraphicsSetup::Failed) {
        forms.progressBar.TurnOffProgressBar();
        g_EventLog.reset();
        End();
        return false;
    }
    const auto tick = [this] { Tick(); };
    LoadGlobalSoundStates(ResolveRegistryPath, tick);
    Tick();
    g_LogicLayer = std::make_shared<GameLogicLayer>();
    g_LogicLayer->SetExitHandler([this] { ShutDownGame(); });
    g_LogicLayer->SetObserver(m_observer);
    LoadGlobalScripts();
    Tick();
    LoadGlobalPictures();
    Tick();
    DeviceContext* windowDC = &m_display->WindowDC();
    LoadGlobalObjects(windowDC, g_LogicLayer, tick);
    Tick();
    LoadGlobalHotspotObjects(windowDC, g_LogicLayer, tick);
    forms.progressBar.TurnOffProgressBar();
    // It is set before Initialize and TurnOn so that a failed essential check or the exit handler
    // can still run the full shutdown.
    m_gameRunning = true;
    g_LogicLayer->Initialize(windowDC);
    g_LogicLayer->TurnOn();
    return CheckEssentialContent();
}

bool GameProgram::CheckEssentialContent() {
    const struct {
        bool present;
        const char* what;
    } essentials[] = {
        {g_LogicLayer->CurrentScreen() != nullptr, "screen \"introscreen\""},
        {g_LogicLayer->ToolsScreen() != nullptr, "screen \"tools\""},
        {g_LogicLayer->CursorsScreen() != nullptr, "screen \"cursors\""},
        {g_LogicLayer->CursorObject() != nullptr, "global object \"handcursor\""},
    };
    for (const auto& essential : essentials) {
        if (!essential.present) {
            ReportProblem(std::string("the title has no ") + essential.what +
                          "; the game runs without it");
        }
    }
    // A missing tools screen, cursors screen or hand cursor is only reported; the first entry
    // alone decides the result.
    if (essentials[0].present) {
        return true;
    }
    // Nothing would ever show: say so and end in order.
    Platform().shell().ShowMessageBox(
        std::string("This game cannot start: the title has no ") + essentials[0].what + ".",
        kProgramTitle, MessageBoxButtons::Ok, MessageBoxIcon::Critical);
    ShutDownGame();
    return false;
}

void GameProgram::ShutDownGame() {
    if (!m_gameRunning) {
        return;
    }
    // It is cleared first so that a shutdown reached again during teardown, for example through
    // the exit handler, returns at once.
    m_gameRunning = false;
    WriteCrashFlag("Off");
    // The local copy keeps the layer alive through TurnOff and Release even after the global is
    // reset.
    if (const auto layer = g_LogicLayer) {
        layer->TurnOff();
        layer->Release();
        g_LogicLayer.reset();
    }
    ReleaseGlobalObjects();
    g_cGlobalSoundStates.Clear();
    g_cGlobalScriptStates.Clear();
    g_cGlobalPictures.Clear();
    g_cAnimatedObjects.Clear();
    g_EventLog.reset();
    ReleaseGraphics();
    if (m_forms) {
        m_forms->mainWindow.Hide();
    }
    End();
}

void GameProgram::End() {
    m_ended = true;
    if (m_onEnd) {
        m_onEnd();
    }
}

void GameProgram::MouseDown(int x, int y) {
    if (!g_LogicLayer) {
        return;
    }
    const auto layer = g_LogicLayer;  // a click may end the game
    layer->MapMouseClick(SaturateToInt16(static_cast<long long>(x)),
                         SaturateToInt16(static_cast<long long>(y)));
    // The flag stays set until MouseUp, so moves in between go to the layer as drags.
    m_buttonHeld = true;
}

void GameProgram::MouseMove(int x, int y) {
    if (!g_LogicLayer) {
        return;
    }
    const auto layer = g_LogicLayer;
    const Int16 gx = SaturateToInt16(static_cast<long long>(x));
    const Int16 gy = SaturateToInt16(static_cast<long long>(y));
    m_buttonHeld ? layer->MapMouseDrag(gx, gy) : layer->MapMouseCoords(gx, gy);
}

void GameProgram::MouseUp() {
    m_buttonHeld = false;
}

void GameProgram::KeyPress(int code) {
    // 27 is the Escape key code; when there is no logic layer, the key is ignored.
    if (code == 27 && g_LogicLayer) {
        const auto layer = g_LogicLayer;
        SendMessage(*layer, "exitondemand", nullptr);
    }
}

void GameProgram::Activate(bool active) {
    g_bAppActive = active;
    if (const auto layer = g_LogicLayer) {
        // Sound follows focus: it plays while the program is in front and pauses while it is
        // behind.
        active ? layer->PlaySound() : layer->PauseSound();
    }
}

void GameProgram::Tick() {
    // The progress bar advances first, so the external callback, when set, can paint the new
    // state.
    m_forms->progressBar.RegisterTick();
    if (m_tick) {
        m_tick();
    }
}

}  // namespace quibbo
