#pragma once
// Records filled the way the beam/column loaders fill them, for the analysis
// tests and benchmarks: a 300 x 500 section with 603 mm^2 top and bottom, C30-like
// concrete (fcm 25) and 430 MPa steel at FC 1, stirrups 8 mm at 200 mm, and the
// standard HPC jacket presets.

#include <cstdint>
#include <utility>

#include "beamcolumn/BeamColumnForm.h"

#include "beamcolumn/ExistingSection.h"
#include "beamcolumn/JacketedSection.h"
#include "beamcolumn/SectionTypes.h"
#include "model/SectionRecord.h"

namespace hpc::beamcolumn::fixtures {

inline SectionRecord existingRecord(double nsd_N = 1000)
{
    SectionRecord p;
    p.pi = kPi;
    p.b = 300;
    p.H = 500;
    p.C = 30;
    p.Afinf = 603;
    p.Afsup = 603;
    p.fcm = 25;
    p.fym = 430;
    p.FC = 1;
    p.fcd = 25;
    p.fyd = 430;
    p.Esteel = kEsteel;
    p.Nsd = nsd_N;
    p.stirrupDiameter = 8;
    p.stirrupSpacing = 200;
    return p;
}

inline constexpr double kGammaSteelShear = 1.15;

struct Jacket {
    std::int32_t b1 = 50, b2 = 50, h1 = 50, h2 = 50; // h2 used for a column only
    std::int32_t q = 150; // slab depth, used for a beam only
};

// A record after both loaders; NRd set as the existing-section analysis sets it.
inline SectionRecord jacketedRecord(MemberType member, double nsd_N, Jacket j = {})
{
    SectionRecord p = existingRecord(nsd_N);
    p.NRd = p.b * p.fcd * 0.8 * p.H + (p.Afinf + p.Afsup) * p.fyd;
    p.b1 = j.b1;
    p.b2 = j.b2;
    p.h1 = j.h1;
    p.h2 = member == MemberType::Column ? j.h2 : 0;
    p.q = member == MemberType::Beam ? j.q : 0;
    p.fck_hpc = 70;
    p.fftk = 8.5;
    p.fftuk = 8.5;
    p.hpcModulus = 38000;
    p.lambda = 0.75;
    p.eta = 0.9;
    p.fctk = 3;
    return p;
}

// The same section as typed into the window's boxes: the whole-number boxes,
// then fcm and fym.
inline constexpr std::pair<IntBox, const char*> kWorkedWholeBoxes[] = {{IntBox::b, "300"},
                                                                       {IntBox::H, "500"},
                                                                       {IntBox::cover, "30"},
                                                                       {IntBox::Afinf, "603"},
                                                                       {IntBox::Afsup, "603"},
                                                                       {IntBox::stirrupDiameter, "8"},
                                                                       {IntBox::stirrupSpacing, "200"}};
inline constexpr const char* kWorkedFcm = "25";
inline constexpr const char* kWorkedFym = "430";

} // namespace hpc::beamcolumn::fixtures
