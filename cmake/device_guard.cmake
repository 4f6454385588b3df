# Keeps the graphics driver behind the guard of src/engine/render/gl/device.h. No target links the driver, which the
# guard loads from the window, and every header that declares its functions stands in the way of a project file that
# includes it, however it is written, with a file of the same name that fails. The guard's own stand-in for the driver's
# ES 3 header declares its types and constants alone.

set(PARADE_DRIVER_HEADERS_DIR ${CMAKE_BINARY_DIR}/driver_headers)
set(PARADE_DRIVER_HEADERS
    EGL/egl.h EGL/eglext.h
    GL/gl.h GL/glcorearb.h GL/glext.h GL/glx.h GL/glxext.h
    GLES/gl.h GLES/glext.h GLES2/gl2.h GLES2/gl2ext.h GLES3/gl31.h GLES3/gl32.h
    epoxy/egl.h epoxy/gl.h epoxy/glx.h)
set(PARADE_SDL_DRIVER_HEADERS
    SDL_egl.h SDL_opengl.h SDL_opengl_glext.h SDL_opengles.h SDL_opengles2.h SDL_opengles2_gl2.h
    SDL_opengles2_gl2ext.h SDL_opengles2_gl2platform.h)
foreach(header IN LISTS PARADE_SDL_DRIVER_HEADERS)
    list(APPEND PARADE_DRIVER_HEADERS ${header} SDL2/${header})
endforeach()

set(refusal "#error \"the graphics driver is reached only through engine/render/gl/device.h\"\n")
foreach(header IN LISTS PARADE_DRIVER_HEADERS)
    file(CONFIGURE OUTPUT ${PARADE_DRIVER_HEADERS_DIR}/${header} CONTENT "${refusal}")
endforeach()
file(CONFIGURE OUTPUT ${PARADE_DRIVER_HEADERS_DIR}/GLES3/gl3.h CONTENT "#ifndef PARADE_GL_DEVICE
${refusal}#endif
#undef GL_GLES_PROTOTYPES
#define GL_GLES_PROTOTYPES 0
#include_next <GLES3/gl3.h>
")
