// The multi-source morph in the preview: the sources' pictures kept as textures of their own and
// added in one pass per group of texture units, so that a step of a weight uploads and blends no
// picture again.
#include "engine/gl/OncePerPixel.h"
#include "engine/keyframe/KeyFrame.h"
#include "engine/morph/MorphView.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>

namespace {

// Unit `unit` adds its texture times the weight to what the units before it gave (unit 0 starts
// from nothing); colour and alpha alike.
void SetUnit(int unit, uint32_t name, float weight) {
    glActiveTexture(GLenum(GL_TEXTURE0 + unit));
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, name);
    const GLfloat constant[4] = {weight, weight, weight, weight};
    glTexEnvfv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_COLOR, constant);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_COMBINE);
    const GLenum combine = unit == 0 ? GL_MODULATE : GL_MODULATE_ADD_ATI;  // ATI: arg0 x arg2 + arg1
    glTexEnvi(GL_TEXTURE_ENV, GL_COMBINE_RGB, GLint(combine));
    glTexEnvi(GL_TEXTURE_ENV, GL_COMBINE_ALPHA, GLint(combine));
    glTexEnvi(GL_TEXTURE_ENV, GL_SOURCE0_RGB, GL_TEXTURE);
    glTexEnvi(GL_TEXTURE_ENV, GL_SOURCE0_ALPHA, GL_TEXTURE);
    glTexEnvi(GL_TEXTURE_ENV, GL_OPERAND0_RGB, GL_SRC_COLOR);
    glTexEnvi(GL_TEXTURE_ENV, GL_OPERAND0_ALPHA, GL_SRC_ALPHA);
    if (unit == 0) {
        glTexEnvi(GL_TEXTURE_ENV, GL_SOURCE1_RGB, GL_CONSTANT);
        glTexEnvi(GL_TEXTURE_ENV, GL_SOURCE1_ALPHA, GL_CONSTANT);
    } else {
        glTexEnvi(GL_TEXTURE_ENV, GL_SOURCE1_RGB, GL_PREVIOUS);
        glTexEnvi(GL_TEXTURE_ENV, GL_SOURCE1_ALPHA, GL_PREVIOUS);
        glTexEnvi(GL_TEXTURE_ENV, GL_SOURCE2_RGB, GL_CONSTANT);
        glTexEnvi(GL_TEXTURE_ENV, GL_SOURCE2_ALPHA, GL_CONSTANT);
        glTexEnvi(GL_TEXTURE_ENV, GL_OPERAND2_RGB, GL_SRC_COLOR);
        glTexEnvi(GL_TEXTURE_ENV, GL_OPERAND2_ALPHA, GL_SRC_ALPHA);
    }
    glTexEnvi(GL_TEXTURE_ENV, GL_OPERAND1_RGB, GL_SRC_COLOR);
    glTexEnvi(GL_TEXTURE_ENV, GL_OPERAND1_ALPHA, GL_SRC_ALPHA);
}

// The units after the first off again, and every unit back to plain modulation.
void ResetUnits(int units) {
    const GLfloat none[4] = {0, 0, 0, 0};
    for (int unit = units - 1; unit >= 0; --unit) {
        glActiveTexture(GLenum(GL_TEXTURE0 + unit));
        glTexEnvfv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_COLOR, none);
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
        if (unit > 0) glDisable(GL_TEXTURE_2D);
    }
}

}  // namespace

uint32_t MorphView::MultiSourceTextureOf(KeyFrame* keyFrame) {
    auto kept = std::find_if(mMultiTextures.begin(), mMultiTextures.end(),
                             [&](const MultiSourceTexture& t) { return t.keyFrame == keyFrame; });
    if (kept != mMultiTextures.end() && kept->serial == keyFrame->mTextureSerial && keyFrame->mTextureSerial != 0) {
        kept->used = true;
        return kept->name;
    }
    if (!TextureNamesLive || (!keyFrame->mTextureImage && !keyFrame->CreateFrameImage()) || !keyFrame->mTextureImage)
        return 0;
    if (kept == mMultiTextures.end()) {
        MultiSourceTexture t;
        t.keyFrame = keyFrame;
        glGenTextures(1, &t.name);
        if (t.name == 0) return 0;
        mMultiTextures.push_back(t);
        kept = mMultiTextures.end() - 1;
    }
    kept->serial = 0;
    if (!SetTextureKernel(kept->name, keyFrame->mTextureWidth, keyFrame->mTextureHeight,
                          keyFrame->mTextureImage->PixelsForUpload(), GL_LINEAR, GL_MODULATE))
        return 0;
    kept->serial = keyFrame->mTextureSerial;
    kept->used = true;
    return kept->name;
}

namespace {

// The sources' mesh with the units' texture coordinates, units 0 to n - 1 taking sources from `first`.
void DrawMesh(const std::vector<std::pair<KeyFrame*, float>>& sources, size_t first, int n, const FPOINT* mid,
              int32_t points) {
    // A folded mesh lays its overlapping triangles once, as the morph's own passes do.
    const OncePerPixel once;
    glBegin(GL_TRIANGLES);
    ForEachTriangle(points, [&](const TRIANGLE& tri) {
        for (uint16_t v : tri.p) {
            for (int u = 0; u < n; ++u) {
                const FPOINT& tex = sources[first + size_t(u)].first->mTexCoord[v];
                glMultiTexCoord2f(GLenum(GL_TEXTURE0 + u), tex.x, tex.y);
            }
            glVertex2f(mid[v].x, mid[v].y);
        }
    });
    glEnd();
}

// A w x h quad over the target, every unit reading a framebuffer copy (bottom row first).
void DrawLayersQuad(int n, float w, float h) {
    const float corner[4][4] = {{0, 1, 0, 0}, {0, 0, 0, h}, {1, 0, w, h}, {1, 1, w, 0}};
    glBegin(GL_QUADS);
    for (const auto& c : corner) {
        for (int u = 0; u < n; ++u) glMultiTexCoord2f(GLenum(GL_TEXTURE0 + u), c[0], c[1]);
        glVertex2f(c[2], c[3]);
    }
    glEnd();
}

}  // namespace

