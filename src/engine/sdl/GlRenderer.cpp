// Drawing batches, clearing, copying and reading back with OpenGL ES 3 (or desktop GL 3.3 core).
#include "engine/sdl/GlRenderer.h"

#include "engine/core/Log.h"
#include "engine/render/Batcher.h"
#include "engine/render/DrawItem.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/sdl/GlFunctions.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace {
// These locations are bound by name before each program is linked, so every program shares one
// vertex layout and a single vertex array serves them all.
constexpr GLuint kPositionAttribute = 0;
constexpr GLuint kUvAttribute = 1;
constexpr GLuint kColorAttribute = 2;
/// "a_prop0" onwards: the shader's per-vertex properties.
constexpr GLuint kFirstPropertyAttribute = 3;

/// The device copy of a texture; a render texture also has its framebuffer. It frees them only while
/// the renderer (and so its context) is alive.
struct GlTexture : GpuResource {
    // A weak pointer, so a texture that outlives the renderer does not keep the function table
    // alive; once the table is gone, the destructor makes no GL calls.
    std::weak_ptr<GlFunctions> owner;
    GLuint texture = 0;
    GLuint framebuffer = 0;
    // 0 means nothing has been uploaded yet. Texture versions start at 1, so the first bind finds
    // a difference.
    std::uint64_t version = 0;
    ~GlTexture() override {
        if (auto gl = owner.lock()) {
            if (framebuffer != 0) {
                gl->DeleteFramebuffers(1, &framebuffer);
            }
            gl->DeleteTextures(1, &texture);
        }
    }
};

// Name, type and location as the linked program reports them; SetUniforms picks the value's source
// by name and the GL call by type.
struct GlUniform {
    std::string name;
    GLenum type = 0;
    GLint location = -1;
};

// An id of 0 marks a program that did not build, and DrawUploaded skips its batches.
struct GlProgram {
    GLuint id = 0;
    std::vector<GlUniform> uniforms;
};

// Each keyword becomes a define with the value 1: "FOO" gives the line "#define FOO 1", so shaders
// can test it with #ifdef or #if.
std::string Defines(const std::vector<std::string>& keywords) {
    std::string text;
    for (const std::string& k : keywords) {
        text += "#define " + k + " 1\n";
    }
    return text;
}
} // namespace

struct GlRenderer::State {
    // Shared so that GlTexture can watch it weakly. The pointer also identifies the renderer:
    // Resource compares it to tell whether a device copy belongs to this one.
    std::shared_ptr<GlFunctions> gl = std::make_shared<GlFunctions>();
    bool ok = false;
    GLuint vao = 0;
    /// Where a draw's vertices, indices and vertex properties are.
    struct Buffers {
        GLuint vbo = 0;
        GLuint ibo = 0;
        GLuint params = 0;
    };
    Buffers frame;
    /// Blits draw the same quad every time: it stays in buffers of its own, so a chain of blits does not
    /// replace buffers the previous blit is still drawing from (which makes the driver wait for it).
    Buffers blit;
    // True while the blit buffers hold the plain quad, which BlitTexture can then draw without
    // another upload.
    bool blitQuadUploaded = false;
    // Programs by shader, its revision and the enabled keywords; a failed compile is kept as id 0.
    std::map<std::tuple<const Shader*, std::uint64_t, std::string>, GlProgram> programs;
    // The target and viewport of the last BindTarget. SetScissor needs both, because clip
    // rectangles are given relative to the target.
    const RenderTexture* boundTarget = nullptr;
    RectInt boundViewport;
    /// The game's screen inside the window (see SetScreenArea); empty until set: the whole window.
    RectInt screenArea;
    int windowWidth = 0;
    int windowHeight = 0;
    // A 960x720 area in a 1280x720 window counts as letterboxed. An unset area, or one as large as
    // the window, does not, and BeginFrame then skips clearing bars.
    bool Letterboxed() const {
        return screenArea.width > 0 && (screenArea.width != windowWidth || screenArea.height != windowHeight);
    }
    std::shared_ptr<Texture> whiteTexture = Texture::white();

