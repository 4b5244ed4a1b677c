#pragma once
// GlShader: one linked GLSL ES 3.00 program with its uniform locations looked up by name.
// Needs a current GL context; compile errors are logged with the driver's message and leave
// the program invalid (draws with it are skipped). Main thread only.
#include <cstdint>
#include <string>

class GlShader {
public:
    GlShader() = default;
    ~GlShader();
    GlShader(const GlShader&) = delete;
    GlShader& operator=(const GlShader&) = delete;

    // False (one error) when either stage fails to compile or the program fails to link.
    [[nodiscard]] bool Build(const char* name, const char* vertexSource,
                             const char* fragmentSource);
    bool Valid() const { return program != 0; }
    void Use() const;
    int Uniform(const char* name) const;
    uint32_t Id() const { return program; }

private:
    uint32_t program = 0;
    std::string name;
};
