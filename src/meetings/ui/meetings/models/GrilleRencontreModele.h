#pragma once
// The rules of the meeting grid as values: relative places, the usable places of each column,
// the strips' rows and blocks, the separators, the snapping of a drag, the stretch limits, the
// state a hand-placed meeting takes, the colour of a cell and the legend's line order. The grid
// display has one column per clock hour of the session (places counted from the start of the
// clock hour of the session's start); the planning display one column per teacher over the
// whole session (places counted from the session's start).
#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ui/kit/models/Couleurs.h"
#include "ui/kit/models/Rectangle.h"

namespace brevanor {

inline constexpr std::uint32_t PlaceRelativeAucune = 1440;
inline constexpr std::int32_t DureeMinimaleEtirement = 3, DureeMaximaleEtirement = 30;

// The relative place of a minute of the day; 1440 outside [debut, debut + duree).
std::uint32_t RelativeDePlace(std::uint32_t place, std::uint32_t debut, std::uint32_t duree, bool planningOuvert);
// The minute of the day of a relative place.
std::uint32_t PlaceDeRelative(std::uint32_t relative, std::uint32_t debut, bool planningOuvert);
// The clock hours the session touches, at least 1.
std::int32_t NombreColonnesHeuresSession(std::uint32_t debut, std::uint32_t duree);

// The hour columns a grid display shows for the display size code (0 to 7) and the session's
// hour columns (0 without session: 4): within 2 to 6 from code 6 on, else 2 to 4; and the
// width it asks, that many columns of the code's width plus the row titles.
std::int32_t ColonnesVisiblesGrilleRencontre(std::int32_t code, std::int32_t colonnesSession);
std::int32_t LargeurNecessaireGrilleRencontre(std::int32_t code, std::int32_t colonnesSession);

// The places of strip i (1-based) of n, with that many rows.
struct TPlacesJourneeRencontre {
  std::int32_t Premiere = 0, PremiereUtilisable = 0, DerniereUtilisable = 0;
  bool operator==(const TPlacesJourneeRencontre&) const = default;
};
TPlacesJourneeRencontre PlacesJournee(std::int32_t i, std::int32_t lignes, std::int32_t n, std::uint32_t debut,
                             std::uint32_t duree, bool planningOuvert);

// One meeting as a strip records it: its number, relative place and length.
struct TRencontreJournee {
  std::uint32_t Numero = 0;
  std::uint32_t Place = PlaceRelativeAucune;
  std::uint32_t Duree = 0;
};
// A block: the meetings of a run of rows chained by the meetings they share, its first one
// drawn; its relative place and its length in rows.
struct TBlocJourneeRencontre {
  std::int32_t Place = 0, Longueur = 0;
  std::vector<std::uint32_t> Rencontres;
  bool operator==(const TBlocJourneeRencontre&) const = default;
};

// The rows of one strip (one per minute) with the sorted meeting numbers occupying each, and
// its blocks. No row past the strip is written; a meeting outside the usable places is not
// recorded.
class TJourneeRencontreModele {
 public:
  void Disposer(const TPlacesJourneeRencontre& places, std::int32_t lignes, bool planningOuvert);
  // Every row emptied, the meetings recorded, the blocks built.
  void Reconstruire(const std::vector<TRencontreJournee>& rencontres);
  // One meeting added or removed: the blocks of the affected span (every block it meets, and
  // those chained to them) are built again, so that a meeting overlapping another shows at once
  // in one block holding both.
  void Ajouter(const TRencontreJournee& r);
  void Retirer(const TRencontreJournee& r);

  const std::vector<TBlocJourneeRencontre>& Blocs() const { return ListeBlocs; }
  const std::vector<std::uint32_t>& Ligne(std::int32_t r) const { return Lignes[static_cast<std::size_t>(r)]; }
  std::int32_t NombreLignes() const { return static_cast<std::int32_t>(Lignes.size()); }
  const TPlacesJourneeRencontre& Places() const { return Emplacement; }
  // The block holding the meeting; nil when none.
  const TBlocJourneeRencontre* BlocDe(std::uint32_t rencontre) const;

