#pragma once
// The section parameter record: geometry, material values, design strengths and
// results of one module window. A plain bag of fields; the loaders fill it, the
// analyses read and write it, the displays and reports read it.
//
// Units: lengths mm, areas mm^2, stresses MPa, forces N, strains pure numbers
// (0.0035, not 3.5 per mille). Moments kNm, except the floor's MRd_post (N*mm).

#include <cstdint>

namespace hpc {

struct SectionRecord {
    double pi = 0; // 3.14159265358979 once loaded
    std::int32_t b = 0; // width of the existing section; floor: web width
    std::int32_t Bs = 0; // floor: slab (flange) width
    std::int32_t ha = 0; // floor: joist (web) depth
    std::int32_t hs = 0; // floor: slab thickness
    std::int32_t H = 0; // overall depth of the existing section
    std::int32_t C = 0; // cover to the bar axis
    std::int32_t Afinf = 0; // bottom bar area
    std::int32_t Afsup = 0; // top bar area
    double fcm = 0; // mean cylinder strength of the existing concrete
    double fym = 0; // mean yield strength of the existing steel
    std::int32_t stirrupDiameter = 0; // stirrup diameter (floor: joist depth, unused)
    std::int32_t stirrupSpacing = 0; // stirrup spacing
    double Nsd = 0; // acting axial load, compression positive (N)
    double NRd = 0; // maximum axial load of the existing section (N)
    double NRd_max = 0; // maximum axial load of the jacketed section (N)
    double Esteel = 0; // steel modulus, 210000
    double FC = 0; // confidence factor
    double fcd = 0; // fcm / FC
    double fyd = 0; // fym / FC
    double hpcTensileModulus = 0; // floor: tensile modulus of the HPC
    double MRd = 0; // resisting moment before strengthening (kNm)
    double Vrd = 0; // shear resistance before strengthening (N)
    double Vrdc = 0; // strut part (N)
    double Vrds = 0; // stirrup part (N)
    double neutralAxis = 0; // neutral-axis depth before strengthening (mm)
    double eps_sup = 0; // top-bar strain, compression positive
    double eps_inf = 0; // bottom-bar strain (beam/column: tension positive)
    double eps_HPC = 0; // floor: HPC tensile strain limit / working value
    double effectiveDepth = 0; // floor: effective depth (mm)
    double Vrd_min = 0; // floor: minimum shear resistance before (N)
    bool calculated = false; // after a completed calculation
    double fck = 0; // characteristic strength of the existing concrete
    std::int32_t hR = 0; // floor: HPC topping thickness
    std::int32_t b1 = 0; // jacket thickness, one side
    std::int32_t b2 = 0; // jacket thickness, other side
    std::int32_t h1 = 0; // bottom jacket thickness
    std::int32_t h2 = 0; // top jacket thickness (0 for a beam)
    std::int32_t q = 0; // slab depth on top of a beam (0 for a column)
    double fctk = 0; // 3.0, fixed
    double fftk = 0; // characteristic tensile strength of the HPC
    double fftuk = 0; // ultimate tensile strength of the HPC (= fftk)
    std::int32_t fck_hpc = 0; // characteristic compressive strength of the HPC
    double ffcd = 0; // design compressive strength of the HPC
    double fftd = 0; // design tensile strength of the HPC
    double hpcModulus = 0; // elastic modulus of the HPC
    double lambda = 0; // stress-block depth factor of the HPC
    double eta = 0; // stress-block strength factor of the HPC
    double MRd_post = 0; // resisting moment after strengthening (kNm; floor N*mm)
    double Nrd_post = 0; // axial resistance at the last trial depth (N)
    double Vrd_post = 0; // shear resistance after strengthening (N)
    double Vrdc_post = 0; // strut part after strengthening (N)
    double Vrdf = 0; // jacket part of the shear resistance (N)
    double neutralAxis_post = 0; // neutral-axis depth after strengthening (mm)
    double eps_sup_post = 0; // top-bar strain after strengthening
    double eps_inf_post = 0; // bottom-bar strain after strengthening
    double effectiveDepth_post = 0; // floor: effective depth after strengthening (mm)
    double Vrdf_min = 0; // floor: minimum shear resistance after (N)
};

// Calls f(name, value) for every field in declaration order, the value as a
// double (integer fields converted exactly). Used by the batch calculator's
// JSON output and by tests that compare whole records.
template <typename F>
void forEachField(const SectionRecord& p, F&& f)
{
#define HPC_FIELD(key, member) f(key, static_cast<double>(p.member))
    HPC_FIELD("pi_greco", pi);
    HPC_FIELD("b", b);
    HPC_FIELD("Bs", Bs);
    HPC_FIELD("ha", ha);
    HPC_FIELD("hs", hs);
    HPC_FIELD("H", H);
    HPC_FIELD("C", C);
    HPC_FIELD("Afinf", Afinf);
    HPC_FIELD("Afsup", Afsup);
    HPC_FIELD("fcm", fcm);
    HPC_FIELD("fym", fym);
    HPC_FIELD("d_staffe", stirrupDiameter);
    HPC_FIELD("s_staffe", stirrupSpacing);
    HPC_FIELD("Nsd", Nsd);
    HPC_FIELD("NRd", NRd);
    HPC_FIELD("NRd_max", NRd_max);
    HPC_FIELD("Esteel", Esteel);
    HPC_FIELD("FC", FC);
    HPC_FIELD("fcd", fcd);
    HPC_FIELD("fyd", fyd);
    HPC_FIELD("Ecls_fibro_traz", hpcTensileModulus);
    HPC_FIELD("MRd", MRd);
    HPC_FIELD("Vrd", Vrd);
    HPC_FIELD("Vrdc", Vrdc);
    HPC_FIELD("Vrds", Vrds);
    HPC_FIELD("asse_n", neutralAxis);
    HPC_FIELD("eps_sup", eps_sup);
    HPC_FIELD("eps_inf", eps_inf);
    HPC_FIELD("eps_HPC", eps_HPC);
    HPC_FIELD("hut", effectiveDepth);
    HPC_FIELD("Vrd_min", Vrd_min);
    HPC_FIELD("calcoloeseguito", calculated);
    HPC_FIELD("fck", fck);
    HPC_FIELD("hR", hR);
    HPC_FIELD("b1", b1);
    HPC_FIELD("b2", b2);
    HPC_FIELD("h1", h1);
    HPC_FIELD("h2", h2);
    HPC_FIELD("q", q);
    HPC_FIELD("fctk", fctk);
    HPC_FIELD("fftk", fftk);
    HPC_FIELD("fftuk", fftuk);
    HPC_FIELD("fck_fibro", fck_hpc);
    HPC_FIELD("ffcd", ffcd);
    HPC_FIELD("fftd", fftd);
    HPC_FIELD("Ecls_fibro", hpcModulus);
    HPC_FIELD("lambda", lambda);
    HPC_FIELD("eta", eta);
    HPC_FIELD("MRd_post", MRd_post);
    HPC_FIELD("Nrd_post", Nrd_post);
    HPC_FIELD("Vrd_post", Vrd_post);
    HPC_FIELD("Vrdc_post", Vrdc_post);
    HPC_FIELD("Vrdf", Vrdf);
    HPC_FIELD("asse_n_post", neutralAxis_post);
    HPC_FIELD("eps_sup_post", eps_sup_post);
    HPC_FIELD("eps_inf_post", eps_inf_post);
    HPC_FIELD("hut_post", effectiveDepth_post);
    HPC_FIELD("Vrdf_min", Vrdf_min);
#undef HPC_FIELD
}

constexpr double kPi = 3.14159265358979;
constexpr double kEsteel = 210000.0;

} // namespace hpc