    // Returns 0 on failure, after logging the start of the driver's message (the buffer holds 1023
    // characters and a terminator). The null length array tells GL that the text is
    // null-terminated.
    GLuint Compile(GLenum kind, const std::string& source, const std::string& shaderName) {
        const GLuint shader = gl->CreateShader(kind);
        const char* text = source.c_str();
        gl->ShaderSource(shader, 1, &text, nullptr);
        gl->CompileShader(shader);
        GLint status = 0;
        gl->GetShaderiv(shader, GL_COMPILE_STATUS, &status);
        if (status == 0) {
            char log[1024] = {};
            gl->GetShaderInfoLog(shader, sizeof log, nullptr, log);
            Log::Error("Shader " + shaderName + " did not compile: " + log);
            gl->DeleteShader(shader);
            return 0;
        }
        return shader;
    }

    // Builds a program on first use and returns the cached one afterwards. Raising a shader's
    // revision or changing its keywords leads to a new entry, while older entries stay until the
    // renderer is destroyed.
    const GlProgram& ProgramFor(const Shader& shader, const std::vector<std::string>& keywords) {
        std::string keywordKey;
        for (const std::string& k : keywords) {
            // Keywords A and B give the key "A;B;". The separator keeps AB apart from A and B; the
            // order counts, so B and A build a second program.
            keywordKey += k + ";";
        }
        auto key = std::make_tuple(&shader, shader.revision, keywordKey);
        if (auto found = programs.find(key); found != programs.end()) {
            return found->second;
        }
        // The entry is stored before compiling, so a failure is remembered and neither recompiled
        // nor logged on every draw. References into a std::map stay valid when other entries are
        // added, which lets callers hold the result.
        GlProgram& program = programs[key];
        const std::string version = gl->isEs ? "#version 300 es\n" : "#version 330 core\n";
        const std::string defines = Defines(keywords);
        // The version line has to come first in GLSL, so the defines go after it and ahead of the
        // shader's own text. That text must therefore not carry a version line itself.
        const GLuint vs = Compile(GL_VERTEX_SHADER, version + defines + shader.vertexSource, shader.name);
        const GLuint fs = Compile(GL_FRAGMENT_SHADER, version + defines + shader.fragmentSource, shader.name);
        if (vs == 0 || fs == 0) {
            return program;
        }
        const GLuint id = gl->CreateProgram();
        gl->AttachShader(id, vs);
        gl->AttachShader(id, fs);
        // Attribute locations take effect at the next link, so all of them are bound before
        // LinkProgram. Binding a name the shader does not use is allowed.
        gl->BindAttribLocation(id, kPositionAttribute, "a_position");
        gl->BindAttribLocation(id, kUvAttribute, "a_uv");
        gl->BindAttribLocation(id, kColorAttribute, "a_color");
        for (int slot = 0; slot < Shader::kMaxVertexPropertySlots; ++slot) {
            const std::string name = "a_prop" + std::to_string(slot);
            gl->BindAttribLocation(id, kFirstPropertyAttribute + static_cast<GLuint>(slot), name.c_str());
        }
        gl->LinkProgram(id);
        // The shaders are still attached, so GL only marks them for deletion and frees them
        // together with the program.
        gl->DeleteShader(vs);
        gl->DeleteShader(fs);
        GLint status = 0;
        gl->GetProgramiv(id, GL_LINK_STATUS, &status);
        if (status == 0) {
            char log[1024] = {};
            gl->GetProgramInfoLog(id, sizeof log, nullptr, log);
            Log::Error("Shader " + shader.name + " did not link: " + log);
            gl->DeleteProgram(id);
            return program;
        }
        // The id is set only once linking has succeeded, so a non-zero id always means a usable
        // program.
        program.id = id;
        GLint count = 0;
        gl->GetProgramiv(id, GL_ACTIVE_UNIFORMS, &count);
        // Only active uniforms are listed: one that the shader declares but does not use may be
        // absent, and no value is looked up for it.
        for (GLint i = 0; i < count; ++i) {
            char name[256] = {};
            GLint size = 0;
            GLenum type = 0;
            gl->GetActiveUniform(id, static_cast<GLuint>(i), sizeof name, nullptr, &size, &type, name);
            program.uniforms.push_back({name, type, gl->GetUniformLocation(id, name)});
        }
        return program;
    }

    // Returns the texture's device copy, making one when it has none or when its copy belongs to
    // another renderer. SetGpuResource then destroys the old copy, which frees its GL names only
    // if its own renderer is still alive.
    GlTexture& Resource(const Texture& texture) {
        auto* resource = dynamic_cast<GlTexture*>(texture.gpuResource());
        if (resource == nullptr || resource->owner.lock() != gl) {
            auto created = std::make_unique<GlTexture>();
            created->owner = gl;
            gl->GenTextures(1, &created->texture);
            resource = created.get();
            texture.SetGpuResource(std::move(created));
        }
        return *resource;
    }

