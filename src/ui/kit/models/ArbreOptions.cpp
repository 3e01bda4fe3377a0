/*
 * Keeps a tree of option items consistent while it is filled, toggled and reordered, and computes
 * how its rows and panel are drawn and hit. Each sibling group is held twice: a display list that
 * sorting rearranges, and an addition list that the check rules and state updates walk, so
 * reordering never changes which sibling a rule picks. Checks flow downwards: a change of Coche is
 * followed by a recomputation of Actif below the item. Moves go through the shared order object
 * first, and the display lists are then sorted again from it. Order objects are only pointed to,
 * so they must outlive the items that use them.
 */
#include "ui/kit/models/ArbreOptions.h"

#include <algorithm>

#include "containers/Liste.h"

namespace brevanor {

// --- Order objects -------------------------------------------------------------------------

TOrdresNodeTreeControl::TOrdresNodeTreeControl(int nombre) : Ordres(static_cast<std::size_t>(std::max(nombre, 0)), -1) {}

void TOrdresNodeTreeControl::Reinitialiser() { std::fill(Ordres.begin(), Ordres.end(), -1); }

void TOrdresNodeTreeControl::Copier(const TOrdresNodeTreeControl& autre) { Ordres = autre.Ordres; }

int TOrdresNodeTreeControl::GetOrdre(int i) const {
  if (i < 0 || i >= Nombre()) throw EErreurEtendue();
  return Ordres[static_cast<std::size_t>(i)];
}

// Duplicates are not looked for: a key stored in two slots is found by IndiceDe, and so moved by
// Deplacer, at the first of them.
void TOrdresNodeTreeControl::SetOrdre(int i, int cle) {
  if (i < 0 || i >= Nombre()) throw EErreurEtendue();
  Ordres[static_cast<std::size_t>(i)] = cle;
}

int TOrdresNodeTreeControl::IndiceDe(int cle) const {
  if (cle == -1) return -1;  // an empty slot is no key
  const auto it = std::find(Ordres.begin(), Ordres.end(), cle);
  return it == Ordres.end() ? -1 : static_cast<int>(it - Ordres.begin());
}

bool TOrdresNodeTreeControl::Deplacer(int a, int b, bool avant) {
  const int ia = IndiceDe(a), ib = IndiceDe(b);
  if (ia < 0 || ib < 0 || a == b) return false;
  // These are the cases where a already stands in its place. Past this point the destination
  // always differs from ia, so one of the two rotations below does real work.
  if ((avant && ia == ib - 1) || (!avant && ia == ib + 1)) return false;
  // The place of a once it is taken out.
  int destination = avant ? ib : ib + 1;
  // Taking a out shifts everything after it down by one. With {5, 7, 9, 4}, moving 5 before 4
  // gives ia = 0 and a destination of 3, corrected to 2; the result is {7, 9, 5, 4}.
  if (ia < destination) --destination;
  const auto debut = Ordres.begin();
  // A rotation by one over the range between the two places shifts the entries in between and
  // leaves those outside untouched. In the other direction, moving 4 just after 5 in {5, 7, 9, 4}
  // rotates positions 1 to 3 and gives {5, 4, 7, 9}.
  if (ia < destination) std::rotate(debut + ia, debut + ia + 1, debut + destination + 1);
  else std::rotate(debut + destination, debut + ia, debut + ia + 1);
  return true;
}

// --- Items ---------------------------------------------------------------------------------

int TNoeudOptions::Niveau() const {
  int n = 1;
  for (const TNoeudOptions* p = Parent(); p; p = p->Parent()) ++n;
  return n;
}

// Strict: an item is not its own ancestor, and a null n has none.
bool TNoeudOptions::EstAncetreDe(const TNoeudOptions* n) const {
  for (const TNoeudOptions* p = n ? n->Parent() : nullptr; p; p = p->Parent())
    if (p == this) return true;
  return false;
}

bool NoeudAvant(const TNoeudOptions* a, const TNoeudOptions* b) {
  // Two items without an order object pass this test, but their positions are then both -1 and the
  // last line answers false.
  if (a->Donnees.Ordres != b->Donnees.Ordres) return false;  // positions of two orders do not compare
  const int ia = a->Donnees.Ordres ? a->Donnees.Ordres->IndiceDe(a->Donnees.Ordre) : -1;
  const int ib = b->Donnees.Ordres ? b->Donnees.Ordres->IndiceDe(b->Donnees.Ordre) : -1;
  return ia >= 0 && ib >= 0 && ia < ib;
}

// An insertion sort by neighbouring swaps, because NoeudAvant is not a full ordering: items
// without a found key compare as equal to everything, which std::sort does not allow. With A at
// position 1, T without a key and B at position 0, the list A, T, B stays as it is, since B cannot
// pass T.
void TrierParOrdre(std::vector<TNoeudOptions*>& noeuds) {
  for (std::size_t i = 1; i < noeuds.size(); ++i)
    for (std::size_t j = i; j > 0 && NoeudAvant(noeuds[j], noeuds[j - 1]); --j) std::swap(noeuds[j], noeuds[j - 1]);
}

TArbreOptions::TArbreOptions() = default;
TArbreOptions::~TArbreOptions() = default;

TNoeudOptions* TArbreOptions::Ajouter(TNoeudOptions* parent, int genre, bool reductible, int ordre,
                                      TOrdresNodeTreeControl* ordres, int identifiant, const std::string& texte,
                                      bool coche) {
  auto nouveau = std::make_unique<TNoeudOptions>();
  // The raw pointer is taken before ownership moves into Noeuds. It stays valid when that vector
  // grows, because only the unique_ptr objects move, not the items.
  TNoeudOptions* n = nouveau.get();
  n->Texte = texte;
  n->Donnees.Parent = parent;
  n->Donnees.Ordres = ordres;
  n->Donnees.Ordre = ordre;
  n->Donnees.Genre = genre;
  n->Donnees.Identifiant = identifiant;
  n->Donnees.Reductible = reductible;
  n->Donnees.Coche = coche;
  Noeuds.push_back(std::move(nouveau));
  // Both lists of the group must receive the item: the first is sorted for display, the second
  // keeps the order of addition. An item present in only one would be shown but ignored by the
  // check rules, or the reverse.
  if (parent) {
    parent->Fils.push_back(n);
    parent->Donnees.Enfants.push_back(n);
  } else {
    RacinesAffichees.push_back(n);
    RacinesAjout.push_back(n);
  }
  // Needs the parent link set above. A root has no parent to derive from and keeps the default
  // enabled state.
  MettreAJourActivation(n);
  Trier();
  return n;
}

// The lists of raw pointers are emptied before the items they point to are destroyed. Every item
// pointer obtained earlier is invalid afterwards; the order objects are left alone.
void TArbreOptions::Vider() {
  RacinesAffichees.clear();
  RacinesAjout.clear();
  Noeuds.clear();
}

// The writable twin of FreresAffiches. The item must not be null.
std::vector<TNoeudOptions*>& TArbreOptions::Freres(const TNoeudOptions* n) {
  return n->Parent() ? n->Parent()->Fils : RacinesAffichees;
}

const std::vector<TNoeudOptions*>& TArbreOptions::FreresAffiches(const TNoeudOptions* n) const {
  return n->Parent() ? n->Parent()->Fils : RacinesAffichees;
}

namespace {

void arbreOptionsParcourir(const std::vector<TNoeudOptions*>& noeuds, bool seulementVisibles,
                           std::vector<TNoeudOptions*>& sortie) {
  for (TNoeudOptions* n : noeuds) {
    sortie.push_back(n);
    // The item itself is already in the output, so a collapsed item is still listed and only its
    // descendants are skipped.
    if (!seulementVisibles || n->Deploye) arbreOptionsParcourir(n->Fils, seulementVisibles, sortie);
  }
}

void arbreOptionsTrierSous(std::vector<TNoeudOptions*>& noeuds) {
  TrierParOrdre(noeuds);
  for (TNoeudOptions* n : noeuds) arbreOptionsTrierSous(n->Fils);
}

}  // namespace

std::vector<TNoeudOptions*> TArbreOptions::EnOrdre() const {
  std::vector<TNoeudOptions*> tous;
  arbreOptionsParcourir(RacinesAffichees, false, tous);
  return tous;
}

std::vector<TNoeudOptions*> TArbreOptions::Visibles() const {
  std::vector<TNoeudOptions*> vus;
  arbreOptionsParcourir(RacinesAffichees, true, vus);
  return vus;
}

std::vector<int> TArbreOptions::Identifiants() const {
  std::vector<int> ids;
  // Headings are recognised by their kind, not by an identifier of -1.
  for (const TNoeudOptions* n : EnOrdre())
    if (!n->EstTitre()) ids.push_back(n->Donnees.Identifiant);
  return ids;
}

// Searches the tree in display order on each call, collapsed branches included. If two items share
// an identifier the first one displayed answers, so sorting can change which one that is.
TNoeudOptions* TArbreOptions::ParIdentifiant(int identifiant) const {
  for (TNoeudOptions* n : EnOrdre())
    if (n->Donnees.Identifiant == identifiant) return n;
  return nullptr;
}

bool TArbreOptions::EstCoche(int identifiant) const {
  const TNoeudOptions* n = ParIdentifiant(identifiant);
  return n && n->Donnees.Coche;
}

// An unknown identifier gives the same answer as a disabled item.
bool TArbreOptions::EstActif(int identifiant) const {
  const TNoeudOptions* n = ParIdentifiant(identifiant);
  return n && n->Donnees.Actif;
}

void TArbreOptions::MettreAJourActivation(TNoeudOptions* n) {
  // A heading passes on its own enabled state without having to be checked. Coche is not touched
  // here: unchecking a parent disables its children but keeps their checks, which count again once
  // the parent is checked.
  if (const TNoeudOptions* p = n->Parent()) n->Donnees.Actif = p->Donnees.Actif && (p->Donnees.Coche || p->EstTitre());
  RecalculerSousArbre(n);
}

void TArbreOptions::RecalculerSousArbre(TNoeudOptions* n) {
  // Leaves the enabled state of n itself alone, which lets SetActif impose a value and then update
  // only what lies below. The children's values are derived afresh, replacing any set on them
  // directly.
  for (TNoeudOptions* e : n->Donnees.Enfants) MettreAJourActivation(e);
}

namespace {

// The at-least-one rule, for an item being unchecked: it stays checked when it is the only
// child; otherwise it is unchecked, and when no other sibling is checked the first other one
// is checked.
void arbreOptionsDecocherAuMoinsUne(TNoeudOptions* n, const std::vector<TNoeudOptions*>& freres) {
  // Leaves before anything is changed, so a lone item stays checked.
  if (freres.size() <= 1) return;
  TNoeudOptions* premierAutre = nullptr;
  bool autreCoche = false;
  // The siblings come in order of addition. With A checked and B and C unchecked, unchecking A
  // checks B; had C been checked, only A would change.
  for (TNoeudOptions* f : freres) {
    if (f == n) continue;
    if (!premierAutre) premierAutre = f;
    autreCoche = autreCoche || f->Donnees.Coche;
  }
  n->Donnees.Coche = false;
  if (!autreCoche && premierAutre) {
    premierAutre->Donnees.Coche = true;
    // The callers recompute only below the item they were given, so the children of the newly
    // checked sibling must be updated here.
    TArbreOptions::RecalculerSousArbre(premierAutre);
  }
}

void arbreOptionsCocherRadio(TNoeudOptions* n, const std::vector<TNoeudOptions*>& freres) {
  // A checked radio button stays checked when chosen again, which makes Basculer report no change.
  if (n->Donnees.Coche) return;
  for (TNoeudOptions* f : freres)
    if (f != n && f->Donnees.Genre == gnRadio && f->Donnees.Coche) {
      // Only radio siblings are cleared; check boxes in the same group keep their state. The items
      // below the cleared button are updated at once, while those below n are left to the caller.
      f->Donnees.Coche = false;
      TArbreOptions::RecalculerSousArbre(f);
    }
  n->Donnees.Coche = true;
}

}  // namespace

bool TArbreOptions::Basculer(TNoeudOptions* n) {
  if (!n || !n->Donnees.Actif || n->EstTitre()) return false;
  const bool avant = n->Donnees.Coche;
  // Order of addition, not display order, so that the sibling checked by the at-least-one rule
  // does not depend on sorting.
  const std::vector<TNoeudOptions*>& freres = n->Parent() ? n->Parent()->Donnees.Enfants : RacinesAjout;
  switch (n->Donnees.Genre) {
    case gnAuMoinsUne:
      if (!avant) n->Donnees.Coche = true;
      else arbreOptionsDecocherAuMoinsUne(n, freres);
      break;
    case gnCase: n->Donnees.Coche = !avant; break;
    case gnRadio: arbreOptionsCocherRadio(n, freres); break;
    default: break;
  }
  RecalculerSousArbre(n);
  // Compares the state rather than assuming a change: an only child under the at-least-one rule
  // and an already checked radio button both give false.
  return n->Donnees.Coche != avant;
}

// Unlike Basculer, this also works on a disabled item, and true means that the identifier was
// found, not that a state changed.
bool TArbreOptions::SetCoche(int identifiant, bool coche) {
  TNoeudOptions* n = ParIdentifiant(identifiant);
  if (!n) return false;
  const std::vector<TNoeudOptions*>& freres = n->Parent() ? n->Parent()->Donnees.Enfants : RacinesAjout;
  switch (n->Donnees.Genre) {
    // Unchecking applies the rule only to an item that is checked; otherwise a call that asks for
    // no change could check a sibling.
    case gnAuMoinsUne:
      if (coche) n->Donnees.Coche = true;
      else if (n->Donnees.Coche) arbreOptionsDecocherAuMoinsUne(n, freres);
      break;
    case gnCase: n->Donnees.Coche = coche; break;
    // A false value is ignored: a radio button is cleared only by checking another one of its
    // group.
    case gnRadio:
      if (coche) arbreOptionsCocherRadio(n, freres);
      break;
    default: break;
  }
  RecalculerSousArbre(n);
  return true;
}

// True means only that the item exists. Radio buttons and headings keep their state, as does a
// kind 0 item whose parent does not allow the change.
bool TArbreOptions::SetActif(int identifiant, bool actif) {
  TNoeudOptions* n = ParIdentifiant(identifiant);
  if (!n) return false;
  if (n->Donnees.Genre == gnCase) {
    n->Donnees.Actif = actif;
  } else if (n->Donnees.Genre == gnAuMoinsUne) {
    const TNoeudOptions* p = n->Parent();
    if (!p || (p->Donnees.Actif && p->Donnees.Coche)) n->Donnees.Actif = actif;
  }
  RecalculerSousArbre(n);
  return true;
}

void TArbreOptions::Trier() { arbreOptionsTrierSous(RacinesAffichees); }

// The order of the siblings is all that a move has to refresh here; roots have no parent list, so
// they go through the full sort.
void TArbreOptions::TrierFreres(TNoeudOptions* n) {
  if (!n->Parent()) Trier();
  else TrierParOrdre(n->Parent()->Fils);
}

bool TArbreOptions::Deposer(TNoeudOptions* saisi, TNoeudOptions* cible, bool avant) {
  // Must come first: it guarantees that both items are non-null and share a non-null order object,
  // which the next line dereferences.
  if (!CibleAcceptee(saisi, cible)) return false;
  if (!saisi->Donnees.Ordres->Deplacer(saisi->Donnees.Ordre, cible->Donnees.Ordre, avant)) return false;
  TrierFreres(saisi);
  return true;
}

bool TArbreOptions::Monter(TNoeudOptions* n) {
  if (!n || !n->AvecOrdre()) return false;
  // A reference to the live display list, which TrierFreres rearranges. The iterators are
  // therefore not used again after the sort.
  const std::vector<TNoeudOptions*>& freres = Freres(n);
  const auto it = std::find(freres.begin(), freres.end(), n);
  for (auto p = it; p != freres.begin();) {
    --p;
    // Siblings without a key are skipped, having no position to move before. The first one with a
    // key decides: if the move fails there, the search does not go further back.
    if ((*p)->AvecOrdre()) {
      if (!n->Donnees.Ordres->Deplacer(n->Donnees.Ordre, (*p)->Donnees.Ordre, true)) return false;
      TrierFreres(n);
      return true;
    }
  }
  return false;
}

bool TArbreOptions::Descendre(TNoeudOptions* n) {
  if (!n || !n->AvecOrdre()) return false;
  const std::vector<TNoeudOptions*>& freres = Freres(n);
  auto it = std::find(freres.begin(), freres.end(), n);
  // Without this test the increment that starts the loop would step past the end.
  if (it == freres.end()) return false;
  for (++it; it != freres.end(); ++it)
    if ((*it)->AvecOrdre()) {
      if (!n->Donnees.Ordres->Deplacer(n->Donnees.Ordre, (*it)->Donnees.Ordre, false)) return false;
      TrierFreres(n);
      return true;
    }
  return false;
}

// --- Rows ----------------------------------------------------------------------------------

TZoneNoeud ZoneNoeudEnX(int x, int niveau, int indent, bool imagesDeploiement, bool avecFils, bool titre,
                        bool reordonner) {
  // The tests below run from left to right and the first match wins. For level 3 with an indent of
  // 16, base is 32: with expand pictures and children, x from 32 to 40 expands, or up to 51 for a
  // heading. When reordering, x from 53 on drags, and what remains between is the check zone.
  const int base = (niveau - 1) * indent;
  if (x < base) return TZoneNoeud::Indentation;
  if (imagesDeploiement && !avecFils && x < base + LargeurImageEtat) return TZoneNoeud::Indentation;
  if (imagesDeploiement && avecFils && x < base + (titre ? 20 : LargeurImageEtat)) return TZoneNoeud::Deploiement;
  if (reordonner && x > base + 20) return TZoneNoeud::Glisser;
  // Without reordering, everything to the right of the expand zone lands here, the text included.
  return TZoneNoeud::Coche;
}

TDispositionLigneNoeud DisposerLigneNoeud(int niveau, int indent, bool imagesDeploiement) {
  TDispositionLigneNoeud d;
  // At level 2 with an indent of 16, expand pictures give XEtat 16, XImage 25 and XTexte 39;
  // without them the values are -1, 16 and 30.
  const int base = (niveau - 1) * indent;
  d.XEtat = imagesDeploiement ? base : -1;
  d.XImage = imagesDeploiement ? base + LargeurImageEtat : base;
  d.XTexte = d.XImage + LargeurImageNoeud + 3;
  return d;
}

const std::vector<std::string>& NomsImagesNoeud() {
  // Must contain every name that NomImageNoeud can build, spelled the same way, since that
  // function assembles them from pieces.
  static const std::vector<std::string> noms{
      "BoiteCocheeEnfoncee",     "BoiteNonCocheeEnfoncee",     "BoutonRadioCocheEnfonce", "BoutonRadioNonCocheEnfonce",
      "BoiteCocheeActive",       "BoiteNonCocheeActive",       "BoutonRadioCocheActif",   "BoutonRadioNonCocheActif",
      "BoiteCocheeInactive",     "BoiteNonCocheeInactive",     "BoutonRadioCocheInactif", "BoutonRadioNonCocheInactif",
      "DeploiementIcone"};
  return noms;
}

const std::vector<std::string>& NomsImagesDeploiement() {
  // The empty first entry keeps the real names at indices 1 to 5.
  static const std::vector<std::string> noms{"",
                                             "DeploiementArbreVide",
                                             "DeploiementArbreOuvert",
                                             "DeploiementArbreOuvertGonfle",
                                             "DeploiementArbreFerme",
                                             "DeploiementArbreFermeGonfle"};
  return noms;
}

std::string NomImageNoeud(const TNoeudOptions& n, bool enfonce) {
  if (n.EstTitre()) return "DeploiementIcone";
  const bool radio = n.Donnees.Genre == gnRadio, coche = n.Donnees.Coche;
  // Disabled wins over pressed, so holding the button down on a disabled item does not change its
  // picture.
  const char* etat = !n.Donnees.Actif ? "Inactive" : enfonce ? "Enfoncee" : "Active";
  if (!radio) return std::string(coche ? "BoiteCochee" : "BoiteNonCochee") + etat;
  // Radio names take the masculine endings and box names the feminine ones, hence the two sets of
  // suffixes.
  const char* etatRadio = !n.Donnees.Actif ? "Inactif" : enfonce ? "Enfonce" : "Actif";
  return std::string(coche ? "BoutonRadioCoche" : "BoutonRadioNonCoche") + etatRadio;
}

std::string NomImageDeploiement(const TNoeudOptions& n, bool survole) {
  // Tested before Deploye, which is true by default even for an item without children.
  if (n.Fils.empty()) return "DeploiementArbreVide";
  if (n.Deploye) return survole ? "DeploiementArbreOuvertGonfle" : "DeploiementArbreOuvert";
  return survole ? "DeploiementArbreFermeGonfle" : "DeploiementArbreFerme";
}

// --- Reordering ----------------------------------------------------------------------------

TNoeudOptions* CibleGlisser(const TNoeudOptions* saisi, TNoeudOptions* sousSouris) {
  if (!saisi) return nullptr;
  // Hovering over a grandchild of a sibling thus targets that sibling. The climb can also end on
  // the grabbed item itself, when the mouse is over it or its descendants; CibleAcceptee then
  // refuses it.
  for (TNoeudOptions* n = sousSouris; n; n = n->Parent())
    if (n->Parent() == saisi->Parent()) return n;
  return nullptr;
}

bool CibleAcceptee(const TNoeudOptions* saisi, const TNoeudOptions* cible) {
  if (!saisi || !cible || saisi == cible || saisi->EstAncetreDe(cible) || cible->EstAncetreDe(saisi)) return false;
  // A common parent is not tested here; CibleGlisser is what limits targets to siblings.
  return saisi->AvecOrdre() && cible->AvecOrdre() && saisi->Donnees.Ordres == cible->Donnees.Ordres &&
         saisi->Donnees.Ordre != cible->Donnees.Ordre;
}

TEtatFleches EtatFlechesArbre(const TArbreOptions& arbre, const TNoeudOptions* selection, bool reordonner) {
  TEtatFleches e;
  if (!reordonner || !selection || !selection->AvecOrdre()) return e;
  const std::vector<TNoeudOptions*>& freres = arbre.FreresAffiches(selection);
  const auto it = std::find(freres.begin(), freres.end(), selection);
  if (it == freres.end()) return e;
  // Only the adjacent sibling counts. The selected item's order object is non-null at this point,
  // so a neighbour without one leaves the arrow disabled.
  if (it != freres.begin()) e.Haut = (*(it - 1))->Donnees.Ordres == selection->Donnees.Ordres;
  if (it + 1 != freres.end()) e.Bas = (*(it + 1))->Donnees.Ordres == selection->Donnees.Ordres;
  return e;
}

// --- Bars and panel ------------------------------------------------------------------------

bool BarreVerticaleNecessaire(int maximum, int visibles, int total) {
  // With a maximum of 10 and 8 visible, a total of 25 needs the bar, while a total of 10 does not.
  return maximum > 0 && maximum >= visibles && maximum < total;
}

TDispositionArbreOptions DisposerArbreOptions(int W, int H, int ecartGauche, int ecartHaut, bool fleches, bool barreV,
                                              bool barreH, int largeurBarreV, int hauteurBarreH, int largeurFleche,
                                              int hauteurFleche) {
  TDispositionArbreOptions d;
  // The 2 is a one-pixel border on each side. A bar takes its thickness less one, because it
  // covers the border pixel on its side: with W = 200 and a bar 17 wide, li is 182, the inner
  // panel ends at 183 and the bar spans 183 to 200.
  const int li = W - 2 - (barreV ? largeurBarreV - 1 : 0), hi = H - 2 - (barreH ? hauteurBarreH - 1 : 0);
  d.Interieur = {1, 1, 1 + li, 1 + hi};
  // Relative to the inner panel, not to the outer one: li and hi are that panel's size.
  d.Arbre = {ecartGauche, ecartHaut, li, hi};
  // Filled in whether or not barreH is set, as BarreV is for barreV, so a caller must look at its
  // own flags. The arrows instead stay empty rectangles when they are not shown.
  d.BarreH = {0, d.Interieur.Bottom, li + 2, d.Interieur.Bottom + hauteurBarreH};
  const int colonne = d.Interieur.Right, largeurColonne = W - colonne;
  // Centres the arrows in the right column: with that column 17 wide from 183 and arrows 9 wide,
  // they start at 187.
  const int xFleche = colonne + (largeurColonne - largeurFleche) / 2;
  if (fleches) {
    d.FlecheHaut = {xFleche, 1, xFleche + largeurFleche, 1 + hauteurFleche};
    d.FlecheBas = {xFleche, d.FlecheHaut.Bottom, xFleche + largeurFleche, d.FlecheHaut.Bottom + hauteurFleche};
  }
  // The lower arrow ends at 2 * hauteurFleche + 1, so the bar starts one pixel below it.
  const int hautBarre = fleches ? 2 * hauteurFleche + 2 : 0;
  d.BarreV = {colonne, hautBarre, colonne + largeurBarreV, d.Interieur.Bottom + 2};
  return d;
}

}  // namespace brevanor
