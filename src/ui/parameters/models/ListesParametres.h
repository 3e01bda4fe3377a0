#pragma once
// The school's own parameter lists (alternations, weightings, disciplines, modalities,
// families and their sub-families, course labels, sites), each one constant declaration read
// by one list editor (TEditeurListeParametres): its title and help, the articles it lists in
// their order, its columns (name, title key, width, kind of entry, maximum, reader, change
// procedure, the protected look and its message, the refusal), its creation (the cells of the
// creation row in the order they are visited, the last one creating), the reasons that refuse
// a deletion, the warning before the question, the question, the deletion, and the type-ahead
// column. The records, orders and checks are those of the kinds' own modules: a declaration
// only names them. What a declaration cannot say is written once beside the editor: the number
// of weeks of the year with the numerators of the alternations, the unused disciplines, the
// sub-families of the current family, the sites' travels, the weightings entered per hour.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ui/lists/models/EditeurListeEdition.h"
#include "ui/parameters/models/StatutMotifAbsence.h"

namespace brevanor {

class TContexteApplication;
class TContexteParametres;
class TNetBase;
class TEditeurListeParametres;

// The list kind, a byte set by the page that hosts the frame (its page parameter).
enum class TypeListeParametres : std::uint8_t {
  Alternances = 0, Ponderations = 1, Disciplines = 2, Niveaux = 3, Modalites = 4, MotifsAbsence = 5, Familles = 6,
  LibellesCours = 7, Sites = 8,
};

// How a cell is entered: not at all, as a text, as a whole number (0 to Maximum), through the
// weighting dialog, through the colour dialog (a swatch), through the reason-status dialog.
enum class TSaisieColonneParametres : std::uint8_t { Aucune, Texte, Nombre, Ponderation, Couleur, Statut };

using TArticlesListeParametres = std::vector<std::uint32_t> (*)(TEditeurListeParametres& e);
using TLecteurListeParametres = std::string (*)(TEditeurListeParametres& e, std::uint32_t article);
using TCouleurListeParametres = std::uint32_t (*)(TEditeurListeParametres& e, std::uint32_t article);
using TChangementCouleurListeParametres = bool (*)(TEditeurListeParametres& e, std::uint32_t article, std::uint32_t couleur);
using TTestListeParametres = bool (*)(TEditeurListeParametres& e, std::uint32_t article);
// A change of the cell's value (the text entered, trimmed and checked) on the article.
using TModificationListeParametres = bool (*)(TEditeurListeParametres& e, std::uint32_t article, std::string_view texte);
// The creation from the creation row's buffer (its cell per column); the new article current.
using TCreationListeParametres = bool (*)(TEditeurListeParametres& e, const TTamponListeEdition& tampon);
// A check of an entry before its order: the refusal's text, or nothing.
using TControleListeParametres = std::optional<std::string> (*)(TEditeurListeParametres& e, std::uint32_t article,
                                                                std::uint32_t nombre);
using TSuppressionListeParametres = bool (*)(TEditeurListeParametres& e, const std::vector<std::uint32_t>& articles);

struct TColonneListeParametres {
  const char* Nom;
  const char* Titre;  // key; nil: no title
  std::int32_t Largeur;
  TSaisieColonneParametres Saisie;
  std::uint32_t Maximum;  // characters, or the largest number
  TLecteurListeParametres Lecteur;
  TModificationListeParametres Modification = nullptr;
  const char* Refus = nullptr;  // shown when the order refuses
  bool SaisieCreation = true;   // entered on the creation row
  // The protected look: the cell is not changed; with a message, opening it says why
  // (heading "\r\n" text when both are given), else silently.
  TTestListeParametres Protege = nullptr;
  const char* MessageProtege = nullptr;
  const char* TitreProtege = nullptr;
  TControleListeParametres Controle = nullptr;
  TCouleurListeParametres Couleur = nullptr;  // the swatch of a colour column
  TChangementCouleurListeParametres ChangerCouleur = nullptr;  // nil: the colour is not changed
  bool RafraichirRessources = false;  // a change marks every resource of the base for refresh
  TLecteurListeParametres Image = nullptr;  // the picture at the cell's right end (its name)
  TLecteurListeParametres MessageProtegeDe = nullptr;  // the protected cell's message made from the row
};

// A reason that refuses a deletion: its test, its text and the box's heading (nil: none).
struct TRaisonListeParametres {
  TTestListeParametres Test;
  const char* Texte;
  const char* Titre = nullptr;
};

struct TGenreListeParametres {
  TypeListeParametres Genre;
  const char* Titre;  // key; nil: set by the host (by the family genre for the families)
  const char* Aide;
  TArticlesListeParametres Articles;
  std::span<const TColonneListeParametres> Colonnes;
  TCreationListeParametres Creer = nullptr;
  // The columns of the creation row in the order they are visited; the last one creates.
  std::span<const std::int8_t> OrdreCreation = {};
  const char* RefusCreation = nullptr;
  // Deletion: the refusals in their order, the warning put before the question, the question's
  // keys joined by a blank, the deletion itself.
  std::span<const TRaisonListeParametres> Refus = {};
  TTestListeParametres Avertir = nullptr;
  const char* Avertissement = nullptr;
  std::span<const char* const> Question = {};
  TSuppressionListeParametres Supprimer = nullptr;
  // Each selected row is checked and asked in turn; the confirmed ones go by one order.
  bool SuppressionGroupee = false;
  std::int32_t ColonneRecherche = -1;  // type-ahead on that column's text
};

// The declaration of a kind (nil for a kind the program does not hold), of the sub-families
// of the family list, and the kind of a page parameter (nil when none is declared).
const TGenreListeParametres* GenreListeParametres(TypeListeParametres genre);
const TGenreListeParametres& GenreSousFamillesParametres();
const TGenreListeParametres* GenreListeParametresDeParametre(std::int32_t parametre);
// The title and help keys of the family list by family genre.
const char* TitreFamillesParametres(std::uint8_t genreFamille);
const char* AideFamillesParametres(std::uint8_t genreFamille);

// A whole number entered strictly (digits only, spaces around allowed), at most maximum.
std::optional<std::uint32_t> LireNombreStrict(std::string_view texte, std::uint32_t maximum);

// The installation option "weightings per hour": its store value read (0 or 1; anything else,
// or nothing, off), the option read from the settings store and written there.
inline constexpr const char* CleOptionsInstallation = "Software\\Brevanor\\Installation";
inline constexpr const char* NomPonderationsParHeure = "PonderationsParHeure";
bool OptionInstallationActive(std::optional<std::int64_t> lue);
bool LirePonderationsParHeure();
[[nodiscard]] bool EcrirePonderationsParHeure(bool active);

// The numerator an alternation of that code gets for N weeks of the year (its own when the
// code is none of the year's codes, cut to N).
std::uint32_t NumerateurPourSemaines(std::string_view code, std::uint32_t numerateur, std::uint32_t semaines);

// The operations on sites that the sites page runs: each runs its order (or nothing when the
// value is the current one) and answers 4 on success; on failure it shows the order's failure
// text and answers 2. A new site comes with its travels, in one base transaction.
struct TOperationsSites {
  static constexpr std::int32_t Reussie = 4, Echouee = 2;
  [[nodiscard]] static std::int32_t CreerSiteAvecTrajets(TContexteApplication& contexte, TNetBase* base, std::string_view nom,
                                           std::uint32_t couleur);
  [[nodiscard]] static std::int32_t CreerTrajetSite(TContexteApplication& contexte, TNetBase* base, std::uint32_t siteA,
                                      std::uint32_t siteB, double duree);
  [[nodiscard]] static std::int32_t SupprimerSiteCourant(TContexteApplication& contexte, TNetBase* base);
  [[nodiscard]] static std::int32_t SupprimerTrajetSiteCourant(TContexteApplication& contexte, TNetBase* base);
  [[nodiscard]] static std::int32_t RenommerSiteCourant(TContexteApplication& contexte, TNetBase* base, std::string_view nom);
  [[nodiscard]] static std::int32_t ChangerCouleurSiteCourant(TContexteApplication& contexte, TNetBase* base, std::uint32_t couleur);
};

// One opening of a parameter list on a base: its rows, the creation row's buffer, the
// selection, and the protocols the frame forwards (cells, in-place editing, deletion,
// type-ahead). In consultation nothing is created, edited or deleted. Messages and questions go
// through the data layers' message hook.
class TEditeurListeParametres {
 public:
  // Weightings entered per hour: the installation's option unless told.
  TEditeurListeParametres(TContexteApplication& application, TNetBase* base, const TGenreListeParametres& genre,
                          TContexteParametres& contexte, bool consultation, bool parHeure = LirePonderationsParHeure());

