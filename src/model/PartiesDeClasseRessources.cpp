/*
 * Answers questions about class parts from the base's own tables and passes the rest to the
 * IRessourcesClasses that was in place before it. Installing puts this link at the head of the
 * base's chain in ServicesClasses, and removing it puts the next link back. The context extension
 * owns the links, while the chain holds raw pointers only. With no next link, a forwarded question
 * gets a neutral answer (false, 0, empty or nil), except a change of class calendars, which gets
 * an error result.
 */
#include "model/PartiesDeClasseRessources.h"

#include <map>
#include <memory>

#include "core/services/Qo.h"
#include "model/Classes.h"
#include "model/PartiesDeClasse.h"
#include "model/Partitions.h"
#include "model/ResultatParCode.h"
#include "model/ServicesClasses.h"
#include "model/TableGenre.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {

// The genre of class parts, the one this link answers for itself.
constexpr std::uint8_t pcrGenre = 3;
using TAPC = TAccesPartiesDeClasse;

class TPartiesDuGenre : public IRessourcesClasses {
 public:
  TPartiesDuGenre(TNetBase* base, IRessourcesClasses* suivant) : Base(base), Suivant(suivant) {}

  bool Existe(std::uint8_t genre, std::uint32_t numero) override {
    // A part for which EstVide holds is reported as not existing, although the table has it.
    if (genre == pcrGenre) return TAPC::Existe(Base, numero) && !TAPC::EstVide(Base, numero);
    return Suivant != nullptr && Suivant->Existe(genre, numero);
  }
  std::uint32_t ClasseDePartie(std::uint32_t partie) override { return TAPC::GetClasse(Base, partie); }
  std::uint32_t PartitionDePartie(std::uint32_t partie) override { return TAPC::GetPartition(Base, partie); }
  std::vector<std::uint32_t> PartiesDeClasse(std::uint32_t classe) override { return TAPC::PartiesDeClasse(Base, classe); }
  std::vector<std::uint32_t> Groupes() override {
    return Suivant != nullptr ? Suivant->Groupes() : std::vector<std::uint32_t>{};
  }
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
      // The next link knows classes, not parts, so the question is put again under genre 2: for
      // part 12 of class 5 it becomes Calendrier(2, 5). A part without a class answers 0.
      const std::uint32_t classe = TAPC::GetClasse(Base, numero);
      if (classe == 0) return 0;
      return Suivant != nullptr ? Suivant->Calendrier(2, classe) : 0;
    }
    return Suivant != nullptr ? Suivant->Calendrier(genre, numero) : 0;
  }
  bool ImportSTSWEB() override { return Suivant != nullptr && Suivant->ImportSTSWEB(); }
  TResultat* MettreAJourContratGroupe(std::uint32_t groupe, std::uint8_t mode) override {
    return Suivant != nullptr ? Suivant->MettreAJourContratGroupe(groupe, mode) : nullptr;
  }
  bool GereEleves() override { return Suivant != nullptr && Suivant->GereEleves(); }
  std::uint32_t NumeroVide(std::uint8_t genre) override {
    if (genre == pcrGenre) return TAPC::NumeroVide(Base);
    return Suivant != nullptr ? Suivant->NumeroVide(genre) : 0;
  }
  std::vector<std::uint32_t> ListeRessources(std::uint8_t genre) override {
    if (genre != pcrGenre) return Suivant != nullptr ? Suivant->ListeRessources(genre) : std::vector<std::uint32_t>{};
    // Looked up once before the walk; the empty part is then left out of the list.
    const std::uint32_t vide = TAPC::NumeroVide(Base);
    std::vector<std::uint32_t> parties;
    (void)TAPC::PourChaque(Base, 0, [&](std::uint32_t p) {
      if (p != vide) parties.push_back(p);
      return false;
    });
    return parties;
  }
  bool EstProfesseurNonDesigne(std::uint32_t professeur) override {
    return Suivant != nullptr && Suivant->EstProfesseurNonDesigne(professeur);
  }
  // The test is on the table, not on the partition: once the base has the table, an unknown
  // partition is not passed to the next link.
  std::uint8_t TypePartition(std::uint32_t partition) override {
    // The partition's generation kind, from the partition kind when the base holds it.
    if (TPartition::Table(Base) != nullptr) return TPartition::GetGenerationAutomatique(Base, partition);
    return Suivant != nullptr ? Suivant->TypePartition(partition) : 0;
  }
  std::vector<std::uint32_t> PartiesDeLEleve(std::uint32_t eleve) override {
    return Suivant != nullptr ? Suivant->PartiesDeLEleve(eleve) : std::vector<std::uint32_t>{};
  }
  std::uint32_t ClasseDeLEleve(std::uint32_t eleve) override {
    return Suivant != nullptr ? Suivant->ClasseDeLEleve(eleve) : 0;
  }
  // A part that cannot be read answers false, and && keeps the field from being looked at.
  bool PartieHorsEnseignement(std::uint32_t partie) override {
    TypePartieDeClasse p;
    return TAPC::LireArticle(Base, partie, p) && p.HorsEnseignement != 0;
  }
  bool AffecterEleve(std::uint8_t genre, std::uint32_t ressource, std::uint32_t eleve) override {
    return Suivant != nullptr && Suivant->AffecterEleve(genre, ressource, eleve);
  }
  // For parts this reads the cursor that PositionnerCourant moves; a missing table or cursor gives
  // 0.
  std::uint32_t NumeroCourant(std::uint8_t genre) override {
    if (genre == pcrGenre) {
      TNetGenre* t = TAPC::Table(Base);
      return t != nullptr && t->Curseur() != nullptr ? TypeQo::ArticleCourant(t->Curseur()) : 0;
    }
    return Suivant != nullptr ? Suivant->NumeroCourant(genre) : 0;
  }
  // Forwarded for parts too, unlike Nom.
  std::string NomEtendu(std::uint8_t genre, std::uint32_t numero) override {
    return Suivant != nullptr ? Suivant->NomEtendu(genre, numero) : std::string();
  }
  // Nil would pass for a change that was made, so the lack of a next link is answered with a
  // result object.
  TResultat* ModifierCalendrierClasses(const std::vector<std::uint32_t>& classes, std::uint32_t calendrier,
                                       std::uint8_t mode) override {
    return Suivant != nullptr ? Suivant->ModifierCalendrierClasses(classes, calendrier, mode)
                              : Creer<TResultatParCode>(ModuleClasse, 4, NumeroAucun);
  }
  std::uint32_t DivisionGEPDeLEleve(std::uint32_t eleve) override {
    return Suivant != nullptr ? Suivant->DivisionGEPDeLEleve(eleve) : 0;
  }
  std::uint32_t ClasseDeDivisionGEP(std::uint32_t division) override {
    return Suivant != nullptr ? Suivant->ClasseDeDivisionGEP(division) : 0;
  }
  bool RetirerEleveDeSaClasse(std::uint32_t eleve, bool gereEleves) override {
    return Suivant != nullptr && Suivant->RetirerEleveDeSaClasse(eleve, gereEleves);
  }
  // For parts the table's cursor really moves and nothing here puts it back; a caller that needs
  // the old position must keep it.
  bool PositionnerCourant(std::uint8_t genre, std::uint32_t numero) override {
    if (genre == pcrGenre) {
      TNetGenre* t = TAPC::Table(Base);
      return t != nullptr && t->AllerA(numero);
    }
    return Suivant != nullptr && Suivant->PositionnerCourant(genre, numero);
  }
  std::uint32_t NombreDOccurences(std::uint8_t genre, std::uint32_t numero) override {
    return Suivant != nullptr ? Suivant->NombreDOccurences(genre, numero) : 0;
  }
  std::uint32_t SiteDeSalle(std::uint32_t salle) override { return Suivant != nullptr ? Suivant->SiteDeSalle(salle) : 0; }

  TNetBase* Base;
  // Must stay alive as long as this link is in the chain, since the forwarded calls go through it;
  // nil ends the chain.
  IRessourcesClasses* Suivant;  // not owned
};

