#include "ui/resources/models/CarteResponsable.h"

#include <algorithm>
#include <functional>

#include "core/objects/Format.h"
#include "kernel/Traduire.h"
#include "model/administration/Civilites.h"
#include "model/administration/ListesLibellees.h"
#include "model/administration/Villes.h"
#include "model/courses/Eleves.h"
#include "model/orders/Genres.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/orders/ProceduresGenres.h"
#include "model/people/Pays.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/Transactions.h"
#include "containers/ArraysValeurs.h"
#include "platform/Casse.h"

namespace brevanor {

namespace {

// Frees the result of the step before and runs the next one.
bool etape(TResultatParCode*& r, const std::function<bool(TResultatParCode**)>& ordre) {
  Liberer(r);
  r = nullptr;
  return ordre(&r);
}

bool memesTextesSansCasse(std::string_view a, std::string_view b) {
  return platform::MajusculesAnsi(a) == platform::MajusculesAnsi(b);
}

}  // namespace

TInfosAffResp::TInfosAffResp(TNetBase* base, IServicesCarteResponsable* services) : Base(base), Services(services) {
  TAccesResponsables::InitialiserArticle(Base, Fiche);
}

void TInfosAffResp::ModifierTexte(void* champ, std::uint32_t largeur, std::string_view v) {
  if (LireTexteCourt(champ) != v) ModifResponsable = true;
  EcrireTexteCourt(champ, largeur, v);
}

void TInfosAffResp::SetLienParente(std::uint32_t v) {
  ModifierValeur(EstResponsable1 ? Lien.LienParente1 : Lien.LienParente2, v, ModifLien);
}

void TInfosAffResp::SetConvoque(bool v) {
  ModifierValeur(EstResponsable1 ? Lien.Responsable1Convoque : Lien.Responsable2Convoque, v, ModifLien);
}

void TInfosAffResp::SetRencontresSeparees(bool v) {
  bool change = false;
  ModifierValeur(Lien.RencontresSeparees, v, change);
  MarquerModifLien(change);
  MarquerModifRencontres(change);
}

void TInfosAffResp::Initialiser(std::uint32_t numero) {
  LieAEleve = false;
  EstResponsable1 = true;
  Numero = numero;
  Eleve = TEleve::NumeroVide();
  NumeroLien = TResponsablesEleve::NumeroVide();
  Charger();
  Lien = TypeResponsablesEleve{};
}

void TInfosAffResp::InitialiserPourEleve(std::uint32_t numero, std::uint32_t eleve, std::uint32_t rang) {
  if (rang >= 2 || !TEleve::Existe(Base, eleve)) {
    Initialiser(numero);
    return;
  }
  ModifResponsable = false;
  LieAEleve = true;
  EstResponsable1 = rang == 0;
  Eleve = eleve;
  Numero = numero;
  Charger();
  ChargerLien();
}

void TInfosAffResp::Charger() {
  ElevesDuResponsable.clear();
  if (EstNouveau() || !TAccesResponsables::LireArticle(Base, Numero, Fiche)) {
    // A new guardian always counts as changed.
    ModifResponsable = true;
    Fiche = TypeResponsable{};
    TAccesResponsables::InitialiserArticle(Base, Fiche);
    return;
  }
  ModifResponsable = false;
  TNetGenre* t = TResponsablesEleve::Table(Base);
  // As guardian 1 along that key's index, then as guardian 2 along its own.
  const std::pair<std::int32_t, const char*> cles[] = {{4, "Responsable1"}, {5, "Responsable2"}};
  for (const auto& [index, champ] : cles)
    for (const std::uint32_t r : ArticlesReferencantSelonIndex(t, index, champ, Numero))
      ElevesDuResponsable.push_back(r);
}

void TInfosAffResp::ChargerLien() {
  TypeResponsablesEleve lu;
  const std::uint32_t n = TResponsablesEleve::PourEleve(Base, Eleve, &lu);
  ModifLien = n == TResponsablesEleve::NumeroVide() || EstNouveau();
  if (n != TResponsablesEleve::NumeroVide()) {
    Lien = lu;
    NumeroLien = n;
    if (ResponsableDuRole() != Numero) {
      ResponsableDuRole() = Numero;
      ModifLien = true;
      NouveauLien = true;
    }
    return;
  }
  NumeroLien = TResponsablesEleve::NumeroVide();
  Lien = TypeResponsablesEleve{};
  Lien.Eleve = Eleve;
  Lien.Responsable1Convoque = 1;
  ResponsableDuRole() = Numero;
}

void TInfosAffResp::CreerPourEleve(TNetBase* base, std::uint32_t eleve, TInfosAffResp*& premier,
                                   TInfosAffResp*& second, IServicesCarteResponsable* services) {
  TypeResponsablesEleve lien;
  (void)TResponsablesEleve::PourEleve(base, eleve, &lien);
  if (premier == nullptr) premier = new TInfosAffResp(base, services);
  if (second == nullptr) second = new TInfosAffResp(base, services);
  premier->InitialiserPourEleve(lien.Responsable1, eleve, 0);
  second->InitialiserPourEleve(lien.Responsable2, eleve, 1);
}

bool TInfosAffResp::EcrireResponsable(TResultatParCode** r) {
  if (!ModifResponsable) return true;
  if (EstNouveau()) {
    if (!CreerResponsableSurModele(Base, Fiche, r)) return false;
    Numero = NumeroCourantTable(TAccesResponsables::Table(Base));
    ResponsableDuRole() = Numero;
    ModifLien = true;
    NouveauLien = true;
    return true;
  }
  TNetGenre* t = TAccesResponsables::Table(Base);
  const TPositionGardee position(t);
  if (t == nullptr || !t->AllerA(Numero)) {
    (void)TResultatParCode::Succes(Creer<TResultatParCode>(ModuleResponsable, 3, Numero), r);
    return false;
  }
  return ModifierResponsableSurModele(Base, Fiche, r);
}

bool TInfosAffResp::EcrireLien(TResultatParCode** sortie) {
  TResultatParCode*& r = *sortie;
  if (NumeroLien == TResponsablesEleve::NumeroVide()) {
    if (!etape(r, [&](TResultatParCode** x) { return CreerResponsablesEleveSurModele(Base, Lien, x); })) return false;
    NumeroLien = NumeroCourantTable(TResponsablesEleve::Table(Base));
    NouveauLien = true;
    return true;
  }
  const bool un = EstResponsable1;
  const std::pair<const char*, std::uint32_t> chaine[] = {
      {un ? "TOrdreModifierResponsable1ResponsablesEleve" : "TOrdreModifierResponsable2ResponsablesEleve", Numero},
      {un ? "TOrdreModifierResponsable1ConvoqueResponsablesEleve" : "TOrdreModifierResponsable2ConvoqueResponsablesEleve",
       un ? Lien.Responsable1Convoque : Lien.Responsable2Convoque},
      {"TOrdreModifierRencontresSepareesResponsablesEleve", Lien.RencontresSeparees},
      {un ? "TOrdreModifierLienParente1ResponsablesEleve" : "TOrdreModifierLienParente2ResponsablesEleve",
       un ? Lien.LienParente1 : Lien.LienParente2},
  };
  for (const auto& [classe, valeur] : chaine)
    if (!etape(r, [&, &classe = classe, &valeur = valeur](TResultatParCode** x) {
          return ModifierResponsablesEleveNumero(Base, NumeroLien, classe, valeur, x);
        }))
      return false;
  return true;
}

void TInfosAffResp::ApresLien() {
  if (Lien.RencontresSeparees != 0 && (ModifRencontres || NouveauLien)) {
    // Both guardians present are convoked; no report.
    const std::pair<std::uint32_t, const char*> roles[] = {
        {Lien.Responsable1, "TOrdreModifierResponsable1ConvoqueResponsablesEleve"},
        {Lien.Responsable2, "TOrdreModifierResponsable2ConvoqueResponsablesEleve"}};
    for (const auto& [responsable, classe] : roles) {
      if (responsable == TAccesResponsables::NumeroVide()) continue;
      TResultatParCode* r = nullptr;
      (void)ModifierResponsablesEleveNumero(Base, NumeroLien, classe, 1, &r);
      Liberer(r);
    }
    if (Lien.Responsable1 != 0) Lien.Responsable1Convoque = 1;
    if (Lien.Responsable2 != 0) Lien.Responsable2Convoque = 1;
  }
}

bool TInfosAffResp::Valider() {
  MessageErreur.clear();
  if (GetNom().empty() || GetPrenoms().empty()) {
    if (Services != nullptr) {
      Services->Bip();
      Services->Avertir(TraduireOuCle("WinAffResponsableSaisieNomPrenom"));
    }
    return false;
  }
  const TInfosAffResp avant = *this;
  auto* zok = dynamic_cast<TNetBaseZoK*>(Base);
  TResultatParCode* r = nullptr;
  bool fait = false;
  bool lien = false;
  {
    // The guardian and its student's record are one change: a refused step leaves nothing.
    TTransactionGardee transaction(zok != nullptr ? zok->DebuterTransaction(false) : nullptr);
    fait = EcrireResponsable(&r);
    if (LieAEleve && ModifLien && fait) {
      lien = true;
      fait = EcrireLien(&r);
      if (fait) ApresLien();
    }
    if (!fait) {
      transaction.Annuler();
    } else if (TErreur* erreur = transaction.Valider()) {
      MessageErreur = erreur->Message();
      Liberer(erreur);
      fait = false;
    }
  }
  if (r != nullptr && r->EstErreur()) MessageErreur = r->Message();
  Liberer(r);
  if (!fait) {
    // The copy back as it was before: nothing of it was written.
    const std::string message = MessageErreur;
    *this = avant;
    MessageErreur = message;
    return false;
  }
  if (lien && Services != nullptr) {
    if (NouveauLien)
      Services->RencontresNouveauResponsable(Base, Eleve, EstResponsable1 ? 1 : 2,
                                             !AutreResponsableVide() && Lien.RencontresSeparees == 0);
    else if (ModifRencontres && TResponsablesEleve::NombreRencontresEleve(Base, Eleve) > 0)
      Services->RencontresSepareesModifiees(Base, Eleve, Lien.RencontresSeparees != 0);
  }
  return true;
}

void TInfosAffResp::ChercherHomonymes(std::vector<std::uint32_t>& liste) const {
  liste.clear();
  const std::string nom = GetNom();
  if (nom.empty()) return;
  const std::string cle = platform::MajusculesAnsi(nom);
  const std::uint32_t vide = TAccesResponsables::CiviliteVide(Base);
  const std::string prenoms = GetPrenoms();
  TNetGenre* t = TAccesResponsables::Table(Base);
  // Along the name index: the names equal with case ignored, wherever the index puts them.
  for (const std::uint32_t n : NumerosSelonIndex(t, 3)) {
    TypeResponsable a;
    if (!TAccesResponsables::LireArticle(Base, n, a) || platform::MajusculesAnsi(LireTexteCourt(&a.Nom)) != cle)
      continue;
    if (Fiche.Civilite != vide && a.Civilite != Fiche.Civilite) continue;
    if (!prenoms.empty() && LireTexteCourt(&a.Prenoms) != prenoms) continue;
    liste.push_back(n);
  }
}

std::string TInfosAffResp::LibelleCivilite() const {
  std::string texte;
  (void)LireTexteChampGenre(TableCivilite(Base), Fiche.Civilite, "Libelle", texte);
  return texte;
}
std::string TInfosAffResp::NomVille() const { return TVille::GetLibelle(Base, Fiche.Ville); }
std::string TInfosAffResp::NomPays() const { return TPays::GetNom(Base, Fiche.Pays); }
std::string TInfosAffResp::NomSituation() const {
  return TListeLibellee::GetLibelle(GenreSituation, Base, Fiche.Situation);
}
std::string TInfosAffResp::NomProfession() const {
  return TListeLibellee::GetLibelle(GenreProfession, Base, Fiche.Profession);
}
std::string TInfosAffResp::LibelleLienParente() const {
  return TListeLibellee::GetLibelle(GenreLienParente, Base, GetLienParente());
}
std::string TInfosAffResp::NomPrenoms() const { return GetNom() + " " + GetPrenoms(); }
std::string TInfosAffResp::CiviliteNomPrenoms() const {
  const std::string civilite = LibelleCivilite();
  return (civilite.empty() ? std::string() : civilite + " ") + NomPrenoms();
}

std::string TInfosAffResp::NomEleve() const {
  TypeEleve e;
  if (!LieAEleve || !TEleve::LireArticle(Base, Eleve, e)) return {};
  std::string prenom = LireTexteCourt(&e.Prenom);
  if (const std::size_t blanc = prenom.find(' '); blanc != std::string::npos) prenom.resize(blanc);
  return prenom + " " + LireTexteCourt(&e.Nom);
}

// ---------------------------------------------------------------------------

void THandleMultiSelIdentResponsable::Preparer(const std::vector<std::uint32_t>& selection) {
  SansSMS.clear();
  AvecSMS.clear();
  SansPortable.clear();
  ProfessionsDifferentes = SituationsDifferentes = false;
  TypeResponsable premier;
  if (selection.empty() || !TAccesResponsables::LireArticle(Base, selection.front(), premier)) return;
  for (const std::uint32_t n : selection) {
    TypeResponsable a;
    if (!TAccesResponsables::LireArticle(Base, n, a)) continue;
    (a.AvecSMS != 0 ? AvecSMS : SansSMS).push_back(n);
    if (a.AvecSMS == 0 && a.TelephonePortable.Longueur == 0) SansPortable.push_back(n);
    ProfessionsDifferentes = ProfessionsDifferentes || a.Profession != premier.Profession;
    SituationsDifferentes = SituationsDifferentes || a.Situation != premier.Situation;
  }
}

THandleMultiSelIdentResponsable::TEtatCase THandleMultiSelIdentResponsable::EtatCaseACocher() const {
  TEtatCase e;
  e.GrisAutorise = !SansSMS.empty() && !AvecSMS.empty();
  e.Etat = 2 - (SansSMS.empty() ? 1 : 0) - (AvecSMS.empty() ? 2 : 0);
  return e;
}

void THandleMultiSelIdentResponsable::Appliquer(std::int32_t etat) {
  std::vector<std::uint32_t> sans = SansSMS;
  std::erase_if(sans, [&](std::uint32_t n) {
    return std::find(SansPortable.begin(), SansPortable.end(), n) != SansPortable.end();
  });
  const auto modifier = [&](const std::vector<std::uint32_t>& responsables, bool valeur) {
    if (responsables.empty()) return;
    TPossede<TArrayOfNumero> tableau(Creer<TArrayOfNumero>());
    for (const std::uint32_t n : responsables) tableau->Ajouter(n);
    TResultatParCode* r = nullptr;
    (void)ModifierChampTableauResponsables(Base, "TOrdreModifierAvecSMSTableauResponsables", tableau.get(),
                                           valeur ? 1 : 0, &r);
    Liberer(r);
  };
  if (etat == 0) {
    modifier(AvecSMS, false);
    modifier(sans, false);
  } else if (etat == 1) {
    modifier(AvecSMS, true);
    modifier(sans, true);
    if (!SansPortable.empty() && Services != nullptr)
      Services->Avertir(Formater(TraduireOuCle("WinAffResponsableSansPortable"),
                                 {static_cast<std::int64_t>(SansPortable.size())}));
  } else if (etat == 2) {
    modifier(AvecSMS, true);
    modifier(sans, false);
  }
}

// ---------------------------------------------------------------------------

namespace {

std::vector<std::string> textesTries(TNetBase* base, bool prenoms) {
  std::vector<std::string> textes;
  TNetGenre* t = TAccesResponsables::Table(base);
  for (const std::uint32_t n : NumerosSelonIndex(t, 0)) {
    TypeResponsable a;
    if (!TAccesResponsables::LireArticle(base, n, a)) continue;
    textes.push_back(prenoms ? LireTexteCourt(&a.Prenoms) : LireTexteCourt(&a.Nom));
  }
  std::stable_sort(textes.begin(), textes.end(), [](const std::string& x, const std::string& y) {
    return platform::MajusculesAnsi(x) < platform::MajusculesAnsi(y);
  });
  textes.erase(std::unique(textes.begin(), textes.end(), memesTextesSansCasse), textes.end());
  return textes;
}

}  // namespace

std::vector<std::string> TUtilAffResponsableListes::Noms(TNetBase* base) { return textesTries(base, false); }
std::vector<std::string> TUtilAffResponsableListes::Prenoms(TNetBase* base) {
  return textesTries(base, true);
}

}  // namespace brevanor
