#pragma once
// Self-checks: objects that check their own consistency on demand and, when asked, correct
// it. A check is started with options (kind, options asked, stop flag) and answers the
// errors it found gathered under one TErreur, or nil. The module also names the
// enumerations that traces and dumps of the data kernel show.
#include <bitset>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "core/objects/Comparaison.h"
#include "core/objects/EnsembleBits.h"
#include "core/objects/ObjetTemporaire.h"
#include "core/objects/Trace.h"

namespace brevanor {

class TErreur;

// Kinds of check.
enum TypeVerification : std::uint8_t { OV_Globale = 0, OV_Partielle = 1 };

// Options of a check, held as a set in one byte (bit N for option N).
enum TypeOptionVerification : std::uint8_t {
  OV_AvecCorrection = 0,
  OV_ArretSurErreur = 1,
  OV_AvecTrace = 2,
  OV_AvecMessage = 3,
};
using TypeOptionsVerification = std::uint8_t;
constexpr TypeOptionsVerification ToutesOptionsVerification = 0x0F;
constexpr TypeOptionsVerification OptionVerification(TypeOptionVerification o) {
  return EnsembleDrapeaux<TypeOptionsVerification>({o});
}

// Enumerations of the data kernel, named here for traces and dumps.
// The state of an index: maintained at every write, loading (written positions wait to be
// sorted in), being destroyed (writes are ignored).
enum TypeEtatIndex : std::uint8_t { EI_Valide = 0, EI_EnChargement = 1, EI_Detruite = 2 };
// The uniqueness rule of an index: none; no two equal keys; no two equal keys unless every
// field of the key is null.
enum TypeRegleUnicite : std::uint8_t { ruiSansRegle = 0, ruiCleUnique = 1, ruiCleUniqueSiNonNulle = 2 };
// What deleting a referenced article does to the articles that reference it: delete them,
// refuse the deletion, or set their reference back to the default article.
enum TypeRegleSuppressionReference : std::uint8_t {
  RSR_Suppression = 0,
  RSR_SuppressionInterdite = 1,
  RSR_ValeurParDefaut = 2,
};

// The options of one check; a check sets Arret to tell its caller to stop.
class TOptionsVerification : public TObjetTemporaire {
  BV_CLASSE(TOptionsVerification)

 public:
  TOptionsVerification(TypeVerification type, TypeOptionsVerification options, bool temporaire)
      : TObjetTemporaire(temporaire), Type(type), Options(options) {}

  TypeVerification GetType() const { return Type; }
  TypeOptionsVerification GetOptions() const { return Options; }
  bool Avec(TypeOptionVerification o) const { return (Options & OptionVerification(o)) != 0; }
  bool GetArret() const { return Arret; }
  void SetArret(bool v) { Arret = v; }

 private:
  TypeVerification Type;
  TypeOptionsVerification Options;
  bool Arret = false;
};

struct IVerifiable : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{8DA79C1D-901D-4D7B-A53C-B7C615F57A0A}");
  virtual void ApresErreurs(TOptionsVerification* options, TErreur* erreurs) = 0;
  virtual TypeOptionsVerification Options(TypeVerification type) = 0;
  virtual void SetOptions(TypeVerification type, TypeOptionsVerification options) = 0;
  virtual bool GetVerificationActive() = 0;
  virtual void SetVerificationActive(bool active) = 0;
  virtual void AjouterOptions(TypeVerification type, TypeOptionsVerification options) = 0;
  virtual void RetirerOptions(TypeVerification type, TypeOptionsVerification options) = 0;
  // The errors found, gathered under one error; nil when none.
  [[nodiscard]] virtual TErreur* Verifier(TOptionsVerification* options) = 0;
};

// A check made of child checks (its list items, TCustomVerifiable objects), with the
// options it accepts by kind and an on/off switch. Objects that can be checked most often
// hold one and answer IVerifiable through it.
class TCustomVerifiable : public TListeObjetsInterfacable, public TTracableBloc, public IVerifiable {
  BV_CLASSE(TCustomVerifiable)

 public:
  using TSurChangement = std::function<void(IVerifiable*)>;