// Owns one link per base number. ServicesClasses holds a raw pointer to the same link, so an entry
// must leave the chain before it is erased.
struct TPartiesDuGenreEtat : TContexteApplication::IExtension {
  std::map<std::int32_t, std::unique_ptr<TPartiesDuGenre>> Liens;
};
const char partiesDuGenreCle = 0;

// Creates the extension when it is missing, so the result is never nil.
TPartiesDuGenreEtat* pcrEtat(TContexteApplication& contexte) {
  auto* e = static_cast<TPartiesDuGenreEtat*>(contexte.Extension(&partiesDuGenreCle));
  if (e == nullptr) {
    auto nouveau = std::make_unique<TPartiesDuGenreEtat>();
    e = nouveau.get();
    contexte.DefinirExtension(&partiesDuGenreCle, std::move(nouveau));
  }
  return e;
}

}  // namespace

// Returns the head of the base's chain, or nil without a base or a context. It can be called again
// for the same base: a link already at the head is kept.
IRessourcesClasses* InstallerPartiesDeClasseDuGenre(TNetBase* base) {
  if (base == nullptr || base->Contexte() == nullptr) return nullptr;
  TServicesClasses& s = ServicesClasses(*base->Contexte(), base->GetNumero());
  auto& lien = pcrEtat(*base->Contexte())->Liens[base->GetNumero()];
  // Only Base is refreshed here, as the same number may now come with another base object.
  // Building a second link would take the present one as its next, and the assignment to lien
  // would then destroy it.
  if (lien != nullptr && s.Classes == lien.get()) {
    lien->Base = base;
    return s.Classes;
  }
  // The present head is captured as the next link before s.Classes is overwritten below; in the
  // other order the link would forward to itself.
  lien = std::make_unique<TPartiesDuGenre>(base, s.Classes);
  s.Classes = lien.get();
  return s.Classes;
}

void RetirerPartiesDeClasseDuGenre(TNetBase* base) {
  if (base == nullptr || base->Contexte() == nullptr) return;
  TServicesClasses& s = ServicesClasses(*base->Contexte(), base->GetNumero());
  auto& liens = pcrEtat(*base->Contexte())->Liens;
  const auto it = liens.find(base->GetNumero());
  // Only a link at the head is removed. Under another link it stays, because that one may still
  // forward to it.
  if (it == liens.end() || it->second == nullptr || s.Classes != it->second.get()) return;
  // Suivant has to be read before the erase, which destroys the link that holds it.
  s.Classes = it->second->Suivant;
  liens.erase(it);
}

}  // namespace brevanor
