/*
 * Computes a week grid's separators, row titles and card-line tables from plain values. The title
 * functions return one entry per row, empty when there is nothing to show, so an index in the
 * result is a row number. The card-line tables are first filled with defaults or read from a
 * configuration, then copied; the removal of the site line needs that copy to refill the rows it
 * changes.
 */
#include "ui/grid/models/SemaineGrille.h"

namespace brevanor {

TTraitPas TraitPas(int index, int cellules, int debutDecale) {
  if (cellules < 1) return TTraitPas::Plein;
  // With 4 steps per hour and a shifted start at step 5, step 5 counts as 0 and gets a full line,
  // step 7 as 2 and gets the half-hour line.
  if (debutDecale > 0 && index >= debutDecale) index -= debutDecale;
  const int r = index % cellules;
  if (r == 0) return TTraitPas::Plein;
  return r == cellules / 2 ? TTraitPas::Demi : TTraitPas::Tiers;
}

// With nombre 0 the single title has place -1, fails the bound check and stays empty.
std::vector<TTitreLigne> TitresHoraires(int nombre, const std::array<std::vector<THoraireTitre>, 2>& horaires) {
  std::vector<TTitreLigne> titres;
  if (nombre < 0) return titres;
  titres.reserve(static_cast<std::size_t>(nombre) + 1);
  for (int i = 0; i <= nombre; ++i) {
    // The last title is the end time of the last place.
    const std::uint8_t bord = i == nombre ? 1 : 0;
    const int place = i == nombre ? nombre - 1 : i;
    TTitreLigne t;
    const auto& liste = horaires[bord];
    if (place >= 0 && static_cast<std::size_t>(place) < liste.size() && liste[static_cast<std::size_t>(place)].Affiche) {
      t.Texte = liste[static_cast<std::size_t>(place)].Texte;
      t.Genre = TGenreTitreLigne::Horaire;
      t.Bord = bord;
      t.Place = place;
    }
    titres.push_back(std::move(t));
  }
  return titres;
}

std::vector<bool> TitresHorairesLisibles(int nombre, int pasParHeure, int hauteurLigne, int hauteurTexte) {
  if (nombre < 0) return {};
  std::vector<bool> gardes(static_cast<std::size_t>(nombre) + 1, true);
  const int h = hauteurLigne < 1 ? 1 : hauteurLigne;
  if (h >= hauteurTexte) return gardes;
  const int s = pasParHeure < 1 ? 1 : pasParHeure;
  // With 2 steps per hour, rows of 5 and text of 18, n goes from 2 to 4, since 4 rows hold 20.
  // Over 10 rows, titles 0, 4 and 8 are kept; 8 then goes because only 10 remain before the end
  // title.
  int n = s;
  while (n * h < hauteurTexte && n < nombre) n += s;
  int dernier = 0;  // the last title kept before the day's end
  for (int i = 0; i < nombre; ++i) {
    gardes[static_cast<std::size_t>(i)] = i % n == 0;
    if (i % n == 0) dernier = i;
  }
  if (nombre > 0 && (nombre - dernier) * h < hauteurTexte) gardes[static_cast<std::size_t>(dernier)] = false;
  return gardes;
}

std::vector<TTitreLigne> TitresSequences(int nombre, int pasParHeure, int debutDecale,
                                         const std::vector<std::string>& noms) {
  std::vector<TTitreLigne> titres(static_cast<std::size_t>(nombre < 0 ? 0 : nombre));
  const int s = pasParHeure < 1 ? 1 : pasParHeure;
  const int a = debutDecale > 0 ? debutDecale : 0;
  const bool decale = a % s != 0;
  const int seuil = a - a % s;
  const auto existe = [&](int sequence) { return sequence >= 0 && static_cast<std::size_t>(sequence) < noms.size(); };
  for (int j = 0; j < nombre; ++j) {
    int sequence = -1;
    // With 4 steps per hour and a shift at step 6, the threshold is 4 and the names go on rows
    // where j mod 4 is 0. Row 8 is thus the middle of the hour begun at 6 and carries sequence 8 /
    // 4 - 1 = 1.
    if (decale && j > seuil) {
      if (j % s == (a % s + s / 2) % s && j / s >= 1 && existe(j / s)) sequence = j / s - 1;
    } else if (j % s == s / 2) {
      sequence = j / s;
    }
    if (!existe(sequence)) continue;
    TTitreLigne& t = titres[static_cast<std::size_t>(j)];
    t.Texte = noms[static_cast<std::size_t>(sequence)];
    t.Genre = TGenreTitreLigne::Sequence;
    t.Sequence = sequence;
  }
  return titres;
}

void LignesCartesParDefaut(TLignesCartes& lignes) {
  // Entry 3 keeps its value; row 3 is not used.
  struct Defaut {
    std::size_t Ligne;
    std::array<std::uint8_t, 8> Genres;  // entries 0, 1, 2, then 4 .. 8
  };
  static constexpr Defaut defauts[] = {
      {0, {0, 2, 4, 5, 6, 7, 8, 1}},
      {1, {0, 1, 4, 5, 6, 7, 8, 2}},
      {2, {0, 1, 4, 5, 6, 7, 8, 2}},
      {4, {0, 1, 2, 5, 6, 7, 8, 4}},
  };
  for (const Defaut& d : defauts) {
    auto& ligne = lignes[d.Ligne];
    for (std::size_t i = 0; i < 3; ++i) ligne[i] = d.Genres[i];
    // The shift by one skips entry 3: Genres[3] goes to entry 4 and Genres[7] to entry 8.
    for (std::size_t i = 3; i < 8; ++i) ligne[i + 1] = d.Genres[i];
  }
}

void CopierLignesCartes(const TLignesCartes& source, TLignesCartes& copie) {
  for (std::size_t ligne : {0u, 1u, 2u, 4u})
    for (std::size_t i = 0; i < 8; ++i) copie[ligne][i] = source[ligne][i];
}

// Entry 2 moves up to entry 1 behind a 0, and the rest is refilled from the copy without that
// kind, zeros or the site line. With 4 in entry 2 and a copy 0, 1, 4, 3, 5, 6, 7, 8 the row starts
// 0, 4, 1, 3, 6, 7, 8. Entries after the last one written keep their value.
void RetirerLigneSiteDe(TLignesCartes& lignes, const TLignesCartes& copie) {
  for (std::size_t r : {0u, 2u, 4u}) {
    auto& ligne = lignes[r];
    if (ligne[0] != LigneCarteSite && ligne[1] != LigneCarteSite) continue;
    const std::uint8_t a = ligne[2];
    ligne[0] = 0;
    ligne[1] = a;
    std::size_t k = 2;
    for (std::size_t i = 1; i <= 7 && k < ligne.size(); ++i) {
      const std::uint8_t v = copie[r][i];
      if (v != a && v != 0 && v != LigneCarteSite) ligne[k++] = v;
    }
  }
}

bool LireConfigurationLignesCartes(std::span<const std::uint8_t> octets, std::array<TLignesCartes, 2>& tables) {
  // Checked before any write, so a short record cannot leave the tables half changed. Bytes beyond
  // the 90th are ignored.
  if (octets.size() < TailleConfigurationLignesCartes) return false;
  std::size_t n = 0;
  for (auto& table : tables)
    for (auto& ligne : table)
      for (auto& genre : ligne) {
        // The position advances for a skipped value too, which keeps later entries aligned: table
        // 1 begins at byte 45.
        const std::uint8_t v = octets[n++];
        if (v <= 8) genre = v;
      }
  return true;
}

}  // namespace brevanor
