#pragma once
// The transit base of the administration imports: every file of a run is read into an
// in-memory base of the data kernel whose tables hold one record class per kind of record of
// the files; once every file was read, the tables transfer their records into the program's
// base, all in one transaction of that base, and one report closes the run. A concrete import
// derives from TBaseDbXML; the program side derives from it to choose the files, give the
// waiting window and transfer each record.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/services/Resultat.h"
#include "kernel/Article.h"
#include "kernel/Base.h"
#include "kernel/Table.h"

namespace brevanor {

class TBaseDbXML;
class TCustomTraceur;
class TDbXMLReader;
class TNetBase;

// The statuses of the imports (bits: 4 error, 8 warning, 16 cancellation, 64 written to the
// log, 128 shown as well).
inline constexpr std::uint8_t StatutErreur = 4;
inline constexpr std::uint8_t StatutErreurTracee = 68;
inline constexpr std::uint8_t StatutAvertissementTrace = 72;
inline constexpr std::uint8_t StatutErreurAffichee = 132;
inline constexpr std::uint8_t StatutAvertissementAffiche = 136;

// The waiting window of a run, Qt-free: the program side gives the skinned one. Each of its
// operations lets the application handle the window messages waiting.
struct IFenetrePatienceImport {
  virtual ~IFenetrePatienceImport() = default;
  virtual void Afficher() = 0;
  virtual void Cacher() = 0;
  virtual bool EstAffichee() const = 0;
  // The message line.
  virtual void FixerTexte(const std::string& texte) = 0;
  virtual void FixerMaximum(std::int32_t maximum) = 0;
  // The gauge's position, kept within 0..maximum.
  virtual void FixerPosition(std::int32_t position) = 0;
  virtual void FixerPourcentage(std::int32_t pourcentage) = 0;
  virtual void Avancer(std::int32_t pas) = 0;
  virtual void AjouterTrace(const std::string& texte) = 0;
  // "Fin de traitement", the button "&Fermer", and waits until the user closes the window.
  virtual void AttendreFermeture() = 0;
};

// The class-level operations of the record classes of a transit base.
class TClasseArticleDbXMLMeta : public TClasseArticleMeta {
 public:
  using TClasseArticleMeta::TClasseArticleMeta;
  // Declares on the reader the record's element names and its nested containers.
  virtual void DeclarerNoeuds(TDbXMLReader& lecteur) const {}
  // Sizes and fills the reader's field names.
  virtual void DeclarerChamps(TDbXMLReader& lecteur) const {}
};

template <class T>
class TMetaArticleDbXML : public TMetaArticle<T, TClasseArticleDbXMLMeta> {
 public:
  using TMetaArticle<T, TClasseArticleDbXMLMeta>::TMetaArticle;
  void DeclarerNoeuds(TDbXMLReader& lecteur) const override { T::DeclarerNoeuds(lecteur); }
  void DeclarerChamps(TDbXMLReader& lecteur) const override { T::DeclarerChamps(lecteur); }
};

// In the body of a record class of a transit base (defined with BV_DEFINIR_ARTICLE).
#define BV_ARTICLE_DBXML(T, Parent)                 \
 public:                                            \
  using TMeta = ::brevanor::TMetaArticleDbXML<T>;   \
  BV_CLASSE_META(T, TMeta)                          \
 public:                                            \
  using Parent::Parent;

// The base of the records of a transit base. Published property 0, "NumeroArticleTableQo",
// is the number of the matching record of the program's base; every other published property
// of a subclass is one field of the record, numbered from 1 in declaration order.
class TArticleDbXML : public TArticle {
  BV_ARTICLE_DBXML(TArticleDbXML, TArticle)

 public:
  static constexpr std::int32_t ChampNumeroArticleTableQo = 0;
  // The index "NumeroArticleTableQo" on field 0, without rule.
  static void DeclarerIndex(TTable* table);
  static void DeclarerNoeuds(TDbXMLReader&) {}
  static void DeclarerChamps(TDbXMLReader&) {}

  // The text of a field into the field; a status or nil.
  [[nodiscard]] virtual TErreurStatut* Convertir(std::int32_t champ, const std::string& texte) = 0;
  // The key value as text.
  virtual void LireCle(std::string& cle) = 0;
  // Puts the text in the key field; the number of the key index.
  virtual void AffecterCle(const std::string& cle, std::int32_t& numeroIndex) = 0;
  // The transfer of the record into the program's base; a status or nil.
  [[nodiscard]] virtual TErreurStatut* Transferer() { return nullptr; }
  // The link to the enclosing record (Parent); a status or nil.
  [[nodiscard]] virtual TErreurStatut* LierParent() { return nullptr; }
  // The end of the record's element; a status or nil.
  [[nodiscard]] virtual TErreurStatut* Terminer() { return nullptr; }
  // The name of the root element of the file read.
  virtual void AffecterRacine(const std::string&) {}

