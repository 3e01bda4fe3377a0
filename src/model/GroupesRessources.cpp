/*
 * Answers requests about resources of genre 1 from the group table and passes the others to the
 * class services that were installed before it. The link is placed at the head of the base's
 * services and remembers its predecessor, which removal puts back. Links are owned by an extension
 * of the application context, one per base number, while the services hold a plain pointer to
 * them. Installing must therefore come before use, and removal works only while the link is still
 * at the head.
 */
#include "model/GroupesRessources.h"

#include <algorithm>
#include <map>
#include <memory>

#include "core/services/Qo.h"
#include "model/Effectifs.h"
#include "model/Groupes.h"
#include "model/PositionGardee.h"
#include "model/ResultatParCode.h"
#include "model/ServicesClasses.h"
#include "model/TableGenre.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {

// The one genre answered here; methods that do not test it forward their request whatever the
// genre.
constexpr std::uint8_t grrGenre = 1;

// One link in a chain of services. When there is no next link, forwarded requests get a neutral
// answer: 0, false, an empty string or list, or a null result.
class TGroupesDuGenre : public IRessourcesClasses {
 public:
  TGroupesDuGenre(TNetBase* base, IRessourcesClasses* suivant) : Base(base), Suivant(suivant) {}

  bool Existe(std::uint8_t genre, std::uint32_t numero) override {
    // A group must be in the table and not be the empty group, so the empty group's number is
    // reported as not existing.
    if (genre == grrGenre) return TAccesGroupes::Existe(Base, numero) && !TAccesGroupes::EstVide(Base, numero);
    return Suivant != nullptr && Suivant->Existe(genre, numero);
  }
  std::uint32_t ClasseDePartie(std::uint32_t partie) override {
    return Suivant != nullptr ? Suivant->ClasseDePartie(partie) : 0;
  }
  std::uint32_t PartitionDePartie(std::uint32_t partie) override {
    return Suivant != nullptr ? Suivant->PartitionDePartie(partie) : 0;
  }
  std::vector<std::uint32_t> PartiesDeClasse(std::uint32_t classe) override {
    return Suivant != nullptr ? Suivant->PartiesDeClasse(classe) : std::vector<std::uint32_t>{};
  }
  // Goes through the list below, so the next link is not asked and its groups, if it has some, are
  // not merged in.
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
      // An entered count of 24 is returned as it is; 0 stands for nothing entered and leads to the
      // computed count. A group whose record cannot be read gave 0 just above.
      return g.Effectif != 0 ? g.Effectif : EffectifCalcule(Base, grrGenre, numero);
    }
    return Suivant != nullptr ? Suivant->Effectif(genre, numero) : 0;
  }
  // Genre 1 gets no special treatment here, so a group's calendar also comes from the next link.
  std::uint32_t Calendrier(std::uint8_t genre, std::uint32_t numero) override {
    return Suivant != nullptr ? Suivant->Calendrier(genre, numero) : 0;
  }
  bool ImportSTSWEB() override { return Suivant != nullptr && Suivant->ImportSTSWEB(); }
  TResultat* MettreAJourContratGroupe(std::uint32_t groupe, std::uint8_t mode) override {
    // The qualified name is needed: inside the class the bare name would find this method, not the
    // free function. The boolean is dropped, and the result, possibly null, is handed to the
    // caller without being released here.
    TResultatParCode* r = nullptr;
    (void)::brevanor::MettreAJourContratGroupe(Base, groupe, &r, mode);
    return r;
  }
  bool GereEleves() override { return Suivant != nullptr && Suivant->GereEleves(); }
  std::uint32_t NumeroVide(std::uint8_t genre) override {
    if (genre == grrGenre) return TAccesGroupes::NumeroVide(Base);
    return Suivant != nullptr ? Suivant->NumeroVide(genre) : 0;
  }
  // For genre 1 the numbers come out in increasing order, whatever order the table was walked in,
  // and without the empty group.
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
  bool EstProfesseurNonDesigne(std::uint32_t professeur) override {
    return Suivant != nullptr && Suivant->EstProfesseurNonDesigne(professeur);
  }
  std::uint8_t TypePartition(std::uint32_t partition) override {
    return Suivant != nullptr ? Suivant->TypePartition(partition) : 0;
  }
  std::vector<std::uint32_t> PartiesDeLEleve(std::uint32_t eleve) override {
    return Suivant != nullptr ? Suivant->PartiesDeLEleve(eleve) : std::vector<std::uint32_t>{};
  }
  std::uint32_t ClasseDeLEleve(std::uint32_t eleve) override {
    return Suivant != nullptr ? Suivant->ClasseDeLEleve(eleve) : 0;
  }
  bool PartieHorsEnseignement(std::uint32_t partie) override {
    return Suivant != nullptr && Suivant->PartieHorsEnseignement(partie);
  }
  bool AffecterEleve(std::uint8_t genre, std::uint32_t ressource, std::uint32_t eleve) override {
    return Suivant != nullptr && Suivant->AffecterEleve(genre, ressource, eleve);
  }
  // Reads the position of the group table's own cursor, the one PositionnerCourant moves. Other
  // code that moves this cursor changes the answer; a missing table or cursor gives 0.
  std::uint32_t NumeroCourant(std::uint8_t genre) override {
    if (genre == grrGenre) {
      TNetGenre* t = TAccesGroupes::Table(Base);
      return t != nullptr && t->Curseur() != nullptr ? TypeQo::ArticleCourant(t->Curseur()) : 0;
    }
    return Suivant != nullptr ? Suivant->NumeroCourant(genre) : 0;
  }
  std::string NomEtendu(std::uint8_t genre, std::uint32_t numero) override {
    return Suivant != nullptr ? Suivant->NomEtendu(genre, numero) : std::string();
  }
  TResultat* ModifierCalendrierClasses(const std::vector<std::uint32_t>& classes, std::uint32_t calendrier,
                                       std::uint8_t mode) override {
    return Suivant != nullptr ? Suivant->ModifierCalendrierClasses(classes, calendrier, mode) : nullptr;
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
  // For genre 1 this moves the shared cursor of the group table and does not put it back. False
  // means there is no table or the move failed.
  bool PositionnerCourant(std::uint8_t genre, std::uint32_t numero) override {
    if (genre == grrGenre) {
      TNetGenre* t = TAccesGroupes::Table(Base);
      return t != nullptr && t->AllerA(numero);
    }
    return Suivant != nullptr && Suivant->PositionnerCourant(genre, numero);
  }
  std::uint32_t NombreDOccurences(std::uint8_t genre, std::uint32_t numero) override {
    return Suivant != nullptr ? Suivant->NombreDOccurences(genre, numero) : 0;
  }
  std::uint32_t SiteDeSalle(std::uint32_t salle) override { return Suivant != nullptr ? Suivant->SiteDeSalle(salle) : 0; }

  // Not constant, because a repeated installation points an existing link at the base object then
  // in use.
  TNetBase* Base;
  IRessourcesClasses* Suivant;  // not owned
};

