#pragma once
// Bases: named sets of tables (a database in memory). A base holds at most one table of
// an article class's subtree per class; destroying it frees its tables.
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "core/objects/Serialisation.h"
#include "core/objects/Trace.h"
#include "kernel/ExportXML.h"
#include "kernel/Index.h"
#include "kernel/Referentiel.h"

namespace brevanor {

class TTable;

class TBase : public TObjetInterfacable, public TTracableBloc, public IXMLExportable, public ISerializable {
  BV_CLASSE(TBase)

 public:
  TBase() = default;
  explicit TBase(std::string nom, std::uint8_t drapeau = 0) : Nom(std::move(nom)), Drapeau(drapeau) {}
  void AvantDestruction() override;
  ~TBase() override;

  // A new table of the article class in this base (page size 1024, default index).
  virtual TTable* CreerTable(const TClasseArticleMeta& classeArticle);
  // Takes the name and flag of the source and, unless sansTables, copies of its tables.
  virtual void Assigner(TBase* source, bool sansTables = false);
  // Asks every table of the base for its default articles.
  virtual void CreerArticlesParDefaut();
  // The name as text, then the flag as one byte; the tables do not travel.
  void Ecrire(IFormatter* formatter, const TClasseFormatSerialisationMeta* serialiseur) override;
  void Lire(IFormatter* formatter, const TClasseFormatSerialisationMeta* serialiseur) override;

  // The tables of this base whose class is the article class or a descendant.
  std::vector<TCustomTable*> TablesDeClasse(const TClasseArticleMeta& classeArticle);
  // That table when there is exactly one; else nil.
  TCustomTable* TableDeClasse(const TClasseArticleMeta& classeArticle);
  std::int32_t NombreTables();
  TCustomTable* TableOuCreer(const TClasseArticleMeta& classeArticle);
  void SetEtat(TypeEtatIndex etat);
  TypeEtatIndex GetEtat() const { return Etat; }
  void TraiterTables(const TVisiteurTables& visiteur);

  // ITracable (the switch is the mixin's). With detail, every table's trace; without, the text.
  std::string Tracer(bool detaille = false, TCustomTraceur* traceur = nullptr) override;
  // "%s contenant %d tables(s)"
  std::string EnTexte() override;

  // Mode 0: the referential of the base under the node (answers the node); modes 1 and 2:
  // a "base" element holding its tables.
  platform::TElementXml SaveToXMLNode(platform::TElementXml noeud, std::uint8_t mode) override;

  const std::string& GetNom() const { return Nom; }
  std::uint8_t GetDrapeau() const { return Drapeau; }

  // A base, its tables and their articles are used on the one thread that made the base.
  bool SurSonThread() const { return std::this_thread::get_id() == Thread; }
  // Stops a debug build that uses the base on another thread; nothing in a release build.
  void VerifierThread() const;

 private:
  std::thread::id Thread = std::this_thread::get_id();
  TypeEtatIndex Etat = EI_Valide;
  std::string Nom;
  std::uint8_t Drapeau = 0;
};

}  // namespace brevanor
