// The OpenGL (ES 3 / desktop 3.3 core) entry points the renderer uses, loaded through SDL at run time.
#pragma once

#include <SDL_opengl.h>

// One entry point a line; the formatter cannot keep that layout in a macro.
// clang-format off
#define TESSELLUNE_GL_CORE_FUNCTIONS(X)  \
    X(GetString)                         \
    X(GetError)                          \
    X(Enable)                            \
    X(Disable)                           \
    X(Viewport)                          \
    X(Scissor)                           \
    X(ClearColor)                        \
    X(Clear)                             \
    X(GenTextures)                       \
    X(DeleteTextures)                    \
    X(BindTexture)                       \
    X(TexParameteri)                     \
    X(TexImage2D)                        \
    X(TexSubImage2D)                     \
    X(PixelStorei)                       \
    X(ReadPixels)                        \
    X(DrawElements)                      \
    X(Finish)                            \
    X(ColorMask)

// Each entry gives the name twice because the preprocessor cannot change case: the upper-case form
// builds the PFNGL...PROC type name and the mixed-case form names the member. Both must spell the
// same function, or the pointer gets another function's signature. Every line but the last needs
// its trailing backslash to stay in the list.
#define TESSELLUNE_GL_EXT_FUNCTIONS(X)                   \
    X(BLENDFUNCSEPARATE, BlendFuncSeparate)              \
    X(ACTIVETEXTURE, ActiveTexture)                      \
    X(CREATESHADER, CreateShader)                        \
    X(SHADERSOURCE, ShaderSource)                        \
    X(COMPILESHADER, CompileShader)                      \
    X(GETSHADERIV, GetShaderiv)                          \
    X(GETSHADERINFOLOG, GetShaderInfoLog)                \
    X(DELETESHADER, DeleteShader)                        \
    X(CREATEPROGRAM, CreateProgram)                      \
    X(ATTACHSHADER, AttachShader)                        \
    X(BINDATTRIBLOCATION, BindAttribLocation)            \
    X(LINKPROGRAM, LinkProgram)                          \
    X(GETPROGRAMIV, GetProgramiv)                        \
    X(GETPROGRAMINFOLOG, GetProgramInfoLog)              \
    X(DELETEPROGRAM, DeleteProgram)                      \
    X(USEPROGRAM, UseProgram)                            \
    X(GETUNIFORMLOCATION, GetUniformLocation)            \
    X(GETACTIVEUNIFORM, GetActiveUniform)                \
    X(UNIFORM1I, Uniform1i)                              \
    X(UNIFORM1F, Uniform1f)                              \
    X(UNIFORM2F, Uniform2f)                              \
    X(UNIFORM3F, Uniform3f)                              \
    X(UNIFORM4F, Uniform4f)                              \
    X(UNIFORMMATRIX4FV, UniformMatrix4fv)                \
    X(GENBUFFERS, GenBuffers)                            \
    X(DELETEBUFFERS, DeleteBuffers)                      \
    X(BINDBUFFER, BindBuffer)                            \
    X(BUFFERDATA, BufferData)                            \
    X(ENABLEVERTEXATTRIBARRAY, EnableVertexAttribArray)  \
    X(VERTEXATTRIBPOINTER, VertexAttribPointer)          \
    X(DISABLEVERTEXATTRIBARRAY, DisableVertexAttribArray) \
    X(VERTEXATTRIB4F, VertexAttrib4f)                    \
    X(GENVERTEXARRAYS, GenVertexArrays)                  \
    X(DELETEVERTEXARRAYS, DeleteVertexArrays)            \
    X(BINDVERTEXARRAY, BindVertexArray)                  \
    X(GENFRAMEBUFFERS, GenFramebuffers)                  \
    X(DELETEFRAMEBUFFERS, DeleteFramebuffers)            \
    X(BINDFRAMEBUFFER, BindFramebuffer)                  \
    X(FRAMEBUFFERTEXTURE2D, FramebufferTexture2D)        \
    X(CHECKFRAMEBUFFERSTATUS, CheckFramebufferStatus)    \
    X(BLITFRAMEBUFFER, BlitFramebuffer)
// clang-format on

struct GlFunctions {
// The type is copied from the prototype in the GL header, so X(Clear) declares a member named
// Clear with the type of a pointer to glClear. The operand of decltype is not evaluated, so this
// does not call or link against the GL library.
#define TESSELLUNE_GL_DECLARE_CORE(name) decltype(&::gl##name) name = nullptr;
// These functions take their type from the header's typedefs instead: X(BINDBUFFER, BindBuffer)
// becomes PFNGLBINDBUFFERPROC BindBuffer = nullptr.
#define TESSELLUNE_GL_DECLARE_EXT(upper, name) PFNGL##upper##PROC name = nullptr;
    // Expanding the two lists here yields one member per entry, so a new entry point needs only a
    // new list line to be declared. All of them are null until Load has filled them from a current
    // context; calling one earlier is a call through a null pointer. GlRenderer therefore loads
    // the table before its first GL call and keeps its ok flag false when loading fails.
    TESSELLUNE_GL_CORE_FUNCTIONS(TESSELLUNE_GL_DECLARE_CORE)
    TESSELLUNE_GL_EXT_FUNCTIONS(TESSELLUNE_GL_DECLARE_EXT)
#undef TESSELLUNE_GL_DECLARE_CORE
#undef TESSELLUNE_GL_DECLARE_EXT

    /// Fills every entry from the current context; false (with the missing name logged) if one is absent.
    bool Load();
    /// True on an OpenGL ES context (else desktop core): decides the shaders' version line.
    bool isEs = false;
};
