#pragma once
// Typed parameters: small serialisable objects holding one named value of one type, and
// the registry from declared type names to parameter classes.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/objects/Duree.h"
#include "core/objects/ObjetTemporaire.h"
#include "core/objects/Serialisation.h"
#include "core/objects/Trace.h"
#include "core/objects/ValeursTypees.h"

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

// One parameter class per value type, over its descriptor (core/objects/ValeursTypees.h):
// the value type, its byte form (Ecrire, Lire), its text (Texte, AvecTexte) and the trace
// label (Libelle).
template <class D>
class TParametreDe : public TCustomParametre {
 public:
  using TypeValeur = typename D::TypeValeur;
  using TCustomParametre::TCustomParametre;

  const TypeValeur& GetValeur() const { return Valeur; }
  void SetValeur(TypeValeur v) { Valeur = std::move(v); }

  void Assigner(TCustomParametre* source) override {
    if (source == nullptr || &source->Classe() != &Classe()) throw std::bad_cast();
    TCustomParametre::Assigner(source);
    Valeur = static_cast<TParametreDe*>(source)->Valeur;
  }

 protected:
  void EcrireValeur(IFormatter* f, const TClasseFormatSerialisationMeta* s) override { D::Ecrire(Valeur, f, s); }
  // A value cut short reads as what came (the formatter's strict mode decides).
  void LireValeur(IFormatter* f, const TClasseFormatSerialisationMeta* s) override { (void)D::Lire(Valeur, f, s); }
  std::string LibelleType() const override { return D::Libelle; }
  bool TexteValeur(std::string& texte) override {
    if constexpr (!D::AvecTexte) {
      return false;
    } else {
      texte = D::Texte(Valeur);
      return true;
    }
  }

  TypeValeur Valeur{};
};

// Declares one parameter class over its value descriptor.
#define BV_PARAMETRE(T, D)                       \
  class T : public ::brevanor::TParametreDe<D> { \
   public:                                       \
    using TMeta = ::brevanor::TMetaParametre<T>; \
    BV_CLASSE_META(T, TMeta)                     \
   public:                                       \
    using TParametreDe::TParametreDe;            \
  };

namespace parametres {
// An object reference; Lire answers a new object that the caller owns (see TParametreObject).
struct Objet : valeurs::Objet {
  static void Lire(TObject*& v, IFormatter* f, const TClasseFormatSerialisationMeta* s);
};
}  // namespace parametres

#define BV_PARAMETRE_VALEUR(Nom) BV_PARAMETRE(TParametre##Nom, valeurs::Nom)
BV_VALEURS_SIMPLES(BV_PARAMETRE_VALEUR)
#undef BV_PARAMETRE_VALEUR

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
// A counted interface reference; it does not travel: a parameter read back holds none.
BV_PARAMETRE(TParametreInterface, valeurs::Interface)

// The parameter class of each value type, for the code written once over the descriptors.
template <class D>
struct TParametreDuType;
#define BV_PARAMETRE_DU_TYPE(Nom)                  \
  template <>                                      \
  struct TParametreDuType<valeurs::Nom> {          \
    using Type = TParametre##Nom;                  \
  };
BV_VALEURS_SIMPLES(BV_PARAMETRE_DU_TYPE)
BV_PARAMETRE_DU_TYPE(Interface)
#undef BV_PARAMETRE_DU_TYPE
template <>
struct TParametreDuType<valeurs::Objet> {
  using Type = TParametreObject;
};
template <class D>
using TParametreDu = typename TParametreDuType<D>::Type;

// Registry from upper-cased declared type names to parameter classes.
class TAssociationNomClasse : public TClasseFinalisable {
  BV_CLASSE_FINALISABLE(TAssociationNomClasse)

 public:
  // Stores the class under the upper-cased type name; a second registration replaces it.
  static void Enregistrer(const TClasseParametreMeta& classe, std::string_view nomDeType);
  // The class stored under exactly that name (callers pass upper-cased names), or nil.
  static const TClasseParametreMeta* Trouver(std::string_view nomDeType);
  // The class of a type name asked in any case (upper-cased as at registration), or nil.
  static const TClasseParametreMeta* ClasseDeNom(std::string_view nomDeType);
  // Every registered (upper-cased) type name with its class, in name order.
  static std::vector<std::pair<std::string, const TClasseParametreMeta*>> Enregistres();
  static void Finaliser();
};

// Registers the parameter classes of this module (type names and class names).
void InitialiserParametres();

}  // namespace brevanor
