#pragma once
// Network identity: 16-byte identifiers of the objects that exist on every party, the
// registry from identifiers to local objects, the modes that write objects by reference,
// by content or as declarations, and the declaration objects.
#include <cstdint>
#include <string>

#include "containers/ArrayOfObject.h"
#include "core/objects/ListePossedante.h"
#include "netbase/Modes.h"

namespace brevanor {

class TDeclarationObjetsReseau;

// 16 bytes with the layout of a GUID; all zero: no identity yet.
using TIdentifiantReseau = TGUID;
bool EstIdentifiantNul(const TIdentifiantReseau& id);
// By the first 8 bytes as a signed little-endian 64-bit value, then the last 8 the same way.
std::int32_t ComparerIdentifiants(const TIdentifiantReseau& a, const TIdentifiantReseau& b);
// A new identifier from the platform's random source.
TIdentifiantReseau NouvelIdentifiant();
void EcrireIdentifiant(IFormatter* f, const TIdentifiantReseau& id);
void LireIdentifiant(IFormatter* f, TIdentifiantReseau& id);

struct IObjetReseau : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{ACD3522B-93E2-47D4-8BCB-BB7F0700DB82}");
  virtual void EcrireReseau(IFormatter* formatter, const TClasseFormatSerialisationMeta* mode) = 0;
  virtual void LireReseau(IFormatter* formatter, const TClasseFormatSerialisationMeta* mode) = 0;
  virtual void SetIdentifiant(const TIdentifiantReseau& id) = 0;
  virtual void GetIdentifiant(TIdentifiantReseau& id) = 0;
  virtual void Declarer(TDeclarationObjetsReseau* declarations) = 0;
  virtual void AppliquerDeclaration(TDeclarationObjetsReseau* declarations) = 0;
};

// The process-wide registry of network objects by identifier (frees nothing).
class TGestionnaireIdentificationReseau : public TClasseFinalisable {
  BV_CLASSE_FINALISABLE(TGestionnaireIdentificationReseau)

 public:
  // 1 when registered (a null identifier is first replaced by a new one); 0 for an object
  // that is not a network object.
  static std::int32_t Enregistrer(TObject* objet);
  // 1 when the mapping to this very object was removed; the identifier is nulled anyway.
  static std::int32_t Retirer(TObject* objet);
  static TObject* Trouver(const TIdentifiantReseau& id);
  static void Finaliser();
};

// The identifier only; reading finds the registered object.
class TFSObjetParReference : public TCustomFormatSerialisation {
  BV_CLASSE_FORMAT_SERIALISATION(TFSObjetParReference)

 public:
  static void Ecrire(TObject* objet, IFormatter* formatter);
  static void Lire(TObject* objet, IFormatter* formatter);
  static TObject* CreerEtLire(const TClasse& classe, IFormatter* formatter);
};

// The identifier, then the content, read into the registered object.
class TFSContenuObjet : public TFSObjetParReference {
  BV_CLASSE_FORMAT_SERIALISATION(TFSContenuObjet)

 public:
  static void Ecrire(TObject* objet, IFormatter* formatter);
  static void Lire(TObject* objet, IFormatter* formatter);
  static TObject* CreerEtLire(const TClasse& classe, IFormatter* formatter);
};

// The declaration form.
class TFSDeclarationObjet : public TCustomFormatSerialisation {
  BV_CLASSE_FORMAT_SERIALISATION(TFSDeclarationObjet)

 public:
  static void Ecrire(TObject* objet, IFormatter* formatter);
  static void Lire(TObject* objet, IFormatter* formatter);
  static TObject* CreerEtLire(const TClasse& classe, IFormatter* formatter);
};

// Metaclass of the declaration classes: their virtual constructor from an object.
class TCustomInfoDeclaration;
class TClasseInfoDeclarationMeta : public TClasse {
 public:
  using TClasse::TClasse;
  virtual TCustomInfoDeclaration* CreerPour(TObject* objet) const { return nullptr; }
};
template <class T>
class TMetaInfoDeclaration : public TClasseInfoDeclarationMeta {
 public:
  using TClasseInfoDeclarationMeta::TClasseInfoDeclarationMeta;
  TCustomInfoDeclaration* CreerPour(TObject* objet) const override { return brevanor::Creer<T>(objet); }
};
#define BV_CLASSE_INFO_DECLARATION(T)                 \
 public:                                              \
  using TMeta = ::brevanor::TMetaInfoDeclaration<T>;  \
  BV_CLASSE_META(T, TMeta)

class TCustomInfoDeclaration : public TCustomSerializable {
 public:
  using TMeta = TClasseInfoDeclarationMeta;
  BV_CLASSE_META(TCustomInfoDeclaration, TMeta)

 public:
  virtual void Appliquer(TObject* objet) = 0;
};

// The identifier and class name of a network object.
class TInfoDeclarationObjetReseau : public TCustomInfoDeclaration {
  BV_CLASSE_INFO_DECLARATION(TInfoDeclarationObjetReseau)

 public:
  TInfoDeclarationObjetReseau() = default;
  explicit TInfoDeclarationObjetReseau(TObject* objet);
  // The object takes the declared identifier and is registered under it.
  void Appliquer(TObject* objet) override;
  // The class name as text, then the 16 bytes of the identifier.
  void Ecrire(IFormatter* f, const TClasseFormatSerialisationMeta* s) override;
  void Lire(IFormatter* f, const TClasseFormatSerialisationMeta* s) override;

  const TIdentifiantReseau& GetIdentifiant() const { return Identifiant; }
  const std::string& GetNomClasse() const { return NomClasseObjet; }

 protected:
  TIdentifiantReseau Identifiant{};
  std::string NomClasseObjet;
};

// The declarations of a party's network objects, owned.
class TDeclarationObjetsReseau : public TCustomSerializable, public ISerialisableDeclaration {
  BV_CLASSE(TDeclarationObjetsReseau)

 public:
  TDeclarationObjetsReseau() = default;
  ~TDeclarationObjetsReseau() override;
  // Makes an empty array of declarations.
  void Construire() override;

  // The array as a whole object with no mode; reading takes only declarations.
  void Ecrire(IFormatter* f, const TClasseFormatSerialisationMeta* s) override;
  void Lire(IFormatter* f, const TClasseFormatSerialisationMeta* s) override;
  void EcrireDeclaration(IFormatter* f) override { Ecrire(f, nullptr); }
  void LireDeclaration(IFormatter* f) override { Lire(f, nullptr); }

  std::int32_t Nombre() const { return Declarations != nullptr ? Declarations->NombreElements() : 0; }
  TCustomInfoDeclaration* Element(std::int32_t i) const;
  void Ajouter(TCustomInfoDeclaration* declaration);
  // Takes the declaration out without freeing it; nil outside the array.
  TCustomInfoDeclaration* Extraire(std::int32_t i);

 private:
  TListePossedante<TArrayOfTObject> Declarations;  // freed with the declarations it holds
};

void InitialiserIdentification();

}  // namespace brevanor
