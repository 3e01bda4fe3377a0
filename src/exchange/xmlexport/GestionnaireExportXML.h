#pragma once
// The run of one XML export: the base made, its tables filled, the whole base written to the
// formatter when the export asks for it, and the errors of the run gathered meanwhile. A
// check that fails while filling never stops the run; only a failure of the base's making or
// of the filling as a whole ends it, with that failure as the run's result.
#include <string>

#include "exchange/xmlexport/BaseExportXML.h"
#include "exchange/xmlexport/ErreursExportXML.h"
#include "exchange/xmlexport/FormatterExportXML.h"

namespace brevanor {

struct IFenetrePatienceImport;

class TGestionnaireExportXML : public TObject {
  BV_CLASSE(TGestionnaireExportXML)

 public:
  // The formatter, then the tracer on the export's waiting window, inactive.
  void Construire() override;

  // Nil when the run went through, else its error (the caller owns it).
  [[nodiscard]] TErreur* Executer();
  // At level 0 of the run's errors; nothing when no run is under way.
  void AjouterErreur(TErreurExportXML* erreur);
  // Fills the table of the article class through its filler, record by record: each article
  // filled is checked, its errors go into the run's list, and only a valid one enters the
  // table; a refused insertion is a warning. Nil, or a status 32 when the table has no filler.
  [[nodiscard]] TErreurStatut* RemplirTable(const TClasseArticleMeta& classeArticle, std::int32_t parametre);
  // Frees the objects the article holds in its object fields.
  static void LibererObjetsArticle(TArticleExportXML* article);
  // Makes cumul (status 4, the text) when it is nil, then adds the status under it.
  static void CumulerStatut(TErreurStatut* statut, TErreurStatut*& cumul, const std::string& texte);
  // Into an existing folder, under the name part of the export's file name; otherwise to
  // the path itself. Nil, or the save's error.
  [[nodiscard]] TErreurStatut* Sauvegarder(const std::string& chemin);

  TBaseExportXML* GetBase() const { return Base.get(); }
  TFormatterExportXML* GetFormatter() const { return Formatter.get(); }
  TTraceurDbXML* GetTraceur() const { return Traceur.get(); }
  // The run's errors, present only while Executer runs.
  TListeErreursExportXML* GetErreurs() const { return Erreurs.get(); }

 protected:
  // Whether the base is written after filling; asked at every run, the run's errors still
  // readable.
  virtual bool DoitEcrire() { return false; }
  virtual void AvantExport() {}
  virtual void ApresExport() {}
  // Frees the former base; an export answers its new base.
  virtual TBaseExportXML* CreerBase();
  [[nodiscard]] virtual TErreur* RemplirTables() = 0;
  virtual IFenetrePatienceImport* FenetrePatience() = 0;

  TPossede<TTraceurDbXML> Traceur;
  TPossede<TBaseExportXML> Base;
  TPossede<TFormatterExportXML> Formatter;
  std::unique_ptr<TListeErreursExportXML> Erreurs;
};

}  // namespace brevanor
