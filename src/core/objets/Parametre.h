#pragma once
// Typed parameters: small serialisable objects holding one named value of one type, and
// the registry from declared type names to parameter classes.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/objets/Duree.h"
#include "core/objets/ObjetTemporaire.h"
#include "core/objets/Serialisation.h"
#include "core/objets/Trace.h"
#include "platform/Nombres.h"

namespace brevanor {

class TCustomParametre;

// Metaclass of the parameter classes: their virtual constructor (name, temporary).
class TClasseParametreMeta : public TClasse {
 public:
  using TClasse::TClasse;
  virtual TCustomParametre* Creer(std::string_view nom, bool temporaire) const;
};

template <class T>
class TMetaParametre : public TClasseParametreMeta {
 public:
  using TClasseParametreMeta::TClasseParametreMeta;
  TCustomParametre* Creer(std::string_view nom, bool temporaire) const override {
    return brevanor::Creer<T>(std::string(nom), temporaire);
  }
};

class TCustomParametre : public TCustomSerializable, public TTracableBloc, public TTemporaireRamasse {
 public:
  using TMeta = TClasseParametreMeta;
  BV_CLASSE_META(TCustomParametre, TMeta)

 public:
  explicit TCustomParametre(std::string nom = {}, bool temporaire = false)
      : TCustomSerializable(nullptr), Nom(std::move(nom)), Temporaire(temporaire) {}
  ~TCustomParametre() override;
  void Construire() override;

  // Copies the name and, in each typed parameter, the value; a source of another class
  // is refused with std::bad_cast.
  virtual void Assigner(TCustomParametre* source);

  void Ecrire(IFormatter* f, const TClasseFormatSerialisationMeta* s) override;
  void Lire(IFormatter* f, const TClasseFormatSerialisationMeta* s) override;

  // A block "Parametre" with the type label and the value's line.
  std::string TracerProprietes(TCustomTraceur* traceur) override;

  const std::string& GetNom() const { return Nom; }
  void SetNom(std::string nom) { Nom = std::move(nom); }
  std::int32_t GetPosition() const { return Position; }
  void SetPosition(std::int32_t p) { Position = p; }
  bool GetTemporaire() const { return Temporaire; }

 protected:
  // The typed part: the value on the wire, the trace label and the value's text.
  virtual void EcrireValeur(IFormatter* f, const TClasseFormatSerialisationMeta* s) {}
  virtual void LireValeur(IFormatter* f, const TClasseFormatSerialisationMeta* s) {}
  virtual void CopierValeur(TCustomParametre* source) {}
  virtual std::string LibelleType() const { return {}; }
  // False when the trace holds no value line.
  virtual bool TexteValeur(std::string& texte) { return false; }

  std::string Nom;
  std::int32_t Position = 0;
  bool Temporaire = false;
};

// One parameter class per value type: Methodes gives the value type and the per-type hooks
// (Ecrire, Lire, Texte, Libelle).
template <class Methodes>
class TParametreDe : public TCustomParametre {
 public:
  using TypeValeur = typename Methodes::TypeValeur;
  using TCustomParametre::TCustomParametre;

  const TypeValeur& GetValeur() const { return Valeur; }
  void SetValeur(TypeValeur v) { Valeur = std::move(v); }

  void Assigner(TCustomParametre* source) override {
    if (source == nullptr || &source->Classe() != &Classe()) throw std::bad_cast();
    TCustomParametre::Assigner(source);
    Valeur = static_cast<TParametreDe*>(source)->Valeur;
  }

 protected:
  void EcrireValeur(IFormatter* f, const TClasseFormatSerialisationMeta* s) override { Methodes::Ecrire(Valeur, f, s); }
  void LireValeur(IFormatter* f, const TClasseFormatSerialisationMeta* s) override { Methodes::Lire(Valeur, f, s); }
  std::string LibelleType() const override { return Methodes::Libelle; }
  bool TexteValeur(std::string& texte) override { return Methodes::Texte(Valeur, texte); }

