// The MEF choice of a group of classes over the class-MEF links.
#include "forecast/windows/models/SelectionMef.h"

#include "model/courses/Mef.h"
#include "model/forecast/LiensPrevision.h"
#include "model/forecast/RelationsClasseMEF.h"
#include "model/orders/ResultatParCode.h"
#include "model/people/PrevisionsClasses.h"
#include "netbase/Transactions.h"

namespace brevanor {

namespace {

// The index of the MEF table that orders the codes.
constexpr std::int32_t smIndexCodes = 3;

// The message of a refusal, the result freed; empty on success.
std::string smMessage(bool fait, TResultatParCode* r) {
  // Callers read an empty text as success, so a refusal without a result object gives "?". The
  // message is copied before the object is freed.
  std::string m;
  if (!fait) m = r != nullptr ? r->Message() : std::string("?");
  if (r != nullptr) Liberer(r);
  return m;
}

}  // namespace

// Derives the starting state from the existing links: all, none or some of the classes. A null
// list leaves the default states; an empty one counts as all.
TSelectionMef::TSelectionMef(TNetBase* base, std::uint32_t mef, const std::vector<std::uint32_t>* classes)
    : Base(base), MEF(mef) {
  if (classes == nullptr) return;
  bool tous = true, aucun = true;
  for (const std::uint32_t c : *classes) {
    if (ExisteRelationClasseMEF(Base, c, MEF))
      aucun = false;
    else
      tous = false;
    if (!tous && !aucun) break;
  }
  EtatInitial = tous ? EtatMefTous : aucun ? EtatMefAucun : EtatMefCertains;
  Etat = EtatInitial;
}

// The mixed state can be reached again only if it was the initial one: some, all, none, some.
// Otherwise the switch alternates between all and none.
std::uint8_t TSelectionMef::Basculer() {
  switch (Etat) {
    case EtatMefTous: Etat = EtatMefAucun; break;
    case EtatMefAucun: Etat = EtatInitial == EtatMefCertains ? EtatMefCertains : EtatMefTous; break;
    default: Etat = EtatMefTous; break;
  }
  return Etat;
}

std::string TSelectionMef::GetLibelle() const { return TMEF::GetLibelleLong(Base, MEF); }
std::string TSelectionMef::GetCode() const { return TMEF::GetCode(Base, MEF); }

TListeSelectionMefPrev::TListeSelectionMefPrev(TNetBase* base, const std::vector<std::uint32_t>& classes)
    : Base(base), ClassesGroupe(classes) {
  (void)TMEF::PourChaque(Base, smIndexCodes, [&](std::uint32_t mef) {
    Elements.push_back(std::make_unique<TSelectionMef>(Base, mef, &ClassesGroupe));
    return false;
  });
}

bool TListeSelectionMefPrev::ToutesAucune() const {
  for (const auto& e : Elements)
    if (e->GetEtat() != EtatMefAucun) return false;
  return true;
}

void TListeSelectionMefPrev::FixerEtat(std::uint8_t etat) {
  for (auto& e : Elements) e->SetEtat(etat);
}

// Brings the links into line with the chosen states inside one transaction. The mixed state
// touches no link, and the first refusal stops both loops and is returned.
std::string TListeSelectionMefPrev::Appliquer() {
  std::string refus;
  (void)EssayerDansTransaction(Base, [&] {
    for (const auto& e : Elements)
      for (const std::uint32_t classe : ClassesGroupe) {
        // The existing link is looked up for each pair, so only missing links are created and only
        // present ones deleted.
        const std::uint32_t lien = NumeroLien(GenreRelationClasseMEF, Base, classe, e->GetMEF());
        TResultatParCode* r = nullptr;
        if (e->GetEtat() == EtatMefAucun && lien != 0) {
          refus = smMessage(SupprimerLien(GenreRelationClasseMEF, Base, lien, &r, 0), r);
        } else if (e->GetEtat() == EtatMefTous && lien == 0) {
          refus = smMessage(CreerLien(GenreRelationClasseMEF, Base, classe, e->GetMEF(), 0, &r, 0), r);
          // Services are made only for a link just created; a class that already had the MEF gets
          // none here.
          if (refus.empty()) refus = CreerServicesDuMEFPourClasse(Base, e->GetMEF(), classe);
        }
        if (!refus.empty()) return false;
      }
    return true;
  });
  return refus;
}

std::string CreerServicesDuMEFPourClasse(TNetBase* base, std::uint32_t mef, std::uint32_t classe) {
  IPrevisionsClasses* p = PrevisionsClasses(base);
  if (p == nullptr) return {};  // a base without forecast kinds has no services to make
  TContextePrevision& contexte = ContextePrevision(base);
  // The context is shared by reference and overwritten for each relation, so a copy is kept, along
  // with the current relation, to put back at the end.
  const TContextePrevision garde = contexte;
  const std::uint32_t relationGardee = p->RelationCourante();
  std::string refus;
  for (const std::uint32_t relation : p->RelationsDuMEF(mef)) {
    contexte.Classe = classe;
    contexte.MEF = mef;
    p->DefinirRelationCourante(relation);
    std::vector<std::uint32_t> servicesGEP;
    TResultatParCode* r = CreerServicesDepuisRelationPourClasse(base, servicesGEP, 0);
    if (r != nullptr) {
      if (r->EstErreur()) refus = r->Message();
      Liberer(r);
    }
    // Leaves the loop rather than the function, so that the two restoring lines below still run
    // after a refusal.
    if (!refus.empty()) break;
  }
  p->DefinirRelationCourante(relationGardee);
  contexte = garde;
  return refus;
}

}  // namespace brevanor
