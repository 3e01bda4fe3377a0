#pragma once
// The colour preferences page without a window: one row per work group shown (its radio
// button and its combo of the 21 colour sets, sorted by name) and one row for the windows'
// set, the grey interface, the demonstration's set and caption, and the change flags it adds
// on the parameters window (1: the groups' colours, 2: the windows' colours). The work groups
// and the window are reached through two small interfaces; the demonstration list's cells are
// a pure function of their position.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ui/kit/models/Couleurs.h"

namespace brevanor {

// The application's work groups, as the page uses them.
class IGroupesCouleurs {
 public:
  virtual ~IGroupesCouleurs() = default;
  virtual int NombreGroupes() const = 0;
  virtual std::string Cle(int groupe) const = 0;
  virtual std::string Titre(int groupe) const = 0;
  virtual bool Affiche(int groupe) const = 0;
  virtual bool EstCourant(int groupe) const = 0;
  // The group's chosen set; setting it is ignored while the interface is grey.
  virtual TJeuxCouleurs JeuCouleurs(int groupe) const = 0;
  virtual void SetJeuCouleurs(int groupe, const TJeuxCouleurs& jeu) = 0;
  virtual void ReinitialiserJeuCouleurs(int groupe) = 0;
  // The application's grey interface.
  virtual bool Gris() const = 0;
  virtual void SetGris(bool gris) = 0;
  // The colour set of the windows' skin.
  virtual TJeuxCouleurs JeuSkin() const = 0;
};

// The parameters window's colour part (IFenetreParametres): the windows' set it applies when
// it closes and its change flags.
class IFenetreCouleurs {
 public:
  virtual ~IFenetreCouleurs() = default;
  virtual TJeuxCouleurs JeuFenetres() const = 0;
  virtual void SetJeuFenetres(const TJeuxCouleurs& jeu) = 0;
  virtual std::uint8_t Modifications() const = 0;
  virtual void SetModifications(std::uint8_t modifications) = 0;
};

// The combo name of the windows' row.
inline constexpr const char* NomComboFenetres = "IDSKINGRIS";
// Rows: the first top, the step between rows, the windows' row's extra gap.
inline constexpr int HautPremiereLigneCouleurs = 4, PasLignesCouleurs = 21, EcartLigneFenetres = 40;

struct TLigneCouleurs {
  int Groupe = -1;  // the work group; -1 for the windows' row
  std::string Nom;  // the combo's name: the group's key or NomComboFenetres
  std::string Titre;
  int Selection = -1;  // the set shown, an index of TPageCouleurs::Jeux
  int Haut = 0;        // the row's top in the container
};

class TPageCouleurs {
 public:
  // `fenetre`: nil when the page's owner is not the parameters window. Nothing is owned.
  TPageCouleurs(IGroupesCouleurs& groupes, IFenetreCouleurs* fenetre);

  // The 21 sets sorted by name; the rows, the groups' in their order, then the windows'.
  std::vector<TJeuxCouleurs> Jeux;
  std::vector<TLigneCouleurs> Lignes;
  int LigneCochee = 0;
  bool Gris = false;
  // The container of the rows takes input.
  bool LignesActives() const { return !Gris; }
  // The set the demonstration shows (none: no demonstration) and the caption of its label.
  std::optional<TJeuxCouleurs> Demo;
  std::string TexteNomCouleur;

  // The page shown: the grey box's handler when grey, otherwise the first combo entered.
  void Affichage();
  // A combo entered (its row checked, its set shown); a radio button clicked (its combo takes
  // the focus, which enters it).
  void Entrer(int ligne);
  void CliquerRadio(int ligne) { Entrer(ligne); }
  // A set chosen in a row's combo.
  void Choisir(int ligne, int jeu);
  // Every group back to its own default set.
  void CouleursParDefaut();
  void CocherGris(bool coche);
  // The page destroyed: flag 1 when the grey interface or the current group's set changed.
  void Destruction();

  // The position of a set's name among the sorted sets, -1 if absent.
  int IndiceJeu(const std::string& nom) const;

 private:
  void Montrer(const std::optional<TJeuxCouleurs>& jeu);
  // The set of the checked row's combo, none when it shows none.
  std::optional<TJeuxCouleurs> JeuLigneCochee() const;
  void AjouterModification(std::uint8_t drapeau);
  std::string NomJeuCourant() const;

  IGroupesCouleurs& Groupes;
  IFenetreCouleurs* Fenetre;
  bool GrisOuverture = false;
  std::string JeuCourantOuverture;
};

// ---- The demonstration's list: 12 rows (row 0 the titles) and 4 columns.
inline constexpr int LignesDemoCouleurs = 12, ColonnesDemoCouleurs = 4;
enum class TFondDemoCouleurs : std::uint8_t { Liste, Blanc, Couleur4, Couleur5, Couleur6 };
struct TCelluleDemoCouleurs {
  std::string Texte;
  TFondDemoCouleurs Fond = TFondDemoCouleurs::Liste;
  bool Gras = false;
  bool TexteBlanc = false;
  bool Droite = false;  // the duration column
  // The total row's text spreads from column 0 over this many columns (0: the cell's own).
  int Etendue = 0;
  bool operator==(const TCelluleDemoCouleurs&) const = default;
};
// A data cell (row 1 to 11), its texts translated.
[[nodiscard]] TCelluleDemoCouleurs CelluleDemoCouleurs(int colonne, int ligne);
// The translation keys of the columns' titles.
inline constexpr const char* TitresDemoCouleurs[ColonnesDemoCouleurs] = {
    "FrameDemoCouleurMatiere", "FrameDemoCouleurProfesseur", "FrameDemoCouleurClasse", "FrameDemoCouleurDuree"};
// The colour of a cell's background kind in a set (Liste: the given list background).
[[nodiscard]] TColor CouleurFondDemo(TFondDemoCouleurs fond, const TJeuxCouleurs& jeu, TColor fondListe);

}  // namespace brevanor
