/*
 * Declares IGameObject, the abstract object that every screen, parent and script works through,
 * with the shared pointer and keyed list types that hold objects. As a MessageHandler it can
 * receive a child's messages, and as a ScriptTarget scripts act on it. Lists hold objects by
 * shared pointer, while parent and derived-object links are passed as weak pointers. SendMessage
 * and TellParent bundle the messaging members with fixed flags.
 */
#pragma once
// The game object interface: every object the child sees, in the fixed member
// order every object type implements. GameObject does the common work; the
// type classes wrap one GameObject and answer a few members themselves.

#include <cstdint>
#include <memory>
#include <string>

#include "base/keyed_list.h"
#include "base/vb_math.h"
#include "object/message_handler.h"
#include "script/script_target.h"

namespace quibbo {

class AnimationFrame;
class AnimationState;
class BitmapObject;
class DShowObj;
class DeviceContext;
class GameObjectMemento;
class ObjState;
class SoundState;
class Surface;
class TextStream;
struct PuzzlePieceMemento;

// Declared ahead so that GameObjectPtr and GameObjectList exist for the members below that use
// them.
class IGameObject;
using GameObjectPtr = std::shared_ptr<IGameObject>;
using GameObjectList = KeyedList<GameObjectPtr>;

class IGameObject : public MessageHandler, public ScriptTarget {
public:
    // Virtual through MessageHandler, so an object freed through any base pointer is destroyed
    // whole.
    ~IGameObject() override = default;

