#pragma once
// Network tables and articles: data-kernel tables that carry a network identifier and
// articles whose first column is a stable ident, given at creation.
#include <cstdint>
#include <string>

#include "containers/ArraysValeurs.h"
#include "kernel/Article.h"
#include "kernel/Table.h"
#include "netbase/Ident.h"
#include "netbase/Identification.h"
#include "netbase/Interlocuteurs.h"

namespace brevanor {

class TTableReseau : public TTable,
                     public IObjetReseau,
                     public ISerialisableParReference,
                     public ISerialisableDeclaration,
                     public ISerializable {
  BV_CLASSE(TTableReseau)

 public:
  TTableReseau() = default;
  TTableReseau(const TClasseArticleMeta& classeArticle, TBase* base, std::int32_t taillePage = 1024)
      : TTable(classeArticle, base, true, taillePage) {}
  // Registers the table under its identifier (a new one when null) and with the objects
  // that run self-checks.
  void Construire() override;
  void AvantDestruction() override;

  // Reference form: the identifier; declaration form: the identifier, then the name of the
  // article class. A declaration naming anything but an article class is the read error.
  void EcrireReference(IFormatter* f) override { EcrireIdentifiant(f, Identifiant); }
  void LireReference(IFormatter* f) override { LireIdentifiant(f, Identifiant); }
  void EcrireDeclaration(IFormatter* f) override;
  void LireDeclaration(IFormatter* f) override;

  // As an object: its network form in the mode.
  void Ecrire(IFormatter* f, const TClasseFormatSerialisationMeta* mode) override { EcrireReseau(f, mode); }
  void Lire(IFormatter* f, const TClasseFormatSerialisationMeta* mode) override { LireReseau(f, mode); }
  void EcrireReseau(IFormatter* f, const TClasseFormatSerialisationMeta* mode) override;
  void LireReseau(IFormatter* f, const TClasseFormatSerialisationMeta* mode) override;
  void SetIdentifiant(const TIdentifiantReseau& id) override { Identifiant = id; }
  void GetIdentifiant(TIdentifiantReseau& id) override { id = Identifiant; }
  void Declarer(TDeclarationObjetsReseau* declarations) override;
  void AppliquerDeclaration(TDeclarationObjetsReseau* declarations) override;

  std::uint32_t GetIdentMax() const { return IdentMax; }
  void SetIdentMax(std::uint32_t v) { IdentMax = v; }
  std::int32_t GetIndexParIdent() const { return IndexParIdent; }
  void SetIndexParIdent(std::int32_t n) { IndexParIdent = n; }
  const std::string& GetNomClasseArticleDeclare() const { return NomClasseArticleDeclare; }
  // The table's data connectors and its second array of cardinals (32 a page): both empty
  // from the table's making, freed with it; nothing of the system fills them yet.
  TArrayOfIConnecteurDeDonnee* GetConnecteurs() const { return Connecteurs.get(); }
  TArrayOfCardinal* GetCardinaux() const { return Cardinaux.get(); }

 protected:
  TPossede<TArrayOfIConnecteurDeDonnee> Connecteurs = CreerPossede<TArrayOfIConnecteurDeDonnee>(32, true, false);
  TIdentifiantReseau Identifiant{};
  std::uint32_t IdentMax = 0;
  TPossede<TArrayOfCardinal> Cardinaux = CreerPossede<TArrayOfCardinal>(32, true, false);
  std::int32_t IndexParIdent = MaxInt;
  std::string NomClasseArticleDeclare;
};

class TTablePersistante : public TTableReseau {
  BV_CLASSE(TTablePersistante)

 public:
  using TTableReseau::TTableReseau;
};

// The declaration of a table: the name of its article class after the identifier.
class TInfoDeclarationTableReseau : public TInfoDeclarationObjetReseau {
  BV_CLASSE_INFO_DECLARATION(TInfoDeclarationTableReseau)

 public:
  TInfoDeclarationTableReseau() = default;
  explicit TInfoDeclarationTableReseau(TObject* objet);
  void Ecrire(IFormatter* f, const TClasseFormatSerialisationMeta* s) override;
  void Lire(IFormatter* f, const TClasseFormatSerialisationMeta* s) override;
  const std::string& GetNomClasseArticle() const { return NomClasseArticle; }

 private:
  std::string NomClasseArticle;
};

// An article whose column 0 is its ident ("Ident", a TChampIdent): the highest ident of its
// table plus one at creation (a table that is loading keeps the ident given), indexed
// uniquely by "ArticleParIdent". It travels as a reference: its ident, then its table by
// reference.
class TArticleReseau : public TArticle, public ISerializable {
  BV_ARTICLE(TArticleReseau, TArticle)