    /// Binds the texture to the active unit, uploading its pixels or settings if they changed.
    void BindTexture(const Texture& texture) {
        GlTexture& resource = Resource(texture);
        gl->BindTexture(GL_TEXTURE_2D, resource.texture);
        // The bind above happens even when nothing changed, since callers rely on the texture
        // being bound to the active unit afterwards.
        if (resource.version == texture.version()) {
            return;
        }
        const bool linear = texture.filterMode() == FilterMode::Bilinear;
        const GLint wrap = texture.wrapMode() == TextureWrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        // Both filters are set because GL's default minifying filter expects mipmaps, and only
        // level 0 is uploaded here.
        gl->TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, linear ? GL_LINEAR : GL_NEAREST);
        gl->TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, linear ? GL_LINEAR : GL_NEAREST);
        gl->TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        gl->TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        if (!texture.isRenderTexture()) {
            // Any version move sends the whole picture again, even for a filter change. Calling
            // pixels() also makes a deferred texture produce its pixels at this point.
            gl->PixelStorei(GL_UNPACK_ALIGNMENT, 1);
            gl->TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA,
                           GL_UNSIGNED_BYTE, texture.pixels().data());
        } else if (resource.version == 0) {
            // A render texture gets empty storage once, on its first bind. Later version moves
            // update only the sampling settings, because allocating again would discard what has
            // been drawn into it.
            gl->TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA,
                           GL_UNSIGNED_BYTE, nullptr);
        }
        resource.version = texture.version();
    }

    /// The framebuffer of a render texture (0 = the screen), made on first use.
    GLuint Framebuffer(const RenderTexture* target) {
        if (target == nullptr) {
            return 0;
        }
        // Binding the texture first gives it storage, without which the framebuffer would be
        // incomplete. Unit 0 is selected so that the bind lands on a known unit and not on
        // whichever one the last draw left active.
        gl->ActiveTexture(GL_TEXTURE0);
        BindTexture(*target);
        GlTexture& resource = Resource(*target);
        if (resource.framebuffer == 0) {
            gl->GenFramebuffers(1, &resource.framebuffer);
            // Making a framebuffer leaves it bound for both reading and drawing, so callers bind
            // the one they want after this method returns.
            gl->BindFramebuffer(GL_FRAMEBUFFER, resource.framebuffer);
            gl->FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, resource.texture,
                                     0);
            if (gl->CheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
                Log::Error("Render texture " + target->name() + " cannot be drawn into");
            }
        }
        return resource.framebuffer;
    }

    void SetBlend(BlendMode blend) {
        switch (blend) {
        case BlendMode::Opaque:
            gl->Disable(GL_BLEND);
            return;
        case BlendMode::Alpha:
            gl->Enable(GL_BLEND);
            // Alpha has its own factors so that coverage builds up in the target: source alpha 0.5
            // over target alpha 0.5 gives 0.5 + 0.5 * 0.5 = 0.75. Using GL_SRC_ALPHA for alpha too
            // would give 0.5.
            gl->BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            return;
        case BlendMode::Premultiplied:
            gl->Enable(GL_BLEND);
            // The colour is taken as already multiplied by its alpha, so the source factor is
            // GL_ONE; GL_SRC_ALPHA would apply alpha a second time.
            gl->BlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            return;
        case BlendMode::Additive:
            gl->Enable(GL_BLEND);
            gl->BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ONE, GL_ONE);
            return;
        }
    }

    /// Sends the program's uniforms: the matrix, then each value from the block, else the material.
    void SetUniforms(const GlProgram& program, const Batch& batch, const Matrix4x4& viewProjection) {
        const MaterialProperties* block = batch.block != nullptr ? &batch.block->properties : nullptr;
        const MaterialProperties* material =
            batch.material != nullptr ? &batch.material->properties() : nullptr;
        // The lookup returns a pointer, null when the name is absent, so a value of zero in the
        // block still overrides the material.
        const auto find = [&](auto lookup) {
            auto found = block != nullptr ? lookup(*block) : nullptr;
            return found != nullptr ? found : (material != nullptr ? lookup(*material) : nullptr);
        };
        GLint unit = 0;
        for (const GlUniform& u : program.uniforms) {
            if (u.name == "u_viewProjection") {
                gl->UniformMatrix4fv(u.location, 1, GL_FALSE, viewProjection.m.data());
            } else if (u.type == GL_SAMPLER_2D) {
                const Texture* texture = batch.texture;
                // _MainTex comes from the batch alone; a texture of that name in the block or
                // material is not consulted here.
                if (u.name != "_MainTex") {
                    const auto* t = find([&](const MaterialProperties& p) { return p.FindTexture(u.name); });
                    // An entry that exists but holds no texture gives white. In the block, such an
                    // entry also hides the material's texture of the same name.
                    texture = t != nullptr && *t != nullptr ? t->get() : whiteTexture.get();
                }
                // The unit has to be active before BindTexture, which binds to the current one.
                // Samplers take units 0, 1, 2 and so on in the order of the uniform list.
                gl->ActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
                BindTexture(texture != nullptr ? *texture : *whiteTexture);
                gl->Uniform1i(u.location, unit);
                ++unit;
            } else if (u.type == GL_FLOAT_VEC4 || u.type == GL_FLOAT_VEC3 || u.type == GL_FLOAT_VEC2) {
                // A missing _Color reads as opaque white and any other missing vector as zeros.
                // Colours are searched before vectors through both block and material, so a colour
                // in the material wins over a vector of the same name in the block.
                Vector4 v = u.name == "_Color" ? Vector4{1.0f, 1.0f, 1.0f, 1.0f} : Vector4{};
                if (const Color* c = find([&](const MaterialProperties& p) { return p.FindColor(u.name); })) {
                    v = {c->r, c->g, c->b, c->a};
                } else if (const Vector4* w =
                               find([&](const MaterialProperties& p) { return p.FindVector(u.name); })) {
                    v = *w;
                }
                if (u.type == GL_FLOAT_VEC4) {
                    gl->Uniform4f(u.location, v.x, v.y, v.z, v.w);
                } else if (u.type == GL_FLOAT_VEC3) {
                    gl->Uniform3f(u.location, v.x, v.y, v.z);
                } else {
                    gl->Uniform2f(u.location, v.x, v.y);
                }
            } else if (u.type == GL_FLOAT || u.type == GL_INT || u.type == GL_BOOL) {
                const float* f = find([&](const MaterialProperties& p) { return p.FindFloat(u.name); });
                const float value = f != nullptr ? *f : 0.0f;
                if (u.type == GL_FLOAT) {
                    gl->Uniform1f(u.location, value);
                } else {
                    // Integer and boolean uniforms are stored as floats and cut toward zero, so
                    // 2.9 is sent as 2.
                    gl->Uniform1i(u.location, static_cast<GLint>(value));
                }
            }
        }
    }

    void Upload(const BatchGeometry& geometry, const Buffers& buffers) {
        // The index buffer binding belongs to the vertex array, so the array has to be bound
        // before the index buffer is.
        gl->BindVertexArray(vao);
        gl->BindBuffer(GL_ARRAY_BUFFER, buffers.vbo);
        gl->BufferData(GL_ARRAY_BUFFER,
                       static_cast<GLsizeiptr>(geometry.vertices.size() * sizeof(BatchVertex)),
                       geometry.vertices.data(), GL_STREAM_DRAW);
        gl->BindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers.ibo);
        gl->BufferData(GL_ELEMENT_ARRAY_BUFFER,
                       static_cast<GLsizeiptr>(geometry.indices.size() * sizeof(std::uint32_t)),
                       geometry.indices.data(), GL_STREAM_DRAW);
        // Without vertex properties the params buffer keeps its old contents; PointAttributes does
        // not read it while paramSlots is 0.
        if (!geometry.params.empty()) {
            gl->BindBuffer(GL_ARRAY_BUFFER, buffers.params);
            gl->BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(geometry.params.size() * sizeof(float)),
                           geometry.params.data(), GL_STREAM_DRAW);
        }
    }

    /// Points the vertex inputs at the batch's own vertices (its indices count from its first one).
    void PointAttributes(const Batch& batch, const Buffers& buffers) {
        const auto stride = static_cast<GLsizei>(sizeof(BatchVertex));
        // With firstVertex 10 the pointers start ten vertices into the buffer, so index 0 of the
        // batch reads vertex 10. This has to be set again for each batch.
        const std::size_t base = static_cast<std::size_t>(batch.firstVertex) * sizeof(BatchVertex);
        gl->BindBuffer(GL_ARRAY_BUFFER, buffers.vbo);
        gl->VertexAttribPointer(kPositionAttribute, 3, GL_FLOAT, GL_FALSE, stride,
                                reinterpret_cast<const void*>(base + offsetof(BatchVertex, x)));
        gl->VertexAttribPointer(kUvAttribute, 2, GL_FLOAT, GL_FALSE, stride,
                                reinterpret_cast<const void*>(base + offsetof(BatchVertex, u)));
        gl->VertexAttribPointer(kColorAttribute, 4, GL_FLOAT, GL_FALSE, stride,
                                reinterpret_cast<const void*>(base + offsetof(BatchVertex, r)));
        if (batch.paramSlots > 0) {
            gl->BindBuffer(GL_ARRAY_BUFFER, buffers.params);
        }
        // Each slot is four floats: two slots give a stride of 32 bytes. paramOffset counts
        // floats, not bytes, so paramOffset 16 with slot 1 starts at (16 + 4) * 4 = byte 80.
        const auto paramStride = static_cast<GLsizei>(batch.paramSlots * 4U * sizeof(float));
        for (GLuint slot = 0; slot < static_cast<GLuint>(Shader::kMaxVertexPropertySlots); ++slot) {
            const GLuint attribute = kFirstPropertyAttribute + slot;
            if (slot < batch.paramSlots) {
                const std::size_t offset = (batch.paramOffset + slot * 4U) * sizeof(float);
                gl->EnableVertexAttribArray(attribute);
                gl->VertexAttribPointer(attribute, 4, GL_FLOAT, GL_FALSE, paramStride,
                                        reinterpret_cast<const void*>(offset));
            } else {
                // Vertex array state outlives the draw, so slots this batch lacks are switched
                // off, or they would read the previous batch's data. The shader then sees the
                // constant zero set here.
                gl->DisableVertexAttribArray(attribute);
                gl->VertexAttrib4f(attribute, 0.0f, 0.0f, 0.0f, 0.0f);
            }
        }
    }

    /// The viewport, cut down to the batch's clip rectangle when it has one.
    void SetScissor(const Batch& batch) {
        // boundViewport already includes the screen area's offset, which is why a clip on the
        // screen is shifted by the same amount before the two are intersected.
        RectInt r = boundViewport;
        if (batch.hasClip) {
            // Clip rectangles are in the target's pixels; the screen's start at the screen area.
            RectInt clip = batch.clip;
            if (boundTarget == nullptr) {
                clip.x += screenArea.x;
                clip.y += screenArea.y;
            }
            const int x0 = std::max(r.x, clip.x);
            const int y0 = std::max(r.y, clip.y);
            const int x1 = std::min(r.xMax(), clip.xMax());
            const int y1 = std::min(r.yMax(), clip.yMax());
            // Viewport 0,0,800,600 with clip 700,500,200,200 leaves 700,500,100,100. Rectangles
            // that do not meet get size 0, since GL rejects negative scissor sizes; nothing is
            // drawn then.
            r = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
        }
        gl->Scissor(r.x, r.y, r.width, r.height);
    }

    void Draw(const BatchGeometry& geometry, const std::vector<Batch>& batches,
              const Matrix4x4& viewProjection) {
        Upload(geometry, frame);
        DrawUploaded(batches, viewProjection, frame);
    }

    void DrawUploaded(const std::vector<Batch>& batches, const Matrix4x4& viewProjection,
                      const Buffers& buffers) {
        // Frame and blit draws share one vertex array, so its index buffer is chosen again here;
        // otherwise a draw could use the indices of the other set.
        gl->BindVertexArray(vao);
        gl->BindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers.ibo);
        for (const Batch& batch : batches) {
            SetScissor(batch);
            const std::vector<std::string> none;
            const GlProgram& program =
                ProgramFor(*batch.shader, batch.material != nullptr ? batch.material->keywords() : none);
            if (program.id == 0) {
                // Only this batch is dropped when its program did not build; the others are still
                // drawn.
                continue;
            }
            gl->UseProgram(program.id);
            PointAttributes(batch, buffers);
            SetBlend(batch.blend);
            SetUniforms(program, batch, viewProjection);
            gl->DrawElements(
                GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                reinterpret_cast<const void*>(static_cast<std::uintptr_t>(batch.firstIndex) * 4U));
        }
    }
};

