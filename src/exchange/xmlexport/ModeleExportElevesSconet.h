#pragma once
// What the window "Export des élèves vers SCONET" shows and does, without a widget: one
// preparation of the establishment's export, the categories of refusals as panels (their
// texts, colours and buttons), the result text, the window's height, the buttons' texts and
// states, the file's path and its writing into the folder the user picked.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "exchange/xmlexport/GestionnaireExportElevesSconet.h"

namespace brevanor {

// What the program keeps between two exports while it runs: the folder chosen last.
struct TContexteExportElevesSconet {
  std::string DossierExport;
};

// One category of refusals shown.
struct TPanneauArticlesNonExportes {
  std::int32_t Genre = 0;  // 0 students, 1 guardians
  std::int32_t Categorie = 0;
  std::vector<std::uint32_t> Numeros;
  std::string Texte;
  std::string Bouton;   // "Voir" or "Corriger"
  bool Orange = false;  // a report that does not keep the student out; red otherwise
};

// What follows the correction window's answer.
enum class TSuiteCorrection : std::uint8_t { Rien, Preparer, ActiverEleves, ActiverResponsables };

class TModeleExportElevesSconet {
 public:
  static constexpr std::int32_t HauteurPanneau = 30;
  static constexpr std::int32_t HauteurMaximale = 350;
  // The modal answers of the correction window: students extracted, guardians extracted.
  static constexpr std::int32_t ResultatElevesExtraits = 11;
  static constexpr std::int32_t ResultatResponsablesExtraits = 12;

  using TFabrique = std::function<TGestionnaireExportElevesSCONET_ZOK*(TNetBase*, std::uint32_t)>;

  // The manager of each preparation comes from the factory (the program's clock and random
  // source when none is given).
  TModeleExportElevesSconet(TNetBase* base, std::uint32_t etablissement, TContexteExportElevesSconet& contexte,
                            TFabrique fabrique = {});

  // A new preparation; an exception leaves it unwritable.
  void Preparer();
  // The panels, the texts and whether the preparation can be written.
  void Rafraichir();

  const std::vector<TPanneauArticlesNonExportes>& Panneaux() const { return FPanneaux; }
  const std::string& TexteResultat() const { return FTexteResultat; }
  static std::string TexteOrange();
  std::string TexteBoutonExporter() const;
  std::string TexteBoutonVoirExportables() const;
  // Export and the view of the exportable students: a preparation that can be written with
  // at least one student.
  bool ExportPossible() const;
  // A label's height: one line's height times its lines plus one, plus 6.
  static std::int32_t HauteurLibelle(const std::string& texte, std::int32_t hauteurLigne);
  // The window's client height: 100, the panels and the result's label, at most 350.
  std::int32_t HauteurClient(std::int32_t hauteurLigne, std::int32_t margesLibelle = 0) const;
  // The file's path: the chosen folder (when it exists) and the file's name; empty while the
  // preparation cannot be written.
  std::string CheminFichier() const;
  // Writes the file into the chosen folder. True when it was written: FichierCree and the
  // success text are set. On a failure the message names the file and the system's reason,
  // and FichierCree stays as it was.
  bool Exporter(const std::string& dossier, std::string& message);
  // The success text of the file written at that path.
  static std::string TexteFichierCree(const std::string& chemin);
  // What follows the correction window's answer for a panel's button.
  static TSuiteCorrection SuiteCorrection(std::int32_t resultatModal, const std::string& bouton);

  const std::string& GetFichierCree() const { return FichierCree; }
  bool GetPrepare() const { return Prepare; }
  TGestionnaireExportElevesSCONET_ZOK* GetGestionnaire() const { return Gestionnaire.get(); }
  const TErreur* GetResultat() const { return Resultat.get(); }
  std::uint32_t GetEtablissement() const { return Etablissement; }
  TContexteExportElevesSconet& Contexte() { return FContexte; }
  TNetBase* GetBase() const { return Base; }

  // The text and button of a category's panel, with the count of its entries.
  static std::string TexteCategorie(std::int32_t genre, std::int32_t categorie, std::size_t nombre);
  static std::string BoutonCategorie(std::int32_t categorie);

 private:
  TNetBase* Base;
  std::uint32_t Etablissement;
  TContexteExportElevesSconet& FContexte;
  TFabrique Fabrique;
  TPossede<TGestionnaireExportElevesSCONET_ZOK> Gestionnaire;
  TPossede<TErreur> Resultat;
  bool Prepare = false;
  std::string FichierCree;
  std::vector<TPanneauArticlesNonExportes> FPanneaux;
  std::string FTexteResultat;
};

}  // namespace brevanor
