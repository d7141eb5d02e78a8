// The registry of shaders by name, with the built-in sprite shader.
#include "engine/render/Shader.h"

#include "engine/core/Log.h"
#include "engine/core/Paths.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

namespace {
// Keeps every shader in one name-keyed registry that is created with the built-in sprite shader
// already in it. Registering a known name overwrites the stored object in place and raises its
// revision, so references handed out earlier stay valid and see the new sources. Loading from
// files only fills in the two sources and then registers in the usual way.
constexpr const char* kSpriteVertex = R"(in vec3 a_position;
in vec2 a_uv;
in vec4 a_color;
uniform mat4 u_viewProjection;
out vec2 v_uv;
out vec4 v_color;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = u_viewProjection * vec4(a_position, 1.0);
}
)";

// "_Color" is already multiplied into the vertex colour by the batcher.
constexpr const char* kSpriteFragment = R"(precision mediump float;
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D _MainTex;
out vec4 fragColor;
void main() {
    fragColor = texture(_MainTex, v_uv) * v_color;
}
)";

// Built on the first call, so other static initialisers can already register shaders. The map
// holds pointers to keep each shader's address fixed, and std::less<> lets a string_view be looked
// up without making a string.
std::map<std::string, std::unique_ptr<Shader>, std::less<>>& Registry() {
    static std::map<std::string, std::unique_ptr<Shader>, std::less<>> registry = [] {
        std::map<std::string, std::unique_ptr<Shader>, std::less<>> r;
        auto sprite = std::make_unique<Shader>();
        sprite->name = "Sprites/Default";
        sprite->vertexSource = kSpriteVertex;
        sprite->fragmentSource = kSpriteFragment;
        sprite->colorInVertices = true;
        r.emplace(sprite->name, std::move(sprite));
        return r;
    }();
    return registry;
}
} // namespace

VertexPropertySlot VertexPropertySlot::Parse(std::string_view text) {
    VertexPropertySlot slot;
    std::size_t at = 0;
    while (at < text.size()) {
        // The last word has no space after it: find gives npos, min turns that into the text's
        // length, and `at` then passes the end and stops the loop. Doubled spaces give empty
        // words, which are skipped.
        const std::size_t end = std::min(text.find(' ', at), text.size());
        const std::string_view word = text.substr(at, end - at);
        at = end + 1;
        if (word.empty()) {
            continue;
        }
        Part part;
        const std::size_t dot = word.find('.');
        part.name = std::string(word.substr(0, dot));
        if (dot != std::string_view::npos) {
            // "_maskPivot.xy" becomes the name "_maskPivot" with components {0, 1}, and ".zw"
            // gives {2, 3}. A word without a dot keeps an empty list.
            for (const char c : word.substr(dot + 1)) {
                const std::size_t index = std::string_view("xyzw").find(c);
                part.components.push_back(index != std::string_view::npos ? static_cast<int>(index) : 0);
            }
        }
        slot.parts.push_back(std::move(part));
    }
    return slot;
}

bool Shader::IsVertexProperty(std::string_view property) const {
    for (const VertexPropertySlot& slot : vertexProperties) {
        for (const VertexPropertySlot::Part& part : slot.parts) {
            if (part.name == property) {
                return true;
            }
        }
    }
    return false;
}

const Shader& Shader::Register(Shader shader) {
    if (shader.vertexProperties.size() > static_cast<std::size_t>(kMaxVertexPropertySlots)) {
        Log::Error("Shader " + shader.name + " has more vertex property slots than the renderer passes");
        // Keeps the leading slots: of 8, the first 6 remain.
        shader.vertexProperties.resize(kMaxVertexPropertySlots);
    }
    auto& registry = Registry();
    auto found = registry.find(shader.name);
    if (found == registry.end()) {
        // The key needs its own copy because the shader, name included, is moved from before
        // emplace builds the key.
        const std::string name = shader.name;
        return *registry.emplace(name, std::make_unique<Shader>(std::move(shader))).first->second;
    }
    // Counts on from the stored shader whatever revision the caller passed, so 0 becomes 1, then
    // 2. It must be set before the assignment overwrites the old value.
    shader.revision = found->second->revision + 1;
    *found->second = std::move(shader);
    return *found->second;
}

namespace {
// Writes to `out` only on success; a failure is logged with the resolved path.
bool ReadSource(const std::filesystem::path& file, std::string& out) {
    const std::filesystem::path path = file.is_relative() ? Paths::AssetsPath() / "shaders" / file : file;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("Cannot read shader source " + path.string());
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    out = text.str();
    return true;
}
} // namespace

const Shader* Shader::RegisterFromFiles(Shader shader, const std::filesystem::path& vertexFile,
                                        const std::filesystem::path& fragmentFile) {
    // Either failure returns before registering, so a shader already stored under that name stays
    // in use.
    if (!ReadSource(vertexFile, shader.vertexSource) || !ReadSource(fragmentFile, shader.fragmentSource)) {
        return nullptr;
    }
    return &Register(std::move(shader));
}

const Shader* Shader::Find(std::string_view name) {
    const auto& registry = Registry();
    const auto found = registry.find(name);
    if (found == registry.end()) {
        Log::Warning("Shader not found: " + std::string(name));
        return nullptr;
    }
    return found->second.get();
}

const Shader& Shader::SpritesDefault() {
    // Looked up once and cached, which works because replacing the shader keeps its address and
    // nothing here erases entries.
    static const Shader* sprite = Registry().find("Sprites/Default")->second.get();
    return *sprite;
}
