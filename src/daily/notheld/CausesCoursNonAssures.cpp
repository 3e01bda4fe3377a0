// The causes and issues of courses not held: statuses, labels and names.
#include "daily/notheld/CausesCoursNonAssures.h"

#include <array>

#include "core/objects/Traduction.h"
#include "model/absences/Absences.h"
#include "model/absences/MotifsAbsence.h"
#include "model/courses/Classes.h"
#include "model/courses/Professeurs.h"
#include "model/reference/classparts/PartiesDeClasse.h"

namespace brevanor {

namespace {

// The position is the status value, so reordering the rows would relabel existing statuses. Row 0
// must stay the manual one: Statut answers 0 for a manual cause and Libelle asks for that row.
constexpr std::array<TChaineDeRessource, 5> cnaStatuts{{
    {"Type_CauseCoursNonAssures_RS_Manuel", "Manuel"},
    {"Type_CauseCoursNonAssures_RS_Administratif", "Administratif"},
    {"Type_CauseCoursNonAssures_RS_Personnel", "Personnel"},
    {"Type_CauseCoursNonAssures_RS_Accompagnateur", "Accompagnateur"},
    {"Type_CauseCoursNonAssures_RS_Classe", "Classe"},
}};

// Indexed by the issue's genre, from 0 for a cancellation to 10 for another modification; a new
// issue goes at the end to keep the others in place.
constexpr std::array<TChaineDeRessource, 11> cnaIssues{{
    {"Type_IssueCoursNonAssures_RS_Annulation", "Annulation"},
    {"Type_IssueCoursNonAssures_RS_Remplacement", "Remplacement"},
    {"Type_IssueCoursNonAssures_RS_Horaire", "Changement d'horaire"},
    {"Type_IssueCoursNonAssures_RS_Duree", "Changement de durée"},
    {"Type_IssueCoursNonAssures_RS_Matiere", "Changement de matière"},
    {"Type_IssueCoursNonAssures_RS_Classe", "Changement de classe"},
    {"Type_IssueCoursNonAssures_RS_Salle", "Changement de salle"},
    {"Type_IssueCoursNonAssures_RS_Permanence", "Permanence"},
    {"Type_IssueCoursNonAssures_RS_Maintenu", "Cours maintenu"},
    {"Type_IssueCoursNonAssures_RS_Prof", "Changement de professeur"},
    {"Type_IssueCoursNonAssures_RS_AutreModif", "Autre modification"},
}};

}  // namespace

std::uint8_t TMotifCoursNonAssures::Statut(TNetBase* base, std::int32_t motif, std::uint8_t genre) {
  // A manual cause carries a marker instead of a motif, so it is answered before the cast to an
  // unsigned number and the lookup.
  if (motif == MotifCauseManuelle) return 0;
  return StatutMotifPourGenre(base, static_cast<std::uint32_t>(motif), genre);
}

std::uint32_t TMotifCoursNonAssures::Couleur(TNetBase* base, std::int32_t motif) {
  // The existence test comes first, so the colour is read only for a motif that is there;
  // otherwise the answer is 0.
  if (motif == MotifCauseManuelle || !MotifAbsenceExiste(base, static_cast<std::uint32_t>(motif))) return 0;
  return CouleurMotifAbsence(base, static_cast<std::uint32_t>(motif));
}

std::string TStatutCoursNonAssures::Libelle(std::uint8_t statut) {
  // A status beyond the table, such as 5, gives an empty text.
  return statut < cnaStatuts.size() ? TexteRessource(cnaStatuts[statut]) : std::string();
}

std::string LibelleIssueCoursNonAssure(std::uint8_t genre) {
  return genre < cnaIssues.size() ? TexteRessource(cnaIssues[genre]) : std::string();
}

std::uint8_t TypeCauseCoursNonAssure::Statut(TNetBase* base) const {
  return TMotifCoursNonAssures::Statut(base, Motif, Genre);
}

std::uint32_t TypeCauseCoursNonAssure::Couleur(TNetBase* base) const {
  return TMotifCoursNonAssures::Couleur(base, Motif);
}

bool TypeCauseCoursNonAssure::ConcerneRessource(TNetBase* base, std::uint8_t genre, std::uint32_t ressource) const {
  if (EstRessource(genre, ressource)) return true;
  // A cause on a whole class also concerns its parts: recorded on class 12, it concerns part 40
  // when GetClasse answers 12 for 40. This test does not work the other way, from a part to its
  // class.
  return genre == GA_AbsPartie && Genre == GA_AbsClasse &&
         TAccesPartiesDeClasse::GetClasse(base, ressource) == Ressource;
}

std::string TypeCauseCoursNonAssure::Libelle(TNetBase* base) const {
  // Status 0 covers the manual cause and also a motif whose status for this Genre is 0; both show
  // the manual label and the motif's own label is not read.
  if (Statut(base) != 0) return LibelleMotifAbsence(base, static_cast<std::uint32_t>(Motif));
  return TStatutCoursNonAssures::Libelle(0);
}

std::string TypeCauseCoursNonAssure::NomRessource(TNetBase* base, std::int32_t formatProfesseur,
                                                  std::int32_t formatPartie) const {
  // This value gives an empty name whatever the Genre, before any lookup. Below, each format
  // serves one genre only, and a class name uses neither.
  if (Ressource == 0xFFFFFFFFu) return {};
  switch (Genre) {
    case GA_AbsProfesseur:
      return TAccesProfesseurs::GetNomFormate(base, Ressource, formatProfesseur);
    case GA_AbsClasse:
      return TAccesClasses::GetNom(base, Ressource);
    case GA_AbsPartie:
      return TAccesPartiesDeClasse::GetNomPourListe(base, Ressource, formatPartie, false, false);
    default:
      return {};
  }
}

}  // namespace brevanor
