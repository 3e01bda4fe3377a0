#pragma once
// The value blocks of the SCONET student file: an address, a student's guardians, the current
// schooling, last year's school, the leaving and the grants. Each block checks what it is
// given and raises its own exception (a TExceptionExportXML) with the message of the refusal;
// the record holding it decides what the refusal means.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "exchange/xmlexport/ErreursExportXML.h"
#include "exchange/xmlexport/FormatterExportXML.h"

namespace brevanor {

BV_EXCEPTION_EXPORT_XML(ExceptionAdresseExportSconet)
BV_EXCEPTION_EXPORT_XML(ExceptionResponsablesEleveExportSconet)
BV_EXCEPTION_EXPORT_XML(ExceptionScolariteCommunExportSconet)
BV_EXCEPTION_EXPORT_XML(ExceptionEtablissementAnDernierExportSconet)
BV_EXCEPTION_EXPORT_XML(ExceptionSortantExportSconet)

// The largest private identifier of a student or a guardian.
inline constexpr std::uint32_t MaxIdentifiantSconet = 99999;

// A date as the file writes it, "yyyy-mm-dd".
std::string TexteDateSconet(double date);

class TAdresseExportSconet;

// The addresses alive during an export: each registers itself when made and leaves when
// freed; the tracker frees those still alive when it is destroyed.
class TTraceurAdresses {
 public:
  TTraceurAdresses() = default;
  ~TTraceurAdresses();
  TTraceurAdresses(const TTraceurAdresses&) = delete;
  TTraceurAdresses& operator=(const TTraceurAdresses&) = delete;

  void Enregistrer(TAdresseExportSconet* adresse);
  // The last entry takes the place of the one leaving.
  void Retirer(TAdresseExportSconet* adresse);
  std::size_t Nombre() const { return Adresses.size(); }

 private:
  std::vector<TAdresseExportSconet*> Adresses;
};

// ADRESSE: four lines (each cut to 32 characters), then the postal code and its town for an
// address in France ("100"), the foreign town otherwise, then the country's code.
class TAdresseExportSconet : public TObjetExportableXML {
  BV_CLASSE(TAdresseExportSconet)

 public:
  static constexpr const char* CodePaysFrance = "100";

  // Checks, in order: the country's code (1 to 3 characters); in France the postal code
  // (exactly 5) and the town (1 to 32); elsewhere the town (1 to 32), the postal code dropped.
  TAdresseExportSconet(const std::string& codePostal, TTraceurAdresses* traceur, const std::string& codePays,
                       const std::string& ville);
  ~TAdresseExportSconet() override;

  // Line n, 1 to 4.
  void SetLigne(const std::string& texte, std::int32_t n);
  const std::string& Ligne(std::int32_t n) const { return Lignes[static_cast<std::size_t>(n - 1)]; }
  void ExporterXML(IFormatter* formatter) override;

 private:
  std::string Lignes[4];
  std::string CodePostal;
  std::string LibellePostal;
  std::string CommuneEtrangere;
  std::string CodePays;
  TTraceurAdresses* Traceur;  // not owned
};

// RESPONSABLES_ELEVE: at most two guardians, each a private identifier and a kinship code.
class TResponsablesEleveExportSconet : public TObjetExportableXML {
  BV_CLASSE(TResponsablesEleveExportSconet)

 public:
  struct TEntree {
    std::uint32_t Identifiant = 0;
    std::string LienParente;
  };

  explicit TResponsablesEleveExportSconet(std::int64_t identifiant);
  // A third guardian or an identifier above 99999 is refused.
  void Ajouter(std::int64_t identifiant);
  // The kinship code (exactly 1 character) of entry n, 1-based.
  void SetLienParente(const std::string& code, std::int32_t n);
  // Entry i (0-based) exists and has a kinship code.
  bool APourLien(std::int32_t i) const;
  TEntree Entree(std::int32_t i) const;
  std::int32_t Nombre() const { return static_cast<std::int32_t>(Entrees.size()); }
  // LEGAL1 and LEGAL2, each with ID_PRV_PER and CODE_PARENTE.
  void ExporterXML(IFormatter* formatter) override;

 private:
  std::vector<TEntree> Entrees;
};

// What the current schooling and last year's school share.
class TScolariteCommunExportSconet : public TObjetExportableXML {
  BV_CLASSE(TScolariteCommunExportSconet)

 public:
  static constexpr std::size_t MaxOptions = 12;

  // Exactly 11 characters.
  void SetCodeMEF(const std::string& code);
  // 1 to LongueurMaxDivision characters.
  void SetCodeDivision(const std::string& code);
  // 1 or 2 characters.
  void SetCodeStatut(const std::string& code);
  // A day after 30 December 1899.
  void SetDateDebut(double date);
  void SetDateFin(double date);
  virtual std::size_t LongueurMaxDivision() const = 0;

  const std::vector<std::pair<std::string, std::string>>& Options() const { return FOptions; }

 protected:
  // A thirteenth option is refused.
  void AjouterOptionCommune(std::string matiere, std::string modalite);
  void EcrireElementSiRenseigne(IFormatterExportXML& f, const char* nom, const std::string& texte);

  std::string CodeMEF;
  std::string CodeDivision;
  std::string CodeStatut;
  std::string DateDebut;
  std::string DateFin;
  std::vector<std::pair<std::string, std::string>> FOptions;
};

// SCOLARITE_ACTIVE: the MEF, the class, the status, the dates and the options of the year.
class TScolariteActiveExportSconet : public TScolariteCommunExportSconet {
  BV_CLASSE(TScolariteActiveExportSconet)

 public:
  // Checked in the order MEF, class, status, start date.
  TScolariteActiveExportSconet(const std::string& codeMEF, double dateDebut, const std::string& codeStatut,
                               const std::string& codeDivision);
  std::size_t LongueurMaxDivision() const override { return 5; }
  // A subject code of exactly 6 characters and an election mode of exactly 1.
  void AjouterOption(const std::string& matiere, const std::string& modalite);
  void ExporterXML(IFormatter* formatter) override;
};

// ETABLISSEMENT_AN_DERNIER: where the student comes from and last year's schooling.
class TEtablissementAnDernierExportSconet : public TScolariteCommunExportSconet {
  BV_CLASSE(TEtablissementAnDernierExportSconet)

 public:
  // The provenance code: exactly 1 character.
  explicit TEtablissementAnDernierExportSconet(const std::string& codeProvenance);
  std::size_t LongueurMaxDivision() const override { return 8; }
  // A subject code of 1 to 5 characters.
  void AjouterOptionAnDernier(const std::string& matiere);
  void ExporterXML(IFormatter* formatter) override;

 private:
  std::string CodeProvenance;
};

// The leaving: CODE_MOTIF_SORTIE and DATE_SORTIE, written straight into the student.
class TSortantExportSconet : public TObjetExportableXML {
  BV_CLASSE(TSortantExportSconet)

 public:
  // A reason code of 1 or 2 characters and a day after 30 December 1899.
  TSortantExportSconet(const std::string& codeMotif, double date);
  void ExporterXML(IFormatter* formatter) override;

 private:
  std::string CodeMotif;
  std::string Date;
};

// BOURSES: one BOURSE per grant with a code.
class TBoursesExportSconet : public TObjetExportableXML {
  BV_CLASSE(TBoursesExportSconet)

 public:
  void Ajouter(std::string code, std::uint16_t parts) { Bourses.emplace_back(std::move(code), parts); }
  void ExporterXML(IFormatter* formatter) override;

 private:
  std::vector<std::pair<std::string, std::uint16_t>> Bourses;
};

}  // namespace brevanor
