/*
 * Holds the computing side of a week selector: what its buttons do to a selection of weeks, which
 * of them are enabled, where everything goes, and the state of an edit waiting to be confirmed.
 * Buttons are numbered by tag, with the main ones first, their "+" six further and their "-"
 * twelve further; effects, enabling and layout all rely on this numbering. Disposer works from the
 * outside in, and each inner rectangle is relative to the panel that contains it, not to the whole
 * component. Apart from the pending edit, the functions keep no state and return their result for
 * the caller to apply.
 */
#include "ui/kit/models/ObjetDomaine.h"

#include <numeric>
#include <utility>

namespace brevanor::objetdomaine {

namespace {

int SommeHauteursMois(const std::vector<int>& hauteurs) { return std::accumulate(hauteurs.begin(), hauteurs.end(), 0); }

// The buttons panel of a bar above the selectors: groups of "+" over "-" then the main button.
void DisposerBoutonsHaut(TDisposition& d, TypeOptionDomaine option, int largeur, int hauteur) {
  // Six groups of 10 + b pixels and five gaps of 2 fill the panel (in OdEdition R has no "+"
  // and "-": its 10 pixels pay for the gaps).
  const int b = (largeur - (option == OdEdition ? 60 : 70)) / 6;
  // These orders change only the place from left to right. The array index remains the button's
  // type, so tags and effects do not depend on the order.
  const TypeBoutonDomaine ordreNormal[] = {BoutonT, BoutonR, BoutonP1, BoutonP2, BoutonP3, BoutonP4};
  const TypeBoutonDomaine ordreEdition[] = {BoutonR, BoutonT, BoutonP1, BoutonP2, BoutonP3, BoutonP4};
  const TypeBoutonDomaine* ordre = option == OdEdition ? ordreEdition : ordreNormal;
  int x = 0;
  for (int i = 0; i < NombreBoutonsPrincipaux; ++i) {
    const int k = ordre[i];
    TPlace& principal = d.BoutonsDomaine[static_cast<std::size_t>(k)];
    TPlace& plus = d.BoutonsDomaine[static_cast<std::size_t>(k + 6)];
    TPlace& moins = d.BoutonsDomaine[static_cast<std::size_t>(k + 12)];
    // R has no "+" and "-" here, so it takes b pixels instead of 10 + b. For a width of 180, b is
    // 20: R takes 20 and a gap of 2, and the five other groups of 30 with their gaps end exactly
    // at 180.
    if (option == OdEdition && k == BoutonR) {
      principal = {{x, 0, b, hauteur}, true};
      x += b + 2;
      continue;
    }
    // The "+" and "-" buttons carry no caption when the main buttons show pictures: hidden.
    const bool avecPlusMoins = option != OdDefinition;
    plus = {{x, 0, 10, hauteur / 2}, avecPlusMoins};
    // The "-" takes what the halving leaves: a height of 21 gives 10 to "+" and 11 to "-".
    moins = {{x, hauteur / 2, 10, hauteur - hauteur / 2}, avecPlusMoins};
    principal = {{x + 10, 0, b, hauteur}, true};
    x += b + 12;
  }
}

// The buttons panel at the right of the selectors: two columns of three rows.
void DisposerBoutonsDroite(TDisposition& d, TypeOptionDomaine option, int largeur, int hauteur) {
  const int lc = largeur / 2, hl = hauteur / 3;
  for (int k = 0; k < NombreBoutonsPrincipaux; ++k) {
    const bool definition = option == OdDefinition;
    // In OdDefinition the buttons fill the left column first (0, 1, 2, then 3, 4, 5); otherwise
    // they go row by row, 0 and 1 on top.
    const int colonne = definition ? k / 3 : k % 2;
    const int ligne = definition ? k % 3 : (k / 2) % 3;
    const TZone cellule{colonne * lc, ligne * hl, lc, hl};
    TPlace& principal = d.BoutonsDomaine[static_cast<std::size_t>(k)];
    TPlace& plus = d.BoutonsDomaine[static_cast<std::size_t>(k + 6)];
    TPlace& moins = d.BoutonsDomaine[static_cast<std::size_t>(k + 12)];
    if (definition || k == BoutonR) {
      // A button without "+" and "-" takes the whole cell. P1 is hidden in OdDefinition, yet its
      // cell stays empty and the others do not move.
      principal = {cellule, !(definition && k == BoutonP1)};
      continue;
    }
    plus = {{cellule.X, cellule.Y, 10, hl / 2}, true};
    moins = {{cellule.X, cellule.Y + hl / 2, 10, hl - hl / 2}, true};
    principal = {{cellule.X + 10, cellule.Y, lc - 10, hl}, true};
  }
}

}  // namespace

// Expects a tag already checked: a negative one would count as Principal and one past the end as
// Moins. EffetBouton filters these before calling.
TGenreBouton GenreDeTag(int tag) {
  if (tag < NombreBoutonsPrincipaux) return TGenreBouton::Principal;
  return tag < 2 * NombreBoutonsPrincipaux ? TGenreBouton::Plus : TGenreBouton::Moins;
}

// Indexed by main button, so the order must follow the button types. The empty second entry
// belongs to R, and this is how pressing R empties the selection.
const std::array<TDomaine, NombreBoutonsPrincipaux>& Presets() {
  static const std::array<TDomaine, NombreBoutonsPrincipaux> presets = {
      TDomaine::Intervalle(1, 52),  TDomaine{},
      TDomaine::Intervalle(1, 13),  TDomaine::Intervalle(14, 26),
      TDomaine::Intervalle(26, 39), TDomaine::Intervalle(40, 52)};
  return presets;
}

// Numbers the weeks from the first to the last of d in cycles of a, and includes or excludes those
// at certain positions of the cycle. Weeks missing from d between these bounds count in the
// numbering too. Returns the number of complete cycles.
int EspacerSemaines(bool valeur, bool drapeau, TDomaine& d, int a, int c) {
  const int premier = TMethodesDomaine::PremiereSemaine(d);
  const int dernier = TMethodesDomaine::DerniereSemaine(d);
  // Also protects the remainder below from a division by zero, and stops on an empty domain, whose
  // first week is 0.
  if (a < 1 || premier == 0 || dernier < premier) return 0;
  int cycles = 0, position = 0;
  for (int semaine = premier; semaine <= dernier; ++semaine) {
    position = position % a + 1;
    if (position == a) ++cycles;
    // Without drapeau the last c positions are taken. For weeks 1 to 10, a = 3 and c = 2,
    // positions 2 and 3 are changed: excluding leaves weeks 1, 4, 7 and 10, and 3 cycles are
    // returned.
    if (drapeau ? position < c : position > a - c) {
      if (valeur)
        d.Inclure(semaine);
      else
        d.Exclure(semaine);
    }
  }
  return cycles;
}

// Computes the new selection and hatching without changing its arguments. Both the old and the new
// selection are cut to the active weeks, so Change does not react to weeks outside them.
TEffetBouton EffetBouton(TypeOptionDomaine option, int tag, const TDomaine& actif, const TDomaine& selectionActive,
                         const TDomaine& hachure) {
  TEffetBouton r;
  r.Hachure = hachure;
  // An unknown tag returns the hatching as it was and computes no selection.
  if (tag < 0 || tag >= NombreBoutons) return r;
  const TDomaine s = selectionActive & actif;
  const TypeBoutonDomaine k = BoutonDeTag(tag);
  const TDomaine& preset = Presets()[static_cast<std::size_t>(k)];
  const TGenreBouton genre = GenreDeTag(tag);
  if (option == OdDefinition) {
    if (genre != TGenreBouton::Principal) return r;
    TDomaine resultat;
    if (k == BoutonT)
      resultat = TDomaine::AnneeEntiere();
    else if (k != BoutonR) {
      resultat = s;
      // Keeps one week out of tag - 1: tag 4 gives cycles of 3 whose last 2 weeks are removed,
      // while tag 2 gives cycles of 1 and removes nothing.
      EspacerSemaines(false, false, resultat, tag - 1, tag - 2);
    }
    r.Selection = resultat & actif;
    r.Change = r.Selection != s;
    return r;
  }
  const TDomaine presetActif = preset & actif;
  // Example with active weeks 5 to 20, selection 10 to 18 and preset 1 to 13: Principal gives 5 to
  // 13, Plus 5 to 18 and Moins 14 to 18. Principal clears the hatching on all active weeks, the
  // other two only on 5 to 13.
  switch (genre) {
    case TGenreBouton::Principal:
      r.Selection = presetActif;
      r.Hachure = hachure - actif;
      break;
    case TGenreBouton::Plus:
      r.Selection = (preset | s) & actif;
      r.Hachure = hachure - presetActif;
      break;
    case TGenreBouton::Moins:
      r.Selection = s - preset;
      r.Hachure = hachure - presetActif;
      break;
  }
  // Removing hatching alone counts as a change, even when the selection stays the same.
  r.Change = r.Hachure != hachure || r.Selection != s;
  return r;
}

TEffetCopie EffetCopie(const TDomaine& selection2, const TDomaine& actif1, const TDomaine& selection1) {
  TEffetCopie r;
  // Only the active weeks of the first selector are overwritten. With 1 to 10 active, a selection
  // of 8 to 12 and 3 to 5 to copy, the result is 3 to 5 plus 11 and 12.
  r.Selection = (selection2 & actif1) | (selection1 - actif1);
  r.Change = r.Selection != selection1;
  return r;
}

bool AccepterCourant(bool active, bool avecSemainesActives, bool saisieValeurOuverte) {
  return active && (avecSemainesActives || saisieValeurOuverte);
}

std::array<bool, NombreBoutons> BoutonsActives(bool avecCourant) {
  std::array<bool, NombreBoutons> r{};
  for (int k = 0; k < NombreBoutonsPrincipaux; ++k) {
    // R is accepted despite its empty preset, since emptying is its purpose. Its "+" and "-" stay
    // disabled because an empty preset adds and removes nothing.
    const bool principal = avecCourant && (k == BoutonR || !Presets()[static_cast<std::size_t>(k)].EstVide());
    r[static_cast<std::size_t>(k)] = principal;
    r[static_cast<std::size_t>(k + 6)] = r[static_cast<std::size_t>(k + 12)] = principal && k != BoutonR;
  }
  return r;
}

int CalendrierApresRemplissage(int ancien, int nombre) {
  if (nombre <= 0) return -1;
  // An index past the new end returns to the first calendar (4 of 3 gives 0); a negative one is
  // kept, so no choice remains no choice.
  return ancien >= nombre ? 0 : ancien;
}

// Places the outer panels first, then the selectors, the button area and its contents. Later steps
// read sizes set by earlier ones, so the order matters.
TDisposition Disposer(const TEntreeDisposition& e) {
  TDisposition d;
  const int n = static_cast<int>(e.HauteursMois.size());
  const int w = e.Largeur, h = e.Hauteur;
  const int sommeMois = SommeHauteursMois(e.HauteursMois);
  // With the buttons on top, their panel takes one row more than the selectors. The test below
  // avoids dividing by zero when there is no selector.
  const int diviseur = e.Orientation == ObHaut ? n + 1 : n;
  const int r = diviseur > 0 ? (h - sommeMois) / diviseur : 0;

  if (e.Option == OdSansBouton) {
    d.Selecteurs = {1, 1, w - 2, h - 1};
  } else if (e.Orientation == ObHaut) {
    d.Zone = {{1, 1, w - 2, r}, true};
    d.Selecteurs = {1, r + 1, w - 2, h - r - 1};
  } else {
    // A negative WidthCommandes means a fifth of the total width.
    const int c = e.WidthCommandes < 0 ? w / 5 : e.WidthCommandes;
    d.Selecteurs = {1, 1, w - c - 2, h - 1};
    const bool copie = e.AvecCopie && n > 1;
    if ((e.AvecInfo && n > 0) || copie) {
      d.Commandes = {{w - c - 1, 1, 19, h - 2}, true};
      // With two selectors the copy button starts at the top of the strip and would cover the
      // information button, so the latter is left out.
      if (e.AvecInfo && !(n == 2 && e.AvecCopie)) {
        const int cote = r <= 18 ? r - 2 : 18;
        d.Info = {{(19 - cote) / 2, 1, cote, cote}, true};
      }
      // Spans the rows of the two lowest selectors, the ones the copy concerns.
      if (copie) d.Copie = {{0, r * (n - 2) + 1, 19, 2 * r}, true};
      // The strip of 19 pixels is taken from the button area, whose right edge stays where it is
      // without the strip.
      d.Zone = {{w - c + 18, 1, c - 20, h - 2}, true};
    } else {
      d.Zone = {{w - c - 1, 1, c - 1, h - 2}, true};
    }
  }

  // The selectors, selector 1 at the bottom with its month names under it.
  if (n > 0) {
    // Month heights are set aside before sharing. With heights 20 and 0 in a panel of 153, s is
    // 66: selector 2 sits at 0 with 65 pixels, selector 1 at 66 with 85.
    const int s = (d.Selecteurs.Hauteur - sommeMois) / n;
    for (int j = 1; j <= n; ++j)
      d.Domaines.push_back({0, (n - j) * s, d.Selecteurs.Largeur - 1, e.HauteursMois[static_cast<std::size_t>(j - 1)] + s - 1});
  }
  if (e.Option == OdSansBouton) return d;

  // The button area.
  const int la = d.Zone.Zone.Largeur, ha = d.Zone.Zone.Hauteur;
  if (e.Orientation == ObHaut) {
    // Twelfths of the width. For 240 in OdNormal, q is 20: the calendar covers 0 to 60, the
    // buttons 70 to 190 and the validation pair 199 to 239.
    const int q = la / 12;
    switch (e.Option) {
      case OdNormal:
        d.Calendrier = {{0, 0, 3 * q, ha - 1}, true};
        d.Boutons = {{3 * q + q / 2, 0, 6 * q, ha - 1}, true};
        d.Validation = {{la - 2 * q - 1, 0, 2 * q, ha - 1}, true};
        break;
      case OdEdition:
        d.Calendrier = {{0, 0, 3 * q, ha - 1}, true};
        d.Boutons = {{3 * q + q / 4, 0, la - (3 * q + q / 4), ha - 1}, true};
        break;
      default:
        d.Boutons = {{0, 0, la, ha - 1}, true};
        break;
    }
  } else if (e.Option == OdDefinition) {
    d.Boutons = {{0, 0, la, ha}, true};
  } else {
    d.Calendrier = {{0, 0, la, r}, true};
    // A pending edit must be validated or cancelled: in OdNormal the last row holds the pair.
    const int bas = e.Option == OdNormal ? r : 0;
    d.Boutons = {{0, r, la, ha - r - bas}, true};
    if (e.Option == OdNormal) d.Validation = {{0, ha - r, la, r}, true};
  }

  // The calendar panel: label, combo of the calendars, "..." button.
  if (d.Calendrier.Visible) {
    const int lc = d.Calendrier.Zone.Largeur, hc = d.Calendrier.Zone.Hauteur;
    const int p = lc / 8;
    const int reduction = e.Orientation == ObDroite ? 2 : 0;
    d.Libelle = {1, 0, 3 * p - 1, hc};
    d.HauteurElement = hc - 6 - reduction;
    d.Combo = {3 * p + 1, 0, 5 * p - 18, hc - reduction};
    d.Points = {lc - 19, 0, 18, hc};
  }

  if (e.Orientation == ObHaut)
    DisposerBoutonsHaut(d, e.Option, d.Boutons.Zone.Largeur, d.Boutons.Zone.Hauteur);
  else
    DisposerBoutonsDroite(d, e.Option, d.Boutons.Zone.Largeur, d.Boutons.Zone.Hauteur);

  if (d.Validation.Visible) {
    const int lv = d.Validation.Zone.Largeur, hv = d.Validation.Zone.Hauteur;
    d.Annuler = {0, 0, lv / 2, hv};
    // Takes the odd pixel: a width of 41 gives 20 to Annuler and 21 to Valider.
    d.Valider = {lv / 2, 0, lv - lv / 2, hv};
  }
  return d;
}

// A second call during an open edit is refused, so the selections kept are those from before the
// first change.
bool TEditionEnAttente::Commencer(std::vector<TDomaine> selections) {
  if (EstOuverte) return false;
  EstOuverte = true;
  Selections = std::move(selections);
  return true;
}

void TEditionEnAttente::Clignoter() {
  if (!EstOuverte) return;
  // Starting from the normal colour, the first call gives green, then yellow and green alternate.
  Couleur = Couleur != CouleurLibelleVert ? CouleurLibelleVert : CouleurLibelleJaune;
}

// Drops the kept selections, so a caller that wants to restore them must read them before this
// call.
void TEditionEnAttente::Terminer() {
  EstOuverte = false;
  Selections.clear();
  Couleur = CouleurLibelleNormal;
}

}  // namespace brevanor::objetdomaine
