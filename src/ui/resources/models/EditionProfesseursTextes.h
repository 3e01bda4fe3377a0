#pragma once
// What the teacher list's editing actions ask and report: the composed refusal of a teacher
// deletion (one template per count of reasons, each reference kind adding its reason), the
// multi-deletion record with its translated texts, the question put before deleting the
// teachers left and the report on those the deletion order kept. Plain functions of counts,
// names and kinds; the keys go through the translation given.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/resources/courses/models/QuestionsActions.h"

namespace brevanor {

// The reference kinds that refuse a teacher's deletion: the empty teacher, its courses, its
// class councils, its meetings (bit k of the set is kind k, kinds 0 to 32).
inline constexpr std::uint8_t RefProfesseurVide = 0, RefProfesseurCours = 10, RefProfesseurConseils = 11,
                              RefProfesseurServiceRepartition = 20, RefProfesseurRencontres = 22;
using TReferencesProfesseur = std::uint64_t;
inline constexpr TReferencesProfesseur MasqueRefusSuppressionProfesseur =
    (1ull << RefProfesseurVide) | (1ull << RefProfesseurCours) | (1ull << RefProfesseurConseils) |
    (1ull << RefProfesseurRencontres);

// The reason a kind adds to a refusal (translated; empty for a kind without one).
std::string RaisonRefusProfesseur(std::uint8_t genre, const TTraductionAction& tr);
// The refusal composed from the three template keys (translated, then formatted with the
// arguments: a name for "_S", counts for "_D" and "_DD") and the reasons of the kinds of the set,
// in increasing kind order.
std::string RefusComposeProfesseurs(const std::array<const char*, 3>& cles, TReferencesProfesseur references,
                                    const std::string& nom, std::int64_t compte1, std::int64_t compte2,
                                    const TTraductionAction& tr);
// The refusal of one teacher's deletion, with its name.
std::string RefusSuppressionUnProfesseur(const std::string& nom, TReferencesProfesseur references,
                                         const TTraductionAction& tr);

// The multi-deletion of teachers: the numbers, the confirmation, the refusal text, then the
// title, the confirmations (one teacher, several, the others) and the errors (one, several).
struct TypeMultiEditionListeProfesseurs {
  std::vector<std::uint32_t> Professeurs;
  std::uint8_t Confirme = 0;
  std::string Refus;
  std::string Titre, ConfirmationUn, ConfirmationPlusieurs, ConfirmationAutres, ErreurUn, ErreurPlusieurs;
};
// The record's translated texts.
void InitialiserTextesMultiEdition(TypeMultiEditionListeProfesseurs& m, const TTraductionAction& tr);

// The refusal text of a multi-deletion: empty when none was refused; one refused named; several
// refused counted against all asked while some remain; several and none remaining.
std::string RefusSuppressionProfesseurs(std::uint32_t refuses, std::uint32_t restants, const std::string& nomRefuse,
                                        TReferencesProfesseur references, const TTraductionAction& tr);
// With no teacher left: the refusal as a notice titled by the record's title (always shown;
// nothing to say when the refusal is empty). Otherwise the Yes/No question, always put: the
// refusal, a line break, then the confirmation for the one teacher left (named), for the others
// (counted) after a refusal, else for the several teachers (counted).
TQuestionAction QuestionSuppressionProfesseurs(const TypeMultiEditionListeProfesseurs& m, const std::string& nomUnique);
// The report on the teachers the order kept: the one-teacher error with its name, else the
// several-teachers error with their count.
TQuestionAction AvisErreurSuppressionProfesseurs(const TypeMultiEditionListeProfesseurs& m,
                                                 const std::string& nomUnique);

// The choices of the maximum of extra hours: row r (from 1) stands for (r - 1) x 30 minutes.
inline constexpr std::int32_t NombreChoixMaxHeuresServices = 21;
// The row's maximum in minutes; -1 outside the rows.
std::int32_t MinutesChoixMaxHeuresServices(std::int32_t ligne);
// The hours of the first period typed in the cell: at most 3 digits, empty read as 0; false
// when the text is not such a number.
bool LireHeuresPremierePeriode(const std::string& texte, std::uint32_t& heures);

}  // namespace brevanor
