#pragma once
// Ultimate-limit-state checks of a joist-and-slab T-section, before and after an
// HPC topping: stepped neutral-axis search for the resisting moment with the bar
// strains, and the shear resistance of a member without shear reinforcement.
//
// Mid-span: sagging moment, the slab (and the topping) compressed, x measured
// down from the top face. Support: hogging moment, the web compressed, x
// measured up from the bottom face; the moments are stored negative there.
// Inputs and results live in the record; lengths mm, forces N, MRd kNm,
// MRd_post N*mm, strains pure numbers with compression positive (the bottom
// bars of the existing mid-span section come out tension positive).

#include <optional>

#include "model/SectionMaterials.h"
#include "model/SectionRecord.h"
#include "runtime/RuntimeError.h"

namespace hpc::floor {

inline constexpr double kMomentScale_NmmPerkNm = 1000000.0; // N*mm in one kNm

// How far an analysis got. A run-time error ends it where it happened; what was
// written to the record before stays, the rest keeps its previous value.
struct AnalysisProgress {
    bool bendingDone = false; // neutral axis, moment and bar strains written
    bool bendingSkipped = false; // topped mid-span section whose bars cannot balance a 0.1 mm HPC block
    bool shearDone = false; // effective depth, shear resistance and its minimum written
    double eps_concrete = 0; // support with topping: strain of the bottom concrete fibre, last step
    std::optional<runtime::RuntimeError> interruptedBy;

    bool complete() const { return !interruptedBy; }
};

// The existing section. Writes neutralAxis, eps_sup, eps_inf, MRd, effectiveDepth, Vrd, Vrd_min
// and calculated. Never throws a runtime::RuntimeError: it is returned.
AnalysisProgress analyseExistingFloor(SectionRecord& p, bool midSpan);

// The section with the topping of thickness hR. Writes Nrd_post, neutralAxis_post,
// eps_sup_post, eps_inf_post, MRd_post (N*mm), effectiveDepth_post, Vrd_post, Vrdf_min and
// the working value eps_HPC. Never throws a runtime::RuntimeError: it is returned.
AnalysisProgress analyseToppedFloor(SectionRecord& p, bool midSpan);

namespace detail {
// The same analyses with every search run trial by trial, without passing over
// blocks of trials that cannot balance: the references the short cuts must
// match bit for bit.
AnalysisProgress analyseExistingFloorTrialByTrial(SectionRecord& p, bool midSpan);
AnalysisProgress analyseToppedFloorTrialByTrial(SectionRecord& p, bool midSpan);
} // namespace detail

} // namespace hpc::floor