GlRenderer::GlRenderer() : state_(std::make_unique<State>()) {
    GlFunctions& gl = *state_->gl;
    if (!gl.Load()) {
        // Leaves ok false and vao 0. Most public methods test ok before using GL, and the
        // destructor returns early on vao 0.
        return;
    }
    gl.GenVertexArrays(1, &state_->vao);
    for (State::Buffers* buffers : {&state_->frame, &state_->blit}) {
        gl.GenBuffers(1, &buffers->vbo);
        gl.GenBuffers(1, &buffers->ibo);
        gl.GenBuffers(1, &buffers->params);
    }
    gl.BindVertexArray(state_->vao);
    gl.BindBuffer(GL_ARRAY_BUFFER, state_->frame.vbo);
    const auto stride = static_cast<GLsizei>(sizeof(BatchVertex));
    // The enabled flags for position, uv and colour stay in the vertex array, so PointAttributes
    // only has to move their pointers.
    gl.EnableVertexAttribArray(kPositionAttribute);
    gl.VertexAttribPointer(kPositionAttribute, 3, GL_FLOAT, GL_FALSE, stride,
                           reinterpret_cast<const void*>(offsetof(BatchVertex, x)));
    gl.EnableVertexAttribArray(kUvAttribute);
    gl.VertexAttribPointer(kUvAttribute, 2, GL_FLOAT, GL_FALSE, stride,
                           reinterpret_cast<const void*>(offsetof(BatchVertex, u)));
    gl.EnableVertexAttribArray(kColorAttribute);
    gl.VertexAttribPointer(kColorAttribute, 4, GL_FLOAT, GL_FALSE, stride,
                           reinterpret_cast<const void*>(offsetof(BatchVertex, r)));
    // The renderer counts as ready only if the default sprite shader builds, which also puts that
    // program in the cache before the first frame.
    state_->ok = state_->ProgramFor(Shader::SpritesDefault(), {}).id != 0;
    Log::Info(std::string("OpenGL renderer: ") + versionString());
}

