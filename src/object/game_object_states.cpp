// Object states: entering them, run-states and their end.

#include "base/global_variables.h"
#include "base/vb_text.h"
#include "object/game_object.h"
#include "object/next_better_state.h"

namespace quibbo {
namespace {

bool IsDoctor(const std::string& name) {
    return EqualsNoCase(name, "doctor");
}

// The titles whose inventions go back to their first state when a patient
// must start over.
bool TitleHasInventions(Int16 title) {
    return title == 3 || title == 4 || title == 5 || title == 9 || title == 10;
}

}  // namespace

// An unknown state changes nothing. Otherwise the state becomes current, and its sound and
// animation are switched only while the object is on. The doctor is the one exception: its sounds
// switch even when it is off, except "subgame" ones, and its animation does not. The result is
// "nothing" in every case.
std::string GameObject::ProcessState(const std::string& state) {
    const std::shared_ptr<ObjState> found = m_cObjStates.Get(state);
    if (!found) {
        return "nothing";
    }
    if (m_ptrCurrObjState) {
        // Saved before the switch so that SwitchSound can stop the old state's sound.
        m_strPrevSoundState = m_ptrCurrObjState->SoundState;
    }
    m_ptrCurrObjState = found;
    if (m_ObjectOn) {
        SwitchSound(found->SoundState);
        SwitchAnimation(found->AnimationState);
    } else if (IsDoctor(m_ObjectName) && !ContainsNoCase(found->SoundState, "subgame")) {
        // The doctor speaks even from a screen that is not on.
        SwitchSound(found->SoundState);
    }
    return "nothing";
}

void GameObject::StartRunState(const std::string& state) {
    if (EqualsNoCase(state, CurrentState()) && !IsDoctor(m_ObjectName)) {
        return;
    }
    // Only the state before the first run-state is kept: default, then run-state A, then B keeps
    // just "default", and EndRunState returns there.
    if (m_cReturnStates.empty()) {
        m_cReturnStates.push_back(CurrentState());
    }
    DerivedObject()->ProcessState(state);
}

void GameObject::EndRunState() {
    if (m_cReturnStates.empty()) {
        return;
    }
    const std::string back = m_cReturnStates.back();
    m_cReturnStates.pop_back();
    const bool patientInPain =
        EqualsNoCase(m_ObjectType, "patient") && ContainsNoCase(CurrentState(), "-owww");
    // A patient in an "-owww" state needs the doctor. Outside Easy the patient starts over from
    // "default"; on Easy the doctor says try again and the patient returns as usual.
    if (!patientInPain) {
        ProcessState(back);
        return;
    }
    if (!EqualsNoCase(g_strDifficulty, "Easy")) {
        ProcessState("default");
        TellParent(*this, "toobj_doctor_runstate_startover");
        if (TitleHasInventions(g_nTitleNumber)) {
            TellParent(*this, "totype_invention_changestate_default");
        }
        return;
    }
    TellParent(*this, "toobj_doctor_runstate_tryagain");
    ProcessState(back);
}

}  // namespace quibbo
