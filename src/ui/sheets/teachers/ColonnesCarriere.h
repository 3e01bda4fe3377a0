#pragma once
// The career columns on a teacher list: their registration (42 pixels, their hint keys, the
// header groups as the title row's merge values), the header painter of the career list, the
// cell editors of the eleven columns and the selection-wide edits' services over the list and
// the kit's dialogs (the date picker, the common selection dialog, the message boxes).
#include <array>
#include <functional>

#include "ui/kit/lists/ListeChaines.h"
#include "ui/resources/ColonnesFicheListe.h"
#include "ui/sheets/teachers/models/ColonnesCarriere.h"
#include "ui/sheets/teachers/models/EditionsCarriere.h"

namespace brevanor {

class IContextePeintresListes;
class TCustomFicheListeProfesseurs;

// The eleven columns in their order, 42 pixels wide, each with its title key as hint.
const std::array<TColonneFicheListe, 11>& ColonnesCarriere();
// The title row's merge values of the grade and assignment columns.
void DefinirGroupesCarriere(TZoKStringList& liste);

// The career list's header painter: the two header rows only, bold, centred on several lines;
// a merged group cell shows "WinAffVSProfesseurGrade" or "WinAffVSProfesseurAffectation", any
// other the catalogue's long title, or its short one when the long one is wider than the cell
// less 10 pixels.
TPeintreCellule PeintreTitreColonneVS(IContextePeintresListes* contexte, std::uint8_t numeroListe = 4);

// The career edits over a teacher list: the list's selection, sort column and refresh; the
// kit's dialogs. Installed on the list before it registers its columns: the career columns'
// editors and texts, the header painter, and the continued entry's state, set while the list
// goes on down a column and cleared when the entry ends.
// It must outlive the list's use of what it installed.
class TEditionsCarriereListe : public IServicesEditionsCarriere {
 public:
  // suivants: the columns' services answering the other columns (nil: those the list has when
  // installed).
  explicit TEditionsCarriereListe(TCustomFicheListeProfesseurs& liste, IServicesColonnesProfesseurs* suivants = nullptr);
  void Installer(IContextePeintresListes* titres);

  TContexteEditionsCarriere Contexte;
  // The number entry of the echelon (the application's); unset: cancelled.
  std::function<int(std::int32_t& valeur)> SaisieEchelon;
  // The passwords drawn shown once (the application's list); unset: shown in a message box.
  std::function<void(const std::vector<std::pair<std::uint32_t, std::string>>&)> AffichageMotsDePasse;

  std::vector<std::uint32_t> ProfesseursSelectionnes() override;
  bool Question(const std::string& texte, bool afficher) override;
  void Information(const std::string& texte) override;
  std::int32_t ChoisirDansListe(const TChoixListe& choix) override;
  int SaisirDate(double& date, const std::string& titre, std::uint8_t position) override;
  int SaisirEchelon(std::int32_t& valeur) override { return SaisieEchelon ? SaisieEchelon(valeur) : 2; }
  void MontrerMotsDePasse(const std::vector<std::pair<std::uint32_t, std::string>>& mots) override;
  void Actualiser(std::uint8_t option) override;
  std::int32_t CritereTri() override;
  void MarquerTriEnAttente() override;

 private:
  TRappelEdition Editeur(std::int32_t colonne);
  TCustomFicheListeProfesseurs& Liste;
  TServicesColonnesCarriere Textes;
};

}  // namespace brevanor
