#pragma once

// Measured work and its reference, timed in alternating passes: pass 1 runs
// the measured work first, pass 2 the reference first, and so on, so that
// a change in the machine's load during the run weighs on both alike. Each
// job times itself (its own setup, such as a fresh target folder, left out)
// and returns false when it failed.
//
//   AlternatingPasses passes;
//   if (!passes.run(5, measured, reference)) return 1;
//   passes.print("copyDirRecursive", "cp -r + sync");

#include <QVector>

#include <algorithm>
#include <cstdio>
#include <functional>

class AlternatingPasses
{
public:
    using Job = std::function<bool(double *ms)>;

    bool run(int passes, const Job &measured, const Job &reference)
    {
        for (int i = 0; i < passes; ++i) {
            double m = 0;
            double r = 0;
            const bool ok = i % 2 == 0 ? measured(&m) && reference(&r) : reference(&r) && measured(&m);
            if (!ok)
                return false;
            m_measured << m;
            m_reference << r;
            std::printf("pass %d (%s first): %.1f ms against %.1f ms, ratio %.2f\n", i + 1,
                        i % 2 == 0 ? "measured" : "reference", m, r, m / std::max(r, 0.001));
            std::fflush(stdout);
        }
        return true;
    }

    static double median(QVector<double> v)
    {
        if (v.isEmpty())
            return 0;
        std::sort(v.begin(), v.end());
        const int n = v.size();
        return n % 2 ? v.at(n / 2) : (v.at(n / 2 - 1) + v.at(n / 2)) / 2;
    }

    // Min / median / max of each side and of the per-pass ratios; the last
    // line is "ratio N", the median of the per-pass ratios.
    void print(const char *measuredName, const char *referenceName) const
    {
        QVector<double> ratios;
        for (int i = 0; i < m_measured.size(); ++i)
            ratios << m_measured.at(i) / std::max(m_reference.at(i), 0.001);
        line(measuredName, m_measured, "ms");
        line(referenceName, m_reference, "ms");
        line("ratio per pass", ratios, "");
        std::printf("ratio %.2f (%s / %s, median of %d alternating passes)\n", median(ratios), measuredName,
                    referenceName, int(ratios.size()));
    }

private:
    static void line(const char *name, const QVector<double> &v, const char *unit)
    {
        if (v.isEmpty())
            return;
        std::printf("%s: min %.2f%s, median %.2f%s, max %.2f%s\n", name, *std::min_element(v.begin(), v.end()), unit,
                    median(v), unit, *std::max_element(v.begin(), v.end()), unit);
    }

    QVector<double> m_measured;
    QVector<double> m_reference;
};