 public:
  static void DeclarerIndex(TTable* table);
  [[nodiscard]] TErreur* Creer(TTable* table) override;
  // Both with the option 1.
  [[nodiscard]] TErreur* Modifier(TArticle* source = nullptr) override { return ModifierAvecOption(1, source); }
  [[nodiscard]] TErreur* Supprimer() override { return SupprimerAvecOption(1); }
  // The inherited modification and deletion; the option serves the article classes below.
  [[nodiscard]] virtual TErreur* ModifierAvecOption(std::int32_t option, TArticle* source);
  [[nodiscard]] virtual TErreur* SupprimerAvecOption(std::int32_t option);

  TypeIdent GetIdent() const { return Valeur<TChampIdent>(0); }
  void SetIdent(TypeIdent v) { SetValeur<TChampIdent>(0, v); }

  // The ident as a 4-byte cardinal, then the table as an object by reference: the
  // article's own, a working copy's source table; the empty object when there is no
  // record to designate (no table, no position, no record, a dead article) or the table is
  // not a network table. A reference (EA_Alias) writes the ident and table it holds.
  void Ecrire(IFormatter* f, const TClasseFormatSerialisationMeta* s) override;
  // The ident into the position, the article designates (EA_Alias), the table read by
  // reference (nil when unknown). A table in any other form is the read error.
  void Lire(IFormatter* f, const TClasseFormatSerialisationMeta* s) override;

  // Reads an article reference (only a network article class) and answers a working copy
  // of the article of that ident in that table, its values copied; nil when the table or
  // the ident is unknown (no working copy is left behind then). The caller gives the copy
  // back (Liberer).
  static TArticleReseau* LireArticleReseau(IFormatter* f);
};

// A table written as an object by reference (or the empty object); any other form, or a
// class that is not a network table, is the read error. Nil when the identifier is unknown.
TTableReseau* LireTableReseauParReference(IFormatter* f);

namespace parametres {
// A network article: written as an object in the mode, read as a reference into a working
// copy.
struct ArticleReseau : valeurs::TDescripteur {
  static constexpr bool AvecTexte = false;
  using TypeValeur = TArticleReseau*;
  static constexpr const char* Libelle = "TArticleReseau";
  static void Ecrire(TArticleReseau* v, IFormatter* f, const TClasseFormatSerialisationMeta* s) {
    f->EcrireObjet(v, s);
  }
  static void Lire(TArticleReseau*& v, IFormatter* f, const TClasseFormatSerialisationMeta*) {
    v = TArticleReseau::LireArticleReseau(f);
  }
};
// A network table: written as an object in the mode, read by reference only.
struct TableReseau : valeurs::TDescripteur {
  static constexpr bool AvecTexte = false;
  using TypeValeur = TTableReseau*;
  static constexpr const char* Libelle = "IObjetReseau";
  static void Ecrire(TTableReseau* v, IFormatter* f, const TClasseFormatSerialisationMeta* s) { f->EcrireObjet(v, s); }
  static void Lire(TTableReseau*& v, IFormatter* f, const TClasseFormatSerialisationMeta*) {
    v = LireTableReseauParReference(f);
  }
};
}  // namespace parametres

// Traced as a block "Parametre" of type "TArticleReseau" holding the article's own trace. The
// working copy that a reading gives is the parameter's: given back when another value
// replaces it or the parameter goes.
class TParametreArticleReseau : public TParametreDe<parametres::ArticleReseau> {
 public:
  using TMeta = TMetaParametre<TParametreArticleReseau>;
  BV_CLASSE_META(TParametreArticleReseau, TMeta)

 public:
  using TParametreDe::TParametreDe;
  ~TParametreArticleReseau() override;
  std::string TracerProprietes(TCustomTraceur* traceur) override;
  // A value set or assigned is borrowed.
  void SetValeur(TArticleReseau* v);
  void Assigner(TCustomParametre* source) override;

 protected:
  void LireValeur(IFormatter* f, const TClasseFormatSerialisationMeta* s) override;

 private:
  void RendreCopie();
  TArticleReseau* CopieLue = nullptr;
};

// Its reference form is the parameter itself written with the table by reference.
class TParametreTableReseau : public TParametreDe<parametres::TableReseau>, public ISerialisableParReference {
 public:
  using TMeta = TMetaParametre<TParametreTableReseau>;
  BV_CLASSE_META(TParametreTableReseau, TMeta)

 public:
  using TParametreDe::TParametreDe;
  void EcrireReference(IFormatter* f) override { Ecrire(f, &TFSObjetParReference::ClasseStatique()); }
  void LireReference(IFormatter* f) override { Lire(f, &TFSObjetParReference::ClasseStatique()); }
};

void InitialiserTableReseau();

}  // namespace brevanor