  TContexteApplication& Application;
  TNetBase* const Base;
  const TGenreListeParametres& Genre;
  TContexteParametres& Contexte;
  const bool Consultation;
  const bool ParHeure;
  // The family whose sub-families the sub-family list shows (0: none).
  std::uint32_t Famille = 0;
  // The beep before a refusal; the base marked modified; the displays that show the kind
  // refreshed; the weighting dialog (numerator, denominator in and out; true when changed).
  std::function<void()> Bip, SignalerModification, ActualiserAffichages;
  std::function<bool(double&, double&)> SaisirPonderation;
  // The reason-status dialog.
  TDialogueStatutMotif DialogueStatut;
  // The colour dialog, opened on a colour (true when one was chosen).
  std::function<bool(std::uint32_t&)> ChoisirCouleur;
  // The sites page told the number of sites after a site was created or deleted.
  std::function<void(std::uint32_t)> SurNombreSites;

  // ---- Rows (data rows counted from 1)
  void Remplir();
  std::uint32_t NombreLignes() const { return static_cast<std::uint32_t>(Lignes.size()); }
  std::uint32_t ArticleDeLigne(std::uint32_t ligne) const;
  std::uint32_t LigneDeArticle(std::uint32_t article) const;  // 0: not listed
  bool AvecCreation() const;
  std::int32_t LargeurColonne(std::size_t colonne) const;
  std::int32_t LargeurListe() const;
  std::string TitreColonne(std::size_t colonne) const;

