#pragma once
// Serialisable objects whose values are their published properties, each kept in a typed
// parameter; the descriptions of published properties and their lists.
#include <cstdint>
#include <string>
#include <typeinfo>

#include "containers/ArrayOfObject.h"
#include "core/objects/ListePossedante.h"
#include "core/objects/Parametre.h"

namespace brevanor {

class TProprietePubliee;

// Metaclass of the property-description classes: their virtual constructors.
class TClasseProprieteMeta : public TClasse {
 public:
  using TClasse::TClasse;
  virtual TProprietePubliee* Creer(const TClasse* proprietaire, bool stocke, const TClasse* classe, std::uint8_t type,
                                   std::string_view nomDuType, std::string_view libelle) const;
  // From a declared property: name, type name, kind, stored flag and, for tkClass, its class.
  TProprietePubliee* CreerDepuisPropriete(const TClasse* proprietaire, const TProprieteDeclaree& p) const;
};

template <class T>
class TMetaPropriete : public TClasseProprieteMeta {
 public:
  using TClasseProprieteMeta::TClasseProprieteMeta;
  TProprietePubliee* Creer(const TClasse* proprietaire, bool stocke, const TClasse* classe, std::uint8_t type,
                           std::string_view nomDuType, std::string_view libelle) const override {
    return brevanor::Creer<T>(proprietaire, stocke, classe, type, nomDuType, libelle);
  }
};

// The kind's name, as traces show it ("tkInteger").
std::string NomGenrePropriete(std::uint8_t genre);

// The description of one published property.
class TProprietePubliee : public TCustomSerializable, public TTracableBloc {
 public:
  using TMeta = TMetaPropriete<TProprietePubliee>;
  BV_CLASSE_META(TProprietePubliee, TMeta)

 public:
  TProprietePubliee() = default;
  // NomDuType is upper-cased; a class is kept for tkClass, the root class otherwise.
  TProprietePubliee(const TClasse* proprietaire, bool stocke, const TClasse* classe, std::uint8_t type,
                    std::string_view nomDuType, std::string_view libelle);

  void Ecrire(IFormatter* f, const TClasseFormatSerialisationMeta* s) override;
  void Lire(IFormatter* f, const TClasseFormatSerialisationMeta* s) override;

  std::string TracerProprietes(TCustomTraceur* traceur) override;

  const TClasse* GetClasseProprietaire() const { return ClasseProprietaire; }
  const std::string& GetLibelle() const { return Libelle; }
  const std::string& GetNomDuType() const { return NomDuType; }
  std::uint8_t GetType() const { return Type; }
  // The class of the object the property holds (tkClass), the root class otherwise.
  const TClasse* GetClasseValeur() const { return ClasseValeur; }
  bool GetStocke() const { return Stocke; }

 protected:
  const TClasse* ClasseProprietaire = nullptr;
  std::string Libelle;
  std::string NomDuType;
  std::uint8_t Type = 0;
  const TClasse* ClasseValeur = nullptr;
  bool Stocke = false;
};

// A description that holds the parameter keeping the value; owns it.
class TParametrePublie : public TProprietePubliee {
 public:
  using TMeta = TMetaPropriete<TParametrePublie>;
  BV_CLASSE_META(TParametrePublie, TMeta)

 public:
  TParametrePublie() = default;
  TParametrePublie(const TClasse* proprietaire, bool stocke, const TClasse* classe, std::uint8_t type,
                   std::string_view nomDuType, std::string_view libelle)
      : TProprietePubliee(proprietaire, stocke, classe, type, nomDuType, libelle) {}
  // Makes the parameter of the class registered for the type name, named after the property.
  void Construire() override;

  void Ecrire(IFormatter* f, const TClasseFormatSerialisationMeta* s) override;
  void Lire(IFormatter* f, const TClasseFormatSerialisationMeta* s) override;
  std::string TracerProprietes(TCustomTraceur* traceur) override;

  TCustomParametre* GetParametre() const { return Parametre.get(); }

 protected:
  TPossede<TCustomParametre> Parametre;
};

// The descriptions of a class's published properties: entry k is the property of index k.
class TListeProprietesPubliees : public TArrayOfTObject {
  BV_CLASSE(TListeProprietesPubliees)

 public:
  TListeProprietesPubliees() : TArrayOfTObject(32, true, false, false) {}
  TListeProprietesPubliees(const TClasse* proprietaire, const TClasseProprieteMeta* classeElements);
  void Construire() override;

  void Ecrire(IFormatter* f, const TClasseFormatSerialisationMeta* s) override;
  void Lire(IFormatter* f, const TClasseFormatSerialisationMeta* s) override;