  // Both option sets hold the four options; the check is on.
  explicit TCustomVerifiable(bool proprietaireObjets = false, IInterface* controleur = nullptr)
      : TListeObjetsInterfacable(proprietaireObjets, controleur) {}
  ~TCustomVerifiable() override;

  // Appends a child check; -1 for nil.
  int Ajouter(TCustomVerifiable* enfant);
  using TListeObjetsInterfacable::Ajouter;

  // IVerifiable
  // Called when a check found errors: switches the check off.
  void ApresErreurs(TOptionsVerification* options, TErreur* erreurs) override;
  TypeOptionsVerification Options(TypeVerification type) override;
  void SetOptions(TypeVerification type, TypeOptionsVerification options) override;
  bool GetVerificationActive() override { return VerificationActive; }
  // Stores a new value and then calls the change event.
  void SetVerificationActive(bool active) override;
  // On this object's set of that kind, then on every child.
  void AjouterOptions(TypeVerification type, TypeOptionsVerification options) override;
  void RetirerOptions(TypeVerification type, TypeOptionsVerification options) override;
  [[nodiscard]] TErreur* Verifier(TOptionsVerification* options) override;

  // ITracable (a "classe" block): the switch and the options of both kinds, then the
  // children's traces.
  std::string TracerProprietes(TCustomTraceur* traceur) override;
  std::string TracerContenu(bool detaille, TCustomTraceur* traceur) override;

  const TSurChangement& GetSurChangement() const { return SurChangement; }
  void SetSurChangement(TSurChangement f) { SurChangement = std::move(f); }
  TCustomVerifiable* Enfant(int i) const { return static_cast<TCustomVerifiable*>(Element(i)); }

 protected:
  bool VerificationActive = true;
  TSurChangement SurChangement;
  TypeOptionsVerification OptionsParType[2] = {ToutesOptionsVerification, ToutesOptionsVerification};
};

// The names of the kinds and options of checks.
class TChaineVerification : public TClasseNonInstanciable {
  BV_CLASSE(TChaineVerification)

 public:
  static std::string TypeVerificationEnTexte(int type);
  static std::string OptionVerificationEnTexte(int option);
  // The options by name in increasing order; runs of two or more written first..last:
  // [OV_AvecCorrection..OV_AvecMessage].
  static std::string OptionsVerificationEnTexte(TypeOptionsVerification options);
};

// The names of the enumerations of the data kernel, and sets of numbers written as runs.
class TChaineType : public TClasseNonInstanciable {
  BV_CLASSE(TChaineType)

 public:
  static std::string EtatIndexEnTexte(int etat);
  static std::string RegleUniciteEnTexte(int regle);
  static std::string RegleSuppressionEnTexte(int regle);
  // The members in decimal, as runs: the members 1, 2, 3 and 7 give [1..3,7].
  static std::string EnsembleOctetsEnTexte(const std::bitset<256>& ensemble);
  // The same for members given in increasing order, of any size.
  static std::string EnsembleEnTexte(std::span<const std::int32_t> membres);
};

// IVerifiable through a self-check object made on first use: the switch and the options
// are that object's; the class still answers Verifier itself.
class TVerifiableDelegue : public IVerifiable {
 public:
  void ApresErreurs(TOptionsVerification* options, TErreur* erreurs) override {
    Verifiable()->ApresErreurs(options, erreurs);
  }
  TypeOptionsVerification Options(TypeVerification type) override { return Verifiable()->Options(type); }
  void SetOptions(TypeVerification type, TypeOptionsVerification options) override {
    Verifiable()->SetOptions(type, options);
  }
  bool GetVerificationActive() override { return Verifiable()->GetVerificationActive(); }
  void SetVerificationActive(bool active) override { Verifiable()->SetVerificationActive(active); }
  void AjouterOptions(TypeVerification type, TypeOptionsVerification options) override {
    Verifiable()->AjouterOptions(type, options);
  }
  void RetirerOptions(TypeVerification type, TypeOptionsVerification options) override {
    Verifiable()->RetirerOptions(type, options);
  }

 protected:
  TCustomVerifiable* Verifiable() {
    if (!FVerifiable) FVerifiable.reset(Creer<TCustomVerifiable>(false, nullptr));
    return FVerifiable.get();
  }

 private:
  TPossede<TCustomVerifiable> FVerifiable;
};

}  // namespace brevanor
