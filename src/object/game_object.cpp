/*
 * Runs the object's life cycle: passing messages, linking parents and children, turning on and
 * off, releasing, and finding states by name. TurnOn and TurnOff reach down through every child,
 * and TurnOn first makes each child's parent the outer object that DerivedObject returns, so
 * messages from children reach that wrapper. TurnOff sends the object back to the first state
 * saved in m_cReturnStates. Release keeps an object whose name GlobalObjectExists reports unless
 * the release is final. The Query* lookups match names without regard to case and return the last
 * match.
 */
#include "object/game_object.h"

#include "object/global_objects.h"
#include "object/puzzle_piece_memento.h"

namespace quibbo {

// The flags start false and are thrown away, so the caller learns nothing back from the handler.
void SendMessage(MessageHandler& target, const std::string& message, IGameObject* child) {
    bool verifyMode = false;
    bool isValid = false;
    target.HandleMessage(message, child, verifyMode, isValid);
}

// Same as SendMessage, but the message goes to the object's parent through NotifyParent.
void TellParent(IGameObject& object, const std::string& message) {
    bool verifyMode = false;
    bool isValid = false;
    object.NotifyParent(message, verifyMode, isValid);
}

GameObject::GameObject() = default;

// Release(false) does nothing for an object whose name GlobalObjectExists reports, so such an
// object's lists are not cleared here.
GameObject::~GameObject() {
    Release(false);
}

// Falls back to this object when the weak pointer was never set or has expired; shared_from_this
// needs this object to be owned by a shared_ptr already.
GameObjectPtr GameObject::DerivedObject() {
    if (auto derived = m_ptrDerivedObject.lock()) {
        return derived;
    }
    return shared_from_this();
}

std::shared_ptr<PuzzlePieceMemento> GameObject::GetPuzzlePieceInfo() {
    return m_PuzzlePieceInfo;
}

// The memento is created on first use, so GetPuzzlePieceInfo returns null until this has run once.
void GameObject::SetPuzzlePieceInfo(const PuzzlePieceMemento& record) {
    if (!m_PuzzlePieceInfo) {
        m_PuzzlePieceInfo = std::make_shared<PuzzlePieceMemento>();
    }
    // Every field but the type word; the layers as a fresh copy.
    const std::string type = m_PuzzlePieceInfo->m_strType;
    *m_PuzzlePieceInfo = record;
    // Puts back the type word saved before the assignment.
    m_PuzzlePieceInfo->m_strType = type;
}

std::string GameObject::CurrentState() {
    return m_ptrCurrObjState ? m_ptrCurrObjState->Name : std::string();
}

void GameObject::AddChildObject(GameObjectPtr newObject) {
    if (!newObject) {
        return;
    }
    const std::string name = newObject->ObjectName();
    // When Add returns false, the child is not turned on.
    if (!m_Children.Add(name, newObject)) {
        return;
    }
    // A child added to a running parent starts at once; otherwise the parent's TurnOn starts it
    // later.
    if (m_ObjectOn) {
        newObject->TurnOn();
    }
}

// An unknown name does nothing; the child is turned off before it leaves the list.
void GameObject::RemoveChild(const std::string& Name) {
    const GameObjectPtr child = m_Children.Get(Name);
    if (!child) {
        return;
    }
    child->TurnOff();
    m_Children.Remove(Name);
}

void GameObject::NotifyChild(const std::string& message, const std::string& className) {
    // A handler may add or remove children: walk a snapshot.
    for (const auto& child : m_Children.Items()) {
        // Types are compared without regard to case; this object is passed as the sender.
        if (EqualsNoCase(child->ObjectType(), className)) {
            SendMessage(*child, message, this);
        }
    }
}

void GameObject::NotifyParent(const std::string& message, bool& verifyMode, bool& isValid) {
    // With no live parent, the message is dropped and the caller's flags are left as they were.
    if (const auto parent = m_Parent.lock()) {
        parent->HandleMessage(message, this, verifyMode, isValid);
    }
}

void GameObject::TurnOn() {
    m_ObjectOn = true;
    if (m_ptrCurrObjState) {
        // Enters the current state again, so its animation and sound start up.
        ProcessState(m_ptrCurrObjState->Name);
    }
    const std::weak_ptr<MessageHandler> self = DerivedObject();
    for (const auto& child : m_Children.Items()) {
        child->SetParent(self);
        child->TurnOn();
    }
}

// Order matters: the timer and sound stop first, and the animation name is cleared so that
// SwitchAnimation will not skip the same name next time.
void GameObject::TurnOff() {
    m_ObjectOn = false;
    KillAnimationTimer();
    if (!m_strCurrSoundState.empty()) {
        StopCurrentSound();
    }
    m_strCurrAnimationState.clear();
    if (!m_cReturnStates.empty()) {
        // The front entry is the state the run-states began from; the list is emptied first so the
        // state entered starts with none pending.
        const std::string back = m_cReturnStates.front();
        m_cReturnStates.clear();
        ProcessState(back);
    }
    for (const auto& child : m_Children.Items()) {
        child->TurnOff();
    }
}

void GameObject::Release(bool finalRelease) {
    // A global object survives every release except a final one.
    if (GlobalObjectExists(m_ObjectName) && !finalRelease) {
        return;
    }
    // Children first, never for good: a global child outlives this parent.
    for (const auto& child : m_Children.Items()) {
        child->Release(false);
    }
    // From here on, each picture, link, list and state pointer is dropped, so only names and
    // numbers remain.
    ReleasePicture();
    m_Parent.reset();
    m_ptrCurrObjState.reset();
    m_cObjStates.Clear();
    m_cAnimationStates.Clear();
    m_cFrames.Clear();
    m_cRegions.Clear();
    m_cSoundStates.Clear();
    m_cScriptStates.Clear();
    m_Children.Clear();
    m_ptrDerivedObject.reset();
    m_cCurrentFrames.clear();
    m_cReturnStates.clear();
    m_ptrDShowObj.reset();
}

void GameObject::AddAnimationState(std::shared_ptr<AnimationState> state, const std::string& key) {
    // No duplicate check here; ReadAnimationRecord rejects a second name before calling this.
    m_cAnimationStates.Add(key, std::move(state));
}

namespace {

// The last item whose key matches, as the lookups by name promise.
template <typename T>
T LastNamed(const KeyedList<T>& list, const std::string& name) {
    // Every entry is visited and later matches overwrite earlier ones; with none, the default
    // (null) is returned. With keys "Idle" then "idle", asking for "IDLE" gives the second.
    T found{};
    for (const auto& entry : list) {
        if (EqualsNoCase(entry.key, name)) {
            found = entry.item;
        }
    }
    return found;
}

}  // namespace

// Null when no state has that name.
std::shared_ptr<ObjState> GameObject::QueryObjState(const std::string& state) {
    return LastNamed(m_cObjStates, state);
}

std::shared_ptr<SoundState> GameObject::QuerySoundState(const std::string& state) {
    return LastNamed(m_cSoundStates, state);
}

std::shared_ptr<AnimationState> GameObject::QueryAnimationState(const std::string& state) {
    return LastNamed(m_cAnimationStates, state);
}

std::shared_ptr<AnimationFrame> GameObject::QueryFrameState(const std::string& state) {
    return LastNamed(m_cFrames, state);
}

}  // namespace quibbo
