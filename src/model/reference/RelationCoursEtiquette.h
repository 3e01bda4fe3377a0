#pragma once
// Course-label relations ("RELATIONCOURSETIQUETTE", module 158): one course label on one
// course for one week, at most once per (course, label, week). The checks remove a relation
// whose course or label is missing, or whose week is not one the course was replaced or
// cancelled on (a week above 55 is never one). AffecterEtiquetteCours replaces the label
// a course carries on a week, one transaction: when the new label cannot be put, the old
// one stays.
#include <cstdint>
#include <functional>
#include <vector>

#include "model/orders/Genres.h"

namespace brevanor {

class TNetBase;
class TNetGenre;
class TResultatParCode;
struct ILiensSubstitut;

struct TypeRelationCoursEtiquette {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  std::uint32_t NumeroCours = 0;
  std::uint32_t NumeroEtiquette = 0;
  std::uint32_t Semaine = 0;
};
static_assert(sizeof(TypeRelationCoursEtiquette) == 20);

inline constexpr std::uint32_t ModuleRelationCoursEtiquette = 158;
extern const TGenreTable GenreRelationCoursEtiquette;  // "RELATIONCOURSETIQUETTE"

TNetGenre* TableRelationCoursEtiquette(TNetBase* base);

// Lookups (the table's position kept): the relation of (course, label, week) and the first
// relation of the course on the week (0: none).
std::uint32_t ExisteRelationCoursEtiquette(TNetBase* base, std::uint32_t cours, std::uint32_t etiquette,
                                           std::uint32_t semaine);
std::uint32_t ChercherRelationCoursSemaine(TNetBase* base, std::uint32_t cours, std::uint32_t semaine);
bool LireRelationCoursEtiquette(TNetBase* base, std::uint32_t relation, TypeRelationCoursEtiquette& sortie);
// The relations of a course (by label, then week) and of a label (by course, then week).
std::vector<std::uint32_t> RelationsDuCours(TNetBase* base, std::uint32_t cours);
std::vector<std::uint32_t> RelationsDeEtiquette(TNetBase* base, std::uint32_t etiquette);
// Visits a snapshot of those relations (one deleted meanwhile is passed), each with its label
// current in the label table (the course's walk) or its course current in the course table
// (the label's walk), that table's position given back at the end; stops at the first
// non-zero answer and returns it.
std::int32_t ParcourirRelationsDuCours(TNetBase* base, std::uint32_t cours,
                                       const std::function<std::int32_t(std::uint32_t relation)>& routine);
std::int32_t ParcourirRelationsDeEtiquette(TNetBase* base, std::uint32_t etiquette,
                                           const std::function<std::int32_t(std::uint32_t relation)>& routine);
// The same over the label table's current label (none: 0, no call).
std::int32_t ParcourirRelationsDeEtiquetteCourante(TNetBase* base,
                                                   const std::function<std::int32_t(std::uint32_t relation)>& routine);
// Whether a label may stand on that week of a course of that status: a replacement,
// cancelled or study-hall course on its link's weeks, an ordinary course on the weeks of
// its substitution links or of its cancellations, any other course on any week; a week
// above 55 never matches.
bool SemaineEtiquetteAdmise(ILiensSubstitut& liens, std::uint32_t cours, std::uint8_t statut, std::uint32_t semaine);

// Procedures of the windows (true on success; an error into resultat). A created relation
// becomes current.
bool CreerRelationCoursEtiquetteSurModele(TNetBase* base, const TypeRelationCoursEtiquette& modele,
                                          TResultatParCode** resultat, std::uint8_t mode = 0);
bool CreerRelationCoursEtiquette(TNetBase* base, std::uint32_t cours, std::uint32_t etiquette, std::uint32_t semaine,
                                 TResultatParCode** resultat, std::uint8_t mode = 0);
// On relation N: (158, 3, N) when it does not exist.
bool SupprimerRelationCoursEtiquette(TNetBase* base, std::uint32_t relation, bool forcer, TResultatParCode** resultat,
                                     std::uint8_t mode = 0);
// The course's relation on the week (if any) deleted, then the new one created, with the
// mode given; one order, so a failed creation leaves the old label. True when created.
bool AffecterEtiquetteCours(TNetBase* base, std::uint32_t cours, std::uint32_t etiquette, std::uint32_t semaine,
                            TResultatParCode** resultat, std::uint8_t mode = 0);

void InitialiserRelationCoursEtiquette();

}  // namespace brevanor