 private:
  // The rows [debut, fin) of the meeting's span within the strip; false when not recorded.
  bool Rangees(const TRencontreJournee& r, std::int32_t& debut, std::int32_t& fin) const;
  bool Enregistrable(const TRencontreJournee& r) const;
  // The group of rows starting at row r: its meetings, first row and count (0: empty).
  std::int32_t Groupe(std::int32_t r, std::vector<std::uint32_t>& rencontres, std::int32_t& premiere) const;
  void ConstruireBlocs(std::int32_t debut, std::int32_t fin);
  void Reprendre(const TRencontreJournee& r, bool ajout);
  TPlacesJourneeRencontre Emplacement;
  bool Planning = false;
  std::vector<std::vector<std::uint32_t>> Lignes;
  std::vector<TBlocJourneeRencontre> ListeBlocs;
};

// The line between rows r and r + 1 (orientation 1) or any other line.
enum class TSeparateurRencontre : std::uint8_t { Plein, Demi, Tiers };
TSeparateurRencontre SeparateurGrilleRencontre(std::int32_t orientation, std::int32_t ligne, std::int32_t decalage,
                                               std::int32_t cellulesParLigne);

// A drag of the moving block to row r (grabbed at row `prise` of the block) in the grid
// display: the row it lands on within the column's usable places, or none (it stays where it
// was) when it cannot fit.
std::optional<std::int32_t> LigneGlisseeGrille(std::int32_t r, std::int32_t prise, const TPlacesJourneeRencontre& places,
                                               std::int32_t longueur);
// The same in the planning display: a meeting that would cross a clock hour goes to the next
// full hour, or ends on it when the next hour is past the last start.
std::int32_t LigneGlisseePlanning(std::int32_t r, std::int32_t prise, const TPlacesJourneeRencontre& places,
                                  std::int32_t longueur, std::uint32_t debutSession);

// The four stretch permissions: start earlier, start later, end later, end earlier; from the
// meeting's length and the longest lengths it can reach on either side.
std::array<bool, 4> EtirementsPossibles(std::int32_t duree, std::int32_t maximumAvant, std::int32_t maximumApres);
// A stretch of the top (haut) or the bottom edge by that many rows: the new place and length,
// the length kept within 3 minutes and the side's longest length.
struct TEtirement {
  std::int32_t Place = 0, Duree = 0;
  bool operator==(const TEtirement&) const = default;
};
TEtirement Etirer(bool haut, std::int32_t place, std::int32_t duree, std::int32_t lignes, std::int32_t maximumAvant,
                  std::int32_t maximumApres);
// The longest length a meeting reaches by moving its start earlier (sens -1) or its end later
// (+1) over minutes of the day not occupied, within its clock hour and its session, at most 30;
// 30 for a meeting not placed (state 0 or 4).
std::int32_t LongueurMaximale(std::int32_t sens, std::uint8_t etat, std::uint32_t place, std::uint32_t duree,
                              std::uint32_t debutSession, std::uint32_t dureeSession,
                              const std::vector<std::uint32_t>& occupation);
// The occupation marks: the minutes of the span take the meeting's number (bits 28 to 30 are
// flags left as they are); a minute is occupied when its entry less those bits is not 0.
void MarquerOccupation(std::vector<std::uint32_t>& minutes, std::uint32_t numero, std::uint32_t place,
                       std::uint32_t duree);
bool MinuteOccupee(std::uint32_t entree);

// The state a meeting takes when dropped by hand: a red lock stays, a green lock stays unless
// hand-placed meetings are locked, any other takes the preference (1 locked, else 3).
std::uint8_t EtatPoseALaMain(std::uint8_t etat, std::uint8_t preference);
// A second click shows the moving block, unless the meeting is red-locked and moving locked
// meetings is not allowed.
bool BlocDeplacementPermis(std::uint8_t etat, bool permettreVerrouillees);

// The colour of a cell of minute m: clBtnFace outside the session; inside, from the minute's
// flags (bit 30 a pause of the session, bit 29 an unavailability of the person): both hatched,
// else the unavailability's, the pause's or the free colour; while the moving block is shown,
// a minute without cause for its meeting is cream and one whose single cause is the gap
// between meetings light yellow.
struct TCouleurCaseRencontre {
  TColor Couleur = 0;
  bool Hachure = false;
  bool operator==(const TCouleurCaseRencontre&) const = default;
};
inline constexpr TColor CouleurIndisponibleRencontre = 0x2E31A7, CouleurPauseRencontre = 0x996633,
                        CouleurLibreDeplacement = 0xF0FBFF, CouleurEcartRencontres = 0xFFFF80;
TCouleurCaseRencontre CouleurCaseRencontre(std::uint32_t minute, std::uint32_t debutSession,
                                           std::uint32_t dureeSession, std::uint32_t drapeaux, bool blocVisible,
                                           const std::vector<std::uint32_t>& causes);

// The legend's options are the user preferences' record (TOptionsAffichageRencontre: the
// wishes flag and, per grid genre, five entries with their shown and available flags and rank),
// read through DuGenre.

// The information of rank k shown on the blocks of the grid genre (2 teachers, 3 guardians):
// the last shown and available one of that rank; none when there is none.
template <class TOptions>
std::optional<std::size_t> InfoDeRang(const TOptions& options, std::int32_t genre, std::int32_t rang) {
  std::optional<std::size_t> trouvee;
  const auto& infos = options.DuGenre(genre);
  for (std::size_t i = 0; i < infos.size(); ++i)
    if (infos[i].Affichee == 1 && infos[i].Disponible == 1 && infos[i].Rang == rang) trouvee = i;
  return trouvee;
}

// The font size of a meeting block's information lines for the grid's row height in pixels:
// that height in points, held to 7 to 8 points (7 for a height of 0).
std::int32_t TaillePoliceBlocRencontre(std::int32_t hauteurLigne);

// One information line of a meeting block: the rank of its information, its rectangle and the
// font size its text is drawn in.
struct TLigneInfoBlocRencontre {
  std::int32_t Rang = 0;
  TRect Rectangle;
  std::int32_t Taille = 0;
  bool operator==(const TLigneInfoBlocRencontre&) const = default;
};
// The width and height in pixels of a text at a font size.
using TMesureTexteBloc = std::function<std::pair<std::int32_t, std::int32_t>(const std::string& texte, std::int32_t taille)>;
inline constexpr std::int32_t TaillePoliceMinimaleBlocRencontre = 6;
// The information lines of a meeting of n minutes over the block's rectangle r, rows h high,
// the texts by rank (empty: nothing at that rank), `voulues` lines wanted (4 when the meeting
// has a room, else 3). When fewer lines are wanted than the meeting has minutes, the first
// starts in the middle of its rows; the texts of ranks 0 to n - 1 then follow one another, h
// apart, an empty one taking no room, and none below the block. A line is as wide as its text
// plus 8 pixels and centred when that is narrower than the block; otherwise the font shrinks one
// point at a time, not below 6 points, until the text fits; the same for its height.
std::vector<TLigneInfoBlocRencontre> DisposerLignesInfoBloc(const TRect& r, std::int32_t h, std::int32_t voulues,
                                                            std::int32_t n, const std::array<std::string, 5>& textes,
                                                            std::int32_t taille, const TMesureTexteBloc& mesure);

// The legend's list for one grid genre: row i (1-based) is the available information of rank
// i - 1; up and down swap two neighbouring ranks.
template <class TOptions>
class TLegendeGrilleRencontre {
 public:
  TLegendeGrilleRencontre(TOptions& options, std::int32_t genre) : Options(options), Genre(genre) {}
  // The information of each row, in row order.
  std::vector<std::size_t> Lignes() const {
    const auto& infos = Options.DuGenre(Genre);
    std::vector<std::size_t> l;
    for (std::size_t i = 0; i < infos.size(); ++i)
      if (infos[i].Disponible == 1) l.push_back(i);
    std::ranges::stable_sort(l, {}, [&](std::size_t i) { return infos[i].Rang; });
    return l;
  }
  std::int32_t NombreLignes() const { return static_cast<std::int32_t>(Lignes().size()); }
  bool MonterPermis(std::int32_t ligne) const { return ligne > 1 && ligne <= NombreLignes(); }
  bool DescendrePermis(std::int32_t ligne) const { return ligne >= 1 && ligne < NombreLignes(); }
  // The row selected afterwards (the same when refused).
  std::int32_t Monter(std::int32_t ligne) {
    if (!MonterPermis(ligne)) return ligne;
    Echanger(ligne - 1, ligne - 2);
    return ligne - 1;
  }
  std::int32_t Descendre(std::int32_t ligne) {
    if (!DescendrePermis(ligne)) return ligne;
    Echanger(ligne - 1, ligne);
    return ligne + 1;
  }
  void BasculerAffichee(std::int32_t ligne) {
    const std::vector<std::size_t> l = Lignes();
    if (ligne < 1 || ligne > static_cast<std::int32_t>(l.size())) return;
    auto& info = Options.DuGenre(Genre)[l[static_cast<std::size_t>(ligne - 1)]];
    info.Affichee = info.Affichee == 1 ? 0 : 1;
  }

 private:
  // The rows' own ranks are swapped, so that ranks stored out of order stay distinct.
  void Echanger(std::int32_t rangA, std::int32_t rangB) {
    const std::vector<std::size_t> l = Lignes();
    auto& infos = Options.DuGenre(Genre);
    auto& a = infos[l[static_cast<std::size_t>(rangA)]];
    auto& b = infos[l[static_cast<std::size_t>(rangB)]];
    std::swap(a.Rang, b.Rang);
    if (a.Rang == b.Rang) a.Rang = rangB, b.Rang = rangA;
  }
  TOptions& Options;
  std::int32_t Genre;
};

}  // namespace brevanor
