/*
 * Computes sizes, positions and check states for lists from plain numbers, and keeps nothing
 * between calls. Panel rows are shared among lists in descending order of row count, then put back
 * in the caller's order. One column routine steps widths towards a target through an interface,
 * and plain records reach it through a small adapter. The check states live in one sorted vector,
 * whose encoding the reading and the toggling code must share.
 */
#include "ui/kit/models/Selections.h"

#include <algorithm>
#include <cstdint>
#include <set>

namespace brevanor {
namespace multiliste {

// Answers indexes, longest list first. The swaps do not keep equal lists in their first order:
// counts 2, 2, 3 give 2, 1, 0. Another sort could therefore change which of two equal lists gets
// an extra row.
std::vector<int> TrierParLignes(const std::vector<int>& nombresLignes) {
  std::vector<int> ordre(nombresLignes.size());
  for (std::size_t i = 0; i < ordre.size(); ++i) ordre[i] = static_cast<int>(i);
  for (std::size_t i = 0; i < ordre.size(); ++i) {
    std::size_t meilleur = i;
    for (std::size_t j = i + 1; j < ordre.size(); ++j)
      if (nombresLignes[ordre[j]] > nombresLignes[ordre[meilleur]]) meilleur = j;
    if (meilleur != i) std::swap(ordre[i], ordre[meilleur]);
  }
  return ordre;
}

namespace {

// One sharing of a rows among the positions (sorted order) still open; a list given more than
// it has passes the surplus on to the positions still open.
void Partager(int a, const std::vector<int>& lignes, std::vector<int>& visibles, std::set<int>& ouvertes) {
  // Counts the shares left to give, not the open lists. When a nested call closes a list not yet
  // visited, n is still above 0 at the end of the pass, and another pass hands out what remains of
  // a.
  int n = static_cast<int>(ouvertes.size());
  const int nombre = static_cast<int>(lignes.size());
  for (;;) {
    bool traitee = false;
    for (int pos = 0; pos < nombre; ++pos) {
      if (a <= 0 || n <= 0 || ouvertes.empty()) return;
      if (!ouvertes.count(pos)) continue;
      traitee = true;
      // Rounded up, so the first positions get the odd rows: 10 rows among 3 give 4, 3 and 3.
      const int part = a / n + (a % n > 0 ? 1 : 0);
      const int voulu = visibles[pos] + part;
      if (voulu > lignes[pos]) {
        visibles[pos] = lignes[pos];
        ouvertes.erase(pos);
        // The surplus is shared out completely before this loop goes on, which may close positions
        // further along; hence the test of ouvertes at each one. With 10 rows for lists of 8, 2
        // and 2, the two short lists each pass 1 row back and the result is 6, 2 and 2.
        Partager(voulu - lignes[pos], lignes, visibles, ouvertes);
      } else {
        visibles[pos] = voulu;
        if (voulu == lignes[pos]) ouvertes.erase(pos);
      }
      a -= part;
      --n;
    }
    if (!traitee) return;
  }
}

}  // namespace

std::vector<int> RepartirHauteur(const std::vector<int>& nombresLignes, int hauteurPanneau, int hauteurLigne) {
  const std::vector<int> ordre = TrierParLignes(nombresLignes);
  std::vector<int> lignes(ordre.size()), visibles(ordre.size(), 0);
  std::set<int> ouvertes;
  for (std::size_t p = 0; p < ordre.size(); ++p) {
    lignes[p] = std::max(0, nombresLignes[ordre[p]]);
    ouvertes.insert(static_cast<int>(p));
  }
  // Each row takes one pixel more than its height: 100 pixels with rows of 19 give 5 rows. The
  // test avoids a division by zero or by a negative height.
  const int a = hauteurLigne + 1 > 0 ? std::max(0, hauteurPanneau) / (hauteurLigne + 1) : 0;
  Partager(a, lignes, visibles, ouvertes);
  std::vector<int> resultat(ordre.size(), 0);
  // visibles follows the sorted order; ordre[p] is the list's index for the caller.
  for (std::size_t p = 0; p < ordre.size(); ++p) resultat[ordre[p]] = visibles[p];
  return resultat;
}

int HauteurListe(int lignesVisibles, int nombreLignes, int hauteurNecessaire, int hauteurLigne) {
  if (lignesVisibles >= nombreLignes) return hauteurNecessaire;
  // Five visible rows of 19 pixels take 5 * 20 + 1 = 101.
  return lignesVisibles * (hauteurLigne + 1) + 1;
}

// Lines are counted between rows only: 3 rows of 18 with lines of 1 take 54 + 2 + 2 = 58.
int HauteurPourLignes(int n, int hauteurLigne, int largeurTrait) {
  if (n <= 0) return 2;
  return n * hauteurLigne + (n - 1) * largeurTrait + 2;
}

// The direction is fixed at the start. Columns move by their own steps until the target is reached
// or passed, then the first absorbing column takes back the excess pixel by pixel. From 300
// towards 295 with two columns of step 4, the width goes to 296, then 292, and the absorbing
// column grows by 3. On false, the changes already made stay.
bool RetaillerColonnes(IColonnesRetaillables& colonnes, int nombreNommees, int cible) {
  const bool retrecir = cible < colonnes.Necessaire();
  auto duMauvaisCote = [&] {
    const std::int64_t n = colonnes.Necessaire();
    return retrecir ? n > cible : n < cible;
  };
  int absorbante = -1;
  for (int i = 0; i < std::min(nombreNommees, colonnes.Nombre()); ++i)
    if (colonnes.AbsorbeReste(i)) {
      absorbante = i;
      break;
    }
  int position = 0, changees = 0;
  std::int64_t debutPasse = colonnes.Necessaire();
  while (duMauvaisCote()) {
    if (position >= nombreNommees) {
      // A pass ends: none changed, or none changed the needed width (columns that do not
      // count in it would make growing endless), ends the passes.
      if (changees == 0 || colonnes.Necessaire() == debutPasse) break;
      position = 0;
      changees = 0;
      debutPasse = colonnes.Necessaire();
      continue;
    }
    if (position >= colonnes.Nombre()) return false;  // more named columns than registered
    if (colonnes.Ajuster(position, retrecir, false)) ++changees;
    ++position;
  }
  if (absorbante >= 0) {
    auto depasse = [&] {
      const std::int64_t n = colonnes.Necessaire();
      return retrecir ? n < cible : n > cible;
    };
    while (depasse()) {
      const std::int64_t avant = colonnes.Necessaire();
      // Refused at its minimum; a column that does not count in the needed width stops too.
      if (!colonnes.Ajuster(absorbante, !retrecir, true) || colonnes.Necessaire() == avant) break;
    }
  }
  return true;
}

namespace {

// Plain column records: every column counts in the needed width; a step of 0 changes nothing.
class TColonnesRecords final : public IColonnesRetaillables {
 public:
  TColonnesRecords(std::vector<TColonneRetaillee>& c, int hors) : Colonnes(c), Hors(hors) {}
  std::int64_t Necessaire() const override {
    std::int64_t somme = Hors;
    for (const auto& c : Colonnes) somme += c.Largeur;
    return somme;
  }
  int Nombre() const override { return static_cast<int>(Colonnes.size()); }
  bool AbsorbeReste(int i) const override { return Colonnes[static_cast<std::size_t>(i)].AbsorbeReste; }
  bool Ajuster(int i, bool retrecir, bool unPixel) override {
    TColonneRetaillee& c = Colonnes[static_cast<std::size_t>(i)];
    // The one-pixel form ignores Pas, so a column of step 0 stays put during the passes but can
    // still absorb the rest.
    const int pas = unPixel ? 1 : c.Pas;
    if (pas <= 0 || (retrecir && c.Largeur <= c.Minimum)) return false;
    c.Largeur += retrecir ? -pas : pas;
    return true;
  }

