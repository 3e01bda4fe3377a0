#pragma once
// The teacher lists' contents: which teachers a teacher list window shows and in which order,
// declared on the resource lists' contents record, with the services the windows call (the
// selection's title, the extraction by the selection, the conversions of the selection record).
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ui/resources/models/ContenuListe.h"
#include "ui/resources/models/ColonnesProfesseurs.h"
#include "ui/kit/models/GenresAffichage.h"

namespace brevanor {

class TNetBase;

// The name column of the teachers, the sort column of the lists when reset.
inline constexpr std::uint8_t ColonneTriNomProfesseurs = 2;

// What the teacher lists read of the teachers' display and of the meetings; given by the list
// windows and the meeting windows, faked in tests. Defaults: nothing selected, no session.
class ISourcesListeProfesseurs {
 public:
  virtual ~ISourcesListeProfesseurs() = default;
  // The teachers selected and marked in the teachers' display.
  virtual std::vector<std::uint32_t> Selectionnes() { return {}; }
  virtual std::vector<std::uint32_t> Marques() { return {}; }
  // The meetings of the current meeting session: each meeting's first field and teacher.
  struct TRencontre {
    std::uint32_t PremierChamp = 0;
    std::uint32_t Professeur = 0;
  };
  virtual std::vector<TRencontre> RencontresSession() { return {}; }
  // The meeting windows' filter value; false when they hold none.
  virtual bool FiltreRencontres(std::uint32_t& valeur) {
    (void)valeur;
    return false;
  }
};

// The teachers of a base as a list kind. The columns' descriptors give the sort keys (none:
// every key empty, the rows in name order).
class TGenreListeProfesseurs : public IGenreContenuListe {
 public:
  TGenreListeProfesseurs(TNetBase* base, ISourcesListeProfesseurs* sources = nullptr,
                         std::span<const TDescriptionColonneProfesseur> colonnes = {})
      : ServicesBase(base), Base(base), Sources(sources), Colonnes(colonnes) {}
  TGenreListeProfesseurs(const TGenreListeProfesseurs&) = delete;
  TGenreListeProfesseurs& operator=(const TGenreListeProfesseurs&) = delete;

  void PourChaqueSelectionne(const TVisite& visite) override;
  void PourChaqueMarque(const TVisite& visite) override;
  void PourChaqueDesRencontres(const TVisite& visite) override;
  void PourChaqueParNom(const TVisite& visite) override;
  bool Existe(std::uint32_t professeur) override;
  bool EstExtrait(std::uint32_t professeur) override;
  bool EstSpeciale(std::uint32_t professeur) override;  // the empty and the not-designated teacher
  std::uint32_t RangNom(std::uint32_t professeur) override;
  bool Positionner(std::uint32_t professeur) override;
  void Verrouiller() override;
  void Deverrouiller() override;
  std::int32_t ValeurTri(std::uint8_t colonne) override;
  std::string TexteTri(std::uint8_t colonne) override;

  TNetBase* GetBase() const { return Base; }
  std::span<const TDescriptionColonneProfesseur> GetColonnes() const { return Colonnes; }
  ISourcesListeProfesseurs& GetSources() { return Sources != nullptr ? *Sources : SourcesDefaut; }
  // What the columns read besides the teacher record: by default the kind's own answers over
  // its base (none: every answer "none").
  TServicesColonnesProfesseursBase ServicesBase;
  IServicesColonnesProfesseurs* ServicesColonnes = &ServicesBase;
  // The columns' row for a teacher, with the kind's base and services.
  TLigneColonnesProfesseurs LigneColonnes(std::uint32_t professeur) const;

