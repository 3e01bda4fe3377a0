#pragma once
// The reference-list editor without its window: one opening on one kind (GenresListeEdition.h)
// of a base. It holds the row table (a record table of rows: the article and its sort key, the
// article's position in the kind's index; index 1 by key then article, index 2 by article), the
// creation row's buffer and the selected article, and runs the protocols the window forwards:
// sizing, selection, deletion (refusals, warnings, the question), in-place editing (creation
// cell by cell, changes of a cell), the status click and the type-ahead search. Messages go
// through the data layers' message hook; in consultation nothing is created, edited or deleted.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ui/lists/models/GenresListeEdition.h"

namespace brevanor {

class TNetBase;

struct TypeLigneEdition {
  std::uint32_t Article = 0;
  std::uint32_t Cle = 0;
};

// What the window does after a validated cell.
enum class TSuiteEditionListe : std::uint8_t { Fin, CelluleSuivante, Refusee };

struct TEditionListe {
  bool Ouverte = false;
  std::string Texte;  // the text the editor starts from
  std::uint32_t Maximum = 0;
  bool VideAnnule = false;
};

class TEditeurListeEdition {
 public:
  // The row table is filled at once.
  TEditeurListeEdition(TNetBase* base, const TGenreListeEdition& genre, bool consultation);
  ~TEditeurListeEdition();
  TEditeurListeEdition(const TEditeurListeEdition&) = delete;
  TEditeurListeEdition& operator=(const TEditeurListeEdition&) = delete;

  TNetBase* const Base;
  const TGenreListeEdition& Genre;
  const bool Consultation;
  // Course labels that may be changed but not chosen (kind 21).
  std::vector<std::string> EtiquettesExclues;
  // The beep before a refusal; the work session told that the data changed. None: nothing.
  std::function<void()> Bip;
  std::function<void()> SignalerModification;
  std::int32_t ClasseLargeur = 1;
  // The administration base a MEF of the list may come from, named in its deletion's question.
  std::string NomBaseAdministrative = "STS";

  // ---- Rows (data rows counted from 1)
  void Remplir();
  std::uint32_t NombreLignes() const;
  std::uint32_t ArticleDeLigne(std::uint32_t ligne) const;
  std::uint32_t LigneDeArticle(std::uint32_t article) const;  // 0: not listed
  void* TableLignes() const { return Lignes; }

  // ---- Layout
  static constexpr std::int32_t HauteurLigne = 19;
  static constexpr std::int32_t LignesMin = 8, LignesMax = 12;
  // The titles row (kinds with titles) and the creation row (none in consultation).
  bool AvecCreation() const { return !Consultation; }
  std::int32_t LignesFixes() const;
  // The rows shown: data and fixed rows, at least 8 and at most 12; the list's height.
  std::int32_t LignesVisibles() const;
  std::int32_t HauteurListe() const;
  std::int32_t LargeurColonne(std::size_t colonne) const;
  // The caption keys of the buttons: one ("FicLstEditionQuitter") or two ("FicLstEditionFermer",
  // "FicLstEditionValider").
  bool DeuxBoutons() const { return Genre.DeuxBoutons; }

  // ---- Selection: the row's article becomes the kind's current record (0: none selected).
  void Selectionner(std::uint32_t ligne);
  std::uint32_t ArticleSelectionne() const { return Selection; }
  // Closing with OK is allowed (a selected course label of the excluded list is not).
  bool ValidationPermise() const { return ValiderPermis; }

  // ---- Cells
  std::string Texte(std::size_t colonne, std::uint32_t ligne) const;
  // The creation row's cell: what the buffer holds.
  std::string TexteCreation(std::size_t colonne) const;
  // The hint of a cell (kinds with hints only, else empty): the column's own, else the row's label.
  std::string Bulle(std::size_t colonne, std::uint32_t ligne) const;
  bool EstParDefaut(std::uint32_t ligne) const;
  bool EstExclue(std::uint32_t ligne) const;  // a course label of the excluded list

  // ---- Editing: ligne 0 is the creation row.
  TEditionListe OuvrirEdition(std::size_t colonne, std::uint32_t ligne);
  TSuiteEditionListe ValiderEdition(std::size_t colonne, std::uint32_t ligne, std::string texte, bool annulee);
  // The next column entered on the creation row after that one; -1 when none.
  std::int32_t CelluleCreationSuivante(std::size_t colonne) const;
  const TTamponListeEdition& Tampon() const { return TamponCreation; }
  // Teacher statuses: a click on the state cell of a non-default status changes its state.
  bool CliquerEtat(std::uint32_t ligne);

  // ---- Deletion of the row's article: true when it went (the row left the table).
  bool Supprimer(std::uint32_t ligne);
  // Deletion of the selected rows (SupprimerArticlesListeEdition): the number of articles that
  // went. When one did, the work session is told once (kinds marked so), the table is refilled
  // and Restants gives the selected articles that remain, in their rows' order.
  std::size_t Supprimer(const std::vector<std::uint32_t>& lignes);
  const std::vector<std::uint32_t>& Restants() const { return ArticlesRestants; }

  // ---- Type-ahead: the row of the first article whose search field starts with the text
  // (case ignored); the last row when none does.
  std::uint32_t Rechercher(std::string_view texte) const;

 private:
  void Refuser(const TTexteListeEdition& refus);
  void Signaler(bool signaler);
  std::uint32_t CourantDuGenre() const;
  void* Lignes = nullptr;
  TTamponListeEdition TamponCreation;
  std::uint32_t ArticleCree = 0;  // the article the creation row made, for the cells after it
  std::uint32_t Selection = 0;
  bool ValiderPermis = true;
  std::vector<std::uint32_t> ArticlesRestants;
};

// The deletion of articles of a kind selected together, each its own order, the questions and
// refusals shown through the data layers' message hook; a kind that deletes one row takes the
// first article only. The texts name that administration base. The articles deleted, in the
// order given: none when the question was declined or nothing was given. The caller refuses it
// in consultation.
std::vector<std::uint32_t> SupprimerArticlesListeEdition(const TGenreListeEdition& genre, TNetBase* base,
                                                         std::span<const std::uint32_t> articles,
                                                         const std::string& nomBaseAdministrative = "STS");

}  // namespace brevanor
