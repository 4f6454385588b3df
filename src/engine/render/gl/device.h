#pragma once

// The only way from the engine to the device. Include this, never the driver's header.
#include <GLES3/gl3.h>

namespace engine::gl {

/// On the main thread, takes a lent context back, waiting for the work that borrowed it; nothing on the borrowing
/// thread. Every call below runs it first.
void Guard();

}  // namespace engine::gl

// Inside namespace engine each of these hides the driver's function of that name, and runs the guard before it, so
// that no call on the main thread can reach the device while the context is lent. Only the stand-in, which draws
// while the context is lent, calls the driver's own (::gl...).
#define PARADE_GUARDED_GL(name)                \
    template <class... Arguments>              \
    inline auto name(Arguments... arguments) { \
        ::engine::gl::Guard();                 \
        return ::name(arguments...);           \
    }

namespace engine {
PARADE_GUARDED_GL(glActiveTexture)
PARADE_GUARDED_GL(glAttachShader)
PARADE_GUARDED_GL(glBindBuffer)
PARADE_GUARDED_GL(glBindFramebuffer)
PARADE_GUARDED_GL(glBindRenderbuffer)
PARADE_GUARDED_GL(glBindTexture)
PARADE_GUARDED_GL(glBindVertexArray)
PARADE_GUARDED_GL(glBlendFunc)
PARADE_GUARDED_GL(glBlitFramebuffer)
PARADE_GUARDED_GL(glBufferData)
PARADE_GUARDED_GL(glClear)
PARADE_GUARDED_GL(glClearColor)
PARADE_GUARDED_GL(glCompileShader)
PARADE_GUARDED_GL(glCreateProgram)
PARADE_GUARDED_GL(glCreateShader)
PARADE_GUARDED_GL(glDeleteBuffers)
PARADE_GUARDED_GL(glDeleteFramebuffers)
PARADE_GUARDED_GL(glDeleteProgram)
PARADE_GUARDED_GL(glDeleteRenderbuffers)
PARADE_GUARDED_GL(glDeleteShader)
PARADE_GUARDED_GL(glDeleteTextures)
PARADE_GUARDED_GL(glDeleteVertexArrays)
PARADE_GUARDED_GL(glDepthFunc)
PARADE_GUARDED_GL(glDepthMask)
PARADE_GUARDED_GL(glDisable)
PARADE_GUARDED_GL(glDrawArrays)
PARADE_GUARDED_GL(glDrawElements)
PARADE_GUARDED_GL(glEnable)
PARADE_GUARDED_GL(glEnableVertexAttribArray)
PARADE_GUARDED_GL(glFinish)
PARADE_GUARDED_GL(glFramebufferRenderbuffer)
PARADE_GUARDED_GL(glFramebufferTexture2D)
PARADE_GUARDED_GL(glFrontFace)
PARADE_GUARDED_GL(glGenBuffers)
PARADE_GUARDED_GL(glGenFramebuffers)
PARADE_GUARDED_GL(glGenRenderbuffers)
PARADE_GUARDED_GL(glGenTextures)
PARADE_GUARDED_GL(glGenVertexArrays)
PARADE_GUARDED_GL(glGetBooleanv)
PARADE_GUARDED_GL(glGetIntegerv)
PARADE_GUARDED_GL(glGetProgramInfoLog)
PARADE_GUARDED_GL(glGetProgramiv)
PARADE_GUARDED_GL(glGetShaderInfoLog)
PARADE_GUARDED_GL(glGetShaderiv)
PARADE_GUARDED_GL(glGetUniformLocation)
PARADE_GUARDED_GL(glIsEnabled)
PARADE_GUARDED_GL(glLinkProgram)
PARADE_GUARDED_GL(glPixelStorei)
PARADE_GUARDED_GL(glReadPixels)
PARADE_GUARDED_GL(glRenderbufferStorageMultisample)
PARADE_GUARDED_GL(glScissor)
PARADE_GUARDED_GL(glShaderSource)
PARADE_GUARDED_GL(glTexImage2D)
PARADE_GUARDED_GL(glTexParameteri)
PARADE_GUARDED_GL(glTexStorage2D)
PARADE_GUARDED_GL(glTexSubImage2D)
PARADE_GUARDED_GL(glUniform1f)
PARADE_GUARDED_GL(glUniform1i)
PARADE_GUARDED_GL(glUniform2f)
PARADE_GUARDED_GL(glUniform3f)
PARADE_GUARDED_GL(glUniform4f)
PARADE_GUARDED_GL(glUniform4fv)
PARADE_GUARDED_GL(glUniformMatrix4fv)
PARADE_GUARDED_GL(glUseProgram)
PARADE_GUARDED_GL(glVertexAttribPointer)
PARADE_GUARDED_GL(glViewport)
}  // namespace engine

#undef PARADE_GUARDED_GL
