/*
 * Builds shader programs from content files and wraps the OpenGL state changes that drawing needs.
 * A program's two sources have their includes expanded and defines inserted before they are
 * compiled, attached and linked; a failure in either step throws with the driver's log. The other
 * functions mostly work on whatever is bound at the time, so the caller's binding order matters.
 */
#include "engine/desktop/gl.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/resources.h"

namespace Engine::Desktop::Gl {
namespace {

// Each directive, closing quote included, is replaced by the expanded text of the file it names,
// always below shaders/. The search then starts over until no directive is left. Includes must not
// form a cycle, as nothing else would end the recursion.
std::string ReadWithIncludes(const std::string& file) {
    constexpr std::string_view directive = "#include \"";
    std::string source = ContentFiles::Read(file);
    for (size_t at; (at = source.find(directive)) != source.npos;) {
        const size_t name = at + directive.size(), end = source.find('"', name);
        source.replace(at, end + 1 - at, ReadWithIncludes("shaders/" + source.substr(name, end - name)));
    }
    return source;
}

void AttachShader(GLuint program, GLenum stage, const std::string& file, const std::string& defines) {
    std::string source = ReadWithIncludes(file);
    // GLSL wants #version before anything else, so the defines follow the first line.
    source.insert(source.find('\n') + 1, defines);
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

Program::Program(const std::string& vertexFile, const std::string& fragmentFile, const std::string& defines)
    : _name(glCreateProgram()) {
    AttachShader(_name, GL_VERTEX_SHADER, vertexFile, defines);
    AttachShader(_name, GL_FRAGMENT_SHADER, fragmentFile, defines);
    glLinkProgram(_name);

    GLint isLinked = GL_FALSE;
    glGetProgramiv(_name, GL_LINK_STATUS, &isLinked);
    if (isLinked) return;
    char log[2048] = {};
    glGetProgramInfoLog(_name, sizeof log, nullptr, log);
    // Errors of linking can concern both shaders, but are reported under the fragment file's name.
    throw std::runtime_error(fmt::format("{}: {}", fragmentFile, log));
}

// Remembers the draw framebuffer and the viewport for the destructor. Scopes may nest, since each
// one restores what it found.
TargetScope::TargetScope(GLuint framebuffer, glm::ivec2 size) {
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &_previous);
    // OpenGL writes four integers from here on: x, y, width and height.
    glGetIntegerv(GL_VIEWPORT, &_previousViewport.x);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
}

TargetScope::~TargetScope() {
    // GL_FRAMEBUFFER sets the read binding as well, so that too becomes the former draw
    // framebuffer.
    glBindFramebuffer(GL_FRAMEBUFFER, _previous);
    glViewport(_previousViewport[0], _previousViewport[1], _previousViewport[2], _previousViewport[3]);
}

// Locations follow the order of the list, so it must match the shader's layout.
void DescribeVertex(GLsizei stride, std::initializer_list<Attribute> attributes) {
    GLuint location = 0;
    for (const auto& [count, offset, type] : attributes) {
        glEnableVertexAttribArray(location);
        // Integer types are normalised: an unsigned byte of 255 reaches the shader as 1.0. The
        // offset counts bytes into the bound array buffer.
        glVertexAttribPointer(location++, count, type, type != GL_FLOAT, stride, reinterpret_cast<void*>(offset));
    }
}

void Attach(GLuint renderbuffer, GLenum format, glm::ivec2 size, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    // Only this one depth format is recognised; any other is attached as colour.
    const GLenum attachment = format == GL_DEPTH_COMPONENT24 ? GL_DEPTH_ATTACHMENT : GL_COLOR_ATTACHMENT0;
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

void Copy(GLuint from, GLuint to, glm::ivec2 size) {
    Copy(from, to, {}, size);
}

void Copy(GLuint from, GLuint to, glm::ivec2 low, glm::ivec2 high) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    // Both rectangles are the same because ES 3.0 demands that when the source is multisampled;
    // the blit then resolves the samples.
    glBlitFramebuffer(low.x, low.y, high.x, high.y, low.x, low.y, high.x, high.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void SampleWithoutMipmaps() {
    // The default filter reads mipmaps, and a texture without them would count as incomplete and
    // sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void SetEnabled(GLenum capability, bool isEnabled) {
    isEnabled ? glEnable(capability) : glDisable(capability);
}

// Recognises Mesa's software renderers by name. It needs a current context, without which there is
// no name to read.
bool IsSoftware() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name.starts_with("llvmpipe") || name.starts_with("softpipe");
}

}  // namespace Engine::Desktop::Gl
