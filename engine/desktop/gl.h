#pragma once

#include <string>
#include <utility>

#include <GLES3/gl3.h>
#include <glm/glm.hpp>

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

/// A linked pair of shaders, which may `#include` files of content/shaders. Throws with the compiler's log.
class Program {
public:
    /// content/shaders/NAME.vert and NAME.frag.
    explicit Program(const std::string& name) : Program("shaders/" + name + ".vert", "shaders/" + name + ".frag") {}
    /// Files by their paths below content/; `defines` goes in after each one's first line.
    Program(const std::string& vertexFile, const std::string& fragmentFile, const std::string& defines = "");
    Program(const Program&) = delete;
    ~Program() { glDeleteProgram(_name); }

    operator GLuint() const { return _name; }
    GLint Uniform(const char* name) const { return glGetUniformLocation(_name, name); }

private:
    GLuint _name;
};

/// Draws into another framebuffer until it goes out of scope.
class TargetScope {
public:
    TargetScope(GLuint framebuffer, glm::ivec2 size);
    TargetScope(const TargetScope&) = delete;
    ~TargetScope();

    GLuint Previous() const { return _previous; }

private:
    GLint _previous = 0;
    glm::ivec4 _previousViewport;
};

struct Attribute {
    GLint count;
    size_t offset;
    GLenum type = GL_FLOAT;  ///< any other is normalised
};

/// Lays out the bound array buffer for the bound vertex array, from location 0 on.
void DescribeVertex(GLsizei stride, std::initializer_list<Attribute> attributes);
/// Gives the bound framebuffer a colour or depth buffer.
void Attach(GLuint renderbuffer, GLenum format, glm::ivec2 size, int samples = 0);
/// Copies the colours, and leaves both framebuffers bound.
void Copy(GLuint from, GLuint to, glm::ivec2 size);
/// The pixels from `low` up to `high`, to the same place.
void Copy(GLuint from, GLuint to, glm::ivec2 low, glm::ivec2 high);
/// Filters the bound texture linearly, and clamps it at its edges.
void SampleWithoutMipmaps();
void SetEnabled(GLenum capability, bool isEnabled);

/// Whether the processor does the drawing, so that every pixel counts.
bool IsSoftware();

}  // namespace Engine::Desktop::Gl
