#pragma once
// The transit base of the SCONET "BEE" import: the seven file kinds read in an order that
// lets every code find the record it names, the 41 tables in the order of their transfer, the
// check that the files belong to one school, the folder of the files kept in the session
// values, and the removal of the folders into which archives were unzipped. Its tables hand
// their records one by one to the program side. The probe (TrouverInfos) reads only the
// beginning of a file to tell its kind, its school and its export date.
//
// The program side derives its driver from TBaseDbXMLSconet: it gives the choice of the files,
// the waiting window, the program's base and its temporary folder, and puts its own subclass
// in place of each record kind it transfers (AdapterDefinition).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "exchange/administration/BaseDbXML.h"
#include "exchange/administration/Sax.h"
#include "kernel/TraiterArticle.h"

namespace brevanor {

// A table of the SCONET transit base: its records transfer one by one in the order of an index.
class TTableDbXMLSconet : public TTableDbXML {
  BV_TABLE_DBXML(TTableDbXMLSconet, TTableDbXML)

 public:
  // The number of the index whose order the transfer follows: the default index.
  virtual std::int32_t IndexParcours() { return 0; }
  // Each record's Transferer in turn. Warnings are logged and dropped; an error or a
  // cancellation stops the walk and is the result. Without one, the last record's other
  // status, or a shown warning when a warning was logged without being shown.
  [[nodiscard]] TErreurStatut* Transferer(TBaseDbXML* base) override;
};

// The treatment that transfers each record of a table walked.
class TTransfertArticle : public TCustomTraiterArticle {
  BV_CLASSE(TTransfertArticle)

 public:
  TTransfertArticle() : TCustomTraiterArticle(false) {}
  ~TTransfertArticle() override;
  // 1 stops the walk: the status kept has the error bit or is a cancellation.
  std::uint8_t Traiter(TListeArticles* liste) override;

  // The status kept from the last record (owned), or nil.
  TErreurStatut* Statut = nullptr;
  bool AvertissementNonAffiche = false;
  TBaseDbXML* Base = nullptr;
};

// What the probe of a file found.
struct TInfosFichierSconet {
  std::string Racine;
  std::string UAJ;
  // 0 when not read.
  double DateExport = 0;
  // An "ADRESSE" element was met in a file kind kept only with addresses.
  bool AvecAdresses = false;
};

// The content handler of the probe: the root, the first "UAJ" and "DATE_EXPORT" texts and,
// for a file kind kept only with addresses, the first address; the parse stops as soon as
// what the file kind needs is known.
class TTrouveInfosSconet : public TTraitementSax {
  BV_CLASSE(TTrouveInfosSconet)

 public:
  TTrouveInfosSconet() = default;
  // The file objects are not owned.
  explicit TTrouveInfosSconet(const std::vector<std::unique_ptr<TFichierXML>>* fichiers) : Fichiers(fichiers) {}
  void startElement(const std::string& uri, const std::string& nomLocal, const std::string& nomQualifie,
                    const std::vector<platform::TAttributSax>& attributs) override;
  // Only the first piece of text after an element's start counts.
  void characters(std::string_view texte) override;

  std::string DernierElement;
  const std::vector<std::unique_ptr<TFichierXML>>* Fichiers = nullptr;
  std::string Racine;
  double DateExport = 0;
  std::string UAJ;
  bool FichierAvecAdresses = false;
  bool AdresseTrouvee = false;

 private:
  // Stops the parse at once.
  [[noreturn]] static void Arreter();
};

class TBaseDbXMLSconet : public TBaseDbXML {
  BV_CLASSE(TBaseDbXMLSconet)

 public:
  explicit TBaseDbXMLSconet(std::string nomClasse = "TBaseDbXMLSconet") : TBaseDbXML(std::move(nomClasse)) {}
  ~TBaseDbXMLSconet() override;

  // The seven file kinds in their reading order: geography, establishments, common data,
  // nomenclatures, structures, students, guardians. A driver that reads fewer kinds gives
  // its own list.
  void DeclarerFichiers(TListeClasses& classes) override;
  // The 41 tables, in the order of their transfer.
  void DeclarerTables(std::vector<TDefinitionTable>& definitions) override;
  // The session value "Import Sconet".
  void LireDossier(std::string& dossier) override;
  void EcrireDossier(const std::string& dossier) override;
  // Deletes, with their contents, the registered folders that exist and lie inside the
  // temporary folder (RacineTemporaire), then forgets the list.
  void Nettoyer() override;
  // The inherited reading; the temporary folders are then removed however it ended (a
  // missing file, a cancellation, an exception).
  [[nodiscard]] TErreurStatut* ImporterFichiers(bool& annule) override;
  // The school codes of the PARAMETRES blocks of the file kinds that must be of one school:
  // all the same, kept in UAJ; otherwise the error "Tous les fichiers ne concernent pas le
  // même établissement !".
  [[nodiscard]] TErreurStatut* VerifierAvantTransfert() override;

  // A file object of that class (or of a subclass) is chosen.
  bool FichierChoisi(const TClasse& classeFichier) const;
  // A folder into which the driver unzipped an archive, removed by Nettoyer.
  void AjouterDossierTemporaire(const std::string& dossier);
  // A new folder for an archive to unzip, made inside RacineTemporaire with mode 0700 and
  // registered; empty when it cannot be made.
  std::string CreerDossierTemporaire();
  // The folder under which the temporary folders of a run lie (the driver gives the
  // program's); only folders inside it are ever deleted. Here the system's temporary folder.
  virtual std::string RacineTemporaire() const;

  // The probe of one file: its root, its school code and its export date, read only as far as
  // the file kind needs (a kind kept only with addresses as far as its first address). The
  // reader given, or one of the vendor "MSXML"; without one, its error text and false. A
  // file that cannot be read or parsed gives what was read before the fault, and true.
  static bool TrouverInfos(const std::string& chemin, const std::vector<std::unique_ptr<TFichierXML>>& fichiers,
                           TLecteurSax lecteur, std::string& erreur, TInfosFichierSconet& infos);

  // The school code common to the files, set by VerifierAvantTransfert.
  std::string UAJ;
  // Nil until a folder is registered.
  std::unique_ptr<std::vector<std::string>> DossiersTemporaires;

 private:
  // A folder that cannot be deleted is a warning of the log, shown when asked.
  void SupprimerDossiersTemporaires(bool afficher);
};

}  // namespace brevanor
