#pragma once
// Jacket sizing: the thinnest uniform HPC jacket, in whole millimetres from 10 to
// 150 mm, that carries a design point. Each trial is the calculation "Calcola"
// runs on the form with that jacket (same record, searches, cover removal and
// confidence factor), without writing the domain files.

#include <optional>
#include <span>
#include <string>

#include "beamcolumn/BeamColumnForm.h"
#include "session/Session.h"

namespace hpc::beamcolumn {

inline constexpr int kSizingMinJacket_mm = 10; // the recommended minimum the window warns about
inline constexpr int kSizingMaxJacket_mm = 150;

struct DesignActions {
    double N_kN = 0; // column: the acting axial load (compression positive); ignored for a beam
    double M_kNm = 0;
    std::optional<double> V_kN; // design shear, when checked
};

enum class SizingOutcome {
    Found, // t_mm holds the point
    ExistingHolds, // the section holds the point without a jacket
    NoneUpToMax, // no jacket up to 150 mm holds it
    InputsMissing, // a box the calculation needs is empty (a beam's slab depth too)
};

struct JacketSizing {
    SizingOutcome outcome = SizingOutcome::InputsMissing;
    int t_mm = 0; // Found only
    // Margins at t (Found) or of the existing section (ExistingHolds):
    std::optional<double> lambda; // column: safety factor against the domain
    double MRd_kNm = 0; // resisting moment (beam: M / MRd is the utilisation)
    double VRd_kN = 0; // shear resistance
};

// A column: b1 = b2 = h1 = h2 = t, the acting load N; the point (N, M) inside
// the strengthened domain. A beam: b1 = b2 = h1 = t, h2 = 0, the slab depth as
// typed, |M| <= MRd after strengthening. With V: also V <= VRd after
// strengthening. The first t of the scan that holds is the answer, since the
// searches need not be monotonic in t.
JacketSizing sizeJacket(const BeamColumnForm& form, const Session& session, const DesignActions& actions);

// The thinnest jacket for which every action holds (ExistingHolds when the
// section carries them all without one). The margins are those of the
// governing action at t: the smallest lambda of a column, a beam's MRd and VRd.
JacketSizing sizeJacket(const BeamColumnForm& form, const Session& session, std::span<const DesignActions> actions);

// "Spessore minimo del ringrosso per questo punto: 35 mm (λ = 1,02)", and the
// texts of the other outcomes, in the interface language (Italian for 0).
std::string sizingLine(std::int16_t language, const JacketSizing& sizing, char decimalSeparator);

} // namespace hpc::beamcolumn
