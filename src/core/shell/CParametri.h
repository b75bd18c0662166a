#pragma once
// The section parameter record: geometry, material values, design strengths and
// results of one module window. A plain bag of fields; the loaders fill it, the
// analyses read and write it, the displays and reports read it.
//
// Units: lengths mm, areas mm^2, stresses MPa, forces N, strains pure numbers
// (0.0035, not 3.5 per mille). Moments kNm, except the floor's MRd_post (N*mm).

#include <cstdint>

namespace hpc {

struct CParametri {
    double pi_greco = 0; // 3.14159265358979 once loaded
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
    std::int32_t d_staffe = 0; // stirrup diameter (floor: joist depth, unused)
    std::int32_t s_staffe = 0; // stirrup spacing
    double Nsd = 0; // acting axial load, compression positive (N)
    double NRd = 0; // maximum axial load of the existing section (N)
    double NRd_max = 0; // maximum axial load of the jacketed section (N)
    double Esteel = 0; // steel modulus, 210000
    double FC = 0; // confidence factor
    double fcd = 0; // fcm / FC
    double fyd = 0; // fym / FC
    double Ecls_fibro_traz = 0; // floor: tensile modulus of the HPC
    double MRd = 0; // resisting moment before strengthening (kNm)
    double Vrd = 0; // shear resistance before strengthening (N)
    double Vrdc = 0; // strut part (N)
    double Vrds = 0; // stirrup part (N)
    double asse_n = 0; // neutral-axis depth before strengthening (mm)
    double eps_sup = 0; // top-bar strain, compression positive
    double eps_inf = 0; // bottom-bar strain (beam/column: tension positive)
    double eps_HPC = 0; // floor: HPC tensile strain limit / working value
    double hut = 0; // floor: effective depth (mm)
    double Vrd_min = 0; // floor: minimum shear resistance before (N)
    std::int16_t calcoloeseguito = 0; // 1 after a completed calculation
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
    std::int32_t fck_fibro = 0; // characteristic compressive strength of the HPC
    double ffcd = 0; // design compressive strength of the HPC
    double fftd = 0; // design tensile strength of the HPC
    double Ecls_fibro = 0; // elastic modulus of the HPC
    double lambda = 0; // stress-block depth factor of the HPC
    double eta = 0; // stress-block strength factor of the HPC
    double MRd_post = 0; // resisting moment after strengthening (kNm; floor N*mm)
    double Nrd_post = 0; // axial resistance at the last trial depth (N)
    double Vrd_post = 0; // shear resistance after strengthening (N)
    double Vrdc_post = 0; // strut part after strengthening (N)
    double Vrdf = 0; // jacket part of the shear resistance (N)
    double asse_n_post = 0; // neutral-axis depth after strengthening (mm)
    double eps_sup_post = 0; // top-bar strain after strengthening
    double eps_inf_post = 0; // bottom-bar strain after strengthening
    double hut_post = 0; // floor: effective depth after strengthening (mm)
    double Vrdf_min = 0; // floor: minimum shear resistance after (N)
};

// Calls f(name, value) for every field in declaration order, the value as a
// double (integer fields converted exactly). Used by the batch calculator's
// JSON output and by tests that compare whole records.
template <typename F>
void forEachField(const CParametri& p, F&& f)
{
#define HPC_FIELD(name) f(#name, static_cast<double>(p.name))
    HPC_FIELD(pi_greco);
    HPC_FIELD(b);
    HPC_FIELD(Bs);
    HPC_FIELD(ha);
    HPC_FIELD(hs);
    HPC_FIELD(H);
    HPC_FIELD(C);
    HPC_FIELD(Afinf);
    HPC_FIELD(Afsup);
    HPC_FIELD(fcm);
    HPC_FIELD(fym);
    HPC_FIELD(d_staffe);
    HPC_FIELD(s_staffe);
    HPC_FIELD(Nsd);
    HPC_FIELD(NRd);
    HPC_FIELD(NRd_max);
    HPC_FIELD(Esteel);
    HPC_FIELD(FC);
    HPC_FIELD(fcd);
    HPC_FIELD(fyd);
    HPC_FIELD(Ecls_fibro_traz);
    HPC_FIELD(MRd);
    HPC_FIELD(Vrd);
    HPC_FIELD(Vrdc);
    HPC_FIELD(Vrds);
    HPC_FIELD(asse_n);
    HPC_FIELD(eps_sup);
    HPC_FIELD(eps_inf);
    HPC_FIELD(eps_HPC);
    HPC_FIELD(hut);
    HPC_FIELD(Vrd_min);
    HPC_FIELD(calcoloeseguito);
    HPC_FIELD(fck);
    HPC_FIELD(hR);
    HPC_FIELD(b1);
    HPC_FIELD(b2);
    HPC_FIELD(h1);
    HPC_FIELD(h2);
    HPC_FIELD(q);
    HPC_FIELD(fctk);
    HPC_FIELD(fftk);
    HPC_FIELD(fftuk);
    HPC_FIELD(fck_fibro);
    HPC_FIELD(ffcd);
    HPC_FIELD(fftd);
    HPC_FIELD(Ecls_fibro);
    HPC_FIELD(lambda);
    HPC_FIELD(eta);
    HPC_FIELD(MRd_post);
    HPC_FIELD(Nrd_post);
    HPC_FIELD(Vrd_post);
    HPC_FIELD(Vrdc_post);
    HPC_FIELD(Vrdf);
    HPC_FIELD(asse_n_post);
    HPC_FIELD(eps_sup_post);
    HPC_FIELD(eps_inf_post);
    HPC_FIELD(hut_post);
    HPC_FIELD(Vrdf_min);
#undef HPC_FIELD
}

constexpr double kPiGreco = 3.14159265358979;
constexpr double kEsteel = 210000.0;

} // namespace hpc
