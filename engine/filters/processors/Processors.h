// The eleven pixel processors of the filter chains, each defined in its own file with what its
// parameter means. Construct with the parameter, then Process a plane.
#pragma once

#include "engine/filters/processors/PixelProcessor.h"

namespace filters {

// Each constructor here stores its arguments unchecked, so limits belong in Run: ZoomBlur and
// RadialBlur cap their value there and return early at 0 or below. Run is const, so it leaves the
// parameters as they were constructed.
class HueSaturation : public PixelProcessor {
public:
    HueSaturation(int hueDegrees, int saturationPercent) : mHue(hueDegrees), mSaturation(saturationPercent) {}

protected:
    void Run(const Plane& plane, int slices) const override;

private:
    int mHue, mSaturation;
};

class BoxBlur : public PixelProcessor {
public:
    BoxBlur(int radius, bool copyEdge) : mRadius(radius), mCopyEdge(copyEdge) {}

protected:
    void Run(const Plane& plane, int slices) const override;

private:
    int mRadius;
    bool mCopyEdge;
};

class GaussBlurIIR : public PixelProcessor {
public:
    GaussBlurIIR(int horizontalRadius, int verticalRadius) : mRadiusX(horizontalRadius), mRadiusY(verticalRadius) {}

protected:
    void Run(const Plane& plane, int slices) const override;

private:
    int mRadiusX, mRadiusY;
};

class ZoomBlur : public PixelProcessor {
public:
    explicit ZoomBlur(int length) : mLength(length) {}

protected:
    void Run(const Plane& plane, int slices) const override;

private:
    // Run caps this at 100 and takes one sample more than the value: 30 averages 31 samples, the
    // last one 30 percent of the way to the centre.
    int mLength;
};

class RadialBlur : public PixelProcessor {
public:
    explicit RadialBlur(int angleDegrees) : mAngle(angleDegrees) {}

protected:
    void Run(const Plane& plane, int slices) const override;

private:
    // Whole degrees, turned into radians in Run after the cap. The sample count follows from it:
    // 90 on a 101 x 101 picture gives a corner arc of about 111 pixels, which is cut to 64
    // samples.
    int mAngle;
};

class Emboss : public PixelProcessor {
public:
    explicit Emboss(int angleDegrees) : mAngle(angleDegrees) {}

protected:
    void Run(const Plane& plane, int slices) const override;

private:
    int mAngle;
};

class Mosaic : public PixelProcessor {
public:
    explicit Mosaic(int blockSize) : mBlock(blockSize) {}

protected:
    void Run(const Plane& plane, int slices) const override;

private:
    int mBlock;
};

class OilPaint : public PixelProcessor {
public:
    explicit OilPaint(int radius) : mRadius(radius) {}

protected:
    void Run(const Plane& plane, int slices) const override;

private:
    int mRadius;
};

class Splash : public PixelProcessor {
public:
    explicit Splash(int size) : mSize(size) {}

protected:
    void Run(const Plane& plane, int slices) const override;

private:
    // Halved as an integer, so 4 and 5 both reach 2 pixels each way and pick from 5 x 5 places.
    int mSize;
};

class Cylinder : public PixelProcessor {
protected:
    void Run(const Plane& plane, int slices) const override;
};

class WhirlPinch : public PixelProcessor {
public:
    WhirlPinch(double whirlRadians, double pinch) : mWhirl(whirlRadians), mPinch(pinch) {}

protected:
    void Run(const Plane& plane, int slices) const override;

private:
    // Radians, unlike RadialBlur's whole degrees. Run limits mPinch to -1..1 but not mWhirl, and
    // returns at once when either is not finite.
    double mWhirl, mPinch;
};

}  // namespace filters
