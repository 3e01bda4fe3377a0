/*
 * Changes course attributes through the facade's orders and works out how the sessions of a father
 * course are printed. TypeImpressionParDefaut reads the current course and takes no number, so its
 * caller must make the father current first, as RecalculerImpressionDesPeres does with AllerA for
 * each father it walks through.
 */
#include "model/timetable/OperationsCoursAttributs.h"

#include <vector>

#include "model/courses/Cours.h"
#include "model/orders/TableGenre.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/NetBaseZoK.h"

namespace brevanor::operationscours {

namespace {

bool opAttrRessourcesDeGenre(TNetBase* base, std::uint32_t cours, std::uint8_t genre,
                             const TypeDomaineHebdomadaire& semaines) {
  return !TRelationCoursRessource::RelationsDuCoursDeGenreSurDomaine(base, cours, genre, semaines).empty();
}

}  // namespace

bool PersonnaliserPere(TEmploiDuTemps& edt) {
  TNetBase* base = edt.NetBase();
  const std::uint32_t courant = base != nullptr ? TCours::Courant(base) : 0;
  if (courant == 0) return false;
  return ModifierEnumUnCours1(edt, TCours::NumeroPere(base, courant), 5) == 0;
}

TypeEnsembleRaisonsRefus ModifierMatiere(TEmploiDuTemps& edt, std::uint32_t cours, std::uint32_t matiere,
                                         std::int32_t modalite) {
  return ModifierMatiereUnCours(edt, cours, matiere, modalite);
}

bool FilsSansPartie(TNetBase* base, std::uint32_t pere) {
  if (TCours::GetParente(base, pere) != PC_CoursPere) return true;
  // One child without a class part settles the answer. A father with no children skips the loop
  // and gives false, so TypeImpressionParDefaut answers 2 for it when it has a class or a group.
  for (std::uint32_t fils : TCours::GetCoursFils(base, pere))
    if (TRelationCoursRessource::RelationsDuCoursDeGenre(base, fils, GenrePartieDeClasse).empty()) return true;
  return false;
}

std::uint8_t TypeImpressionParDefaut(TNetBase* base) {
  const std::uint32_t cours = base != nullptr ? TCours::Courant(base) : 0;
  TypeCours article;
  if (cours == 0 || !TCours::Lire(base, cours, article) || article.Parente != PC_CoursPere) return 0;
  // Tested before the resources, so 3 wins even for a father with no class, group or class part on
  // its weeks.
  if (ProfesseursDuCoursTousNommes(base, cours)) return 3;
  const TypeDomaineHebdomadaire& semaines = article.DomainePotentiel;
  const bool classes = opAttrRessourcesDeGenre(base, cours, GenreClasse, semaines);
  const bool groupes = opAttrRessourcesDeGenre(base, cours, GenreGroupe, semaines);
  const bool parties = opAttrRessourcesDeGenre(base, cours, GenrePartieDeClasse, semaines);
  if (!classes && !groupes && !parties) return 1;
  if (!classes && !groupes) return 2;  // class parts only
  return FilsSansPartie(base, cours) ? 1 : 2;
}

void RecalculerImpressionDesPeres(TEmploiDuTemps& edt) {
  TNetBase* base = edt.NetBase();
  if (base == nullptr) return;
  (void)TCours::PourChaqueSelon(
      base, [](const TypeCours& c) { return c.Parente == PC_CoursPere; },
      [&](std::uint32_t pere) {
        const std::uint32_t un[1] = {pere};
        if (TCours::GetModeRepartitionReel(base, pere) == 1 && FilsSansPartie(base, pere))
          (void)ModifierEnumCours2(edt, un, 1);  // the set {0}; a refusal leaves the father as it was
        // The printing kind is computed for the current course, so the father is made current
        // here, wherever the order just above left the table.
        TNetGenre* table = TCours::Table(base);
        if (table == nullptr || !table->AllerA(pere)) return false;
        (void)ModifierEnumCours3(edt, un, TypeImpressionParDefaut(base));
        return false;
      });
}

}  // namespace brevanor::operationscours
