/*
 * Compiles a vertex and a fragment shader from one source file, links them, and shares the result
 * by resource path and macros. Get finds or builds a program without binding it. Use binds it, and
 * first builds it again if its name was lost. The Set methods write to whichever program is bound,
 * so Use must come before them; they share the uniform locations found since the last link.
 */
#include "engine/render/gl/device.h"

#include <array>

#include "engine/assets/resources.h"
#include "engine/base/frame_costs.h"
#include "engine/base/strings.h"
#include "engine/render/gl/objects.h"

namespace engine::gl {
namespace {

template <class GetLog>
std::string LogOf(GLuint name, GetLog getLog) {
    std::array<char, 2048> log{};
    getLog(name, static_cast<GLsizei>(log.size()), nullptr, log.data());
    return log.data();
}

// Both stages get the same file, and the macro VERTEX or FRAGMENT is what tells them apart. With
// `defines` as "A B", the lines "#define A" and "#define B" follow.
void AddStage(GLuint program, GLenum stage, const AssetFile& file, std::string_view defines) {
    // GLSL wants #version ahead of everything else, so the macros come after it.
    std::string source = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
    source += stage == GL_VERTEX_SHADER ? "#define VERTEX\n" : "#define FRAGMENT\n";
    for (const std::string_view macro : Split(defines, ' ')) {
        // An empty piece would make a #define without a name, which does not compile.
        if (!macro.empty()) source.append("#define ").append(macro).append("\n");
    }
    // Restarts the line count, so that the log's line numbers match the file and not the text put
    // before it.
    source += "#line 1\n" + file.bytes;

    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // It lasts for as long as the program holds it.
    glDeleteShader(shader);

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled)
        throw AssetError(file.path + ": " + LogOf(shader, [](auto... arguments) { glGetShaderInfoLog(arguments...); }));
}

}  // namespace

Program::Program(std::string_view resource, std::string_view defines) : m_resource(resource), m_defines(defines) {
    Build();
}

void Program::Build() const {
    const FrameCosts::Timer timer(FrameCosts::Kind::COMPILE);
    const std::optional<AssetFile> file = Resources::ReadFile(m_resource);
    if (!file) throw AssetError(m_resource + ": no such shader");
    Name name(Name::Kind::PROGRAM);
    AddStage(name.Get(), GL_VERTEX_SHADER, *file, m_defines);
    AddStage(name.Get(), GL_FRAGMENT_SHADER, *file, m_defines);
    glLinkProgram(name.Get());

    GLint linked = GL_FALSE;
    glGetProgramiv(name.Get(), GL_LINK_STATUS, &linked);
    if (!linked)
        throw AssetError(file->path + ": " +
                         LogOf(name.Get(), [](auto... arguments) { glGetProgramInfoLog(arguments...); }));
    // Replaced once linking has succeeded, so a throw above leaves the old state alone.
    m_name = std::move(name);
    // Locations belong to one link of a program, so the old ones must go.
    m_uniforms.clear();
}

const Program& Program::Get(std::string_view resource, std::string_view defines) {
    // The programs are shared with the work that the context may be lent for.
    Guard();
    static std::map<std::string, Program> programs;
    // The order of macros counts: "A B" and "B A" give two programs.
    const std::string key = std::string(resource).append(" ").append(defines);
    auto found = programs.find(key);
    // The program is compiled before it is stored, so a failure leaves no entry behind. References
    // handed out earlier stay valid, because a std::map does not move its elements.
    if (found == programs.end()) found = programs.emplace(key, Program(resource, defines)).first;
    return found->second;
}

void Program::Use() const {
    // Taking a lent context back may make it anew, which loses every program.
    Guard();
    if (!m_name) Build();
    glUseProgram(m_name.Get());
}

int Program::Locate(std::string_view uniform) const {
    auto found = m_uniforms.find(uniform);
    if (found == m_uniforms.end()) {
        const std::string name(uniform);
        // A uniform that the linked program lacks gives -1. That is remembered too, and OpenGL
        // ignores writes to it.
        found = m_uniforms.emplace(name, glGetUniformLocation(m_name.Get(), name.c_str())).first;
    }
    return found->second;
}

void Program::Set(std::string_view uniform, int value) const {
    glUniform1i(Locate(uniform), value);
}

void Program::Set(std::string_view uniform, float value) const {
    glUniform1f(Locate(uniform), value);
}

void Program::Set(std::string_view uniform, const Vec2& value) const {
    glUniform2f(Locate(uniform), value.x, value.y);
}

void Program::Set(std::string_view uniform, const Vec3& value) const {
    glUniform3f(Locate(uniform), value.x, value.y, value.z);
}

void Program::Set(std::string_view uniform, const Vec4& value) const {
    glUniform4f(Locate(uniform), value.x, value.y, value.z, value.w);
}

void Program::Set(std::string_view uniform, const Mat4& value) const {
    glUniformMatrix4fv(Locate(uniform), 1, GL_FALSE, &value[0].x);
}

void Program::Set(std::string_view uniform, std::span<const Vec4> values) const {
    // An empty list has no front element to point at; the uniform then keeps its earlier values.
    if (!values.empty()) glUniform4fv(Locate(uniform), static_cast<GLsizei>(values.size()), &values.front().x);
}

}  // namespace engine::gl
