#include "ui/resources/models/MultiSelectionEleves.h"

#include <algorithm>
#include <string_view>

#include "core/objects/Classe.h"
#include "core/objects/Format.h"
#include "core/services/Qo.h"
#include "model/courses/Eleves.h"
#include "model/orders/Genres.h"
#include "model/orders/ResultatParCode.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "netbase/NetBase.h"
#include "ui/resources/models/ModificationsListes.h"

namespace brevanor {

namespace {

template <std::uint32_t N>
std::string_view mseTexte(const TTexteCourt<N>& t) {
  return {t.Caracteres, std::min<std::size_t>(t.Longueur, N)};
}

// One array order of the student kind on the students given (nothing for none); a refusal
// leaves them as they were.
void mseOrdre(TNetBase* base, const std::vector<std::uint32_t>& eleves,
              const std::function<bool(TArrayOfNumero*, TResultatParCode**)>& ordre) {
  if (eleves.empty()) return;
  auto tableau = CreerPossede<TArrayOfNumero>();
  for (const std::uint32_t e : eleves) (void)tableau->Ajouter(e);
  TResultatParCode* r = nullptr;
  (void)ordre(tableau.get(), &r);
  Liberer(r);
}

}  // namespace

void THandleMultiSelIdentEleve::Analyser(const std::vector<std::uint32_t>& selection) {
  for (auto* paire : {&SMS, &Redoublant, &Sexe, &Transport})
    for (auto& v : *paire) v.clear();
  SansTelephone.clear();
  Differences.fill(0);
  const std::uint8_t annee = Annee < 2 ? Annee : 0;
  TypeEleve reference;
  bool premier = true;
  for (const std::uint32_t eleve : selection) {
    TypeEleve e;
    if (!TEleve::LireArticle(Base, eleve, e)) continue;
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

TEtatCaseMultiSelection THandleMultiSelIdentEleve::Etat(const std::array<std::vector<std::uint32_t>, 2>& paire) {
  TEtatCaseMultiSelection etat;
  etat.GrisAutorise = !paire[0].empty() && !paire[1].empty();
  etat.Etat = etat.GrisAutorise ? CaseGrisee : !paire[1].empty() ? CaseCochee : CaseNonCochee;
  return etat;
}

std::uint8_t THandleMultiSelIdentEleve::EtatSexe() const {
  return static_cast<std::uint8_t>((Sexe[1].empty() ? 2 : 0) | (Sexe[0].empty() ? 1 : 0));
}

void THandleMultiSelIdentEleve::Appliquer(const std::vector<std::uint32_t>& sans, const std::vector<std::uint32_t>& avec,
                                          std::int32_t choix, const TOrdreTableau& ordre) {
  if (choix < 0 || choix > 2) return;
  ExecuterEnTransactionListes(Base, [&] {
    ordre(sans, choix == 1);
    ordre(avec, choix != 0);
  });
}

void THandleMultiSelIdentEleve::AppliquerSMS(std::int32_t choix) {
  std::vector<std::uint32_t> sans;
  std::copy_if(SMS[0].begin(), SMS[0].end(), std::back_inserter(sans), [&](std::uint32_t e) {
    return std::find(SansTelephone.begin(), SansTelephone.end(), e) == SansTelephone.end();
  });
  Appliquer(sans, SMS[1], choix, [&](const std::vector<std::uint32_t>& eleves, bool valeur) {
    mseOrdre(Base, eleves, [&](TArrayOfNumero* t, TResultatParCode** r) {
      return TEleve::ModifierAvecSMSTableau(Base, t, valeur, r);
    });
  });
  if (choix == 1 && !SansTelephone.empty())
    (void)AfficherMessageDonnees(Base->Contexte(),
                                 Formater("%0:d élève(s) n'ont pas de téléphone",
                                          {static_cast<std::int64_t>(SansTelephone.size())}));
}

void THandleMultiSelIdentEleve::AppliquerRedoublant(std::int32_t choix) {
  const std::uint8_t annee = Annee < 2 ? Annee : 0;
  Appliquer(Redoublant[0], Redoublant[1], choix, [&](const std::vector<std::uint32_t>& eleves, bool valeur) {
    mseOrdre(Base, eleves, [&](TArrayOfNumero* t, TResultatParCode** r) {
      return TEleve::ModifierRedoublantTableau(Base, t, valeur, annee, r);
    });
  });
}

void THandleMultiSelIdentEleve::AppliquerTransport(std::int32_t choix) {
  Appliquer(Transport[0], Transport[1], choix, [&](const std::vector<std::uint32_t>& eleves, bool valeur) {
    mseOrdre(Base, eleves, [&](TArrayOfNumero* t, TResultatParCode** r) {
      return TEleve::ModifierAdhesionTransportTableau(Base, t, valeur, r);
    });
  });
}

void THandleMultiSelIdentEleve::AppliquerSexe(std::int32_t choix) {
  if (choix < 0 || choix > 2) return;
  const auto ordre = [&](const std::vector<std::uint32_t>& eleves, bool sexe) {
    mseOrdre(Base, eleves, [&](TArrayOfNumero* t, TResultatParCode** r) {
      return TEleve::ModifierSexeTableau(Base, t, sexe, r);
    });
  };
  ExecuterEnTransactionListes(Base, [&] {
    // Choice 0: each its own sex; 1: every one to sex 1; 2: every one to sex 0.
    ordre(Sexe[0], choix == 1);
    ordre(Sexe[1], choix != 2);
  });
}

}  // namespace brevanor
