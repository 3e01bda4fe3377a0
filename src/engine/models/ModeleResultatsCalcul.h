#pragma once
// The window of a multi-calculation's results without its form: the grid of the result
// file's rows (columns, sort keys, the group titles; with one step per hour the half-hour gaps
// column is gone and its keys fall back on others), the selection shown as the criteria of the
// chosen row and the relaunch with them (only for a file of the current base), the flows that
// load, save, save the selection and delete rows with their questions, and the print of the
// file or of the selection as positioned texts. The result table and the file's place outlive
// the window (the context's results state). Questions go through the context's message hook.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/models/OutilsModelesCalcul.h"
#include "engine/search/FichierResultats.h"
#include "ui/kit/models/Couleurs.h"

namespace brevanor {

class TContexteApplication;

// What the results window asks of the application and of its current base.
class IApplicationResultats {
 public:
  virtual ~IApplicationResultats() = default;
  // The current base's file path; its grid has one step per hour (the step lasts 1/24 day).
  virtual std::string CheminBaseCourante() = 0;
  virtual bool UnPasParHeure() = 0;
  // The session value "Base RES": the folder last used for result files (empty: none).
  virtual std::string DossierSessionResultats() = 0;
  // The open and save dialogs from a folder: the chosen path, none when cancelled.
  virtual std::optional<std::string> ChoisirFichierAOuvrir(const std::string& dossier) = 0;
  virtual std::optional<std::string> ChoisirFichierAEnregistrer(const std::string& dossier) = 0;
  // The eleven calculation options of the base written through the options order; false
  // when refused.
  virtual bool EcrireOptionsCalcul(const TOptionsCalcul& options) = 0;
};

// The result file the application holds beside its table: its place, loaded and modified.
struct TEtatResultatsCalcul {
  TTableResultats Table;
  std::string Dossier, Nom;
  bool Charge = false, Modifie = false;
  // The place of the file; none while no file is named.
  std::optional<TEmplacementResultats> Emplacement() const;
};
// The context's results state, made on first use.
TEtatResultatsCalcul& EtatResultatsCalcul(TContexteApplication& contexte);

inline constexpr std::size_t NombreColonnesResultats = 11;
// Column 5 (from 1), the half-hour gaps.
inline constexpr std::size_t ColonneTrousDemiHeure = 5;

struct TColonneResultats {
  std::string Nom;       // the sort key name
  std::string Titre;     // two blanks and the translated title
  std::string SousTitre; // the second fixed row
  bool Affichable = true;
  std::int32_t Largeur = 55;
};
// A group title of the first fixed row over the shown columns Debut to Fin (from 1).
struct TGroupeColonnes {
  std::size_t Debut = 0, Fin = 0;
  std::string Titre;
};
// A row: its record number and its values in column order (free half-days halved).
struct TLigneResultats {
  std::uint32_t Numero = 0;
  std::array<std::int64_t, NombreColonnesResultats> Valeurs{};
};
std::array<std::int64_t, NombreColonnesResultats> ValeursColonnesResultat(const TResultatCalcul& r);

// The criteria the window and the print list, in order: 1, 2, 3, 5, 6, 7 and 9 (criterion 4 is
// hidden, criterion 8 is not shown).
inline constexpr std::array<std::size_t, 7> CriteresMontresResultats = {1, 2, 3, 5, 6, 7, 9};

// Writes the eleven options into the settings of that base through the options order; false
// when there is no such base or the order refused.
bool EcrireOptionsCalculBase(TContexteApplication& contexte, std::int32_t numeroBase, const TOptionsCalcul& options);

// The options of a relaunch with the criteria of a run: the country defaults, then the nine
// criteria written by the criteria table's writers (the penalties negated).
TOptionsCalcul OptionsRelanceResultat(const TCriteresMultiCalcul& criteres, const TResultatCalcul& resultat,
                                      const TOptionsCalcul& defauts);

// One text of a printed page, in page pixels: at (X, Y) its top left, or centred on X, or its
// right edge at X.
struct TTexteImprime {
  enum class TAlignement : std::uint8_t { Gauche, Centre, Droite };
  std::int32_t X = 0, Y = 0, HauteurPolice = 0;
  bool Gras = false;
  TAlignement Alignement = TAlignement::Gauche;
  std::string Texte;
  bool operator==(const TTexteImprime&) const = default;
};
struct TDocumentImprimeResultats {
  std::string Titre;
  std::vector<std::vector<TTexteImprime>> Pages;
};
struct TPageImpression {
  std::int32_t Largeur = 0, Hauteur = 0;
  bool Paysage = false;
  std::int32_t Annee = 0;  // of the footer
};

class TModeleResultatsCalcul {
 public:
  TModeleResultatsCalcul(TContexteApplication& contexte, IApplicationResultats& application);

