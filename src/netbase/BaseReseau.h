#pragma once
// Network bases: data-kernel bases that carry a network identifier, can be written by
// reference or as declarations and bracket transactions across their interlocutor types.
#include <string>
#include <string_view>

#include "containers/ArraysValeurs.h"

#include "kernel/Base.h"
#include "netbase/Identification.h"
#include "netbase/Interlocuteurs.h"

namespace brevanor {

class TBaseReseau : public TBase,
                    public ISerialisableParReference,
                    public ISerialisableDeclaration,
                    public ITransactionInterlocuteur,
                    public IObjetReseau {
  BV_CLASSE(TBaseReseau)

 public:
  TBaseReseau() = default;
  explicit TBaseReseau(std::string nom) : TBase(std::move(nom)) {}
  // Registers the base under its identifier (a new one when null).
  void Construire() override;
  void AvantDestruction() override;
  // A network table of the article class in this base.
  TTable* CreerTable(const TClasseArticleMeta& classeArticle) override;
  // The inherited copy; from a network base, its identifier too: this base is then the one
  // registered under it.
  void Assigner(TBase* source, bool sansTables = false) override;

  // Adds the type's class name to the base's list; the registered type.
  TTypeInterlocuteur* EnregistrerTypeInterlocuteur(const TClasseTypeInterlocuteurMeta& classe);
  // The registered type when the base lists it; else nil.
  TTypeInterlocuteur* TypeInterlocuteur(const TClasse& classe);

  // Reference and declaration forms: the 16 bytes of the identifier.
  void EcrireReference(IFormatter* f) override { EcrireIdentifiant(f, Identifiant); }
  void LireReference(IFormatter* f) override { LireIdentifiant(f, Identifiant); }
  void EcrireDeclaration(IFormatter* f) override { EcrireIdentifiant(f, Identifiant); }
  void LireDeclaration(IFormatter* f) override { LireIdentifiant(f, Identifiant); }

  void DebutTransaction() override;
  void FinTransaction() override;
  TResultat* SerialiserTransaction(IFormatter*) override { return nullptr; }
  TResultat* ValiderTransaction() override;
  bool EnTransaction() override { return FEnTransaction; }

  // As an object: its network form in the mode.
  void Ecrire(IFormatter* f, const TClasseFormatSerialisationMeta* mode) override { EcrireReseau(f, mode); }
  void Lire(IFormatter* f, const TClasseFormatSerialisationMeta* mode) override { LireReseau(f, mode); }
  void EcrireReseau(IFormatter* f, const TClasseFormatSerialisationMeta* mode) override;
  void LireReseau(IFormatter* f, const TClasseFormatSerialisationMeta* mode) override;
  void SetIdentifiant(const TIdentifiantReseau& id) override { Identifiant = id; }
  void GetIdentifiant(TIdentifiantReseau& id) override { id = Identifiant; }
  void Declarer(TDeclarationObjetsReseau* declarations) override;
  void AppliquerDeclaration(TDeclarationObjetsReseau* declarations) override;

  // The class names of the interlocutor types that the base uses, each once.
  const TArrayOfString& TypesInterlocuteur() const { return *NomsTypes; }

 protected:
  // True when the base lists that class name (compared byte for byte).
  bool ListeType(std::string_view nom) const;
  // Runs f on the registered type of every listed name.
  template <class F>
  void PourChaqueType(F&& f) const;
  TPossede<TArrayOfString> NomsTypes = CreerPossede<TArrayOfString>(32, true, false);
  bool FEnTransaction = false;
  TIdentifiantReseau Identifiant{};
};

// The declaration of a base: its name twice and its referential number after the
// identifier and class name.
class TInfoDeclarationBaseReseau : public TInfoDeclarationObjetReseau {
  BV_CLASSE_INFO_DECLARATION(TInfoDeclarationBaseReseau)

 public:
  TInfoDeclarationBaseReseau() = default;
  explicit TInfoDeclarationBaseReseau(TObject* objet);
  void Ecrire(IFormatter* f, const TClasseFormatSerialisationMeta* s) override;
  void Lire(IFormatter* f, const TClasseFormatSerialisationMeta* s) override;

 private:
  std::string NomBase;
  std::string NomBaseDeclare;
  std::uint32_t NumeroReferentiel = 0;
};

// The base of the application's local persistence.
class TBasePersistante : public TBaseReseau {
  BV_CLASSE(TBasePersistante)

 public:
  using TBaseReseau::TBaseReseau;
  TTable* CreerTable(const TClasseArticleMeta& classeArticle) override;
};

void InitialiserBaseReseau();

}  // namespace brevanor
