#pragma once
// The presentation frame of the grid print dialogs without a window: the fonts and their
// sizes, where the hours are shown, the extra lines and frames of the grid, the colouring of
// the course blocks and the width of the vertical axis's labels. It edits in place the
// options of the report's grid printable and tells the dialog of a change.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/kit/models/Couleurs.h"

namespace brevanor {

class IApplicationCadresGrille;
class ISourceCadresGrille;
class TOptionsImprimableGrilleZOK;
class TPoliceImpression;
class TRapport;

// The sample course of the preview: none, background, text, plain background.
enum class TTemoinCouleurGrille : std::uint8_t { Aucun, Fond, Texte, FondUni };

struct TApercuPresentationGrille {
  std::uint8_t HorairesAffiches = 0;  // 0 on the grid, 1 in the courses, 2 by sequence
  bool DemiPension = true, Quadrillage = false, ContourJours = false, ContourHoraires = false;
  TColor CouleurUnie = 0;
  TTemoinCouleurGrille Temoin = TTemoinCouleurGrille::Aucun;
  bool operator==(const TApercuPresentationGrille&) const = default;
};

// The size lists: a wished size and its minimum for the courses, the resource names and the
// grid title; the wished sizes of the information and grid footer, and of the page footer.
enum TTaillePoliceGrille : int {
  TailleCoursGrille = 0,
  TailleMinCoursGrille,
  TailleTranchesGrille,
  TailleMinTranchesGrille,
  TailleTitreGrille,
  TailleMinTitreGrille,
  TailleInfosGrille,
  TaillePiedPageGrille,
  NombreTaillesPoliceGrille
};
// The lines and frames boxes.
enum TLigneGrille : int { LigneQuadrillage = 0, LigneDemiPension, LigneCadreJours, LigneCadreHoraires };
// The colourings: none, background, text; their sub-choices.
enum TChoixCouleurGrille : int { CouleurAucuneGrille = 0, CouleurFondGrille, CouleurTexteGrille };
enum TSousChoixCouleurGrille : int { SousChoixMatiere = 0, SousChoixSite, SousChoixAutre };

class TCadrePresentationGrille {
 public:
  // Each size list holds the sizes 1 to 20.
  static constexpr std::int32_t TailleMaxListe = 20;

  TRapport* Rapport = nullptr;                        // not owned
  ISourceCadresGrille* Source = nullptr;              // not owned
  IApplicationCadresGrille* Application = nullptr;    // not owned; none: the hours button does nothing
  std::function<void(const TApercuPresentationGrille&)> Apercu;
  std::function<void()> SurChangement;
  // The colour dialog opened on a colour: true when confirmed, the colour then chosen.
  std::function<bool(TColor&)> DialogueCouleur;

  // What the frame shows.
  std::vector<std::string> Polices;  // sorted
  std::int32_t IndexPolice = -1;
  bool PoliceTranchesVisible = false, LargeurMaxTrancheActive = false;
  std::string TexteLargeurMaxTranche;
  bool CadreHorairesVisible = true, HorairesDansCoursVisible = true, HorairesSequenceVisible = true;
  bool CouleurAucuneVisible = true;
  int ChoixCouleur = CouleurAucuneGrille;
  int SousChoixFond = -1, SousChoixTexte = -1;  // -1: none selected
  bool CouleursFondActives = false, CouleursTexteActives = false;
  bool SiteFondVisible = true, SiteTexteVisible = true;
  bool CouleurUnieEnRelief = false;

  // Fonts are given by the host (the printer's); none given: the font list stays empty.
  void Initialiser(TRapport& rapport, ISourceCadresGrille& source,
                   std::function<void(const TApercuPresentationGrille&)> apercu, std::function<void()> surChangement,
                   std::vector<std::string> polices = {});
  TOptionsImprimableGrilleZOK& Options() const;

  std::int32_t IndexTaille(int taille) const;
  // The button of the hours display: 1 in the courses, 2 by sequence, 0 otherwise.
  int BoutonHoraires() const;
  bool Ligne(int ligne) const;
  void SetHorairesDansCoursVisible(bool v);
  void SetHorairesSequenceVisible(bool v);
  void SetPoliceTranchesVisible(bool v) { PoliceTranchesVisible = v; }
  void ActiverLargeurMaxTranche(bool v) { LargeurMaxTrancheActive = v; }
  void SupprimerCouleurAucune();
  // A new paper or new margins may lower the largest width: the width is checked again, silently.
  void ValiderLargeurMaxTranche();
  // The width of the vertical axis's labels in cm, within 1 and a third of the printable
  // width; a refused value is replaced by the nearest limit, with a message when asked.
  void SaisirLargeurMaxTranche(double cm, bool message);
  // Typed in the "##.#" editor (either separator, at most 5 characters): false when not a
  // number (nothing changes).
  bool SaisirLargeurMaxTrancheTexte(const std::string& texte);
  double LargeurMaxTrancheMax() const;
  TApercuPresentationGrille ValeursApercu() const;

  // ---- Events
  void ChoisirPolice(std::int32_t index);
  // Item i of a size list: size i + 1.
  void ChoisirTaille(int taille, std::int32_t index);
  // 0 on the grid, 1 in the courses, 2 by sequence.
  void ChoisirHoraires(std::uint8_t horaires);
  void ModifierHoraires();
  void CocherLigne(int ligne, bool v);
  void ChoisirCouleur(int choix);
  void ChoisirSousChoixFond(int sousChoix);
  void ChoisirSousChoixTexte(int sousChoix);
  void CliquerCouleurUnie();

 private:
  TPoliceImpression& Police(int taille) const;
  void AppliquerPolices() const;
  void AfficherCouleurs();
  void ActualiserCouleurUnie();
  void ActualiserApercu() const;
  void Signaler() const;
};

}  // namespace brevanor