// Makes GL calls, so the renderer's context must still exist and be current. Device copies of
// textures are not freed here: each belongs to its Texture, and its destructor makes no GL calls
// once the function table is gone.
GlRenderer::~GlRenderer() {
    if (state_->vao == 0) {
        return;
    }
    GlFunctions& gl = *state_->gl;
    for (auto& [key, program] : state_->programs) {
        if (program.id != 0) {
            gl.DeleteProgram(program.id);
        }
    }
    for (State::Buffers* buffers : {&state_->frame, &state_->blit}) {
        gl.DeleteBuffers(1, &buffers->vbo);
        gl.DeleteBuffers(1, &buffers->ibo);
        gl.DeleteBuffers(1, &buffers->params);
    }
    gl.DeleteVertexArrays(1, &state_->vao);
}

bool GlRenderer::ok() const {
    return state_->ok;
}

const char* GlRenderer::versionString() const {
    // The pointer is still null when loading did not reach GetString, so this can be asked even of
    // a renderer that failed to start.
    if (state_->gl->GetString == nullptr) {
        return "none";
    }
    const auto* version = reinterpret_cast<const char*>(state_->gl->GetString(GL_VERSION));
    return version != nullptr ? version : "unknown";
}

void GlRenderer::WaitUntilDrawn() {
    if (state_->ok) {
        // Finish blocks until the GPU has completed every command issued so far.
        state_->gl->Finish();
    }
}