  // A new warning (72) "%s - Erreur lors du transfert vers Brevanor - %s": the class's name and
  // the record's text.
  [[nodiscard]] TErreurStatut* ErreurTransfert();

  std::int32_t GetNumeroArticleTableQo() const { return GetInteger(ChampNumeroArticleTableQo); }
  void SetNumeroArticleTableQo(std::int32_t v) { SetInteger(ChampNumeroArticleTableQo, v); }

  // The enclosing record while reading (not owned), and the transit base.
  TArticleDbXML* Parent = nullptr;
  TBaseDbXML* Base = nullptr;
};

class TTableDbXML;

// The class-level operation of the table classes of a transit base: a new table of the record
// class in the base.
class TClasseTableDbXMLMeta : public TClasse {
 public:
  using TClasse::TClasse;
  virtual TTableDbXML* CreerTable(const TClasseArticleDbXMLMeta& classeArticle, TBaseDbXML* base) const = 0;
};

template <class T>
class TMetaTableDbXML : public TClasseTableDbXMLMeta {
 public:
  using TClasseTableDbXMLMeta::TClasseTableDbXMLMeta;
  TTableDbXML* CreerTable(const TClasseArticleDbXMLMeta& classeArticle, TBaseDbXML* base) const override;
};

// In the body of a table class of a transit base (defined with BV_DEFINIR_CLASSE_META(T,
// Parent, T::TMeta)).
#define BV_TABLE_DBXML(T, Parent)                  \
 public:                                           \
  using TMeta = ::brevanor::TMetaTableDbXML<T>;    \
  BV_CLASSE_META(T, TMeta)                         \
 public:                                           \
  using Parent::Parent;

// A table of a transit base: pages of 1024 records, the default index.
class TTableDbXML : public TTable {
  BV_CLASSE(TTableDbXML)

 public:
  TTableDbXML() = default;
  TTableDbXML(const TClasseArticleMeta& classeArticle, TBaseDbXML* base);

  [[nodiscard]] virtual TErreurStatut* AvantTransfert(TBaseDbXML*) { return nullptr; }
  // The transfer of the table's records into the program's base.
  [[nodiscard]] virtual TErreurStatut* Transferer(TBaseDbXML* base) = 0;
  [[nodiscard]] virtual TErreurStatut* ApresTransfert(TBaseDbXML*) { return nullptr; }
};

template <class T>
TTableDbXML* TMetaTableDbXML<T>::CreerTable(const TClasseArticleDbXMLMeta& classeArticle, TBaseDbXML* base) const {
  return brevanor::Creer<T>(classeArticle, base);
}

// One input file of a run. A file kind sets Racine and Schema in its constructor.
class TFichierXML : public TObject {
  BV_CLASSE(TFichierXML)

 public:
  // Declares on the root reader the top-level node names of the file kind.
  virtual void DeclarerNoeuds(TDbXMLReader& lecteur) = 0;
  // The folder of Chemin.
  virtual std::string Dossier() const;

  std::string Chemin;
  // The file kind's schema file: carried, not used by the reading.
  std::string Schema;
  bool Choisi = true;
  std::string Racine;
};

// A table of a run: its table class and its record class.
struct TDefinitionTable {
  const TClasseTableDbXMLMeta* ClasseTable = nullptr;
  const TClasseArticleDbXMLMeta* ClasseArticle = nullptr;
};

using TListeClasses = std::vector<const TClasse*>;

class TBaseDbXML : public TBase {
  BV_CLASSE(TBaseDbXML)

 public:
  // The data kernel's base under the class name given (the subclass's), a tracer writing
  // nowhere, no class left out and no class list of those kept.
  explicit TBaseDbXML(std::string nomClasse = "TBaseDbXML");
  ~TBaseDbXML() override;

