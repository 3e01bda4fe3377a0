#pragma once
// The working objects behind the guardian identity sheets: the editable copy of one guardian
// (possibly as guardian 1 or 2 of a student) that the sheet reads and writes field by field and
// validates in one step, the SMS state of a multiple selection of guardians, and the lists that
// fill the name and first-name choices. Everything runs through the guardian and the
// student-guardians orders; what the sheet shows (beeps, notices) and the meetings of a student
// are reached through the services below, whose defaults do nothing.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/administration/ResponsablesEleve.h"
#include "model/people/Responsables.h"

namespace brevanor {

class TNetBase;

struct IServicesCarteResponsable {
  virtual ~IServicesCarteResponsable() = default;
  virtual void Bip() {}
  // A notice with its OK button.
  virtual void Avertir(const std::string& texte) { (void)texte; }
  // The student's meetings after a new guardian (role 1 or 2; avecAutre: the other guardian is
  // set and the meetings are not separate), and after a change of the separate meetings.
  virtual void RencontresNouveauResponsable(TNetBase* base, std::uint32_t eleve, std::uint32_t role, bool avecAutre) {
    (void)base;
    (void)eleve;
    (void)role;
    (void)avecAutre;
  }
  virtual void RencontresSepareesModifiees(TNetBase* base, std::uint32_t eleve, bool separees) {
    (void)base;
    (void)eleve;
    (void)separees;
  }
};

// The editable copy of one guardian.
class TInfosAffResp {
 public:
  explicit TInfosAffResp(TNetBase* base, IServicesCarteResponsable* services = nullptr);

  TNetBase* Base = nullptr;
  IServicesCarteResponsable* Services = nullptr;  // not owned; nil: no beep, no notice

  std::uint32_t Numero = TAccesResponsables::NumeroVide();
  TypeResponsable Fiche;
  std::uint32_t Eleve = 0;
  std::uint32_t NumeroLien = TResponsablesEleve::NumeroVide();
  TypeResponsablesEleve Lien;
  bool EstResponsable1 = true;
  bool LieAEleve = false;
  std::vector<std::uint32_t> ElevesDuResponsable;  // student-guardians records naming it
  bool ModifResponsable = false, ModifLien = false, NouveauLien = false, ModifRencontres = false;
  std::string MessageErreur;

  // Not linked, guardian 1, the guardian loaded, the link cleared.
  void Initialiser(std::uint32_t numero);
  // Linked as guardian 1 (rang 0) or 2 (rang 1) of the student; rang 2 or more, or a missing
  // student: Initialiser.
  void InitialiserPourEleve(std::uint32_t numero, std::uint32_t eleve, std::uint32_t rang);
  void Charger();
  void ChargerLien();
  // The two guardians of the student's record (none when missing), each object made when nil.
  static void CreerPourEleve(TNetBase* base, std::uint32_t eleve, TInfosAffResp*& premier, TInfosAffResp*& second,
                             IServicesCarteResponsable* services = nullptr);
  // The guardian, then the student-guardians record, written in one base transaction rolled
  // back whole on a refusal (the copy then back as it was, MessageErreur holding the refusal's
  // text); true when everything was written.
  bool Valider();
  // The guardians of the same name (case ignored), of the same civility unless this one's is the
  // empty civility, and of exactly the same first names unless this one's are empty; along the
  // name index. Empty when the name is.
  void ChercherHomonymes(std::vector<std::uint32_t>& liste) const;
  void MarquerModifResponsable(bool b) { ModifResponsable = ModifResponsable || b; }
  void MarquerModifLien(bool b) { ModifLien = ModifLien || b; }
  void MarquerModifRencontres(bool b) { ModifRencontres = ModifRencontres || b; }

