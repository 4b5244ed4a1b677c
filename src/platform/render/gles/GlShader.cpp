/*
 * Compiles a vertex and a fragment shader, links them into one GL program and owns that program
 * until destruction. Build stores the id only once linking has succeeded, so a first Build that
 * fails leaves it 0, and Use and Uniform work on the stored id.
 */
#include "platform/render/gles/GlShader.h"

#include "platform/log/Log.h"

#include <GLES3/gl3.h>

#include <vector>

namespace {
// Returns 0 on failure, after logging the driver's message and deleting the shader.
GLuint Compile(const char* program, GLenum stage, const char* source) {
    GLuint s = glCreateShader(stage);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetShaderiv(s, GL_INFO_LOG_LENGTH, &len);
        std::vector<char> log(static_cast<size_t>(len) + 1);
        glGetShaderInfoLog(s, len, nullptr, log.data());
        Log::Error("GlShader: {} {} shader: {}", program,
                   stage == GL_VERTEX_SHADER ? "vertex" : "fragment", log.data());
        glDeleteShader(s);
        return 0;
    }
    return s;
}
}  // namespace

GlShader::~GlShader() {
    if (program) glDeleteProgram(program);
}

bool GlShader::Build(const char* n, const char* vs, const char* fs) {
    name = n;
    // Both stages are compiled before either result is checked, so two bad sources log two
    // messages.
    GLuint v = Compile(n, GL_VERTEX_SHADER, vs);
    GLuint f = Compile(n, GL_FRAGMENT_SHADER, fs);
    if (!v || !f) {
        if (v) glDeleteShader(v);
        if (f) glDeleteShader(f);
        return false;
    }
    GLuint p = glCreateProgram();
    glAttachShader(p, v);
    glAttachShader(p, f);
    glLinkProgram(p);
    // Shaders still attached are only marked here; GL frees them along with the program.
    glDeleteShader(v);
    glDeleteShader(f);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(p, sizeof log, nullptr, log);
        Log::Error("GlShader: {} does not link: {}", n, log);
        glDeleteProgram(p);
        return false;
    }
    program = p;
    return true;
}

void GlShader::Use() const {
    glUseProgram(program);
}

// Asks the driver on each call. -1 means no active uniform has that name.
int GlShader::Uniform(const char* u) const {
    return glGetUniformLocation(program, u);
}
