#pragma once
// The identity page of the parameters window without a window: the pages of the container
// (one per school, the transfer button only with two schools), and one school's page: its
// fields read from the establishment record, each edit written at once through its order, the
// postal code giving the department and the academy, the academy giving the holiday zone (a
// change of zone warns when days off exist), and the school kind chosen in the list or in the
// common selection window. The postal-code rules and the kind lists are pure functions the
// second-school dialog shares.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/parameters/models/ChoixParametres.h"

namespace brevanor {

class TContexteApplication;
class TNetBase;

// ---- Postal code to department and academy.
// The department number a postal code starts with: its first two characters as a number, its
// first three when the two give 96 or more. Only ASCII digits count (a sign, a blank or any
// other character: no number); nothing when the characters read are not all digits.
[[nodiscard]] std::optional<std::int32_t> NumeroDepartementCodePostal(std::string_view codePostal);
// The department's text: the number in decimal when it is a department (1 to 95, or 971 to
// 976 and 986 to 988 by its remainder modulo 900), else empty.
[[nodiscard]] std::string TexteDepartement(std::int32_t numero);
// The first academy of the table whose departments hold the number (1 to 35); 0 when none.
[[nodiscard]] std::uint32_t AcademieDeDepartement(std::int32_t numero);

// ---- The address: line 1 is characters 1 to 40, padded with blanks; line 2 the rest.
inline constexpr std::size_t LongueurLigne1Adresse = 40, LongueurLigne2Adresse = 215;
[[nodiscard]] std::string LigneAdresse(std::string_view adresse, int ligne);
[[nodiscard]] std::string ComposerAdresse(std::string_view ligne1, std::string_view ligne2);

// ---- The school kinds, in the order of their labels.
struct TGenresEtablissement {
  std::vector<std::uint32_t> Numeros;
  std::vector<std::string> Libelles;  // the empty label shown as "FicEtatAucun"
  // The position of a kind in the list; 0 (the first entry) when it is not there.
  [[nodiscard]] int Position(std::uint32_t genre) const;
};
[[nodiscard]] TGenresEtablissement GenresEtablissementParLibelle(TNetBase* base);
// The kinds in the common selection window: "FicParametreEtablissementIdentiteTypesEtablissement",
// cancel "WinCoursBoutonFermer", one column 140 pixels wide, the empty kind as
// "WinAffVSPRofesseurAucun".
[[nodiscard]] TChoixParametre ListeChoixGenresEtablissement(TNetBase* base);
// The kind of the row the window answered (from 1): that row's kind, the "none" kind for a row
// without one; nothing when the window was cancelled (0).
[[nodiscard]] std::optional<std::uint32_t> GenreDeLigneChoisie(TNetBase* base, const TChoixParametre& choix,
                                                                std::int32_t ligne);

// ---- The container: the pages it shows, the main school first.
struct TDescriptionPageIdentite {
  std::uint32_t Etablissement = 0;
  std::string CleTitre;
  bool Transfert = false;  // the transfer button shown
  std::string CleTransfert;
  std::uint32_t DestinationTransfert = 0;  // the other school
};
[[nodiscard]] std::vector<TDescriptionPageIdentite> PagesIdentite(TNetBase* base);

// The fields of a page by the tag of their control.
enum class TChampIdentite : std::uint8_t {
  Nom = 1,
  Numero,
  Adresse1,
  Adresse2,
  CodePostal,
  Ville,
  Zone,
  Departement,
  TelSecretariat,
  TelScolarite,
  Fax,
};
inline constexpr std::size_t NombreChampsIdentite = 12;  // tags 1 to 11
// The longest text typed in a field (0: not editable).
[[nodiscard]] std::size_t LongueurChampIdentite(TChampIdentite champ);

class TPageIdentite {
 public:
  // Nothing is owned. `gestionAcademie`: the country feature; `consultation`: the base is open
  // read-only (nothing is written, the display's academy write included).
  TPageIdentite(TContexteApplication& contexte, std::uint32_t etablissement, bool gestionAcademie, bool consultation);

  // Fills every field, the kind list and the status line from the record; the edits are
  // enabled unless in consultation. Nothing when the school is missing.
  void AfficherEtablissement();
  // The academies in table order, the stored one selected (case and accents ignored), its zone
  // shown without a warning.
  void RemplirAcademies();

  // The text an editor starts with (line 1 without its trailing blanks).
  [[nodiscard]] std::string TexteInitial(TChampIdentite champ) const;
  // A validated editor: the field written through its order when the text differs (cut to the
  // field's length), the postal code's department and academy deduced whenever it is not
  // empty; true when the record changed (the page then reloads).
  bool Valider(TChampIdentite champ, const std::string& texte);
  // An academy chosen in the list (index in table order): its zone, warned of in the academy
  // wording.
  void ChoisirAcademie(int index);
  // A kind chosen at a position of the kind list, or given by the selection window.
  bool ChoisirGenre(int position);
  bool AppliquerGenre(std::uint32_t genre);

  // ---- State shown.
  const std::uint32_t NumeroEtablissement;
  std::uint8_t ZoneAffichee = 0;  // the holiday zone last shown (0: none)
  const bool GestionAcademie, Consultation;
  bool Existe = false;
  bool Actif = false;  // the edits, both lists and the kind button
  std::array<std::string, NombreChampsIdentite> Textes;  // by tag
  TGenresEtablissement Genres;
  int GenreSelectionne = 0;
  std::vector<std::string> Academies;
  int AcademieSelectionnee = -1;
  bool StatutVisible = false;
  std::string Statut;
  // The messages shown by the page go through the data layers' message hook.

  // The base of the page (the current base).
  [[nodiscard]] TNetBase* Base() const;
  [[nodiscard]] const std::string& Texte(TChampIdentite champ) const { return Textes[static_cast<std::size_t>(champ)]; }

 private:
  void DeduireDepartement(const std::string& codePostal);
  void DeduireAcademie(const std::string& codePostal);
  void MettreAJourZone(std::uint32_t academie, bool avertir, bool motDepartement);
  bool Ecrire(const char* ordre, const std::string& valeur);
  TContexteApplication& Contexte;
};

}  // namespace brevanor
