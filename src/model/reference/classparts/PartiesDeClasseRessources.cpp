/*
 * Answers questions about class parts (kind 3) from the part table and hands the other kinds to
 * the next link of a chain of class resources. One link is kept per base in the application
 * context, which owns it, while the class services hold a plain pointer to the head of the chain.
 * Installing puts the link in front of the current head, and removing restores the one behind it.
 * When there is no next link, the forwarded questions get false, 0, an empty string or an empty
 * list.
 */
#include "model/reference/classparts/PartiesDeClasseRessources.h"

#include <map>
#include <memory>

#include "core/services/Qo.h"
#include "model/courses/Classes.h"
#include "model/courses/RelaisRessourcesClasses.h"
#include "model/courses/ServicesClasses.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/reference/classparts/Partitions.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {

constexpr std::uint8_t pcrGenre = 3;
using TAPC = TAccesPartiesDeClasse;

class TPartiesDuGenre : public TRelaisRessourcesClasses {
 public:
  TPartiesDuGenre(TNetBase* base, IRessourcesClasses* suivant) : TRelaisRessourcesClasses(suivant), Base(base) {}

  bool Existe(std::uint8_t genre, std::uint32_t numero) override {
    // The empty part has a record, yet it is reported as not existing, in line with
    // ListeRessources, which leaves it out.
    if (genre == pcrGenre) return TAPC::Existe(Base, numero) && !TAPC::EstVide(Base, numero);
    return Suivant != nullptr && Suivant->Existe(genre, numero);
  }
  std::uint32_t ClasseDePartie(std::uint32_t partie) override { return TAPC::GetClasse(Base, partie); }
  std::uint32_t PartitionDePartie(std::uint32_t partie) override { return TAPC::GetPartition(Base, partie); }
  std::vector<std::uint32_t> PartiesDeClasse(std::uint32_t classe) override { return TAPC::PartiesDeClasse(Base, classe); }
  std::string Nom(std::uint8_t genre, std::uint32_t numero, std::int32_t format) override {
    if (genre == pcrGenre) return TAPC::GetNomFormate(Base, numero, format);
    return Suivant != nullptr ? Suivant->Nom(genre, numero, format) : std::string();
  }
  std::uint32_t Effectif(std::uint8_t genre, std::uint32_t numero) override {
    if (genre == pcrGenre) return TAPC::GetEffectif(Base, numero);
    return Suivant != nullptr ? Suivant->Effectif(genre, numero) : 0;
  }
  // A part's calendar is its class's.
  std::uint32_t Calendrier(std::uint8_t genre, std::uint32_t numero) override {
    if (genre == pcrGenre) {
      // The part's class is asked of the next link under kind 2: a part of class 12 returns
      // Calendrier(2, 12). A part with no class gives 0 without asking.
      const std::uint32_t classe = TAPC::GetClasse(Base, numero);
      if (classe == 0) return 0;
      return Suivant != nullptr ? Suivant->Calendrier(2, classe) : 0;
    }
    return Suivant != nullptr ? Suivant->Calendrier(genre, numero) : 0;
  }
  std::uint32_t NumeroVide(std::uint8_t genre) override {
    if (genre == pcrGenre) return TAPC::NumeroVide(Base);
    return Suivant != nullptr ? Suivant->NumeroVide(genre) : 0;
  }
  std::vector<std::uint32_t> ListeRessources(std::uint8_t genre) override {
    if (genre != pcrGenre) return Suivant != nullptr ? Suivant->ListeRessources(genre) : std::vector<std::uint32_t>{};
    const std::uint32_t vide = TAPC::NumeroVide(Base);
    std::vector<std::uint32_t> parties;
    (void)TAPC::PourChaque(Base, 0, [&](std::uint32_t p) {
      // False is returned for the skipped part as well, so the walk goes on through the remaining
      // parts.
      if (p != vide) parties.push_back(p);
      return false;
    });
    return parties;
  }
  // The presence of the partition table decides who answers, so a 0 read from it is final and is
  // not retried on the next link.
  std::uint8_t TypePartition(std::uint32_t partition) override {
    // The partition's generation kind, from the partition kind when the base holds it.
    if (TPartition::Table(Base) != nullptr) return TPartition::GetGenerationAutomatique(Base, partition);
    return Suivant != nullptr ? Suivant->TypePartition(partition) : 0;
  }
  bool PartieHorsEnseignement(std::uint32_t partie) override {
    TypePartieDeClasse p;
    // The field is looked at only after a successful read; a part that cannot be read counts as
    // not outside teaching.
    return TAPC::LireArticle(Base, partie, p) && p.HorsEnseignement != 0;
  }
  std::uint32_t NumeroCourant(std::uint8_t genre) override {
    if (genre == pcrGenre) {
      TNetGenre* t = TAPC::Table(Base);
      return t != nullptr && t->Curseur() != nullptr ? TypeQo::ArticleCourant(t->Curseur()) : 0;
    }
    return Suivant != nullptr ? Suivant->NumeroCourant(genre) : 0;
  }
  // For parts this moves the cursor of the shared table, the same one NumeroCourant reads, so the
  // earlier position is lost unless the caller keeps it.
  bool PositionnerCourant(std::uint8_t genre, std::uint32_t numero) override {
    if (genre == pcrGenre) {
      TNetGenre* t = TAPC::Table(Base);
      return t != nullptr && t->AllerA(numero);
    }
    return Suivant != nullptr && Suivant->PositionnerCourant(genre, numero);
  }

  TNetBase* Base;
};

using TPartiesDuGenreEtat = TEtatsParBase<std::unique_ptr<TPartiesDuGenre>>;
// Only the address matters: it is the key under which the context files these links.
const char partiesDuGenreCle = 0;


}  // namespace

IRessourcesClasses* InstallerPartiesDeClasseDuGenre(TNetBase* base) {
  if (base == nullptr || base->Contexte() == nullptr) return nullptr;
  TServicesClasses& s = ServicesClasses(*base->Contexte(), base->GetNumero());
  auto& lien = TPartiesDuGenreEtat::Obtenir(*base->Contexte(), &partiesDuGenreCle, base->GetNumero());
  // When the link is already the head, only its base is refreshed. Building another here would
  // take the old link as its next one and then destroy it on assignment.
  if (lien != nullptr && s.Classes == lien.get()) {
    lien->Base = base;
    return s.Classes;
  }
  // The current head is passed to the constructor before it is replaced on the following line,
  // which keeps the earlier links reachable.
  lien = std::make_unique<TPartiesDuGenre>(base, s.Classes);
  s.Classes = lien.get();
  return s.Classes;
}

void RetirerPartiesDeClasseDuGenre(TNetBase* base) {
  if (base == nullptr || base->Contexte() == nullptr) return;
  TServicesClasses& s = ServicesClasses(*base->Contexte(), base->GetNumero());
  auto* lien = TPartiesDuGenreEtat::Trouver(*base->Contexte(), &partiesDuGenreCle, base->GetNumero());
  if (lien == nullptr || *lien == nullptr || s.Classes != lien->get()) return;
  // The next link must be read before Retirer drops the entry owning this one.
  s.Classes = (*lien)->Suivant;
  TPartiesDuGenreEtat::Retirer(*base->Contexte(), &partiesDuGenreCle, base->GetNumero());
}

}  // namespace brevanor
