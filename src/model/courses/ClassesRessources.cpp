/*
 * Puts a link at the head of a base's chain of class services: calls that carry genre 2 are
 * answered through TAccesClasses, and calls with another genre go on to Suivant. The link is owned
 * by a per-base state in the context, while the services hold a plain pointer to it. Installing
 * must therefore fill the state before publishing the pointer, and removing must unhook the
 * pointer before the state is dropped. Reading and moving the current class both work on the
 * shared class table.
 */
#include "model/courses/ClassesRessources.h"

#include <map>
#include <memory>

#include "containers/ArraysValeurs.h"
#include "core/services/Qo.h"
#include "model/courses/Classes.h"
#include "model/courses/RelaisRessourcesClasses.h"
#include "model/courses/ServicesClasses.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {

constexpr std::uint8_t clrGenre = 2;

class TClassesDuGenre : public TRelaisRessourcesClasses {
 public:
  TClassesDuGenre(TNetBase* base, IRessourcesClasses* suivant) : TRelaisRessourcesClasses(suivant), Base(base) {}

  // The empty class has an article in the table yet counts as not existing here, so callers can't
  // take it for a real class.
  bool Existe(std::uint8_t genre, std::uint32_t numero) override {
    if (genre == clrGenre) return TAccesClasses::Existe(Base, numero) && numero != TAccesClasses::NumeroVide(Base);
    return Suivant != nullptr && Suivant->Existe(genre, numero);
  }
  std::string Nom(std::uint8_t genre, std::uint32_t numero, std::int32_t format) override {
    if (genre == clrGenre) return TAccesClasses::GetNom(Base, numero);
    return Suivant != nullptr ? Suivant->Nom(genre, numero, format) : std::string();
  }
  std::uint32_t Effectif(std::uint8_t genre, std::uint32_t numero) override {
    if (genre == clrGenre) return TAccesClasses::GetEffectif(Base, numero);
    return Suivant != nullptr ? Suivant->Effectif(genre, numero) : 0;
  }
  std::uint32_t Calendrier(std::uint8_t genre, std::uint32_t numero) override {
    if (genre == clrGenre) {
      // A failed read gives 0, the same answer as a class whose Calendrier is 0.
      TypeClasse c;
      return TAccesClasses::LireArticle(Base, numero, c) ? c.Calendrier : 0;
    }
    return Suivant != nullptr ? Suivant->Calendrier(genre, numero) : 0;
  }
  std::uint32_t NumeroVide(std::uint8_t genre) override {
    if (genre == clrGenre) return TAccesClasses::NumeroVide(Base);
    return Suivant != nullptr ? Suivant->NumeroVide(genre) : 0;
  }
  std::vector<std::uint32_t> ListeRessources(std::uint8_t genre) override {
    if (genre != clrGenre) return Suivant != nullptr ? Suivant->ListeRessources(genre) : std::vector<std::uint32_t>{};
    const std::uint32_t vide = TAccesClasses::NumeroVide(Base);
    // Classes come in the order PourChaque visits them; the callback returns false throughout so
    // that the walk goes on to the end.
    std::vector<std::uint32_t> classes;
    (void)TAccesClasses::PourChaque(Base, [&](std::uint32_t c) {
      if (c != vide) classes.push_back(c);
      return false;
    });
    return classes;
  }
  std::uint32_t NumeroCourant(std::uint8_t genre) override {
    if (genre == clrGenre) {
      TNetGenre* t = TAccesClasses::Table(Base);
      // A table without a cursor has no current article, hence 0 rather than a read through a null
      // pointer.
      return t != nullptr && t->Curseur() != nullptr ? TypeQo::ArticleCourant(t->Curseur()) : 0;
    }
    return Suivant != nullptr ? Suivant->NumeroCourant(genre) : 0;
  }
  TResultat* ModifierCalendrierClasses(const std::vector<std::uint32_t>& classes, std::uint32_t calendrier,
                                       std::uint8_t mode) override {
    auto tableau = CreerPossede<TArrayOfNumero>();
    for (std::uint32_t c : classes) (void)tableau->Ajouter(c);  // the rank is not needed
    // Stays null unless the modification below sets it, so a null return means that no failure was
    // reported.
    TResultatParCode* r = nullptr;
    TNetGenre* t = TAccesClasses::Table(Base);
    if (t == nullptr) return Creer<TResultatParCode>(ModuleClasse, 4, NumeroAucun);
    // Declared before the modification so that it lives until the return and covers the table's
    // position during the whole change.
    const TPositionGardee garde(t);
    (void)ModifierCalendrierTableauClasses(t, *tableau, calendrier, &r, mode);
    return r;
  }
  std::uint32_t ClasseDeDivisionGEP(std::uint32_t division) override {
    // Division 0 must be turned away first: the walk would otherwise match a class whose
    // DivisionGEP is 0, that is, one with no division.
    if (division == 0) return 0;
    std::uint32_t trouvee = 0;
    (void)TAccesClasses::PourChaque(Base, [&](std::uint32_t c) {
      TypeClasse a;
      if (TAccesClasses::LireArticle(Base, c, a) && a.DivisionGEP == division) trouvee = c;
      // Returning true once a class is found ends the walk. With classes 4 and 9 both on division
      // 7, visited in that order, the answer is 4.
      return trouvee != 0;
    });
    return trouvee;
  }
  bool PositionnerCourant(std::uint8_t genre, std::uint32_t numero) override {
    if (genre == clrGenre) {
      TNetGenre* t = TAccesClasses::Table(Base);
      return t != nullptr && t->AllerA(numero);
    }
    return Suivant != nullptr && Suivant->PositionnerCourant(genre, numero);
  }

  // Not owned; InstallerClassesDuGenre refreshes it when the link is already in front.
  TNetBase* Base;
};

using TClassesDuGenreEtat = TEtatsParBase<std::unique_ptr<TClassesDuGenre>>;
// Its address is the key of the state in the context; the value is not read.
const char classesDuGenreCle = 0;


}  // namespace

IRessourcesClasses* InstallerClassesDuGenre(TNetBase* base) {
  if (base == nullptr || base->Contexte() == nullptr) return nullptr;
  TServicesClasses& s = ServicesClasses(*base->Contexte(), base->GetNumero());
  auto& lien = TClassesDuGenreEtat::Obtenir(*base->Contexte(), &classesDuGenreCle, base->GetNumero());
  // Already in front: a second link would take the first as its Suivant, and the assignment that
  // stores it would destroy that first link. Changing Base is enough.
  if (lien != nullptr && s.Classes == lien.get()) {
    lien->Base = base;
    return s.Classes;
  }
  lien = std::make_unique<TClassesDuGenre>(base, s.Classes);
  s.Classes = lien.get();
  return s.Classes;
}

void RetirerClassesDuGenre(TNetBase* base) {
  if (base == nullptr || base->Contexte() == nullptr) return;
  TServicesClasses& s = ServicesClasses(*base->Contexte(), base->GetNumero());
  auto* lien = TClassesDuGenreEtat::Trouver(*base->Contexte(), &classesDuGenreCle, base->GetNumero());
  if (lien == nullptr || *lien == nullptr || s.Classes != lien->get()) return;
  // Must come before Retirer, which drops the state owning the link: Suivant is read from that
  // link, and s.Classes must no longer point to it.
  s.Classes = (*lien)->Suivant;
  TClassesDuGenreEtat::Retirer(*base->Contexte(), &classesDuGenreCle, base->GetNumero());
}

}  // namespace brevanor
