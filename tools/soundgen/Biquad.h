#pragma once
// A second-order filter (the common audio-cookbook forms) to shape noise into swishes and
// taps. Coefficients may be changed between samples for sweeps.
namespace soundgen {

class Biquad {
public:
    void SetLowPass(double frequency, double q);
    void SetBandPass(double frequency, double q);
    void SetHighPass(double frequency, double q);
    void SetHighShelf(double frequency, double q, double gainDb);
    float Process(float input);

private:
    void Set(double b0, double b1, double b2, double a0, double a1, double a2);

    double _b0 = 1, _b1 = 0, _b2 = 0, _a1 = 0, _a2 = 0;
    double _x1 = 0, _x2 = 0, _y1 = 0, _y2 = 0;
};

}  // namespace soundgen
