#include "object/object_factory.h"

#include <cassert>
#include <utility>

#include "base/diagnostics.h"
#include "base/global_variables.h"
#include "base/vb_text.h"
#include "content/content_reader.h"
#include "object/path_placeholders.h"

namespace quibbo {
namespace {

// Set once from above through SetTypeMaker; null until then.
TypeMaker g_typeMaker = nullptr;
// Empty outside any load; nested loads replace and then restore it.
std::string g_headerBeingLoaded;

// Children load inside their parent's load: each has its header while it loads.
class LoadingFromHeader {
public:
    // Swaps in the child's path and keeps the outer one, so the destructor can put the parent's
    // header back when the child's load ends.
    explicit LoadingFromHeader(std::string path)
        : m_outer(std::exchange(g_headerBeingLoaded, std::move(path))) {}
    ~LoadingFromHeader() { g_headerBeingLoaded = std::move(m_outer); }
    LoadingFromHeader(const LoadingFromHeader&) = delete;
    LoadingFromHeader& operator=(const LoadingFromHeader&) = delete;

private:
    std::string m_outer;
};

std::optional<GameObjectPtr> MakeFromTypeWord(const std::string& typeWord) {
    if (!g_typeMaker) {
        assert(!"no type maker installed: the program's main() calls InstallTypeWords()");
        ReportProblemOnce("no type maker",
                          "no object types are installed: the program cannot make objects");
        // A present but null result makes CreateGameObject return null without the "makes no
        // object" report, since that report is only for an empty result.
        return GameObjectPtr{};
    }
    return g_typeMaker(typeWord);
}

}  // namespace

const std::string& HeaderBeingLoaded() {
    return g_headerBeingLoaded;
}

void SetTypeMaker(TypeMaker maker) {
    g_typeMaker = maker;
}

GameObjectPtr MakeObjectOfType(const std::string& typeWord) {
    // Unknown words (an empty result) and known words that make no object (a null result) both
    // come out as null.
    return MakeFromTypeWord(typeWord).value_or(nullptr);
}

GameObjectPtr CreateGameObject(const std::string& headerPath, DeviceContext* surface,
                               std::weak_ptr<MessageHandler> parent) {
    const std::string directory = ObjectDirectory(headerPath);
    auto reader = ContentReader::Open(headerPath);
    if (!reader) {
        return nullptr;
    }
    const auto lines = reader->ReadRecord(9, "the object header (it needs nine lines)");
    if (!lines) {
        return nullptr;
    }
    const auto& header = *lines;
    Int16 numbers[4] = {};
    for (int i = 0; i < 4; ++i) {
        const auto number = ParseInt16Floor(header[2 + i]);
        if (!number) {
            reader->ProblemAt(3 + i, "line " + std::to_string(3 + i) + " of the object header, \"" +
                                         header[2 + i] + "\", is not a number; 0 is used");
        }
        numbers[i] = number.value_or(0);
    }
    const auto made = MakeFromTypeWord(header[0]);
    if (!made) {
        reader->ProblemAt(1, "the object type \"" + header[0] + "\" makes no object");
        return nullptr;
    }
    GameObjectPtr object = *made;
    if (!object) {
        return nullptr;
    }
    Int16 width = numbers[2];
    Int16 height = numbers[3];
    // Lives until the function returns, so the path covers all of LoadObject, including any
    // children loaded inside it.
    const LoadingFromHeader loading(reader->path());
    object->LoadObject(header[0], header[1],
                       g_strAppPath + ResolvePathPlaceholders(directory, header[6]), numbers[0],
                       std::move(parent), width, height,
                       ResolvePathPlaceholders(directory, header[7]), object, header[8], surface);
    return object;
}

}  // namespace quibbo
