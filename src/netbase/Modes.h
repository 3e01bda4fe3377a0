#pragma once
// Serialisation modes of orders (request and response parts), the network published
// parameters that choose per direction whether and how they travel, and the checked
// reading of an object whose class is fixed by its place in a stream.
#include <cstdint>
#include <map>

#include "core/services/Serialisable.h"

namespace brevanor {

struct ISerialisableModeRequete : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{3F828176-B7DA-4D94-90E9-EB1D10C367B5}");
  virtual void SerialiserModeRequete(IFormatter* formatter) = 0;
  virtual void DeserialiserModeRequete(IFormatter* formatter) = 0;
};

struct ISerialisableModeReponse : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{6B787D55-DE66-44C9-B1AD-CD53F57D8B4D}");
  virtual void SerialiserModeReponse(IFormatter* formatter) = 0;
  virtual void DeserialiserModeReponse(IFormatter* formatter) = 0;
};

struct ISerialisableParReference : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{EDEF1829-D118-44B3-9D10-F5B43F1970D9}");
  virtual void EcrireReference(IFormatter* formatter) = 0;
  virtual void LireReference(IFormatter* formatter) = 0;
};

struct ISerialisableContenu : ISerialisableParReference {
  static constexpr TGUID IID = TGUID::Depuis("{2595DF3D-448F-478D-BF87-9A6E9583632C}");
  virtual void EcrireContenu(IFormatter* formatter) = 0;
  virtual void LireContenu(IFormatter* formatter) = 0;
};

struct ISerialisableDeclaration : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{70BE343D-8445-4E96-8D70-F5A4BD382C9D}");
  virtual void EcrireDeclaration(IFormatter* formatter) = 0;
  virtual void LireDeclaration(IFormatter* formatter) = 0;
};

// Reads an object written whole (class name, mode name or "NIL", data) whose class must be
// the expected class or one of its descendants. "NIL" answers nil; any other class is the
// stream's read error and nothing is built.
TObject* LireObjetAttendu(IFormatter* formatter, const TClasse& attendue);
template <class T>
T* LireObjetDe(IFormatter* formatter) {
  return static_cast<T*>(LireObjetAttendu(formatter, T::ClasseStatique()));
}

// The request part of an object.
class TFSModeRequete : public TCustomFormatSerialisation {
  BV_CLASSE_FORMAT_SERIALISATION(TFSModeRequete)

 public:
  static void Ecrire(TObject* objet, IFormatter* formatter);
  static void Lire(TObject* objet, IFormatter* formatter);
  // A blank instance, its request part when it has one, then its after-construction step.
  static TObject* CreerEtLire(const TClasse& classe, IFormatter* formatter);
};

// The response part of an object.
class TFSModeReponse : public TCustomFormatSerialisation {
  BV_CLASSE_FORMAT_SERIALISATION(TFSModeReponse)

 public:
  static void Ecrire(TObject* objet, IFormatter* formatter);
  static void Lire(TObject* objet, IFormatter* formatter);
  static TObject* CreerEtLire(const TClasse& classe, IFormatter* formatter);
};

using TModeSerialisation = const TClasseFormatSerialisationMeta*;

// From a mode class to a mode class, by the key's address. A missing key answers the root
// class; storing the root class removes the key. It frees nothing.
class TAssociationClasseClasse {
 public:
  const TClasse* Valeur(const TClasse* cle) const;
  bool Contient(const TClasse* cle) const { return Elements.count(cle) != 0; }
  void Affecter(const TClasse* cle, const TClasse* valeur);
  void Retirer(const TClasse* cle) { Elements.erase(cle); }

 private:
  std::map<const TClasse*, const TClasse*> Elements;
};

// The directions in which a network parameter travels.
enum class TSensParametre : std::uint8_t { Requete = 1, Reponse = 2, RequeteEtReponse = 3 };

// A published parameter of an order: it travels in the directions marked in its table of
// modes, each with its own mode (nil: the value writes itself).
class TParametrePublieReseau : public TParametrePublie,
                               public ISerialisableContenu,
                               public ISerialisableModeRequete,
                               public ISerialisableModeReponse {
 public:
  using TMeta = TMetaPropriete<TParametrePublieReseau>;
  BV_CLASSE_META(TParametrePublieReseau, TMeta)

 public:
  using TParametrePublie::TParametrePublie;
  // The inherited construction, then the value's expected class for object parameters.
  void Construire() override;

  // In a mode: the parameter hands itself to the mode when it travels in that direction.
  void Ecrire(IFormatter* f, const TClasseFormatSerialisationMeta* mode) override;
  void Lire(IFormatter* f, const TClasseFormatSerialisationMeta* mode) override;

  void EcrireReference(IFormatter*) override {}
  void LireReference(IFormatter*) override {}
  void EcrireContenu(IFormatter* f) override { EcrireValeurAvec(f, nullptr); }
  void LireContenu(IFormatter* f) override { LireValeurSansMode(f); }
  void SerialiserModeRequete(IFormatter* f) override;
  void DeserialiserModeRequete(IFormatter* f) override { LireValeurSansMode(f); }
  void SerialiserModeReponse(IFormatter* f) override;
  void DeserialiserModeReponse(IFormatter* f) override { LireValeurSansMode(f); }

  TAssociationClasseClasse& GetTableModes() { return TableModes; }

 private:
  void EcrireValeurAvec(IFormatter* f, TModeSerialisation mode);
  void LireValeurSansMode(IFormatter* f);

  TAssociationClasseClasse TableModes;
};

// The parameter list of an order: written and read parameter by parameter in a mode,
// with nothing for the list itself.
class TListeParametresPubliesReseau : public TListeParametresPublies {
  BV_CLASSE(TListeParametresPubliesReseau)

 public:
  using TListeParametresPublies::TListeParametresPublies;
  void Ecrire(IFormatter* f, const TClasseFormatSerialisationMeta* mode) override;
  void Lire(IFormatter* f, const TClasseFormatSerialisationMeta* mode) override;
  TParametrePublieReseau* ParametreReseau(std::int32_t i) const {
    return dynamic_cast<TParametrePublieReseau*>(Propriete(i));
  }

 protected:
  const TClasseProprieteMeta* ClasseElementsParDefaut() const override {
    return &TParametrePublieReseau::ClasseStatique();
  }
};

// Marks the directions in which a parameter travels and the mode for each; a set of
// directions other than the three known ones changes nothing. The root class as the mode
// removes the direction.
void DefinirSensParametre(TParametrePublieReseau* parametre, TSensParametre sens, const TClasse* mode);

// The parameter of object-typed published properties of network objects: an object
// reference, not counted, owned when read (as TParametreObject). Reading creates only the
// class that the property declares.
class TParametreObjetReseau : public TParametreObject {
 public:
  using TMeta = TMetaParametre<TParametreObjetReseau>;
  BV_CLASSE_META(TParametreObjetReseau, TMeta)

 public:
  using TParametreObject::TParametreObject;
  void SetClasseAttendue(const TClasse* classe) { ClasseAttendue = classe; }
  const TClasse* GetClasseAttendue() const { return ClasseAttendue; }

 protected:
  void LireValeur(IFormatter* f, const TClasseFormatSerialisationMeta* s) override;

 private:
  const TClasse* ClasseAttendue = &TObject::ClasseStatique();
};

// Registers the modes and the network parameter classes; the object parameter takes the
// type name "TObject".
void InitialiserModes();

}  // namespace brevanor
