#pragma once
// The rules of the periods page's lists without a window: the temporary period list of each
// calendar rank (kept in the parameters context), its eight columns and what a cell shows,
// the sort keys, and the edits of a period cell by cell (name, with the split of a period both
// calendars share and the join of two periods given one name; abbreviation; alternation;
// colour; closed state); and two rules of the week control's cuts: the free default number
// of a period and the colour of a new period. Every change runs its orders on the current
// base; a change of several orders is one base transaction, rolled back whole when an order
// refuses, whose refusal is then shown through the data layers' message hook.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"
#include "model/reference/year/Periodes.h"
#include "ui/parameters/models/ContexteParametres.h"

namespace brevanor {

class TNetBase;
class TResultatParCode;

// The 15 colours offered to periods, entries 1 to 15 (index entry − 1).
inline constexpr std::array<std::uint32_t, 15> PaletteCouleursPeriodes{
    0x00FFCCFF, 0x00FFFFCC, 0x0000FF00, 0x00CC66FF, 0x00FF9933, 0x000066CC, 0x00FFFF00, 0x00996600,
    0x0099CCFF, 0x00008080, 0x00800000, 0x00330099, 0x0033CC99, 0x00FF0099, 0x00999966};
// The root name of the periods cut on a calendar that is not personalised.
inline constexpr const char* RacinePeriodeParDefaut = "ZOK ";

// ---- Columns of a period list.
enum class EditionColonnePeriode : std::uint8_t { Aucune, Couleur, Nom, Abreviation, Alternance, Cloture };
struct TColonnePeriode {
  const char* Nom;          // "1" to "8"
  std::int32_t Largeur;     // pixels
  const char* CleEntete;    // header key (nil: the picture)
  const char* ImageEntete;  // header picture, centred (nil: the key)
  const char* CleTitre;     // title given to the column (nil: none)
  EditionColonnePeriode Edition;
};
extern const std::array<TColonnePeriode, 8> ColonnesListePeriodes;

// What a data cell shows (column 1 to 8); the form paints it, texts with a margin of 2 pixels.
enum class FondCellulePeriode : std::uint8_t { Liste, FondSkinListe, CouleurPeriode };
struct TCellulePeriode {
  FondCellulePeriode Fond = FondCellulePeriode::Liste;
  std::uint32_t Couleur = 0;  // of FondCellulePeriode::CouleurPeriode
  bool Hachuree = false;      // diagonal black lines 4 pixels apart
  std::string Texte;
  bool ADroite = false;       // the worked weeks
  bool TexteRouge = false;    // the alternation text "?"
  bool Coche = false;         // the picture "CocheCroixRouge", centred
};
TCellulePeriode DecrireCellulePeriode(TNetBase* base, const TLignePeriode& ligne, std::int32_t colonne,
                                      bool selectionnee);
// The alternation text of a row: "?" when its alternation is missing or of numerator 0, else
// its code, "  ( ", its numerator, "/", the weeks of the year and " )".
std::string TexteAlternancePeriode(TNetBase* base, const TLignePeriode& ligne);
// The two columns of the alternation choice: the translation of
// "WinParametreEtablissementPeriodesAucune" for the no-alternation article (drawn across both
// columns), else the code, and the numerator, "/" and the weeks of the year.
std::string TexteNomAlternance(TNetBase* base, std::uint32_t alternance);
std::string TextePasAlternance(TNetBase* base, std::uint32_t alternance);

// ---- Rules of the week control's cuts.
// The smallest positive number that no period of the default root ("ZOK " + number) uses; a
// name whose rest is not a positive integer is ignored.
std::uint32_t NumeroPeriodeLibre(TNetBase* base);
// The least used palette colour from entry 6 on, avoiding colours a and b (0: none); the
// first of the least used wins; periods of all 52 weeks are not counted.
std::uint32_t CouleurNouvellePeriode(TNetBase* base, std::uint32_t a, std::uint32_t b);

// ---- Steps shared with the boundaries.
// Before period X of one calendar gets new weeks: when X belongs to the other calendar
// autre too, X's no-alternation relation with autre goes, a copy of X named X's name + "1"
// (25 characters at most) is made in autre and takes X's relations there. copie is the copy
// (0 when X is not shared). False with the refusal in resultat.
bool SeparerPeriodePartagee(TNetBase* base, std::uint32_t periode, std::uint32_t autre, std::uint32_t& copie,
                            TResultatParCode** resultat);
// Period orders on period N (each a procedure: true on success, the refusal in resultat).
bool ModifierLibellePeriodeNumero(TNetBase* base, std::uint32_t periode, const std::string& libelle,
                                  TResultatParCode** resultat);
bool ModifierDomainePeriodeNumero(TNetBase* base, std::uint32_t periode, const TypeDomaineHebdomadaire& semaines,
                                  TResultatParCode** resultat);
// A period made from the record in the calendar (tied to it by the no-alternation article);
// its number in cree.
bool CreerPeriodeSurModele(TNetBase* base, const TypePeriode& modele, std::uint32_t calendrier, std::uint32_t& cree,
                           TResultatParCode** resultat);
// A refused order's text shown through the message hook of the base's context; the result
// freed. False.
bool AfficherRefusPeriode(TNetBase* base, TResultatParCode* resultat);
// One step of a change of periods: the procedure run with a place for its refusal; false,
// the refusal shown, when it fails; the result freed in every case.
bool EtapePeriode(TNetBase* base, const std::function<bool(TResultatParCode** resultat)>& procedure);

// What the rules ask of the periods page; defaults for a page without window.
class IPagePeriodes {
 public:
  virtual ~IPagePeriodes() = default;
  // The calendar of rank 1 or 2 (0: none); by default the base's calendar of that rank.
  virtual std::uint32_t CalendrierDeRang(TNetBase* base, std::int32_t rang);
  // The page refreshed; the period chooser of the main window refreshed.
  virtual void ActualiserPeriodes() {}
  virtual void ActualiserChoixPeriodes() {}
};

// The in-place editor of a text cell: opened on the text, at most that many characters;
// true when validated (the text then the one typed).
using TEditeurTextePeriode = std::function<bool(std::string& texte, std::size_t longueur)>;
// The colour dialog opened on the colour; true when validated (the colour then the chosen one).
using TDialogueCouleurPeriode = std::function<bool(std::uint32_t& couleur)>;
// The selection dialog with one row per offered alternation; true when validated with a row
// selected (choisie then the first selected row's alternation).
using TDialogueAlternancePeriode =
    std::function<bool(const std::vector<std::uint32_t>& proposees, std::uint32_t& choisie)>;

class TReglesPeriodes {
 public:
  TReglesPeriodes(TContexteApplication& contexte, IPagePeriodes& page);

