#pragma once
// The links of a forecast structure to the subject-MEF relations that feed it
// ("RELATIONSTRUCTUREMATIEREMEF", module 127): structure, relation. A structure lives as long
// as one relation feeds it: detaching its last link deletes it. The procedures below carry a
// change of a relation to its structures or move a relation to another structure, each as one
// transaction of the base.
#include <cstdint>
#include <vector>

#include "model/forecast/LiensPrevision.h"

namespace brevanor {

class TOptionsVerification;

inline constexpr std::uint32_t ModuleRelationStructureMatiereMEF = 127;
extern const TGenreTable GenreRelationStructureMatiereMEF;
void InitialiserRelationsStructureMatiereMEF();

// The links of structure S (by relation), of relation R (by structure); the relations of S, the
// structures of R.
std::vector<std::uint32_t> LiensStructureMatiereMEFDeStructurePRV(TNetBase* base, std::uint32_t structure);
std::vector<std::uint32_t> LiensStructureMatiereMEFDeRelationMatiereMEF(TNetBase* base, std::uint32_t relation);
std::vector<std::uint32_t> RelationsMatiereMEFDeStructurePRV(TNetBase* base, std::uint32_t structure);
std::vector<std::uint32_t> StructuresPRVDeRelationMatiereMEF(TNetBase* base, std::uint32_t relation);

// The detach of link L: the link goes, and its structure with it when L was its last link.
bool DetacherRelationStructureMatiereMEF(TNetBase* base, std::uint32_t lien, TResultatParCode** resultat = nullptr,
                                         std::uint8_t mode = 0);
// Link L pointed to another structure.
bool ModifierStructureRelationStructureMatiereMEF(TNetBase* base, std::uint32_t lien, std::uint32_t structure,
                                                  TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);

// A change of the current subject-MEF relation R carried to its structures of duration kind K:
// a structure fed by R alone takes the change (its subject and sub-subject, R's weighting, R's
// modality); a shared one keeps it, and R's link moves to the structure R now gives for K, found
// or created, when R has hours of K (else the link stays). One transaction: all or nothing, the
// first refusal answered.
bool ReporterMatiereSurStructuresPRV(TNetBase* base, std::uint8_t genreDuree, TResultatParCode** resultat = nullptr);
bool ReporterPonderationSurStructuresPRV(TNetBase* base, std::uint8_t genreDuree,
                                         TResultatParCode** resultat = nullptr);
bool ReporterModaliteSurStructuresPRV(TNetBase* base, std::uint8_t genreDuree, TResultatParCode** resultat = nullptr);
// The current relation R moved to the current structure P for kind K: R's first link to a
// structure of kind K (when R has hours of K) goes to P, and that structure, when R alone fed
// it, is deleted. One transaction; true when nothing was to be done.
bool RattacherRelationMatiereMEFAStructurePRV(TNetBase* base, std::uint8_t genreDuree,
                                              TResultatParCode** resultat = nullptr);
// The current structure S linked to the active relation of its subject and modality of each
// MEF of its level (a pair that exists stays). One transaction.
bool RattacherStructurePRVAuxRelationsMatiereMEF(TNetBase* base, TResultatParCode** resultat = nullptr);

// The activation check alone over every link (its repairs as the options ask); true when it
// reported nothing.
bool VerifierActivationRelationsStructureMatiereMEF(TNetBase* base, TOptionsVerification* options);

}  // namespace brevanor
