// The multi-source morph in the preview: the sources' pictures kept as textures of their own and
// added in one pass per group of texture units, so that a step of a weight uploads and blends no
// picture again.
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

bool MorphView::MultiMorphPreviewDraw() {
    GLint units = 0;
    glGetIntegerv(GL_MAX_TEXTURE_UNITS, &units);
    units = std::min<GLint>(units, 8);
    if (units < 2 || mMultiPending.empty()) return false;
    for (const auto& [k, w] : mMultiPending)
        if (!k || !k->mTexCoord || k->mTotalPT < mMidCount) return false;
    for (MultiSourceTexture& t : mMultiTextures) t.used = false;
    std::vector<uint32_t> names;
    for (const auto& [k, w] : mMultiPending) {
        names.push_back(MultiSourceTextureOf(k));
        if (names.back() == 0) return false;
    }
    MultiMorphReleaseTextures(true);
    // The composite starts on a cleared frame, where the first group's sum is written as it is; the
    // groups after it add theirs.
    glDisable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE);
    glColor4f(1, 1, 1, 1);
    const int32_t triangles = std::clamp(TotalTri, 0, 4096);
    for (size_t first = 0; first < mMultiPending.size(); first += size_t(units)) {
        const int n = int(std::min(mMultiPending.size() - first, size_t(units)));
        for (int u = 0; u < n; ++u) SetUnit(u, names[first + size_t(u)], mMultiPending[first + size_t(u)].second);
        glBegin(GL_TRIANGLES);
        for (int32_t t = 0; t < triangles; ++t) {
            const TRIANGLE& tri = Tri[t];
            if (tri.p[0] >= mMidCount || tri.p[1] >= mMidCount || tri.p[2] >= mMidCount) continue;
            for (uint16_t v : tri.p) {
                for (int u = 0; u < n; ++u) {
                    const FPOINT& tex = mMultiPending[first + size_t(u)].first->mTexCoord[v];
                    glMultiTexCoord2f(GLenum(GL_TEXTURE0 + u), tex.x, tex.y);
                }
                glVertex2f(mMidPoint[v].x, mMidPoint[v].y);
            }
        }
        glEnd();
        ResetUnits(n);
        glEnable(GL_BLEND);
    }
    glActiveTexture(GL_TEXTURE0);
    return true;
}

void MorphView::MultiMorphReleaseTextures(bool unusedOnly) {
    auto gone = [&](const MultiSourceTexture& t) { return !unusedOnly || !t.used; };
    for (MultiSourceTexture& t : mMultiTextures)
        if (gone(t) && t.name) glDeleteTextures(1, &t.name);
    mMultiTextures.erase(std::remove_if(mMultiTextures.begin(), mMultiTextures.end(), gone), mMultiTextures.end());
}