    // 1
    virtual std::shared_ptr<PuzzlePieceMemento> GetPuzzlePieceInfo() = 0;
    // Restores puzzle piece data from a record, the counterpart of GetPuzzlePieceInfo.
    virtual void SetPuzzlePieceInfo(const PuzzlePieceMemento& record) = 0;
    // 2
    virtual std::shared_ptr<DShowObj> GetDShowObj() = 0;
    // 3: the list itself, not a copy
    virtual GameObjectList& Children() = 0;
    virtual void SetChildren(GameObjectList children) = 0;
    // 4: always none
    virtual std::shared_ptr<Surface> DirectDrawingSurface() = 0;
    // 5
    virtual std::string CurrentState() = 0;
    // 6: not owning
    virtual std::shared_ptr<MessageHandler> Parent() = 0;
    // The parent arrives as a weak pointer, so this call gives the child no ownership of its
    // parent.
    virtual void SetParent(std::weak_ptr<MessageHandler> parent) = 0;
    // 7
    virtual std::int32_t CurrentTextureYCoord() = 0;
    virtual void SetCurrentTextureYCoord(std::int32_t value) = 0;
    virtual std::int32_t CurrentTextureXCoord() = 0;
    virtual void SetCurrentTextureXCoord(std::int32_t value) = 0;
    // 8
    virtual std::int32_t TimerID() = 0;
    virtual void SetTimerID(std::int32_t id) = 0;
    // 9
    virtual DeviceContext* DrawingSurface() = 0;
    // 10
    virtual void AddAnimationState(std::shared_ptr<AnimationState> state, const std::string& key) = 0;
    // 11
    virtual void SetDrawingSurface(DeviceContext* surface) = 0;
    // 12: always none
    virtual std::shared_ptr<Surface> picture() = 0;
    // 13
    virtual std::shared_ptr<DeviceContext> PictureHandle() = 0;
    virtual void SetPictureHandle(std::shared_ptr<DeviceContext> handle) = 0;
    // 14
    virtual std::string PictureName() = 0;
    virtual void SetPictureName(const std::string& name) = 0;
    // The name objects are filed and found under; memento loading compares it, ignoring case, to
    // match saved children.
    virtual std::string ObjectName() = 0;
    virtual void SetObjectName(const std::string& name) = 0;
    // EndRunState compares it against "patient", and script reading puts it in place of
    // <objecttype> in script names.
    virtual std::string ObjectType() = 0;
    virtual void SetObjectType(const std::string& type) = 0;
    // 15
    virtual bool Visible() = 0;
    // Visible and ObjectOn are separate: GameObject::ProcessState switches sound and animation by
    // ObjectOn alone, whatever Visible says.
    virtual void SetVisible(bool visible) = 0;
    virtual bool ObjectOn() = 0;
    virtual void SetObjectOn(bool on) = 0;
    // 16
    virtual Int16 xpos() = 0;
    // Positions are Int16 and are copied as they are into and out of a memento's current
    // coordinates.
    virtual void Setxpos(Int16 x) = 0;
    virtual Int16 ypos() = 0;
    virtual void Setypos(Int16 y) = 0;
    virtual Int16 height() = 0;
    virtual void Setheight(Int16 height) = 0;
    virtual Int16 width() = 0;
    virtual void Setwidth(Int16 width) = 0;
    // 17
    virtual bool AreWeOnTheObject(Int16 X, Int16 Y) = 0;
    // 18
    virtual std::string ProcessState(const std::string& state) = 0;
    // 19: the last of several that share a name
    virtual std::shared_ptr<ObjState> QueryObjState(const std::string& state) = 0;
    // Lookups by state name, one for each kind of state.
    virtual std::shared_ptr<SoundState> QuerySoundState(const std::string& state) = 0;
    virtual std::shared_ptr<AnimationState> QueryAnimationState(const std::string& state) = 0;
    virtual std::shared_ptr<AnimationFrame> QueryFrameState(const std::string& state) = 0;
    // 20
    virtual std::string PeekCurrentState(Int16 X, Int16 Y, const std::string& action) = 0;
    // 21
    virtual void UpdateGameObject(Int16 X, Int16 Y, const std::string& action) = 0;
    // 22: `width` and `height` are written back
    virtual void LoadObject(const std::string& objType, const std::string& objName,
                            const std::string& dataFileName, Int16 depth,
                            std::weak_ptr<MessageHandler> Parent, Int16& width, Int16& height,
                            const std::string& Children, std::weak_ptr<IGameObject> derivedObject,
                            const std::string& preferences, DeviceContext* DrawingSurfaceNew) = 0;
    // 23-25
    virtual void Refresh(DeviceContext& surface, Int16 offsetX, Int16 offsetY) = 0;
    // Two drawing paths onto a Surface, beside Refresh's DeviceContext path; each takes Int16
    // offsets.
    virtual void RefreshDirectXDD(Surface& surface, Int16 offsetX, Int16 offsetY) = 0;
    virtual void RefreshDirectX(Surface& surface, Int16 offsetX, Int16 offsetY) = 0;
    // 26
    virtual void TurnOn() = 0;
    virtual void TurnOff() = 0;
    // 27
    virtual std::unique_ptr<BitmapObject> GetFrameAsObject(const std::string& framename) = 0;
    // 28
    virtual void AddChildObject(GameObjectPtr newObject) = 0;
    // 29
    virtual void UpdateAnimationState() = 0;
    // 30
    virtual void NotifyChild(const std::string& message, const std::string& className) = 0;
    // 31
    virtual void NotifyParent(const std::string& message, bool& verifyMode, bool& isValid) = 0;
    // 32: HandleMessage, from MessageHandler
    // 33: Interpret, from ScriptTarget
    // 34
    virtual std::string LoadCurrentDirectory(const std::string& fileName) = 0;
    // 35
    virtual void Release(bool finalRelease) = 0;
    // 36
    virtual void RemoveChild(const std::string& Name) = 0;
    // 37
    virtual void LoadChildrenObjects(const std::string& fileName, DeviceContext* surface) = 0;
    // 38
    virtual std::string GetObjHeader(TextStream& savedFile) = 0;
    // 39
    virtual void CreateMemento(GameObjectMemento& memento) = 0;
    // Restores the state through the derived object's ProcessState, then the name, position and
    // visibility, then each saved child by name. A name that no child has is looked up among the
    // global objects, and that object is added as a child.
    virtual void LoadMemento(const GameObjectMemento& memento) = 0;
    // 40
    virtual void Verify() = 0;
};

// HandleMessage and NotifyParent with the flags every caller passes.
void SendMessage(MessageHandler& target, const std::string& message, IGameObject* child);
// EndRunState sends the doctor its "startover" and "tryagain" messages through this.
void TellParent(IGameObject& object, const std::string& message);

}  // namespace quibbo
