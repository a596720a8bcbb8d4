/*
 * Turns a pair of shader sources into one linked program and remembers the uniform locations asked
 * of it. Build compiles both stages through Compile, links them, and leaves `id` at 0 if linking
 * fails, with the driver's log as the error. Use and Uniform work on that id, so they are meant
 * for after a successful Build.
 */
#include "platform/backend/desktop/GlProgram.h"

#include <GL/gl.h>
#include <GL/glext.h>

namespace {

// Returns 0 on failure, a name GL never gives a shader, so callers can test the result directly.
// The log is cut to 1023 characters.
GLuint Compile(GLenum kind, const char* source, std::string& error) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    char log[1024] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    error = log;
    glDeleteShader(shader);
    return 0;
}

}  // namespace

GlProgram::~GlProgram() {
    if (id) glDeleteProgram(id);
}

bool GlProgram::Build(const char* vertexSource, const char* fragmentSource, std::string& error) {
    const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource, error);
    if (!vertex) return false;
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource, error);
    if (!fragment) {
        glDeleteShader(vertex);
        return false;
    }
    id = glCreateProgram();
    glAttachShader(id, vertex);
    glAttachShader(id, fragment);
    glLinkProgram(id);
    // Deleting an attached shader only marks it: GL frees it when the program goes, so the
    // destructor has just the program to delete.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(id, GL_LINK_STATUS, &ok);
    if (ok == GL_TRUE) return true;
    char log[1024] = {};
    glGetProgramInfoLog(id, sizeof log, nullptr, log);
    error = log;
    glDeleteProgram(id);
    id = 0;
    return false;
}

void GlProgram::Use() const { glUseProgram(id); }

int GlProgram::Uniform(const char* name) {
    const auto found = uniforms.find(name);
    if (found != uniforms.end()) return found->second;
    const int location = glGetUniformLocation(id, name);
    // A location of -1 is stored too, so a missing name is asked of the driver only once.
    uniforms.emplace(name, location);
    return location;
}