// Draws rely on order and blending alone, so depth testing and culling are off; with culling off,
// mirrored quads, whose winding is reversed, stay visible.
void GlRenderer::BeginFrame() {
    GlFunctions& gl = *state_->gl;
    gl.Disable(GL_DEPTH_TEST);
    gl.Disable(GL_CULL_FACE);
    gl.ColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    if (state_->ok && state_->Letterboxed()) {
        // The bars beside the game's screen.
        gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
        // A clear obeys the scissor rectangle, and the last batch's may still be set. BindTarget
        // turns the test on again.
        gl.Disable(GL_SCISSOR_TEST);
        gl.Viewport(0, 0, state_->windowWidth, state_->windowHeight);
        gl.ClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        gl.Clear(GL_COLOR_BUFFER_BIT);
    }
}

void GlRenderer::SetScreenArea(int windowWidth, int windowHeight, RectInt area) {
    state_->windowWidth = windowWidth;
    state_->windowHeight = windowHeight;
    state_->screenArea = area;
}

// Has to run before clearing or drawing to a target: it sets the framebuffer, the viewport and the
// state SetScissor works from.
void GlRenderer::BindTarget(const RenderTexture* target, RectInt viewport) {
    if (!state_->ok) {
        return;
    }
    GlFunctions& gl = *state_->gl;
    const GLuint framebuffer = state_->Framebuffer(target);
    gl.BindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    if (target == nullptr) {
        // Callers give screen viewports relative to the game's screen: with the area at x 160, a
        // viewport at x 0 lands at window x 160. Render textures need no shift.
        viewport.x += state_->screenArea.x;
        viewport.y += state_->screenArea.y;
    }
    gl.Viewport(viewport.x, viewport.y, viewport.width, viewport.height);
    // GL clears ignore the viewport but obey the scissor, so this keeps ClearTarget inside the
    // viewport.
    gl.Enable(GL_SCISSOR_TEST);
    gl.Scissor(viewport.x, viewport.y, viewport.width, viewport.height);
    state_->boundTarget = target;
    state_->boundViewport = viewport;
}

