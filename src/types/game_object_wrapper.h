/*
 * The wrapper keeps no state of its own: each getter and setter reads or writes the inner object.
 * A subclass that adds behaviour, such as re-laying children, overrides one member and does its
 * work around a forwarded call to m_inner. Members that are not overridden behave exactly as the
 * plain object does.
 */
#pragma once
// The shared base of the object type classes: it holds one plain GameObject
// and hands it every member of the interface. A type class overrides only the
// members it answers itself.

#include <memory>

#include "object/bitmap_object.h"
#include "object/game_object.h"

namespace quibbo {

class GameObjectWrapper : public IGameObject {
public:
    // Each wrapper starts with its own new GameObject. The members below dereference m_inner
    // without a check, so it must stay non-null.
    GameObjectWrapper() : m_inner(std::make_shared<GameObject>()) {}
    ~GameObjectWrapper() override = default;

    // The wrapped object, for the few places that reach it directly.
    GameObject& inner() { return *m_inner; }

    // The same out-parameters go to the inner object, so verifyMode and isValid come back exactly
    // as it sets them.
    void HandleMessage(const std::string& message, IGameObject* child, bool& verifyMode,
                       bool& isValid) override {
        m_inner->HandleMessage(message, child, verifyMode, isValid);
    }
    // Puzzle-piece state is kept by the inner object; the wrapper adds nothing on the way in or
    // out.
    std::shared_ptr<PuzzlePieceMemento> GetPuzzlePieceInfo() override {
        return m_inner->GetPuzzlePieceInfo();
    }
    void SetPuzzlePieceInfo(const PuzzlePieceMemento& record) override {
        m_inner->SetPuzzlePieceInfo(record);
    }
    std::shared_ptr<DShowObj> GetDShowObj() override { return m_inner->GetDShowObj(); }
    // This is a reference into the inner object's list. Edits made through it bypass any
    // overridden AddChildObject or RemoveChild, so a subclass that re-lays children on those calls
    // does not react to them.
    GameObjectList& Children() override { return m_inner->Children(); }
    void SetChildren(GameObjectList children) override {
        m_inner->SetChildren(std::move(children));
    }
    std::shared_ptr<Surface> DirectDrawingSurface() override {
        return m_inner->DirectDrawingSurface();
    }
    std::string CurrentState() override { return m_inner->CurrentState(); }
    std::shared_ptr<MessageHandler> Parent() override { return m_inner->Parent(); }
    // The setter takes a weak pointer, so the wrapper itself never keeps the parent alive.
    void SetParent(std::weak_ptr<MessageHandler> parent) override {
        m_inner->SetParent(std::move(parent));
    }
    // Texture offsets are 32-bit, unlike the Int16 positions and sizes below.
    std::int32_t CurrentTextureYCoord() override { return m_inner->CurrentTextureYCoord(); }
    void SetCurrentTextureYCoord(std::int32_t value) override {
        m_inner->SetCurrentTextureYCoord(value);
    }
    std::int32_t CurrentTextureXCoord() override { return m_inner->CurrentTextureXCoord(); }
    void SetCurrentTextureXCoord(std::int32_t value) override {
        m_inner->SetCurrentTextureXCoord(value);
    }
    std::int32_t TimerID() override { return m_inner->TimerID(); }
    void SetTimerID(std::int32_t id) override { m_inner->SetTimerID(id); }
    // The drawing surface is passed as a raw pointer, while the picture handle below is held
    // through a shared pointer.
    DeviceContext* DrawingSurface() override { return m_inner->DrawingSurface(); }
    void AddAnimationState(std::shared_ptr<AnimationState> state, const std::string& key) override {
        m_inner->AddAnimationState(std::move(state), key);
    }
    void SetDrawingSurface(DeviceContext* surface) override { m_inner->SetDrawingSurface(surface); }
    std::shared_ptr<Surface> picture() override { return m_inner->picture(); }
    std::shared_ptr<DeviceContext> PictureHandle() override { return m_inner->PictureHandle(); }
    void SetPictureHandle(std::shared_ptr<DeviceContext> handle) override {
        m_inner->SetPictureHandle(std::move(handle));
    }
    std::string PictureName() override { return m_inner->PictureName(); }
    void SetPictureName(const std::string& name) override { m_inner->SetPictureName(name); }
    std::string ObjectName() override { return m_inner->ObjectName(); }
    void SetObjectName(const std::string& name) override { m_inner->SetObjectName(name); }
    std::string ObjectType() override { return m_inner->ObjectType(); }
    void SetObjectType(const std::string& type) override { m_inner->SetObjectType(type); }
    bool Visible() override { return m_inner->Visible(); }
    void SetVisible(bool visible) override { m_inner->SetVisible(visible); }
    bool ObjectOn() override { return m_inner->ObjectOn(); }
    void SetObjectOn(bool on) override { m_inner->SetObjectOn(on); }
    // Positions and sizes are Int16, and the wrapper passes them through with no range check.
    Int16 xpos() override { return m_inner->xpos(); }
    void Setxpos(Int16 x) override { m_inner->Setxpos(x); }
    Int16 ypos() override { return m_inner->ypos(); }
    void Setypos(Int16 y) override { m_inner->Setypos(y); }
    Int16 height() override { return m_inner->height(); }
    void Setheight(Int16 height) override { m_inner->Setheight(height); }
    Int16 width() override { return m_inner->width(); }
    void Setwidth(Int16 width) override { m_inner->Setwidth(width); }
    // Hit testing is answered entirely by the inner object, from whatever position and size it
    // holds.
    bool AreWeOnTheObject(Int16 X, Int16 Y) override { return m_inner->AreWeOnTheObject(X, Y); }
    std::string ProcessState(const std::string& state) override {
        return m_inner->ProcessState(state);
    }
    std::shared_ptr<ObjState> QueryObjState(const std::string& state) override {
        return m_inner->QueryObjState(state);
    }
    std::shared_ptr<SoundState> QuerySoundState(const std::string& state) override {
        return m_inner->QuerySoundState(state);
    }
    std::shared_ptr<AnimationState> QueryAnimationState(const std::string& state) override {
        return m_inner->QueryAnimationState(state);
    }
    std::shared_ptr<AnimationFrame> QueryFrameState(const std::string& state) override {
        return m_inner->QueryFrameState(state);
    }
    std::string PeekCurrentState(Int16 X, Int16 Y, const std::string& action) override {
        return m_inner->PeekCurrentState(X, Y, action);
    }
    void UpdateGameObject(Int16 X, Int16 Y, const std::string& action) override {
        m_inner->UpdateGameObject(X, Y, action);
    }
    // Every argument is passed on unchanged: width and height are reference out-parameters filled
    // by the inner call, and Parent and derivedObject are moved on.
    void LoadObject(const std::string& objType, const std::string& objName,
                    const std::string& dataFileName, Int16 depth,
                    std::weak_ptr<MessageHandler> Parent, Int16& width, Int16& height,
                    const std::string& Children, std::weak_ptr<IGameObject> derivedObject,
                    const std::string& preferences, DeviceContext* DrawingSurfaceNew) override {
        m_inner->LoadObject(objType, objName, dataFileName, depth, std::move(Parent), width, height,
                            Children, std::move(derivedObject), preferences, DrawingSurfaceNew);
    }
    void Refresh(DeviceContext& surface, Int16 offsetX, Int16 offsetY) override {
        m_inner->Refresh(surface, offsetX, offsetY);
    }
    void RefreshDirectXDD(Surface& surface, Int16 offsetX, Int16 offsetY) override {
        m_inner->RefreshDirectXDD(surface, offsetX, offsetY);
    }
    void RefreshDirectX(Surface& surface, Int16 offsetX, Int16 offsetY) override {
        m_inner->RefreshDirectX(surface, offsetX, offsetY);
    }
    void TurnOn() override { m_inner->TurnOn(); }
    void TurnOff() override { m_inner->TurnOff(); }
    // Ownership of the frame object moves straight from the inner object to the caller.
    std::unique_ptr<BitmapObject> GetFrameAsObject(const std::string& framename) override {
        return m_inner->GetFrameAsObject(framename);
    }
    // Subclasses override this to ignore new children or to re-lay them; the base hands each child
    // on unchanged.
    void AddChildObject(GameObjectPtr newObject) override { m_inner->AddChildObject(newObject); }
    void UpdateAnimationState() override { m_inner->UpdateAnimationState(); }
    void NotifyChild(const std::string& message, const std::string& className) override {
        m_inner->NotifyChild(message, className);
    }
    void NotifyParent(const std::string& message, bool& verifyMode, bool& isValid) override {
        m_inner->NotifyParent(message, verifyMode, isValid);
    }
    // Script statements are carried out by the inner object.
    void Interpret(const std::string& statement, bool& verifyMode, bool& isValid) override {
        m_inner->Interpret(statement, verifyMode, isValid);
    }
    std::string LoadCurrentDirectory(const std::string& fileName) override {
        return m_inner->LoadCurrentDirectory(fileName);
    }
    // The flag is forwarded; the wrapper releases nothing of its own.
    void Release(bool finalRelease) override { m_inner->Release(finalRelease); }
    void RemoveChild(const std::string& Name) override { m_inner->RemoveChild(Name); }
    void LoadChildrenObjects(const std::string& fileName, DeviceContext* surface) override {
        m_inner->LoadChildrenObjects(fileName, surface);
    }
    std::string GetObjHeader(TextStream& savedFile) override {
        return m_inner->GetObjHeader(savedFile);
    }
    // Saving and restoring go wholly through the inner object, so fields a subclass adds are not
    // part of the memento here.
    void CreateMemento(GameObjectMemento& memento) override { m_inner->CreateMemento(memento); }
    void LoadMemento(const GameObjectMemento& memento) override { m_inner->LoadMemento(memento); }
    void Verify() override { m_inner->Verify(); }

protected:
    // Subclasses use this to reach the plain object behind their overrides.
    std::shared_ptr<GameObject> m_inner;
};

}  // namespace quibbo
