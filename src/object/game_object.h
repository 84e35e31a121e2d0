#pragma once
// The common game object: loading, states, animation, sound, hit testing,
// drawing and mementos for everything the child sees. Its members are spread
// over several files by subject (game_object_*.cpp); this file is the map.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "object/animation_frame.h"
#include "object/animation_state.h"
#include "object/i_game_object.h"
#include "object/obj_state.h"
#include "object/region.h"
#include "render/animated_objects.h"

namespace quibbo {

class ContentReader;
class ScriptState;

// Where "getcoords" leaves the position and size of the object that got it,
// for the canvas to read.
extern Int16 g_nLastX;
extern Int16 g_nLastY;
extern Int16 g_nLastWidth;
extern Int16 g_nLastHeight;

class GameObject final : public IGameObject,
                         public AnimatedObject,
                         public std::enable_shared_from_this<GameObject> {
public:
    GameObject();
    ~GameObject() override;

    std::shared_ptr<PuzzlePieceMemento> GetPuzzlePieceInfo() override;
    void SetPuzzlePieceInfo(const PuzzlePieceMemento& record) override;
    std::shared_ptr<DShowObj> GetDShowObj() override { return m_ptrDShowObj; }
    GameObjectList& Children() override { return m_Children; }
    void SetChildren(GameObjectList children) override { m_Children = std::move(children); }
    std::shared_ptr<Surface> DirectDrawingSurface() override { return nullptr; }
    std::string CurrentState() override;
    std::shared_ptr<MessageHandler> Parent() override { return m_Parent.lock(); }
    void SetParent(std::weak_ptr<MessageHandler> parent) override { m_Parent = std::move(parent); }
    std::int32_t CurrentTextureYCoord() override { return m_CurrentTextureYCoord; }
    void SetCurrentTextureYCoord(std::int32_t value) override { m_CurrentTextureYCoord = value; }
    std::int32_t CurrentTextureXCoord() override { return m_CurrentTextureXCoord; }
    void SetCurrentTextureXCoord(std::int32_t value) override { m_CurrentTextureXCoord = value; }
    std::int32_t TimerID() override { return m_TimerID; }
    TimerId TimerID() const override { return m_TimerID; }
    void SetTimerID(std::int32_t id) override { m_TimerID = id; }
    DeviceContext* DrawingSurface() override { return m_DrawingSurface; }
    void AddAnimationState(std::shared_ptr<AnimationState> state, const std::string& key) override;
    void SetDrawingSurface(DeviceContext* surface) override { m_DrawingSurface = surface; }
    std::shared_ptr<Surface> picture() override { return nullptr; }
    std::shared_ptr<DeviceContext> PictureHandle() override { return m_PictureHandle; }
    void SetPictureHandle(std::shared_ptr<DeviceContext> handle) override {
        m_PictureHandle = std::move(handle);
    }
    std::string PictureName() override { return m_PictureName; }
    void SetPictureName(const std::string& name) override { m_PictureName = name; }
    std::string ObjectName() override { return m_ObjectName; }
    void SetObjectName(const std::string& name) override { m_ObjectName = name; }
    std::string ObjectType() override { return m_ObjectType; }
    void SetObjectType(const std::string& type) override { m_ObjectType = type; }
    bool Visible() override { return m_Visible; }
    void SetVisible(bool visible) override { m_Visible = visible; }
    bool ObjectOn() override { return m_ObjectOn; }
    void SetObjectOn(bool on) override { m_ObjectOn = on; }
    Int16 xpos() override { return m_xpos; }
    void Setxpos(Int16 x) override { m_xpos = x; }
    Int16 ypos() override { return m_ypos; }
    void Setypos(Int16 y) override { m_ypos = y; }
    Int16 height() override { return m_height; }
    void Setheight(Int16 height) override { m_height = height; }
    Int16 width() override { return m_width; }
    void Setwidth(Int16 width) override { m_width = width; }
    bool AreWeOnTheObject(Int16 X, Int16 Y) override;
    std::string ProcessState(const std::string& state) override;
    std::shared_ptr<ObjState> QueryObjState(const std::string& state) override;
    std::shared_ptr<SoundState> QuerySoundState(const std::string& state) override;
    std::shared_ptr<AnimationState> QueryAnimationState(const std::string& state) override;
    std::shared_ptr<AnimationFrame> QueryFrameState(const std::string& state) override;
    std::string PeekCurrentState(Int16 X, Int16 Y, const std::string& action) override;
    void UpdateGameObject(Int16 X, Int16 Y, const std::string& action) override;
    void LoadObject(const std::string& objType, const std::string& objName,
                    const std::string& dataFileName, Int16 depth,
                    std::weak_ptr<MessageHandler> Parent, Int16& width, Int16& height,
                    const std::string& Children, std::weak_ptr<IGameObject> derivedObject,
                    const std::string& preferences, DeviceContext* DrawingSurfaceNew) override;
    void Refresh(DeviceContext& surface, Int16 offsetX, Int16 offsetY) override;
    void RefreshDirectXDD(Surface& surface, Int16 offsetX, Int16 offsetY) override;
    void RefreshDirectX(Surface&, Int16, Int16) override {}
    void TurnOn() override;
    void TurnOff() override;
    std::unique_ptr<BitmapObject> GetFrameAsObject(const std::string& framename) override;
    void AddChildObject(GameObjectPtr newObject) override;
    void UpdateAnimationState() override;
    void NotifyChild(const std::string& message, const std::string& className) override;
    void NotifyParent(const std::string& message, bool& verifyMode, bool& isValid) override;
    // Whether a message's first token is a verb objects act on (or route up
    // by name, as "cs" and "toscreen"); any other verb just travels up.
    static bool TakesVerb(const std::string& verb);
    void HandleMessage(const std::string& message, IGameObject* child, bool& verifyMode,
                       bool& isValid) override;
    void Interpret(const std::string& statement, bool& verifyMode, bool& isValid) override;
    std::string LoadCurrentDirectory(const std::string& fileName) override;
    void Release(bool finalRelease) override;
    void RemoveChild(const std::string& Name) override;
    void LoadChildrenObjects(const std::string& fileName, DeviceContext* surface) override;
    std::string GetObjHeader(TextStream& savedFile) override;
    void CreateMemento(GameObjectMemento& memento) override;
    void LoadMemento(const GameObjectMemento& memento) override;
    void Verify() override {}

    // Run-states: entered for the length of their animation or sound, then
    // the object goes back to the state it came from.
    void StartRunState(const std::string& state);
    void EndRunState();

    // Runs the object's script of that name with "action" = "nothing", as the
    // "runscript" message does; "nothing" runs no script.
    void RunScript(const std::string& name);

    // The outer object that wraps this one (itself when none does).
    GameObjectPtr DerivedObject();

    // Read-only views for the script, message and drawing subsystems.
    const std::string& CurrentDirectory() const { return m_strCurrDirectory; }
    const std::string& CurrentRegion() const { return m_strCurrRegion; }
    const std::string& CurrentAction() const { return m_strCurrAction; }
    const std::string& CurrentAnimationState() const { return m_strCurrAnimationState; }
    const std::string& CurrentSoundState() const { return m_strCurrSoundState; }
    const std::vector<std::shared_ptr<AnimationFrame>>& CurrentFrames() const {
        return m_cCurrentFrames;
    }
    const std::vector<std::string>& ReturnStates() const { return m_cReturnStates; }
    const std::shared_ptr<Surface>& PictureSurface() const { return m_ptrPictureSurface; }
    bool ActionsDisabled() const { return m_bActionsDisabled; }
    void SetActionsDisabled(bool disabled) { m_bActionsDisabled = disabled; }
    Int16 Depth() const { return m_nDepth; }
    KeyedList<std::shared_ptr<ScriptState>>& ScriptStates() { return m_cScriptStates; }
    // A statement's argument with its placeholders filled in, when they name
    // only the object, its type and its parent; none when the running game
    // fills one (the current state, region or action).
    std::optional<std::string> ExpandPlaceholdersBeforeRunning(const std::string& word);
    KeyedList<std::shared_ptr<SoundState>>& SoundStates() { return m_cSoundStates; }

    // How deep children files may nest before loading stops (a children file
    // that names its own object would otherwise never end).
    static constexpr Int16 kMaxLoadDepth = 32;

private:
    // Loading
    void ReadDataFile(const std::string& dataFileName);
    void ReadStateFile(const std::string& path);
    void ReadAnimationFile(const std::string& path);
    void ReadFramesFile(const std::string& path);
    void ReadRegionFile(const std::string& path, const std::string& frameName);
    void ReadSoundFile(const std::string& path);
    void ReadScriptFile(const std::string& path);
    void ReadAnimationRecord(ContentReader& reader, const std::string& name);
    std::string RootObjectName() const;

    // States, sound and animation
    void SwitchSound(const std::string& soundState);
    void SwitchAnimation(const std::string& animationState);
    void KillAnimationTimer();
    bool CurrentSoundStillPlaying();
    void StopCurrentSound();

    // Scripts and statements
    void RunScriptWithAction(const std::string& name, const std::string& action);
    std::string ExpandPlaceholders(std::string word);

    // Hit testing and drawing
    bool HasPicture() const;
    bool PicturePixelIsTransparent(std::int32_t x, std::int32_t y);
    std::string LookUpRegion(Int16 X, Int16 Y);
    void RunCurrentScript(const std::string& action);
    void LoadPicture();
    void ReleasePicture();

    std::string m_ObjectName;
    std::string m_ObjectType;
    Int16 m_xpos = 0;
    Int16 m_ypos = 0;
    Int16 m_width = 0;
    Int16 m_height = 0;
    Int16 m_nDepth = 0;
    bool m_Visible = true;
    bool m_ObjectOn = false;
    std::int32_t m_TimerID = 0;
    std::weak_ptr<MessageHandler> m_Parent;
    std::weak_ptr<IGameObject> m_ptrDerivedObject;
    GameObjectList m_Children;
    std::string m_strCurrDirectory;
    std::shared_ptr<ObjState> m_ptrCurrObjState;
    KeyedList<std::shared_ptr<ObjState>> m_cObjStates;
    KeyedList<std::shared_ptr<AnimationState>> m_cAnimationStates;
    KeyedList<std::shared_ptr<AnimationFrame>> m_cFrames;
    KeyedList<RegionList> m_cRegions;
    KeyedList<std::shared_ptr<SoundState>> m_cSoundStates;
    KeyedList<std::shared_ptr<ScriptState>> m_cScriptStates;
    std::vector<std::shared_ptr<AnimationFrame>> m_cCurrentFrames;
    std::vector<std::string> m_cReturnStates;
    std::string m_strCurrAnimationState;
    std::string m_strPrevSoundState = "nothing";
    std::string m_strCurrSoundState;
    std::string m_strCurrRegion;
    std::string m_strCurrAction;
    bool m_bActionsDisabled = false;
    bool m_bNoPicture = false;
    std::string m_PictureName;
    std::shared_ptr<DeviceContext> m_PictureHandle;
    std::shared_ptr<Surface> m_ptrPictureSurface;
    DeviceContext* m_DrawingSurface = nullptr;
    std::int32_t m_CurrentTextureXCoord = 0;
    std::int32_t m_CurrentTextureYCoord = 0;
    std::shared_ptr<DShowObj> m_ptrDShowObj;
    std::shared_ptr<PuzzlePieceMemento> m_PuzzlePieceInfo;
};

}  // namespace quibbo
