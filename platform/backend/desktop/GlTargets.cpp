/*
 * Keeps the GL side of the engine's textures: a table by instance id holds each one's GL texture
 * and, for render textures, its framebuffer, while a separate offscreen framebuffer stands for the
 * screen. TextureOf brings an image up to date when it is needed, BindTarget and BindScreen create
 * their framebuffers on first use, and PresentScreen copies the finished screen to the window. The
 * read methods copy pixels back to memory. Prune releases the entries of textures that have gone.
 * All of it needs the context current.
 */
#include "platform/backend/desktop/GlTargets.h"

#include "platform/render/Texture.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>

namespace {

// Null pixels only reserve storage, as the render targets need. The mipmap filter is chosen only
// when the smaller levels are generated too, since GL treats a texture without them as incomplete
// under that filter. The new texture stays bound.
unsigned NewTexture(int width, int height, const void* pixels, bool mipmaps = false) {
    unsigned id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    return id;
}

// The pixels with each colour multiplied by its alpha.
void Premultiply(const std::vector<uint8_t>& rgba, size_t count, std::vector<uint8_t>& out) {
    // Adding 127 rounds to the nearest value: colour 201 at alpha 128 is 25728, or 100.9 when
    // divided by 255, and becomes 101 instead of 100. `rgba` must hold at least `count` bytes.
    out.resize(count);
    for (size_t at = 0; at + 3 < count; at += 4) {
        const unsigned alpha = rgba[at + 3];
        for (size_t c = 0; c < 3; ++c) out[at + c] = static_cast<uint8_t>((rgba[at + c] * alpha + 127) / 255);
        out[at + 3] = static_cast<uint8_t>(alpha);
    }
}

}  // namespace

GlTargets::~GlTargets() {
    for (auto& [id, entry] : entries) Release(entry);
    if (screen.frameBuffer) {
        glDeleteFramebuffers(1, &screen.frameBuffer);
        glDeleteTextures(1, &screen.colour);
        glDeleteRenderbuffers(1, &screen.depth);
    }
}

// Resetting the entry zeroes its names, so releasing it twice or using it again does no harm.
void GlTargets::Release(Entry& entry) {
    if (entry.frameBuffer) glDeleteFramebuffers(1, &entry.frameBuffer);
    if (entry.depthBuffer) glDeleteRenderbuffers(1, &entry.depthBuffer);
    if (entry.glTexture) glDeleteTextures(1, &entry.glTexture);
    entry = {};
}

GlTargets::Entry& GlTargets::EntryOf(Texture& texture) {
    Entry& entry = entries[texture.GetInstanceID()];
    // True on first use, and when the id now belongs to another texture object; the old GL objects
    // are then freed before the entry is taken over.
    if (entry.texture.Get() != &texture) {
        Release(entry);
        entry.texture = &texture;
    }
    return entry;
}

// Gives the GL texture for an image or render texture, or 0 when there is nothing to draw with.
// Images are uploaded with premultiplied colours, so blending must not multiply by alpha again.
unsigned GlTargets::TextureOf(Texture& texture) {
    Entry& entry = EntryOf(texture);
    if (auto* image = dynamic_cast<Texture2D*>(&texture)) {
        // `applied` is compared with the value stored at the last upload, so an unchanged image is
        // not sent again.
        if (entry.glTexture && entry.uploads == image->applied) return entry.glTexture;
        if (!texture.KeepsPixels()) {
            // Opaque black everywhere: one black texel stretched over the area.
            static constexpr uint8_t black[4] = {0, 0, 0, 255};
            if (entry.glTexture) glDeleteTextures(1, &entry.glTexture);
            entry.glTexture = NewTexture(1, 1, black);
            entry.uploads = image->applied;
            entry.blank = true;
            return entry.glTexture;
        }
        const size_t expected = static_cast<size_t>(texture.width()) * static_cast<size_t>(texture.height()) * 4;
        // Too few pixels for the stated size would make the upload read past the end. `uploads` is
        // left alone, so the next call tries again.
        if (texture.pixels.size() < expected) return 0;
        Premultiply(texture.pixels, expected, upload);
        if (!entry.glTexture || entry.blank) {
            if (entry.glTexture) glDeleteTextures(1, &entry.glTexture);
            entry.glTexture = NewTexture(texture.width(), texture.height(), upload.data(), image->mipChain);
            entry.blank = false;
        } else {
            glBindTexture(GL_TEXTURE_2D, entry.glTexture);
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texture.width(), texture.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                            upload.data());
            // Writing level 0 leaves the smaller levels with the old picture, so they are rebuilt.
            if (image->mipChain) glGenerateMipmap(GL_TEXTURE_2D);
        }
        entry.uploads = image->applied;
        return entry.glTexture;
    }
    if (auto* target = dynamic_cast<RenderTexture*>(&texture)) {
        // A render texture may be sampled before anything has drawn into it. Creating it through
        // BindTarget changes the bound framebuffer, so the caller's is noted and put back.
        if (!entry.frameBuffer) {
            GLint bound = 0;
            glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
            BindTarget(*target);
            glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
        }
        return entry.glTexture;
    }
    return 0;
}

