#pragma once
// The subjects a replacement teacher may take ("RELATIONREMPLACANTMATIERE", module 115): one
// link per (teacher, subject), neither the empty teacher nor the empty subject. Deleting a
// teacher or a subject deletes its links; a merge carries a link over when both its ends were.
#include <cstdint>
#include <vector>

#include "model/orders/Genres.h"

namespace brevanor {

class TNetBase;
class TNetGenre;
class TResultatParCode;
struct TypeRelationCoursRessource;

struct TypeRelationRemplacantMatiere {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  std::uint32_t Remplacant = 0;
  std::uint32_t Matiere = 0;
  // Working fields: the references the creation's parameters give.
  std::uint32_t NumeroRemplacant = 0;
  std::uint32_t NumeroMatiere = 0;
};

inline constexpr std::uint32_t ModuleRelationRemplacantMatiere = 115;
extern const TGenreTable GenreRelationRemplacantMatiere;
void InitialiserRelationsRemplacantMatiere();

TNetGenre* TableRelationRemplacantMatiere(TNetBase* base);
// The link of the pair (0: none), its record, the links of a teacher (by subject) and of a
// subject (by teacher), every link.
std::uint32_t RelationRemplacantMatiere(TNetBase* base, std::uint32_t professeur, std::uint32_t matiere);
bool LireRelationRemplacantMatiere(TNetBase* base, std::uint32_t relation, TypeRelationRemplacantMatiere& sortie);
std::vector<std::uint32_t> RelationsDuRemplacant(TNetBase* base, std::uint32_t professeur);
std::vector<std::uint32_t> RelationsDeLaMatiere(TNetBase* base, std::uint32_t matiere);
std::vector<std::uint32_t> ToutesLesRelationsRemplacantMatiere(TNetBase* base);

// The procedures (true on success, the error in resultat; a creation leaves the link current).
bool CreerRelationRemplacantMatiere(TNetBase* base, std::uint32_t professeur, std::uint32_t matiere,
                                    TResultatParCode** resultat, std::uint8_t mode = 0);
bool CreerRelationRemplacantMatiereSurModele(TNetBase* base, const TypeRelationRemplacantMatiere& modele,
                                             TResultatParCode** resultat, std::uint8_t mode = 0);
bool SupprimerRelationRemplacantMatiere(TNetBase* base, std::uint32_t relation, TResultatParCode** resultat,
                                        std::uint8_t mode = 0);
bool SupprimerRelationsRemplacantMatiere(TNetBase* base, const std::vector<std::uint32_t>& relations,
                                         TResultatParCode** resultat, std::uint8_t mode = 0);

// The subject a course's relation teaches: the relation's own, else (none, or the empty subject)
// the course's subject given.
std::uint32_t MatiereDeLaRelation(TNetBase* base, const TypeRelationCoursRessource& relation,
                                  std::uint32_t matiereCours);

// The subjects the teacher teaches, each once in rising number: for each of the teacher's
// courses, the subject its relation gives the teacher, or the course's own when that one is
// none; the empty subject never.
std::vector<std::uint32_t> MatieresEnseigneesDuRemplacant(TNetBase* base, std::uint32_t professeur);
// A link for each subject the teacher teaches; a link already there is left as it is. False
// with the first other refusal in resultat.
bool CreerMatieresEnseigneesDuRemplacant(TNetBase* base, std::uint32_t professeur, TResultatParCode** resultat,
                                         std::uint8_t mode = 0);

}  // namespace brevanor
