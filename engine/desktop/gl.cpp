#include "engine/desktop/gl.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/resources.h"

namespace Engine::Desktop::Gl {
namespace {

void AttachShader(GLuint program, GLenum stage, const std::string& file) {
    const std::string source = ContentFiles::Read(file);
    const char* const text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // it stays until the program goes

    GLint isCompiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (isCompiled) return;
    char log[2048] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    throw std::runtime_error(fmt::format("{}: {}", file, log));
}

}  // namespace

Program::Program(std::string_view name) : _name(glCreateProgram()) {
    AttachShader(_name, GL_VERTEX_SHADER, fmt::format("shaders/{}.vert", name));
    AttachShader(_name, GL_FRAGMENT_SHADER, fmt::format("shaders/{}.frag", name));
    glLinkProgram(_name);

    GLint isLinked = GL_FALSE;
    glGetProgramiv(_name, GL_LINK_STATUS, &isLinked);
    if (isLinked) return;
    char log[2048] = {};
    glGetProgramInfoLog(_name, sizeof log, nullptr, log);
    throw std::runtime_error(fmt::format("shaders/{}: {}", name, log));
}

}  // namespace Engine::Desktop::Gl