  // Events of the form.
  void Creer();
  void Montrer();
  void Charger();
  void Sauvegarder();
  void SauvegarderSous();
  void SauvegarderSelection();
  void SupprimerSelection();
  void SupprimerNonSelectionnes();
  void ToutSelectionner();
  // The user changed the selection of the grid (record numbers); shows what it gives.
  void ChangerSelection(const std::vector<std::uint32_t>& numeros);
  void ExaminerSelection();
  // The user sorts on a column for level 1 (flag 2) or 2 (flag 4); a column that is not
  // sortable changes nothing.
  void TrierSurColonne(std::uint8_t drapeau, const std::string& nomColonne);
  // The relaunch with the chosen row's criteria: the window closes with "cancel".
  void Relancer();
  void Fermer();
  // The form closes: a modified file is offered to be saved first.
  void QuandFermeture();
  // The print of every row in the order of the grid, or of the selected rows (none: a message
  // and no document).
  TDocumentImprimeResultats ImprimerFichier(const TPageImpression& page);
  std::optional<TDocumentImprimeResultats> ImprimerSelection(const TPageImpression& page);

  // The rows of the grid, in order.
  std::vector<TLigneResultats> Lignes() const;
  // The columns that sort, and the one a key number gives once the grid's rule is applied.
  bool ColonneTriable(std::size_t cle) const;

  // The state the form shows.
  TLibellesModele Libelles;
  std::string Titre, PrefixeBase;
  std::vector<TColonneResultats> Colonnes;
  std::array<TGroupeColonnes, 3> Groupes;
  std::string LibelleTri1, LibelleTri2;
  bool UnPasParHeure = false;
  std::string EditNomFicRes, LabelNomFicBaseZoK, FichierEnCours;
  TColor CouleurFichiers = 0x000000;
  // Label1 to Label8: criteria 1, 2, 3, 4 (never shown), 5, 6, 7 and 9.
  std::array<std::string, 8> LabelsCriteres;
  bool LabelsCriteresVisibles = false;
  bool LancerCalculActif = false;
  bool SauvegarderActif = false, SauvegarderSousActif = false, EditerActif = false, ImprimerActif = false;
  bool SauvegarderSelectionActif = false;
  std::size_t Compteur = 0, CompteurSelection = 0;
  bool RelanceDemandee = false;
  bool Fermee = false;
  std::int32_t ResultatModal = 0;  // 1 OK, 2 cancel

 private:
  void ReinitialiserLabelCriteres();
  void ActiverMenusFichier(bool actifs);
  void ProposerEnregistrement();
  [[nodiscard]] bool Enregistrer(bool selectionSeule);
  void ApresEnregistrementSous();
  std::optional<std::string> DialogueEnregistrer();
  void AppliquerTri(std::size_t cle1, std::size_t cle2);
  void Supprimer(std::string_view cle, bool selection);
  TDocumentImprimeResultats Imprimer(const TPageImpression& page, const std::vector<std::uint32_t>& numeros);
  bool MemeBase() const;

  TContexteApplication& Contexte;
  IApplicationResultats& Application;
  TEtatResultatsCalcul& Etat;
};

}  // namespace brevanor