 private:
  TNetBase* Base;
  ISourcesListeProfesseurs* Sources;
  ISourcesListeProfesseurs SourcesDefaut;
  std::span<const TDescriptionColonneProfesseur> Colonnes;
};

// The text of the cell of a column identifier at a row position of the sort order; empty when
// the identifier is no teacher column or the position has no row. The half-board column gives
// the long form of the days, and nothing for none or all of them. The teachers' positions are
// kept.
std::string TexteCelluleListeProfesseurs(TGenreListeProfesseurs& genre, const TContenuListe& contenu,
                                         std::string_view identifiant, std::uint32_t position);
// The row offset, from the row at a position, to the first row below it whose cell in the
// column is empty; with none, or when the identifier is no teacher column, the offset to the
// row just after the last one.
std::int32_t DecalageCelluleVideSuivanteProfesseurs(TGenreListeProfesseurs& genre, const TContenuListe& contenu,
                                                    std::string_view identifiant, std::uint32_t position);

// The counts of a teacher list: the base's teachers but the two special ones, the rows, the
// selected rows.
struct TComptesListe {
  std::uint32_t Total = 0, Lignes = 0, Selectionnees = 0;
};
TComptesListe CompterListeProfesseurs(TNetBase* base, const TContenuListe& contenu, std::uint32_t selectionnees);

// Every teacher but the two special ones, in name order (a contents record of every teacher,
// sorted on the name column).
std::vector<std::uint32_t> TousLesProfesseursListe(TGenreListeProfesseurs& genre);

// Empty with no teacher selected in the teachers' display, the teacher's name then first name
// for one, the translation of "FicPreparationListeClasseSelection" for several.
std::string TitreSelectionProfesseurs(TGenreListeProfesseurs& genre);

// The extraction marks of every teacher by the selection of the teachers' display: 0 marks
// all, 1 exactly the selected ones, 2 keeps the extracted ones not selected, 3 adds the
// selected ones to the extracted ones. The two special teachers are never marked.
void ExtraireProfesseurs(TGenreListeProfesseurs& genre, std::uint8_t mode);

// The conversions of the teachers' entry of the displays' selection record, the record of the
// teachers' display genre (2): a row of a teacher list is the pair (teacher, resource genre 0)
// shown and held. Resource to element: accepted, the teacher as element, when both genres are
// 0 and both numbers equal; refused with 0 otherwise.
bool RessourceVersElementProfesseur(std::int32_t ressourceAffichee, std::uint8_t genreAffiche, std::uint32_t ressource,
                                    std::uint32_t& element, std::uint8_t genre);
// Element to resource: the element with genre 0 for both pairs; always accepted.
bool ElementVersRessourceProfesseur(std::uint32_t element, std::uint32_t& ressourceAffichee, std::uint8_t& genreAffiche,
                                    std::uint32_t& ressource, std::uint8_t& genre);

// The state every teacher list window of the main window shares: the teachers as a list kind,
// the one contents record, the sort column (the name column when reset) and its pending
// re-sort. The last one made is the running one until it goes.
class TListeProfesseursCourante {
 public:
  explicit TListeProfesseursCourante(TNetBase* base, ISourcesListeProfesseurs* sources = nullptr);
  ~TListeProfesseursCourante();
  TListeProfesseursCourante(const TListeProfesseursCourante&) = delete;
  TListeProfesseursCourante& operator=(const TListeProfesseursCourante&) = delete;

  TGenreListeProfesseurs Genre;
  TContenuListe Contenu;
  TEtatTriListe Tri{ColonneTriNomProfesseurs, false};

 private:
  TListeProfesseursCourante* Precedent = nullptr;
};
// The running shared state, or nil.
TListeProfesseursCourante* ListeProfesseursCourante();
// The sort column of the teacher lists (the name column without a running state), and whether a
// change asks for a re-sort.
std::uint8_t CritereTriProfesseurs();
bool TriProfesseursEnAttente();
// The rows made on the creation row take their place, then, when a re-sort is pending, the
// shared contents are sorted again and refreshed; true when sorted.
bool AppliquerTriProfesseursEnAttente(const std::function<void()>& rafraichir);

}  // namespace brevanor