  // The rank's temporary list rebuilt from its calendar (absent when it has no period);
  // freed; the list of a rank (nil when absent).
  void ConstruireListePeriodesCalendrier(std::int32_t rang);
  void LibererListesPeriodes();
  std::vector<TLignePeriode>* ListeDeRang(std::int32_t rang);
  // The rows in display order (by sort key, then in name order).
  std::vector<const TLignePeriode*> LignesAffichees(std::int32_t rang);

  // The sort key of every row of the rank's list for that column (rank 1 or 2 only).
  void TrierListePeriodes(std::int32_t rang, std::int32_t colonne);
  // The period set of the rows at those display positions (1-based, in selection order),
  // kept in PeriodesSelectionnees; the last row's period made current. Its last period.
  std::uint32_t CollecterSelectionListe(std::int32_t rang, const std::vector<std::int32_t>& positions);

  // The edits of a cell of the rank's list on the selected rows (display positions); each
  // answers whether the cell changed. A closed period's name, abbreviation and alternation
  // are not edited.
  bool EditerNomPeriode(std::int32_t rang, const std::vector<std::int32_t>& positions,
                        const TEditeurTextePeriode& editeur);
  bool EditerAbreviationPeriode(std::int32_t rang, const std::vector<std::int32_t>& positions,
                                const TEditeurTextePeriode& editeur);
  bool ChoisirAlternancePeriode(std::int32_t rang, const std::vector<std::int32_t>& positions,
                                const TDialogueAlternancePeriode& dialogue);
  bool ChoisirCouleurPeriode(std::int32_t rang, const std::vector<std::int32_t>& positions,
                             const TDialogueCouleurPeriode& dialogue);
  bool BasculerCloturePeriode(std::int32_t rang, const std::vector<std::int32_t>& positions);

  // The page's selected periods: sorted, each once.
  std::vector<std::uint32_t> PeriodesSelectionnees;

  TContexteApplication& Contexte;
  TContexteParametres& Parametres;
  IPagePeriodes& Page;

 private:
  TNetBase* Base() const;
  std::uint32_t Calendrier(std::int32_t rang);
};

// Row routines of the page: the row's first week, when above 1, into the set; the row's
// display position into the positions when its period is in the sorted set.
void AjouterDebutPeriode(const TLignePeriode& ligne, TypeDomaineHebdomadaire& debuts);
void AjouterLigneSelectionnee(const TLignePeriode& ligne, std::int32_t position,
                              const std::vector<std::uint32_t>& periodes, std::vector<std::int32_t>& positions);

}  // namespace brevanor
