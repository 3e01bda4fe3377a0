// The selections of classes by a field of their record, and the texts of a few fields.
#include <string>
#include <vector>

#include "core/services/Qo.h"
#include "model/courses/Calendriers.h"
#include "model/courses/Classes.h"
#include "model/courses/ServicesClasses.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"

namespace brevanor {

// Common base of the single-field selections. It walks the table with PourChaque and hands the
// whole record to the filter, so a new selection needs just a predicate. The result keeps the
// order of the walk and is empty when nothing matches.
std::vector<std::uint32_t> TAccesClasses::ClassesSelon(TNetBase* base,
                                                       const std::function<bool(const TypeClasse&)>& filtre) {
  std::vector<std::uint32_t> classes;
  (void)PourChaque(base, [&](std::uint32_t c) {
    TypeClasse a;
    // The read comes first in the test: the filter must not judge a record that could not be
    // loaded.
    if (LireArticle(base, c, a) && filtre(a)) classes.push_back(c);
    return false;
  });
  return classes;
}

// Level 0 is a valid request and selects the classes for which ANiveau is false.
std::vector<std::uint32_t> TAccesClasses::ClassesDeNiveau(TNetBase* base, std::uint32_t niveau) {
  return ClassesSelon(base, [&](const TypeClasse& c) { return c.Niveau == niveau; });
}

std::vector<std::uint32_t> TAccesClasses::ClassesDeProfPrincipal(TNetBase* base, std::uint32_t professeur) {
  return ClassesSelon(base, [&](const TypeClasse& c) { return c.ProfPrincipal == professeur; });
}

std::vector<std::uint32_t> TAccesClasses::ClassesDeProfPrincipal2(TNetBase* base, std::uint32_t professeur) {
  return ClassesSelon(base, [&](const TypeClasse& c) { return c.ProfPrincipal2 == professeur; });
}

// Tests both teacher fields in one pass, so a class is listed once even if the same teacher holds
// both. Joining ClassesDeProfPrincipal and ClassesDeProfPrincipal2 would list such a class twice.
std::vector<std::uint32_t> TAccesClasses::ClassesDeProfPrincipaux(TNetBase* base, std::uint32_t professeur) {
  std::vector<std::uint32_t> classes;
  TNetGenre* t = Table(base);
  if (t == nullptr || t->Curseur() == nullptr) return classes;
  // The loop reads through the table's own cursor, so the position is guarded until the function
  // returns.
  const TPositionGardee garde(t);
  const std::uint32_t nombre = TypeQo::NombreArticles(t->Curseur());
  // Positions start at 1 and include the last: 3 articles give positions 1, 2 and 3, and an empty
  // table skips the loop.
  for (std::uint32_t p = 1; p <= nombre; ++p) {
    TypeClasse c;
    const std::uint32_t n = TypeQo::LireALaPosition(t->Curseur(), 3, p, &c);
    // A number of 0 means no article was read at this position, so its fields are not looked at.
    if (n != 0 && (c.ProfPrincipal == professeur || c.ProfPrincipal2 == professeur)) classes.push_back(n);
  }
  return classes;
}

std::vector<std::uint32_t> TAccesClasses::ClassesDeDivisionGEP(TNetBase* base, std::uint32_t division) {
  return ClassesSelon(base, [&](const TypeClasse& c) { return c.DivisionGEP == division; });
}

// Builds the full list and takes its size, so each count costs a walk of the table; keep the list
// if both are needed.
std::uint32_t TAccesClasses::NombreDeNiveau(TNetBase* base, std::uint32_t niveau) {
  return static_cast<std::uint32_t>(ClassesDeNiveau(base, niveau).size());
}

std::uint32_t TAccesClasses::NombreDeProfPrincipal(TNetBase* base, std::uint32_t professeur) {
  return static_cast<std::uint32_t>(ClassesDeProfPrincipal(base, professeur).size());
}

std::uint32_t TAccesClasses::NombreDeProfPrincipal2(TNetBase* base, std::uint32_t professeur) {
  return static_cast<std::uint32_t>(ClassesDeProfPrincipal2(base, professeur).size());
}

// 0 stands for a class that can't be read as well as for a recorded 0; call Existe first where the
// difference matters.
std::uint32_t TAccesClasses::GetEffectifSaisi(TNetBase* base, std::uint32_t classe) {
  TypeClasse c;
  return LireArticle(base, classe, c) ? c.Effectif : 0;
}

std::uint32_t TAccesClasses::GetNiveau(TNetBase* base, std::uint32_t classe) {
  TypeClasse c;
  return LireArticle(base, classe, c) ? c.Niveau : 0;
}

std::uint32_t TAccesClasses::GetEtablissement(TNetBase* base, std::uint32_t classe) {
  TypeClasse c;
  return LireArticle(base, classe, c) ? c.Etablissement : 0;
}

bool TAccesClasses::ANiveau(TNetBase* base, std::uint32_t classe) { return GetNiveau(base, classe) != 0; }

std::uint32_t TAccesClasses::ChercherParNomDivisionGEP(TNetBase* base, std::string_view nom) {
  TypeClasse cle;
  // The name sought goes through the same field and length as the stored ones, then is read back,
  // so both sides of the comparison have undergone the same conversion.
  EcrireTexteCourt(&cle.NomDivisionGEP, LongueurNomDivisionGEP, nom);
  const std::string cherche = LireTexteCourt(&cle.NomDivisionGEP);
  const std::vector<std::uint32_t> classes =
      ClassesSelon(base, [&](const TypeClasse& c) { return LireTexteCourt(&c.NomDivisionGEP) == cherche; });
  // Several classes may carry the same division name; the first in the order of the walk wins, and
  // 0 means none.
  return classes.empty() ? 0 : classes.front();
}

std::string TAccesClasses::NomsDeClasses(TNetBase* base, const std::vector<std::uint32_t>& classes,
                                         std::string_view separateur) {
  std::string noms;
  for (std::size_t i = 0; i < classes.size(); ++i) {
    // The separator goes before each name but the first: "6A" and "6B" with ", " give "6A, 6B".
    // Order and duplicates of the list are kept.
    if (i != 0) noms += separateur;
    noms += GetNom(base, classes[i]);
  }
  return noms;
}

std::vector<std::uint32_t> TAccesClasses::GetPartiesDeClasse(TNetBase* base, std::uint32_t classe) {
  IRessourcesClasses* classes = RessourcesClasses(base);
  // The parts come from the installed services, not from the class record. Without services, or
  // for a class that does not exist, the list is empty.
  return classes != nullptr && Existe(base, classe) ? classes->PartiesDeClasse(classe) : std::vector<std::uint32_t>{};
}

std::string TAccesClasses::TexteInfos(TNetBase* base, std::uint32_t classe) {
  TypeClasse c;
  return LireArticle(base, classe, c) ? LireTexteCourt(&c.Infos) : std::string();
}

std::string TAccesClasses::TexteCalendrier(TNetBase* base, std::uint32_t classe) {
  TypeClasse c;
  // The record holds just the calendar's number, which TCalendrier turns into a name; an
  // unreadable class gives an empty text without asking it.
  return LireArticle(base, classe, c) ? TCalendrier::GetNom(base, c.Calendrier) : std::string();
}

std::string TAccesClasses::TexteNomDivisionGEP(TNetBase* base, std::uint32_t classe) {
  TypeClasse c;
  return LireArticle(base, classe, c) ? LireTexteCourt(&c.NomDivisionGEP) : std::string();
}

}  // namespace brevanor