// Clears within the current scissor rectangle. Drawing leaves the last batch's clip there, so
// BindTarget comes first when the whole viewport is to be cleared.
void GlRenderer::ClearTarget(bool color, bool depth, Color value) {
    if (!state_->ok) {
        return;
    }
    GlFunctions& gl = *state_->gl;
    GLbitfield mask = 0;
    if (color) {
        gl.ClearColor(value.r, value.g, value.b, value.a);
        mask |= GL_COLOR_BUFFER_BIT;
    }
    if (depth) {
        // Framebuffers made by this renderer have only a colour attachment, so for a render
        // texture this bit has no effect.
        mask |= GL_DEPTH_BUFFER_BIT;
    }
    gl.Clear(mask);
}

void GlRenderer::DrawBatches(const BatchGeometry& geometry, const std::vector<Batch>& batches,
                             const Matrix4x4& viewProjection, const Camera* /*camera*/) {
    if (state_->ok) {
        state_->Draw(geometry, batches, viewProjection);
    }
}

// Leaves the destination bound, so a caller that goes on drawing elsewhere calls BindTarget again.
void GlRenderer::BlitTexture(const Texture& source, const RenderTexture* destination,
                             const Material* material) {
    if (!state_->ok) {
        return;
    }
    const RectInt viewport = destination != nullptr
                                 ? RectInt{0, 0, destination->width(), destination->height()}
                                 : screenViewport();
    BindTarget(destination, viewport);
    // A quad over the whole target in clip space, drawn with the material's shader (or a plain copy).
    BatchGeometry quad;
    // Each vertex lists position, uv and colour. Uv 0,0 sits at the lower-left corner, matching
    // the bottom-up rows, so the picture is not flipped.
    quad.vertices = {{-1, -1, 0, 0, 0, 1, 1, 1, 1},
                     {-1, 1, 0, 0, 1, 1, 1, 1, 1},
                     {1, 1, 0, 1, 1, 1, 1, 1, 1},
                     {1, -1, 0, 1, 0, 1, 1, 1, 1}};
    quad.indices = {0, 1, 2, 0, 2, 3};
    Batch batch;
    batch.shader = material != nullptr ? &material->shader() : &Shader::SpritesDefault();
    batch.material = material;
    batch.texture = &source;
    // A plain copy is opaque, so it replaces the target's pixels, alpha included, instead of
    // mixing with them.
    batch.blend = material != nullptr ? material->blend() : BlendMode::Opaque;
    batch.indexCount = 6;
    batch.vertexCount = 4;
    batch.itemCount = 1;
    const bool withProperties = material != nullptr && !material->shader().vertexProperties.empty();
    if (withProperties) {
        DrawItem item;
        item.material = material;
        // Adds the material's property values for the four corners, in the slots the shader reads
        // as a_prop0 onwards.
        Batcher::AppendVertexProperties(item, quad.vertices.size(), quad.params);
        batch.paramSlots = static_cast<std::uint32_t>(material->shader().vertexProperties.size());
    }
    // Property values depend on the material, so such a blit uploads every time and clears the
    // flag; the next plain blit uploads once more, and those following it reuse the buffers.
    if (withProperties || !state_->blitQuadUploaded) {
        state_->Upload(quad, state_->blit);
        state_->blitQuadUploaded = !withProperties;
    }
    // The corners are already in clip space, so the identity matrix leaves them where they are.
    state_->DrawUploaded({batch}, Matrix4x4::identity(), state_->blit);
}

