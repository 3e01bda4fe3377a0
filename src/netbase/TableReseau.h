#pragma once
// Network tables and articles: data-kernel tables that carry a network identifier and
// articles whose first column is a stable ident, given at creation.
#include <cstdint>
#include <string>

#include "kernel/Article.h"
#include "kernel/Table.h"
#include "netbase/Identification.h"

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
  // Registers the table under its identifier (a new one when null).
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

 protected:
  TIdentifiantReseau Identifiant{};
  std::uint32_t IdentMax = 0;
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

// An article whose column 0 is its ident ("Ident", a cardinal): the highest ident of its
// table plus one at creation, indexed uniquely by "ArticleParIdent".
class TArticleReseau : public TArticle {
  BV_ARTICLE(TArticleReseau, TArticle)

 public:
  static void DeclarerIndex(TTable* table);
  TErreur* Creer(TTable* table) override;
  std::uint32_t GetIdent() const { return GetCardinal(0); }
  void SetIdent(std::uint32_t v) { SetCardinal(0, v); }
};

void InitialiserTableReseau();

}  // namespace brevanor