  TypeValeur Valeur{};
};

// Declares one parameter class over its value hooks.
#define BV_PARAMETRE(T, Methodes)                      \
  class T : public ::brevanor::TParametreDe<Methodes> { \
   public:                                              \
    using TMeta = ::brevanor::TMetaParametre<T>;        \
    BV_CLASSE_META(T, TMeta)                            \
   public:                                              \
    using TParametreDe::TParametreDe;                   \
  };

namespace parametres {
struct Booleen {
  using TypeValeur = bool;
  static constexpr const char* Libelle = "BOOLEAN";
  static void Ecrire(bool v, IFormatter* f, const TClasseFormatSerialisationMeta*) { f->EcrireBooleen(v); }
  static void Lire(bool& v, IFormatter* f, const TClasseFormatSerialisationMeta*) { f->LireBooleen(v); }
  static bool Texte(bool v, std::string& t) { t = v ? "True" : "False"; return true; }
};
struct Cardinal {
  using TypeValeur = std::uint32_t;
  static constexpr const char* Libelle = "CARDINAL";
  static void Ecrire(std::uint32_t v, IFormatter* f, const TClasseFormatSerialisationMeta*) { f->EcrireCardinal(v); }
  static void Lire(std::uint32_t& v, IFormatter* f, const TClasseFormatSerialisationMeta*) { f->LireCardinal(v); }
  static bool Texte(std::uint32_t v, std::string& t) { t = std::to_string(v); return true; }
};
struct Integer {
  using TypeValeur = std::int32_t;
  static constexpr const char* Libelle = "INTEGER";
  static void Ecrire(std::int32_t v, IFormatter* f, const TClasseFormatSerialisationMeta*) { f->EcrireEntier(v); }
  static void Lire(std::int32_t& v, IFormatter* f, const TClasseFormatSerialisationMeta*) { f->LireEntier(v); }
  static bool Texte(std::int32_t v, std::string& t) { t = std::to_string(v); return true; }
};
struct Int64 {
  using TypeValeur = std::int64_t;
  static constexpr const char* Libelle = "Int64";
  static void Ecrire(std::int64_t v, IFormatter* f, const TClasseFormatSerialisationMeta*) { f->EcrireInt64(v); }
  static void Lire(std::int64_t& v, IFormatter* f, const TClasseFormatSerialisationMeta*) { f->LireInt64(v); }
  static bool Texte(std::int64_t v, std::string& t) { t = std::to_string(v); return true; }
};
template <const char* L>
struct Reel {
  using TypeValeur = double;
  static constexpr const char* Libelle = L;
  static void Ecrire(double v, IFormatter* f, const TClasseFormatSerialisationMeta*) { f->EcrireDouble(v); }
  static void Lire(double& v, IFormatter* f, const TClasseFormatSerialisationMeta*) { f->LireDouble(v); }
  static bool Texte(double v, std::string& t) { t = platform::FormaterReelGeneral(v); return true; }
};
inline constexpr char LibelleDouble[] = "Double";
inline constexpr char LibelleReal[] = "Real";
// Single precision, widened to 8 bytes on the wire and narrowed back.
struct Single {
  using TypeValeur = float;
  static constexpr const char* Libelle = "Single";
  static void Ecrire(float v, IFormatter* f, const TClasseFormatSerialisationMeta*) { f->EcrireDouble(v); }
  static void Lire(float& v, IFormatter* f, const TClasseFormatSerialisationMeta*) {
    double d = 0;
    f->LireDouble(d);
    v = static_cast<float>(d);
  }
  static bool Texte(float v, std::string& t) { t = platform::FormaterReelGeneral(v); return true; }
};
struct DateHeure {
  using TypeValeur = double;
  static constexpr const char* Libelle = "TDateTime";
  static void Ecrire(double v, IFormatter* f, const TClasseFormatSerialisationMeta*) { f->EcrireDouble(v); }
  static void Lire(double& v, IFormatter* f, const TClasseFormatSerialisationMeta*) { f->LireDouble(v); }
  static bool Texte(double v, std::string& t);
};
struct Duree {
  using TypeValeur = TypeDureeStockee;
  static constexpr const char* Libelle = "Duree";
  static void Ecrire(const TypeDureeStockee& v, IFormatter* f, const TClasseFormatSerialisationMeta*) {
    f->EcrireDouble(TypeDureeStockee::DepuisStockee(v).Valeur());
  }
  static void Lire(TypeDureeStockee& v, IFormatter* f, const TClasseFormatSerialisationMeta*) {
    double jours = 0;
    f->LireDouble(jours);
    v = TypeDureeStockee::VersStockee(TDuree(jours));
  }
  static bool Texte(const TypeDureeStockee& v, std::string& t);
};
struct Chaine {
  using TypeValeur = std::string;
  static constexpr const char* Libelle = "STRING";
  static void Ecrire(const std::string& v, IFormatter* f, const TClasseFormatSerialisationMeta*) { f->EcrireChaine(v); }
  static void Lire(std::string& v, IFormatter* f, const TClasseFormatSerialisationMeta*) { f->LireChaine(v); }
  static bool Texte(const std::string& v, std::string& t) { t = v; return true; }
};
struct ChaineLarge {
  using TypeValeur = std::u16string;
  static constexpr const char* Libelle = "WideString";
  static void Ecrire(const std::u16string& v, IFormatter* f, const TClasseFormatSerialisationMeta*) {
    f->EcrireChaineUnicode(v);
  }
  static void Lire(std::u16string& v, IFormatter* f, const TClasseFormatSerialisationMeta*) { f->LireChaineUnicode(v); }
  static bool Texte(const std::u16string& v, std::string& t);
};
// An object reference; Lire answers a new object that the caller owns (see TParametreObject).
struct Objet {
  using TypeValeur = TObject*;
  static constexpr const char* Libelle = "TObject";
  static void Ecrire(TObject* v, IFormatter* f, const TClasseFormatSerialisationMeta* s) { f->EcrireObjet(v, s); }
  static void Lire(TObject*& v, IFormatter* f, const TClasseFormatSerialisationMeta* s);
  static bool Texte(TObject* v, std::string& t);
};
// A counted interface reference; it does not travel: a parameter read back holds none.
struct Interface {
  using TypeValeur = TRef<IInterface>;
  static constexpr const char* Libelle = "Interface";
  static void Ecrire(const TRef<IInterface>&, IFormatter*, const TClasseFormatSerialisationMeta*) {}
  static void Lire(TRef<IInterface>& v, IFormatter*, const TClasseFormatSerialisationMeta*) { v = nullptr; }
  static bool Texte(const TRef<IInterface>&, std::string&) { return false; }
};
}  // namespace parametres

BV_PARAMETRE(TParametreBooleen, parametres::Booleen)
BV_PARAMETRE(TParametreCardinal, parametres::Cardinal)
BV_PARAMETRE(TParametreInteger, parametres::Integer)
BV_PARAMETRE(TParametreInt64, parametres::Int64)
BV_PARAMETRE(TParametreDouble, parametres::Reel<parametres::LibelleDouble>)
BV_PARAMETRE(TParametreReal, parametres::Reel<parametres::LibelleReal>)
BV_PARAMETRE(TParametreSingle, parametres::Single)
BV_PARAMETRE(TParametreTDateTime, parametres::DateHeure)
BV_PARAMETRE(TParametreDuree, parametres::Duree)
BV_PARAMETRE(TParametreString, parametres::Chaine)
BV_PARAMETRE(TParametreWideString, parametres::ChaineLarge)

// An object reference. The object that the parameter reads from a stream is its own: it is
// freed when the value is replaced or the parameter destroyed, unless the owner takes it
// (Prendre). A value set by the caller (SetValeur, Assigner) is not owned.
class TParametreObject : public TParametreDe<parametres::Objet> {
 public:
  using TMeta = TMetaParametre<TParametreObject>;
  BV_CLASSE_META(TParametreObject, TMeta)