  // ---- Cells
  std::string Texte(std::size_t colonne, std::uint32_t ligne);
  std::string TexteCreation(std::size_t colonne) const;
  bool EstProtege(std::size_t colonne, std::uint32_t ligne);
  // The row's article becomes current in its table (0: none).
  void Selectionner(std::uint32_t ligne);
  std::uint32_t ArticleSelectionne() const { return Selection; }

  // ---- Editing: ligne 0 is the creation row.
  TEditionListe OuvrirEdition(std::size_t colonne, std::uint32_t ligne, bool enChaine = false);
  [[nodiscard]] TSuiteEditionListe ValiderEdition(std::size_t colonne, std::uint32_t ligne, std::string texte, bool annulee);
  // The creation row's first cell, and the one after a cell (-1: none).
  std::int32_t PremiereCelluleCreation() const;
  std::int32_t CelluleCreationSuivante(std::size_t colonne) const;
  // A weighting through its dialog (fraction mode): creation on row 0.
  [[nodiscard]] bool EditerPonderation(std::uint32_t ligne);
  // The statuses of the row's absence reason through their dialog (with the class list).
  [[nodiscard]] bool EditerStatut(std::uint32_t ligne);
  // The swatch of a colour cell, and its change through the colour dialog (not on the creation
  // row).
  std::uint32_t Couleur(std::size_t colonne, std::uint32_t ligne);
  [[nodiscard]] bool EditerCouleur(std::size_t colonne, std::uint32_t ligne);
  // The name of the picture at the cell's right end (empty: none).
  std::string Image(std::size_t colonne, std::uint32_t ligne);
  // A discipline with a code that no subject names (painted in red).
  bool EstSansMatiere(std::uint32_t ligne);

  // ---- Deletion of the rows' articles: true when one went.
  [[nodiscard]] bool Supprimer(const std::vector<std::uint32_t>& lignes);

  // ---- Type-ahead: the row of the first article whose key starts with the text (case
  // ignored); the last row when none does; 0 for a kind without key.
  std::uint32_t Rechercher(std::string_view texte);

  // ---- Number of weeks of the year (alternations)
  std::uint32_t NombreSemaines();
  // The text entered: empty does nothing, 0 says so and stores nothing, 53 and more store 52.
  // A new number recomputes the numerators, in one base transaction with the setting; true
  // when the number changed.
  [[nodiscard]] bool SaisirNombreSemaines(std::string_view texte);

  // ---- Unused disciplines: their number (with a code, named by no subject), the button's
  // caption, their deletion after the question.
  std::uint32_t NombreDisciplinesInutilisees();
  std::string LibelleSupprimerDisciplines();
  [[nodiscard]] bool SupprimerDisciplinesInutilisees();

  // ---- Half-day absence threshold (minutes, 0 to 1439): written by the duration setting.
  std::uint32_t SeuilDEPMinutes();
  [[nodiscard]] bool ModifierSeuilDEP(std::uint32_t minutes);

  // What the declarations report to the editor.
  void Refuser(const char* cle);
  void Message(const std::string& texte, const std::string& titre = {});
  [[nodiscard]] bool Question(const std::string& texte);

 private:
  void Modifie();
  void SitesChanges();
  // A protected cell opened: its message, when it has one.
  void DireProtege(const TColonneListeParametres& colonne, std::uint32_t article);
  std::vector<std::uint32_t> Lignes;
  TTamponListeEdition TamponCreation;
  std::uint32_t Selection = 0;
};

}  // namespace brevanor
