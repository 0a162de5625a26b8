#pragma once

#include <string_view>
#include <utility>

#include <GLES3/gl3.h>

/// Owners of OpenGL objects. None may outlive the window whose context it was made in.
namespace Engine::Desktop::Gl {

template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class Name {
public:
    Name() { Generate(1, &_name); }
    Name(Name&& other) noexcept : _name(std::exchange(other._name, 0)) {}
    ~Name() { Delete(1, &_name); }

    operator GLuint() const { return _name; }

private:
    GLuint _name = 0;
};

using Buffer = Name<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Name<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Name<glGenRenderbuffers, glDeleteRenderbuffers>;
using Texture = Name<glGenTextures, glDeleteTextures>;
using VertexArray = Name<glGenVertexArrays, glDeleteVertexArrays>;

/// The linked pair content/shaders/NAME.vert and NAME.frag. Throws with the compiler's log.
class Program {
public:
    explicit Program(std::string_view name);
    Program(const Program&) = delete;
    ~Program() { glDeleteProgram(_name); }

    operator GLuint() const { return _name; }
    GLint Uniform(const char* name) const { return glGetUniformLocation(_name, name); }

private:
    GLuint _name;
};

}  // namespace Engine::Desktop::Gl
