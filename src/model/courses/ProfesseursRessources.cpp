/*
 * Answers the class services for genre 0 from the teacher table and relays the other genres to the
 * services found at installation. The services form a chain headed by s.Classes:
 * InstallerProfesseursDuGenre puts a link at the head with the former head as its Suivant, and
 * RetirerProfesseursDuGenre undoes that. The state kept per base number in the context owns the
 * link, while the chain holds a bare pointer, so the head must be put back before that state is
 * dropped.
 */
#include "model/courses/ProfesseursRessources.h"

#include <map>
#include <memory>

#include "core/services/Qo.h"
#include "model/courses/Professeurs.h"
#include "model/courses/RelaisRessourcesClasses.h"
#include "model/orders/TableGenre.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {

constexpr std::uint8_t pfrGenre = 0;

// The reads of genre 0 from the teacher table; the others passed on.
class TProfesseursDuGenre : public TRelaisRessourcesClasses {
 public:
  TProfesseursDuGenre(TNetBase* base, IRessourcesClasses* suivant) : TRelaisRessourcesClasses(suivant), Base(base) {}

  bool Existe(std::uint8_t genre, std::uint32_t numero) override {
    if (genre != pfrGenre) return TRelaisRessourcesClasses::Existe(genre, numero);
    // Even when the table holds the empty record, it does not count as existing here; a caller
    // that accepts it must compare with NumeroVide as well, as ressourcesExiste does.
    return TAccesProfesseurs::Existe(Base, numero) && numero != TAccesProfesseurs::NumeroVide(Base);
  }
  std::string Nom(std::uint8_t genre, std::uint32_t numero, std::int32_t format) override {
    if (genre != pfrGenre) return TRelaisRessourcesClasses::Nom(genre, numero, format);
    return TAccesProfesseurs::GetNomFormate(Base, numero, format);
  }
  std::uint32_t NumeroVide(std::uint8_t genre) override {
    return genre == pfrGenre ? TAccesProfesseurs::NumeroVide(Base) : TRelaisRessourcesClasses::NumeroVide(genre);
  }
  std::vector<std::uint32_t> ListeRessources(std::uint8_t genre) override {
    if (genre != pfrGenre) return TRelaisRessourcesClasses::ListeRessources(genre);
    const std::uint32_t vide = TAccesProfesseurs::NumeroVide(Base);
    std::vector<std::uint32_t> professeurs;
    (void)TAccesProfesseurs::PourChaque(Base, 2, [&](std::uint32_t p) {
      if (p != vide) professeurs.push_back(p);
      return false;
    });
    return professeurs;
  }
  bool EstProfesseurNonDesigne(std::uint32_t professeur) override {
    // Answered without asking Suivant. The test on 0 keeps number 0 from matching, whatever
    // NumeroNonDesigne answers.
    return professeur != 0 && professeur == TAccesProfesseurs::NumeroNonDesigne(Base);
  }
  std::uint32_t NumeroCourant(std::uint8_t genre) override {
    return genre == pfrGenre ? TAccesProfesseurs::NumeroCourant(Base) : TRelaisRessourcesClasses::NumeroCourant(genre);
  }
  bool PositionnerCourant(std::uint8_t genre, std::uint32_t numero) override {
    if (genre != pfrGenre) return TRelaisRessourcesClasses::PositionnerCourant(genre, numero);
    TNetGenre* t = TAccesProfesseurs::Table(Base);
    // Moves the cursor of the shared table, so a caller that needs its place saves the position
    // first.
    return t != nullptr && t->AllerA(numero);
  }
  std::uint32_t NombreDOccurences(std::uint8_t genre, std::uint32_t numero) override {
    if (genre != pfrGenre) return TRelaisRessourcesClasses::NombreDOccurences(genre, numero);
    return TAccesProfesseurs::NombreSimultane(Base, numero);
  }

  TNetBase* Base;
};

using TProfesseursDuGenreEtat = TEtatsParBase<std::unique_ptr<TProfesseursDuGenre>>;
// Its address serves as the key of the state in the context; the value plays no part.
const char professeursDuGenreCle = 0;


}  // namespace

IRessourcesClasses* InstallerProfesseursDuGenre(TNetBase* base) {
  if (base == nullptr || base->Contexte() == nullptr) return nullptr;
  TServicesClasses& s = ServicesClasses(*base->Contexte(), base->GetNumero());
  auto& lien = TProfesseursDuGenreEtat::Obtenir(*base->Contexte(), &professeursDuGenreCle, base->GetNumero());
  if (lien != nullptr && s.Classes == lien.get()) {
    // Already in front: a new link would take this one as its Suivant and then destroy it through
    // the assignment to lien, so only the base pointer is refreshed.
    lien->Base = base;
    return s.Classes;
  }
  lien = std::make_unique<TProfesseursDuGenre>(base, s.Classes);
  s.Classes = lien.get();
  return s.Classes;
}

void RetirerProfesseursDuGenre(TNetBase* base) {
  if (base == nullptr || base->Contexte() == nullptr) return;
  TServicesClasses& s = ServicesClasses(*base->Contexte(), base->GetNumero());
  auto* lien = TProfesseursDuGenreEtat::Trouver(*base->Contexte(), &professeursDuGenreCle, base->GetNumero());
  if (lien == nullptr || *lien == nullptr || s.Classes != lien->get()) return;
  // Suivant is read while the link is still alive; the next step withdraws the state that owns it.
  s.Classes = (*lien)->Suivant;
  TProfesseursDuGenreEtat::Retirer(*base->Contexte(), &professeursDuGenreCle, base->GetNumero());
}

}  // namespace brevanor
