// Animation: the animation, frames and region files, and running the frames.

#include <algorithm>

#include "base/diagnostics.h"
#include "base/global_variables.h"
#include "base/string_functions.h"
#include "base/vb_text.h"
#include "content/content_reader.h"
#include "content/text_files.h"
#include "object/frame_offset.h"
#include "object/frames_file.h"
#include "object/game_object.h"

namespace quibbo {

// The file is a picture line, a frames-file line, then animation records until its end.
void GameObject::ReadAnimationFile(const std::string& path) {
    auto reader = ContentReader::Open(path);
    if (!reader) {
        return;
    }
    const std::string picture =
        SF_replace(LoadCurrentDirectory(reader->ReadLine()), "<rootobjectname>", RootObjectName());
    m_PictureName = picture;
    // With no picture, neither frames nor animations are read, and SwitchAnimation will later stop
    // at m_bNoPicture.
    if (IsNothing(picture)) {
        m_bNoPicture = true;
        return;
    }
    // The picture comes first and the frames file next; every frame set below is checked against
    // m_cFrames, so frames must be loaded before the records.
    LoadPicture();
    const std::string frames = LoadCurrentDirectory(reader->ReadLine());
    if (!IsNothing(frames)) {
        ReadFramesFile(g_strAppPath + frames);
    }
    while (!reader->AtEnd()) {
        const std::string name = reader->ReadLine();
        // A blank line in the middle is still read as an animation name; only a blank last line
        // ends the loop.
        if (TrimBlanks(name).empty() && reader->AtEnd()) {
            break;  // a blank last line
        }
        ReadAnimationRecord(*reader, name);
    }
}

void GameObject::ReadAnimationRecord(ContentReader& reader, const std::string& name) {
    // Reads the interval, loop and directive lines; a record cut short ends this animation.
    const auto head = reader.ReadRecord(3, "the animation \"" + name + "\"");
    if (!head) {
        return;
    }
    // The interval was the first of the three lines just read, two lines before the current one:
    // name on 10, interval on 11, loop on 12, directive on 13, and 13 - 2 = 11.
    const int intervalLine = reader.LineNumber() - 2;
    auto state = std::make_shared<AnimationState>();
    state->Name = name;
    // The interval is rounded to a whole number: "33.4" gives 33 and a warning; text that is not a
    // number gives an error and an interval of 0.
    const auto interval = ParseInt16Rounded((*head)[0]);
    if (!interval) {
        reader.ProblemAt(intervalLine, "the interval of the animation \"" + name + "\", \"" +
                                           (*head)[0] + "\", is not a number");
    } else if (ParseDecimal((*head)[0]) != static_cast<double>(*interval)) {
        ReportContentWarning(reader.path(), intervalLine,
                             "the interval of the animation \"" + name + "\", \"" + (*head)[0] +
                                 "\", is not a whole number of milliseconds; " +
                                 std::to_string(*interval) + " is used");
    }
    state->Interval = interval.value_or(0);
    state->SetLoopState((*head)[1]);
    LoadCurrentDirectory((*head)[2]);  // the directive is resolved and not used
    // Frame-set lines run until "statedone" in any case; reaching the end of the file first drops
    // the whole animation.
    for (;;) {
        if (reader.AtEnd()) {
            reader.Problem("the animation \"" + name + "\" has no \"statedone\" line; it is ignored");
            return;
        }
        const std::string line = reader.ReadLine();
        if (EqualsNoCase(line, "statedone")) {
            break;
        }
        // Each line is one set of space-separated frame names shown together; a single unknown
        // name drops the whole set.
        auto frameset = SplitNonEmpty(line, " ");
        const auto unknown = std::find_if(frameset.begin(), frameset.end(),
                                          [&](const auto& f) { return !m_cFrames.Contains(f); });
        if (frameset.empty()) {
            reader.Problem("an empty frame set in the animation \"" + name + "\" is ignored");
        } else if (unknown != frameset.end()) {
            reader.Problem("the frame \"" + *unknown + "\" is not in the frames file; its set is ignored");
        } else {
            state->AddFrameSet(std::move(frameset));
        }
    }
    // Only an animation of two frames or more runs on its timer.
    if (interval && *interval <= 0 && state->GetNumFrames() >= 2) {
        reader.ProblemAt(intervalLine, "the animation \"" + name + "\" has the interval " +
                                           std::to_string(*interval) +
                                           ": its frames need at least 1 millisecond each");
    }
    // The first animation of a name wins; intervalLine - 1 is the line of its name.
    if (m_cAnimationStates.Contains(name)) {
        reader.ProblemAt(intervalLine - 1, "a second animation named \"" + name + "\" is ignored");
        return;
    }
    // Goes through DerivedObject, so an outer wrapper's AddAnimationState receives the state.
    DerivedObject()->AddAnimationState(std::move(state), name);
}

void GameObject::ReadFramesFile(const std::string& path) {
    auto reader = ContentReader::Open(path);
    if (!reader) {
        return;
    }
    // Records come in file order; one whose numbers do not read is skipped, and a second record of
    // a name is reported and skipped, so the first wins.
    ForEachFrameRecord(*reader, [&](const FrameRecord& record) {
        auto parsed = ParseFrameRecord(record, *reader);
        if (!parsed) {
            return;
        }
        if (m_cFrames.Contains(record.name)) {
            reader->ProblemAt(record.nameLine,
                              "a second frame named \"" + record.name + "\" is ignored");
            return;
        }
        auto frame = std::make_shared<AnimationFrame>(std::move(*parsed));
        // Virtual frames and frames whose region line is "nothing" get no regions; otherwise the
        // regions are stored under the frame's own name, which RegionName then holds.
        if (!frame->IsVirt && !IsNothing(record.RegionLine())) {
            frame->RegionName = record.name;
            // The mark stays in scope until the region file has been read.
            const ReadingMark regionLine = reader->ActOn(record.LineOf(0));
            ReadRegionFile(g_strAppPath + LoadCurrentDirectory(record.RegionLine()), record.name);
        }
        m_cFrames.Add(record.name, std::move(frame));
    });
}

// The file holds a name and then four numbers, X1, Y1, X2 and Y2, for each region. A first name of
// "nothing" means no regions. A region that does not read is skipped and reading goes on, while a
// record cut short ends the file.
void GameObject::ReadRegionFile(const std::string& path, const std::string& frameName) {
    RegionList regions;
    if (auto reader = ContentReader::Open(path)) {
        bool first = true;
        while (!reader->AtEnd()) {
            const std::string name = reader->ReadLine();
            if (first && IsNothing(name)) {
                break;
            }
            first = false;
            if (reader->AtEnd()) {
                if (!TrimBlanks(name).empty()) {
                    reader->Problem("the region \"" + name + "\" has no lines after its name");
                }
                break;
            }
            const auto lines = reader->ReadRecord(4, "the region \"" + name + "\"");
            if (!lines) {
                break;
            }
            Region region{name};
            Int16* fields[] = {&region.X1, &region.Y1, &region.X2, &region.Y2};
            bool numbers = true;
            for (int i = 0; i < 4; ++i) {
                const auto value = ParseInt16Rounded((*lines)[i]);
                numbers = numbers && value.has_value();
                *fields[i] = value.value_or(0);
            }
            if (!numbers) {
                reader->Problem("the region \"" + name + "\" has a line that is not a number; it is ignored");
                continue;
            }
            regions.push_back(region);
        }
    }
    // The list is stored even when empty or when the file did not open.
    m_cRegions.Add(frameName, std::move(regions));
}

void GameObject::KillAnimationTimer() {
    // Zero means no timer runs; setting it back to zero makes a second call harmless.
    if (m_TimerID == 0) {
        return;
    }
    StopAnimationTimer(m_TimerID);
    m_TimerID = 0;
}

// "unchanged" keeps everything. "nothing" stops the timer but keeps the name and frames shown. The
// current name again does nothing and does not restart it. "terminate", or an object with no
// picture, stops the timer without changing the name.
void GameObject::SwitchAnimation(const std::string& animationState) {
    if (EqualsNoCase(animationState, "unchanged")) {
        return;
    }
    if (IsNothing(animationState)) {
        KillAnimationTimer();
        return;
    }
    if (EqualsNoCase(animationState, m_strCurrAnimationState)) {
        return;
    }
    KillAnimationTimer();
    if (EqualsNoCase(animationState, "terminate") || m_bNoPicture) {
        return;
    }
    const auto state = m_cAnimationStates.Get(animationState);
    if (!state) {
        // Keep the name, as a state that exists would: entering it again is then quiet.
        m_strCurrAnimationState = animationState;
        return;
    }
    m_strCurrAnimationState = animationState;
    // The timer and the animated-objects list are used only with two frames or more;
    // UpdateAnimationState then shows the first frame set at once.
    state->Reset();
    if (state->GetNumFrames() >= 2) {
        m_TimerID = StartAnimationTimer(state->Interval);
        AddAnimatedObject(shared_from_this());
    }
    UpdateAnimationState();
}

// Runs on each tick: collects the frames of the current set, skipping unknown names, and lets the
// first frame set the texture origin, position and size, each held to Int16.
void GameObject::UpdateAnimationState() {
    const auto state = m_cAnimationStates.Get(m_strCurrAnimationState);
    if (!state) {
        return;
    }
    m_cCurrentFrames.clear();
    for (const auto& name : state->GetCurrAnimationPos()) {
        if (auto frame = m_cFrames.Get(name)) {
            m_cCurrentFrames.push_back(std::move(frame));
        }
    }
    if (!m_cCurrentFrames.empty()) {
        const AnimationFrame& lead = *m_cCurrentFrames.front();
        m_CurrentTextureXCoord = lead.textureX;
        m_CurrentTextureYCoord = lead.textureY;
        m_xpos = SaturateToInt16(static_cast<long long>(ApplyScreenOffset(m_xpos, lead.ScreenX)));
        m_ypos = SaturateToInt16(static_cast<long long>(ApplyScreenOffset(m_ypos, lead.ScreenY)));
        m_width = SaturateToInt16(static_cast<long long>(LeadingWidth(lead)));
        m_height = SaturateToInt16(static_cast<long long>(LeadingHeight(lead)));
    }
    // The position moves on only after the current set is taken, so the next tick shows the next
    // set.
    state->UpdateAnimationPos();
    // The run-state ends when the loop is done, or when a sound had been started and has stopped
    // playing.
    if (state->IsLoopDone() || (!m_strCurrSoundState.empty() && !CurrentSoundStillPlaying())) {
        KillAnimationTimer();
        EndRunState();
    }
}

}  // namespace quibbo
