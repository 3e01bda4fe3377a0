/*
 * Works out the address panels' content rules and geometry from plain values, with no state kept
 * between calls. Both layout functions stack their blocks downwards with a running `haut`, which
 * moves past a block only when that block is shown; a hidden block may still get a zone, but takes
 * no height in the stack. A label's or field's zone is relative to its own block. For the display
 * panel, VisibiliteVisualisation comes first and its result drives DisposerVisualisation.
 */
#include "ui/kit/models/Adresses.h"

#include <algorithm>

#include "containers/Liste.h"

namespace brevanor::adresses {

std::uint32_t BornerNombreLignes(std::uint32_t n) { return std::min(n, NombreMaxLignesAdresse); }

namespace {

// Called before any use of `i - 1`, so 0 cannot wrap round to a huge index, and before any resize,
// so a wrong number cannot grow the vector.
void verifierNumeroLigne(std::uint32_t i) {
  if (i < 1 || i > NombreMaxLignesAdresse) throw EErreurEtendue();
}

int bas(const TZone& z) { return z.Y + z.Hauteur; }
int droite(const TZone& z) { return z.X + z.Largeur; }

// A combo with its label above it and its "..." button at its right.
TDispositionChoix disposerChoix(const TMesuresEdition& m, TLibelleAdresse libelle, int largeurTexte, bool bouton) {
  TDispositionChoix d;
  // For a text width of 100 the combo takes 125 and the label 143, combo and button together. The
  // button then spans 131 to 149 and the block is 155 wide. Without the button the block stays 155
  // wide, since the label still reaches 149.
  const int c = largeurTexte + SurplusCombo;
  const int largeurLibelle = c + LargeurBoutonChoix;
  d.Libelle = {MargeGauche, Ecart, largeurLibelle, m.HauteurLibelle ? m.HauteurLibelle(libelle, largeurLibelle) : 0};
  d.Combo = {MargeGauche, bas(d.Libelle) + Ecart, c, HauteurCombo};
  if (bouton) d.Bouton = {droite(d.Combo), d.Combo.Y, LargeurBoutonChoix, d.Combo.Hauteur};
  const int plusADroite = std::max({droite(d.Libelle), droite(d.Combo), bouton ? droite(d.Bouton) : 0});
  d.Bloc = {0, 0, plusADroite + MargeGauche, bas(d.Combo) + Ecart};
  return d;
}

}  // namespace

std::string IemeAdresse(const std::vector<std::string>& lignes, std::uint32_t i) {
  verifierNumeroLigne(i);
  return i <= lignes.size() ? lignes[i - 1] : std::string();
}

void DefinirIemeAdresse(std::vector<std::string>& lignes, std::uint32_t i, std::string valeur) {
  verifierNumeroLigne(i);
  if (lignes.size() < i) lignes.resize(i);
  lignes[i - 1] = std::move(valeur);
}

TSuite ChampSuivant(int tag, std::uint32_t nombreLignes, bool codePostalVisible, bool villeVisible) {
  if (tag == 0) return villeVisible ? TSuite{TChampSuivant::Ville, 0} : TSuite{};
  if (tag < 0) return {};
  const auto ligne = static_cast<std::uint32_t>(tag);
  if (ligne >= NombreMaxLignesAdresse) return {};
  if (ligne == nombreLignes) return codePostalVisible ? TSuite{TChampSuivant::CodePostal, 0} : TSuite{};
  if (ligne > nombreLignes) return {};
  return {TChampSuivant::Ligne, ligne + 1};
}

TDispositionEdition DisposerEdition(const TMesuresEdition& m, const TOptionsEdition& o) {
  TDispositionEdition d;
  const auto hauteur = [&m](TLibelleAdresse l, int largeur) { return m.HauteurLibelle ? m.HauteurLibelle(l, largeur) : 0; };
  int haut = 0;
  const std::uint32_t lignes = BornerNombreLignes(o.NombreLignes);
  d.AvecAdresse = lignes > 0;
  if (d.AvecAdresse) {
    d.LibelleAdresse = {MargeGauche, Ecart, m.LargeurAdresse, hauteur(laAdresse, m.LargeurAdresse)};
    TZone precedent = d.LibelleAdresse;
    int plusADroite = droite(precedent);
    for (std::uint32_t i = 0; i < lignes; ++i) {
      // Each field starts Ecart below the previous zone, the label being the first. With a label
      // 13 high and fields 17 high, the label ends at 15, the fields start at 17 and 36, and a
      // two-line block is 55 high.
      precedent = {MargeGauche, bas(precedent) + Ecart, m.LargeurAdresse, m.HauteurSaisie};
      d.Lignes.push_back(precedent);
      plusADroite = std::max(plusADroite, droite(precedent));
    }
    d.BlocAdresse = {0, haut, plusADroite + MargeGauche, bas(precedent) + Ecart};
    haut = bas(d.BlocAdresse);
  }
  // The postal-code-and-city row.
  const int w = std::max(m.LargeurCodePostal, m.LargeurTexteCodePostal);
  d.LibelleCodePostal = {MargeGauche, Ecart, w, hauteur(laCodePostal, w)};
  d.SaisieCodePostal = {MargeGauche, bas(d.LibelleCodePostal) + Ecart, w, m.HauteurSaisie};
  d.BlocCodePostal = {0, 0, std::max(droite(d.SaisieCodePostal) + Ecart, MargeGauche), bas(d.SaisieCodePostal) + Ecart};
  d.Ville = disposerChoix(m, laVille, m.LargeurVille, o.AvecBoutons);
  // Only the block moves, to the right of the postal code; its label, combo and button stay
  // relative to it.
  d.Ville.Bloc.X = droite(d.BlocCodePostal);
  d.Rangee = {0, haut, droite(d.Ville.Bloc), std::max(d.BlocCodePostal.Hauteur, d.Ville.Bloc.Hauteur)};
  // AvecVille governs the whole row, postal code included.
  if (o.AvecVille) haut = bas(d.Rangee);
  d.Pays = disposerChoix(m, laPays, m.LargeurPays, o.AvecBoutons);
  d.Pays.Bloc.Y = haut;
  if (o.AvecPays) haut = bas(d.Pays.Bloc);
  d.Largeur = std::max({d.AvecAdresse ? droite(d.BlocAdresse) : 0, o.AvecVille ? droite(d.Rangee) : 0,
                        o.AvecPays ? droite(d.Pays.Bloc) : 0});
  d.Hauteur = haut;
  return d;
}

TVisibiliteVisualisation VisibiliteVisualisation(const TTextesAdresse& t, bool avecEnveloppe, bool active) {
  TVisibiliteVisualisation v;
  const std::size_t n = std::min<std::size_t>(t.Lignes.size(), NombreMaxLignesAdresse);
  for (std::size_t i = 0; i < n; ++i) {
    v.Lignes.push_back(!t.Lignes[i].empty());
    v.BlocLignes = v.BlocLignes || v.Lignes.back();
  }
  v.CodePostal = !t.CodePostal.empty();
  v.Ville = !t.Ville.empty();
  v.Rangee = v.CodePostal || v.Ville;
  v.Pays = !t.Pays.empty();
  // Empty texts alone decide this, and it also rules out the envelope, whatever `avecEnveloppe`
  // says.
  v.Aucune = !v.BlocLignes && !v.Rangee && !v.Pays;
  v.Enveloppe = avecEnveloppe && !v.Aucune;
  v.EnveloppeActive = v.Enveloppe && active;
  return v;
}

TDispositionVisualisation DisposerVisualisation(const TMesuresVisualisation& m, const TVisibiliteVisualisation& v) {
  TDispositionVisualisation d;
  const auto libelle = [&m](int indice, const TMesureLibelle& l, int x, int y) {
    // The height is asked for at the capped width, not the natural one: a text of 80 with a
    // maximum of 60 is measured at 60.
    const int largeur = std::min(l.LargeurTexte, l.LargeurMax);
    return TZone{x, y, largeur, m.HauteurLibelle ? m.HauteurLibelle(indice, largeur) : 0};
  };
  int haut = 0;
  // The lines: only the shown labels take room.
  int y = 0, plusLarge = 0;
  bool premier = true;
  for (std::size_t i = 0; i < m.Lignes.size(); ++i) {
    const bool montree = i < v.Lignes.size() && v.Lignes[i];
    if (!montree) {
      // A hidden line still gets an empty zone, so that index i means the same line in `d.Lignes`
      // and `m.Lignes`.
      d.Lignes.push_back({0, y, 0, 0});
      continue;
    }
    // The gap goes between shown lines only. With labels 13 high and the second of three lines
    // hidden, the first sits at 0 and the third at 15.
    if (!premier) y += Ecart;
    premier = false;
    d.Lignes.push_back(libelle(static_cast<int>(i), m.Lignes[i], 0, y));
    y = bas(d.Lignes.back());
    plusLarge = std::max(plusLarge, d.Lignes.back().Largeur);
  }
  d.BlocLignes = {GaucheBlocs, haut, plusLarge + MargeGauche, y};
  if (v.BlocLignes) haut = bas(d.BlocLignes);
  // The postal-code-and-city row: each sub-block only with its own text.
  d.LibelleCodePostal = libelle(LibelleCodePostalVis, m.CodePostal, 0, 0);
  // Without a postal code the width is 0, so the city starts at the row's left edge.
  d.BlocCodePostal = {0, 0, v.CodePostal ? d.LibelleCodePostal.Largeur + Ecart : 0, d.LibelleCodePostal.Hauteur};
  d.LibelleVille = libelle(LibelleVilleVis, m.Ville, 0, 0);
  d.BlocVille = {d.BlocCodePostal.Largeur, 0, d.LibelleVille.Largeur + MargeGauche, d.LibelleVille.Hauteur};
  d.Rangee = {GaucheBlocs, haut, v.Ville ? droite(d.BlocVille) : d.BlocCodePostal.Largeur,
              std::max(d.BlocCodePostal.Hauteur, d.BlocVille.Hauteur)};
  if (v.Rangee) haut = bas(d.Rangee);
  d.LibellePays = libelle(LibellePaysVis, m.Pays, 0, 0);
  d.BlocPays = {GaucheBlocs, haut, d.LibellePays.Largeur + Ecart, d.LibellePays.Hauteur};
  if (v.Pays) haut = bas(d.BlocPays);
  const int largeurAucune = m.LargeurAucune;
  // When nothing is shown `haut` is still 0, so the message sits at the top, at Ecart.
  d.Aucune = {GaucheBlocs, haut + Ecart, largeurAucune,
              m.HauteurLibelle ? m.HauteurLibelle(LibelleAucuneVis, largeurAucune) : 0};
  d.HauteurNecessaire = v.Aucune ? bas(d.Aucune) : bas(d.BlocLignes) + d.Rangee.Hauteur + d.BlocPays.Hauteur;
  return d;
}

}  // namespace brevanor::adresses
