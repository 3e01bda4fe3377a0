/*
 * Spreads one day of a council session over rows, with a list of courses for each row, and cuts
 * the filled rows into blocks for the grid. Both columns work the same way: a call that sets the
 * day stores its key and runs Actualiser, which has Recalculer empty and size the rows, then
 * passes the courses named by the source through the same check as single additions.
 * AjouterSurLignes and RetirerDesLignes change the rows and rebuild the blocks, so the two agree
 * afterwards. StabiliserColonnes reorders the block it is given, not the column's own rows.
 */
#include "engine/constraints/councils/JourneesConseils.h"

#include <algorithm>
#include <cmath>

#include "engine/constraints/SourceCours.h"
#include "engine/constraints/councils/SourceConseils.h"

namespace brevanor {

namespace {
// The second list must be ascending for the binary search; the row itself may be in any order.
bool journeesPartage(const std::vector<std::uint32_t>& ligne, const std::vector<std::uint32_t>& cours) {
  return std::ranges::any_of(ligne, [&](std::uint32_t c) { return std::ranges::binary_search(cours, c); });
}
void journeesInserer(std::vector<std::uint32_t>& trie, std::uint32_t c) {
  const auto it = std::ranges::lower_bound(trie, c);
  if (it == trie.end() || *it != c) trie.insert(it, c);
}
std::uint32_t journeesPosition(const std::vector<std::uint32_t>& ligne, std::uint32_t c) {
  return static_cast<std::uint32_t>(std::ranges::find(ligne, c) - ligne.begin());
}
std::uint32_t journeesEtendue(const TBlocJournee& bloc, std::uint32_t c) {
  return static_cast<std::uint32_t>(
      std::ranges::count_if(bloc.Lignes, [&](const auto& l) { return std::ranges::find(l, c) != l.end(); }));
}
}  // namespace

void StabiliserColonnes(TBlocJournee& bloc) {
  auto& lignes = bloc.Lignes;
  std::size_t debut = 0;
  while (debut < lignes.size() && lignes[debut].empty()) ++debut;
  // Two courses starting on the same row: the longer first, over the shorter one's rows.
  for (std::size_t r = debut; r < lignes.size(); ++r) {
    // A course starts on row r when the row above does not hold it; the first row has nothing
    // above, so everything starts there.
    auto absent = [&](std::uint32_t c) {
      return r == 0 || std::ranges::find(lignes[r - 1], c) == lignes[r - 1].end();
    };
    for (std::size_t i = 0; i < lignes[r].size(); ++i)
      for (std::size_t j = i + 1; j < lignes[r].size(); ++j) {
        const std::uint32_t a = lignes[r][i], b = lignes[r][j];
        // Equal spans keep their order; a swap needs the second course to be strictly longer.
        if (!absent(a) || !absent(b) || journeesEtendue(bloc, a) >= journeesEtendue(bloc, b)) continue;
        // The swap follows the shorter course a down to its last row. With rows {3, 7} and {7},
        // course 7 spans two rows and 3 spans one, so the first row becomes {7, 3} and 7 stands in
        // column 0 on both.
        for (std::size_t q = r; q < lignes.size(); ++q) {
          auto& l = lignes[q];
          const auto ia = std::ranges::find(l, a), ib = std::ranges::find(l, b);
          if (ia == l.end()) break;
          if (ib != l.end()) std::iter_swap(ia, ib);
        }
      }
  }
  // Each course keeps the column it had on the row before.
  std::size_t largeur = 0;
  for (const auto& l : lignes) largeur = std::max(largeur, l.size());
  for (std::size_t k = 0; k < largeur; ++k)
    for (std::size_t r = debut + 1; r < lignes.size(); ++r) {
      // A row too narrow to have column k is left alone, so a course can stand further left there
      // than on the row above.
      if (k >= lignes[r - 1].size() || k >= lignes[r].size()) continue;
      auto& l = lignes[r];
      const auto it = std::ranges::find(l, lignes[r - 1][k]);
      if (it != l.end()) std::iter_swap(it, l.begin() + static_cast<std::ptrdiff_t>(k));
    }
}

std::uint32_t ColonneCours(const TBlocJournee& bloc, std::uint32_t cours) {
  std::uint32_t colonne = 0;
  // The largest position counts because a narrower row can hold the course further left: after {4,
  // 9} and {9}, course 9 has positions 1 and 0 and its column is 1.
  for (const auto& l : bloc.Lignes)
    if (std::ranges::find(l, cours) != l.end()) colonne = std::max(colonne, journeesPosition(l, cours));
  return colonne;
}

std::span<const std::uint32_t> TColonneJourneeConseils::LireLigne(std::uint32_t index) const {
  // The span points into the column's own rows, so it must not be kept across a change of the
  // column.
  if (index >= Lignes.size()) return {};
  return Lignes[index];
}

void TColonneJourneeConseils::Vider() {
  Premiere = 0;
  Lignes.clear();
  ListeBlocs.clear();
}

void TColonneJourneeConseils::Recalculer() {
  Vider();
  TSessionConseilMoteur s;
  // With no more places than the value of PlaceAucuneConseil, a real place, counted from 0, can
  // never equal that mark.
  if (!Conseils.LireSession(SessionColonne, s) || s.DureeParJour == 0 || s.PlacesDansSession > PlaceAucuneConseil)
    return;
  // Whole days are compared, so a time of day in any of the dates does not shut out the first or
  // last day.
  const double jour = std::floor(DateColonne);
  if (jour < std::floor(s.DateDebut) || jour > std::floor(s.DateFin)) return;
  const std::uint64_t rang = Conseils.NombreJoursOuvresEntre(s.DateDebut, jour);
  // A day before the first open day, or whose rows the session does not hold, has no rows.
  if (rang == 0 || rang * s.DureeParJour > s.PlacesDansSession) return;
  // The rank counts from 1: with 10 rows a day, rank 3 starts at place 20. The test above bounds
  // the product by the session's places, so the narrowing loses nothing.
  Premiere = static_cast<std::uint32_t>((rang - 1) * s.DureeParJour);
  Lignes.assign(s.DureeParJour, {});
}

bool TColonneJourneeConseils::AjouterSurLignes(std::uint32_t cours, std::uint64_t premiere, std::uint64_t nombre) {
  // The span is cut to the column: with rows 20 to 29, a course of 4 rows from 28 takes rows 28
  // and 29. The sums are in 64 bits so that they cannot wrap.
  const std::uint64_t debut = std::max<std::uint64_t>(premiere, Premiere),
                      fin = std::min<std::uint64_t>(premiere + nombre, std::uint64_t{Premiere} + Lignes.size());
  if (debut >= fin) return false;
  for (std::uint64_t r = debut; r < fin; ++r) {
    auto& ligne = Lignes[r - Premiere];
    // The insertion searches an ascending row and leaves a course already there single, so adding
    // it twice does not double it.
    std::ranges::sort(ligne);
    journeesInserer(ligne, cours);
  }
  // Rebuilt from scratch, since one added course can join two blocks into one.
  ReconstruireBlocs();
  return true;
}

bool TColonneJourneeConseils::RetirerDesLignes(std::uint32_t cours) {
  bool present = false;
  for (auto& ligne : Lignes) {
    std::ranges::sort(ligne);
    const auto it = std::ranges::lower_bound(ligne, cours);
    if (it != ligne.end() && *it == cours) {
      ligne.erase(it);
      present = true;
    }
  }
  // Removing a course can split a block or narrow it; when no row held it, the blocks stay as they
  // are.
  if (present) ReconstruireBlocs();
  return present;
}

void TColonneJourneeConseils::ReconstruireBlocs() {
  ListeBlocs.clear();
  for (std::size_t r = 0; r < Lignes.size();) {
    if (Lignes[r].empty()) {
      ++r;
      continue;
    }
    TBlocJournee bloc;
    bloc.PremiereLigne = Premiere + static_cast<std::uint32_t>(r);
    // The first filled row always opens the block; a following row joins it if it shares a course
    // with those gathered so far. Rows {3}, {3, 5}, {5}, {8} give a block of three rows and two
    // columns, then a block for 8.
    do {
      for (std::uint32_t c : Lignes[r]) journeesInserer(bloc.Cours, c);
      bloc.Lignes.push_back(Lignes[r]);
      bloc.NombreColonnes = std::max(bloc.NombreColonnes, static_cast<std::uint32_t>(Lignes[r].size()));
      ++r;
    } while (r < Lignes.size() && journeesPartage(Lignes[r], bloc.Cours));
    bloc.NombreLignes = static_cast<std::uint32_t>(bloc.Lignes.size());
    ListeBlocs.push_back(std::move(bloc));
  }
}

// ---- The councils of a session day.

void TZoKJourneeSession::DefinirSession(std::uint32_t session, double date, std::uint8_t genre,
                                        std::uint32_t ressource) {
  SessionColonne = session;
  DateColonne = date;
  Genre = genre;
  Ressource = ressource;
  Actualiser();
}

void TZoKJourneeSession::DefinirSessionSansRessource(std::uint32_t session, double date) {
  DefinirSession(session, date, 0, 0);
}

bool TZoKJourneeSession::AjouterConseil(std::uint32_t conseil) {
  TCoursMoteur c;
  if (!Cours.LireCours(conseil, c) || c.StatutCours != StatutConseil || !c.EstPlace()) return false;
  // The start must lie on this day; only the length is cut to the column afterwards. Membership of
  // the session or resource is not tested here, Actualiser gets it from the source's list.
  if (c.Place < PremiereLigne() || c.Place >= std::uint64_t{PremiereLigne()} + NombreLignes()) return false;
  // A duration of 0 still takes one row.
  return AjouterSurLignes(conseil, c.Place, std::max<std::uint32_t>(c.Duree, 1));
}

bool TZoKJourneeSession::RetirerConseil(std::uint32_t conseil) { return RetirerDesLignes(conseil); }

void TZoKJourneeSession::Actualiser() {
  Recalculer();
  if (NombreLignes() == 0) return;
  const std::span<const std::uint32_t> conseils =
      AvecRessource() ? Conseils.ConseilsDeRessource(SessionColonne, Genre, Ressource)
                      : Conseils.ConseilsDeSession(SessionColonne);
  // The list is copied first because the loop calls the same source again while it walks.
  for (std::uint32_t k : std::vector<std::uint32_t>(conseils.begin(), conseils.end())) (void)AjouterConseil(k);
}

// ---- The hindering courses of a session day.

void TZoKJourneeOccGenante::DefinirConseil(std::uint32_t conseil, std::uint8_t mode, double date) {
  // A nonzero council takes precedence over the resource in Actualiser, so each of the two setters
  // clears the other's key.
  Conseil = conseil;
  Genre = 0;
  Ressource = 0;
  SessionColonne = Conseils.SessionDuConseil(conseil);
  ModeColonne = mode;
  DateColonne = date;
  Actualiser();
}

void TZoKJourneeOccGenante::DefinirRessource(std::uint32_t session, std::uint8_t genre, std::uint32_t ressource,
                                             std::uint8_t mode, double date) {
  Conseil = 0;
  SessionColonne = session;
  Genre = genre;
  Ressource = ressource;
  ModeColonne = mode;
  DateColonne = date;
  Actualiser();
}

void TZoKJourneeOccGenante::ChangerMode(std::uint8_t mode) {
  if (mode == ModeColonne) return;
  ModeColonne = mode;
  Actualiser();
}

bool TZoKJourneeOccGenante::AjouterCours(std::uint32_t cours) {
  if (NombreLignes() == 0 || ModeColonne >= 2) return false;
  TCoursMoteur c;
  if (!Cours.LireCours(cours, c) || c.Parente == ParentePere || c.StatutCours == StatutConseil ||
      c.StatutCours > StatutPermanence || !c.EstPlace())
    return false;
  // Mode 1 for a resource checks here that the course holds it; for a council, that choice rests
  // on the list the source gives for the mode.
  if (ModeColonne == 1 && Conseil == 0 && !Conseils.CoursAvecRessource(cours, Genre, Ressource)) return false;
  const std::uint32_t semaine = Conseils.SemaineDeDate(DateColonne);
  // The week becomes a bit number, week 5 being bit 5, so a week outside 1 to 52 is refused before
  // the shift.
  if (semaine < 1 || semaine > 52) return false;
  const TMotSemaines bit = TMotSemaines{1} << semaine;
  if ((c.DomaineCours & bit) == 0) return false;
  // A teaching course modified in this week is left out, even though its domain contains the week.
  if (c.StatutCours == StatutEnseignement && Cours.CoursModifieSurDomaine(cours, bit)) return false;
  std::uint32_t ligne = 0, nombre = 0;
  // The row received counts from the top of the day, hence the limit and the addition of
  // PremiereLigne: row 3 of a day starting at 20 is session row 23.
  if (!Conseils.LignesCoursDansSession(SessionColonne, cours, ligne, nombre) || ligne >= NombreLignes()) return false;
  return AjouterSurLignes(cours, std::uint64_t{PremiereLigne()} + ligne, nombre);
}

bool TZoKJourneeOccGenante::RetirerCours(std::uint32_t cours) { return RetirerDesLignes(cours); }

void TZoKJourneeOccGenante::Actualiser() {
  Recalculer();
  // Recalculer has already emptied the column, so leaving here keeps the day's rows without any
  // course.
  if (NombreLignes() == 0 || ModeColonne >= 2 || (Conseil == 0 && Ressource == 0)) return;
  const std::span<const std::uint32_t> cours =
      Conseil != 0 ? Conseils.CoursGenantsConseil(Conseil, ModeColonne, DateColonne)
                   : Conseils.CoursGenantsRessource(Genre, Ressource, ModeColonne, DateColonne);
  for (std::uint32_t k : std::vector<std::uint32_t>(cours.begin(), cours.end())) (void)AjouterCours(k);
}

}  // namespace brevanor