  const TClasse* GetClasseProprietaire() const { return ClasseProprietaire; }
  const TClasse* GetClasseElements() const { return ClasseElements; }
  TProprietePubliee* Propriete(std::int32_t position) const {
    return static_cast<TProprietePubliee*>(ElementDeRang(position));
  }

 protected:
  virtual const TClasseProprieteMeta* ClasseElementsParDefaut() const { return &TProprietePubliee::ClasseStatique(); }
  const TClasse* ClasseProprietaire = nullptr;
  const TClasse* ClasseElements = nullptr;
};

// Its entries are TParametrePublie, freed with the list whatever its stream form says.
class TListeParametresPublies : public TListeProprietesPubliees {
  BV_CLASSE(TListeParametresPublies)

 public:
  using TListeProprietesPubliees::TListeProprietesPubliees;
  ~TListeParametresPublies() override;
  // The parameter of the entry at that position (nil for a placeholder).
  TCustomParametre* Parametre(std::int32_t position) const;

 protected:
  const TClasseProprieteMeta* ClasseElementsParDefaut() const override { return &TParametrePublie::ClasseStatique(); }
};

// Base of the objects that carry named, typed values and travel through a formatter.
class TSerializable : public TCustomSerializable, public TTemporaireRamasse, public TTracableBloc {
  BV_CLASSE(TSerializable)

 public:
  explicit TSerializable(bool temporaire = false, IInterface* controleur = nullptr)
      : TCustomSerializable(controleur), Temporaire(temporaire) {}
  ~TSerializable() override;
  // Registers the class, hands the object to the collector when temporary, then makes
  // the list of the class's published parameters.
  void Construire() override;
  // A new list of this class's published parameters.
  virtual TListeParametresPublies* CreerParametres();

  void Ecrire(IFormatter* f, const TClasseFormatSerialisationMeta* s) override;
  void Lire(IFormatter* f, const TClasseFormatSerialisationMeta* s) override;

  // The blocks of the parameters, in order.
  std::string TracerContenu(bool detaille, TCustomTraceur* traceur) override;

  TListeParametresPublies* GetParametres() const { return Parametres.get(); }
  bool GetTemporaire() const { return Temporaire; }

  // Property accessors by index: the value of the parameter of entry N, whose class is the
  // parameter class of the value type D (its descriptor in core/objects/ValeursTypees.h).
  template <class D>
  typename D::TypeValeur ValeurDe(std::int32_t n) const {
    return Param<TParametreDu<D>>(n)->GetValeur();
  }
  template <class D>
  void SetValeurDe(std::int32_t n, typename D::TypeValeur v) {
    Param<TParametreDu<D>>(n)->SetValeur(std::move(v));
  }
  // Each accessor by its name and value type.
#define BV_ACCESSEURS_SERIALISABLE(Nom, D)                                                 \
  valeurs::D::TypeValeur Get##Nom(std::int32_t n) const { return ValeurDe<valeurs::D>(n); } \
  void Set##Nom(std::int32_t n, valeurs::D::TypeValeur v) { SetValeurDe<valeurs::D>(n, std::move(v)); }
  BV_ACCESSEURS_SERIALISABLE(Cardinal, Cardinal)
  BV_ACCESSEURS_SERIALISABLE(Entier, Integer)
  BV_ACCESSEURS_SERIALISABLE(Booleen, Booleen)
  BV_ACCESSEURS_SERIALISABLE(Chaine, String)
  BV_ACCESSEURS_SERIALISABLE(DateHeure, TDateTime)
  BV_ACCESSEURS_SERIALISABLE(Reel, Double)
  BV_ACCESSEURS_SERIALISABLE(Int64, Int64)
  BV_ACCESSEURS_SERIALISABLE(Duree, Duree)
  BV_ACCESSEURS_SERIALISABLE(Objet, Objet)
#undef BV_ACCESSEURS_SERIALISABLE

  // The parameter of entry N as its class; another class raises std::bad_cast.
  template <class P>
  P* Param(std::int32_t n) const {
    auto* p = dynamic_cast<P*>(Parametres != nullptr ? Parametres->Parametre(n) : nullptr);
    if (p == nullptr) throw std::bad_cast();
    return p;
  }

 protected:
  // A list of this class's published parameters kept from an earlier object, with the values
  // of a new list, which the construction step takes instead of making one; nil by default.
  virtual TListeParametresPublies* ParametresRepris() { return nullptr; }

  bool Temporaire = false;
  TPossede<TListeParametresPublies> Parametres;
};

void InitialiserSerialisable();

}  // namespace brevanor
