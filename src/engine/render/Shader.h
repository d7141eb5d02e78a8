// Shaders by name: GLSL ES 3.00 sources that backends compile; "Sprites/Default" is built in.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

/// How a shader's fragments combine with what is already drawn.
enum class BlendMode { Alpha, Premultiplied, Additive, Opaque };

/// One vec4 vertex input ("a_prop0" ... "a_prop5") filled per renderer from named properties, so renderers
/// whose effect values differ still share a draw call. Each part takes a float property, or the listed
/// components of a colour or vector property ("_maskPivot.xy"); a lone vector name takes all four.
struct VertexPropertySlot {
    struct Part {
        std::string name;
        /// Component indices (0 = x / r ... 3 = w / a) read from a vector or colour.
        std::vector<int> components;
    };
    std::vector<Part> parts;

    /// "_hue _saturation _value _targetRange" or "_maskRotation.zw _maskPivot.xy".
    static VertexPropertySlot Parse(std::string_view text);
};

class Shader {
public:
    static constexpr int kMaxVertexPropertySlots = 6;

    /// The GLSL ES 3.00 sources without the "#version" line (backends add it). Vertex inputs:
    /// `in vec3 a_position; in vec2 a_uv; in vec4 a_color;`, uniform `mat4 u_viewProjection`.
    /// Positions arrive in world space. Material properties are uniforms of the same name
    /// ("_MainTex" sampler2D, "_Color" vec4, floats, vec4s); enabled keywords become #defines.
    std::string name;
    std::string vertexSource;
    std::string fragmentSource;
    BlendMode blend = BlendMode::Alpha;
    int renderQueue = 3000;
    /// The shader multiplies "_Color" into the vertex colour only, so renderers with different
    /// colours can share one draw call (the batcher bakes the colour into the vertices).
    bool colorInVertices = false;
    /// Properties the batcher writes into the vertices (inputs "a_prop0" onwards) instead of uniforms.
    std::vector<VertexPropertySlot> vertexProperties;
    /// Whether a property of that name travels in the vertices.
    bool IsVertexProperty(std::string_view property) const;
    /// Moves when Register replaces the shader, so backends recompile.
    std::uint64_t revision = 0;

    /// Adds or replaces a shader. Returns the stored one (stable for the run).
    static const Shader& Register(Shader shader);
    /// Registers shader with its sources read from two files; relative paths are taken from the
    /// assets' "shaders" folder. Null (logged) when a file cannot be read.
    static const Shader* RegisterFromFiles(Shader shader, const std::filesystem::path& vertexFile,
                                           const std::filesystem::path& fragmentFile);
    /// The shader of that name, or null (logged) when none is registered.
    static const Shader* Find(std::string_view name);
    static const Shader& SpritesDefault();
};