// Copies pixels without a shader or blending. sourceRect has to lie inside the source, because the
// loop over CPU rows indexes the pixels directly.
void GlRenderer::CopyTextureRegion(const Texture& source, RectInt sourceRect,
                                   const RenderTexture& destination, int destX, int destY) {
    if (!state_->ok) {
        return;
    }
    GlFunctions& gl = *state_->gl;
    // A framebuffer blit is cut by the scissor rectangle, so the test goes off for the copy.
    gl.Disable(GL_SCISSOR_TEST);
    if (const auto* sourceTarget = dynamic_cast<const RenderTexture*>(&source)) {
        // Both framebuffers are fetched before either is bound, because making one binds it to
        // GL_FRAMEBUFFER and would replace the read and draw bindings.
        const GLuint read = state_->Framebuffer(sourceTarget);
        const GLuint draw = state_->Framebuffer(&destination);
        gl.BindFramebuffer(GL_READ_FRAMEBUFFER, read);
        gl.BindFramebuffer(GL_DRAW_FRAMEBUFFER, draw);
        // The destination rectangle has the source's size, so nothing is scaled.
        gl.BlitFramebuffer(sourceRect.x, sourceRect.y, sourceRect.xMax(), sourceRect.yMax(), destX, destY,
                           destX + sourceRect.width, destY + sourceRect.height, GL_COLOR_BUFFER_BIT,
                           GL_NEAREST);
    } else {
        // A plain texture: its CPU rows go straight into the destination's texture.
        std::vector<std::uint8_t> rows;
        const auto& pixels = source.pixels();
        for (int y = sourceRect.y; y < sourceRect.yMax(); ++y) {
            // In a texture 4 wide, y 1 and x 2 start at (4 + 2) * 4 = byte 24; a rectangle 2 wide
            // then copies bytes 24 to 39. The rows end up packed without gaps, as the upload
            // expects.
            const auto start = (static_cast<std::size_t>(y) * static_cast<std::size_t>(source.width()) +
                                static_cast<std::size_t>(sourceRect.x)) *
                               4U;
            rows.insert(rows.end(), pixels.begin() + static_cast<std::ptrdiff_t>(start),
                        pixels.begin() + static_cast<std::ptrdiff_t>(
                                             start + static_cast<std::size_t>(sourceRect.width) * 4U));
        }
        gl.ActiveTexture(GL_TEXTURE0);
        // Also allocates the destination's storage if it has not been used before; TexSubImage2D
        // can only write into existing storage.
        state_->BindTexture(destination);
        gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
        gl.TexSubImage2D(GL_TEXTURE_2D, 0, destX, destY, sourceRect.width, sourceRect.height, GL_RGBA,
                         GL_UNSIGNED_BYTE, rows.data());
    }
    // The window's framebuffer is bound and the scissor test off from here on, so BindTarget has
    // to run before the next draw.
    gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
    state_->boundTarget = nullptr;
}

std::vector<std::uint8_t> GlRenderer::ReadPixels(const RenderTexture* source) {
    const int width = source != nullptr ? source->width() : framebufferWidth();
    const int height = source != nullptr ? source->height() : framebufferHeight();
    // The buffer starts as zeros, so a renderer that is not ok returns a transparent black picture
    // of the full size.
    std::vector<std::uint8_t> bottomUp(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) *
                                       4U);
    if (!state_->ok) {
        return bottomUp;
    }
    GlFunctions& gl = *state_->gl;
    gl.BindFramebuffer(GL_FRAMEBUFFER, state_->Framebuffer(source));
    gl.PixelStorei(GL_PACK_ALIGNMENT, 1);
    // On the screen, reading starts at the corner of the game's area, which leaves the letterbox
    // bars out of the picture.
    const int left = source != nullptr ? 0 : state_->screenArea.x;
    const int bottom = source != nullptr ? 0 : state_->screenArea.y;
    gl.ReadPixels(left, bottom, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    // GL reads the bottom row first; callers want the top first.
    std::vector<std::uint8_t> topDown(bottomUp.size());
    const std::size_t row = static_cast<std::size_t>(width) * 4U;
    // With height 3, output rows 0, 1, 2 come from GL rows 2, 1, 0.
    for (int y = 0; y < height; ++y) {
        std::memcpy(&topDown[static_cast<std::size_t>(y) * row],
                    &bottomUp[static_cast<std::size_t>(height - 1 - y) * row], row);
    }
    return topDown;
}