 private:
  // Refers to the caller's vector, which is changed in place and must outlive this object.
  std::vector<TColonneRetaillee>& Colonnes;
  int Hors;
};

}  // namespace

bool Retailler(std::vector<TColonneRetaillee>& colonnes, int horsColonnes, int cible, int nombreColonnesListe) {
  TColonnesRecords c(colonnes, horsColonnes);
  return RetaillerColonnes(c, nombreColonnesListe, cible);
}

}  // namespace multiliste

namespace selec {

// The sign is kept and 0 stays 0: 4 becomes 10 and -3 becomes -10.
int NormaliserColonne(int w) {
  if (w > -10 && w < 10) return w > 0 ? 10 : (w < 0 ? -10 : 0);
  return w;
}

// A maximum of 0 means no limit. Otherwise at least 2 rows are answered, even for a single item.
int LignesVisibles(int nombre, int nombreLignesMax) {
  if (nombreLignesMax == 0) return nombre;
  return std::max(2, std::min(nombre, nombreLignesMax));
}

// A positive entry is a proportion, a negative one a fixed width in pixels. With 100, 200 and -50
// in an exact width of 400, no check width and a lower floor, 350 is shared as 116 and 233, and
// the last proportional column takes the missing pixel: 234.
bool RepartirLargeurs(std::vector<int>& colonnes, int largeur, bool exacte, int fixeCoche, int horsColonnes,
                      int plancher) {
  std::int64_t fixe = fixeCoche, parts = 0;
  for (int w : colonnes) {
    if (w > 0)
      parts += w;
    else
      fixe -= w;
  }
  std::int64_t l = largeur;
  if (!exacte) l -= horsColonnes;
  l = std::max<std::int64_t>(l, plancher);
  // Comes after the floor so that the subtraction below cannot go negative.
  l = std::max<std::int64_t>(l, fixe);
  l -= fixe;
  if (parts == 0) return true;
  // Works on a copy, so a column that would fall under 10 pixels gives false with the caller's
  // widths untouched.
  std::vector<int> nouvelles = colonnes;
  std::int64_t donne = 0;
  int derniere = -1;
  for (std::size_t i = 0; i < nouvelles.size(); ++i) {
    if (colonnes[i] <= 0) continue;
    const std::int64_t w = l * colonnes[i] / parts;
    if (w < 10) return false;
    nouvelles[i] = static_cast<int>(w);
    donne += w;
    derniere = static_cast<int>(i);
  }
  nouvelles[derniere] += static_cast<int>(l - donne);
  colonnes = std::move(nouvelles);
  return true;
}

TPosition PlacerPresAncre(int ancreGauche, int ancreHaut, int ancreDroite, int ancreBas, int largeur, int hauteur,
                          int moniteurGauche, int moniteurHaut, int moniteurDroite, int moniteurBas) {
  TPosition p{ancreDroite + 5, ancreBas + 5};
  const int depasseDroite = p.X + largeur - moniteurDroite;
  const int depasseBas = p.Y + hauteur - moniteurBas;
  if (depasseDroite > 0 && depasseBas <= 0) {
    p.X -= depasseDroite;
  } else if (depasseBas > 0 && depasseDroite <= 0) {
    p.Y -= depasseBas;
  } else if (depasseBas > 0 && depasseDroite > 0) {
    // Sliding back on both axes could cover the anchor. A wide window goes to its left and slides
    // up, another goes above it and slides left, neither starting before the monitor's edge.
    if (largeur > hauteur) {
      p.X = std::max(ancreGauche - largeur - 5, moniteurGauche);
      p.Y -= depasseBas;
    } else {
      p.Y = std::max(ancreHaut - hauteur - 5, moniteurHaut);
      p.X -= depasseDroite;
    }
  }
  return p;
}

// A checked item is stored as itself and an unchecked one as -1 - item, which keeps item 0
// distinct from its opposite, -1. The vector must be in ascending order for the searches.
int EtatCoche(const std::vector<int>& selection, int item, int defaut) {
  if (std::binary_search(selection.begin(), selection.end(), item)) return 1;
  if (std::binary_search(selection.begin(), selection.end(), -1 - item)) return 0;
  return defaut;
}

void Cocher(std::vector<int>& selection, int item, int defaut) {
  auto enlever = [&](int v) {
    auto it = std::lower_bound(selection.begin(), selection.end(), v);
    if (it == selection.end() || *it != v) return false;
    selection.erase(it);
    return true;
  };
  int courant = defaut;
  if (enlever(item))
    courant = 1;
  else if (enlever(-1 - item))
    courant = 0;
  // Only states that differ from the default are stored. With default 0, item 3 is inserted, then
  // removed at the next call. With default 2 the states go 2, 1, 0 and back to 2, stored as
  // nothing, 3, -4 and nothing.
  if (courant == defaut || (defaut == 2 && courant == 1)) {
    const int entree = courant == 1 ? -1 - item : item;
    selection.insert(std::lower_bound(selection.begin(), selection.end(), entree), entree);
  }
}

}  // namespace selec
}  // namespace brevanor
