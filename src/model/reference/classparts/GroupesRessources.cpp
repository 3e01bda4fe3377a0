/*
 * Puts a link at the head of a base's chain of class resources, so that questions about groups are
 * answered from the group table and those about another kind go on to the link below. Installing
 * stores the link in a per-base state that owns it and points the shared Classes service at it;
 * removing gives the service back the former head. A method that forwards answers false, 0 or an
 * empty value when there is no link below.
 */
#include "model/reference/classparts/GroupesRessources.h"

#include <algorithm>
#include <map>
#include <memory>

#include "core/services/Qo.h"
#include "model/courses/Effectifs.h"
#include "model/courses/RelaisRessourcesClasses.h"
#include "model/courses/ServicesClasses.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/classparts/Groupes.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {

constexpr std::uint8_t grrGenre = 1;

class TGroupesDuGenre : public TRelaisRessourcesClasses {
 public:
  TGroupesDuGenre(TNetBase* base, IRessourcesClasses* suivant) : TRelaisRessourcesClasses(suivant), Base(base) {}

  bool Existe(std::uint8_t genre, std::uint32_t numero) override {
    // The empty group has a record but does not count as a resource here, just as ListeRessources
    // leaves it out.
    if (genre == grrGenre) return TAccesGroupes::Existe(Base, numero) && !TAccesGroupes::EstVide(Base, numero);
    return Suivant != nullptr && Suivant->Existe(genre, numero);
  }
  std::vector<std::uint32_t> Groupes() override { return ListeRessources(grrGenre); }
  std::string Nom(std::uint8_t genre, std::uint32_t numero, std::int32_t format) override {
    if (genre == grrGenre) return TAccesGroupes::GetNom(Base, numero);
    return Suivant != nullptr ? Suivant->Nom(genre, numero, format) : std::string();
  }
  std::uint32_t Effectif(std::uint8_t genre, std::uint32_t numero) override {
    // A head count entered, else the computed one of the head-count cache.
    if (genre == grrGenre) {
      TypeGroupe g;
      if (!TAccesGroupes::LireArticle(Base, numero, g)) return 0;
      // A stored 0 means nothing was entered: a record holding 24 gives 24, one holding 0 gives
      // the computed count, and an unreadable record has already given 0.
      return g.Effectif != 0 ? g.Effectif : EffectifCalcule(Base, grrGenre, numero);
    }
    return Suivant != nullptr ? Suivant->Effectif(genre, numero) : 0;
  }
  TResultat* MettreAJourContratGroupe(std::uint32_t groupe, std::uint8_t mode) override {
    // Stays null unless the update hands back a result. The call below needs its full
    // qualification, since the bare name would find this method itself.
    TResultatParCode* r = nullptr;
    (void)::brevanor::MettreAJourContratGroupe(Base, groupe, &r, mode);
    return r;
  }
  std::uint32_t NumeroVide(std::uint8_t genre) override {
    if (genre == grrGenre) return TAccesGroupes::NumeroVide(Base);
    return Suivant != nullptr ? Suivant->NumeroVide(genre) : 0;
  }
  std::vector<std::uint32_t> ListeRessources(std::uint8_t genre) override {
    if (genre != grrGenre) return Suivant != nullptr ? Suivant->ListeRessources(genre) : std::vector<std::uint32_t>{};
    const std::uint32_t vide = TAccesGroupes::NumeroVide(Base);
    std::vector<std::uint32_t> groupes;
    (void)TAccesGroupes::PourChaque(Base, 1, [&](std::uint32_t g) {
      if (g != vide) groupes.push_back(g);
      return false;
    });
    std::sort(groupes.begin(), groupes.end());
    return groupes;
  }
  std::uint32_t NumeroCourant(std::uint8_t genre) override {
    if (genre == grrGenre) {
      TNetGenre* t = TAccesGroupes::Table(Base);
      return t != nullptr && t->Curseur() != nullptr ? TypeQo::ArticleCourant(t->Curseur()) : 0;
    }
    return Suivant != nullptr ? Suivant->NumeroCourant(genre) : 0;
  }
  bool PositionnerCourant(std::uint8_t genre, std::uint32_t numero) override {
    if (genre == grrGenre) {
      TNetGenre* t = TAccesGroupes::Table(Base);
      return t != nullptr && t->AllerA(numero);
    }
    return Suivant != nullptr && Suivant->PositionnerCourant(genre, numero);
  }

  TNetBase* Base;
};

using TGroupesDuGenreEtat = TEtatsParBase<std::unique_ptr<TGroupesDuGenre>>;
// Its address is the key of the per-base state; the value is not read.
const char groupesDuGenreCle = 0;


}  // namespace

IRessourcesClasses* InstallerGroupesDuGenre(TNetBase* base) {
  if (base == nullptr || base->Contexte() == nullptr) return nullptr;
  TServicesClasses& s = ServicesClasses(*base->Contexte(), base->GetNumero());
  auto& lien = TGroupesDuGenreEtat::Obtenir(*base->Contexte(), &groupesDuGenreCle, base->GetNumero());
  // Installing again while the link is still the head only refreshes its base. Building a second
  // one would take as successor the very link that the assignment to lien destroys.
  if (lien != nullptr && s.Classes == lien.get()) {
    lien->Base = base;
    return s.Classes;
  }
  lien = std::make_unique<TGroupesDuGenre>(base, s.Classes);
  s.Classes = lien.get();
  return s.Classes;
}

void RetirerGroupesDuGenre(TNetBase* base) {
  if (base == nullptr || base->Contexte() == nullptr) return;
  TServicesClasses& s = ServicesClasses(*base->Contexte(), base->GetNumero());
  auto* lien = TGroupesDuGenreEtat::Trouver(*base->Contexte(), &groupesDuGenreCle, base->GetNumero());
  // Only a link that is still the head can be unhooked; otherwise chain and state stay as they
  // are.
  if (lien == nullptr || *lien == nullptr || s.Classes != lien->get()) return;
  // The successor is read before the state is dropped, since the state owns the link.
  s.Classes = (*lien)->Suivant;
  TGroupesDuGenreEtat::Retirer(*base->Contexte(), &groupesDuGenreCle, base->GetNumero());
}

}  // namespace brevanor
