#pragma once
// GlProgram: one linked OpenGL shader program made from a vertex and a fragment
// source, with its uniform locations looked up by name. Needs a current context.

#include <string>
#include <unordered_map>

class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // Compiles and links; false (with the driver's message in `error`) when it fails.
    bool Build(const char* vertexSource, const char* fragmentSource, std::string& error);
    void Use() const;
    // -1 for a uniform the program does not have.
    [[nodiscard]] int Uniform(const char* name);

private:
    unsigned id = 0;
    std::unordered_map<std::string, int> uniforms;
};
