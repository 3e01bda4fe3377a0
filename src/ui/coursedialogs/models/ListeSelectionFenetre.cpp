/*
 * Holds the data side of a selection list window: a row table unique by genre and number, with two
 * sorted views computed on demand, plus free functions that work out the layout, the filter
 * positions and the outcome of user actions. Rows are trimmed on entry and then kept in insertion
 * order; Index1 and Index2 sort pointers to them at each call and leave the table as it is. The
 * layout and result functions keep no state, whereas the filter placer counts the filters already
 * put in each column.
 */
#include "ui/coursedialogs/models/ListeSelectionFenetre.h"

#include <algorithm>
#include <tuple>

namespace brevanor {

namespace {

std::string Couper(std::string texte, std::size_t longueur) {
  if (texte.size() > longueur) texte.resize(longueur);
  return texte;
}

// Folds only the ASCII letters a to z; accented letters keep their byte values, so they sort after
// Z and differ by case.
char Plier(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

int ComparerSansCasse(const std::string& a, const std::string& b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    // The unsigned casts keep bytes above 127 after the ASCII ones, even where char is signed.
    const unsigned char x = static_cast<unsigned char>(Plier(a[i])), y = static_cast<unsigned char>(Plier(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  // When one text is the start of the other, the shorter sorts first.
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

void TTableLignesSelection::Ajouter(TypeLigneListeSelection ligne) {
  ligne.NomCourt = Couper(std::move(ligne.NomCourt), 20);
  ligne.Cle1 = Couper(std::move(ligne.Cle1), 40);
  ligne.Cle2 = Couper(std::move(ligne.Cle2), 40);
  // A row with the same genre and number is overwritten where it stands, so it keeps its insertion
  // position, which Index2 uses to order equal names.
  if (TypeLigneListeSelection* l = Trouver(ligne.Genre, ligne.Numero)) {
    *l = std::move(ligne);  // index 1 is unique: a row occurs once
    return;
  }
  Lignes.push_back(std::move(ligne));
}

bool TTableLignesSelection::Supprimer(std::uint8_t genre, std::uint32_t numero) {
  const auto i = std::find_if(Lignes.begin(), Lignes.end(),
                              [&](const TypeLigneListeSelection& l) { return l.Genre == genre && l.Numero == numero; });
  if (i == Lignes.end()) return false;
  Lignes.erase(i);
  return true;
}

TypeLigneListeSelection* TTableLignesSelection::Trouver(std::uint8_t genre, std::uint32_t numero) {
  for (TypeLigneListeSelection& l : Lignes)
    if (l.Genre == genre && l.Numero == numero) return &l;
  return nullptr;
}

std::size_t TTableLignesSelection::NombreAffichees() const {
  return static_cast<std::size_t>(
      std::count_if(Lignes.begin(), Lignes.end(), [](const TypeLigneListeSelection& l) { return l.Affiche; }));
}

std::size_t TTableLignesSelection::NombreDeGenre(std::uint8_t genre) const {
  return static_cast<std::size_t>(
      std::count_if(Lignes.begin(), Lignes.end(), [&](const TypeLigneListeSelection& l) { return l.Genre == genre; }));
}

std::vector<const TypeLigneListeSelection*> TTableLignesSelection::Index1() const {
  std::vector<const TypeLigneListeSelection*> v;
  for (const TypeLigneListeSelection& l : Lignes) v.push_back(&l);
  std::sort(v.begin(), v.end(), [](const TypeLigneListeSelection* a, const TypeLigneListeSelection* b) {
    // Displayed rows come before the others, whatever their keys.
    if (a->Affiche != b->Affiche) return a->Affiche;
    if (a->CleGroupe != b->CleGroupe) return a->CleGroupe < b->CleGroupe;
    if (const int c = ComparerSansCasse(a->Cle1, b->Cle1)) return c < 0;
    if (const int c = ComparerSansCasse(a->Cle2, b->Cle2)) return c < 0;
    // Genre and number settle the remaining ties; as Ajouter keeps that pair unique, the order is
    // total and the unstable sort still gives one result.
    return std::tie(a->Genre, a->Numero) < std::tie(b->Genre, b->Numero);
  });
  return v;
}

std::vector<const TypeLigneListeSelection*> TTableLignesSelection::Index2() const {
  std::vector<const TypeLigneListeSelection*> v;
  for (const TypeLigneListeSelection& l : Lignes) v.push_back(&l);
  // Unlike Index1, this compares case-sensitively, and the stable sort leaves equal short names in
  // insertion order.
  std::stable_sort(v.begin(), v.end(), [](const TypeLigneListeSelection* a, const TypeLigneListeSelection* b) {
    return a->NomCourt < b->NomCourt;
  });
  return v;
}

TDispositionListe DisposerListeSelection(const TEntreeDispositionListe& e) {
  TDispositionListe d;
  const int n = std::max(e.NombreLignes, 0);
  const int v = e.LignesAAfficher > 0 ? e.LignesAAfficher : 10;
  const int h = e.HauteurLigne;
  d.LignesFixes = e.AvecCreation ? 2 : 1;
  d.LignesListe = d.LignesFixes + n;
  const int f = d.LignesFixes;
  const int tri = e.AvecNiveauxTri ? 14 : 0;
  // Tested first, so a list longer than its visible rows is capped even under five rows. With 30
  // rows, 10 visible, 2 fixed, a row height of 16 and sort levels, the height is 17 + 12 * 17 + 14
  // = 235.
  if (v < n)
    d.HauteurListe = 17 + (v + f) * (h + 1) + tri;
  else if (n >= 5)
    d.HauteurListe = e.HauteurNecessaire;
  else
    d.HauteurListe = 17 + (h + 1) * (f + 5) + tri;
  int hauteur = d.HauteurListe + e.HauteurBoutons;
  if (e.LignesCommentaire > 0) {
    d.HauteurCommentaire = (e.HauteurTexteCommentaire + 1) * e.LignesCommentaire + 5;
    hauteur += d.HauteurCommentaire;
  }
  d.FiltresVisibles = e.HauteurFiltres > 0;
  if (d.FiltresVisibles) hauteur += e.HauteurFiltres;
  // The minimum applies to the whole window; HauteurListe is not enlarged to match.
  d.HauteurClient = std::max(hauteur, 300);
  d.LargeurClient = std::max(e.LargeurNecessaire, 160);
  return d;
}

TRectFiltre TFiltresListe::Ajouter(int largeurPanneau, bool colonneDroite) {
  TRectFiltre r;
  std::int32_t& compte = colonneDroite ? Droite : Gauche;
  if (colonneDroite) {
    r.X = largeurPanneau / 2;
    r.Largeur = largeurPanneau / 2;
  } else {
    r.X = 10;
    r.Largeur = largeurPanneau - 20;
  }
  // The count is read before it is incremented, so a column's first filter sits at 0 and its third
  // at 40.
  r.Y = 20 * compte;
  ++compte;
  return r;
}

int TFiltresListe::HauteurPanneau() const {
  // The fuller column decides: three filters on the left and one on the right give 65.
  const std::int32_t n = std::max(Gauche, Droite);
  return n == 0 ? 0 : 20 * n + 5;
}

int ResultatApresDesactivation(std::uint8_t mode, int resultat) {
  // Only the student list mode keeps an OK result; in the others even OK becomes a cancel.
  if (mode == ModeListeEleves && resultat == ResultatListeOK) return resultat;
  return ResultatListeAnnuler;
}

int ResultatApresDoubleClic(std::uint8_t mode, const TypeLigneListeSelection* ligne, int resultat) {
  if (mode == ModeListeEleves && ligne != nullptr && ligne->Genre == LigneSelectionEleve) return ResultatListeOK;
  return resultat;
}

int LigneApresFleche(bool haut, int selection, int nombre) {
  // Rows count from 1 and 0 means no selection. Without one, up goes to the first row and down to
  // the last; at either end the selection stays put.
  if (nombre <= 0) return 0;
  if (haut) {
    if (selection <= 0) return 1;
    return selection >= 2 ? selection - 1 : selection;
  }
  if (selection <= 0) return nombre;
  return selection < nombre ? selection + 1 : selection;
}

}  // namespace brevanor