bool MorphView::MultiMorphPreviewDraw() {
    GLint units = 0;
    glGetIntegerv(GL_MAX_TEXTURE_UNITS, &units);
    units = std::min<GLint>(units, 8);
    if (units < 2 || mMultiPending.empty()) return false;
    for (const auto& [k, w] : mMultiPending)
        if (!k || !k->mTexCoord || k->mTotalPT < mMidCount) return false;
    for (MultiSourceTexture& t : mMultiTextures) t.used = false;
    for (const auto& [k, w] : mMultiPending)
        if (MultiSourceTextureOf(k) == 0) return false;
    MultiMorphReleaseTextures(true);
    // The entries stay where they are from here on.
    std::vector<MultiSourceTexture*> kept;
    for (const auto& pending : mMultiPending)
        kept.push_back(&*std::find_if(mMultiTextures.begin(), mMultiTextures.end(),
                                      [&](const MultiSourceTexture& t) { return t.keyFrame == pending.first; }));
    // What the layers depend on: the preview's size and transforms, the mesh, and each source's
    // picture and points.
    const int32_t w = mPreviewWidth, h = mPreviewHeight;
    std::vector<float> key = {float(w), float(h), float(mMidCount), float(TotalTri)};
    GLfloat matrices[32];
    glGetFloatv(GL_PROJECTION_MATRIX, matrices);
    glGetFloatv(GL_MODELVIEW_MATRIX, matrices + 16);
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    key.insert(key.end(), std::begin(matrices), std::end(matrices));
    key.insert(key.end(), {float(viewport[0]), float(viewport[1]), float(viewport[2]), float(viewport[3])});
    for (int32_t i = 0; i < mMidCount; ++i) key.insert(key.end(), {mMidPoint[i].x, mMidPoint[i].y});
    for (int32_t t = 0; t < std::clamp(TotalTri, 0, kMaxTriangles); ++t)
        key.insert(key.end(), {float(Tri[t].p[0]), float(Tri[t].p[1]), float(Tri[t].p[2])});
    for (size_t s = 0; s < mMultiPending.size(); ++s) {
        const KeyFrame& k = *mMultiPending[s].first;
        key.insert(key.end(), {float(kept[s]->name), float(kept[s]->serial)});
        for (int32_t i = 0; i < mMidCount; ++i) key.insert(key.end(), {k.mTexCoord[i].x, k.mTexCoord[i].y});
    }
    bool layers = HardwareSupportTextureAnySize && w > 0 && h > 0;
    glColor4f(1, 1, 1, 1);
    glDisable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE);
    if (layers && (key != mMultiLayerKey ||
                   std::any_of(kept.begin(), kept.end(), [](const MultiSourceTexture* t) { return t->layer == 0; }))) {
        // Each source warped alone at its full weight, copied as it stands in the preview.
        mMultiLayerKey.clear();
        glGetError();
        for (size_t s = 0; s < mMultiPending.size() && layers; ++s) {
            ClearFrameBuffer();
            SetUnit(0, kept[s]->name, 1.0f);
            DrawMesh(mMultiPending, s, 1, mMidPoint, mMidCount);
            ResetUnits(1);
            if (kept[s]->layer == 0) glGenTextures(1, &kept[s]->layer);
            if (kept[s]->layer == 0) return false;
            glBindTexture(GL_TEXTURE_2D, kept[s]->layer);
            glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 0, 0, w, h, 0);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
            // A preview that cannot be copied (a multisampled one) is drawn from the mesh.
            layers = glGetError() == GL_NO_ERROR;
        }
        ClearFrameBuffer();
        if (layers) mMultiLayerKey = std::move(key);
    }
    if (layers) {
        TargetProjection(w, h);
        glMatrixMode(GL_MODELVIEW);
        glPushMatrix();
        glLoadIdentity();
    }
    // The composite starts on a cleared frame, where the first group's sum is written as it is; the
    // groups after it add theirs.
    for (size_t first = 0; first < mMultiPending.size(); first += size_t(units)) {
        const int n = int(std::min(mMultiPending.size() - first, size_t(units)));
        for (int u = 0; u < n; ++u) {
            const MultiSourceTexture& t = *kept[first + size_t(u)];
            SetUnit(u, layers ? t.layer : t.name, mMultiPending[first + size_t(u)].second);
        }
        if (layers)
            DrawLayersQuad(n, float(w), float(h));
        else
            DrawMesh(mMultiPending, first, n, mMidPoint, mMidCount);
        ResetUnits(n);
        glEnable(GL_BLEND);
    }
    if (layers) {
        glPopMatrix();
        RestoreProjection();
    }
    glActiveTexture(GL_TEXTURE0);
    return true;
}

void MorphView::MultiMorphReleaseTextures(bool unusedOnly) {
    auto gone = [&](const MultiSourceTexture& t) { return !unusedOnly || !t.used; };
    for (MultiSourceTexture& t : mMultiTextures)
        if (gone(t)) {
            if (t.name) glDeleteTextures(1, &t.name);
            if (t.layer) glDeleteTextures(1, &t.layer);
        }
    if (mMultiTextures.empty() || !unusedOnly) mMultiLayerKey.clear();
    mMultiTextures.erase(std::remove_if(mMultiTextures.begin(), mMultiTextures.end(), gone), mMultiTextures.end());
}
