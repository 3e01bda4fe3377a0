#pragma once
// The base of every column export: the fields it can export (each with a field class, a
// label, a head, a dBase name and a width), the columns the user chose (stored in the
// export's options bag), the adapter that makes the fields of an export run from the
// declarations, and the three sinks that take their heads, widths and dBase names from the
// export: delimited text, fixed-width text and a dBase III file.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/objects/ObjetInterfacable.h"
#include "exchange/columns/ImportExport.h"
#include "exchange/columns/SourcesTexte.h"
#include "exchange/dbase/FichiersDBase.h"

namespace brevanor {

class TProprietes;
class TExportationEnColonnes;

// A sink that asks the export for the heads, widths and dBase names of its columns.
struct ISourceExportConfigurable : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{A2751508-D986-4A7E-B6E5-98F91837717B}");
  virtual void DefinirExportation(TExportationEnColonnes* exportation) = 0;
};

class TExportationEnColonnes {
 public:
  // One declared field.
  struct TInfosChamps {
    const TClasseChampImportExport* ClasseChamp = nullptr;
    std::string Libelle;
    std::string Entete;
    std::string NomDBase;
    std::int32_t Largeur = 0;
  };

  // The bag, when given, is copied into Options and chooses the columns (see Initialiser).
  explicit TExportationEnColonnes(const TProprietes* options = nullptr);
  virtual ~TExportationEnColonnes();
  TExportationEnColonnes(const TExportationEnColonnes&) = delete;
  TExportationEnColonnes& operator=(const TExportationEnColonnes&) = delete;

  // Calls DefinirChamps, then chooses the columns: without a bag every declared key in
  // declaration order; with one, each declared key holding an integer from 0 to the count
  // of properties less 1 goes to that position (a later key replaces an earlier one), the
  // filled positions in increasing order. To be called by the kind's constructor.
  void Initialiser();

  virtual void DefinirChamps() = 0;
  // True with an empty message; a kind answers false with the reason the dialog shows.
  virtual bool PeutExporter(std::string& message);
  virtual void Debut() = 0;
  virtual void Fin() = 0;
  // Moves to the next record and writes its values into the adapter's fields.
  virtual bool Suivant(TExport& exportation) = 0;
  virtual void Titre(std::string& texte) = 0;
  virtual void NomFichierParDefaut(std::string& texte) = 0;

  // Adds the key, or replaces the information of a key already declared.
  void DeclarerChamp(std::string_view cle, const TClasseChampImportExport* classe, std::string libelle,
                     std::string entete, std::string nomDBase, std::int32_t largeur);
  int NombreChamps() const { return static_cast<int>(champs_.size()); }
  // Lookups compare keys without regard to case.
  std::string Cle(int indice) const;
  const TClasseChampImportExport* ClasseDeCle(std::string_view cle) const;
  const TClasseChampImportExport* ClasseParIndice(int indice) const;
  std::string LibelleDeCle(std::string_view cle) const;
  // The head, else the upper-case label.
  std::string EnteteDeCle(std::string_view cle) const;
  // The dBase name when set, else the head cut to the length (in characters).
  void NomDBaseDeCle(std::string_view cle, std::int32_t longueur, std::string& nom) const;
  std::int32_t LargeurDeCle(std::string_view cle) const;
  // The key's information, none for a key that is not declared.
  TInfosChamps* DefinirLargeur(std::string_view cle, std::int32_t largeur);
  void DefinirColonnes(const std::vector<std::string>& liste) { ColonnesChoisies = liste; }
  void CopierColonnesDans(std::vector<std::string>& liste) const { liste = ColonnesChoisies; }
  void DefinirMaximumProgression(std::int64_t n);

  // The run: the adapter's fields of the chosen keys are the columns, written by a sink
  // that is one of the three configurable ones (any other fails before any record). When a
  // bag is given, the columns are stored into it, also when the run fails. The number of
  // records written.
  int Exporter(TSourceExport& sink, IProgressionEchange* progression, TPossede<TProprietes>* options);

