// Loading an object from its data file, and its children.

#include "base/diagnostics.h"
#include "base/global_variables.h"
#include "base/string_functions.h"
#include "base/vb_text.h"
#include "content/content_reader.h"
#include "content/reading_place.h"
#include "content/text_files.h"
#include "object/game_object.h"
#include "object/global_objects.h"
#include "object/object_factory.h"
#include "object/object_settings.h"
#include "object/path_placeholders.h"
#include "object/state_file.h"

namespace quibbo {
namespace {

// How many children files are being read inside each other right now.
int g_childrenNesting = 0;

}  // namespace

// Strips "tool", "cursor" and "object" from the name in that order, so "keytool" gives "key".
std::string GameObject::RootObjectName() const {
    return SF_remove(SF_remove(SF_remove(m_ObjectName, "tool"), "cursor"), "object");
}

// The path is first resolved against m_strCurrDirectory. Then only the first listed placeholder
// that fileName contains is replaced, so a path with both <ObjectName> and <ObjectType> keeps the
// type placeholder.
std::string GameObject::LoadCurrentDirectory(const std::string& fileName) {
    std::string result = ResolvePathPlaceholders(m_strCurrDirectory, fileName);
    const struct {
        const char* placeholder;
        std::string value;
    } names[] = {{"<RootObjectName>\\", RootObjectName() + "\\"},
                 {"<ObjectName>", m_ObjectName},
                 {"<ObjectType>", m_ObjectType}};
    for (const auto& name : names) {
        if (ContainsNoCase(fileName, name.placeholder)) {
            return SF_replace(result, name.placeholder, name.value);
        }
    }
    return result;
}

void GameObject::LoadObject(const std::string& objType, const std::string& objName,
                            const std::string& dataFileName, Int16 depth,
                            std::weak_ptr<MessageHandler> Parent, Int16& width, Int16& height,
                            const std::string& Children, std::weak_ptr<IGameObject> derivedObject,
                            const std::string& preferences, DeviceContext* DrawingSurfaceNew) {
    // Problems met on the way belong to the header line that led there.
    const std::string header = HeaderBeingLoaded();
    // These fields are set before the data file is read because LoadCurrentDirectory builds its
    // paths from the directory, name and type.
    m_ptrDerivedObject = std::move(derivedObject);
    m_strCurrDirectory = ObjectDirectory(dataFileName);
    m_DrawingSurface = DrawingSurfaceNew;
    m_ObjectType = objType;
    m_ObjectName = objName;
    m_xpos = 0;
    m_ypos = 0;
    m_nDepth = depth;
    m_Parent = std::move(Parent);

    {
        // While this mark lives, problems found in the data file are reported against the header's
        // data line.
        const ReadingMark data(header, kHeaderDataLine);
        ReadDataFile(dataFileName);
    }
    m_strCurrAnimationState.clear();
    if (IsNothing(m_PictureName)) {
        m_PictureHandle.reset();
    }

    // The size stays 800 by 600 when there are no frames. Otherwise it is the first frame's
    // leading size, widened and then clamped to Int16.
    m_width = 800;
    m_height = 600;
    if (!m_cFrames.Empty()) {
        const AnimationFrame& first = *m_cFrames.At(0);
        m_width = SaturateToInt16(static_cast<long long>(LeadingWidth(first)));
        m_height = SaturateToInt16(static_cast<long long>(LeadingHeight(first)));
    }
    // The caller learns the size before the settings are applied.
    width = m_width;
    height = m_height;

    {
        const ReadingMark settings(header, kHeaderSettingsLine);
        ApplySettings(*DerivedObject(), preferences);
    }
    // This mark is not in a block, so it stays until LoadObject returns.
    const ReadingMark children(header, kHeaderChildrenLine);
    LoadChildrenObjects(Children, DrawingSurfaceNew);
}

// Four lines name the state, animation, sound and script files in that order. Each is resolved by
// LoadCurrentDirectory, skipped when it reads as nothing, and otherwise read from under
// g_strAppPath.
void GameObject::ReadDataFile(const std::string& dataFileName) {
    auto reader = ContentReader::Open(dataFileName);
    if (!reader) {
        return;
    }
    using Reader = void (GameObject::*)(const std::string&);
    const Reader readers[] = {&GameObject::ReadStateFile, &GameObject::ReadAnimationFile,
                              &GameObject::ReadSoundFile, &GameObject::ReadScriptFile};
    for (Reader read : readers) {
        if (reader->AtEnd()) {
            // A short file is reported once, and the remaining readers are not run.
            reader->Problem("the data file has fewer than five lines; the rest counts as nothing");
            return;
        }
        const std::string path = LoadCurrentDirectory(reader->ReadLine());
        if (!IsNothing(path)) {
            (this->*read)(g_strAppPath + path);
        }
    }
}

void GameObject::ReadStateFile(const std::string& path) {
    auto reader = ContentReader::Open(path);
    if (!reader) {
        return;
    }
    // Each record becomes an ObjState keyed by its name. When Add refuses a duplicate, the first
    // state stays and the second is reported at its name line.
    ForEachStateRecord(*reader, [&](const StateRecord& record) {
        auto state = std::make_shared<ObjState>(
            ObjState{record.Name(), record.Sound(), record.Animation(), record.Script()});
        if (!m_cObjStates.Add(record.Name(), std::move(state))) {
            reader->ProblemAt(record.nameLine,
                              "a second state named \"" + record.Name() + "\" is ignored");
        }
    });
}

// Each non-blank line names one child by its first word. The whole line is then applied as that
// child's settings before the child is attached.
void GameObject::LoadChildrenObjects(const std::string& fileName, DeviceContext* surface) {
    if (IsNothing(fileName)) {
        return;
    }
    // g_childrenNesting counts the children files open at once across nested loads, so a file that
    // leads back to itself stops at kMaxLoadDepth.
    if (g_childrenNesting >= kMaxLoadDepth) {
        ReportProblemOnce("nesting " + fileName,
                          "children files nest deeper than " + std::to_string(kMaxLoadDepth) +
                              " at " + fileName + " (does it include itself?); stopped there");
        return;
    }
    auto reader = ContentReader::Open(g_strAppPath + fileName);
    if (!reader) {
        return;
    }
    // Children attach to DerivedObject(), not to this base part.
    const GameObjectPtr self = DerivedObject();
    ++g_childrenNesting;
    while (!reader->AtEnd()) {
        const std::string line(TrimBlanks(reader->ReadLine()));
        const auto words = SplitNonEmpty(line, " ");
        if (words.empty()) {
            continue;
        }
        GameObjectPtr child;
        // A line mentioning GlobalObject, in any case, takes an existing global object named by
        // the second underscore piece of its first word: "GlobalObject_doctor" gives "doctor".
        if (ContainsNoCase(line, "GlobalObject")) {
            const auto pieces = SplitNonEmpty(words[0], "_");
            child = pieces.size() > 1 ? FindGlobalObject(pieces[1]) : nullptr;
            if (!child) {
                reader->Problem("there is no global object \"" + words[0] + "\"");
            }
        } else {
            child = CreateGameObject(g_strAppPath + LoadCurrentDirectory(words[0]), surface, self);
        }
        if (child) {
            ApplySettings(*child, line, FirstWord::NamesTheObject);
            self->AddChildObject(child);
        }
    }
    --g_childrenNesting;
}

}  // namespace quibbo
