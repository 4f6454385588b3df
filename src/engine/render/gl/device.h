#pragma once

// The only way from the engine to the device. The driver's headers declare none of its functions in this project,
// and no target links the driver: its functions are loaded from the window into the entry points below, each of which
// runs the guard first. So a call to the driver past the guard does not build.
#define PARADE_GL_DEVICE
#include <GLES3/gl3.h>
#undef PARADE_GL_DEVICE

#include <type_traits>

namespace engine::gl {

/// On the main thread, takes a lent context back, after the step that the work that borrowed it is taking; nothing
/// on the borrowing thread. Every call below runs it first. It throws nothing.
void Guard() noexcept;

template <class Function>
class EntryPoint;

/// One function of the driver. Until the window's graphics are first had, no context has been current, and each call
/// does nothing, as the driver's would; it then returns zero.
template <class Result, class... Arguments>
class EntryPoint<Result (*)(Arguments...)> {
public:
    constexpr EntryPoint() = default;
    EntryPoint(const EntryPoint&) = delete;
    EntryPoint& operator=(const EntryPoint&) = delete;

    Result operator()(Arguments... arguments) const {
        Guard();
        return Unguarded(arguments...);
    }

private:
    /// The guard's own files: they load the functions, and the stand-in calls them while the context is lent.
    friend struct Driver;

    Result Unguarded(Arguments... arguments) const {
        if (!m_function) return Result();
        return m_function(arguments...);
    }

    Result (*m_function)(Arguments...) = nullptr;
};

}  // namespace engine::gl

/// The driver's functions that the engine calls: each name without its "gl", then in capitals as in its type.
#define PARADE_GL_FUNCTIONS(X)                                        \
    X(ActiveTexture, ACTIVETEXTURE)                                   \
    X(AttachShader, ATTACHSHADER)                                     \
    X(BindBuffer, BINDBUFFER)                                         \
    X(BindFramebuffer, BINDFRAMEBUFFER)                               \
    X(BindRenderbuffer, BINDRENDERBUFFER)                             \
    X(BindTexture, BINDTEXTURE)                                       \
    X(BindVertexArray, BINDVERTEXARRAY)                               \
    X(BlendFunc, BLENDFUNC)                                           \
    X(BlitFramebuffer, BLITFRAMEBUFFER)                               \
    X(BufferData, BUFFERDATA)                                         \
    X(Clear, CLEAR)                                                   \
    X(ClearColor, CLEARCOLOR)                                         \
    X(CompileShader, COMPILESHADER)                                   \
    X(CreateProgram, CREATEPROGRAM)                                   \
    X(CreateShader, CREATESHADER)                                     \
    X(DeleteBuffers, DELETEBUFFERS)                                   \
    X(DeleteFramebuffers, DELETEFRAMEBUFFERS)                         \
    X(DeleteProgram, DELETEPROGRAM)                                   \
    X(DeleteRenderbuffers, DELETERENDERBUFFERS)                       \
    X(DeleteShader, DELETESHADER)                                     \
    X(DeleteTextures, DELETETEXTURES)                                 \
    X(DeleteVertexArrays, DELETEVERTEXARRAYS)                         \
    X(DepthFunc, DEPTHFUNC)                                           \
    X(DepthMask, DEPTHMASK)                                           \
    X(Disable, DISABLE)                                               \
    X(DrawArrays, DRAWARRAYS)                                         \
    X(DrawElements, DRAWELEMENTS)                                     \
    X(Enable, ENABLE)                                                 \
    X(EnableVertexAttribArray, ENABLEVERTEXATTRIBARRAY)               \
    X(Finish, FINISH)                                                 \
    X(FramebufferRenderbuffer, FRAMEBUFFERRENDERBUFFER)               \
    X(FramebufferTexture2D, FRAMEBUFFERTEXTURE2D)                     \
    X(FrontFace, FRONTFACE)                                           \
    X(GenBuffers, GENBUFFERS)                                         \
    X(GenFramebuffers, GENFRAMEBUFFERS)                               \
    X(GenRenderbuffers, GENRENDERBUFFERS)                             \
    X(GenTextures, GENTEXTURES)                                       \
    X(GenVertexArrays, GENVERTEXARRAYS)                               \
    X(GetBooleanv, GETBOOLEANV)                                       \
    X(GetIntegerv, GETINTEGERV)                                       \
    X(GetProgramInfoLog, GETPROGRAMINFOLOG)                           \
    X(GetProgramiv, GETPROGRAMIV)                                     \
    X(GetShaderInfoLog, GETSHADERINFOLOG)                             \
    X(GetShaderiv, GETSHADERIV)                                       \
    X(GetUniformLocation, GETUNIFORMLOCATION)                         \
    X(IsEnabled, ISENABLED)                                           \
    X(LinkProgram, LINKPROGRAM)                                       \
    X(PixelStorei, PIXELSTOREI)                                       \
    X(ReadPixels, READPIXELS)                                         \
    X(RenderbufferStorageMultisample, RENDERBUFFERSTORAGEMULTISAMPLE) \
    X(Scissor, SCISSOR)                                               \
    X(ShaderSource, SHADERSOURCE)                                     \
    X(TexImage2D, TEXIMAGE2D)                                         \
    X(TexParameteri, TEXPARAMETERI)                                   \
    X(TexStorage2D, TEXSTORAGE2D)                                     \
    X(TexSubImage2D, TEXSUBIMAGE2D)                                   \
    X(Uniform1f, UNIFORM1F)                                           \
    X(Uniform1i, UNIFORM1I)                                           \
    X(Uniform2f, UNIFORM2F)                                           \
    X(Uniform3f, UNIFORM3F)                                           \
    X(Uniform4f, UNIFORM4F)                                           \
    X(Uniform4fv, UNIFORM4FV)                                         \
    X(UniformMatrix4fv, UNIFORMMATRIX4FV)                             \
    X(UseProgram, USEPROGRAM)                                         \
    X(VertexAttribPointer, VERTEXATTRIBPOINTER)                       \
    X(Viewport, VIEWPORT)

// Inside namespace engine each is called by the driver's own name.
namespace engine {
#define PARADE_GL_DECLARE(name, NAME) extern gl::EntryPoint<PFNGL##NAME##PROC> gl##name;
PARADE_GL_FUNCTIONS(PARADE_GL_DECLARE)
#undef PARADE_GL_DECLARE
}  // namespace engine
