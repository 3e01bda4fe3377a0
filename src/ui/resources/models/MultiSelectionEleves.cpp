/*
 * Sorts the selected students into without/with pairs for each yes-or-no field, then writes a
 * chosen value back through those pairs. Analyser fills the arrays that the state and writing
 * methods read, so it has to run first. The public writers hand their pair to Appliquer, which
 * turns the choice into one value per array and calls Ordre for both inside one transaction.
 * Writing leaves the arrays as analysed, so "each its own value" still works after another choice
 * was written.
 */
#include "ui/resources/models/MultiSelectionEleves.h"

#include <algorithm>
#include <string_view>

#include "core/objects/Classe.h"
#include "core/objects/Format.h"
#include "core/objects/Traduction.h"
#include "core/services/Qo.h"
#include "model/courses/Eleves.h"
#include "model/orders/Genres.h"
#include "model/orders/ResultatParCode.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "netbase/NetBase.h"
#include "netbase/Transactions.h"
#include "ui/resources/models/ModificationsListes.h"

namespace brevanor {

namespace {

// The view is cut at N, so a Longueur beyond the array cannot read past it. It points into t and
// must not outlive the record.
template <std::uint32_t N>
std::string_view mseTexte(const TTexteCourt<N>& t) {
  return {t.Caracteres, std::min<std::size_t>(t.Longueur, N)};
}

constexpr TChaineDeRessource RS_mseSansTelephone{"FicAffInfosEleveIdent_RS_SansTelephone",
                                                "%0:d élève(s) n'ont pas de téléphone"};

}  // namespace

// A student whose record cannot be read enters no array, so later orders leave it out. One without
// consent and without telephone is in both SMS[0] and SansTelephone.
void THandleMultiSelIdentEleve::Analyser(const std::vector<std::uint32_t>& selection) {
  for (auto* paire : {&SMS, &Redoublant, &Sexe, &Transport})
    for (auto& v : *paire) v.clear();
  SansTelephone.clear();
  Differences.fill(0);
  // Keeps the index at 0 or 1: an Annee of 5 reads record 0. AppliquerRedoublant bounds it the
  // same way, so the year written is the year analysed.
  const std::uint8_t annee = Annee < 2 ? Annee : 0;
  TypeEleve reference;
  bool premier = true;
  for (const std::uint32_t eleve : selection) {
    TypeEleve e;
    if (!TEleve::LireArticle(Base, eleve, e)) continue;
    // The reference is the first record that could be read, which need not be the first number of
    // the selection.
    if (premier) {
      reference = e;
      premier = false;
    }
    SMS[e.AvecSMS != 0 ? 1 : 0].push_back(eleve);
    if (e.AvecSMS == 0 && mseTexte(e.Telephone).empty()) SansTelephone.push_back(eleve);
    Redoublant[e.InfosScolarite[annee].Redoublant != 0 ? 1 : 0].push_back(eleve);
    Sexe[e.Sexe != 0 ? 1 : 0].push_back(eleve);
    Transport[e.AdhesionTransport != 0 ? 1 : 0].push_back(eleve);
    const TypeInfosScolarite& a = e.InfosScolarite[annee];
    const TypeInfosScolarite& r = reference.InfosScolarite[annee];
    // The entries match the Diff enumeration by position alone; swapping two lines would mark the
    // wrong field.
    const bool differe[NombreDifferencesEleves] = {
        e.VilleNaissance != reference.VilleNaissance,
        e.PaysNat != reference.PaysNat,
        a.MEF != r.MEF,
        a.Regime != r.Regime,
        a.RegimeSortie != r.RegimeSortie,
        a.StatutEleve != r.StatutEleve,
        mseTexte(a.NomClasse) != mseTexte(r.NomClasse),
        a.DateDebutScolarite != r.DateDebutScolarite,
        a.DateFinScolarite != r.DateFinScolarite,
        e.Provenance != reference.Provenance,
        e.DateSortieEtablissement != reference.DateSortieEtablissement,
        e.MotifSortie != reference.MotifSortie,
    };
    for (std::size_t i = 0; i < NombreDifferencesEleves; ++i)
      if (differe[i]) Differences[i] = 1;
  }
}

// Sizes 2 and 1 give grey, 0 and 3 ticked, 3 and 0 not ticked; two empty arrays give not ticked
// with grey disallowed.
TEtatCaseMultiSelection THandleMultiSelIdentEleve::Etat(const std::array<std::vector<std::uint32_t>, 2>& paire) {
  TEtatCaseMultiSelection etat;
  etat.GrisAutorise = !paire[0].empty() && !paire[1].empty();
  etat.Etat = etat.GrisAutorise ? CaseGrisee : !paire[1].empty() ? CaseCochee : CaseNonCochee;
  return etat;
}

std::uint8_t THandleMultiSelIdentEleve::EtatSexe() const {
  return static_cast<std::uint8_t>((Sexe[1].empty() ? 2 : 0) | (Sexe[0].empty() ? 1 : 0));
}

// An empty list counts as accepted, which lets the other half of a choice go on. The result is
// freed right after SurRefus, so the callback must not keep the pointer.
bool THandleMultiSelIdentEleve::Ordre(const std::vector<std::uint32_t>& eleves,
                                      const std::function<bool(TArrayOfNumero*, TResultatParCode**)>& ordre) {
  if (eleves.empty()) return true;
  auto tableau = CreerPossede<TArrayOfNumero>();
  for (const std::uint32_t e : eleves) (void)tableau->Ajouter(e);
  TResultatParCode* r = nullptr;
  const bool ok = ordre(tableau.get(), &r);
  if (!ok && SurRefus) SurRefus(r);
  Liberer(r);
  return ok;
}

bool THandleMultiSelIdentEleve::Appliquer(const std::vector<std::uint32_t>& sans, const std::vector<std::uint32_t>& avec,
                                          std::int32_t choix, const TOrdreTableau& ordre) {
  if (choix < 0 || choix > 2) return false;
  // The && stops at a refused first order: the second is not sent, and SurRefus is told at most
  // once per choice.
  return EssayerDansTransaction(Base, [&] { return ordre(sans, choix == 1) && ordre(avec, choix != 0); });
}

bool THandleMultiSelIdentEleve::AppliquerSMS(std::int32_t choix) {
  std::vector<std::uint32_t> sans;
  std::copy_if(SMS[0].begin(), SMS[0].end(), std::back_inserter(sans), [&](std::uint32_t e) {
    return std::find(SansTelephone.begin(), SansTelephone.end(), e) == SansTelephone.end();
  });
  const bool ok = Appliquer(sans, SMS[1], choix, [&](const std::vector<std::uint32_t>& eleves, bool valeur) {
    return Ordre(eleves, [&](TArrayOfNumero* t, TResultatParCode** r) {
      return TEleve::ModifierAvecSMSTableau(Base, t, valeur, r);
    });
  });
  // With 10 students lacking consent, 3 of them without telephone, 7 are sent in the order and the
  // message says 3.
  if (ok && choix == 1 && !SansTelephone.empty())
    (void)AfficherMessageDonnees(Base->Contexte(), Formater(TexteRessource(RS_mseSansTelephone),
                                                            {static_cast<std::int64_t>(SansTelephone.size())}));
  return ok;
}

bool THandleMultiSelIdentEleve::AppliquerRedoublant(std::int32_t choix) {
  const std::uint8_t annee = Annee < 2 ? Annee : 0;
  return Appliquer(Redoublant[0], Redoublant[1], choix, [&](const std::vector<std::uint32_t>& eleves, bool valeur) {
    return Ordre(eleves, [&](TArrayOfNumero* t, TResultatParCode** r) {
      return TEleve::ModifierRedoublantTableau(Base, t, valeur, annee, r);
    });
  });
}

bool THandleMultiSelIdentEleve::AppliquerTransport(std::int32_t choix) {
  return Appliquer(Transport[0], Transport[1], choix, [&](const std::vector<std::uint32_t>& eleves, bool valeur) {
    return Ordre(eleves, [&](TArrayOfNumero* t, TResultatParCode** r) {
      return TEleve::ModifierAdhesionTransportTableau(Base, t, valeur, r);
    });
  });
}

// Appliquer numbers its choices the other way, so 0, 1, 2 become 2, 1, 0. Other values become -1,
// which it rejects before opening a transaction.
bool THandleMultiSelIdentEleve::AppliquerSexe(std::int32_t choix) {
  // Choice 0: each its own sex; 1: every one to sex 1; 2: every one to sex 0.
  const std::int32_t valeurs = choix == 0 ? 2 : choix == 1 ? 1 : choix == 2 ? 0 : -1;
  return Appliquer(Sexe[0], Sexe[1], valeurs, [&](const std::vector<std::uint32_t>& eleves, bool sexe) {
    return Ordre(eleves, [&](TArrayOfNumero* t, TResultatParCode** r) { return TEleve::ModifierSexeTableau(Base, t, sexe, r); });
  });
}

}  // namespace brevanor