  // --- What a concrete import and its driver give ---------------------------------------
  // The file kinds of the import (classes of TFichierXML subclasses).
  virtual void DeclarerFichiers(TListeClasses& classes) = 0;
  // The tables, each through AjouterDefinition.
  virtual void DeclarerTables(std::vector<TDefinitionTable>& definitions) = 0;
  virtual void LireDossier(std::string& dossier) { dossier.clear(); }
  virtual void EcrireDossier(const std::string&) {}
  virtual void Nettoyer() {}
  // True to go on.
  virtual bool ChoisirFichiers(std::vector<std::unique_ptr<TFichierXML>>& fichiers, const std::string& dossier) = 0;
  virtual bool TransfertDemande() = 0;
  virtual bool PeutDemarrer() = 0;
  // The transfer of what the tables' transfers did not do; a status or nil.
  [[nodiscard]] virtual TErreurStatut* TransfererBase() = 0;
  // The definition just added; may put a subclass in place of its record class.
  virtual void AdapterDefinition(TDefinitionTable& definition) = 0;
  [[nodiscard]] virtual TErreurStatut* VerifierAvantTransfert() { return nullptr; }
  // Every table kept for the transfer, in the order of the definitions (then any table made
  // otherwise); the first status with the error bit or of a cancellation stops it.
  [[nodiscard]] virtual TErreurStatut* TransfererTables();
  [[nodiscard]] virtual TErreurStatut* ApresTransfertTables() { return nullptr; }
  // Reads every chosen file into the tables; a status or nil.
  [[nodiscard]] virtual TErreurStatut* ImporterFichiers(bool& annule);
  // The whole run: files, tables, reading, transfer, report.
  virtual void Executer(bool& annule);
  // The program's base the records are transferred into (nil: none, the transfer then runs
  // without a transaction).
  virtual TNetBase* BaseProgramme() { return nullptr; }

  // --- Operations ----------------------------------------------------------------------
  using TBase::Tracer;
  static void AjouterClasse(TListeClasses& classes, const TClasse& classe);
  // Appends a definition and lets AdapterDefinition change it; the definition added.
  TDefinitionTable& AjouterDefinition(std::vector<TDefinitionTable>& definitions, const TClasseTableDbXMLMeta& table,
                                      const TClasseArticleDbXMLMeta& article);
  // The table whose record class is that class or a subclass of it, when there is exactly one.
  TTableDbXML* TableDbXMLDeClasse(const TClasseArticleMeta& classe);
  // The first file whose root is the text, case ignored; nil when none.
  TFichierXML* FichierDeRacine(std::string_view racine) const;
  // Level 0, 1 ("WARNING : ") or 2 ("ERREUR : "); only in log mode.
  void Tracer(std::int32_t niveau, const std::string& texte, bool afficher);
  void TracerLigneVide();
  // A status marked for the log (bit 64, or 128 that shows it as well): level 2 with the
  // error bit, else 1 with the warning bit, else 0; shown with bit 128.
  void TracerStatut(TErreurStatut* statut);
  void AvancerJauge();
  // The waiting window, made on first use and kept.
  IFenetrePatienceImport& FenetrePatience();
  // The class of a table is left out of the transfer.
  bool TableNonTransferee(const TClasse& classeTable) const;
  // One table per definition of DeclarerTables, made by its table class.
  void OuvrirTables();

  bool ModeTrace = false;
  TPossede<TCustomTraceur> Traceur;
  std::string DerniereLigne;
  double DateFichier = 0;
  TListeClasses ClassesExclues;
  std::optional<TListeClasses> ClassesRetenues;
  std::vector<std::unique_ptr<TFichierXML>> Fichiers;

 protected:
  // The program side's waiting window.
  virtual std::unique_ptr<IFenetrePatienceImport> CreerFenetrePatience() = 0;

 private:
  void CreerFichiers();
  void ViderFichiers();
  void Rapporter(TErreurStatut* statut, bool annule);
  // The tables of the base in the order of the transfer.
  std::vector<TTableDbXML*> TablesATransferer();
  std::unique_ptr<IFenetrePatienceImport> Patience;
  // The tables made by OuvrirTables, in the order of their definitions.
  std::vector<TTableDbXML*> TablesOuvertes;
};

// The conversions of the texts of the files, and the look-up of a record by its key.
struct TConversionBaseDbXML {
  // Day, month, year parted by "/"; 0 when empty or unreadable.
  static double VersDate(std::string_view texte);
  // An integer of 0 or more; -1 otherwise.
  static std::int32_t VersEntier(std::string_view texte);
  // A real with "." as decimal separator, whatever the settings; 0 when unreadable.
  static double VersReel(std::string_view texte);
  // A working copy of the record of that key (nil for an empty key or a class without a
  // table); created when missing and asked; otherwise holding the key only, with the status
  // "L'article de type %s et de clé primaire %s n'existe pas !" (132 as an error, else 136).
  // The caller gives the copy back (Liberer).
  static TArticleDbXML* ArticleParCle(const std::string& texte, const TClasseArticleDbXMLMeta& classe, bool creer,
                                      TErreurStatut*& statut, TBaseDbXML* base, bool commeErreur);
};

// The modification date of a file (days since 1899-12-30, local time); 0 when it is missing.
double DateModificationFichier(const std::string& chemin);

}  // namespace brevanor