  std::vector<std::string> ColonnesChoisies;
  TPossede<TProprietes> Options;
  IProgressionEchange* Progression = nullptr;
  std::int64_t MaximumProgression = 0;

 private:
  const TInfosChamps* Infos(std::string_view cle) const;
  std::vector<std::pair<std::string, TInfosChamps>> champs_;
  bool avecOptions_ = false;
};

// The export run over the declarations of a column export.
class TExportConfigurationExterne : public TExport {
 public:
  explicit TExportConfigurationExterne(TExportationEnColonnes* exportation);
  // One mandatory field per declared key that has a field class, named by the key.
  void DefinirChamps() override;
  void Debut() override { Exportation->Debut(); }
  void Fin() override { Exportation->Fin(); }
  // The export's next record; the progress advances by one, or reaches its maximum at the end.
  bool Suivant() override;

  TExportationEnColonnes* Exportation;  // not owned
};

// Delimited text headed by the keys' heads.
class TSourceExportTxtConfigurationExterne : public TSourceExportTxt, public virtual ISourceExportConfigurable {
  BV_CLASSE(TSourceExportTxtConfigurationExterne)

 public:
  using TSourceExportTxt::TSourceExportTxt;
  void DefinirExportation(TExportationEnColonnes* exportation) override { exportation_ = exportation; }
  void EnteteColonne(const std::string& nom, std::string& texte) override;

 private:
  TExportationEnColonnes* exportation_ = nullptr;
};

// Fixed-width text headed by the keys' heads, as wide as the keys' widths.
class TSourceExportTxtColonnesFixesConfigurationExterne : public TSourceExportTxtColonnesFixes,
                                                          public virtual ISourceExportConfigurable {
  BV_CLASSE(TSourceExportTxtColonnesFixesConfigurationExterne)

 public:
  using TSourceExportTxtColonnesFixes::TSourceExportTxtColonnesFixes;
  void DefinirExportation(TExportationEnColonnes* exportation) override { exportation_ = exportation; }
  std::int32_t LargeurColonne(const std::string& nom) override;
  void EnteteColonne(const std::string& nom, std::string& texte) override;

 private:
  TExportationEnColonnes* exportation_ = nullptr;
};

// A dBase III file: one character field per column, the values in the OEM code page.
class TSourceExportDBase : public TSourceExport {
  BV_CLASSE(TSourceExportDBase)

 public:
  // The stream is not owned.
  explicit TSourceExportDBase(platform::TFlux* flux);
  void Debut(const TCorrespondanceExport& correspondance) override;
  void EcrireLigne(const TCorrespondanceExport& correspondance) override;
  void Fin() override;
  virtual std::int32_t LargeurColonne(const std::string& nom) = 0;
  virtual void EnteteColonne(const std::string& nom, std::string& texte) = 0;

  platform::TFlux* Flux;
  TypeFichierDBase Fichier;

 private:
  TContexteDBase contexte_;  // errors raise EDBError
  std::vector<std::string> noms_;  // the dBase name of each column
};

// The dBase sink: fields as wide as the keys' widths, named by the head when it has at most
// 10 characters, else by the dBase name (or the head's first 10 characters).
class TSourceExportDBaseConfigurationExterne : public TSourceExportDBase, public virtual ISourceExportConfigurable {
  BV_CLASSE(TSourceExportDBaseConfigurationExterne)

 public:
  using TSourceExportDBase::TSourceExportDBase;
  void DefinirExportation(TExportationEnColonnes* exportation) override { exportation_ = exportation; }
  std::int32_t LargeurColonne(const std::string& nom) override;
  void EnteteColonne(const std::string& nom, std::string& texte) override;

 private:
  TExportationEnColonnes* exportation_ = nullptr;
};

}  // namespace brevanor