void GlTargets::BindTarget(RenderTexture& target) {
    Entry& entry = EntryOf(target);
    if (!entry.frameBuffer) {
        entry.glTexture = NewTexture(target.width(), target.height(), nullptr);
        glGenFramebuffers(1, &entry.frameBuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, entry.frameBuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, entry.glTexture, 0);
        // A target with depth 0 gets no depth buffer, and GL then draws as if the depth test
        // always passed.
        if (target.depth > 0) {
            glGenRenderbuffers(1, &entry.depthBuffer);
            glBindRenderbuffer(GL_RENDERBUFFER, entry.depthBuffer);
            glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, target.width(), target.height());
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, entry.depthBuffer);
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, entry.frameBuffer);
    glViewport(0, 0, target.width(), target.height());
}

void GlTargets::BindScreen(int width, int height) {
    // A new size, say 720 x 1280 becoming 585 x 1040, drops all three objects; clearing `screen`
    // makes the next block build them afresh. With an unchanged size the call only binds and sets
    // the viewport.
    if (screen.frameBuffer && (screen.width != width || screen.height != height)) {
        glDeleteFramebuffers(1, &screen.frameBuffer);
        glDeleteTextures(1, &screen.colour);
        glDeleteRenderbuffers(1, &screen.depth);
        screen = {};
    }
    if (!screen.frameBuffer) {
        screen.width = width;
        screen.height = height;
        screen.colour = NewTexture(width, height, nullptr);
        glGenFramebuffers(1, &screen.frameBuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, screen.frameBuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, screen.colour, 0);
        glGenRenderbuffers(1, &screen.depth);
        glBindRenderbuffer(GL_RENDERBUFFER, screen.depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, screen.depth);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, screen.frameBuffer);
    glViewport(0, 0, width, height);
}

void GlTargets::PresentScreen(int width, int height) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, screen.frameBuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Copies colour only, stretching to the window when the sizes differ; nearest sampling keeps
    // an equal-sized copy exact.
    glBlitFramebuffer(0, 0, screen.width, screen.height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// False before the first BindScreen or for an empty area, with `rgba` untouched. Rows come from
// the bottom up, and x and y count from the lower left corner.
bool GlTargets::ReadScreen(int x, int y, int w, int h, std::vector<uint8_t>& rgba) {
    if (!screen.frameBuffer || w <= 0 || h <= 0) return false;
    GLint bound = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &bound);
    // Only the read binding changes and it is restored, so a read in the middle of drawing leaves
    // the draw target alone.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, screen.frameBuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    rgba.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    glReadPixels(x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(bound));
    return true;
}

void GlTargets::ReadBack(RenderTexture& target) {
    Entry& entry = EntryOf(target);
    // Nothing has been drawn into the target yet, so its pixels stay as they are.
    if (!entry.frameBuffer) return;
    const size_t size = static_cast<size_t>(target.width()) * static_cast<size_t>(target.height()) * 4;
    target.pixels.resize(size);
    GLint bound = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &bound);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, entry.frameBuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, target.width(), target.height(), GL_RGBA, GL_UNSIGNED_BYTE, target.pixels.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(bound));
}

// An entry whose texture handle has become empty is released and erased. erase gives the next
// position, so the loop steps forward only for entries it keeps.
void GlTargets::Prune() {
    for (auto it = entries.begin(); it != entries.end();) {
        if (it->second.texture) {
            ++it;
            continue;
        }
        Release(it->second);
        it = entries.erase(it);
    }
}
