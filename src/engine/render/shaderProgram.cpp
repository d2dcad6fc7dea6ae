/*
 * Compiles two shader stages, attaches each to one program and links it, all in the current GL
 * context. Whichever step fails reads its log, deletes the program and throws, so a caller has a
 * program to delete only after a normal return.
 */
#include "engine/render/shaderProgram.hpp"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <array>
#include <stdexcept>

namespace {

std::string logOf(GLuint object, bool isProgram)
{
    // Zero-filled, so that an empty log gives an empty string; a long one is cut to 1023
    // characters.
    std::array<char, 1024> log{};
    if (isProgram)
        glGetProgramInfoLog(object, log.size(), nullptr, log.data());
    else
        glGetShaderInfoLog(object, log.size(), nullptr, log.data());
    return log.data();
}

// On failure it deletes the caller's `program`, and with it the hold on a shader attached earlier.
void attachShader(GLuint program, GLenum kind, const std::string& preamble, const char* body)
{
    const GLuint shader = glCreateShader(kind);
    const std::array sources{preamble.c_str(), body};
    glShaderSource(shader, sources.size(), sources.data(), nullptr);
    glCompileShader(shader);
    GLint isCompiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (!isCompiled) {
        const std::string log = logOf(shader, false);
        glDeleteShader(shader);
        glDeleteProgram(program);
        throw std::runtime_error(fmt::format("a shader does not compile: {}", log));
    }
    glAttachShader(program, shader);
    // Only marks the shader: it lives on while attached, then goes with the program.
    glDeleteShader(shader);
}

} // namespace

unsigned linkProgram(const std::string& preamble, const char* vertexSource, const char* fragmentSource)
{
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, preamble, vertexSource);
    attachShader(program, GL_FRAGMENT_SHADER, preamble, fragmentSource);
    glLinkProgram(program);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        const std::string log = logOf(program, true);
        glDeleteProgram(program);
        throw std::runtime_error(fmt::format("shaders do not link: {}", log));
    }
    return program;
}
