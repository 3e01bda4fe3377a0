// The replacement queries of the substitution courses.
#include <algorithm>

#include "core/services/Qo.h"
#include "model/courses/Cours.h"
#include "model/orders/TableGenre.h"
#include "model/timetable/ServicesEmploiDuTemps.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/weeks/EmploiDuTempsParSemaine.h"
#include "model/timetable/weeks/ServicesSubstituts.h"
#include "model/timetable/weeks/Substituts.h"

namespace brevanor {

namespace {

// Gives the distinct teachers in ascending order. The sort must come first, since std::unique only
// drops neighbouring equals; without both steps a teacher with two relations to the course would
// count twice in the size comparison of EstRemplacantDans.
std::vector<std::uint32_t> requetesProfs(TNetBase* base, std::uint32_t cours, const TypeDomaineHebdomadaire& domaine) {
  std::vector<std::uint32_t> p = TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(base, cours, GenreProfesseur, domaine);
  std::sort(p.begin(), p.end());
  p.erase(std::unique(p.begin(), p.end()), p.end());
  return p;
}

bool requetesContient(const std::vector<std::uint32_t>& v, std::uint32_t x) {
  return std::find(v.begin(), v.end(), x) != v.end();
}

}  // namespace

// Asks the teacher's own relation to the course first, then the course itself. A relation with
// subject 0, or with the empty subject when the reference service is present, falls through to the
// course's subject; 0 comes back when the course cannot be read.
std::uint32_t TSubstituts::MatiereDuRemplacant(TEmploiDuTempsParSemaine& edt, std::uint32_t professeur,
                                               std::uint32_t cours) {
  TNetBase* base = edt.Base();
  IReferencesEmploiDuTemps* refs = ServicesEmploiDuTemps(edt.Contexte(), edt.GetNumeroBase()).References;
  const std::uint32_t relation = TRelationCoursRessource::NumeroRelation(base, cours, GenreProfesseur, professeur);
  if (relation != 0) {
    const std::uint32_t m = TRelationCoursRessource::GetNumeroMatiere(base, relation);
    if (m != 0 && (refs == nullptr || m != refs->MatiereVide())) return m;
  }
  TypeCours c;
  return TCours::Lire(base, cours, c) ? c.Matiere : 0;
}

bool TSubstituts::SubstitutDeborde(TEmploiDuTempsParSemaine& edt, std::uint32_t substitut) {
  TNetBase* base = edt.Base();
  TypeCours s, n;
  if (!TCours::Lire(base, substitut, s) || !TCours::Lire(base, CoursNormal(edt, substitut), n)) return false;
  // Any difference of domain is enough, whatever the times. Otherwise the slots are compared,
  // summed in 64 bits so that place plus duration cannot wrap: a normal course at 10 lasting 4
  // ends at 14, so a substitute at 12 lasting 3 ends at 15 and goes beyond it.
  return !(s.DomaineCours == n.DomaineCours) || s.Place < n.Place ||
         static_cast<std::uint64_t>(s.Place) + s.Duree > static_cast<std::uint64_t>(n.Place) + n.Duree;
}

std::vector<std::uint32_t> TSubstituts::ProfesseursAjoutes(TEmploiDuTempsParSemaine& edt, std::uint32_t substitut,
                                                           const TypeDomaineHebdomadaire& domaine) {
  TNetBase* base = edt.Base();
  ILiensSubstitut* liens = ServicesSubstituts(edt.Contexte(), edt.GetNumeroBase()).Liens;
  const std::uint32_t normal = CoursNormal(edt, substitut);
  // The normal course is read over the weeks of the link, the substitute over the caller's domain.
  // Without a normal course or a link service this list is empty, and all the substitute's
  // teachers then count as added.
  const std::vector<std::uint32_t> normaux =
      normal != 0 && liens != nullptr ? requetesProfs(base, normal, liens->DomaineDuLien(substitut))
                                      : std::vector<std::uint32_t>{};
  std::vector<std::uint32_t> ajoutes;
  for (std::uint32_t p : requetesProfs(base, substitut, domaine))
    if (!requetesContient(normaux, p)) ajoutes.push_back(p);
  return ajoutes;
}

bool TSubstituts::EstRemplacantDans(TEmploiDuTempsParSemaine& edt, std::uint32_t professeur, std::uint32_t substitut,
                                    std::uint8_t mode, const TypeDomaineHebdomadaire& domaine) {
  TNetBase* base = edt.Base();
  ILiensSubstitut* liens = ServicesSubstituts(edt.Contexte(), edt.GetNumeroBase()).Liens;
  const std::uint32_t normal = CoursNormal(edt, substitut);
  if (normal == 0 || liens == nullptr) return false;
  const TypeDomaineHebdomadaire semainesLien = liens->DomaineDuLien(substitut);
  const std::vector<std::uint32_t> profsN = requetesProfs(base, normal, semainesLien);
  const std::vector<std::uint32_t> profsS = requetesProfs(base, substitut, domaine);
  // Mode 2 accepts a one-for-one exchange only. With normal teachers {4, 7}, a substitute with {4,
  // 9} passes (same size, 9 new), while {8, 9} fails with two new ones and {4, 7, 9} fails on
  // size.
  if (mode == 2) {
    const auto nouveaux = std::count_if(profsS.begin(), profsS.end(), [&](std::uint32_t p) { return !requetesContient(profsN, p); });
    if (profsS.size() != profsN.size() || nouveaux != 1) return false;
  }
  const std::uint8_t classes = (1u << GenreClasse) | (1u << GenrePartieDeClasse);
  if (!TRelationCoursRessource::CoursPartagentRessource(base, substitut, normal, classes, domaine)) return false;
  // Being absent from the normal course is enough here: the teacher's presence on the substitute
  // is not checked, so the caller must ensure it. CoursRemplacesPar does, as it starts from the
  // teacher's own relations over the same domain.
  if (!requetesContient(profsN, professeur)) return true;
  // A teacher of the normal course counts in mode 1 alone, when still on a substitute that goes
  // beyond the normal course.
  return mode == 1 && SubstitutDeborde(edt, substitut) && requetesContient(profsS, professeur);
}

std::vector<std::uint32_t> TSubstituts::CoursRemplacesPar(TEmploiDuTempsParSemaine& edt, std::uint32_t professeur,
                                                          const TypeDomaineHebdomadaire& domaine, std::uint8_t mode) {
  TNetBase* base = edt.Base();
  std::vector<std::uint32_t> cours;
  for (std::uint32_t r : TRelationCoursRessource::RelationsDeRessourceSurDomaine(base, GenreProfesseur, professeur, domaine)) {
    const std::uint32_t c = TRelationCoursRessource::GetNumeroCours(base, r);
    // Several relations can lead to the same course, so one already kept is passed over before the
    // costlier test.
    if (!EstSubstitut(TCours::GetStatut(base, c)) || requetesContient(cours, c)) continue;
    if (EstRemplacantDans(edt, professeur, c, mode, domaine)) cours.push_back(c);
  }
  return cours;
}

void TSubstituts::SupprimerRelationsTemporairesDeGenre(TEmploiDuTempsParSemaine& edt, std::uint32_t travail,
                                                       std::uint8_t genre) {
  TNetBase* base = edt.Base();
  TNetGenre* relations = TRelationCoursRessource::Table(base);
  if (relations == nullptr || relations->Curseur() == nullptr) return;
  // The identifier is tested through its sign: one with the top bit set, such as 0x80000001, reads
  // as negative and marks the relation to delete. The others stay.
  for (std::uint32_t r : TRelationCoursRessource::RelationsDuCoursDeGenre(base, travail, genre))
    if (static_cast<std::int32_t>(TRelationCoursRessource::GetIdent(base, r)) < 0)
      (void)TypeQo::Supprimer(relations->Curseur(), r);  // a temporary record: never journaled
}

}  // namespace brevanor