 public:
  using TParametreDe::TParametreDe;
  ~TParametreObject() override;
  void SetValeur(TObject* v);
  void Assigner(TCustomParametre* source) override;
  // The object read, given to the caller, who owns it from then on; the parameter then
  // holds none. Nil when the parameter owns no object (none, or one set by a caller, which
  // it keeps).
  [[nodiscard]] TPossede<TObject> Prendre();
  bool PossedeValeur() const { return Lu != nullptr; }

 protected:
  void LireValeur(IFormatter* f, const TClasseFormatSerialisationMeta* s) override;
  // Holds an object just read as the value, owned; the object owned before is freed.
  void AdopterLu(TPossede<TObject> lu);

 private:
  TPossede<TObject> Lu;  // the value when the parameter owns it, else nil
};
BV_PARAMETRE(TParametreInterface, parametres::Interface)

// Registry from upper-cased declared type names to parameter classes.
class TAssociationNomClasse : public TClasseFinalisable {
  BV_CLASSE_FINALISABLE(TAssociationNomClasse)

 public:
  // Stores the class under the upper-cased type name; a second registration replaces it.
  static void Enregistrer(const TClasseParametreMeta& classe, std::string_view nomDeType);
  // The class stored under exactly that name (callers pass upper-cased names), or nil.
  static const TClasseParametreMeta* Trouver(std::string_view nomDeType);
  static void Finaliser();
};

// Registers the parameter classes of this module (type names and class names).
void InitialiserParametres();

}  // namespace brevanor
