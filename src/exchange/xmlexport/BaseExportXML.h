#pragma once
// The in-memory base of an XML export: its tables declared by each export, and the base of
// the SCONET exports with its parameters and the check of an establishment code.
#include <cstdint>
#include <functional>
#include <string>

#include "exchange/xmlexport/ErreursExportXML.h"
#include "exchange/xmlexport/FormatterExportXML.h"
#include "exchange/xmlexport/TablesExportXML.h"
#include "kernel/Base.h"
#include "platform/Horloge.h"

namespace brevanor {

// The base of an export: an export declares its tables, then writes the whole file. Each
// table it makes is an export table.
class TBaseExportXML : public TBase, public IExportableXML {
  BV_CLASSE(TBaseExportXML)

 public:
  using TBase::TBase;
  TTable* CreerTable(const TClasseArticleMeta& classeArticle) override;
  // A new table of the class with its list and article elements.
  TTableExportXML* DeclarerTable(const TClasseArticleMeta& classeArticle, std::string nomListe,
                                 std::string nomArticle, std::int32_t indexOrdre = IndexOrdreAucun);
  virtual void DeclarerTables() = 0;
  void ExporterXML(IFormatter* formatter) override {}
  // The export table of the class; nil when the base has none.
  TTableExportXML* TableExport(const TClasseArticleMeta& classeArticle);
  // Gives the filler to the table of the class, which owns it from then on (freed when the
  // base has no such table).
  void AttacherRemplisseur(TRemplisseurArticleExportXML* remplisseur, const TClasseArticleMeta& classeArticle);
  // Export objects are never read back; without a mode, the kernel's own reading.
  void Lire(IFormatter* formatter, const TClasseFormatSerialisationMeta* mode) override;
};

BV_EXCEPTION_EXPORT_XML(ExceptionTypeRNE)
BV_EXCEPTION_EXPORT_XML(TExceptionParametresBaseExportSCONET)

// An establishment code of the national register: seven digits then a letter.
using TypeRNE = std::string;

// The code when it has exactly 8 characters (bytes), seven digits "0" to "9" then a letter
// "A" to "Z" or "a" to "z"; otherwise raises ExceptionTypeRNE "Erreur de format TypeRNE : %s".
TypeRNE VerifierRNE(const std::string& texte);

// The field codes of the parameters' refusals.
inline constexpr std::int32_t ChampParametreUAJ = 50;
inline constexpr std::int32_t ChampParametreAnneeScolaire = 51;

// The parameters of a SCONET export. The clock gives the export's date (kept without its
// time); the tables are declared once the base is built.
class TBaseExportSCONET : public TBaseExportXML {
  BV_CLASSE(TBaseExportSCONET)

 public:
  using THorloge = std::function<platform::TDateHeure()>;

  TBaseExportSCONET(std::string nomClasse, std::string logiciel, THorloge horloge = platform::MaintenantLocal);
  void Construire() override;

  const TypeRNE& GetUAJ() const { return UAJ; }
  // Raises TExceptionParametresBaseExportSCONET "Erreur de format" (field 50) for a code
  // that is not an establishment code; the former code stays.
  void SetUAJ(const std::string& texte);
  std::uint16_t GetAnneeScolaire() const { return AnneeScolaire; }
  // Years 1 to 9999; any other raises "Erreur de format" (field 51).
  void SetAnneeScolaire(std::int32_t annee);
  const platform::TDateHeure& GetDateImport() const { return DateImport; }
  std::uint32_t GetNumeroEnvoi() const { return NumeroEnvoi; }
  const std::string& GetLogiciel() const { return Logiciel; }
  const std::string& GetVersion() const { return Version; }
  void SetVersion(const std::string& version) { Version = version; }

 private:
  TypeRNE UAJ;
  std::uint16_t AnneeScolaire = 0;
  platform::TDateHeure DateImport;
  std::uint32_t NumeroEnvoi = 0;
  std::string Logiciel;
  std::string Version;
};

}  // namespace brevanor