  // The properties: a setter sets its change flag only when the value differs (texts exactly),
  // then stores it, texts cut to the field's width.
#define BV_CARTE_TEXTE(nom, champ)                                               \
  std::string Get##nom() const { return LireTexteCourt(&Fiche.champ); }           \
  void Set##nom(std::string_view v) { ModifierTexte(&Fiche.champ, sizeof Fiche.champ.Caracteres, v); }
#define BV_CARTE_VALEUR(nom, type, champ)                                        \
  type Get##nom() const { return static_cast<type>(Fiche.champ); }               \
  void Set##nom(type v) { ModifierValeur(Fiche.champ, v, ModifResponsable); }
  BV_CARTE_TEXTE(Nom, Nom)
  BV_CARTE_TEXTE(Prenoms, Prenoms)
  BV_CARTE_TEXTE(Adresse1, Adresse1)
  BV_CARTE_TEXTE(Adresse2, Adresse2)
  BV_CARTE_TEXTE(Adresse3, Adresse3)
  BV_CARTE_TEXTE(Adresse4, Adresse4)
  BV_CARTE_TEXTE(CodePostal, CodePostal)
  BV_CARTE_TEXTE(Telephone, Telephone)
  BV_CARTE_TEXTE(TelephonePortable, TelephonePortable)
  BV_CARTE_TEXTE(AutreTelephone, AutreTelephone)
  BV_CARTE_TEXTE(Email, EMail)
  BV_CARTE_VALEUR(NumeroVille, std::uint32_t, Ville)
  BV_CARTE_VALEUR(NumeroPays, std::uint32_t, Pays)
  BV_CARTE_VALEUR(NumeroCivilite, std::uint32_t, Civilite)
  BV_CARTE_VALEUR(NumeroSituation, std::uint32_t, Situation)
  BV_CARTE_VALEUR(NumeroProfession, std::uint32_t, Profession)
  BV_CARTE_VALEUR(AvecSMS, bool, AvecSMS)
  BV_CARTE_VALEUR(NbEnfantsACharge, std::int32_t, NbEnfantsACharge)
  BV_CARTE_VALEUR(NbEnfantsACharge2ndDeg, std::int32_t, NbEnfantsACharge2ndDeg)
#undef BV_CARTE_TEXTE
#undef BV_CARTE_VALEUR
  // By role: LienParente1 / Responsable1Convoque, or the second's.
  std::uint32_t GetLienParente() const { return EstResponsable1 ? Lien.LienParente1 : Lien.LienParente2; }
  void SetLienParente(std::uint32_t v);
  bool GetConvoque() const { return (EstResponsable1 ? Lien.Responsable1Convoque : Lien.Responsable2Convoque) != 0; }
  void SetConvoque(bool v);
  bool GetRencontresSeparees() const { return Lien.RencontresSeparees != 0; }
  void SetRencontresSeparees(bool v);

  // The labels read from the base.
  std::string LibelleCivilite() const;
  std::string NomVille() const;
  std::string NomPays() const;
  std::string NomSituation() const;
  std::string NomProfession() const;
  std::string LibelleLienParente() const;
  std::string NomPrenoms() const;
  std::string CiviliteNomPrenoms() const;
  // The student's first given name, a blank and its name when linked; else empty.
  std::string NomEleve() const;
  bool EstNouveau() const { return Numero == TAccesResponsables::NumeroVide(); }
  std::uint32_t AutreResponsable() const { return EstResponsable1 ? Lien.Responsable2 : Lien.Responsable1; }
  bool AutreResponsableVide() const { return AutreResponsable() == TAccesResponsables::NumeroVide(); }

 private:
  void ModifierTexte(void* champ, std::uint32_t largeur, std::string_view v);
  template <class C, class V>
  static void ModifierValeur(C& champ, V v, bool& drapeau) {
    if (static_cast<V>(champ) != v) drapeau = true;
    champ = static_cast<C>(v);
  }
  std::uint32_t& ResponsableDuRole() { return EstResponsable1 ? Lien.Responsable1 : Lien.Responsable2; }
  bool EcrireResponsable(TResultatParCode** r);
  bool EcrireLien(TResultatParCode** r);
  void ApresLien();
};

// The SMS check box of the identity sheet when several guardians are selected.
class THandleMultiSelIdentResponsable {
 public:
  explicit THandleMultiSelIdentResponsable(TNetBase* base, IServicesCarteResponsable* services = nullptr)
      : Base(base), Services(services) {}
  TNetBase* Base = nullptr;
  IServicesCarteResponsable* Services = nullptr;  // not owned
  std::vector<std::uint32_t> SansSMS, AvecSMS;
  bool ProfessionsDifferentes = false, SituationsDifferentes = false;
  std::vector<std::uint32_t> SansPortable;  // without SMS and without a mobile number

  // The selected guardians sorted into the arrays, the first one's profession and situation
  // compared with every other's.
  void Preparer(const std::vector<std::uint32_t>& selection);
  // The box: grey allowed when both kinds are present; its state 2 (both), 1 (all with SMS),
  // 0 (none with SMS).
  struct TEtatCase {
    bool GrisAutorise = false;
    std::int32_t Etat = 0;
  };
  TEtatCase EtatCaseACocher() const;
  // The user's choice: 0 none with SMS, 1 all (those without a mobile number left as they
  // were, counted in a notice), 2 as they were. One array order per change.
  void Appliquer(std::int32_t etat);
};

// The name and first-name choices: every guardian's, sorted with case ignored, without
// duplicates (case ignored).
class TUtilAffResponsableListes {
 public:
  static std::vector<std::string> Noms(TNetBase* base);
  static std::vector<std::string> Prenoms(TNetBase* base);
};

}  // namespace brevanor