// Owns the links by base number. They are held by pointer, so their addresses do not move when the
// map grows; the services keep those addresses.
struct TGroupesDuGenreEtat : TContexteApplication::IExtension {
  std::map<std::int32_t, std::unique_ptr<TGroupesDuGenre>> Liens;
};
// Serves through its address only, as the key of the extension.
const char groupesDuGenreCle = 0;

// Creates the extension on first use. The raw pointer is taken before the move, since the unique
// pointer is empty afterwards.
TGroupesDuGenreEtat* grrEtat(TContexteApplication& contexte) {
  auto* e = static_cast<TGroupesDuGenreEtat*>(contexte.Extension(&groupesDuGenreCle));
  if (e == nullptr) {
    auto nouveau = std::make_unique<TGroupesDuGenreEtat>();
    e = nouveau.get();
    contexte.DefinirExtension(&groupesDuGenreCle, std::move(nouveau));
  }
  return e;
}

}  // namespace

// Returns the head of the services after installation, or null when the base or its context is
// missing.
IRessourcesClasses* InstallerGroupesDuGenre(TNetBase* base) {
  if (base == nullptr || base->Contexte() == nullptr) return nullptr;
  TServicesClasses& s = ServicesClasses(*base->Contexte(), base->GetNumero());
  auto& lien = grrEtat(*base->Contexte())->Liens[base->GetNumero()];
  // A link already at the head is reused. Adding another would send each unanswered request
  // through two identical links.
  if (lien != nullptr && s.Classes == lien.get()) {
    lien->Base = base;
    return s.Classes;
  }
  // The current head is passed as the next link before being replaced. In the reverse order the
  // new link would follow itself and forward without end.
  lien = std::make_unique<TGroupesDuGenre>(base, s.Classes);
  s.Classes = lien.get();
  return s.Classes;
}

// Does nothing when no link was installed for this base number, or when other services now stand
// at the head.
void RetirerGroupesDuGenre(TNetBase* base) {
  if (base == nullptr || base->Contexte() == nullptr) return;
  TServicesClasses& s = ServicesClasses(*base->Contexte(), base->GetNumero());
  auto& liens = grrEtat(*base->Contexte())->Liens;
  const auto it = liens.find(base->GetNumero());
  if (it == liens.end() || it->second == nullptr || s.Classes != it->second.get()) return;
  // The next link must be read before the erase, which destroys the object holding it.
  s.Classes = it->second->Suivant;
  liens.erase(it);
}

}  // namespace brevanor
