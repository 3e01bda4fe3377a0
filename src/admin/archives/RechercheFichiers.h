#pragma once
// The search of a drive for base files: bases, their backup and temporary copies and their
// archives. A drive is a mounted file system; the walk goes breadth-first, folder level by
// level, stays on the drive's own file system, never follows a symbolic link and stops at 64
// levels. The results are kept in a table that the shown list follows (a deleted row leaves
// both), sorted by a column on request; sizes are 64-bit.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brevanor {

class TContexteApplication;

// One file found.
struct TResultatRecherche {
  std::string Nom;      // the file's name
  std::string Dossier;  // the folder holding it
  std::uint64_t Taille = 0;
  double Date = 0;      // its modification, days since 1899-12-30 in local time
  std::string Chemin() const;
};

// The columns of the results list.
enum class TColonneRecherche : std::uint8_t { Nom, Dossier, Taille, Modifie };
inline constexpr int NombreColonnesRecherche = 4;

// The size as the list shows it: the bytes below 1024, else the kilobytes begun followed by
// the kilobyte word ("FicRechKo"): 2048 bytes are "3 Ko".
std::string TexteTailleRecherche(std::uint64_t taille);
// Whether a file name matches a pattern of "*" and "?" (case ignored).
bool CorrespondMotifRecherche(std::string_view nom, std::string_view motif);
// The pattern searched for a typed text: the text up to one character past ".ZOK", ".BAK" or
// ".TMP", or up to ".ARCH" (the first found, case ignored); "*" when it holds none.
std::string MotifDeRecherche(std::string_view texte);
// Whether a path names a base, a backup, a temporary copy or an archive (".ZOK", ".BAK",
// ".TMP", ".ARCH" anywhere in it, case ignored).
bool CheminOuvrable(std::string_view chemin);

// The window's state and rules: its fields are what the form shows.
class TModeleRechercheFichiers {
 public:
  explicit TModeleRechercheFichiers(TContexteApplication& contexte);

  // The drives offered: their root folders.
  std::vector<std::string> Lecteurs;
  int Lecteur = 0;
  // The pattern text of the combo and its items.
  std::string TexteMotif = "*.ZOK";
  std::vector<std::string> ItemsMotif;
  std::string Titre, Legende;
  std::string Statut;
  bool RechercherActif = true, ArreterActif = false, AnnulerActif = true, OuvrirActif = false;
  // The rows shown: positions in the results table.
  std::vector<std::size_t> Lignes;
  std::optional<std::size_t> Selection;  // a row shown
  std::vector<TResultatRecherche> Table;
  bool Arret = false;
  std::uint32_t FichiersTrouves = 0, DossiersParcourus = 0;
  static constexpr int ProfondeurMax = 64;

  // Lets the window handle its events before each folder (a click on "Arrêter" or on a
  // result stops the walk before the next one); none: nothing.
  std::function<void()> TraiterMessages;
  // Opens a base file through the program's opening; true when opened.
  std::function<bool(const std::string& chemin)> OuvrirBase;
  // The files no deletion may touch (the bases that are open).
  std::function<std::vector<std::string>()> BasesOuvertes;
  // A row shown or removed (the form follows the list); none: nothing.
  std::function<void()> SurChangementLignes;

  std::string RacineLecteur() const;
  void AfficherTitre();
  void ChangerLecteur(int lecteur);
  void ChangerMotif(const std::string& texte);
  // "Rechercher": the pattern completed, then the walk of the drive.
  void Rechercher();
  void RechercheGenerale(const std::string& racine);
  void Arreter();
  // The list sorted by that column from the table.
  void TrierParColonne(TColonneRecherche colonne);
  // A row chosen (none: no selection): the walk stops, "Ouvrir" follows the row's path.
  void Selectionner(std::optional<std::size_t> ligne);
  // The Delete key: asks, deletes the file of the selected row and removes it from the list
  // and the table; a failure is shown and the row kept. True when deleted.
  bool SupprimerSelection();
  // Opens the selected row's file: true when the base opened (the window then closes).
  bool OuvrirSelection();
  // The texts of a shown row's columns.
  std::string TexteCellule(std::size_t ligne, TColonneRecherche colonne) const;

 private:
  void RechercherDans(const std::string& dossier, const std::string& motif);
  void AjouterFichier(const std::string& dossier, const std::string& nom, std::uint64_t taille, double date);
  void MettreAJourStatut(bool arrete);
  void Signaler();

  TContexteApplication& Contexte;
};

}  // namespace brevanor
