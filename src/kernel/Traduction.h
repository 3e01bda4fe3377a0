#pragma once
// The translation dictionary: every text shown to a user is looked up here by a text key,
// and every resource string by its name. The dictionary is filled from the translation list
// "CHAINES" of the current language module (text key -> translated text) and from the
// resource-string definitions "DRC" of the program (name -> resource number and untranslated
// text). It is one table of the data kernel for the whole process, replaced whole at each
// change of language.
//
// The translation list is UTF-8 text; each entry is an element whose start tag ends with
// the attribute cle (the key in double quotes), whose content is the text, and which ends
// with "</chaine>":
//
//   <chaine cle="FicMenusQuitter">Quitter l'application</chaine>
//
// Only "&amp;", "&lt;", "&gt;" and "&quot;" are decoded; any other entity stays as written.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/objects/Format.h"
#include "core/services/ChangementDeLangue.h"
#include "kernel/Article.h"
#include "kernel/ModuleDeRessources.h"
#include "kernel/Table.h"
#include "kernel/Traduire.h"

namespace brevanor {

class TChaineUnicode;
class TEntitesHtml;
class TNoeudTexteSgml;

// One translation: Cle (text key or resource-string name), IdRessource (0 for a text key),
// Module (0 for a text key), ChaineUnicode (the text, owned by the table), NoeudTexteSgml
// (the text escaped for SGML, made on first request, owned by the table).
class TTraduction : public TArticle {
  BV_ARTICLE(TTraduction, TArticle)

 public:
  static constexpr std::int32_t ColonneCle = 0;
  static constexpr std::int32_t ColonneIdRessource = 1;
  static constexpr std::int32_t ColonneModule = 2;
  static constexpr std::int32_t ColonneChaineUnicode = 3;
  static constexpr std::int32_t ColonneNoeudTexteSgml = 4;
};

class TTableTraductions : public TTable {
  BV_CLASSE(TTableTraductions)

 public:
  TTableTraductions();
  // Frees the texts of every article before the table.
  ~TTableTraductions() override;
  void DeclarerIndex() override;

  std::int32_t GetIndexParCle() const { return IndexParCle; }
  std::int32_t GetIndexParIdRessource() const { return IndexParIdRessource; }

  // A stamp of the table's contents, taken anew at every write or deletion through the table
  // (each before and after it) and never given to two tables of the process: the same stamp
  // read twice means the same articles and keys in between.
  std::uint64_t Version() const { return FVersion; }
  // The table's notifications of its writes and deletions take a new stamp first.
  void Notifier(TypeEventId evenement, TObject* objet) override;

 private:
  std::int32_t IndexParCle = MaxInt;
  std::int32_t IndexParIdRessource = MaxInt;
  std::uint64_t FVersion;
};

class TTableCleTraduction;

class TDictionnaire : public TObjetInterfacable, public INotifiableChangementDeLangue {
  BV_CLASSE(TDictionnaire)

 public:
  // With a logger (not owned), the reading of the lists reports what it finds odd.
  explicit TDictionnaire(TJournal* journal = nullptr);
  // Reads the translation list of the current language module (of the program itself when
  // none is installed) and the resource-string definitions, and joins the change of
  // language.
  void Construire() override;
  ~TDictionnaire() override;

  // --- The shared dictionary ------------------------------------------------------------
  // Makes it when there is none and counts one more user. Nil (no dictionary, no user
  // counted) on the thread that is making it, and after Terminer once it is freed.
  static TDictionnaire* Obtenir();
  // One user fewer; after Terminer, the last one frees it.
  static void Relacher();
  // At the module's end: frees it when nobody holds it, else at the last Relacher.
  static void Terminer();
  // True while the shared dictionary is being made on this thread.
  static bool EnConstruction();

  // --- Lookups (the caller holds the dictionary lock) --------------------------------------
  TChaineUnicode* ChaineParCle(std::string_view cle);
  TChaineUnicode* ChaineParRessource(std::int32_t numero, THandleModule module);
  TNoeudTexteSgml* NoeudParCle(std::string_view cle);

  // --- INotifiableChangementDeLangue ------------------------------------------------------
  // Reads the module's list into a new table; false (and nothing kept) when it holds none.
  bool Preparer(THandleModule module) override;
  // The table prepared becomes the current one.
  void Appliquer(THandleModule module) override;

  TTableTraductions* GetTable() const { return Table.get(); }
  THandleModule GetModuleTraductions() const { return ModuleTraductions; }

  // --- Reading (under the lock) -----------------------------------------------------------
  // Reads the module's "CHAINES" into the table; nothing when it has none.
  void LireListe(TTableTraductions* table, THandleModule module);
  // Reads the "DRC" of every code module into the table.
  void LireDefinitions(TTableTraductions* table);
  // Reads one module's definitions. A number that is not one raises platform::EConvertError.
  void LireDefinitions(TTableTraductions* table, THandleModule module, std::string_view drc);

 private:
  // The number of the article of the table whose key equals cle; MaxInt when none.
  std::int32_t NumeroParCle(TTableTraductions* table, std::string_view cle);
  // The same in the current table, each key's answer kept while the table keeps its stamp
  // (another table, a translation added, changed or removed: every answer is asked again).
  std::int32_t NumeroCourantParCle(std::string_view cle);
  std::int32_t NumeroParRessource(std::int32_t numero, THandleModule module);
  void Ajouter(TTableTraductions* table, const std::string& cle, TChaineUnicode* chaine, std::int32_t numero,
               THandleModule module);
  void Journaliser(const std::string& ligne) const;

  TJournal* Journal = nullptr;  // not owned
  TPossede<TTableTraductions> Table;
  TPossede<TTableTraductions> TablePreparee;
  THandleModule ModuleTraductions = 0;
  THandleModule ModulePrepare = 0;
  TPossede<TEntitesHtml> Entites;
  // One article of search keys and values to write, kept by the dictionary and used under
  // its lock only.
  TPossede<TTableCleTraduction> Cles;
  TPossede<TArticle> Cle;
  // The answers of NumeroCourantParCle by key text, for the table of that stamp (under the
  // lock).
  struct THachageCle {
    using is_transparent = void;
    std::size_t operator()(std::string_view cle) const { return std::hash<std::string_view>{}(cle); }
  };
  std::unordered_map<std::string, std::int32_t, THachageCle, std::equal_to<>> NumerosParCle;
  const TTableTraductions* TableDesNumeros = nullptr;
  std::uint64_t VersionDesNumeros = 0;
};

// Holds the dictionary lock for a scope. The lock may be taken again by its holder.
class TVerrouDictionnaire {
 public:
  TVerrouDictionnaire();
  ~TVerrouDictionnaire();
  TVerrouDictionnaire(const TVerrouDictionnaire&) = delete;
  TVerrouDictionnaire& operator=(const TVerrouDictionnaire&) = delete;

  // From now on the lock is deleted whenever nobody holds or waits for it.
  static void Retirer();
};

}  // namespace brevanor
