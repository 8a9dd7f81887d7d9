// The morph mesh, a row for each dot count (100, 250, 500, 1000 and 2044 by default, or those given:
// `triangulate_bench 300 1200`): our Triangulate (insertion in index order, so that the same dots
// always give the same mesh) against the Delaunay triangulations of the same points by CGAL
// (Delaunay_triangulation_2, points inserted as one range) and by Qhull, the libraries a user would
// reach for. Each is timed by the processor time it takes (all three run on this one thread), so
// that other programs on the machine do not count.
#include "bench/BenchTiming.h"
#include "engine/geometry/Triangle.h"

#include <CGAL/Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>

extern "C" {
#include <libqhull_r/qhull_ra.h>
}

#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

namespace {

using benchtiming::Median;
using benchtiming::ProcessCpuSeconds;

double CpuMillisecondsSince(double startSeconds) { return (ProcessCpuSeconds() - startSeconds) * 1e3; }

std::vector<FPOINT> FramePoints(int dots, uint32_t seed) {
    const float w = 1920, h = 1080;
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> x(1, w - 1), y(1, h - 1);
    std::vector<FPOINT> p = {{0, 0}, {0, h}, {w, h}, {w, 0}};
    for (int i = 0; i < dots; ++i) p.push_back({x(random), y(random)});
    p.resize(p.size() + 3);
    return p;
}

// Milliseconds for one Triangulate of the points; `triangles` reports the mesh size.
double OursMs(std::vector<FPOINT> p, int& triangles) {
    std::vector<TRIANGLE> t(kMaxTriangles);
    const double start = ProcessCpuSeconds();
    triangles = Triangulate(int32_t(p.size()) - 3, p.data(), t.data(), 0);
    return CpuMillisecondsSince(start);
}

double CgalMs(const std::vector<FPOINT>& p, int& triangles) {
    using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;
    std::vector<Kernel::Point_2> points;
    for (size_t i = 0; i + 3 < p.size(); ++i) points.emplace_back(p[i].x, p[i].y);
    const double start = ProcessCpuSeconds();
    CGAL::Delaunay_triangulation_2<Kernel> dt;
    dt.insert(points.begin(), points.end());
    triangles = int(dt.number_of_faces());
    return CpuMillisecondsSince(start);
}

double QhullMs(const std::vector<FPOINT>& p, int& triangles) {
    std::vector<coordT> coords;
    for (size_t i = 0; i + 3 < p.size(); ++i) {
        coords.push_back(p[i].x);
        coords.push_back(p[i].y);
    }
    qhT qh_qh;
    qhT* qh = &qh_qh;
    const double start = ProcessCpuSeconds();
    QHULL_LIB_CHECK
    qh_zero(qh, nullptr);
    char options[] = "qhull d Qt Qbb Qz";
    int failed = qh_new_qhull(qh, 2, int(coords.size() / 2), coords.data(), False, options, nullptr, nullptr);
    triangles = 0;
    if (!failed) {
        facetT* facet;
        FORALLfacets {
            if (!facet->upperdelaunay) ++triangles;
        }
    }
    double ms = CpuMillisecondsSince(start);
    qh_freeqhull(qh, !qh_ALL);
    int curlong, totlong;
    qh_memfreeshort(qh, &curlong, &totlong);
    return ms;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<int> counts = {100, 250, 500, 1000, 2044};
    if (argc > 1) {
        counts.clear();
        for (int i = 1; i < argc; ++i) {
            const int n = std::atoi(argv[i]);
            if (n < 1 || n > 2044) {
                std::fprintf(stderr, "usage: triangulate_bench [DOTS...] (each 1 to 2044)\n");
                return 2;
            }
            counts.push_back(n);
        }
    }
    std::printf("triangulate_bench: dots in a 1920x1080 frame with its four corners, median processor time of the runs\n");
    for (int dots : counts) {
        const int runs = dots > 1000 ? 21 : 41;
        std::vector<double> ours, cgal, qhull;
        int oursTriangles = 0, cgalTriangles = 0, qhullTriangles = 0;
        for (int r = 0; r < runs; ++r) {
            auto p = FramePoints(dots, uint32_t(r + 1));
            ours.push_back(OursMs(p, oursTriangles));
            cgal.push_back(CgalMs(p, cgalTriangles));
            qhull.push_back(QhullMs(p, qhullTriangles));
        }
        double o = Median(ours), c = Median(cgal), q = Median(qhull);
        std::printf("  %4d dots: Triangulate %7.3f ms (%d triangles), CGAL %7.3f ms (%d), Qhull %7.3f ms (%d),"
                    " ratio to CGAL %.2f, to Qhull %.2f\n",
                    dots, o, oursTriangles, c, cgalTriangles, q, qhullTriangles, c > 0 ? o / c : 0.0,
                    q > 0 ? o / q : 0.0);
    }
    return 0;
}
